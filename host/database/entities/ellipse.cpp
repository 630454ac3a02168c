/*
 * Keeps an ellipse or elliptical arc as one round curve, from which centre, axes, normal and ratio
 * are derived. Each way of setting the shape puts it on its principal axes, since the getters take
 * u for the major axis and v for the minor one.
 */
#include "host/database/entities/ellipse.h"

#include <algorithm>

#include "host/database/entities/entity_groups.h"
#include "host/database/entities/entity_plane.h"

namespace {

constexpr int kDxfStartParam = 41;
constexpr int kDxfEndParam = 42;

AcGeCurve3d EllipseBetween(const AcGePoint3d& centre, const AcGeVector3d& normal, const AcGeVector3d& majorAxis,
                           double radiusRatio, double startParam, double endParam) {
    const AcGeVector3d minorAxis = NormalOrUp(normal).crossProduct(majorAxis) * radiusRatio;
    // The end is counted on from the start: 270 to 90 degrees becomes 270 to 450.
    const double lastParam = startParam + SweepBetween(startParam, endParam);
    return AcGeCurve3d::round(centre, majorAxis, minorAxis, startParam, lastParam).onPrincipalAxes();
}

}  // namespace

ACRX_DEFINE_MEMBERS(AcDbEllipse, AcDbCurve, "ELLIPSE");

// Angles seen from the centre are turned into curve parameters here, whereas DXF holds parameters,
// which are read unconverted.
AcDbEllipse::AcDbEllipse(const AcGePoint3d& centre, const AcGeVector3d& unitNormal, const AcGeVector3d& majorAxis,
                         double radiusRatio, double startAngle, double endAngle)
    : m_shape(EllipseBetween(centre, unitNormal, majorAxis, radiusRatio, EllipseParamAt(startAngle, radiusRatio),
                             EllipseParamAt(endAngle, radiusRatio))) {}

double AcDbEllipse::radiusRatio() const {
    return m_shape.u().isZeroLength() ? 1.0 : std::min(m_shape.v().length() / m_shape.u().length(), 1.0);
}

bool AcDbEllipse::isClosed() const {
    return IsLoop(chain());
}

Acad::ErrorStatus AcDbEllipse::subTransformBy(const AcGeMatrix3d& transform) {
    if (!PlaneChange::Of(normal(), transform)) return Acad::eDegenerateGeometry;
    // A transformation may leave the axes no longer at right angles, so they are found anew.
    m_shape = m_shape.transformBy(transform).onPrincipalAxes();
    return Acad::eOk;
}

void AcDbEllipse::dxfInFields(const DxfFields& fields) {
    AcDbCurve::dxfInFields(fields);
    m_shape = EllipseBetween(fields.Point(kDxfFirstPoint), ReadNormal(fields), fields.Vector(kDxfSecondPoint),
                             fields.Real(kDxfRadiusRatio, 1.0), fields.Real(kDxfStartParam), fields.Real(kDxfEndParam));
}

void AcDbEllipse::dxfOutFields(DxfOutput& out) const {
    AcDbCurve::dxfOutFields(out);
    out.Subclass("AcDbEllipse");
    out.Point(kDxfFirstPoint, center());
    out.Vector(kDxfSecondPoint, majorAxis());
    WriteNormal(out, NormalOrUp(normal()));
    out.Real(kDxfRadiusRatio, radiusRatio());
    // Folding a full turn would give both ends the same value, so a closed ellipse is written as 0
    // to a full turn.
    out.Real(kDxfStartParam, isClosed() ? 0.0 : WithinOneTurn(m_shape.startParam()));
    out.Real(kDxfEndParam, isClosed() ? kFullTurn : WithinOneTurn(m_shape.endParam()));
}
