/*
 * Checks arcs, closest points, projections, intersections and chains against values worked out by
 * hand. At and Circle add the survey offset to small numbers, so the geometry is easy to follow
 * while the code has to keep its precision far from the origin. Intersections returns an optional
 * list, and a miss is expected as a list that is present but empty.
 */
#include "host/geometry/arc.h"
#include "host/geometry/curve_chain.h"
#include "host/geometry/intersection.h"
#include "tests/support/geometry_matchers.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

// Every case lies at survey coordinates.
AcGePoint3d At(double x, double y, double z = 0.0) {
    return AcGePoint3d(x, y, z) + kSurveyOffset;
}

AcGeCircArc3d Circle(double x, double y, double radius) {
    return {At(x, y), AcGeVector3d::kZAxis, radius};
}

TEST(Arc, PassesThroughItsThreePointsWhicheverWayItTurns) {
    struct Case {
        AcGePoint3d through, end;
        double normalZ, sweep;
    };
    // All three arcs start at (5, 0) on the circle of radius 5 around (0, 0). The middle point
    // decides the way: through (3, 4) it is a quarter turn to (0, 5), while through (0, -5) the
    // same end takes three quarters clockwise, with the normal pointing down.
    for (const Case& arc : {Case{At(3, 4), At(0, 5), 1, kQuarterTurn}, Case{At(-4, -3), At(0, -5), 1, 3 * kQuarterTurn},
                            Case{At(0, -5), At(0, 5), -1, 3 * kQuarterTurn}}) {
        const AcGeCircArc3d made(At(5, 0), arc.through, arc.end);
        EXPECT_THAT(made.center(), IsNear(At(0, 0)));
        EXPECT_THAT(made.endPoint(), IsNear(arc.end));
        EXPECT_DOUBLE_EQ(made.normal().z, arc.normalZ);
        EXPECT_NEAR(made.length(), 5 * arc.sweep, 1e-8);
        EXPECT_TRUE(made.isOn(arc.through));
        EXPECT_NEAR(made.length(made.paramOf(At(5, 0)), made.paramOf(arc.end)), made.length(), 1e-8);
    }
}

TEST(Arc, PointsOnOneLineGiveNoRadius) {
    // 0.1, 0.3 and 0.6 are not exact in binary, so the three points are in line just within a
    // tolerance. The arc then shrinks to its first point.
    const AcGeCircArc3d arc(At(0, 0), At(0.1, 0.3), At(0.2, 0.6));
    EXPECT_EQ(arc.radius(), 0.0);
    EXPECT_EQ(arc.length(), 0.0);
    EXPECT_THAT(arc.closestPointTo(At(9, 9)), IsNear(At(0, 0)));
}

TEST(Arc, APositiveBulgeTurnsAnticlockwise) {
    // A bulge is the tangent of a quarter of the arc's angle, so a quarter turn has tan(22.5°),
    // about 0.414. The sign picks the side: the centre is (0, 0) for plus and (1, 1) for minus.
    const double quarter = std::tan(kQuarterTurn / 4);
    const AcGeCircArc2d left({1, 0}, {0, 1}, quarter);
    const AcGeCircArc2d right({1, 0}, {0, 1}, -quarter);
    EXPECT_FALSE(left.isClockWise());
    EXPECT_THAT(left.center(), IsNear(AcGePoint2d(0, 0)));
    EXPECT_TRUE(right.isClockWise());
    EXPECT_THAT(right.center(), IsNear(AcGePoint2d(1, 1)));
    EXPECT_THAT(right.endPoint(), IsNear(AcGePoint2d(0, 1)));
}

TEST(Curve, TheClosestPointStaysWithinTheEnds) {
    const AcGeCircArc3d arc(At(5, 0), At(3, 4), At(0, 5));
    // The point (6, 8, 2) drops to the plane and is scaled from distance 10 to 5, which gives (3,
    // 4). The next two lie beyond the arc's ends and get the nearer end.
    EXPECT_THAT(arc.closestPointTo(At(6, 8, 2)), IsNear(At(3, 4)));
    EXPECT_THAT(arc.closestPointTo(At(1, -9)), IsNear(At(5, 0)));
    EXPECT_THAT(arc.closestPointTo(At(-9, 1)), IsNear(At(0, 5)));
    EXPECT_THAT(AcGeLineSeg3d(At(0, 0), At(4, 0)).closestPointTo(At(7, 1)), IsNear(At(4, 0)));
}

