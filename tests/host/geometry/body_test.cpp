/*
 * Builds flat profiles from curves, sweeps them along paths into bodies and probes the results
 * with points just inside and just outside. A profile comes from a closed chain, and Body::Swept
 * and Body::Subtracted build on it. Input that cannot form a profile or body gives an empty result
 * instead of an error.
 */
#include "host/geometry/body.h"

#include "host/geometry/arc.h"
#include "tests/support/geometry_matchers.h"

namespace {

Profile Disc(const AcGeVector3d& normal, double radius) {
    return Profile::Inside({AcGeCircArc3d({}, normal, radius)}).value();
}

TEST(Profile, IsJoinedFromLoosePiecesAndKnowsItsInside) {
    const auto at = [](double x, double y) { return AcGePoint3d(x, y, 0) + kSurveyOffset; };
    // A square of side 2 with a half disc bitten out of its top, and a line that belongs to nothing.
    const std::vector<CurveChain> loops = JoinIntoLoops({{AcGeLineSeg3d(at(0, 0), at(2, 0))},
                                                         {AcGeCircArc3d(at(0, 2), at(1, 1), at(2, 2))},
                                                         {AcGeLineSeg3d(at(7, 7), at(8, 8))},
                                                         {AcGeLineSeg3d(at(0, 0), at(0, 2))},
                                                         {AcGeLineSeg3d(at(2, 2), at(2, 0))}});
    ASSERT_EQ(loops.size(), 1u);
    const Profile profile = Profile::Inside(loops[0]).value();

    EXPECT_NEAR(profile.Area(), 4 - kQuarterTurn, 1e-8);
    EXPECT_TRUE(profile.Contains(at(1, 0.99)));
    EXPECT_FALSE(profile.Contains(at(1, 1.01)));
    EXPECT_FALSE(profile.Contains(at(3, 1)));
    EXPECT_FALSE(profile.Contains(at(1, 0.5) + AcGeVector3d::kZAxis));
}

TEST(Profile, NeedsAFlatLoopAroundSomething) {
    const std::vector<AcGePoint3d> bent{{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 0}};
    // The first loop has one corner off the plane, the second encloses no area, and the third is
    // flat but not closed.
    EXPECT_FALSE(Profile::Inside(ChainThrough(bent, true)));
    EXPECT_FALSE(Profile::Inside(ChainThrough(std::span(bent).first(2), true)));
    EXPECT_FALSE(Profile::Inside(ChainThrough(std::span(bent).first(3), false)));
}

TEST(Body, APipeIsHollowAlongLinesCornersAndBends) {
    // East for 10, north for 10, then a half turn to the left with a radius of 5.
    const std::vector<BulgedVertex> vertices{{{0, 0}}, {{10, 0}}, {{10, 10}, 1.0}, {{0, 10}}};
    const CurveChain path = ChainThrough(vertices, false);
    const Body::Pointer pipe = Body::Subtracted(Body::Swept(Disc(AcGeVector3d::kXAxis, 1.0), path),
                                                Body::Swept(Disc(AcGeVector3d::kXAxis, 0.8), path));

    // The point (10.9, -0.9) is about 1.27 from the corner of the path, more than the radius, so
    // the outside of the corner must be mitred and not rounded. The bend has its centre at (5, 10)
    // and its top at y 15, so the walls there are near 14.1 and 15.9.
    for (const AcGePoint3d& wall :
         {AcGePoint3d(5, 0.9, 0), {10.9, -0.9, 0}, {10, 5, 0.9}, {5, 15.9, 0}, {5, 14.1, 0}}) {
        EXPECT_TRUE(pipe->Contains(wall)) << testing::PrintToString(wall);
    }
    for (const AcGePoint3d& air :
         {AcGePoint3d(5, 0, 0), {-0.1, 0.9, 0}, {10, 0, 0}, {5, 15, 0}, {5, 4.1, 0}, {5, 10, 0}}) {
        EXPECT_FALSE(pipe->Contains(air)) << testing::PrintToString(air);
    }
    EXPECT_THAT(pipe->Extents({}), Spans({-1, -1, -1}, {11, 16, 1}));
}

TEST(Body, APathIsBroughtToItsProfileButMustLeaveItsPlane) {
    const Profile disc = Disc(AcGeVector3d::kZAxis, 1.0);
    EXPECT_THAT(Body::Swept(disc, {AcGeLineSeg3d({7, 7, 7}, {7, 7, 9})})->Extents({}), Spans({-1, -1, 0}, {1, 1, 2}));
    // The path ends at the disc, and the body spans z 0 to 3. Moving its start to the disc would
    // give -3 to 0.
    EXPECT_THAT(Body::Swept(disc, {AcGeLineSeg3d({0, 0, 3}, {0, 0, 0})})->Extents({}), Spans({-1, -1, 0}, {1, 1, 3}));
    EXPECT_FALSE(Body::Swept(disc, {AcGeLineSeg3d({0, 0, 0}, {5, 0, 0})}));
}

}  // namespace
