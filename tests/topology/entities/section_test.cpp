#include <typeinfo>

#include "foundation/xml/xml_document.h"
#include "host/os/format.h"
#include "tests/support/geometry_matchers.h"
#include "tests/support/network_test.h"
#include "topology/entities/drawing_intersection_points.h"

namespace TevGis::Topology {
namespace {

using Data::CDataBox;
using testing::ElementsAre;

class SectionTest : public NetworkTest {
protected:
    NodePtr start = AddNode(L"A", {1, 2, 3});
    NodePtr end = AddNode(L"B", {4, 5, 6});
    SectionPtr section = AddSection(L"S", start, end, -3.25);
};

TEST_F(SectionTest, WritesItsElementAndReadsItBack) {
    EXPECT_EQ(CSection().ToXml(), LR"(<s g="" h="" sn="" en=""><ps></ps></s>)");

    section->SetAxisFlag(5);
    section->SetAxisJunction(true);
    section->SetArrayName(L"a");
    section->SetBranchName(L"b");
    const CString xml = FormatText(
        LR"(<s g="S" h="%s" sn="A" en="B" r="       -3.25000" ax="1"><ps>)"
        LR"(<p t="ARRY" v="5005a"/><p t="AX_JUN" v="50031"/><p t="BRNCH" v="5005b"/></ps></s>)",
        section->GetHandle());
    EXPECT_EQ(section->ToXml(), xml);

    CSection read;
    ASSERT_EQ(read.ReadXml(xml), 1);
    EXPECT_EQ(read.ReadXml(L"<n/>"), 0);
    EXPECT_EQ(read.ToXml(), xml);
    EXPECT_EQ(read.getRadius(), -3.25);
    EXPECT_TRUE(read.IsAxisJunction());
}

TEST_F(SectionTest, MarkupInAGuidDoesNotBreakTheDocument) {
    const CString odd = L"\"<&amp;";
    const NodePtr node = AddNode(odd, {7, 8, 9});
    AddSection(odd, node, node);

    CTopologyStorage read;
    const CXmlDocument document(TopologyXml(Network()));
    EXPECT_TRUE(document.IsWellFormed());
    read.ParseXml(document);
    ASSERT_TRUE(read.FindNodeRef(odd) && read.FindSectionRef(odd));
    EXPECT_TRUE(read.FindNodeRef(odd)->FindConnectedSection(odd));
    EXPECT_EQ(read.FindSectionRef(odd)->GetStartNodeGuid(), odd);
    EXPECT_EQ(read.FindSectionRef(odd)->GetEndNodeGuid(), odd);
}

TEST_F(SectionTest, IsStraightWithoutARadius) {
    CSection read;
    read.SetRadius(8.0);
    ASSERT_EQ(read.ReadXml(LR"(<s r="" ax="0"/>)"), 1);
    EXPECT_FALSE(read.isArc());
    EXPECT_EQ(read.getRadius(), 0.0);
    EXPECT_EQ(read.GetAxisFlag(), 1);
}

TEST_F(SectionTest, FindsItsNodesInTheNetworkTopologyOnly) {
    AddAuxPoint(L"P", {7, 7, 7}, NodeType::kAdditionalPoint);
    section->SetStartNodeGuid(L"P");

    AcGePoint3d position(9, 9, 9);
    EXPECT_EQ(section->getStartNode(), nullptr);
    EXPECT_FALSE(section->GetStartPosition(position));
    EXPECT_THAT(position, IsAt(9, 9, 9));
    EXPECT_EQ(section->getEndNode(), end.get());
    EXPECT_TRUE(section->GetEndPosition(position));
    EXPECT_THAT(position, IsAt(4, 5, 6));
}

// Each answer is that of a fresh lookup, whatever the section and its nodes found before.
TEST_F(SectionTest, FindsItsNodesAnewWhenTheNetworkOrTheGuidChanges) {
    ASSERT_EQ(section->GetStartNodeRef(), start);
    Network().RemoveNode(start);
    EXPECT_EQ(section->GetStartNodeRef(), nullptr);
    const NodePtr again = AddNode(L"A", {7, 8, 9});
    EXPECT_EQ(section->GetStartNodeRef(), again);
    EXPECT_THAT(section->GetStartPoint(), IsAt(7, 8, 9));

    ASSERT_EQ(section->getEndNode(), end.get());
    section->SetEndNodeGuid(L"A");
    EXPECT_EQ(section->GetEndNodeRef(), again);
    CString guid = L"B";
    section->SetEndNodeGuid(guid);
    EXPECT_EQ(section->GetEndNodeRef(), end);

    const auto network = CTopologyMultiStorage::GetInstance()->GetNetworkStorage();
    auto copy = boost::make_shared<CTopologyStorage>(*network);
    copy->RemoveNode(again);
    CTopologyMultiStorage::GetInstance()->SetNetworkStorage(copy);
    EXPECT_EQ(section->GetStartNodeRef(), nullptr);
    EXPECT_EQ(section->GetEndNodeRef(), end);
    CTopologyMultiStorage::GetInstance()->SetNetworkStorage({});
    EXPECT_EQ(section->GetEndNodeRef(), nullptr);
    CTopologyMultiStorage::GetInstance()->SetNetworkStorage(network);
    EXPECT_EQ(section->GetStartNodeRef(), again);
}

// A node's reference is the network's own entry, so it names that node while it stays in the network, whatever the
// section or the network do next.
TEST_F(SectionTest, ANodesReferenceNamesTheNodeForAsLongAsTheNetworkHoldsIt) {
    const NodePtr& first = section->GetStartNodeRef();
    ASSERT_EQ(first, start);
    section->SetStartNodeGuid(L"B");
    EXPECT_EQ(section->GetStartNodeRef(), end);
    EXPECT_EQ(first, start);
    EXPECT_EQ(section->getStartNode(), end.get());

    const NodePtr& last = section->GetEndNodeRef();
    for (int index = 0; index < 194; ++index) AddNode(FormatText(L"N%d", index), {});
    EXPECT_EQ(section->GetStartNodeRef(), end);
    EXPECT_EQ(first, start);
    EXPECT_EQ(last, end);
    EXPECT_EQ(&last, &Network().GetNodeMap().find(L"B")->second);
}

TEST_F(SectionTest, ReadsTheLevelLineAtEitherEnd) {
    SetValue(*section, L"LEVEL_LINE_0", 99.5);
    section->SetPropertyValue(L"LL11", CDataBox());
    double level = 0.0;
    EXPECT_TRUE(section->getStartLevelLine(level));
    EXPECT_FALSE(section->getEndLevelLine(level));
    EXPECT_EQ(level, 99.5);

    SetValue(*section, L"LEVEL_LINE_1", 98.0);
    CDataBox value;
    EXPECT_FALSE(section->GetLevelLineAtNode(L"b", value));
    ASSERT_TRUE(section->GetLevelLineAtNode(L"B", value));
    EXPECT_EQ(value.GetDouble(), 98.0);
    ASSERT_TRUE(section->GetLevelLineAtOtherEnd(L"B", value));
    EXPECT_EQ(value.GetDouble(), 99.5);

    // The profile has no definition through which the position could be read.
    int position = 0;
    section->SetPropertyValue(L"LLPOS", CDataBox(2));
    EXPECT_TRUE(section->getLevelLinePosition(position));
    EXPECT_EQ(position, 8);
}

TEST_F(SectionTest, KeepsPointsAndConnectionNodesSortedAndFindsThemInTheirTopologies) {
    const NodePtr point = AddAuxPoint(L"b", {}, NodeType::kAdditionalPoint);
    for (const auto* guid : {L"b", L"A", L"b", L"B"}) {
        section->AddAdditionalPointGuid(guid);
        section->AddConnectionNodeGuid(guid);
    }
    CStringArray guids;
    section->GetAdditionalPointGuids(guids);
    EXPECT_THAT(guids, ElementsAre(L"A", L"B", L"b"));

    std::vector<NodePtr> found;
    section->GetAdditionalPoints(found);
    section->GetConnectionNodes(found);
    EXPECT_THAT(found, ElementsAre(point, start, end));
}

TEST_F(SectionTest, AddsIntersectionPointsInAnyCaseButRemovesThemExactly) {
    section->SetPropertyValue(L"IP", CDataBox());
    for (const auto* guid : {L"Z", L"AB", L"ab"}) section->AddIntersectionPointGuid(guid);
    EXPECT_THAT(section->GetListValue(L"IP"), ElementsAre(L"Z", L"AB"));
    section->RemoveIntersectionPointGuid(L"ab");
    EXPECT_THAT(section->GetListValue(L"IP"), ElementsAre(L"AB", L"Z"));

    section->RemoveIntersectionPointGuid(L"AB");
    section->RemoveIntersectionPointGuid(L"Z");
    EXPECT_FALSE(section->HasIntersectionPoints());
}

TEST_F(SectionTest, ADrawingEntityListsItsIntersectionPointsInItsExtendedData) {
    const CString handle = section->GetHandle();
    for (const auto* guid : {L"Z", L"AB", L"ab", L"M"}) AddIntersectionPointGuidToEntity(handle, guid);
    CStringArray guids;
    GetIntersectionPointGuidsOfEntity(handle, guids);
    RemoveIntersectionPointGuidFromEntity(handle, L"M");
    GetIntersectionPointGuidsOfEntity(handle, guids);
    EXPECT_THAT(guids, ElementsAre(L"Z", L"AB", L"M", L"AB", L"Z"));

    RemoveIntersectionPointsFromEntity(handle);
    EXPECT_FALSE(EntityHasIntersectionPoints(handle));
    EXPECT_EQ(AcDbObjectPointer<AcDbObject>(section->GetObjectId())->xData(), nullptr);

    AddIntersectionPointGuidToEntity(L"FFFFF", L"Z");
    EXPECT_FALSE(EntityHasIntersectionPoints(L"FFFFF"));
}

TEST_F(SectionTest, APointOfAnotherClassIsNoSystemIntersectionPoint) {
    const auto crossing = AddAuxPoint<CSystemIntersectionPoint>(L"X", {}, NodeType::kSystemIntersectionPoint);
    AddIntersectionPointToEntity(section->GetHandle(), crossing);
    AddIntersectionPointToEntity(section->GetHandle(), AddAuxPoint(L"P", {}, NodeType::kSystemIntersectionPoint));

    std::vector<boost::shared_ptr<CSystemIntersectionPoint>> points;
    EXPECT_THROW(GetSystemIntersectionPointsOfEntity(section->GetHandle(), points), std::bad_cast);
    EXPECT_THAT(points, ElementsAre(crossing));
}

}  // namespace
}  // namespace TevGis::Topology
