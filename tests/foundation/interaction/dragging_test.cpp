/*
 * Drives entity dragging with queued cursor moves, picks and cancels, which are used up in the
 * order they were queued. The tests then look at the entity's box, the drop point, the prompts or
 * the temporary vectors. The callback test relies on the base point left behind by the DragEntity
 * call before it.
 */
#include "foundation/interaction/dragging.h"

#include "host/editor/graphics.h"
#include "host/editor/input.h"
#include "tests/support/entity_test.h"

namespace {

class Dragging : public EntityTest {
protected:
    const AcDbObjectId square = AddRectangle({}, {2, 2, 0});
    AcGePoint3d dropPoint{9, 9, 9};
};

TEST_F(Dragging, MovesByTheLastCursorPositionAndWipesItsTrail) {
    QueueCursorMove({3, 3, 0});
    QueueCursorMove({11, 1, 0});
    QueuePoint({11.5, 1, 0});
    EXPECT_TRUE(DragEntityFromBase(square, L"Place", false, L"", &dropPoint));
    // The drag starts at the middle of the box, (1,1), so the last cursor position (11,1) shifts
    // it by 10. The pick at 11.5 only sets dropPoint.
    EXPECT_THAT(BoxOf(square), Spans({10, 0, 0}, {12, 2, 0}));
    EXPECT_THAT(dropPoint, IsAt(11.5, 1));
    EXPECT_TRUE(TemporaryVectors().empty());
}

TEST_F(Dragging, WithoutACursorMoveGoesToThePickedPointNotTheLastDrags) {
    QueueCursorMove({50, 50, 0});
    QueueCancel();
    EXPECT_FALSE(DragEntity(square, L"Place", {}, &dropPoint));
    EXPECT_THAT(dropPoint, IsAt(9, 9, 9));

    // The first point answers the base prompt, the second ends the drag: a shift of (0,5).
    QueuePoint({2, 2, 0});
    QueuePoint({2, 7, 0});
    EXPECT_TRUE(DragEntityFromBase(square, L"Place", true, L"Base"));
    EXPECT_THAT(BoxOf(square), Spans({0, 5, 0}, {2, 7, 0}));
}

TEST_F(Dragging, DoesNotStartWithoutABasePoint) {
    EXPECT_FALSE(DragEntityFromBase({}, L"Place", false, L""));
    QueueCancel();
    EXPECT_FALSE(DragEntityFromBase(square, L"Place", true, L"Base"));
    EXPECT_THAT(ShownPrompts(), testing::ElementsAre(testing::Field(&ShownPrompt::text, L"Base")));
}

TEST_F(Dragging, ShowsTheWayFromTheBasePoint) {
    DragEntity(square, L"Place", {1, 1, 0});
    ads_point cursor = {4, 6, 0};
    ads_matrix transform;
    EXPECT_EQ(DragTrackCallback(cursor, transform), RTNORM);
    // The last column is cursor minus base: 4-1 and 6-1.
    EXPECT_THAT(transform[0], testing::ElementsAre(1, 0, 0, 3));
    EXPECT_THAT(transform[1], testing::ElementsAre(0, 1, 0, 5));
    EXPECT_THAT(TemporaryVectors(), testing::ElementsAre(TemporaryVector{{4, 6, 0}, {1, 1, 0}, kXorColor, 0}));
}

}  // namespace
