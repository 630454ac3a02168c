// The smallest box with sides along the axes that holds a set of points.
#pragma once

#include "host/geometry/point.h"

class AcDbExtents {
public:
    // Holds nothing until a point is added; its minimum lies above its maximum.
    AcDbExtents() = default;
    AcDbExtents(const AcGePoint3d& minimum, const AcGePoint3d& maximum) : m_min(minimum), m_max(maximum) {}

    AcGePoint3d minPoint() const { return m_min; }
    AcGePoint3d maxPoint() const { return m_max; }
    bool isEmpty() const { return m_min.x > m_max.x; }

    void set(const AcGePoint3d& minimum, const AcGePoint3d& maximum) { *this = {minimum, maximum}; }
    void addPoint(const AcGePoint3d& point);
    void addExt(const AcDbExtents& other);
    // Becomes the box around the transformed box.
    void transformBy(const AcGeMatrix3d& matrix);

private:
    static constexpr double kFar = 1e20;

    AcGePoint3d m_min{kFar, kFar, kFar};
    AcGePoint3d m_max{-kFar, -kFar, -kFar};
};
