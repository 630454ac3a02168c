#include "host/database/entities/quadrilateral.h"

#include "host/database/entities/entity_groups.h"
#include "host/database/entities/entity_plane.h"

Acad::ErrorStatus Quadrilateral::getGeomExtents(AcDbExtents& extents) const {
    extents = {};
    for (const AcGePoint3d& corner : m_corners) extents.addPoint(corner);
    return Acad::eOk;
}

Acad::ErrorStatus Quadrilateral::GetCorner(unsigned index, AcGePoint3d& corner) const {
    if (index >= kCornerCount) return Acad::eInvalidIndex;
    corner = m_corners[index];
    return Acad::eOk;
}

void Quadrilateral::ReadCorners(const DxfFields& fields, const AcGeMatrix3d& toWorld) {
    AcGePoint3d corner;
    for (unsigned i = 0; i < kCornerCount; ++i) {
        corner = fields.Point(kDxfFirstPoint + i, corner);
        m_corners[i] = toWorld * corner;
    }
}

void Quadrilateral::WriteCorners(DxfOutput& out, const AcGeMatrix3d& fromWorld) const {
    for (unsigned i = 0; i < kCornerCount; ++i) out.Point(kDxfFirstPoint + i, fromWorld * m_corners[i]);
}

Acad::ErrorStatus Quadrilateral::subTransformBy(const AcGeMatrix3d& transform) {
    for (AcGePoint3d& corner : m_corners) corner.transformBy(transform);
    return Acad::eOk;
}

ACRX_DEFINE_MEMBERS(AcDbFace, AcDbEntity, "3DFACE");

AcDbFace::AcDbFace(const AcGePoint3d& first, const AcGePoint3d& second, const AcGePoint3d& third,
                   const AcGePoint3d& fourth, bool firstVisible, bool secondVisible, bool thirdVisible,
                   bool fourthVisible)
    : Quadrilateral({first, second, third, fourth}),
      m_hiddenEdges((firstVisible ? 0 : 1) | (secondVisible ? 0 : 2) | (thirdVisible ? 0 : 4) |
                    (fourthVisible ? 0 : 8)) {}

Acad::ErrorStatus AcDbFace::isEdgeVisibleAt(unsigned index, bool& visible) const {
    if (index >= kCornerCount) return Acad::eInvalidIndex;
    visible = (m_hiddenEdges & (1 << index)) == 0;
    return Acad::eOk;
}

void AcDbFace::dxfInFields(const DxfFields& fields) {
    AcDbEntity::dxfInFields(fields);
    ReadCorners(fields, AcGeMatrix3d::kIdentity);
    m_hiddenEdges = fields.Int(kDxfEntityFlags);
}

void AcDbFace::dxfOutFields(DxfOutput& out) const {
    AcDbEntity::dxfOutFields(out);
    out.Subclass("AcDbFace");
    WriteCorners(out, AcGeMatrix3d::kIdentity);
    out.Int(kDxfEntityFlags, m_hiddenEdges);
}

ACRX_DEFINE_MEMBERS(AcDbSolid, AcDbEntity, "SOLID");

Acad::ErrorStatus AcDbSolid::subTransformBy(const AcGeMatrix3d& transform) {
    const auto change = PlaneChange::Of(m_normal, transform);
    if (!change) return Acad::eDegenerateGeometry;
    m_normal = change->normal;
    return Quadrilateral::subTransformBy(transform);
}

void AcDbSolid::dxfInFields(const DxfFields& fields) {
    AcDbEntity::dxfInFields(fields);
    m_normal = ReadNormal(fields);
    ReadCorners(fields, AcGeMatrix3d::planeToWorld(m_normal));
}

void AcDbSolid::dxfOutFields(DxfOutput& out) const {
    AcDbEntity::dxfOutFields(out);
    out.Subclass("AcDbTrace");
    WriteCorners(out, AcGeMatrix3d::worldToPlane(m_normal));
    WriteNormal(out, m_normal);
}
