// What the drawing objects of all topology entities have in common: their entity's GUID and a system layer.
#pragma once

#include <string_view>

#include "foundation/cad/entity_ptr.h"

namespace TevGis::System {
class CGisSystemLayer;
}

namespace TevGis::Topology {

class CEntity;

// The references under which a system keeps its layers.
namespace LayerReference {
inline constexpr std::wstring_view kMainNode = L"GLAVNI_CVOR";
inline constexpr std::wstring_view kOtherNode = L"SPOREDNI_CVOR";
inline constexpr std::wstring_view kSSNode = L"SS_NODE";
inline constexpr std::wstring_view kSection = L"DIONICA";
inline constexpr std::wstring_view kSSSection = L"SS_SECTION";
inline constexpr std::wstring_view kAdditionalPoint = L"DODATNE_TOCKE";
inline constexpr std::wstring_view kBorehole = L"BOREHOLE";
inline constexpr std::wstring_view kElevationPoint = L"ELEVATION_POINT";
inline constexpr std::wstring_view kIntersectionPoint = L"INTS_POINT";
inline constexpr std::wstring_view kMainAlignment = L"MALIGNMENT";
inline constexpr std::wstring_view kCrossAxis = L"CROSSAXES";
inline constexpr std::wstring_view kGeoPoint = L"GEOPOINT";
inline constexpr std::wstring_view kAxisPoint = L"AXISPOINT";
inline constexpr std::wstring_view kJunction = L"JUNCTION";
}  // namespace LayerReference

// Without a layer the object stays where it is.
void PutOnLayer(AcDbEntity& object, const System::CGisSystemLayer* layer);

// Writes the entity's GUID on its drawing object, and answers that object open for write; empty when it does not open.
CEntityPtr<AcDbEntity> StampDrawingObject(const CEntity& entity);

}  // namespace TevGis::Topology
