// Positions in the plane and in space.
#pragma once

#include "host/geometry/vector.h"
#include "host/os/array.h"

// A position, kept apart from AcGeVector2d: subtracting two points gives a displacement, and only
// a displacement can be added to a point.
class AcGePoint2d {
public:
    static const AcGePoint2d kOrigin;

    double x = 0.0;
    double y = 0.0;

    constexpr AcGePoint2d() = default;
    constexpr AcGePoint2d(double newX, double newY) : x(newX), y(newY) {}
    constexpr AcGePoint2d& set(double newX, double newY) { return *this = {newX, newY}; }

    constexpr AcGePoint2d operator+(const AcGeVector2d& step) const { return {x + step.x, y + step.y}; }
    constexpr AcGePoint2d operator-(const AcGeVector2d& step) const { return {x - step.x, y - step.y}; }
    constexpr AcGeVector2d operator-(const AcGePoint2d& other) const { return {x - other.x, y - other.y}; }
    constexpr AcGePoint2d& operator+=(const AcGeVector2d& step) { return *this = *this + step; }
    constexpr AcGeVector2d asVector() const { return {x, y}; }

    // Turns the offset from the centre and adds it back. For (2, 0) and a quarter turn about (1,
    // 0), the offset (1, 0) becomes (0, 1) and the result is (1, 1), up to rounding.
    AcGePoint2d& rotateBy(double angle, const AcGePoint2d& centre = kOrigin) {
        return *this = centre + (*this - centre).rotateBy(angle);
    }

    double distanceTo(const AcGePoint2d& other) const { return (*this - other).length(); }
    // The default is read from gTol at each call, so changing gTol changes what later calls count
    // as equal.
    bool isEqualTo(const AcGePoint2d& other, const AcGeTol& tolerance = AcGeContext::gTol) const {
        return distanceTo(other) <= tolerance.equalPoint();
    }
    // Equality within a tolerance is not transitive. With 1e-10, points at 0, 0.8e-10 and 1.6e-10
    // along an axis equal their neighbours, yet the outer two differ, so it does not suit hashing
    // or sorting.
    bool operator==(const AcGePoint2d& other) const { return isEqualTo(other); }
};

class AcGePoint3d {
public:
    static const AcGePoint3d kOrigin;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr AcGePoint3d() = default;
    constexpr AcGePoint3d(double newX, double newY, double newZ) : x(newX), y(newY), z(newZ) {}
    constexpr AcGePoint3d& set(double newX, double newY, double newZ) { return *this = {newX, newY, newZ}; }

    // An index above 1 answers z; nothing reports one that is out of range.
    constexpr double operator[](unsigned axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr double& operator[](unsigned axis) { return axis == 0 ? x : axis == 1 ? y : z; }

    constexpr AcGePoint3d operator+(const AcGeVector3d& step) const { return {x + step.x, y + step.y, z + step.z}; }
    constexpr AcGePoint3d operator-(const AcGeVector3d& step) const { return {x - step.x, y - step.y, z - step.z}; }
    constexpr AcGeVector3d operator-(const AcGePoint3d& other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr AcGePoint3d& operator+=(const AcGeVector3d& step) { return *this = *this + step; }
    constexpr AcGePoint3d& operator-=(const AcGeVector3d& step) { return *this = *this - step; }
    constexpr AcGeVector3d asVector() const { return {x, y, z}; }

    // The axis runs through the centre and may have any length except zero, since the vector's
    // rotation normalises it.
    AcGePoint3d& rotateBy(double angle, const AcGeVector3d& axis, const AcGePoint3d& centre = kOrigin) {
        return *this = centre + (*this - centre).rotateBy(angle, axis);
    }
    // Defined in point.cpp, because the matrix class is only declared at this point and its header
    // includes this one.
    AcGePoint3d& transformBy(const AcGeMatrix3d& matrix);

    double distanceTo(const AcGePoint3d& other) const { return (*this - other).length(); }
    bool isEqualTo(const AcGePoint3d& other, const AcGeTol& tolerance = AcGeContext::gTol) const {
        return distanceTo(other) <= tolerance.equalPoint();
    }
    bool operator==(const AcGePoint3d& other) const { return isEqualTo(other); }
};

// Defined outside the classes, because a class is still incomplete in its own body and cannot hold
// a constexpr object of itself there.
inline constexpr AcGePoint2d AcGePoint2d::kOrigin{};
inline constexpr AcGePoint3d AcGePoint3d::kOrigin{};

using AcGePoint2dArray = AcArray<AcGePoint2d>;
using AcGePoint3dArray = AcArray<AcGePoint3d>;
using AcGeDoubleArray = AcArray<double>;

// A point seen from above.
constexpr AcGePoint2d InPlan(const AcGePoint3d& point) {
    return {point.x, point.y};
}

constexpr AcGePoint3d AtHeight(const AcGePoint2d& point, double z) {
    return {point.x, point.y, z};
}

// Drops the height but stays in space: (3, 4, 5) becomes (3, 4, 0).
constexpr AcGePoint3d OnGround(const AcGePoint3d& point) {
    return {point.x, point.y, 0.0};
}
