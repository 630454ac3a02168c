/*
 * Checks nodes and the auxiliary point classes: their XML form, links to sections, angles, level
 * lines, default answers, terrain height origins and the position cache. A node knows its sections
 * only by GUID and looks them up in the current network storage, so a link can dangle and results
 * vanish with the storage. The junction fixture has one incoming section, one outgoing section and
 * one dangling link for this purpose.
 */
#include "host/database/entities/block_reference.h"
#include "host/os/format.h"
#include "tests/support/geometry_matchers.h"
#include "tests/support/network_test.h"
#include "tests/support/thrown.h"
#include "topology/entities/node_position_cache.h"
#include "topology/entities/point_kinds.h"
#include "topology/entities/terrain_height_origin.h"

namespace TevGis::Topology {
namespace {

using Data::CDataBox;
using testing::DoubleEq;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;
using NodeTest = NetworkTest;

TEST_F(NodeTest, WritesItsElementAndReadsItBack) {
    const NodePtr node = AddNode(L"N", {1.5, -2.0, 3.0});
    node->SetMultiSystem(2);
    node->SetCsValue(L"b");
    // Links are unique by exact text: the second "b" is dropped, "B" counts as another, and the
    // list is written in sorted order with "B" first.
    for (const auto* guid : {L"b", L"B", L"b"}) node->AddConnectedSection(boost::make_shared<CConnectedSection>(guid));
    const CString xml = FormatText(
        LR"(<n g="N" h="%s" pos="5009    1.50000000=C2=89   -2.00000000=C2=89    3.00000000")"
        LR"( nt="2" m="1" cn="1"><ps><p t="CS" v="5005b"/></ps>)"
        LR"(<css><cs g="B"/><cs g="b"/></css></n>)",
        node->GetHandle());
    EXPECT_EQ(node->ToXml(), xml);

    CNode read;
    ASSERT_EQ(read.ReadXml(xml), 1);
    EXPECT_EQ(read.ToXml(), xml);
    EXPECT_EQ(read.getObjectId(), node->GetObjectId());
    EXPECT_TRUE(read.isMultiSystem());
    // The flag 2 is written as m="1" and read back as 1, and only 1 counts for this method.
    EXPECT_FALSE(node->isMultiSystem());
}

TEST_F(NodeTest, ReadsFlagsByPresenceAndNeedsAPosition) {
    CNode node;
    EXPECT_THAT(node.ToXml().GetString(), testing::EndsWith(LR"( nt="2"><ps></ps><css></css></n>)"));
    EXPECT_EQ(node.ReadXml(L"<s/>"), 0);
    // Another element is refused with 0, but a node element without a position throws.
    EXPECT_EQ(ThrownBy([&] { node.ReadXml(L"<n/>"); }), L"Data Layer exception: Null value");

    // The value of m is ignored, so even 0 sets the flag, while an empty cn leaves its flag at 0.
    // A missing nt gives type 0, not the 2 of a new node. The section list is lost because it
    // stands before the properties.
    ASSERT_EQ(node.ReadXml(LR"(<n pos="50091=C2=892=C2=893" m="0" cn=""><css><cs g="early"/></css><ps/></n>)"), 1);
    EXPECT_EQ(node.IsMultiSystem(), 1);
    EXPECT_EQ(node.GetCsFlag(), 0);
    EXPECT_EQ(node.GetNodeType(), 0);
    EXPECT_THAT(node.GetConnectedSections(), IsEmpty());
}

TEST_F(NodeTest, ReadsLongListsInDescendingOrderAndKeepsTheFirstOfAName) {
    // Each property name comes twice, with 1 and then 2, and "00001" is repeated in the section
    // list after each number. That leaves 50,000 different sections, and the value 1 for each
    // property checked.
    constexpr int kCount = 50'000;
    CString properties, sections;
    for (int number = kCount; number > 0; --number) {
        AppendFormat(properties, LR"(<p t="%05d" v="50031"/><p t="%05d" v="50032"/>)", number, number);
        AppendFormat(sections, LR"(<cs g="%05d"/><cs g="00001"/>)", number);
    }
    CNode node;
    node.ReadXml(FormatText(LR"(<n pos="50091=C2=892=C2=893"><ps>%s</ps><css>%s</css></n>)", properties, sections));

    EXPECT_EQ(node.GetConnectedSections().size(), size_t{kCount});
    for (const wchar_t* key : {L"00001", L"12345", L"50000"}) {
        EXPECT_TRUE(node.FindConnectedSection(key));
        ASSERT_TRUE(node.FindValue(key));
        EXPECT_EQ(node.FindValue(key)->GetShort(), 1);
    }
}

// A node with one section coming in from the west, one leaving to the south, and a link to one that does not exist.
class JunctionTest : public NetworkTest {
protected:
    // Runs after the members below are built, so the dangling link joins those of the two
    // sections.
    JunctionTest() { node->AddConnectedSection(boost::make_shared<CConnectedSection>(L"missing")); }

