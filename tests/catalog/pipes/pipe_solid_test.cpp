/*
 * Sweeps circles along a polyline with a bend and probes the solid that comes out. The fixture
 * draws the path for every test, Circle adds a profile at its start, and CreatePipeSolid answers
 * the hollow solid or, when it makes none, the path it was given.
 */
#include "catalog/pipes/pipe_manager.h"
#include "foundation/cad/entity_factories.h"
#include "host/database/entities/solid_3d.h"
#include "tests/support/drawing_test.h"
#include "tests/support/geometry_matchers.h"

namespace TevGis::Data {
namespace {

// The pipe starts out east, falling by one in a hundred, and then turns north.
class PipeSolid : public DrawingTest {
protected:
    PipeSolid() { Create3dPolyline(path, {start, start + east * 10, start + east * 10 + north * 10}, 0); }

    AcDbObjectId Circle(double radius, const AcGeVector3d& normal) const {
        AcDbObjectId id;
        return CreateCircle(id, start, radius, normal);
    }

    const AcGePoint3d start = AcGePoint3d(0, 0, 100) + kSurveyOffset;
    const AcGeVector3d east{1, 0, -0.01};
    const AcGeVector3d north{0, 1, -0.01};
    AcDbObjectId path;
};

TEST_F(PipeSolid, TwoCirclesMakeOneHollowSolidAlongThePath) {
    const AcDbObjectId id = CPipeManager::CreatePipeSolid({Circle(0.2, east), {}, Circle(0.25, east)}, path);
    // Four entities: the path, two circles and one solid. The null id between the circles is
    // passed over.
    EXPECT_EQ(ModelSpaceIds().size(), 4U);
    const CEntityPtr<AcDb3dSolid> pipe(id, AcDb::kForRead);
    ASSERT_TRUE(pipe);
    // Heights above the axis hit the bore (0.19 is under 0.2), the wall (0.22) and the outside
    // (0.26 is over 0.25), both before and after the bend.
    for (const AcGePoint3d& axis : {start + east * 5, start + east * 10 + north * 9}) {
        EXPECT_FALSE(pipe->contains(axis + AcGeVector3d(0, 0, 0.19)));
        EXPECT_TRUE(pipe->contains(axis + AcGeVector3d(0, 0, 0.22)));
        EXPECT_FALSE(pipe->contains(axis + AcGeVector3d(0, 0, 0.26)));
    }
}

TEST_F(PipeSolid, OneLoopLeavesItsSolidAndAnswersThePath) {
    EXPECT_EQ(CPipeManager::CreatePipeSolid({Circle(0.2, east)}, path), path);
    EXPECT_TRUE(CEntityPtr<AcDb3dSolid>(ModelSpaceIds().back(), AcDb::kForRead));
}

TEST_F(PipeSolid, WhatCannotBeSweptLeavesNothingBehind) {
    const AcDbObjectIdArray across = {Circle(0.2, east), Circle(0.25, east)};
    // A normal along Y puts the first leg of the path in the plane of the circle, so there is
    // nothing to sweep out.
    const AcDbObjectIdArray along = {Circle(0.2, AcGeVector3d::kYAxis), Circle(0.25, AcGeVector3d::kYAxis)};
    AcDbObjectId point;
    CreatePoint(point, start);
    const auto before = ModelSpaceIds();

    EXPECT_EQ(CPipeManager::CreatePipeSolid(across, point), point);
    EXPECT_EQ(CPipeManager::CreatePipeSolid(along, path), path);
    EXPECT_EQ(CPipeManager::CreatePipeSolid({point}, path), path);
    EXPECT_EQ(ModelSpaceIds(), before);
}

}  // namespace
}  // namespace TevGis::Data
