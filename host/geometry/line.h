// Straight lines and line segments, in space and in the plane.
#pragma once

#include "host/geometry/curve.h"

class AcGeLinearEnt3d : public AcGeCurve3d {
public:
    // The unit vector along the line.
    AcGeVector3d direction() const { return u().normal(); }
    // False for lines that are parallel, pass each other or end before they meet.
    bool intersectWith(const AcGeLinearEnt3d& other, AcGePoint3d& point,
                       const AcGeTol& tolerance = AcGeContext::gTol) const;

protected:
    explicit AcGeLinearEnt3d(const AcGeCurve3d& curve) : AcGeCurve3d(curve) {}
};

class AcGeLineSeg3d : public AcGeLinearEnt3d {
public:
    AcGeLineSeg3d() : AcGeLineSeg3d({}, {}) {}
    AcGeLineSeg3d(const AcGePoint3d& start, const AcGePoint3d& end)
        : AcGeLinearEnt3d(straight(start, end - start, 0.0, 1.0)) {}
};

// The endless line through two points.
class AcGeLine3d : public AcGeLinearEnt3d {
public:
    AcGeLine3d(const AcGePoint3d& first, const AcGePoint3d& second)
        : AcGeLinearEnt3d(AcGeLineSeg3d(first, second).extended()) {}
};

class AcGeLinearEnt2d {
public:
    // False for lines that are parallel or end before they meet.
    bool intersectWith(const AcGeLinearEnt2d& other, AcGePoint2d& point,
                       const AcGeTol& tolerance = AcGeContext::gTol) const;
    // The same line in the XY plane.
    const AcGeLinearEnt3d& inSpace() const { return m_line; }

protected:
    explicit AcGeLinearEnt2d(const AcGeLinearEnt3d& line) : m_line(line) {}

private:
    AcGeLinearEnt3d m_line;
};

class AcGeLineSeg2d : public AcGeLinearEnt2d {
public:
    AcGeLineSeg2d(const AcGePoint2d& start, const AcGePoint2d& end)
        : AcGeLinearEnt2d(AcGeLineSeg3d(AtHeight(start, 0.0), AtHeight(end, 0.0))) {}
};

// The endless line through two points.
class AcGeLine2d : public AcGeLinearEnt2d {
public:
    AcGeLine2d(const AcGePoint2d& first, const AcGePoint2d& second)
        : AcGeLinearEnt2d(AcGeLine3d(AtHeight(first, 0.0), AtHeight(second, 0.0))) {}
};
