/*
 * Checks the solid that DrawManholeBody and CreateManholeBodySolid make of a manhole, and the
 * heights that the registry and the plug-in derive from a catalog item and a node. DrawManholeBody
 * needs an item with a radius and a height, chosen with UseManhole, and an outflow whose level
 * places the body; with one of them missing nothing is drawn.
 */
#include "catalog/manholes/manhole_body.h"

#include "foundation/cad/entity_ptr.h"
#include "host/database/entities/solid_3d.h"
#include "tests/support/geometry_matchers.h"
#include "tests/support/manhole_drawing_test.h"

namespace TevGis::Data {
namespace {

class ManholeBody : public ManholeDrawingTest {
protected:
    int Draw() { return IManholeTypePlugin::DrawManholeBody(nullptr, node, nullptr, {10, 20, 5}, ids); }

    static AcDbExtents ExtentsOf(AcDbObjectId id) {
        AcDbExtents box;
        CEntityPtr<AcDb3dSolid>(id, AcDb::kForRead)->getGeomExtents(box);
        return box;
    }
};

TEST_F(ManholeBody, IsAHollowShaftOnAPlateAndLeavesNothingElse) {
    UseManhole({{L"MANHOLE_D1", L"50011"}, {L"MANHOLE_s1", L"50010.1"}, {L"HEIGHT", L"50013"}});
    AddOutflow(L"out", {9, 0, 0}, 100.0);
    const size_t before = ModelSpaceIds().size();
    ASSERT_EQ(Draw(), 1);
    EXPECT_EQ(ModelSpaceIds().size(), before + 1);
    // The radius is 1 around 10,20. The height starts from the pipe at 100, not from the 5 of the
    // point: the shaft runs from 99.9 to 102.9, which is 0.1 below 100 and 100 + 3, and the plate
    // of 0.1 lies under it.
    EXPECT_THAT(ExtentsOf(ids.last()), Spans({9, 19, 99.8}, {11, 21, 102.9}));

    const CEntityPtr<AcDb3dSolid> body(ids.last(), AcDb::kForRead);
    // The wall takes twice the thickness, so the hollow has the radius 1 - 2 * 0.1 = 0.8. It ends
    // below at the top of the plate, 99.9.
    EXPECT_TRUE(body->contains({10.81, 20, 101}));
    EXPECT_FALSE(body->contains({10.79, 20, 101}));
    EXPECT_TRUE(body->contains({10, 20, 99.89}));
    EXPECT_FALSE(body->contains({10, 20, 99.91}));
}

TEST_F(ManholeBody, IsFullWithoutAWallAndWhenTheWallLeavesNoRoom) {
    // Twice 0.5 uses up the radius of 1 and twice 0.75 exceeds it, so the shaft stays full, as
    // with no wall at all. The plate still takes the thickness.
    for (const double thickness : {0.0, 0.5, 0.75}) {
        AcDbObjectId id;
        AcGePoint3d centre;
        CreateManholeBodySolid(id, 1.0, thickness, 103.0, 100.0, centre);
        EXPECT_THAT(centre, IsAt(0, 0, 99.9));
        EXPECT_THAT(ExtentsOf(id), Spans({-1, -1, 99.9 - thickness}, {1, 1, 102.9}));
        EXPECT_TRUE(CEntityPtr<AcDb3dSolid>(id, AcDb::kForRead)->contains({0.1, 0, 101})) << thickness;
    }
    EXPECT_EQ(Printed(), "");
}

TEST_F(ManholeBody, WithoutASolidTheAnswerIsZeroAndNoIdIsAppended) {
    EXPECT_EQ(Draw(), 0) << "no item";
    UseManhole({{L"MANHOLE_D1", L"50011"}, {L"HEIGHT", L"50013"}});
    EXPECT_EQ(Draw(), 0) << "no pipe";

    AddOutflow(L"out", {9, 0, 0}, 100.0);
    const auto before = ModelSpaceIds();
    UseManhole({{L"MANHOLE_D1", L"50011"}, {L"MANHOLE_s1", L"50010.1"}});
    EXPECT_EQ(Draw(), 0) << "no height";
    UseManhole({{L"HEIGHT", L"50013"}, {L"MANHOLE_s1", L"50010.1"}});
    EXPECT_EQ(Draw(), 0) << "no radius";
    // Only the missing radius gets as far as making a region; the other refusals print nothing.
    EXPECT_EQ(Printed(), "\nCouldn't generate region\n");
    EXPECT_TRUE(ids.isEmpty());
    EXPECT_EQ(ModelSpaceIds(), before);
}

TEST_F(ManholeBody, TheItemGivesOnePartHeightAndTheOtherIsTheRest) {
    SetValue(*node, L"MANHOLE_BED", 0.5);
    const auto parts = [&](const CatalogItemPtr& item) {
        return std::pair(Registry().GetHeightH1(node.get(), item), Registry().GetHeightH2(node.get(), item));
    };
    const ItemValues upperGiven = {{L"HEIGHT", L"50014"}, {L"MANHOLE_H1H2", L"50011.5"}};
    // The bed is taken off as well: 4 - 0.5 - 1.5 = 2. The given 1.5 is H1 unless MANHOLE_VARVAL
    // says H2.
    EXPECT_EQ(parts(UseManhole(upperGiven)), std::pair(1.5, 2.0));
    EXPECT_EQ(parts(UseManhole({{L"HEIGHT", L"50014"}, {L"MANHOLE_H1H2", L"50011.5"}, {L"MANHOLE_VARVAL", L"5005H2"}})),
              std::pair(2.0, 1.5));
    EXPECT_EQ(parts(MakeItem(L"no plug-in", upperGiven)), std::pair(0.0, 0.0));
}

TEST_F(ManholeBody, TheHeightRunsFromUnderTheBedToTheTopOfTheCover) {
    const CatalogItemPtr item = UseManhole({{L"MANHOLE_s1", L"50010.125"}, {L"MANHOLE_s2", L"50010.75"}});
    EXPECT_EQ(std::pair(Plugin().GetS1(item), Plugin().GetS2(item)), std::pair(0.125, 0.75));
    node->WriteTerrainElevation(90.0, 1);
    node->WriteTerrainElevation(100.0, 2);
    SetValue(*node, L"MANHOLE_RT", 2);
    SetValue(*node, L"MANHOLE_BED", 0.5);
    SetValue(*node, L"MANHOLE_COVER", 0.25);
    SetValue(*node, L"MANHOLE_BHA", 97.0);

    SetValue(*node, L"MANHOLE_B_MODE", 0);
    EXPECT_EQ(Plugin().ComputeHeight(node, item), 0.0) << "measured from a pipe that is not there";
    SetValue(*node, L"MANHOLE_B_MODE", 2);
    // The cover's top is at 100 + 0.25 and the bed's underside at 97 - 0.5, and MANHOLE_s1 adds
    // 0.125 to the 3.75 between them. Terrain 2 counts because of MANHOLE_RT.
    EXPECT_EQ(Plugin().ComputeHeight(node, item), 3.875);
}

}  // namespace
}  // namespace TevGis::Data
