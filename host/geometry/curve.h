// One smooth stretch of curve in space: a straight line, or an arc of a circle or an ellipse.
#pragma once

#include "host/geometry/extents.h"
#include "host/geometry/plane.h"

// The whole state of a curve is here, so that it can be held and copied as a value; the derived classes only add ways
// to build it and to describe it. The point of parameter t is
//     origin + u t                  on a straight curve,
//     origin + u cos t + v sin t    on a round one,
// a form that every affine transformation keeps.
class AcGeCurve3d {
public:
    // The parameters may be infinite.
    static AcGeCurve3d straight(const AcGePoint3d& origin, const AcGeVector3d& u, double from, double to);
    static AcGeCurve3d round(const AcGePoint3d& centre, const AcGeVector3d& u, const AcGeVector3d& v, double from,
                             double to);

    AcGeCurve3d() = default;
    AcGeCurve3d(const AcGeCurve3d&) = default;
    AcGeCurve3d& operator=(const AcGeCurve3d&) = default;
    virtual ~AcGeCurve3d() = default;

    bool isRound() const { return m_isRound; }
    bool isCircular() const { return m_isRound && SpanSquare(m_u, m_v); }
    bool isBounded() const { return std::isfinite(m_from) && std::isfinite(m_to); }
    const AcGePoint3d& origin() const { return m_origin; }
    const AcGeVector3d& u() const { return m_u; }
    const AcGeVector3d& v() const { return m_v; }
    double startParam() const { return m_from; }
    double endParam() const { return m_to; }

    AcGePoint3d evalPoint(double param) const { return m_origin + offsetAt(param); }
    AcGeVector3d derivativeAt(double param) const;
    AcGePoint3d startPoint() const { return evalPoint(m_from); }
    AcGePoint3d endPoint() const { return evalPoint(m_to); }

    double length() const { return length(m_from, m_to); }
    double length(double fromParam, double toParam) const;
    // The parameter of the curve's point that is nearest to the given one.
    double paramOf(const AcGePoint3d& point) const;
    AcGePoint3d closestPointTo(const AcGePoint3d& point) const { return evalPoint(paramOf(point)); }
    bool isOn(const AcGePoint3d& point, const AcGeTol& tolerance = AcGeContext::gTol) const;
    // Of a bounded curve.
    AcDbExtents extents() const;

    AcGeCurve3d& transformBy(const AcGeMatrix3d& matrix);
    // The curve's shadow on the plane, cast at right angles.
    AcGeCurve3d orthoProject(const AcGePlane& plane) const;
    // The whole line, circle or ellipse.
    AcGeCurve3d extended() const;
    AcGeCurve3d reversed() const;
    // The same round curve, with u along its major axis and v along its minor one.
    AcGeCurve3d onPrincipalAxes() const;

private:
    AcGeVector3d offsetAt(double param) const;
    // The first parameter from the start on that stands for this angle.
    double unwound(double angle) const;
    double nearestParamOnCircle(const AcGeVector3d& offset) const;
    double nearestParamOnEllipse(const AcGeVector3d& offset) const;

    bool m_isRound = false;
    AcGePoint3d m_origin;
    AcGeVector3d m_u;
    AcGeVector3d m_v;
    double m_from = 0.0;
    double m_to = 1.0;
};

// The distance within which a point computed near this one counts as the same. Far from the origin the spacing of
// doubles is wider than the tolerance, so it grows with the coordinates.
double SlackAt(const AcGePoint3d& point, const AcGeTol& tolerance = AcGeContext::gTol);
