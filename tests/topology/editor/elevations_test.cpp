/*
 * Runs the topology editor over a small chain of nodes and sections and checks the heights it
 * writes or derives: terrain elevations that are set, spread along a path or cleared, level lines
 * at section ends, and the profile built from both. The fixture lays a at (0, 0), b at (20, 0) and
 * c at (20, 60), so ab is 20 long and bc 60 in plan. Tests add their own points or opposite
 * sections to this chain, and read results back from the entities rather than from the editor.
 */
#include <optional>

#include <gmock/gmock.h>

#include "data/definitions/entity_values.h"
#include "tests/support/geometry_matchers.h"
#include "tests/support/network_test.h"
#include "topology/editor/topo_editor.h"
#include "topology/entities/entity_data_definitions.h"
#include "topology/entities/terrain_height_origin.h"

namespace TevGis::Topology {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::Optional;

// Reads the stored value itself, so a node without an elevation gives nullopt and can be told
// apart from one whose elevation is 0.
std::optional<double> Terrain(const NodePtr& node, int index) {
    return Data::ReadEntityReal(CEntityDataDefinitions::GetInstance()->GetTerrainElev(index), node.get());
}

// Attaches an origin to the elevation of this index, which is what makes it count as derived. The
// elevation value is not touched here.
void MarkDerived(const NodePtr& node, int index, const CString& first, const CString& second) {
    node->SetTerrainHeightOrigin(
        boost::make_shared<CTerrainHeightOrigin>(CTerrainHeightOrigin::kKindWithTexts, index, first, second));
}

class ElevationsTest : public NetworkTest {
protected:
    // Creates the point first and then enters it in the section, because the profile and direction
    // tests reach it through the section's list.
    static NodePtr AddPointOn(const SectionPtr& section, const CString& guid, const AcGePoint3d& position) {
        const NodePtr point = AddAuxPoint(guid, position, NodeType::kAdditionalPoint);
        section->AddAdditionalPoint(point);
        return point;
    }

