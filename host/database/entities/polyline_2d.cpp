#include "host/database/entities/polyline_2d.h"

#include "host/database/entities/entity_groups.h"
#include "host/database/entities/entity_plane.h"
#include "host/database/host_access.h"

ACRX_DEFINE_MEMBERS(AcDb2dVertex, AcDbVertex, "VERTEX");

void AcDb2dVertex::SetCorner(const BulgedVertex& corner) {
    const HostWriteAccess access(*this);
    setPosition(AtHeight(corner.point, position().z));
    m_bulge = corner.bulge;
    m_startWidth = corner.startWidth;
    m_endWidth = corner.endWidth;
}

void AcDb2dVertex::dxfInFields(const DxfFields& fields) {
    AcDbVertex::dxfInFields(fields);
    m_bulge = fields.Real(kDxfBulge);
    m_startWidth = fields.Real(kDxfStartWidth);
    m_endWidth = fields.Real(kDxfEndWidth);
}

void AcDb2dVertex::dxfOutFields(DxfOutput& out) const {
    WriteVertex(out, 0);
    WriteSegmentShape(out, Corner());
}

ACRX_DEFINE_MEMBERS(AcDb2dPolyline, AcDbCurve, "POLYLINE");

AcDb2dPolyline::AcDb2dPolyline(AcDb::Poly2dType, const AcGePoint3dArray& points, double elevation, bool closed,
                               double startWidth, double endWidth, const AcGeDoubleArray* bulges)
    : VertexPolyline(closed), m_elevation(elevation), m_startWidth(startWidth), m_endWidth(endWidth) {
    for (int i = 0; i < points.length(); ++i) {
        Append(new AcDb2dVertex(points[i], bulges && i < bulges->length() ? (*bulges)[i] : 0.0));
    }
}

std::vector<BulgedVertex> AcDb2dPolyline::Corners() const {
    std::vector<BulgedVertex> corners;
    for (const AcDb2dVertex* vertex : Vertices<AcDb2dVertex>()) {
        if (!vertex->isFramePoint()) corners.push_back(vertex->Corner());
    }
    return corners;
}

CurveChain AcDb2dPolyline::chain() const {
    return Transformed(ChainThrough(Corners(), isClosed()), PlaneToWorld(m_normal, m_elevation));
}

Acad::ErrorStatus AcDb2dPolyline::subTransformBy(const AcGeMatrix3d& transform) {
    const auto change = PlaneChange::Of(m_normal, transform);
    if (!change || (!change->keepsShapes && AnyBulges(Corners()))) return Acad::eCannotScaleNonUniformly;
    for (AcDb2dVertex* vertex : Vertices<AcDb2dVertex>())
        vertex->SetCorner(change->Moved(vertex->Corner(), m_elevation));
    m_elevation = change->MovedElevation(m_elevation);
    m_normal = change->normal;
    m_startWidth *= change->scale;
    m_endWidth *= change->scale;
    return Acad::eOk;
}

void AcDb2dPolyline::dxfInFields(const DxfFields& fields) {
    VertexPolyline::dxfInFields(fields);
    m_elevation = fields.Real(AcDb::kDxfElevation, fields.Point(kDxfFirstPoint).z);
    m_startWidth = fields.Real(kDxfStartWidth);
    m_endWidth = fields.Real(kDxfEndWidth);
    m_normal = ReadNormal(fields);
}

void AcDb2dPolyline::dxfOutFields(DxfOutput& out) const {
    WritePolyline(out, 0, m_elevation);
    WriteSegmentShape(out, {{}, 0.0, m_startWidth, m_endWidth});
    WriteNormal(out, m_normal);
}
