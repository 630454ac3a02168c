/*
 * Builds circles and arcs as round curves, given by a centre, two perpendicular radius vectors and
 * a range of angles. The constructors hand their input to helpers that work out these parts. The
 * plane arc wraps a space arc at height 0, so its intersections run through the routine for space
 * curves and drop the height from the result.
 */
#include "host/geometry/arc.h"

#include "host/geometry/intersection.h"

namespace {

AcGeCurve3d PointArc(const AcGePoint3d& point) {
    return AcGeCurve3d::round(point, {}, {}, 0.0, 0.0);
}

// The first radius vector points from the centre back to the start, so parameter 0 is the start.
// The second lies a quarter turn ahead about the normal. The normal must be of unit length and
// perpendicular to toCentre, or the curve would not be a circle.
AcGeCurve3d ArcFrom(const AcGePoint3d& start, const AcGeVector3d& toCentre, const AcGeVector3d& normal, double sweep) {
    return AcGeCurve3d::round(start + toCentre, -toCentre, toCentre.crossProduct(normal), 0.0, sweep);
}

AcGeCurve3d ArcAbout(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius, double from, double to) {
    // Only the direction of the normal counts for the second vector: it is brought to unit length
    // there, so both vectors have the same length.
    const AcGeVector3d u = normal.perpVector() * radius;
    return AcGeCurve3d::round(centre, u, normal.normal().crossProduct(u), from, to);
}

// Relative to the start, so that survey coordinates cost no accuracy.
AcGeCurve3d ArcThrough(const AcGePoint3d& start, const AcGePoint3d& through, const AcGePoint3d& end) {
    const AcGeVector3d toThrough = through - start;
    const AcGeVector3d chord = end - start;
    const AcGeVector3d across = toThrough.crossProduct(chord);
    // The cross product's length over the chord's is the distance of the middle point from the
    // chord. Multiplying instead of dividing also covers an end that equals the start, where both
    // sides are 0.
    if (across.length() <= SlackAt(start) * chord.length()) return PointArc(start);

    // The centre of the circle through the three points, seen from the start. For (0, 0), (1, 1)
    // and (2, 0), across is (0, 0, -2) and the centre comes out at (1, 0). The normal points down,
    // so the arc runs clockwise over the top, and the sweep is twice 90 degrees.
    const AcGeVector3d toCentre =
        (chord * toThrough.lengthSqrd() - toThrough * chord.lengthSqrd()).crossProduct(across) /
        (2.0 * across.lengthSqrd());
    // The arc turns twice as far as its two chords do.
    return ArcFrom(start, toCentre, across.normal(), 2.0 * toThrough.angleTo(end - through));
}

AcGeCurve3d ArcWithBulge(const AcGePoint3d& start, const AcGePoint3d& end, double bulge) {
    // A bulge of 0 is a straight segment, for which the centre formula would divide by zero.
    if (bulge == 0.0) return PointArc(start);
    const AcGeVector3d chord = end - start;
    const AcGeVector3d left = AcGeVector3d::kZAxis.crossProduct(chord);
    // From (0, 0) to (2, 0) with bulge 0.5 the factor is 0.75 / 2 = 0.375, so the centre is (1,
    // 0.75), the radius 1.25 and the sweep about 106 degrees. A bulge of 1 puts the centre on the
    // chord, and a larger one beyond it. A negative bulge mirrors the centre and turns the normal
    // over.
    const AcGeVector3d toCentre = chord / 2.0 + left * ((1.0 - bulge * bulge) / (4.0 * bulge));
    return ArcFrom(start, toCentre, {0.0, 0.0, std::copysign(1.0, bulge)}, 4.0 * std::atan(std::abs(bulge)));
}

// Without a point both outputs stay as they were; with one, only the first is written.
bool IntersectInPlan(const AcGeCurve3d& arc, const AcGeCurve3d& other, int& count, AcGePoint2d& first,
                     AcGePoint2d& second, const AcGeTol& tolerance) {
    const auto points = Intersections(arc, other, tolerance);
    count = points ? static_cast<int>(points->size()) : 0;
    if (count > 0) first = InPlan(points->front());
    if (count > 1) second = InPlan(points->back());
    return count > 0;
}

}  // namespace

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius, double startAngle,
                             double sweep)
    : AcGeCurve3d(ArcAbout(centre, normal, radius, startAngle, startAngle + sweep)) {}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& start, const AcGePoint3d& through, const AcGePoint3d& end)
    : AcGeCurve3d(ArcThrough(start, through, end)) {}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& centre, double radius)
    : m_arc(AtHeight(centre, 0.0), AcGeVector3d::kZAxis, radius) {}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& start, const AcGePoint2d& through, const AcGePoint2d& end)
    : m_arc(AtHeight(start, 0.0), AtHeight(through, 0.0), AtHeight(end, 0.0)) {}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& start, const AcGePoint2d& end, double bulge)
    : m_arc(ArcWithBulge(AtHeight(start, 0.0), AtHeight(end, 0.0), bulge)) {}

bool AcGeCircArc2d::intersectWith(const AcGeCircArc2d& other, int& count, AcGePoint2d& first, AcGePoint2d& second,
                                  const AcGeTol& tolerance) const {
    return IntersectInPlan(m_arc, other.m_arc, count, first, second, tolerance);
}

bool AcGeCircArc2d::intersectWith(const AcGeLinearEnt2d& line, int& count, AcGePoint2d& first, AcGePoint2d& second,
                                  const AcGeTol& tolerance) const {
    return IntersectInPlan(m_arc, line.inSpace(), count, first, second, tolerance);
}