    CTopoEditor& editor = *CTopoEditor::GetInstance();
    // Members are initialised in the order of their declaration, so the nodes must stay above the
    // sections that join them.
    const NodePtr a = AddNode(L"A", {0, 0, 0});
    const NodePtr b = AddNode(L"B", {20, 0, 0});
    const NodePtr c = AddNode(L"C", {20, 60, 7});
    const SectionPtr ab = AddSection(L"AB", a, b);
    const SectionPtr bc = AddSection(L"BC", b, c);
};

TEST_F(ElevationsTest, AnElevationThatIsSetDirectlyEndsTheOldOrigin) {
    MarkDerived(a, 2, L"B", L"C");
    // The return value tells whether a node was set: 1 here, and 0 for the null node below.
    EXPECT_EQ(editor.SetNodeTerrainElevation(a, 12.5, 2), 1);
    EXPECT_EQ(Terrain(a, 2), 12.5);
    EXPECT_FALSE(a->FindTerrainHeightOrigin(2));
    EXPECT_EQ(editor.SetNodeTerrainElevation({}, 12.5, 2), 0);
}

TEST_F(ElevationsTest, TheFallSpreadsOverNodesAndConnectionNodesByPlanLength) {
    // The fall of 40 over 80 units of plan length is 0.5 per unit. K lies 5 along ab and gets 100
    // - 2.5 = 97.5, b gets 100 - 10 = 90 and c the full 60. The height 7 of c must not lengthen
    // bc, or b would miss its 90.
    const NodePtr connection = AddNode(L"K", {5, 0, 0});
    ab->AddConnectionNode(connection);
    editor.DistributeTerrainElevation({a, b, c}, {ab, bc}, 100.0, 60.0, 3);

    const std::pair<NodePtr, double> expected[] = {{a, 100.0}, {connection, 97.5}, {b, 90.0}, {c, 60.0}};
    for (const auto& [node, elevation] : expected) {
        EXPECT_THAT(Terrain(node, 3), Optional(DoubleEq(elevation)));
        EXPECT_EQ(node->GetTerrainHeightOriginKind(3), CTerrainHeightOrigin::kSpreadAlongChain);
    }
}

TEST_F(ElevationsTest, AConnectionNodeNeedsTheElevationsOfBothEnds) {
    const NodePtr connection = AddNode(L"K", {5, 0, 0});
    ab->AddConnectionNode(connection);
    // The gap in place of b and the null section must not stop the spreading, so c still gets the
    // end value. K lies between a and b, and since b receives no elevation there is nothing to
    // interpolate from.
    editor.DistributeTerrainElevation({a, {}, c}, {ab, bc, {}}, 100.0, 60.0, 1);
    EXPECT_EQ(Terrain(c, 1), 60.0);
    EXPECT_EQ(Terrain(connection, 1), std::nullopt);
}

TEST_F(ElevationsTest, WithoutALengthAllNodesGetTheStartElevation) {
    // The three nodes differ in height alone, so the plan length is 0 and the fall cannot be
    // shared out by length. Even the last node then gets 100, not the end elevation 60.
    const NodePtr above = AddNode(L"U", {0, 0, 2});
    const NodePtr connection = AddNode(L"K", {0, 0, 1});
    const SectionPtr shaft = AddSection(L"AU", a, above);
    shaft->AddConnectionNode(connection);
    editor.DistributeTerrainElevation({a, above}, {shaft}, 100.0, 60.0, 1);
    for (const NodePtr& node : {a, above, connection}) EXPECT_EQ(Terrain(node, 1), 100.0);
}

TEST_F(ElevationsTest, OnlyDerivedElevationsOfANodeWhoseFirstIsDerivedAreCleared) {
    for (const NodePtr& node : {a, b}) {
        // Both nodes hold 50 at three indices and have a derived value at index 2, but only a also
        // has one at index 1. So a loses 1 and 2 and keeps 3, which has no origin, while b keeps
        // even its derived value at 2.
        for (const int index : {1, 2, 3}) node->WriteTerrainElevation(50.0, index);
        MarkDerived(node, 2, L"P", L"Q");
    }
    MarkDerived(a, 1, L"P", L"Q");

    EXPECT_EQ(editor.ClearInterpolatedElevations({a, {}, b}), 0);
    EXPECT_THAT((std::array{Terrain(a, 1), Terrain(a, 2), Terrain(a, 3), Terrain(b, 2)}),
                ElementsAre(std::nullopt, std::nullopt, 50.0, 50.0));
}

TEST_F(ElevationsTest, EachModeSetsItsLevelLine) {
    // Marks a level line that the call must leave alone. Both ends are set to it before each case,
    // so an expected kNone means "not written".
    constexpr double kNone = -1.0;
    struct Case {
        NodePtr node;
        int mode, useTerrain;
        double upper, lower, start, end;
    };
    // The slope in the gradient rows is the fall from upper to lower over the 50 units between a
    // and (30, 40): 1 / 50 = 0.02, or 0.4 over the 20 of ab. At b itself this gives 9 + 0.4 = 9.4,
    // at the other end 10 - 0.4 = 9.6. Equal heights give no slope, so 9 stays 9. The terrain mode
    // writes nothing when useTerrain is 0 or when the node, like b, has no elevation, and the
    // unknown mode 4 writes nothing either.
    const Case cases[] = {
        {a, LevelMode::kBelowTerrain, 1, 0.5, 0.0, 248.5, kNone},
        {a, LevelMode::kBelowTerrain, 0, 0.5, 0.0, kNone, kNone},
        {b, LevelMode::kBelowTerrain, 1, 0.5, 0.0, kNone, kNone},
        {b, LevelMode::kGradientAtNode, 0, 10.0, 9.0, kNone, 9.4},
        {b, LevelMode::kGradientAtOtherEnd, 0, 10.0, 9.0, 9.6, kNone},
        {a, LevelMode::kGradientAtNode, 0, 9.0, 9.0, 9.0, kNone},
        {a, LevelMode::kGradientAtOtherEnd, 0, 9.0, 9.0, kNone, 9.0},
        {a, 4, 1, 10.0, 9.0, kNone, kNone},
    };
    const int index = 2;
    a->WriteTerrainElevation(250.0, index);
    for (const Case& test : cases) {
        // The pointer difference is the index of the case, which a failure message then shows.
        SCOPED_TRACE(&test - cases);
        SetValue(*ab, L"LEVEL_LINE_0", kNone);
        SetValue(*ab, L"LEVEL_LINE_1", kNone);
        editor.SetSectionLevelAtNode(ab, test.node, {30, 40, 0}, test.mode, &index, 2.0, test.useTerrain, test.upper,
                                     test.lower);
        double start = 0.0, end = 0.0;
        ASSERT_TRUE(ab->getStartLevelLine(start) && ab->getEndLevelLine(end));
        EXPECT_DOUBLE_EQ(start, test.start);
        EXPECT_DOUBLE_EQ(end, test.end);
    }
}

TEST_F(ElevationsTest, ASectionIsReversedWhenItDoesNotContinueItsNeighbour) {
    const SectionPtr cb = AddSection(L"CB", c, b);
    const SectionPtr ba = AddSection(L"BA", b, a);
    // Positions outside the path, here -1 and 2, answer false instead of failing.
    for (const int position : {-1, 0, 1, 2}) EXPECT_FALSE(editor.IsSectionReversedInPath({ab, bc}, position));
    // ab and cb both end at b, so cb has to be walked backwards. The first section has no
    // predecessor and is judged by its successor: ba starts at b, where bc goes on, so ba is
    // reversed.
    EXPECT_TRUE(editor.IsSectionReversedInPath({ab, cb}, 1));
    EXPECT_TRUE(editor.IsSectionReversedInPath({ba, bc}, 0));
    EXPECT_FALSE(editor.IsSectionReversedInPath({ab, {}}, 1));
}

TEST_F(ElevationsTest, ASectionAloneIsReversedWhenItListsItsPointsFromTheEnd) {
    // One point shows no direction. With P1 at 15 ahead of P2 at 5 the section counts as reversed,
    // and P0 at 1 turns the answer back although it is added last.
    AddPointOn(ab, L"P1", {15, 0, 0});
    EXPECT_FALSE(editor.IsSectionReversedInPath({ab}, 0));
    AddPointOn(ab, L"P2", {5, 0, 0});
    EXPECT_TRUE(editor.IsSectionReversedInPath({ab}, 0));
    AddPointOn(ab, L"P0", {1, 0, 0});
    EXPECT_FALSE(editor.IsSectionReversedInPath({ab}, 0));
}

TEST_F(ElevationsTest, ProfileLinesRunOnThroughReversedSections) {
    // Both sections run against the path, which leads from a over b to c. The points P1 and P2 of
    // ba must therefore come out in the opposite order, 5 before 15.
    const SectionPtr ba = AddSection(L"BA", b, a);
    const SectionPtr cb = AddSection(L"CB", c, b);
    a->WriteTerrainElevation(100.0, 2);
    b->WriteTerrainElevation(99.0, 2);
    AddPointOn(ba, L"P1", {15, 0, 0})->WriteTerrainElevation(101.0, 2);
    AddPointOn(ba, L"P2", {5, 0, 0})->WriteTerrainElevation(102.0, 2);
    // Index 1 is the end of a section and index 0 its start, so on the reversed ba the 98 belongs
    // to a and the 97 to b.
    SetValue(*ba, L"LEVEL_LINE_1", 98.0);
    SetValue(*ba, L"LEVEL_LINE_0", 97.0);
    SetValue(*cb, L"LEVEL_LINE_1", 96.5);

    AcGePoint3dArray terrain, level;
    EXPECT_EQ(CTopoEditor::BuildProfileLines({}, terrain, level, 2), 0);
    // The result 2 matches the number of sections, not the 5 terrain or 4 level points. Without an
    // elevation or level line, c falls back on its own height 7. The level line has two points at
    // b, because the sections meet there at different heights, 97 and 96.5.
    EXPECT_EQ(CTopoEditor::BuildProfileLines({ba, cb}, terrain, level, 2), 2);
    EXPECT_THAT(terrain,
                ElementsAre(IsAt(0, 0, 100), IsAt(5, 0, 102), IsAt(15, 0, 101), IsAt(20, 0, 99), IsAt(20, 60, 7)));
    EXPECT_THAT(level, ElementsAre(IsAt(0, 0, 98), IsAt(20, 0, 97), IsAt(20, 0, 96.5), IsAt(20, 60, 7)));
}

TEST_F(ElevationsTest, AMissingNodeTakesNoPartInTheProfile) {
    // The GUID now leads to no node, so the profile begins at b. Both sections bring b at the same
    // height, and it appears once, unlike the step in the test above.
    ab->SetStartNodeGuid(L"gone");
    AcGePoint3dArray terrain, level;
    EXPECT_EQ(CTopoEditor::BuildProfileLines({ab, bc}, terrain, level, 1), 2);
    EXPECT_THAT(terrain, ElementsAre(IsAt(20, 0), IsAt(20, 60, 7)));
    EXPECT_EQ(level, terrain);
}

}  // namespace
}  // namespace TevGis::Topology
