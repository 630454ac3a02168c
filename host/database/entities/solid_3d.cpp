#include "host/database/entities/solid_3d.h"

ACRX_DEFINE_MEMBERS(AcDb3dSolid, AcDbEntity, "3DSOLID");

Acad::ErrorStatus AcDb3dSolid::extrude(const AcDbRegion* region, double height, double taperAngle) {
    if (!region) return Acad::eNullObjectPointer;
    const AcGePlane plane = region->profile().Plane();
    return Sweep(*region, {AcGeCurve3d::straight(plane.pointOnPlane(), plane.normal() * height, 0.0, 1.0)}, taperAngle);
}

Acad::ErrorStatus AcDb3dSolid::extrudeAlongPath(const AcDbRegion* region, const AcDbCurve* path, double taperAngle) {
    return region && path ? Sweep(*region, path->chain(), taperAngle) : Acad::eNullObjectPointer;
}

Acad::ErrorStatus AcDb3dSolid::Sweep(const AcDbRegion& region, CurveChain path, double taperAngle) {
    if (taperAngle != 0.0) return Acad::eNotImplementedYet;
    const Body::Pointer body = Body::Swept(region.profile(), std::move(path));
    return body ? Assign(m_body, body) : Acad::eInvalidInput;
}

Acad::ErrorStatus AcDb3dSolid::booleanOper(AcDb::BoolOperType operation, AcDb3dSolid* other) {
    if (!other) return Acad::eNullObjectPointer;
    if (other == this) return Acad::eSelfReference;
    if (!isWriteEnabled() || !other->isWriteEnabled()) return Acad::eNotOpenForWrite;

    const Body::Pointer operand = std::move(other->m_body);
    if (!operand) return Acad::eOk;
    if (operation == AcDb::kBoolUnite) {
        m_body = m_body ? Body::United(m_body, operand) : operand;
    } else if (m_body) {
        m_body = Body::Subtracted(m_body, operand);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dSolid::getGeomExtents(AcDbExtents& extents) const {
    if (!m_body) return Acad::eInvalidExtents;
    extents = m_body->Extents(AcGeMatrix3d::kIdentity);
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dSolid::subTransformBy(const AcGeMatrix3d& transform) {
    if (transform.det() == 0.0) return Acad::eDegenerateGeometry;
    if (m_body) m_body = Body::Transformed(m_body, transform);
    return Acad::eOk;
}
