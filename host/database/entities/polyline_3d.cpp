#include "host/database/entities/polyline_3d.h"

ACRX_DEFINE_MEMBERS(AcDb3dPolylineVertex, AcDbVertex, "VERTEX");

Acad::ErrorStatus AcDb3dPolylineVertex::subTransformBy(const AcGeMatrix3d& transform) {
    return setPosition(transform * position());
}

void AcDb3dPolylineVertex::dxfOutFields(DxfOutput& out) const {
    WriteVertex(out, k3dFlag);
}

ACRX_DEFINE_MEMBERS(AcDb3dPolyline, AcDbCurve, "POLYLINE");

AcDb3dPolyline::AcDb3dPolyline(AcDb::Poly3dType, const AcGePoint3dArray& points, bool closed) : VertexPolyline(closed) {
    for (const AcGePoint3d& point : points) Append(new AcDb3dPolylineVertex(point));
}

CurveChain AcDb3dPolyline::chain() const {
    std::vector<AcGePoint3d> points;
    for (const AcDbVertex* vertex : Vertices<AcDbVertex>()) {
        if (!vertex->isFramePoint()) points.push_back(vertex->position());
    }
    return ChainThrough(points, isClosed());
}

void AcDb3dPolyline::dxfOutFields(DxfOutput& out) const {
    WritePolyline(out, k3dFlag, 0.0);
}
