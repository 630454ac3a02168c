/*
 * Answers settings from a property set that may be null, and converts lengths between metres and
 * drawing units. Units gathers scale and unit into one DrawingUnits, whose two conversions go
 * through the manhole registry in opposite directions.
 */
#include "catalog/manholes/drawing_settings.h"

#include "catalog/manholes/manhole_registry.h"
#include "catalog/model/catalog_keys.h"
#include "data/properties/properties_ex.h"
#include "host/database/symbol_tables.h"

namespace TevGis::Data {

double DrawingUnits::FromMetres(double metres) const {
    return CManholePluginRegistry::ToDrawingUnits(scale, unit, metres);
}

double DrawingUnits::ToMetres(double length) const {
    return CManholePluginRegistry::FromDrawingUnits(scale, unit, length);
}

int DrawingSettings::Int(std::wstring_view key, int fallback) const {
    return m_properties ? m_properties->GetInt(key, fallback, kHiddenValue) : fallback;
}

double DrawingSettings::Real(std::wstring_view key, double fallback) const {
    return m_properties ? m_properties->GetDouble(key, fallback, kHiddenValue) : fallback;
}

CString DrawingSettings::Text(std::wstring_view key, std::wstring_view fallback) const {
    CString text;
    // The local text is the buffer for GetString, and the function returns a CString of its own,
    // so nothing refers to the buffer afterwards.
    return m_properties ? m_properties->GetString(text, key, fallback, kHiddenValue) : CString(fallback);
}

CString DrawingSettings::Linetype(std::wstring_view key) const {
    return Text(key, kContinuousLinetypeName);
}

DrawingUnits DrawingSettings::Units() const {
    // The struct's own defaults, scale 1.0 and unit 2, serve as fallbacks, each for itself.
    constexpr DrawingUnits kMetres;
    return {.scale = Real(L"MSMS_SCALE", kMetres.scale), .unit = Int(L"MSMS_UNIT", kMetres.unit)};
}

}  // namespace TevGis::Data
