/*
 * Reads and writes what a polygon keeps as data on its outer polyline: its name, and its holes as
 * a list of handle texts. The path to the holes' outlines goes from these texts to object ids and
 * from there to vertices.
 */
#include "topology/polygons/polygon_data.h"

#include "data/definitions/object_values.h"
#include "foundation/cad/curve_vertices.h"
#include "host/database/entities/polyline.h"

namespace TevGis::Geometry {

namespace {

constexpr std::wstring_view kHolesId = L"POLYGON_HOLES";

}  // namespace

CString& GetPolygonEntityName(CString& out, AcDbObjectId id) {
    const Data::CDataBox name = Data::ReadObjectValue(L"ENTITY_NAME", id);
    return out = name.HasValue() ? name.GetString() : CString();
}

void ReadPolygonHoleIds(AcDbObjectId id, AcDbObjectIdArray& out) {
    const Data::CDataBox handles = Data::ReadObjectValue(kHolesId, id);
    for (const CString& handle : handles.GetStringArrayRef()) {
        if (const AcDbObjectId hole = ResolveHandle(handle); !hole.isNull()) out.append(hole);
    }
}

void ReadPolygonHoleOutlines(AcDbObjectId id, std::vector<AcGePoint3dArray>& out) {
    AcDbObjectIdArray holes;
    ReadPolygonHoleIds(id, holes);
    for (const AcDbObjectId hole : holes) {
        // The pointer is null for a hole that does not open as a light polyline, so `out` can be
        // shorter than the list of ids and its indexes need not match.
        if (const CEntityPtr<AcDbPolyline> polyline{hole, AcDb::kForRead}) out.push_back(VerticesOf(*polyline));
    }
}

void WritePolygonHoleHandles(CEntityPtr<AcDbEntity>& polyline, const CStringArray& handles) {
    Data::WriteObjectList(kHolesId, polyline, handles);
}

}  // namespace TevGis::Geometry