    // The nodes must be declared before the sections, which take them as ends.
    NodePtr node = AddNode(L"N", {10, 10, 0});
    NodePtr west = AddNode(L"W", {0, 10, 0});
    SectionPtr in = AddSection(L"in", west, node);
    SectionPtr out = AddSection(L"out", node, AddNode(L"S", {10, 0, 0}));
};

TEST_F(JunctionTest, ListsItsSectionsAndDropsDanglingOnes) {
    std::vector<SectionPtr> sections;
    node->GetConnectedSectionObjects(sections);
    // Sections come in the order of their GUIDs, and the dangling link leaves a null in its place,
    // so callers must check for it.
    EXPECT_THAT(sections, ElementsAre(in, nullptr, out));

    node->RemoveDanglingConnectedSections();
    node->RemoveConnectedSection(node->FindConnectedSection(L"in"));
    // The case differs, so the link to "out" stays.
    node->RemoveConnectedSection(L"OUT");
    EXPECT_THAT(node->GetConnectedSections(), ElementsAre(testing::Key(L"out")));
}

TEST_F(JunctionTest, MeasuresAnglesTowardsTheFarEnds) {
    std::map<SectionPtr, double> angles;
    node->GetConnectedSectionAngles(angles);
    // The incoming section is measured against its own direction: its far end lies to the west,
    // hence 180.
    EXPECT_THAT(angles, UnorderedElementsAre(Pair(in, DoubleEq(180.0)), Pair(out, DoubleEq(270.0))));
}

// Degrees are radians times 57.29577951308232; dividing by pi instead gives 153.43494882292202 and the like.
TEST_F(NodeTest, MeasuresAnglesInDegreesByTheFactor) {
    const NodePtr node = AddNode(L"N", {0, 0, 0});
    const SectionPtr west = AddSection(L"w", AddNode(L"W", {-2, 1, 0}), node);
    const SectionPtr south = AddSection(L"s", node, AddNode(L"S", {-1, -2, 0}));
    const SectionPtr east = AddSection(L"e", node, AddNode(L"E", {3, -1, 0}));
    std::map<SectionPtr, double> angles;
    node->GetConnectedSectionAngles(angles);
    EXPECT_EQ(angles[west], 153.434948822922);
    EXPECT_EQ(angles[south], 243.434948822922);
    // The direction (3, -1) is about -18.43 degrees; angles are brought into the range from 0 to
    // 360, which gives 341.57.
    EXPECT_EQ(angles[east], 341.565051177078);
}

TEST_F(JunctionTest, FindsSinkSections) {
    SetValue(*in, L"SINK_SECT", 1);
    SetValue(*out, L"SINK_SECT", 2);
    // One empty pair is already in the list. The result counts it too, so 2 means one new sink.
    std::vector<std::pair<NodePtr, SectionPtr>> sinks(1);
    EXPECT_EQ(node->GetSinkSections(sinks), 2);
    // The value 1 marks a sink section and 2 does not. It is paired with the node at its far end.
    EXPECT_THAT(sinks.back(), Pair(west, in));
}

TEST_F(JunctionTest, IsSharedWhenItsSectionsBelongToTwoSystems) {
    SetValue(*in, L"SYSTEMID", 7);
    // The incoming section stays in system 7. With 3 on the other the ids are 3 and 7 and the flag
    // is set; with 7 on both one id remains and the flag is cleared again.
    for (const auto& [system, expected] : {std::pair{3, std::vector{3, 7}}, {7, {7}}}) {
        SetValue(*out, L"SYSTEMID", system);
        std::vector<int> ids;
        EXPECT_EQ(node->UpdateMultiSystemFlag(ids), system != 7);
        EXPECT_EQ(node->isMultiSystem(), system != 7);
        EXPECT_EQ(ids, expected);
    }
}

TEST_F(JunctionTest, SetsTheLevelLineAtItsOwnEnds) {
    EXPECT_TRUE(node->SetLevelLine(98.5));
    const std::set only{out};
    EXPECT_TRUE(node->SetLevelLine(98.0, &only));
    // The only section at this node isn't in the set, so nothing is written and the result is
    // false.
    EXPECT_FALSE(west->SetLevelLine(1.0, &only));

    // The section that ends here gets its end level LL11, the one that starts here its start level
    // LL10. The second call changed only the latter, from 98.5 to 98.
    EXPECT_EQ(in->PropertiesToXml(), LR"(<ps><p t="LL11" v="5001   98.50000000"/></ps>)");
    EXPECT_EQ(out->PropertiesToXml(), LR"(<ps><p t="LL10" v="5001   98.00000000"/></ps>)");
}

TEST_F(JunctionTest, FindsNothingWithoutANetworkTopology) {
    CTopologyMultiStorage::GetInstance()->SetNetworkStorage({});
    EXPECT_FALSE(node->SetLevelLine(1.0));
    EXPECT_EQ(in->getStartNode(), nullptr);
    // Without its node the section answers the origin instead of the real end at (10, 10).
    EXPECT_THAT(in->GetEndPoint(), IsAt(0, 0));
}

TEST_F(NodeTest, AnswersDefaultsForMissingValues) {
    CNode node;
    EXPECT_EQ(node.GetEquipmentType(), -1);
    EXPECT_TRUE(node.ResetEquipmentType());
    EXPECT_TRUE(node.IsEquipmentTypeZero());

    // 4 is the default, so setting it removes the stored value just as 0 does, and reading gives 4
    // again.
    for (const int removing : {0, 4}) {
        node.SetGpType(7);
        EXPECT_EQ(node.GetGpType(), 7);
        node.SetGpType(removing);
        EXPECT_FALSE(node.HasGpType());
        EXPECT_EQ(node.GetGpType(), 4);
    }

    double elevation = -1.0;
    node.WriteTerrainElevation(101.25, 2);
    // Index 11 is out of range, so this value can't be read back.
    node.WriteTerrainElevation(55.0, 11);
    for (const int index : {0, 1, 11}) EXPECT_FALSE(node.GetElevation(elevation, index));
    // A failed read leaves the caller's variable alone.
    EXPECT_EQ(elevation, -1.0);
    EXPECT_TRUE(node.GetElevation(elevation, 2));
    EXPECT_EQ(elevation, 101.25);
}

TEST_F(NodeTest, TakesTheRotationOfABlockReferenceOnly) {
    const NodePtr node = AddNode(L"N", {});
    EXPECT_EQ(node->GetSymbolRotation(), 0.0);

    // The paper space record merely serves as an existing block definition that the reference can
    // point to.
    auto* symbol = new AcDbBlockReference({}, Database()->paperSpaceId());
    symbol->setRotation(0.5);
    node->SetObjectId(AddToModelSpace(symbol));
    EXPECT_DOUBLE_EQ(node->GetSymbolRotation(), 0.5);
}

TEST_F(NodeTest, KeepsTheTerrainHeightOriginsThatHaveAText) {
    CNode node;
    node.SetPropertyValue(L"$THO", CDataBox(CStringArray{L"3\u00A94", L"3\u00A98", L"5\u00A92\u00A9\u00A9y", L"6"}));
    EXPECT_EQ(node.GetTerrainHeightOriginKind(3), 4);
    // Kind 0 is the answer for a number without a usable origin.
    EXPECT_EQ(node.GetTerrainHeightOriginKind(5), 0);

    // The constructor takes the kind before the number, so this is kind 2 for number 1 and is
    // stored as "1, 2, a, b".
    node.SetTerrainHeightOrigin(boost::make_shared<CTerrainHeightOrigin>(2, 1, L"a", L"b"));
    node.SetTerrainHeightOrigin(boost::make_shared<CTerrainHeightOrigin>(1, 9, L"", L""));
    EXPECT_THAT(node.GetListValue(L"$THO"), ElementsAre(L"1\u00A92\u00A9a\u00A9b", L"3\u00A94", L""));
    EXPECT_EQ(node.FindTerrainHeightOrigin(1)->GetSecondText(), L"b");

    node.RemoveTerrainHeightOrigin(1);
    node.RemoveTerrainHeightOrigin(3);
    // Once the origins 1 and 3 are gone, the whole property is removed and no empty list stays
    // behind.
    EXPECT_THAT(node.GetPropertyMap(), IsEmpty());
}

TEST_F(NodeTest, OnlyAPointClassMatchesItsNodeType) {
    CAdditionalPoint additional;
    EXPECT_TRUE(additional.MatchesNodeType());
    // Copying into a plain CNode loses the class, so the node no longer matches although its type
    // is the same.
    EXPECT_FALSE(CNode(additional).MatchesNodeType());
    additional.SetNodeType(NodeType::kPlain);
    EXPECT_TRUE(CAdditionalPoint(additional).MatchesNodeType());

    CElevationPoint elevation;
    // A new elevation point doesn't carry its node type yet; the creator has to set it.
    EXPECT_FALSE(elevation.MatchesNodeType());
    elevation.SetNodeType(NodeType::kElevationPoint);
    EXPECT_TRUE(elevation.MatchesNodeType());
}

TEST_F(NodeTest, AParentJoinsTheListOrElseBecomesTheConnection) {
    CAdditionalPoint point;
    point.SetIpParents(L"", L"");
    point.AddIpParent(L"A");
    // With both parents empty there is no list to join, so the GUID becomes the connection value
    // and its flag is set.
    EXPECT_EQ(point.GetCsValue(), L"A");
    EXPECT_EQ(point.GetCsFlag(), 1);

    point.SetIpParents(nullptr, L"B");
    // The repeated "B" and the empty text are ignored, while "b" counts as another parent.
    for (const auto* guid : {L"B", L"b", L""}) point.AddIpParent(guid);
    CStringArray parents{L"earlier"};
    // Parents are appended to what the array already holds.
    point.GetIpParents(parents);
    EXPECT_THAT(parents, ElementsAre(L"earlier", L"B", L"b"));
}

TEST_F(NodeTest, ThePositionCacheSeesNewPointsOnlyWhenRebuilt) {
    constexpr int kType = NodeType::kElevationPoint;
    const double first[] = {1, 1}, second[] = {2, 2}, added[] = {3, 3};
    AddAuxPoint(L"first", {1, 1, 9}, kType);
    // The order matters: the first point exists before the cache and the second is added after it
    // was filled.
    CNodePositionCache cache;
    cache.AddPosition(added, kType);
    AddAuxPoint(L"second", {2, 2, 0}, kType);

    // The height of 9 plays no part, since positions are compared in the plane and by node type.
    EXPECT_TRUE(cache.HasPosition(first, kType, 0, nullptr));
    EXPECT_FALSE(cache.HasPosition(first, NodeType::kBoreholePoint, 0, nullptr));
    EXPECT_FALSE(cache.HasPosition(second, kType, 0, nullptr));
    // The third argument 1 asks for a rebuild, which picks up the second point.
    EXPECT_TRUE(cache.HasPosition(second, kType, 1, nullptr));
    // A position added by hand survives the rebuild although no point stands there.
    EXPECT_TRUE(cache.HasPosition(added, kType, 1, nullptr));
}

}  // namespace
}  // namespace TevGis::Topology
