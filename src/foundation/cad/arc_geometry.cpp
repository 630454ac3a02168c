/*
 * Fits arcs through three points and answers lengths, middles, tangents and points along existing
 * arcs. Apart from the length, those answers start from the nodes, the block references named in
 * the arc's extended data, and fall back on the arc's own ends where no node can be read. The
 * direction to the arc's middle is the central result: it tells which of two opposite tangents
 * leads into the arc and which way to walk from the start. The helpers expect an arc, so the
 * overloads that take a pointer check it first.
 */
#include "foundation/cad/arc_geometry.h"

#include <cmath>
#include <optional>

#include "host/database/entities/arc.h"
#include "host/database/entities/block_reference.h"
#include "host/database/entities/ray.h"
#include "host/database/group_codes.h"
#include "host/database/resbuf.h"
#include "host/geometry/angle.h"

namespace {

// The applications whose extended data holds the handles of the block references at an arc's ends.
constexpr std::wstring_view kStartNodeApplication = L"QOR_NODE10";
constexpr std::wstring_view kEndNodeApplication = L"QOR_NODE11";

bool HaveAlikeSlopes(const AcGeVector2d& first, const AcGeVector2d& second) {
    return first.x != 0.0 && second.x != 0.0 && std::abs(first.y / first.x - second.y / second.x) <= kNegligible;
}

// The centre of the circle through the origin and two more points. Working from the origin keeps the digits that the
// squares of survey coordinates would lose.
std::optional<AcGeVector2d> CentreOfCircle(const AcGeVector2d& middle, const AcGeVector2d& last) {
    // Twice the signed area of the triangle: near zero for points that coincide or lie on a line,
    // negative for a clockwise turn.
    const double turn = middle.crossProduct(last);
    if (std::abs(turn) < kNegligible) return std::nullopt;
    const AcGeVector2d secondChord = last - middle;
    if (std::abs(middle.x) <= kNegligible && std::abs(secondChord.y) <= kNegligible) {
        // The chords meet at a right angle, so the line from the origin to the last point is a
        // diameter. Middle (0, 2) and last (4, 2) give the centre (2, 1).
        return AcGeVector2d((middle.x + last.x) / 2.0, middle.y / 2.0);
    }
    // The turn grows with the size of the figure, so long flat arcs pass the test above; chords
    // whose slopes differ by no more than kNegligible are refused here.
    if (HaveAlikeSlopes(middle, secondChord)) return std::nullopt;
    return (middle * last.dotProduct(last) - last * middle.dotProduct(middle)).perpVector() / (2.0 * turn);
}

bool HoldsHandleText(const resbuf& item) {
    // The application's name, which comes first in the chain, is passed over, and so are items
    // that hold numbers or points instead of text.
    return item.restype == AcDb::kDxfXdAsciiString || item.restype == AcDb::kDxfXdControlString ||
           item.restype == AcDb::kDxfXdLayerName || item.restype == AcDb::kDxfXdHandle;
}

AcGePoint3d NodePosition(const AcDbArc& arc, std::wstring_view application, const AcGePoint3d& ownEnd) {
    for (const resbuf& item : ResbufChain(arc.xData(application))) {
        if (!HoldsHandleText(item)) continue;
        const CEntityPtr<AcDbBlockReference> node(TextOf(item), AcDb::kForRead);
        // The first item with such text decides; if its block reference cannot be opened, later
        // items are not tried.
        return node ? node->position() : ownEnd;
    }
    return ownEnd;
}

// From the centre to a point, seen from above: a node may lie higher or lower than its arc.
AcGeVector3d RadialTo(const AcDbArc& arc, const AcGePoint3d& point) {
    return AtHeight(InPlan(point), arc.center().z) - arc.center();
}

bool LiesInDirection(const AcDbArc& arc, const AcGeVector3d& direction) {
    // The ray runs one way and neither operand is extended, so they cross only when the direction
    // lies within the arc's sweep. setUnitDir needs a direction of length 1.
    AcDbRay ray;
    ray.setBasePoint(arc.center());
    ray.setUnitDir(direction);
    AcGePoint3dArray crossings;
    arc.intersectWith(&ray, AcDb::kOnBothOperands, crossings);
    return !crossings.isEmpty();
}

AcGeVector3d MidDirection(const AcDbArc& arc) {
    const AcGeVector3d toStart = RadialTo(arc, GetArcStartNodePosition(arc));
    const AcGeVector3d sum = toStart + RadialTo(arc, GetArcEndNodePosition(arc));
    const bool nodesAreOpposite = sum.length() < kNegligible;
    // Opposite nodes cancel out and leave no vector to normalise; the middle is then a quarter
    // turn from the start.
    const AcGeVector3d bisector = (nodesAreOpposite ? AcGeVector3d::kZAxis.crossProduct(toStart) : sum).normal();
    // The sum of the radials halves the smaller angle between the nodes. For an arc from 0 to 270
    // degrees that is 315 degrees, off the arc, so the opposite direction, 135 degrees, is taken.
    return LiesInDirection(arc, bisector) ? bisector : -bisector;
}

AcGeVector3d AnticlockwiseTangent(const AcGeVector3d& radial) {
    return AcGeVector3d::kZAxis.crossProduct(radial).normal();
}

AcGeVector3d TangentIntoArc(const CEntityPtr<AcDbArc>& arc, const AcGePoint3d& node) {
    const AcGeVector3d tangent = AnticlockwiseTangent(node - arc->center());
    // At the start the anticlockwise tangent leads towards the middle; at the end it leads away
    // and is turned round.
    return (GetArcMidPoint(arc) - node).dotProduct(tangent) < 0.0 ? -tangent : tangent;
}

}  // namespace

