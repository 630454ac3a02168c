/*
 * Checks the geometry classes against points worked out by hand: composed and inverted matrices,
 * the change from a plane's axes to world axes, a slanting projection, and the angles and
 * perpendiculars of vectors.
 */
#include "host/geometry/matrix.h"

#include "host/geometry/angle.h"
#include "host/geometry/plane.h"
#include "tests/support/geometry_matchers.h"

namespace {

TEST(Matrix, TurnsAndScalesAboutASurveyedPointAndUndoesIt) {
    const AcGePoint3d centre = AcGePoint3d::kOrigin + kSurveyOffset;
    // The right-hand factor acts first: the offset (1, 3, 5) is stretched to (2, 3, 5), and the
    // quarter turn then takes it to (-3, 2, 5).
    const AcGeMatrix3d matrix =
        AcGeMatrix3d::rotation(kQuarterTurn, AcGeVector3d::kZAxis, centre) * AcGeMatrix3d::scaling({2, 1, 1}, centre);
    const AcGePoint3d point = centre + AcGeVector3d(1, 3, 5);

    EXPECT_THAT(matrix * point, IsNear(centre + AcGeVector3d(-3, 2, 5)));
    EXPECT_THAT(matrix.inverse() * (matrix * point), IsNear(point));
    EXPECT_FALSE(matrix.isUniScaledOrtho());
    EXPECT_TRUE((AcGeMatrix3d::rotation(1.0, {1, 2, 3}) * AcGeMatrix3d::scaling(-4.0)).isUniScaledOrtho());
}

TEST(Matrix, APlaneSeenFromBelowHasItsXAxisReversed) {
    EXPECT_THAT(AcGeMatrix3d::planeToWorld(AcGeVector3d::kZAxis) * AcGePoint3d(1, 2, 3), IsAt(1, 2, 3));
    EXPECT_THAT(AcGeMatrix3d::planeToWorld(-AcGeVector3d::kZAxis) * AcGePoint3d(1, 2, 3), IsAt(-1, 2, -3));
}

TEST(Matrix, ProjectsAlongASlantingDirection) {
    const AcGePlane plane({0, 0, 1}, AcGeVector3d::kZAxis);
    // The point lies 3 above the plane z = 1, so it moves back by 3 times (1, 0, 1).
    EXPECT_THAT(plane.projection({1, 0, 1}) * AcGePoint3d(5, 7, 4), IsAt(2, 7, 1));
}

TEST(Vector, AnglesAndPerpendiculars) {
    const AcGeVector3d east = AcGeVector3d::kXAxis;
    EXPECT_DOUBLE_EQ(east.angleTo({0, -2, 0}), kQuarterTurn);
    // A reference axis makes the angle directed, so it can exceed half a turn.
    EXPECT_DOUBLE_EQ(east.angleTo({0, -2, 0}, AcGeVector3d::kZAxis), 3 * kQuarterTurn);
    EXPECT_THAT(AcGeVector3d(3, 0, 1).perpVector(), IsNear(AcGeVector3d::kYAxis));
    EXPECT_THAT(AcGeVector3d().perpVector(), IsNear(AcGeVector3d()));
    EXPECT_FALSE(AcGeVector3d().isCodirectionalTo(east));
}

}  // namespace
