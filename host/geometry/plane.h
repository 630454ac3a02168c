// An unbounded plane in space.
#pragma once

#include "host/geometry/matrix.h"

class AcGePlane {
public:
    static const AcGePlane kXYPlane;

    constexpr AcGePlane() = default;
    AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal) : m_origin(origin), m_normal(normal.normal()) {}

    AcGePoint3d pointOnPlane() const { return m_origin; }
    AcGeVector3d normal() const { return m_normal; }
    // Positive on the side that the normal points to.
    double signedDistanceTo(const AcGePoint3d& point) const { return (point - m_origin).dotProduct(m_normal); }

    // Moves every point along the direction until it lies in the plane. The direction must cross the plane.
    AcGeMatrix3d projection(const AcGeVector3d& direction) const;

private:
    AcGePoint3d m_origin;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
};

inline constexpr AcGePlane AcGePlane::kXYPlane{};
