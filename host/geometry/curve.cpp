#include "host/geometry/curve.h"

#include <algorithm>
#include <limits>

#include "host/geometry/angle.h"

AcGeCurve3d AcGeCurve3d::straight(const AcGePoint3d& origin, const AcGeVector3d& u, double from, double to) {
    AcGeCurve3d curve;
    curve.m_origin = origin;
    curve.m_u = u;
    curve.m_from = from;
    curve.m_to = to;
    return curve;
}

AcGeCurve3d AcGeCurve3d::round(const AcGePoint3d& centre, const AcGeVector3d& u, const AcGeVector3d& v, double from,
                               double to) {
    AcGeCurve3d curve = straight(centre, u, from, to);
    curve.m_isRound = true;
    curve.m_v = v;
    return curve;
}

AcGeVector3d AcGeCurve3d::offsetAt(double param) const {
    return m_isRound ? m_u * std::cos(param) + m_v * std::sin(param) : m_u * param;
}

AcGeVector3d AcGeCurve3d::derivativeAt(double param) const {
    return m_isRound ? m_v * std::cos(param) - m_u * std::sin(param) : m_u;
}

double AcGeCurve3d::length(double fromParam, double toParam) const {
    if (!m_isRound || isCircular()) return m_u.length() * std::abs(toParam - fromParam);

    // An ellipse's length has no closed form: add up its speed with Simpson's rule.
    constexpr int kSteps = 2048;
    const double step = (toParam - fromParam) / kSteps;
    const auto speed = [&](double steps) { return derivativeAt(fromParam + steps * step).length(); };
    double sum = 0.0;
    for (int i = 0; i < kSteps; ++i) sum += speed(i) + 4.0 * speed(i + 0.5) + speed(i + 1.0);
    return std::abs(sum * step / 6.0);
}

double AcGeCurve3d::unwound(double angle) const {
    return m_from + WithinOneTurn(angle - m_from);
}

double AcGeCurve3d::paramOf(const AcGePoint3d& point) const {
    const AcGeVector3d offset = point - m_origin;
    if (m_isRound) return isCircular() ? nearestParamOnCircle(offset) : nearestParamOnEllipse(offset);
    if (m_u.lengthSqrd() == 0.0) return 0.0;
    return std::clamp(offset.dotProduct(m_u) / m_u.lengthSqrd(), m_from, m_to);
}

double AcGeCurve3d::nearestParamOnCircle(const AcGeVector3d& offset) const {
    const double param = unwound(std::atan2(offset.dotProduct(m_v), offset.dotProduct(m_u)));
    if (param <= m_to) return param;
    const bool endIsNearer = param - m_to < m_from + kFullTurn - param;
    return endIsNearer ? m_to : m_from;
}

// Looks for each stretch in which the distance stops falling and starts to rise, and halves it down to the turning
// point.
double AcGeCurve3d::nearestParamOnEllipse(const AcGeVector3d& offset) const {
    constexpr int kStretches = 64;
    constexpr int kHalvings = 52;
    const auto distance = [&](double param) { return (offsetAt(param) - offset).lengthSqrd(); };
    const auto falls = [&](double param) { return (offsetAt(param) - offset).dotProduct(derivativeAt(param)) < 0.0; };

    double nearest = distance(m_to) < distance(m_from) ? m_to : m_from;
    for (int i = 0; i < kStretches; ++i) {
        double low = std::lerp(m_from, m_to, i / double{kStretches});
        double high = std::lerp(m_from, m_to, (i + 1) / double{kStretches});
        if (!falls(low) || falls(high)) continue;
        for (int halving = 0; halving < kHalvings; ++halving) {
            const double middle = (low + high) / 2.0;
            (falls(middle) ? low : high) = middle;
        }
        if (distance(high) < distance(nearest)) nearest = high;
    }
    return nearest;
}

bool AcGeCurve3d::isOn(const AcGePoint3d& point, const AcGeTol& tolerance) const {
    return closestPointTo(point).distanceTo(point) <= std::max(SlackAt(point, tolerance), SlackAt(m_origin, tolerance));
}

AcDbExtents AcGeCurve3d::extents() const {
    AcDbExtents box;
    box.addPoint(startPoint());
    box.addPoint(endPoint());
    if (!m_isRound) return box;

    for (unsigned axis = 0; axis < 3; ++axis) {
        const double farthest = std::atan2(m_v[axis], m_u[axis]);
        for (const double angle : {farthest, farthest + kHalfTurn}) {
            if (unwound(angle) <= m_to) box.addPoint(evalPoint(angle));
        }
    }
    return box;
}

AcGeCurve3d& AcGeCurve3d::transformBy(const AcGeMatrix3d& matrix) {
    m_origin.transformBy(matrix);
    m_u.transformBy(matrix);
    m_v.transformBy(matrix);
    return *this;
}

AcGeCurve3d AcGeCurve3d::orthoProject(const AcGePlane& plane) const {
    return AcGeCurve3d(*this).transformBy(plane.projection(plane.normal()));
}

AcGeCurve3d AcGeCurve3d::extended() const {
    constexpr double kEndless = std::numeric_limits<double>::infinity();
    return m_isRound ? round(m_origin, m_u, m_v, m_from, m_from + kFullTurn)
                     : straight(m_origin, m_u, -kEndless, kEndless);
}

AcGeCurve3d AcGeCurve3d::reversed() const {
    return m_isRound ? round(m_origin, m_u, -m_v, -m_to, -m_from) : straight(m_origin, -m_u, -m_to, -m_from);
}

AcGeCurve3d AcGeCurve3d::onPrincipalAxes() const {
    if (isCircular()) return *this;
    const double major = std::atan2(2.0 * m_u.dotProduct(m_v), m_u.lengthSqrd() - m_v.lengthSqrd()) / 2.0;
    return round(m_origin, offsetAt(major), derivativeAt(major), m_from - major, m_to - major);
}

double SlackAt(const AcGePoint3d& point, const AcGeTol& tolerance) {
    constexpr double kRoundingError = 16.0 * std::numeric_limits<double>::epsilon();
    const double magnitude = std::max({std::abs(point.x), std::abs(point.y), std::abs(point.z)});
    return std::max(tolerance.equalPoint(), kRoundingError * magnitude);
}
