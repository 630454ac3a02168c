// Directions and displacements in the plane and in space.
#pragma once

#include <cmath>

#include "host/geometry/tolerance.h"

class AcGeMatrix3d;

class AcGeVector2d {
public:
    static const AcGeVector2d kXAxis;
    static const AcGeVector2d kYAxis;

    double x = 0.0;
    double y = 0.0;

    constexpr AcGeVector2d() = default;
    constexpr AcGeVector2d(double newX, double newY) : x(newX), y(newY) {}

    constexpr AcGeVector2d operator+(const AcGeVector2d& other) const { return {x + other.x, y + other.y}; }
    constexpr AcGeVector2d operator-(const AcGeVector2d& other) const { return {x - other.x, y - other.y}; }
    constexpr AcGeVector2d operator-() const { return {-x, -y}; }
    constexpr AcGeVector2d operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr AcGeVector2d operator/(double divisor) const { return {x / divisor, y / divisor}; }
    friend constexpr AcGeVector2d operator*(double factor, const AcGeVector2d& vector) { return vector * factor; }

    constexpr double dotProduct(const AcGeVector2d& other) const { return x * other.x + y * other.y; }
    // Positive when the other vector points to the left of this one.
    constexpr double crossProduct(const AcGeVector2d& other) const { return x * other.y - y * other.x; }
    double length() const { return std::sqrt(dotProduct(*this)); }

    // The unit vector; a zero vector stays zero.
    AcGeVector2d normal() const;
    AcGeVector2d& normalize() { return *this = normal(); }
    // This vector turned a quarter turn anticlockwise.
    constexpr AcGeVector2d perpVector() const { return {-y, x}; }
    AcGeVector2d& rotateBy(double angle);

    // The direction from the X axis, anticlockwise, from 0 up to a full turn.
    double angle() const;
    // The smaller angle between the two, from 0 to a half turn.
    double angleTo(const AcGeVector2d& other) const;
};

class AcGeVector3d {
public:
    static const AcGeVector3d kXAxis;
    static const AcGeVector3d kYAxis;
    static const AcGeVector3d kZAxis;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr AcGeVector3d() = default;
    constexpr AcGeVector3d(double newX, double newY, double newZ) : x(newX), y(newY), z(newZ) {}
    constexpr AcGeVector3d& set(double newX, double newY, double newZ) { return *this = {newX, newY, newZ}; }

    constexpr double operator[](unsigned axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr double& operator[](unsigned axis) { return axis == 0 ? x : axis == 1 ? y : z; }

    constexpr AcGeVector3d operator+(const AcGeVector3d& other) const {
        return {x + other.x, y + other.y, z + other.z};
    }
    constexpr AcGeVector3d operator-(const AcGeVector3d& other) const {
        return {x - other.x, y - other.y, z - other.z};
    }
    constexpr AcGeVector3d operator-() const { return {-x, -y, -z}; }
    constexpr AcGeVector3d operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr AcGeVector3d operator/(double divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    friend constexpr AcGeVector3d operator*(double factor, const AcGeVector3d& vector) { return vector * factor; }
    constexpr AcGeVector3d& operator+=(const AcGeVector3d& other) { return *this = *this + other; }
    constexpr AcGeVector3d& operator-=(const AcGeVector3d& other) { return *this = *this - other; }
    constexpr AcGeVector3d& operator*=(double factor) { return *this = *this * factor; }
    constexpr AcGeVector3d& negate() { return *this = -*this; }

    constexpr double dotProduct(const AcGeVector3d& other) const { return x * other.x + y * other.y + z * other.z; }
    constexpr AcGeVector3d crossProduct(const AcGeVector3d& other) const {
        return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
    }
    constexpr double lengthSqrd() const { return dotProduct(*this); }
    double length() const { return std::sqrt(lengthSqrd()); }

    // The unit vector; a zero vector stays zero.
    AcGeVector3d normal() const;
    AcGeVector3d& normalize() { return *this = normal(); }
    // A unit vector at right angles: the X axis of the plane that has this vector as its normal. For a vector that is
    // not close to the vertical it is level and points to the left.
    AcGeVector3d perpVector() const;
    AcGeVector3d& rotateBy(double angle, const AcGeVector3d& axis);
    AcGeVector3d& transformBy(const AcGeMatrix3d& matrix);

    // The smaller angle between the two, from 0 to a half turn.
    double angleTo(const AcGeVector3d& other) const;
    // The angle to the other vector, anticlockwise about the reference, from 0 up to a full turn.
    double angleTo(const AcGeVector3d& other, const AcGeVector3d& reference) const;

    bool isZeroLength(const AcGeTol& tolerance = AcGeContext::gTol) const {
        return length() <= tolerance.equalVector();
    }
    bool isEqualTo(const AcGeVector3d& other, const AcGeTol& tolerance = AcGeContext::gTol) const {
        return (*this - other).isZeroLength(tolerance);
    }
    bool operator==(const AcGeVector3d& other) const { return isEqualTo(other); }
    // In either sense; a zero vector is parallel to nothing.
    bool isParallelTo(const AcGeVector3d& other, const AcGeTol& tolerance = AcGeContext::gTol) const;
    bool isCodirectionalTo(const AcGeVector3d& other, const AcGeTol& tolerance = AcGeContext::gTol) const {
        return isParallelTo(other, tolerance) && dotProduct(other) > 0.0;
    }
};

inline constexpr AcGeVector2d AcGeVector2d::kXAxis{1.0, 0.0};
inline constexpr AcGeVector2d AcGeVector2d::kYAxis{0.0, 1.0};
inline constexpr AcGeVector3d AcGeVector3d::kXAxis{1.0, 0.0, 0.0};
inline constexpr AcGeVector3d AcGeVector3d::kYAxis{0.0, 1.0, 0.0};
inline constexpr AcGeVector3d AcGeVector3d::kZAxis{0.0, 0.0, 1.0};
