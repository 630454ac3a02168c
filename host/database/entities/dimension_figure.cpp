/*
 * Works out where the line or arc of a dimension runs, and from which points its extension lines
 * start. Lengths are measured between the feet of two points on the dimension line. Both kinds of
 * angle end in ArcBetween, which takes the radius and the side from the point on the arc; for two
 * lines, their crossing serves as the centre.
 */
#include "host/database/entities/dimension_figure.h"

#include "host/geometry/arc.h"

namespace {

AcGeVector2d InPlanFrom(const AcGePoint3d& from, const AcGePoint3d& to) {
    return InPlan(to) - InPlan(from);
}

// Of the two arcs between the directions, the one that passes the point.
AcGeCurve3d ArcBetween(const AcGePoint3d& centre, const AcGeVector2d& first, const AcGeVector2d& second,
                       const AcGePoint3d& onArc) {
    const AcGeVector2d radial = InPlanFrom(centre, onArc);
    const auto arcFrom = [&](const AcGeVector2d& start, const AcGeVector2d& end) {
        return AcGeCircArc3d(centre, AcGeVector3d::kZAxis, radial.length(), start.angle(),
                             WithinOneTurn(end.angle() - start.angle()));
    };
    const bool anticlockwise =
        WithinOneTurn(radial.angle() - first.angle()) <= WithinOneTurn(second.angle() - first.angle());
    // With directions at 0 and 90 degrees, a point at 45 gives the arc from first to second. A
    // point at 200 gives the other 270 degrees, built from second to first and then reversed, so
    // that the result still starts at the first direction.
    return anticlockwise ? AcGeCurve3d(arcFrom(first, second)) : arcFrom(second, first).reversed();
}

// The direction of the line that leads to the side of the other line on which the radial points.
AcGeVector2d TowardsSideOf(const AcGeVector2d& line, const AcGeVector2d& other, const AcGeVector2d& radial) {
    // The cross products differ in sign when line and radial lie on opposite sides of the other
    // line, and the direction is then turned round.
    return other.crossProduct(line) * other.crossProduct(radial) < 0.0 ? -line : line;
}

}  // namespace

DimensionFigure LengthFigure(const AcGePoint3d& first, const AcGePoint3d& second, const AcGePoint3d& onLine,
                             double rotation) {
    const AcGeVector3d direction(std::cos(rotation), std::sin(rotation), 0.0);
    const auto foot = [&](const AcGePoint3d& point) {
        // For a rotation of 0 and a line at y = 10, the points (0,0) and (3,4) have their feet at
        // (0,10) and (3,10), so 3 is measured.
        return onLine + direction * (point - onLine).dotProduct(direction);
    };
    return {AcGeLineSeg3d(foot(first), foot(second)), first, second};
}

DimensionFigure AngleFigure(const AcGePoint3d& centre, const AcGePoint3d& first, const AcGePoint3d& second,
                            const AcGePoint3d& onArc) {
    return {ArcBetween(centre, InPlanFrom(centre, first), InPlanFrom(centre, second), onArc), first, second};
}

DimensionFigure AngleFigure(const AcGeCurve3d& firstLine, const AcGeCurve3d& secondLine, const AcGePoint3d& onArc) {
    const AcGeVector2d first(firstLine.u().x, firstLine.u().y);
    const AcGeVector2d second(secondLine.u().x, secondLine.u().y);
    AcGePoint2d crossing;
    const auto lineAlong = [](const AcGeCurve3d& line) {
        return AcGeLine2d(InPlan(line.startPoint()), InPlan(line.endPoint()));
    };
    if (!lineAlong(firstLine).intersectWith(lineAlong(secondLine), crossing)) {
        return {AcGeLineSeg3d(onArc, onArc), onArc, onArc};
    }

    const AcGeVector2d radial = InPlan(onArc) - crossing;
    const AcGeCurve3d arc = ArcBetween(AtHeight(crossing, onArc.z), TowardsSideOf(first, second, radial),
                                       TowardsSideOf(second, first, radial), onArc);
    // An arc end that already lies on its measured line is its own closest point, and so gets no
    // extension line.
    return {arc, firstLine.closestPointTo(arc.startPoint()), secondLine.closestPointTo(arc.endPoint())};
}
