#include "host/database/entities/arc.h"

#include "host/database/entities/entity_groups.h"
#include "host/database/entities/entity_plane.h"
#include "host/geometry/arc.h"

ACRX_DEFINE_MEMBERS(AcDbArc, AcDbCurve, "ARC");

AcDbArc::AcDbArc(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius, double startAngle,
                 double endAngle)
    : CircularEntity(centre, normal, radius),
      m_startAngle(WithinOneTurn(startAngle)),
      m_endAngle(WithinOneTurn(endAngle)) {}

Acad::ErrorStatus AcDbArc::setStartAngle(double angle) {
    return Assign(m_startAngle, WithinOneTurn(angle));
}

Acad::ErrorStatus AcDbArc::setEndAngle(double angle) {
    return Assign(m_endAngle, WithinOneTurn(angle));
}

CurveChain AcDbArc::chain() const {
    return {AcGeCircArc3d(center(), normal(), radius(), m_startAngle, SweepBetween(m_startAngle, m_endAngle))};
}

Acad::ErrorStatus AcDbArc::subTransformBy(const AcGeMatrix3d& transform) {
    const AcGeVector3d xAxis = transform * normal().perpVector();
    const Acad::ErrorStatus status = CircularEntity::subTransformBy(transform);
    if (status != Acad::eOk) return status;

    const double turn = AngleInPlane(xAxis, normal());
    setStartAngle(m_startAngle + turn);
    return setEndAngle(m_endAngle + turn);
}

void AcDbArc::dxfInFields(const DxfFields& fields) {
    CircularEntity::dxfInFields(fields);
    setStartAngle(fields.Angle(kDxfStartAngle));
    setEndAngle(fields.Angle(kDxfEndAngle));
}

void AcDbArc::dxfOutFields(DxfOutput& out) const {
    CircularEntity::dxfOutFields(out);
    out.Subclass("AcDbArc");
    out.Angle(kDxfStartAngle, m_startAngle);
    out.Angle(kDxfEndAngle, m_endAngle == m_startAngle ? m_endAngle + kFullTurn : m_endAngle);
}
