#include "foundation/cad/curve_vertices.h"

#include "foundation/cad/sub_entities.h"
#include "host/database/entities/line.h"
#include "host/database/entities/polyline.h"
#include "host/database/entities/polyline_2d.h"
#include "host/database/entities/polyline_3d.h"

namespace {

AcGePoint3dArray VertexPositions(const VertexPolyline& polyline) {
    AcGePoint3dArray points;
    for (const AcDbObjectId id : VertexIdsOf(polyline)) {
        if (const CEntityPtr<AcDbVertex> vertex{id, AcDb::kForRead}) points.append(vertex->position());
    }
    return points;
}

template <class Polyline>
int GetVertices(const CEntityPtr<Polyline>& polyline, AcGePoint3dArray& points) {
    if (!polyline) return 0;
    points = VerticesOf(*polyline);
    return points.length();
}

}  // namespace

int GetPolyline2dVertices(const CEntityPtr<AcDb2dPolyline>& polyline, AcGePoint3dArray& points) {
    return GetVertices(polyline, points);
}

int GetPolyline3dVertices(const CEntityPtr<AcDb3dPolyline>& polyline, AcGePoint3dArray& points) {
    return GetVertices(polyline, points);
}

int GetLightPolylineVertices(const CEntityPtr<AcDbPolyline>& polyline, AcGePoint3dArray& points) {
    return GetVertices(polyline, points);
}

AcGePoint3dArray VerticesOf(const AcDb2dPolyline& polyline) {
    AcGePoint3dArray points = VertexPositions(polyline);
    for (AcGePoint3d& point : points) point.z = polyline.elevation();
    return points;
}

AcGePoint3dArray VerticesOf(const AcDb3dPolyline& polyline) {
    return VertexPositions(polyline);
}

AcGePoint3dArray VerticesOf(const AcDbPolyline& polyline) {
    AcGePoint3dArray points;
    for (unsigned index = 0; index < polyline.numVerts(); ++index) {
        AcGePoint3d point;
        polyline.getPointAt(index, point);
        points.append({point.x, point.y, polyline.elevation()});
    }
    return points;
}

void AppendVertices(AcDbPolyline& polyline, const AcGePoint3dArray& points) {
    for (const AcGePoint3d& point : points) polyline.addVertexAt(polyline.numVerts(), InPlan(point));
}

int GetCurveVertices(AcDbObjectId id, AcGePoint3dArray& points) {
    const CEntityPtr<AcDbEntity> entity(id, AcDb::kForRead);
    if (const auto* polyline = AcDb2dPolyline::cast(entity.Get())) points.append(VerticesOf(*polyline));
    if (const auto* polyline = AcDb3dPolyline::cast(entity.Get())) points.append(VerticesOf(*polyline));
    if (const auto* polyline = AcDbPolyline::cast(entity.Get())) points.append(VerticesOf(*polyline));
    if (const auto* line = AcDbLine::cast(entity.Get())) points.append({line->startPoint(), line->endPoint()});
    return points.length();
}
