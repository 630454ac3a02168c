/*
 * Creates hatches from boundary entities, loose curves or plain points, and reads back their
 * loops, pattern and extents. A loop count is the outline plus its islands.
 */
#include "foundation/cad/hatches.h"

#include "host/database/entities/hatch.h"
#include "host/geometry/angle.h"
#include "tests/support/entity_test.h"

namespace {

using Hatches = EntityTest;

TEST_F(Hatches, TakeTheirPatternAndALoopForEachIsland) {
    const AcDbObjectIdArray islands = {AddCircle({2, 2, 0}, 1), AddCircle({6, 2, 0}, 1)};
    AcDbObjectId id;
    const auto hatch = Open<AcDbHatch>(CreateHatch(id, AddRectangle({}, {8, 4, 0}), 2, 90, L"ANSI31", 5, &islands));
    EXPECT_EQ(hatch->numLoops(), 3);
    EXPECT_EQ(hatch->patternName(), L"ANSI31");
    EXPECT_EQ(hatch->patternScale(), 2);
    // The angle is passed in degrees and stored in radians.
    EXPECT_DOUBLE_EQ(hatch->patternAngle(), kQuarterTurn);
    EXPECT_EQ(hatch->colorIndex(), 5);
    EXPECT_THAT(BoxOf(id), Spans({}, {8, 4, 0}));
}

TEST_F(Hatches, TurnTheirPatternByItsDegreesTimesTheFactor) {
    AcDbObjectId id;
    CreateHatch(id, AddRectangle({}, {8, 4, 0}), 1, 19, L"ANSI31", 1, nullptr);
    // Compared exactly, because 19 * (pi / 180) and 19 * pi / 180 can differ in the last bit.
    EXPECT_EQ(Open<AcDbHatch>(id)->patternAngle(), 0.33161255787892263);
}

TEST_F(Hatches, JoinLooseCurvesIntoLoops) {
    // Gives three separate lines that meet end to end, so a loop exists only once they are joined.
    const auto triangle = [](const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c) {
        return AcDbObjectIdArray{AddLine(a, b), AddLine(b, c), AddLine(c, a)};
    };
    const AcDbObjectIdArray island = triangle({1, 1, 0}, {2, 1, 0}, {1, 2, 0});
    AcDbObjectId id;
    CreateHatchFromLoops(id, triangle({}, {9, 0, 0}, {0, 9, 0}), 1, 0, L"SOLID", 1, true, &island);
    EXPECT_EQ(Open<AcDbHatch>(id)->numLoops(), 2);
}

TEST_F(Hatches, FollowTheBulgesOfPoints) {
    const AcGeDoubleArray bulges = {1, 1};
    const AcGePoint3dArray inner = {{1, 0, 0}, {3, 0, 0}, {2, 1, 0}};
    AcDbObjectId id;
    // Two points enclose an area only through their bulges: two half circles make a circle of
    // radius 2, hence y from -2 to 2. The elevation 9 is dropped, and the box lies at zero.
    CreateHatchFromPoints(id, {{0, 0, 9}, {4, 0, 9}}, 1, 0, L"SOLID", 1, &bulges, &inner, nullptr);
    EXPECT_EQ(Open<AcDbHatch>(id)->numLoops(), 2);
    EXPECT_THAT(BoxOf(id), Spans({0, -2, 0}, {4, 2, 0}));
}

}  // namespace
