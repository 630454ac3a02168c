#include "host/database/entities/circle.h"

#include "host/database/entities/entity_groups.h"
#include "host/database/entities/entity_plane.h"
#include "host/geometry/arc.h"

CircularEntity::CircularEntity(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius)
    : m_centre(centre), m_normal(NormalOrUp(normal)), m_radius(std::abs(radius)) {}

Acad::ErrorStatus CircularEntity::setRadius(double radius) {
    return radius > 0.0 ? Assign(m_radius, radius) : Acad::eInvalidInput;
}

Acad::ErrorStatus CircularEntity::subTransformBy(const AcGeMatrix3d& transform) {
    const auto change = PlaneChange::Of(m_normal, transform);
    if (!change || !change->keepsShapes) return Acad::eCannotScaleNonUniformly;
    m_centre.transformBy(transform);
    m_normal = change->normal;
    m_radius *= change->scale;
    return Acad::eOk;
}

void CircularEntity::dxfInFields(const DxfFields& fields) {
    AcDbCurve::dxfInFields(fields);
    m_normal = ReadNormal(fields);
    m_centre = ReadPlanePoint(fields, kDxfFirstPoint, m_normal);
    m_radius = std::abs(fields.Real(kDxfRadius));
}

void CircularEntity::dxfOutFields(DxfOutput& out) const {
    AcDbCurve::dxfOutFields(out);
    out.Subclass("AcDbCircle");
    WritePlanePoint(out, kDxfFirstPoint, m_centre, m_normal);
    out.Real(kDxfRadius, m_radius);
    WriteNormal(out, m_normal);
}

ACRX_DEFINE_MEMBERS(AcDbCircle, AcDbCurve, "CIRCLE");

CurveChain AcDbCircle::chain() const {
    return {AcGeCircArc3d(center(), normal(), radius())};
}
