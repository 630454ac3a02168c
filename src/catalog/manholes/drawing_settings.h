// Reads the settings that a caller hands to the manhole drawings.
#pragma once

#include <string_view>

#include "host/os/cstring.h"

namespace TevGis::Data {

class CPropertiesEx;

// How long a metre is in the drawing.
struct DrawingUnits {
    double scale = 1.0;
    int unit = 2;

    double FromMetres(double metres) const;
    double ToMetres(double length) const;
};

// Each setting is a hidden value. The fallback stands in for one that is missing, and for all when the set is null.
class DrawingSettings {
public:
    explicit DrawingSettings(const CPropertiesEx* properties) : m_properties(properties) {}

    int Int(std::wstring_view key, int fallback) const;
    double Real(std::wstring_view key, double fallback) const;
    CString Text(std::wstring_view key, std::wstring_view fallback) const;
    CString Linetype(std::wstring_view key) const;
    DrawingUnits Units() const;

private:
    const CPropertiesEx* m_properties;
};

}  // namespace TevGis::Data
