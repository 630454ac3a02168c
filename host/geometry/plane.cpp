/*
 * Builds an oblique projection onto a plane from the images of the origin and the three axes.
 */
#include "host/geometry/plane.h"

AcGeMatrix3d AcGePlane::projection(const AcGeVector3d& direction) const {
    // Scaled to climb one unit along the normal; a direction within the plane would divide by
    // zero.
    const AcGeVector3d perUnitOfHeight = direction / direction.dotProduct(m_normal);
    const auto flatten = [&](const AcGeVector3d& axis) { return axis - perUnitOfHeight * axis.dotProduct(m_normal); };
    const AcGePoint3d origin = AcGePoint3d::kOrigin - perUnitOfHeight * signedDistanceTo(AcGePoint3d::kOrigin);
    return AcGeMatrix3d().setCoordSystem(origin, flatten(AcGeVector3d::kXAxis), flatten(AcGeVector3d::kYAxis),
                                         flatten(AcGeVector3d::kZAxis));
}