bool ArcFromThreePoints(const AcGePoint3d& first, const AcGePoint3d& middle, const AcGePoint3d& last, double* radius,
                        double* startAngle, double* endAngle, AcGePoint3d* centre) {
    const AcGeVector2d toMiddle = InPlan(middle) - InPlan(first);
    const AcGeVector2d toLast = InPlan(last) - InPlan(first);
    const std::optional<AcGeVector2d> toCentre = CentreOfCircle(toMiddle, toLast);
    if (!toCentre) return false;

    const double firstAngle = (-*toCentre).angle();
    const double lastAngle = (toLast - *toCentre).angle();
    const bool clockwise = toMiddle.crossProduct(toLast) < 0.0;
    if (radius) *radius = toCentre->length();
    // For (0, 0), (1, 1), (2, 0) the turn is clockwise around (1, 0), so the angles pi and 0
    // change places and the arc runs from 0 to pi.
    if (startAngle) *startAngle = clockwise ? lastAngle : firstAngle;
    if (endAngle) *endAngle = clockwise ? firstAngle : lastAngle;
    if (centre) *centre = AtHeight(InPlan(first) + *toCentre, first.z);
    return true;
}

Acad::ErrorStatus SetArcThroughPoints(AcDbArc& arc, const AcGePoint3d& first, const AcGePoint3d& middle,
                                      const AcGePoint3d& last) {
    double radius = 0.0;
    double startAngle = 0.0;
    double endAngle = 0.0;
    AcGePoint3d centre;
    if (!ArcFromThreePoints(first, middle, last, &radius, &startAngle, &endAngle, &centre)) return Acad::eInvalidInput;

    // The first setter that fails stops the rest, and what was set before it stays set.
    Acad::ErrorStatus status = arc.setCenter(centre);
    if (status == Acad::eOk) status = arc.setRadius(radius);
    if (status == Acad::eOk) status = arc.setEndAngle(endAngle);
    if (status == Acad::eOk) status = arc.setStartAngle(startAngle);
    return status;
}

Acad::ErrorStatus SetArcThroughPoints(CEntityPtr<AcDbArc>& arc, const AcGePoint3d& first, const AcGePoint3d& middle,
                                      const AcGePoint3d& last) {
    return arc.SetStatus(arc.IsOpenForWrite() ? SetArcThroughPoints(*arc, first, middle, last)
                                              : Acad::eNotOpenForWrite);
}

AcGePoint3d GetArcStartNodePosition(const AcDbArc& arc) {
    AcGePoint3d start;
    arc.getStartPoint(start);
    return NodePosition(arc, kStartNodeApplication, start);
}

AcGePoint3d GetArcEndNodePosition(const AcDbArc& arc) {
    AcGePoint3d end;
    arc.getEndPoint(end);
    return NodePosition(arc, kEndNodeApplication, end);
}

double ArcLength(const CEntityPtr<AcDbArc>& arc) {
    if (!arc) return 0.0;
    // From 270 to 90 degrees the arc passes zero: 90 + 360 - 270 leaves half a turn. Equal angles
    // give length 0.
    const double endAngle = arc->endAngle() + (arc->startAngle() > arc->endAngle() ? kFullTurn : 0.0);
    return arc->radius() * (endAngle - arc->startAngle());
}

AcGePoint3d GetArcStartNodePosition(const CEntityPtr<AcDbArc>& arc) {
    return arc ? GetArcStartNodePosition(*arc) : AcGePoint3d::kOrigin;
}

AcGePoint3d GetArcStartNodePosition(const CEntityPtr<AcDbArc>& arc, AcGePoint3d& position) {
    return position = GetArcStartNodePosition(arc);
}

AcGePoint3d GetArcEndNodePosition(const CEntityPtr<AcDbArc>& arc) {
    return arc ? GetArcEndNodePosition(*arc) : AcGePoint3d::kOrigin;
}

AcGePoint3d GetArcEndNodePosition(const CEntityPtr<AcDbArc>& arc, AcGePoint3d& position) {
    return position = GetArcEndNodePosition(arc);
}

AcGePoint3d GetArcMidPoint(const CEntityPtr<AcDbArc>& arc) {
    return arc ? arc->center() + arc->radius() * MidDirection(*arc) : AcGePoint3d::kOrigin;
}

AcGeVector3d GetArcMidDirection(const CEntityPtr<AcDbArc>& arc) {
    return arc ? MidDirection(*arc) : AcGeVector3d();
}

AcGeVector3d GetArcStartTangent(const CEntityPtr<AcDbArc>& arc) {
    return arc ? TangentIntoArc(arc, GetArcStartNodePosition(arc)) : AcGeVector3d();
}

AcGeVector3d GetArcEndTangent(const CEntityPtr<AcDbArc>& arc) {
    return arc ? TangentIntoArc(arc, GetArcEndNodePosition(arc)) : AcGeVector3d();
}

bool GetArcPointAtDistance(const CEntityPtr<AcDbArc>& arc, double distance, AcGePoint3d& point, AcGeVector3d& tangent,
                           AcGeVector3d& radial) {
    if (!arc || ArcLength(arc) - distance < kNegligible) return false;
    const AcGeVector3d toStart = RadialTo(*arc, GetArcStartNodePosition(arc));
    AcGeVector3d toPoint = toStart;
    // The axis points up or down so that a positive angle leads from the start towards the middle.
    // A distance of 5 on a radius of 10 turns by 0.5 radians.
    toPoint.rotateBy(distance / arc->radius(), toStart.crossProduct(MidDirection(*arc)));

    point = arc->center() + toPoint;
    radial = toPoint.normal();
    tangent = AnticlockwiseTangent(toPoint);
    if ((toPoint - toStart).dotProduct(tangent) <= 0.0) tangent.negate();
    return true;
}
