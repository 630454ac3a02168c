#include "host/database/entities/vertex_polyline.h"

#include "host/database/entities/entity_groups.h"
#include "host/dxf/dxf_fields.h"
#include "host/dxf/dxf_output.h"

namespace {

constexpr int kSmoothedPolylineFlags = 2 | 4;
constexpr int kFrameVertexFlag = 16;
constexpr int kSmoothedVertexFlags = 1 | 8 | kFrameVertexFlag;

}  // namespace

ACRX_DEFINE_MEMBERS(AcDbVertex, AcDbEntity, "");

bool AcDbVertex::isFramePoint() const {
    return m_smoothingFlags & kFrameVertexFlag;
}

void AcDbVertex::dxfInFields(const DxfFields& fields) {
    AcDbEntity::dxfInFields(fields);
    m_position = fields.Point(kDxfFirstPoint);
    m_smoothingFlags = fields.Int(kDxfEntityFlags) & kSmoothedVertexFlags;
}

void AcDbVertex::WriteVertex(DxfOutput& out, int kindFlag) const {
    AcDbEntity::dxfOutFields(out);
    out.Subclass("AcDbVertex");
    out.Subclass(isA()->name());
    out.Point(kDxfFirstPoint, m_position);
    out.Int(kDxfEntityFlags, kindFlag | m_smoothingFlags);
}

Acad::ErrorStatus VertexPolyline::Append(AcDbVertex* vertex) {
    const Acad::ErrorStatus status = m_vertices.Append(*this, vertex);
    if (status == Acad::eOk) vertex->setPropertiesFrom(this);
    return status;
}

void VertexPolyline::dxfInFields(const DxfFields& fields) {
    AcDbCurve::dxfInFields(fields);
    const int flags = fields.Int(kDxfEntityFlags);
    m_closed = flags & kDxfClosedFlag;
    m_smoothingFlags = flags & kSmoothedPolylineFlags;
}

void VertexPolyline::WritePolyline(DxfOutput& out, int kindFlag, double elevation) const {
    AcDbCurve::dxfOutFields(out);
    out.Subclass(isA()->name());
    out.Int(kDxfEntitiesFollow, 1);
    out.Point(kDxfFirstPoint, {0.0, 0.0, elevation});
    out.Int(kDxfEntityFlags, kindFlag | m_smoothingFlags | (m_closed ? kDxfClosedFlag : 0));
}
