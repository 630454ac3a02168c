// Affine transformations of space, and scale factors along the three axes.
#pragma once

#include "host/geometry/point.h"

class AcGeScale3d {
public:
    double sx = 1.0;
    double sy = 1.0;
    double sz = 1.0;

    constexpr AcGeScale3d() = default;
    constexpr explicit AcGeScale3d(double factor) : sx(factor), sy(factor), sz(factor) {}
    constexpr AcGeScale3d(double x, double y, double z) : sx(x), sy(y), sz(z) {}
};

// The identity until set otherwise. In a product the right-hand matrix acts first.
class AcGeMatrix3d {
public:
    static const AcGeMatrix3d kIdentity;

    static AcGeMatrix3d translation(const AcGeVector3d& step);
    static AcGeMatrix3d rotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& centre = {});
    static AcGeMatrix3d scaling(double factor, const AcGePoint3d& centre = {});
    static AcGeMatrix3d scaling(const AcGeScale3d& factors, const AcGePoint3d& centre = {});
    // Between the world and the coordinates of the plane through the origin that has this normal.
    static AcGeMatrix3d planeToWorld(const AcGeVector3d& normal);
    static AcGeMatrix3d worldToPlane(const AcGeVector3d& normal);

    AcGeMatrix3d& setToIdentity() { return *this = AcGeMatrix3d(); }
    AcGeMatrix3d& setToTranslation(const AcGeVector3d& step) { return *this = translation(step); }
    AcGeMatrix3d& setToRotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& centre = {}) {
        return *this = rotation(angle, axis, centre);
    }
    AcGeMatrix3d& setToScaling(double factor, const AcGePoint3d& centre = {}) {
        return *this = scaling(factor, centre);
    }
    // Maps the world's origin and axes to those given.
    AcGeMatrix3d& setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis, const AcGeVector3d& yAxis,
                                 const AcGeVector3d& zAxis);
    void getCoordSystem(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis, AcGeVector3d& zAxis) const;

    AcGeMatrix3d operator*(const AcGeMatrix3d& first) const;
    AcGeVector3d operator*(const AcGeVector3d& vector) const {
        return m_xAxis * vector.x + m_yAxis * vector.y + m_zAxis * vector.z;
    }
    AcGePoint3d operator*(const AcGePoint3d& point) const { return m_origin + *this * point.asVector(); }

    double det() const { return m_xAxis.crossProduct(m_yAxis).dotProduct(m_zAxis); }
    // The identity for a matrix that flattens space and so has no inverse.
    AcGeMatrix3d inverse() const;
    // Whether shapes are kept: right angles stay right and every direction is scaled alike.
    bool isUniScaledOrtho() const;
    // The largest factor by which an axis is stretched.
    double scale() const;

private:
    AcGeMatrix3d& keepInPlace(const AcGePoint3d& centre);

    AcGeVector3d m_xAxis = AcGeVector3d::kXAxis;
    AcGeVector3d m_yAxis = AcGeVector3d::kYAxis;
    AcGeVector3d m_zAxis = AcGeVector3d::kZAxis;
    AcGePoint3d m_origin;
};

inline constexpr AcGeMatrix3d AcGeMatrix3d::kIdentity{};

// Whether two vectors are equally long and at right angles, so that a circle drawn on them is still a circle.
bool SpanSquare(const AcGeVector3d& first, const AcGeVector3d& second);
