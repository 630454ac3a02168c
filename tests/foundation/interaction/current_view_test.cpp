/*
 * Reads the current view from system variables and zooms to windows, extents and entities. The
 * fixture sets a screen of 800 by 400 pixels, so every expected box in an untwisted view is twice
 * as wide as high.
 */
#include "foundation/interaction/current_view.h"

#include "host/editor/system_variables.h"
#include "host/editor/view.h"
#include "host/geometry/angle.h"
#include "tests/support/entity_test.h"

namespace {

class View : public EntityTest {
protected:
    View() { acedSetVar(L"SCREENSIZE", AcGePoint3d(800, 400, 0)); }

    static AcDbExtents Shown() {
        AcGePoint3d lowerLeft, upperRight;
        GetViewExtents(lowerLeft, upperRight);
        return {lowerLeft, upperRight};
    }
};

TEST_F(View, IsMeasuredFromTheSystemVariables) {
    acedSetVar(L"VIEWCTR", AcGePoint3d(10, 20, 3));
    acedSetVar(L"VIEWSIZE", 100.0);
    // Height 100 on a 2 to 1 screen gives width 200, so the view reaches 100 and 50 from its
    // centre.
    EXPECT_THAT(Shown(), Spans({-90, -30, 0}, {110, 70, 0}));
    // 100 units over 400 pixels are 0.25 each, times three.
    EXPECT_EQ(GetThreePixelSize(), 0.75);
}

TEST_F(View, AWindowGrowsToTheScreensProportions) {
    // The corners may come in either order. Width 40 needs height 20, which is added evenly around
    // y 1.
    EXPECT_EQ(ZoomWindow({40, 2, 0}, {0, 0, 0}), Acad::eOk);
    EXPECT_THAT(Shown(), Spans({0, -9, 0}, {40, 11, 0}));
    // A window without height is replaced by a 5 by 5 square from (10,10), then widened to 10 by 5
    // about its middle.
    ZoomWindow({10, 10, 0}, {9, 10, 0});
    EXPECT_THAT(Shown(), Spans({7.5, 10, 0}, {17.5, 15, 0}));
}

TEST_F(View, ZoomingKeepsTheCamera) {
    acedSetVar(L"VIEWTWIST", kQuarterTurn);
    acedSetVar(L"TARGET", AcGePoint3d(100, 50, 0));
    acedSetVar(L"FRONTZ", 7.0);
    ZoomWindow({0, 0, 0}, {40, 2, 0});
    EXPECT_THAT(SystemVariable<AcGePoint3d>(L"VIEWCTR"), IsAt(20, 1));
    // Under a quarter turn the window's width of 40 runs up the screen and becomes the view
    // height.
    EXPECT_NEAR(CurrentView().height, 40, 1e-9);
    EXPECT_EQ(CurrentView().frontClipDistance, 7);
    EXPECT_FALSE(CurrentView().isPaperspaceView);

    acedSetVar(L"TILEMODE", 0);
    // Viewport 1 with TILEMODE off is paper space itself, where the front clip is not carried
    // over.
    acedSetVar(L"CVPORT", 1);
    ZoomToExtents({{}, {9, 9, 0}});
    EXPECT_TRUE(CurrentView().isPaperspaceView);
    EXPECT_EQ(CurrentView().frontClipDistance, 0);
}

TEST_F(View, ZoomsToEntitiesWithAMargin) {
    // The joint box is 20 by 10. Factor 2 doubles it about (10,5), and the null id is skipped.
    EXPECT_EQ(ZoomToEntities({AddCircle({5, 5, 0}, 5), AcDbObjectId(), AddLine({}, {20, 0, 0})}, 2), Acad::eOk);
    EXPECT_THAT(Shown(), Spans({-10, -5, 0}, {30, 15, 0}));
    ZoomToEntity(AddLine({}, {1, 0, 0}), 2);
    EXPECT_THAT(Shown(), Spans({-9, -5, 0}, {11, 5, 0}));
}

TEST_F(View, StaysWhenThereAreNoExtents) {
    const AcDbExtents before = Shown();
    // Without extents the zoom is refused before the view changes.
    EXPECT_EQ(ZoomToEntity({}, 1), Acad::eInvalidExtents);
    EXPECT_EQ(ZoomToExtents({}), Acad::eInvalidExtents);
    EXPECT_THAT(Shown(), Spans(before.minPoint(), before.maxPoint()));
}

}  // namespace
