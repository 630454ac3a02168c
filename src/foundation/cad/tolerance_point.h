// A point that carries the tolerance with which it is compared to others.
#pragma once

#include <cmath>

#include "host/geometry/point.h"

class CTolerancePoint : public AcGePoint3d {
public:
    explicit CTolerancePoint(double tolerance) : m_tolerance(tolerance) {}
    CTolerancePoint(const AcGePoint3d& point, double tolerance) : AcGePoint3d(point), m_tolerance(tolerance) {}

    // Keeps the tolerance.
    CTolerancePoint& operator=(const AcGePoint3d& point) {
        AcGePoint3d::operator=(point);
        return *this;
    }

    double GetTolerance() const { return m_tolerance; }
    void SetTolerance(double tolerance) { m_tolerance = tolerance; }

    // Only the tolerance of the left-hand point counts.
    bool operator==(const AcGePoint3d& other) const { return distanceTo(other) <= m_tolerance; }
    bool operator==(const CTolerancePoint& other) const { return distanceTo(other) <= m_tolerance; }

    // By x, or by y where the two x are within the tolerance. Both can hold at once, so this is no order for a map.
    bool operator<(const AcGePoint3d& other) const { return x < other.x || (HasCloseX(other) && y < other.y); }
    bool operator>(const AcGePoint3d& other) const { return x > other.x || (HasCloseX(other) && y > other.y); }

private:
    bool HasCloseX(const AcGePoint3d& other) const { return std::abs(x - other.x) < m_tolerance; }

    double m_tolerance;
};
