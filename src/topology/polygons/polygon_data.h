// What a polygon keeps on its outer polyline as extended data.
#pragma once

#include <vector>

#include "foundation/cad/entity_ptr.h"
#include "host/geometry/point.h"
#include "host/os/string_array.h"

namespace TevGis::Geometry {

// Empty when the entity has no name or cannot be opened.
CString& GetPolygonEntityName(CString& out, AcDbObjectId id);

// Both append, and skip the handles that name nothing. An outline comes only of a light polyline.
void ReadPolygonHoleIds(AcDbObjectId id, AcDbObjectIdArray& out);
void ReadPolygonHoleOutlines(AcDbObjectId id, std::vector<AcGePoint3dArray>& out);

// Replaces the list of holes on a polyline that is open for write.
void WritePolygonHoleHandles(CEntityPtr<AcDbEntity>& polyline, const CStringArray& handles);

}  // namespace TevGis::Geometry
