/*
 * Gives a point extents of no size at its position, moves it by the whole transformation, and
 * carries it to and from DXF as one group of coordinates. The position is a world point, so no
 * normal or plane comes into it.
 */
#include "host/database/entities/point.h"

#include "host/database/entities/entity_groups.h"
#include "host/dxf/dxf_fields.h"
#include "host/dxf/dxf_output.h"
#include "host/geometry/extents.h"

ACRX_DEFINE_MEMBERS(AcDbPoint, AcDbEntity, "POINT");

Acad::ErrorStatus AcDbPoint::getGeomExtents(AcDbExtents& extents) const {
    extents.set(m_position, m_position);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::subTransformBy(const AcGeMatrix3d& transform) {
    m_position.transformBy(transform);
    return Acad::eOk;
}

void AcDbPoint::dxfInFields(const DxfFields& fields) {
    AcDbEntity::dxfInFields(fields);
    m_position = fields.Point(kDxfFirstPoint);
}

void AcDbPoint::dxfOutFields(DxfOutput& out) const {
    AcDbEntity::dxfOutFields(out);
    out.Subclass("AcDbPoint");
    out.Point(kDxfFirstPoint, m_position);
}
