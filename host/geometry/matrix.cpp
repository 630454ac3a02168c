#include "host/geometry/matrix.h"

#include <algorithm>

AcGeMatrix3d AcGeMatrix3d::translation(const AcGeVector3d& step) {
    AcGeMatrix3d matrix;
    matrix.m_origin += step;
    return matrix;
}

AcGeMatrix3d AcGeMatrix3d::rotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& centre) {
    AcGeMatrix3d matrix;
    matrix.m_xAxis.rotateBy(angle, axis);
    matrix.m_yAxis.rotateBy(angle, axis);
    matrix.m_zAxis.rotateBy(angle, axis);
    return matrix.keepInPlace(centre);
}

AcGeMatrix3d AcGeMatrix3d::scaling(double factor, const AcGePoint3d& centre) {
    return scaling(AcGeScale3d(factor), centre);
}

AcGeMatrix3d AcGeMatrix3d::scaling(const AcGeScale3d& factors, const AcGePoint3d& centre) {
    AcGeMatrix3d matrix;
    matrix.m_xAxis *= factors.sx;
    matrix.m_yAxis *= factors.sy;
    matrix.m_zAxis *= factors.sz;
    return matrix.keepInPlace(centre);
}

AcGeMatrix3d AcGeMatrix3d::planeToWorld(const AcGeVector3d& normal) {
    const AcGeVector3d zAxis = normal.normal();
    const AcGeVector3d xAxis = zAxis.perpVector();
    return AcGeMatrix3d().setCoordSystem(AcGePoint3d::kOrigin, xAxis, zAxis.crossProduct(xAxis), zAxis);
}

AcGeMatrix3d AcGeMatrix3d::worldToPlane(const AcGeVector3d& normal) {
    return planeToWorld(normal).inverse();
}

AcGeMatrix3d& AcGeMatrix3d::setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                                           const AcGeVector3d& yAxis, const AcGeVector3d& zAxis) {
    m_origin = origin;
    m_xAxis = xAxis;
    m_yAxis = yAxis;
    m_zAxis = zAxis;
    return *this;
}

void AcGeMatrix3d::getCoordSystem(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis,
                                  AcGeVector3d& zAxis) const {
    origin = m_origin;
    xAxis = m_xAxis;
    yAxis = m_yAxis;
    zAxis = m_zAxis;
}

AcGeMatrix3d AcGeMatrix3d::operator*(const AcGeMatrix3d& first) const {
    return AcGeMatrix3d().setCoordSystem(*this * first.m_origin, *this * first.m_xAxis, *this * first.m_yAxis,
                                         *this * first.m_zAxis);
}

AcGeMatrix3d AcGeMatrix3d::inverse() const {
    const double determinant = det();
    if (determinant == 0.0) return {};

    const AcGeVector3d xRow = m_yAxis.crossProduct(m_zAxis) / determinant;
    const AcGeVector3d yRow = m_zAxis.crossProduct(m_xAxis) / determinant;
    const AcGeVector3d zRow = m_xAxis.crossProduct(m_yAxis) / determinant;
    AcGeMatrix3d result;
    result.setCoordSystem({}, {xRow.x, yRow.x, zRow.x}, {xRow.y, yRow.y, zRow.y}, {xRow.z, yRow.z, zRow.z});
    result.m_origin -= result * m_origin.asVector();
    return result;
}

bool AcGeMatrix3d::isUniScaledOrtho() const {
    return SpanSquare(m_xAxis, m_yAxis) && SpanSquare(m_yAxis, m_zAxis) && SpanSquare(m_zAxis, m_xAxis);
}

double AcGeMatrix3d::scale() const {
    return std::max({m_xAxis.length(), m_yAxis.length(), m_zAxis.length()});
}

AcGeMatrix3d& AcGeMatrix3d::keepInPlace(const AcGePoint3d& centre) {
    m_origin = centre - *this * centre.asVector();
    return *this;
}

bool SpanSquare(const AcGeVector3d& first, const AcGeVector3d& second) {
    constexpr double kRelativeSlack = 1e-9;
    const double slack = kRelativeSlack * first.lengthSqrd();
    return slack > 0.0 && std::abs(first.lengthSqrd() - second.lengthSqrd()) <= slack &&
           std::abs(first.dotProduct(second)) <= slack;
}
