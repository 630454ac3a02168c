/*
 * Checks the arc helpers against points computed independently, by turning a radius vector about a
 * centre. ArcFromThreePoints is tested on bare points. The fixture's tests put arcs into model
 * space, mostly of radius 2 about the origin, and read or reshape them through entity pointers.
 * Some tests also tie node references to an arc through its extended data, which shows when an
 * answer comes from the nodes and when from the arc's own geometry.
 */
#include "foundation/cad/arc_geometry.h"

#include "foundation/cad/entity_erasing.h"
#include "foundation/cad/entity_factories.h"
#include "foundation/cad/extended_data.h"
#include "host/database/entities/arc.h"
#include "host/geometry/angle.h"
#include "tests/support/entity_test.h"

namespace {

// Angles run counterclockwise from the X axis, and the point keeps the height of the centre:
// radius 2 at 90 degrees about the origin gives (0, 2, 0).
AcGePoint3d OnCircle(const AcGePoint3d& centre, double radius, double degrees) {
    return centre + AcGeVector3d(radius, 0, 0).rotateBy(RadiansOf(degrees), AcGeVector3d::kZAxis);
}

// Each case holds the angles of the three given points, then the start and end expected back. An
// arc entity runs counterclockwise, so points given clockwise must come back with their ends
// swapped: 180, 90, 10 becomes 10 to 180. The end may be smaller than the start, as in 350 to 20.
TEST(ArcFromThreePoints, PassesThroughTheMiddlePointEvenAtSurveyCoordinates) {
    struct Case {
        double first, middle, last, start, end;
    };
    const Case cases[] = {
        {10, 50, 100, 10, 100},  {180, 90, 10, 10, 180},    // the two directions
        {10, 250, 300, 10, 300}, {300, 50, 10, 10, 300},    // more than half a turn to the middle
        {350, 5, 20, 350, 20},                              // across the X axis
        {30, 150, 200, 30, 200}, {330, 30, 120, 330, 120},  // a level and an upright first chord
        {45, 150, 210, 45, 210}, {315, 45, 135, 315, 135},  // an upright second chord; upright, then level
    };
    const AcGePoint3d expectedCentre = AcGePoint3d(0, 0, 12) + kSurveyOffset;
    for (const Case& arc : cases) {
        SCOPED_TRACE(testing::Message() << arc.first << ' ' << arc.middle << ' ' << arc.last);
        double radius = 0, start = 0, end = 0;
        AcGePoint3d centre;
        ASSERT_TRUE(ArcFromThreePoints(OnCircle(expectedCentre, 5, arc.first), OnCircle(expectedCentre, 5, arc.middle),
                                       OnCircle(expectedCentre, 5, arc.last), &radius, &start, &end, &centre));
        EXPECT_THAT(centre, IsNear(expectedCentre));
        EXPECT_NEAR(radius, 5, 1e-7);
        EXPECT_NEAR(DegreesOf(start), arc.start, 1e-6);
        EXPECT_NEAR(DegreesOf(end), arc.end, 1e-6);
    }
}

// The second triple is not exactly straight: its middle point lies 0.0025 off a chord of 200,
// which would need a radius of about 2,000,000. It must be refused just like the exact line.
TEST(ArcFromThreePoints, RefusesPointsOnALine) {
    double radius = 7;
    EXPECT_FALSE(ArcFromThreePoints({}, {1, 1, 0}, {2, 2, 0}, &radius, nullptr, nullptr, nullptr));
    EXPECT_FALSE(ArcFromThreePoints({}, {100, 0, 0}, {200, 0.005, 0}, &radius, nullptr, nullptr, nullptr));
    // A refusal leaves the outputs untouched, so the radius still holds the 7 it began with.
    EXPECT_EQ(radius, 7);
    // Each output pointer may be null, so a caller can ask merely whether an arc exists.
    EXPECT_TRUE(ArcFromThreePoints({}, {1, 1, 0}, {2, 0, 0}, nullptr, nullptr, nullptr, nullptr));
}

class ArcGeometry : public EntityTest {
protected:
    // Of radius 2 about the origin.
    static AcDbObjectId AddArc(double startDegrees, double endDegrees) {
        return AddToModelSpace(new AcDbArc({}, 2, RadiansOf(startDegrees), RadiansOf(endDegrees)));
    }

