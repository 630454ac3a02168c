/*
 * Exercises cloning, moving, scaling and erasing of entities given by object id, and reads the
 * outcome back as bounding boxes, owners or status codes. The fixture is built anew for each test,
 * so the tests share no changes and start from the same 2 by 2 square at the origin.
 */
#include "foundation/cad/entity_transforms.h"

#include "foundation/cad/current_space.h"
#include "foundation/cad/entity_erasing.h"
#include "foundation/cad/entity_factories.h"
#include "tests/support/entity_test.h"

namespace {

using testing::ElementsAre;

class EntityTransforms : public EntityTest {
protected:
    static AcDbObjectId AddRay() {
        AcDbObjectId id;
        return CreateRay(id, {}, AcGeVector3d::kXAxis);
    }

    const AcDbObjectId square = AddRectangle({}, {2, 2, 0});
};

TEST_F(EntityTransforms, ClonesStayWithTheirOwnersAndStopAtAFailure) {
    SetCurrentSpacePaper();
    const AcDbObjectId paperLine = AddLine({}, {1, 0, 0});
    SetCurrentSpaceModel();

    AcDbObjectIdArray clones = {square};
    EXPECT_EQ(CloneEntities({}, clones), 5);
    EXPECT_THAT(clones, ElementsAre(square));
    // The null id ends the run, so the square behind it is not cloned. The clone made before it is
    // kept and replaces the array's old content, and it belongs to paper space although model
    // space is current.
    EXPECT_EQ(CloneEntities({paperLine, AcDbObjectId(), square}, clones), Acad::eNullObjectId);
    ASSERT_EQ(clones.length(), 1);
    EXPECT_EQ(Open(clones[0])->ownerId(), Database()->paperSpaceId());

    AcDbObjectId clone;
    ASSERT_EQ(CloneEntity(square, clone), Acad::eOk);
    EXPECT_TRUE(MoveEntity(clone, {10, 0, 0}));
    EXPECT_THAT(BoxOf(clone), Spans({10, 0, 0}, {12, 2, 0}));
    EXPECT_THAT(BoxOf(square), Spans({}, {2, 2, 0}));
}

TEST_F(EntityTransforms, MovesTheCommonCentreOntoAPoint) {
    const AcDbObjectId line = AddLine({4, 0, 0}, {6, 2, 0});
    // The joint box runs from (0,0,0) to (6,2,0), so its centre (3,1,0) travels by (10,0,7). The
    // square is listed twice but moves once, and the null id is skipped.
    EXPECT_TRUE(MoveEntitiesToPoint({square, line, square, AcDbObjectId()}, {13, 1, 7}));
    EXPECT_THAT(BoxOf(square), Spans({10, 0, 7}, {12, 2, 7}));
    EXPECT_THAT(BoxOf(line), Spans({14, 0, 7}, {16, 2, 7}));
}

TEST_F(EntityTransforms, ScalesAboutAPointOrTheCentre) {
    // A ray is infinite and adds nothing to the common box, so the centre is the square's own
    // (1,1,0).
    EXPECT_TRUE(ScaleEntities({AddRay(), square}, AcGeScale3d(2)));
    EXPECT_THAT(BoxOf(square), Spans({-1, -1, 0}, {3, 3, 0}));

    const AcDbObjectId line = AddLine({1, 1, 1}, {2, 2, 2});
    EXPECT_TRUE(ScaleEntityAt(line, {2, 3, 4}, {1, 1, 1}));
    EXPECT_THAT(BoxOf(line), Spans({1, 1, 1}, {3, 4, 5}));
}

TEST_F(EntityTransforms, OneEntityThatRefusesLeavesAllAsTheyWere) {
    const AcDbObjectId line = AddLine({}, {1, 1, 0});
    // A circle cannot be stretched unevenly, so the line listed before it has to stay unscaled
    // too.
    EXPECT_FALSE(ScaleEntitiesAt({line, AddCircle({}, 1)}, {2, 1, 1}, {}));
    // Must stay alive during the next call: holding the square open is what makes the move fail.
    const auto busy = Open(square);
    EXPECT_FALSE(MoveEntities({line, square}, {1, 0, 0}));
    EXPECT_THAT(BoxOf(line), Spans({}, {1, 1, 0}));
}

TEST_F(EntityTransforms, WithoutExtentsThereIsNoCentre) {
    const AcDbObjectId ray = AddRay();
    EXPECT_FALSE(MoveEntityToPoint(ray, {5, 5, 0}));
    EXPECT_FALSE(ScaleEntity(ray, AcGeScale3d(2)));
}

TEST_F(EntityTransforms, ErasingCountsWhatItErased) {
    const AcDbObjectIdArray ids = {square, AddRay(), AddRay()};
    EXPECT_EQ(EraseEntity(ids[1]), Acad::eOk);
    EXPECT_EQ(EraseEntity(Database()->clayer()), 34);
    // One of the three was erased above, so it is not counted again.
    EXPECT_EQ(EraseEntities(ids), 2);
    EXPECT_TRUE(ModelSpaceIds().empty());
}

}  // namespace