TEST(Curve, ATiltedCircleCastsAnEllipse) {
    // The normal has length 2 and z 1, so the circle is foreshortened by half in y: the half axes
    // are 2 and 1. The point (1.2, 0.8) is on the ellipse because 0.6² + 0.8² = 1.
    const AcGeCurve3d shadow = AcGeCircArc3d(At(0, 0, 9), {0, std::sqrt(3.0), 1}, 2).orthoProject(AcGePlane::kXYPlane);
    EXPECT_FALSE(shadow.isCircular());
    EXPECT_THAT(shadow.extents(), Spans(At(-2, -1), At(2, 1)));
    EXPECT_THAT(shadow.closestPointTo(At(0, 3)), IsNear(At(0, 1)));
    EXPECT_TRUE(shadow.isOn(At(1.2, 0.8)));
    EXPECT_NEAR(shadow.length(), 9.688448220547675, 1e-9);
}

TEST(Intersection, OfLines) {
    const AcGeLineSeg3d base(At(0, 0), At(3, 1));
    EXPECT_THAT(Intersections(base, AcGeLineSeg3d(At(1, -1), At(1, 1))), Optional(ElementsAre(IsNear(At(1, 1 / 3.0)))));
    EXPECT_THAT(Intersections(base, AcGeLineSeg3d(At(3, 1), At(4, 7))), Optional(ElementsAre(IsNear(At(3, 1)))));
    // An AcGeLine3d has no ends, so it meets the base although both given points lie above it; the
    // same two points as a segment miss.
    EXPECT_THAT(Intersections(base, AcGeLine3d(At(1, 5), At(1, 6))), Optional(ElementsAre(IsNear(At(1, 1 / 3.0)))));
    // Too short, parallel, one unit higher, and the base itself: a full overlap counts as no
    // intersection point.
    for (const AcGeLineSeg3d& miss : {AcGeLineSeg3d(At(1, 5), At(1, 6)), AcGeLineSeg3d(At(0, 1), At(3, 2)),
                                      AcGeLineSeg3d(At(1, -1, 1), At(1, 1, 1)), base}) {
        EXPECT_THAT(Intersections(base, miss), Optional(IsEmpty()));
    }
}

TEST(Intersection, OfALineAndAnArc) {
    const AcGeCircArc3d upperHalf(At(5, 0), At(0, 5), At(-5, 0));
    const auto with = [&](const AcGePoint3d& a, const AcGePoint3d& b) {
        return Intersections(upperHalf, AcGeLine3d(a, b));
    };
    EXPECT_THAT(with(At(9, 3), At(8, 3)), Optional(ElementsAre(IsNear(At(4, 3)), IsNear(At(-4, 3)))));
    // The full circle would also be met at (3, -4), but that point is not on the upper half.
    EXPECT_THAT(with(At(3, 0), At(3, 1)), Optional(ElementsAre(IsNear(At(3, 4)))));
    EXPECT_THAT(with(At(-1, 5), At(1, 5)), Optional(ElementsAre(IsNear(At(0, 5)))));
    EXPECT_THAT(with(At(3, 4, 1), At(3, 4, 2)), Optional(ElementsAre(IsNear(At(3, 4)))));
    EXPECT_THAT(with(At(0, 6), At(1, 6)), Optional(IsEmpty()));
}

TEST(Intersection, OfCircles) {
    // The centres are 8 apart, so the points lie at x 4 and y ±3, since 25 - 16 = 9. Touching
    // circles, below, give one point and not two close ones.
    EXPECT_THAT(Intersections(Circle(0, 0, 5), Circle(8, 0, 5)),
                Optional(ElementsAre(IsNear(At(4, 3)), IsNear(At(4, -3)))));
    EXPECT_THAT(Intersections(Circle(0, 0, 0.5), Circle(0.6, 0.8, 0.5)), Optional(ElementsAre(IsNear(At(0.3, 0.4)))));
    // Too far away, wholly inside, and the same circle.
    for (const AcGeCircArc3d& miss : {Circle(11, 0, 5), Circle(1, 0, 1), Circle(0, 0, 5)}) {
        EXPECT_THAT(Intersections(Circle(0, 0, 5), miss), Optional(IsEmpty()));
    }
}

TEST(CurveChain, MeasuresAlongLinesAndArcs) {
    const std::vector<BulgedVertex> vertices{{InPlan(At(0, 0))}, {InPlan(At(4, 0)), 1.0}, {InPlan(At(4, 2))}};
    const CurveChain chain = ChainThrough(vertices, false);
    // The line is 4 long and the half turn has radius 1, so its middle (5, 1) lies a further pi/2
    // along. The arc also carries the extents out to x 5, beyond the vertices.
    EXPECT_NEAR(DistanceAlong(chain, At(5, 1)).value(), 4 + kQuarterTurn, 1e-8);
    EXPECT_NEAR(DistanceAlong(chain, At(4, 2)).value(), LengthOf(chain), 1e-8);
    EXPECT_FALSE(DistanceAlong(chain, At(2, 0.001)));
    EXPECT_THAT(ExtentsOf(chain), Spans(At(0, 0), At(5, 2)));
}

}  // namespace
