#include "host/database/entities/ray.h"

#include <limits>

#include "host/database/entities/entity_groups.h"
#include "host/dxf/dxf_fields.h"
#include "host/dxf/dxf_output.h"

ACRX_DEFINE_MEMBERS(AcDbRay, AcDbCurve, "RAY");

Acad::ErrorStatus AcDbRay::setUnitDir(const AcGeVector3d& direction) {
    return direction.isZeroLength() ? Acad::eInvalidInput : Assign(m_direction, direction.normal());
}

CurveChain AcDbRay::chain() const {
    return {AcGeCurve3d::straight(m_base, m_direction, 0.0, std::numeric_limits<double>::infinity())};
}

Acad::ErrorStatus AcDbRay::subTransformBy(const AcGeMatrix3d& transform) {
    if (setUnitDir(transform * m_direction) != Acad::eOk) return Acad::eDegenerateGeometry;
    m_base.transformBy(transform);
    return Acad::eOk;
}

void AcDbRay::dxfInFields(const DxfFields& fields) {
    AcDbCurve::dxfInFields(fields);
    m_base = fields.Point(kDxfFirstPoint);
    setUnitDir(fields.Vector(kDxfSecondPoint));
}

void AcDbRay::dxfOutFields(DxfOutput& out) const {
    AcDbCurve::dxfOutFields(out);
    out.Subclass("AcDbRay");
    out.Point(kDxfFirstPoint, m_base);
    out.Vector(kDxfSecondPoint, m_direction);
}