    // Ties a node to the arc by storing the node's handle in the arc's extended data under the
    // given application name. The arc is opened for write here, so the test must not hold it open
    // at that moment.
    AcDbObjectId AddNode(AcDbObjectId arcId, std::wstring_view application, const AcGePoint3d& position) {
        const AcDbObjectId nodeId = AddReference(m_nodeBlock, position);
        ResbufChain items(acutBuildList(AcDb::kDxfXdInteger16, 1, AcDb::kDxfXdHandle, nodeId.handle().ascii()));
        WriteXData(*Open(arcId, AcDb::kForWrite), application, std::move(items));
        return nodeId;
    }

private:
    // Runs after the base class is constructed and before the test body, so the block exists by
    // the first AddNode.
    AcDbObjectId m_nodeBlock = DefineBlock(L"Node", {});
};

TEST_F(ArcGeometry, PointsOnALineMakeAndChangeNothing) {
    AcDbObjectId id;
    // These points give centre (1, 0) and radius 1, so the middle of the arc is (1, 1), the value
    // that must survive the failed reshaping below.
    auto arc = Open<AcDbArc>(CreateArcThroughPoints(id, {}, {1, 1, 0}, {2, 0, 0}), AcDb::kForWrite);
    EXPECT_TRUE(CreateArcThroughPoints(id, {}, {1, 0, 0}, {2, 0, 0}).isNull());
    EXPECT_EQ(ModelSpaceIds().size(), 1u);

    // The code 3 is both returned and kept as the status of the pointer.
    EXPECT_EQ(SetArcThroughPoints(arc, {}, {1, 0, 0}, {2, 0, 0}), 3);
    EXPECT_EQ(arc.GetStatus(), 3);
    EXPECT_THAT(GetArcMidPoint(arc), IsAt(1, 1));
}

TEST_F(ArcGeometry, ReshapingNeedsTheArcOpenForWrite) {
    const AcDbObjectId id = AddArc(0, 90);
    auto arc = Open<AcDbArc>(id);
    // An arc opened for read is answered with 45. Once it is open for write, the same points give
    // the lower half of a circle about (3, 0) with radius 3, hence the box from (0, -3) to (6, 0).
    EXPECT_EQ(SetArcThroughPoints(arc, {}, {3, -3, 0}, {6, 0, 0}), 45);
    arc.Open(id, AcDb::kForWrite);
    EXPECT_EQ(SetArcThroughPoints(arc, {}, {3, -3, 0}, {6, 0, 0}), Acad::eOk);
    // An object open for write refuses a further open, so the arc is released before its box is
    // read by id.
    arc.Close();
    EXPECT_THAT(BoxOf(id), Spans({0, -3, 0}, {6, 0, 0}));
}

TEST_F(ArcGeometry, GivesLengthMiddleAndTangents) {
    struct Case {
        double start, end, sweep;
    };
    // The sweep is counted counterclockwise through zero: 350 to 10 is 20 degrees, not -340.
    for (const auto [start, end, sweep] : {Case{350, 10, 20}, {0, 180, 180}, {180, 0, 180}, {90, 0, 270}}) {
        SCOPED_TRACE(start);
        const auto arc = Open<AcDbArc>(AddArc(start, end));
        EXPECT_NEAR(ArcLength(arc), 2 * RadiansOf(sweep), 1e-12);
        EXPECT_THAT(GetArcMidPoint(arc), IsNear(OnCircle({}, 2, start + sweep / 2)));
        EXPECT_THAT(GetArcMidDirection(arc), IsNear(OnCircle({}, 1, start + sweep / 2).asVector()));
        EXPECT_THAT(GetArcStartTangent(arc), IsNear(OnCircle({}, 1, start + 90).asVector()));
        // Both tangents point from their end into the arc, so the end tangent is turned by -90
        // degrees. For the arc from 0 to 180 both point along +Y.
        EXPECT_THAT(GetArcEndTangent(arc), IsNear(OnCircle({}, 1, end - 90).asVector()));
    }
    // One arc for each of the four cases: the getters leave no helper entities behind.
    EXPECT_EQ(ModelSpaceIds().size(), 4u);
    // An empty pointer yields zero length and the origin instead of failing.
    EXPECT_EQ(ArcLength({}), 0.0);
    EXPECT_THAT(GetArcMidPoint({}), IsAt(0, 0));
}

TEST_F(ArcGeometry, TheNodesInItsDataStandForItsEnds) {
    const AcDbObjectId arcId = AddArc(0, 90);
    const AcDbObjectId nodeId = AddNode(arcId, L"QOR_NODE11", {0, 2, 30});
    const auto arc = Open<AcDbArc>(arcId);
    // No node is recorded for the start, so the arc's own end answers. The end has a node, whose
    // position is returned with its height of 30.
    EXPECT_THAT(GetArcStartNodePosition(arc), IsAt(2, 0));
    EXPECT_THAT(GetArcEndNodePosition(arc), IsAt(0, 2, 30));
    EXPECT_THAT(GetArcMidPoint(arc), IsNear(OnCircle({}, 2, 45))) << "a node's height must not tip the direction";

    EraseEntity(nodeId);
    // The node is looked up on each call: with the reference erased, the same open arc falls back
    // to its own end.
    EXPECT_THAT(GetArcEndNodePosition(arc), IsAt(0, 2));
}

// A node lies at its manhole's level, above or below the arc; it counts where it stands in plan.
TEST_F(ArcGeometry, NodesOffItsLevelAreLaidIntoIt) {
    const AcDbObjectId arcId = AddToModelSpace(new AcDbArc({0, 0, 5}, 2, 0, kHalfTurn));
    AddNode(arcId, L"QOR_NODE10", {2, 0, 30});
    AddNode(arcId, L"QOR_NODE11", {-2, 0, -4});
    const auto arc = Open<AcDbArc>(arcId);
    EXPECT_THAT(GetArcMidPoint(arc), IsNear(AcGePoint3d(0, 2, 5)));
    EXPECT_THAT(GetArcStartTangent(arc), IsNear(AcGeVector3d::kYAxis));
    EXPECT_THAT(GetArcEndTangent(arc), IsNear(AcGeVector3d::kYAxis));

    AcGePoint3d point;
    AcGeVector3d tangent, radial;
    // A distance of half a turn, pi units, on radius 2 is an angle of 90 degrees, which is the top
    // of the arc. The tangent follows the direction of travel and the radial points away from the
    // centre.
    ASSERT_TRUE(GetArcPointAtDistance(arc, kHalfTurn, point, tangent, radial));
    EXPECT_THAT(point, IsNear(AcGePoint3d(0, 2, 5)));
    EXPECT_THAT(tangent, IsNear(-AcGeVector3d::kXAxis));
    EXPECT_THAT(radial, IsNear(AcGeVector3d::kYAxis));
}

TEST_F(ArcGeometry, MeasuresADistanceFromTheStartNode) {
    const AcDbObjectId arcId = AddArc(0, 180);
    AcGePoint3d point;
    AcGeVector3d tangent, radial;
    // The arc is opened as a temporary, which releases it at the end of the statement, so that
    // AddNode can open it for write further down.
    ASSERT_TRUE(GetArcPointAtDistance(Open<AcDbArc>(arcId), kHalfTurn, point, tangent, radial));
    EXPECT_THAT(point, IsAt(0, 2));
    EXPECT_THAT(tangent, IsNear(-AcGeVector3d::kXAxis));
    EXPECT_THAT(radial, IsNear(AcGeVector3d::kYAxis));
    // The arc is 2 times pi long, exactly the distance asked for here, and the full length is
    // already refused.
    EXPECT_FALSE(GetArcPointAtDistance(Open<AcDbArc>(arcId), kFullTurn, point, tangent, radial));

    // The network runs against the entity.
    AddNode(arcId, L"QOR_NODE10", {-2, 0, 0});
    AddNode(arcId, L"QOR_NODE11", {2, 0, 0});
    // With the start node at (-2, 0) the distance is measured clockwise: pi / 2 on radius 2 is 45
    // degrees, so the point lies at 180 - 45 = 135 and the travel there heads towards 45 degrees.
    ASSERT_TRUE(GetArcPointAtDistance(Open<AcDbArc>(arcId), kQuarterTurn, point, tangent, radial));
    EXPECT_THAT(point, IsNear(OnCircle({}, 2, 135)));
    EXPECT_THAT(tangent, IsNear(OnCircle({}, 1, 45).asVector()));
}

}  // namespace
