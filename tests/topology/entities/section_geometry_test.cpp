#include <gmock/gmock.h>

#include "host/database/entities/line.h"
#include "host/database/entities/point.h"
#include "host/editor/system_variables.h"
#include "tests/support/geometry_matchers.h"
#include "tests/support/network_test.h"
#include "topology/entities/virtual_section.h"

using namespace TevGis::Topology;

namespace {

constexpr double kExact = 1e-8;

// Every case runs at the origin, at survey coordinates, and high above the drawing's plane.
class SectionGeometryTest : public NetworkTest, public testing::WithParamInterface<AcGePoint3d> {
protected:
    static AcGePoint3d At(double x, double y, double z = 0.0) { return GetParam() + AcGeVector3d(x, y, z); }
    static AcGePoint3d InPlanAt(double x, double y) { return AtHeight(InPlan(At(x, y)), 0.0); }

    static CVirtualSection Section(const AcGePoint3d& end, int kind = SectionKind::kStraight, double radius = 0.0) {
        CVirtualSection section;
        section.m_startPoint = At(0, 0);
        section.m_endPoint = end;
        section.SetKind(kind);
        section.SetRadius(radius);
        return section;
    }

    static CVirtualSection Arc(double radius) { return Section(At(2, 0), SectionKind::kArc, radius); }
};

INSTANTIATE_TEST_SUITE_P(Places, SectionGeometryTest,
                         testing::Values(AcGePoint3d(), AcGePoint3d(458200, 5074100, 0), AcGePoint3d(10, 20, 300)));

}  // namespace

TEST_P(SectionGeometryTest, AStraightSectionIsLongInPlanAndWalkedInSpace) {
    const CVirtualSection section = Section(At(3, 4, 12));
    AcGePoint3d point;
    EXPECT_EQ(section.GetPlanLength(), 5.0);
    EXPECT_EQ(section.GetLengthBetween(At(0, 0), At(3, 4, 12)), 13.0);
    EXPECT_EQ(section.GetBulge(), 0.0);
    EXPECT_FALSE(section.GetArcCenter(point));
    ASSERT_TRUE(section.GetMidPoint(point));
    EXPECT_THAT(point, IsNear(InPlanAt(1.5, 2)));
    EXPECT_THAT(section.GetNormalAt(0.3), IsNear(AcGeVector3d(-0.8, 0.6, 0)));

    EXPECT_TRUE(section.GetPointAtDistance(1.3, point, 0));
    EXPECT_THAT(point, IsNear(At(2.7, 3.6, 10.8)));
    EXPECT_FALSE(section.GetPointAtDistance(26, point, 1));
    EXPECT_EQ(section.GetPointAlongAxis(6, point), 3);
    EXPECT_THAT(point, IsNear(At(6, 8, 24)));
}

TEST_P(SectionGeometryTest, TheSignOfTheRadiusPicksTheSideOfTheArc) {
    const double length = 2.5 * std::asin(0.8);
    for (const double side : {1.0, -1.0}) {
        CVirtualSection section = Arc(0.0);
        section.SetArcThroughPoint(At(1, -0.5 * side));
        EXPECT_NEAR(section.GetArcRadius(), 1.25 * side, kExact);
        EXPECT_NEAR(section.GetPlanLength(), length, kExact);
        EXPECT_NEAR(section.GetBulge(), 0.5 * side, kExact);
        EXPECT_NEAR(section.GetLengthBetween(At(2, 0), At(1, -3 * side)), length / 2, kExact);
        EXPECT_THAT(section.GetNormalAt(0.5), IsNear(AcGeVector3d(0, -side, 0)));

        AcGePoint3d point;
        ASSERT_TRUE(section.GetArcCenter(point));
        EXPECT_THAT(point, IsNear(InPlanAt(1, 0.75 * side)));
        ASSERT_TRUE(section.GetMidPoint(point));
        EXPECT_THAT(point, IsNear(InPlanAt(1, -0.5 * side)));
        ASSERT_EQ(section.GetClosestAxisPoint(At(1, -9 * side), point), 0);
        EXPECT_THAT(point, IsNear(At(1, -0.5 * side)));
        EXPECT_EQ(section.GetPointAlongAxis(length / 2, point), side > 0 ? 0 : 3);

        EXPECT_TRUE(section.IsPointOnAxisInPlan(At(1, -0.505 * side, 7), 0.01));
        EXPECT_FALSE(section.IsPointOnAxisInPlan(At(1, 2 * side), 0.01));
    }
}

