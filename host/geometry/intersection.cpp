#include "host/geometry/intersection.h"

#include <algorithm>

// Each case finds its candidates as if the curves had no ends, working on differences so that large coordinates cost
// no accuracy. What lies on both curves is kept.
namespace {

using Points = std::vector<AcGePoint3d>;

Points LineWithLine(const AcGeCurve3d& first, const AcGeCurve3d& second, const AcGeTol& tolerance) {
    const AcGeVector3d across = first.u().crossProduct(second.u());
    if (first.u().normal().crossProduct(second.u().normal()).isZeroLength(tolerance)) return {};
    const AcGeVector3d gap = second.origin() - first.origin();
    return {first.evalPoint(gap.crossProduct(second.u()).dotProduct(across) / across.lengthSqrd())};
}

Points LineWithRound(const AcGeCurve3d& line, const AcGeCurve3d& round, const AcGeTol& tolerance) {
    const AcGeVector3d normal = round.u().crossProduct(round.v()).normal();
    if (normal.isZeroLength() || line.u().isZeroLength()) return {};

    // Seen in these coordinates the round curve is the unit circle in the XY plane.
    const AcGeMatrix3d toUnit = AcGeMatrix3d().setCoordSystem({}, round.u(), round.v(), normal).inverse();
    const AcGeVector3d start = toUnit * (line.origin() - round.origin());
    const AcGeVector3d step = toUnit * line.u();
    const bool piercesPlane = std::abs(line.u().normal().dotProduct(normal)) > tolerance.equalVector();
    if (piercesPlane) return {line.evalPoint(-start.z / step.z)};

    const double nearest = -start.dotProduct(step) / step.lengthSqrd();
    const double gap = (start + step * nearest).length();
    const bool touchesAtMost = (1.0 - gap) * round.u().length() <= SlackAt(round.origin(), tolerance);
    if (touchesAtMost) return {line.evalPoint(nearest)};
    const double halfChord = std::sqrt((1.0 - gap) * (1.0 + gap)) / step.length();
    return {line.evalPoint(nearest - halfChord), line.evalPoint(nearest + halfChord)};
}

Points CircleWithCircle(const AcGeCurve3d& first, const AcGeCurve3d& second, const AcGeTol& tolerance) {
    const double slack = SlackAt(first.origin(), tolerance);
    const AcGeVector3d between = second.origin() - first.origin();
    const double distance = between.length();
    if (distance <= slack) return {};

    const double radius = first.u().length();
    const double otherRadius = second.u().length();
    const double along = (distance + (radius - otherRadius) * (radius + otherRadius) / distance) / 2.0;
    const AcGePoint3d foot = first.origin() + between * (along / distance);
    const bool touchAtMost =
        distance >= radius + otherRadius - slack || distance <= std::abs(radius - otherRadius) + slack;
    if (touchAtMost) return {foot};

    const AcGeVector3d left = first.u().crossProduct(first.v()).crossProduct(between).normal();
    const AcGeVector3d halfChord = left * std::sqrt((radius - along) * (radius + along));
    return {foot + halfChord, foot - halfChord};
}

std::optional<Points> Candidates(const AcGeCurve3d& first, const AcGeCurve3d& second, const AcGeTol& tolerance) {
    if (!first.isRound() && !second.isRound()) return LineWithLine(first, second, tolerance);
    if (!first.isRound()) return LineWithRound(first, second, tolerance);
    if (!second.isRound()) return LineWithRound(second, first, tolerance);

    const auto normalOf = [](const AcGeCurve3d& curve) { return curve.u().crossProduct(curve.v()).normal(); };
    if (!first.isCircular() || !second.isCircular() || !normalOf(first).isParallelTo(normalOf(second))) return {};
    return CircleWithCircle(first, second, tolerance);
}

}  // namespace

std::optional<Points> Intersections(const AcGeCurve3d& first, const AcGeCurve3d& second, const AcGeTol& tolerance) {
    std::optional<Points> points = Candidates(first, second, tolerance);
    if (points) {
        std::erase_if(*points, [&](const AcGePoint3d& point) {
            return !first.isOn(point, tolerance) || !second.isOn(point, tolerance);
        });
    }
    return points;
}
