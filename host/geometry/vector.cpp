/*
 * Works out unit vectors, perpendiculars, rotations and angles. Normalising leaves a zero vector
 * at zero, so callers that need a direction must rule that case out. Angles between vectors come
 * from the arc tangent of the cross and dot products, which needs no unit vectors and stays
 * accurate near zero and a half turn.
 */
#include "host/geometry/vector.h"

#include "host/geometry/angle.h"
#include "host/geometry/matrix.h"

AcGeVector2d AcGeVector2d::normal() const {
    const double size = length();
    return size > 0.0 ? *this / size : *this;
}

AcGeVector2d& AcGeVector2d::rotateBy(double angle) {
    return *this = *this * std::cos(angle) + perpVector() * std::sin(angle);
}

double AcGeVector2d::angle() const {
    return WithinOneTurn(std::atan2(y, x));
}

double AcGeVector2d::angleTo(const AcGeVector2d& other) const {
    return std::atan2(std::abs(crossProduct(other)), dotProduct(other));
}

AcGeVector3d AcGeVector3d::normal() const {
    const double size = length();
    return size > 0.0 ? *this / size : *this;
}

AcGeVector3d AcGeVector3d::perpVector() const {
    // The bound of the DXF format's rule for deriving a plane's axes from its normal.
    constexpr double kNearlyVertical = 1.0 / 64.0;
    const AcGeVector3d unit = normal();
    const bool nearlyVertical = std::abs(unit.x) < kNearlyVertical && std::abs(unit.y) < kNearlyVertical;
    // For (1, 0, 0) this is Z × X = (0, 1, 0); for (0, 0, 1), where Z would give a zero product,
    // it is Y × Z = (1, 0, 0).
    return (nearlyVertical ? kYAxis : kZAxis).crossProduct(unit).normal();
}

AcGeVector3d& AcGeVector3d::rotateBy(double angle, const AcGeVector3d& axis) {
    const AcGeVector3d unit = axis.normal();
    const AcGeVector3d along = unit * dotProduct(unit);
    // Only the part across the axis turns; the part along it is kept.
    return *this = along + (*this - along) * std::cos(angle) + unit.crossProduct(*this) * std::sin(angle);
}

AcGeVector3d& AcGeVector3d::transformBy(const AcGeMatrix3d& matrix) {
    return *this = matrix * *this;
}

double AcGeVector3d::angleTo(const AcGeVector3d& other) const {
    return std::atan2(crossProduct(other).length(), dotProduct(other));
}

double AcGeVector3d::angleTo(const AcGeVector3d& other, const AcGeVector3d& reference) const {
    const double angle = angleTo(other);
    // The unsigned angle is reversed when the turn runs against the reference: from X to -Y about
    // Z, a quarter turn becomes three quarters.
    return crossProduct(other).dotProduct(reference) < 0.0 ? WithinOneTurn(-angle) : angle;
}

bool AcGeVector3d::isParallelTo(const AcGeVector3d& other, const AcGeTol& tolerance) const {
    // Without this test a zero vector's zero cross product would make it parallel to everything.
    if (isZeroLength(tolerance) || other.isZeroLength(tolerance)) return false;
    return normal().crossProduct(other.normal()).isZeroLength(tolerance);
}
