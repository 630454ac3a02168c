// Circles and circular arcs, in space and in the plane.
#pragma once

#include "host/geometry/angle.h"
#include "host/geometry/line.h"

// Runs anticlockwise about its normal; its parameter is the angle.
class AcGeCircArc3d : public AcGeCurve3d {
public:
    AcGeCircArc3d() : AcGeCircArc3d({}, AcGeVector3d::kZAxis, 0.0) {}
    // The angles count from the X axis of the normal's plane. The whole circle unless they are given.
    AcGeCircArc3d(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius, double startAngle = 0.0,
                  double sweep = kFullTurn);
    // From the start through the second point to the end. Points on one line give an arc of radius 0 at the start.
    AcGeCircArc3d(const AcGePoint3d& start, const AcGePoint3d& through, const AcGePoint3d& end);
    // The curve must be circular.
    explicit AcGeCircArc3d(const AcGeCurve3d& curve) : AcGeCurve3d(curve) {}

    AcGePoint3d center() const { return origin(); }
    double radius() const { return u().length(); }
    AcGeVector3d normal() const { return u().crossProduct(v()).normal(); }
};

// Its parameter is the angle covered since the start, in either direction.
class AcGeCircArc2d {
public:
    AcGeCircArc2d() = default;
    // The whole circle.
    AcGeCircArc2d(const AcGePoint2d& centre, double radius);
    // From the start through the second point to the end. Points on one line give an arc of radius 0 at the start.
    AcGeCircArc2d(const AcGePoint2d& start, const AcGePoint2d& through, const AcGePoint2d& end);
    // The bulge is the tangent of a quarter of the arc's angle, positive for an anticlockwise arc.
    AcGeCircArc2d(const AcGePoint2d& start, const AcGePoint2d& end, double bulge);

    AcGePoint2d center() const { return InPlan(m_arc.center()); }
    double radius() const { return m_arc.radius(); }
    bool isClockWise() const { return m_arc.normal().z < 0.0; }
    AcGePoint2d startPoint() const { return InPlan(m_arc.startPoint()); }
    AcGePoint2d endPoint() const { return InPlan(m_arc.endPoint()); }
    double paramOf(const AcGePoint2d& point) const { return m_arc.paramOf(AtHeight(point, 0.0)); }
    double length() const { return m_arc.length(); }
    double length(double fromParam, double toParam) const { return m_arc.length(fromParam, toParam); }
    // The same arc in the XY plane.
    const AcGeCircArc3d& inSpace() const { return m_arc; }

    // True when there is at least one point; curves that only touch have one.
    bool intersectWith(const AcGeCircArc2d& other, int& count, AcGePoint2d& first, AcGePoint2d& second,
                       const AcGeTol& tolerance = AcGeContext::gTol) const;
    bool intersectWith(const AcGeLinearEnt2d& line, int& count, AcGePoint2d& first, AcGePoint2d& second,
                       const AcGeTol& tolerance = AcGeContext::gTol) const;

private:
    AcGeCircArc3d m_arc;
};
