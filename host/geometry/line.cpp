#include "host/geometry/line.h"

#include "host/geometry/intersection.h"

bool AcGeLinearEnt3d::intersectWith(const AcGeLinearEnt3d& other, AcGePoint3d& point, const AcGeTol& tolerance) const {
    const auto points = Intersections(*this, other, tolerance);
    if (!points || points->empty()) return false;
    point = points->front();
    return true;
}

bool AcGeLinearEnt2d::intersectWith(const AcGeLinearEnt2d& other, AcGePoint2d& point, const AcGeTol& tolerance) const {
    AcGePoint3d crossing;
    if (!m_line.intersectWith(other.m_line, crossing, tolerance)) return false;
    point = InPlan(crossing);
    return true;
}