TEST_P(SectionGeometryTest, PointsAndDistancesAlongAnArcAgreeFromBothEnds) {
    for (const CVirtualSection& section : {Arc(1.5), Arc(-1.5), Section(At(2, 0, -1), SectionKind::kArc, 1.5)}) {
        const double length = section.GetPlanLength();
        for (const double distance : {0.0, 0.4, length}) {
            AcGePoint3d fromStart, fromEnd;
            double measured = -1.0;
            EXPECT_TRUE(section.GetPointAtDistance(distance, fromStart, 1));
            EXPECT_TRUE(section.GetPointAtDistance(length - distance, fromEnd, 0));
            EXPECT_THAT(fromStart, IsNear(fromEnd));
            EXPECT_EQ(section.GetDistanceAlongAxis(fromStart, measured), 0);
            EXPECT_NEAR(measured, distance, kExact);
        }
        AcGePoint3d beyond;
        EXPECT_FALSE(section.GetPointAtDistance(length + 0.1, beyond, 0));
    }
}

TEST_P(SectionGeometryTest, AnArcWithoutACentreIsMeasuredAlongItsChord) {
    for (const double radius : {1.0, 0.5, 0.0, HUGE_VAL}) {
        CVirtualSection section = Arc(radius);
        AcGePoint3d point;
        EXPECT_FALSE(section.GetArcCenter(point) || section.GetMidPoint(point));
        EXPECT_EQ(section.GetBulge(), 0.0);
        EXPECT_EQ(section.GetAxisCurve(), nullptr);
        EXPECT_EQ(section.GetPlanLength(), 2.0);
        EXPECT_TRUE(section.GetPointAtDistance(0.5, point, 0));
        EXPECT_THAT(point, IsNear(At(1.5, 0)));
    }
}

TEST_P(SectionGeometryTest, TheAxisCurveIsFlatExceptInAnAxisSystemAndIsBuiltOnce) {
    AcGePoint3d end;
    CVirtualSection pipe = Section(At(3, 4, 1));
    pipe.GetAxisCurve();
    pipe.m_endPoint = At(9, 9);
    pipe.GetAxisCurve()->getEndPoint(end);
    EXPECT_THAT(end, IsNear(InPlanAt(3, 4)));

    UseSystems(LR"(<gisSystem id="1" active="1" topologyType="line" systemFunction="10000"/>)");
    Section(At(3, 4, 1)).GetAxisCurve()->getEndPoint(end);
    EXPECT_THAT(end, IsNear(At(3, 4, 1)));
}

TEST_P(SectionGeometryTest, DistancesOnTheDrawingObjectCountFromTheStartNode) {
    CVirtualSection section = Section(At(10, 0));
    section.SetObjectId(AddToModelSpace(new AcDbLine(At(10, 0), At(0, 0))));
    EXPECT_NEAR(section.GetDistanceFromStart(At(3, 0)), 3.0, kExact);
    EXPECT_EQ(section.GetDistanceFromStart(At(3, 1)), -1.0);
    EXPECT_NEAR(section.GetDrawingCurveLength(), 10.0, kExact);

    section.SetObjectId(AddToModelSpace(new AcDbPoint()));
    EXPECT_EQ(section.GetDistanceFromStart(At(3, 0)), -1.0);
    EXPECT_EQ(section.GetDrawingCurveLength(), 0.0);
}

TEST_P(SectionGeometryTest, ABandIsAsWideAsItsPixelsOnTheScreen) {
    acedSetVar(L"VIEWSIZE", SystemVariable<AcGePoint3d>(L"SCREENSIZE").y / 10);
    AcGePoint3dArray left, right;
    CSection::OffsetPointsByPixels({At(0, 0), At(4, 0), At(4, 3)}, left, right, 5);
    EXPECT_THAT(left,
                testing::ElementsAre(IsNear(At(0, -0.5)), IsNear(At(4, -0.5)), IsNear(At(4.5, 0)), IsNear(At(4.5, 3))));
    EXPECT_THAT(right.last(), IsNear(At(3.5, 3)));
}

TEST_F(NetworkTest, AVirtualSectionMeasuresItsOwnPointsButNamesItsNodesLikeAnyOther) {
    CVirtualSection piece;
    AcGePoint3d position(1, 1, 1);
    EXPECT_EQ(piece.IsVirtual(), 1);
    EXPECT_TRUE(piece.GetStartPosition(position));
    EXPECT_THAT(position, IsNear(AcGePoint3d()));
    EXPECT_EQ(piece.GetPlanLength(), 0.0);

    const NodePtr start = AddNode(L"A", {50, 60, 0});
    piece.SetStartNodeGuid(L"A");
    piece.SetEndNodeGuid(L"B");
    piece.m_endPoint = {3, 4, 0};
    EXPECT_EQ(piece.GetPlanLength(), 5.0);
    EXPECT_EQ(piece.getStartNode(), start.get());
    EXPECT_EQ(piece.getEndNode(), nullptr);

    CSection plain;
    plain.SetStartNodeGuid(L"A");
    plain.SetEndNodeGuid(L"B");
    EXPECT_EQ(piece.ToXml(), plain.ToXml());
}
