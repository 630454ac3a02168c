#include "host/geometry/extents.h"

#include <algorithm>

#include "host/geometry/matrix.h"

void AcDbExtents::addPoint(const AcGePoint3d& point) {
    m_min = {std::min(m_min.x, point.x), std::min(m_min.y, point.y), std::min(m_min.z, point.z)};
    m_max = {std::max(m_max.x, point.x), std::max(m_max.y, point.y), std::max(m_max.z, point.z)};
}

void AcDbExtents::addExt(const AcDbExtents& other) {
    if (other.isEmpty()) return;
    addPoint(other.m_min);
    addPoint(other.m_max);
}

void AcDbExtents::transformBy(const AcGeMatrix3d& matrix) {
    if (isEmpty()) return;
    AcDbExtents moved;
    for (const double x : {m_min.x, m_max.x}) {
        for (const double y : {m_min.y, m_max.y}) {
            for (const double z : {m_min.z, m_max.z}) moved.addPoint(matrix * AcGePoint3d(x, y, z));
        }
    }
    *this = moved;
}
