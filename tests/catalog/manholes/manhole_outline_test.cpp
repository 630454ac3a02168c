/*
 * Checks how the registry draws a manhole's outline and the elements of a prefabricated one: lines
 * and hatches in drawing units, placed at a base point that a successful call moves on for the
 * next. An outline needs an outflow at the node first. `base` and `ids` carry over between the
 * calls of a test, so positions and counts build up.
 */
#include "foundation/cad/entity_ptr.h"
#include "host/database/dictionary.h"
#include "host/database/entities/hatch.h"
#include "host/database/group.h"
#include "tests/support/geometry_matchers.h"
#include "tests/support/manhole_drawing_test.h"

namespace TevGis::Data {
namespace {

using testing::ElementsAre;

class ManholeOutline : public ManholeDrawingTest {
protected:
    int DrawOutline(ItemValues settings) {
        const AcGePoint3dArray wall = {{0, 0, 0}, {0.2, 0, 0}, {0.2, 2, 0}, {0, 2, 0}};
        return Registry().DrawManholeOutline(node, outer, inner, {wall}, MakeSettings(settings), {1.5, 2}, base, ids);
    }

    const std::vector<OutlineSegment> outer = {{{0, 0, 7}, {1.2, 0, 7}}};
    const std::vector<OutlineSegment> inner = {{{0.2, 0, 0}, {0.2, 2, 0}}};
    AcGePoint3d base{10, 20, 5};
};

TEST_F(ManholeOutline, IsScaledToTheUnitAndHatchedWithoutLeavingABoundary) {
    EXPECT_EQ(DrawOutline({}), 0) << "no pipe";
    AddOutflow(L"out", {9, 0, 0}, 100.0);
    const size_t before = ModelSpaceIds().size();

    ASSERT_EQ(DrawOutline({{L"MSMS_UNIT", L"50030"}, {L"MAN_IL_COLOR", L"50034"}, {L"MSMS_HATCH_SCALE", L"500120"}}),
              1);
    // Unit 0 multiplies by 1000: the outer line, 1.2 long, reaches from 10 to 1210, and the base
    // point moves on by 1500 and 2000, the size given in DrawOutline.
    ASSERT_THAT(Drawn(ids), ElementsAre("line 10,20 1210,20", "line 210,20 210,2020", "other"));
    EXPECT_THAT(base, IsAt(1510, 2020, 5));
    // Two lines and the hatch; the polygon that bounded the hatch is not left in the drawing.
    EXPECT_EQ(ModelSpaceIds().size(), before + 3);
    EXPECT_TRUE(PassesDxfAudit(SaveDrawing()));

    const CEntityPtr<AcDbEntity> outerLine(ids[0], AcDb::kForRead), innerLine(ids[1], AcDb::kForRead);
    const CEntityPtr<AcDbHatch> hatch(ids[2], AcDb::kForRead);
    EXPECT_EQ(std::tuple(outerLine->colorIndex(), innerLine->colorIndex(), hatch->colorIndex()), std::tuple(7, 4, 1));
    EXPECT_EQ(innerLine->linetypeScale(), 0.1);
    EXPECT_EQ(std::tuple(hatch->patternName(), hatch->patternAngle(), hatch->patternScale()),
              std::tuple(CString(L"ANSI31"), 0.0, 20.0));
    AcDbExtents box;
    hatch->getGeomExtents(box);
    EXPECT_THAT(box, Spans({10, 20, 0}, {210, 2020, 0}));

    DrawOutline({{L"MSMS_MANHOLEHATCH", L"50030"}});
    EXPECT_EQ(ModelSpaceIds().size(), before + 5);
}

TEST_F(ManholeOutline, AHatchThatTheDrawingRefusesLeavesNoIdBehind) {
    AddOutflow(L"out", {9, 0, 0}, 100.0);
    {
        // While the model space is open for reading it cannot be opened for writing, so no entity
        // gets in, yet the call answers 1. The end of the block closes it again.
        const AcDbObjectPointer<AcDbBlockTableRecord> modelSpace(Database()->symbolId<AcDbBlockTable>(ACDB_MODEL_SPACE),
                                                                 AcDb::kForRead);
        ASSERT_TRUE(modelSpace);
        EXPECT_EQ(DrawOutline({}), 1);
    }
    EXPECT_EQ(ids.length(), 0);
}

TEST_F(ManholeOutline, EachElementIsAGroupOfItsOwnLines) {
    const auto draw = [&](const std::vector<OutlineSegment>& lines, std::wstring_view widens) {
        const auto settings = MakeSettings({{L"MAN_SCALE", widens}, {L"MAN_SCALEFACTOR", L"50010.5"}});
        return Registry().DrawPrefabricatedManholeElement(2, 3, lines, {}, settings, {1, 1}, base, ids);
    };
    // Widths are multiplied by 2 and heights by 3, and MAN_SCALE 1 applies the factor 0.5 to the
    // width as well. So 1.2 stays 1.2, and the base point goes from 10,20 to 11,23, then 13,26 and
    // 15,29, while its height of 5 becomes 0.
    EXPECT_EQ(draw(outer, L"50031") + draw(inner, L"50030") + draw({}, L"50030"), 3);
    EXPECT_THAT(Drawn(ids), ElementsAre("line 10,20 11.2,20", "line 11.4,23 11.4,29"));
    EXPECT_THAT(base, IsAt(15, 29, 0));

    AcDbObjectPointer<AcDbDictionary> groups;
    Database()->getGroupDictionary(groups.receive(), AcDb::kForRead);
    std::vector<AcDbObjectIdArray> members;
    for (const auto& [name, id] : groups->entries()) {
        const AcDbObjectPointer<AcDbGroup> group(id);
        EXPECT_EQ(group->description(), L"PrefabricatedManholeElement");
        group->allEntityIds(members.emplace_back());
    }
    // The element without lines makes a group too, an empty one. The match is unordered because
    // the dictionary's order does not matter here.
    EXPECT_THAT(members, testing::UnorderedElementsAre(ElementsAre(ids[0]), ElementsAre(ids[1]), ElementsAre()));
}

}  // namespace
}  // namespace TevGis::Data
