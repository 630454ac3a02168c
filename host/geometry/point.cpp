/*
 * Applies an affine matrix to a point in place, translation included.
 */
#include "host/geometry/point.h"

#include "host/geometry/matrix.h"

AcGePoint3d& AcGePoint3d::transformBy(const AcGeMatrix3d& matrix) {
    return *this = matrix * *this;
}
