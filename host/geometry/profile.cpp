/*
 * Measures the flat area inside a closed loop of curves and tells whether a point lies in it.
 * Inside builds a candidate, whose constructor sums an area vector over the curves, and then
 * rejects loops that enclose nothing or leave their plane. The length of that vector is the area
 * and its direction the normal, about which Contains adds up the signed angles that the outline
 * turns around a point.
 */
#include "host/geometry/profile.h"

#include "host/geometry/angle.h"

namespace {

// What a ray from the viewpoint sweeps as it follows the curve: its size is the area, its direction the normal.
AcGeVector3d AreaSweptFrom(const AcGePoint3d& viewpoint, const AcGeCurve3d& curve) {
    // Splits the sweep into the part due to the distance of the curve's origin and the part around
    // that origin. For a full circle with perpendicular unit u and v, the chord is zero and the
    // sector is 2π long, so half the sum is π.
    const AcGeVector3d toChord = (curve.origin() - viewpoint).crossProduct(curve.endPoint() - curve.startPoint());
    const AcGeVector3d sector = curve.u().crossProduct(curve.v()) * (curve.endParam() - curve.startParam());
    return (toChord + sector) / 2.0;
}

// The angle by which that ray turns. A round stretch is halved until it is too far away to bend around the viewpoint.
double AngleSweptFrom(const AcGePoint3d& viewpoint, const AcGeVector3d& normal, const AcGeCurve3d& curve, double from,
                      double to) {
    // Ends the halving when the viewpoint lies on the curve, where the ray's length can shrink as
    // fast as the stretch.
    constexpr double kShortestStretch = 1e-9;
    const AcGeVector3d first = curve.evalPoint(from) - viewpoint;
    // Bounds how far a round curve travels here. A viewpoint farther away than this sees less than
    // a half turn, which one arc tangent measures without ambiguity.
    const double reach = (curve.u().length() + curve.v().length()) * (to - from);
    if (curve.isRound() && first.length() <= reach && to - from > kShortestStretch) {
        const double middle = (from + to) / 2.0;
        return AngleSweptFrom(viewpoint, normal, curve, from, middle) +
               AngleSweptFrom(viewpoint, normal, curve, middle, to);
    }
    const AcGeVector3d last = curve.evalPoint(to) - viewpoint;
    return std::atan2(first.crossProduct(last).dotProduct(normal), first.dotProduct(last));
}

}  // namespace

Profile::Profile(CurveChain outline) : m_outline(std::move(outline)) {
    // For a closed loop any viewpoint gives the same sum; one on the outline keeps the products
    // small when the loop is far from the origin.
    const AcGePoint3d start = m_outline.front().startPoint();
    for (const AcGeCurve3d& curve : m_outline) m_areaVector += AreaSweptFrom(start, curve);
}

std::optional<Profile> Profile::Inside(CurveChain loop) {
    if (!IsLoop(loop)) return std::nullopt;
    Profile profile(std::move(loop));
    // Must precede the plane check: with a zero normal every point would measure as distance zero
    // and pass.
    if (profile.m_areaVector.isZeroLength()) return std::nullopt;

    for (const AcGeCurve3d& curve : profile.m_outline) {
        // The end is left out, as the next curve starts there. Three distinct points on an arc are
        // enough to fix its plane.
        for (const double share : {0.0, 0.25, 0.5}) {
            const double param = std::lerp(curve.startParam(), curve.endParam(), share);
            if (!profile.IsInPlane(curve.evalPoint(param))) return std::nullopt;
        }
    }
    return profile;
}

bool Profile::IsInPlane(const AcGePoint3d& point) const {
    constexpr double kFlatness = 1e-6;
    return std::abs(Plane().signedDistanceTo(point)) <= kFlatness;
}

bool Profile::Contains(const AcGePoint3d& point) const {
    if (!IsInPlane(point)) return false;
    const AcGeVector3d normal = m_areaVector.normal();
    double winding = 0.0;
    for (const AcGeCurve3d& curve : m_outline) {
        winding += AngleSweptFrom(point, normal, curve, curve.startParam(), curve.endParam());
    }
    // The sum is near a full turn for a point inside and near zero outside, so a half turn
    // separates them despite rounding.
    return std::abs(winding) > kHalfTurn;
}
