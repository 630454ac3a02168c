/*
 * Checks how the editor makes nodes, sections and points: which position, system, name, graphics
 * and arc radius win when several sources offer one, and what is left untouched when a creation is
 * refused. Creation takes an optional property set, which becomes the entity's own, and falls back
 * on the system and the numbering of names. Nodes are handed back without entering the network,
 * whereas a section is stored and linked to its nodes once it can be drawn. The tests also count
 * how often the document is asked to regenerate.
 */
#include "data/config/node_gfx.h"
#include "tests/support/editing_test.h"
#include "topology/storage/name_set.h"

namespace TevGis::Topology {
namespace {

using Data::CDataBox;
using testing::ElementsAre;
using testing::IsEmpty;

class NetworkCreationTest : public EditingTest {
protected:
    // Makes a new set with a single property on each call, so no two entities share one unless a
    // test passes the same pointer twice.
    static boost::shared_ptr<Data::CProperties> SetWith(std::wstring_view key, const CDataBox& value) {
        auto properties = boost::make_shared<Data::CProperties>();
        properties->AddProperty(boost::make_shared<Data::CProperty>(key, value));
        return properties;
    }

    // Point and radius go in as pointers because null means "not given", which differs from a
    // radius of 0.
    SectionPtr CreateArc(const AcGePoint3d* point, const double* radius) {
        return editor.CreateSection(start, end, {}, Sewer(), nullptr, nullptr, point, radius);
    }

    const NodePtr start = AddNode(L"start", {0, 0, 0});
    const NodePtr end = AddNode(L"end", {4, 0, 0});
};

TEST_F(NetworkCreationTest, OnlyAnAxisSystemKeepsHeightsAndSharesPositions) {
    const NodePtr node = editor.CreateNode({1, 2, 3}, {}, Sewer(), nullptr, nullptr, L"given");
    EXPECT_THAT(node->GetPosition(), IsAt(1, 2, 0));
    EXPECT_EQ(node->GetGuid(), L"given");
    EXPECT_EQ(node->GetSystem(), Sewer());
    EXPECT_EQ(node->GetNodeType(), NodeType::kPlain);
    // The node comes back complete but is not in the network.
    EXPECT_FALSE(FindNetworkNode(L"given"));

    // The fixture's end node already stands at (4, 0). The sewer ignores the height 3 and refuses
    // the position, while the axis system accepts it and keeps the height.
    EXPECT_FALSE(editor.CreateNode({4, 0, 3}, {}, Sewer()));
    EXPECT_THAT(editor.CreateNode({4, 0, 3}, {}, Road())->GetPosition(), IsAt(4, 0, 3));
}

TEST_F(NetworkCreationTest, TheEquipmentTypeIsThatOfTheGraphicsThatAreGivenNamedOrFirst) {
    CNodeGfx given;
    given.SetId(7);
    const auto typeFrom = [&](const CDataBox& wish, const CNodeGfx* graphics = nullptr) {
        return editor.CreateNode({9, 9, 0}, SetWith(L"EQT", wish), Sewer(), nullptr, graphics)->GetEquipmentType();
    };
    // Graphics passed by the caller win over the wish in the set, 7 over 2. A wish that matches no
    // graphics, such as 99, and an empty one both lead to the first graphics, with type 1.
    EXPECT_EQ(typeFrom(CDataBox(2), &given), 7);
    EXPECT_EQ(typeFrom(CDataBox(2)), 2);
    EXPECT_EQ(typeFrom(CDataBox(99)), 1);
    EXPECT_EQ(typeFrom(CDataBox()), 1);

    Sewer()->SetSystemFunction(3);
    EXPECT_FALSE(editor.CreateNode({9, 9, 0}, {}, Sewer()));
}

TEST_F(NetworkCreationTest, AGivenNameBeatsThatOfTheSetWhichBeatsANewOne) {
    const auto named = SetWith(L"TG_NAME", CDataBox(L"kept"));
    const NodePtr node = editor.CreateNode({9, 9, 0}, named, Sewer());
    // Compares pointers: the node adopts the caller's set instead of copying it, so later changes
    // to the node show up in that set.
    EXPECT_EQ(node->GetProperties(), named);
    EXPECT_EQ(node->GetName(), L"kept");
    EXPECT_EQ(editor.CreateNode({9, 9, 0}, named, Sewer(), L"0")->GetName(), L"0");
    // The name "0" given just before counts as used, so the first free number is 1.
    EXPECT_EQ(editor.CreateNode({9, 9, 0}, {}, Sewer())->GetName(), L"1");

    const auto values = SetWith(L"TG_NAME", CDataBox(L"old"));
    values->CopyFrom(*SetWith(L"BRNCH", CDataBox(L"north")));
    // The system in the set wins over the one passed to the call, so the section ends up in the
    // road system although Sewer() is given.
    values->CopyFrom(*SetWith(L"TG_ID_SYSTEM", CDataBox(2)));
    const SectionPtr section = editor.CreateSection(start, end, values, Sewer(), L"new");
    EXPECT_EQ(section->GetName(), L"new");
    EXPECT_EQ(section->GetBranchName(), L"north");
    EXPECT_EQ(section->GetArrayName(), L"0");
    EXPECT_EQ(section->GetSystem(), Road());
}

TEST_F(NetworkCreationTest, AGivenNameDoesNotHideTheNamesThatTheNetworkHas) {
    start->SetName(L"0");
    AddSection(L"old", start, end)->SetName(L"0");

    // A given name is recorded before any number has been drawn. The names "0" already in the
    // network must still be taken into account, so the next free number is 2. The section gets 2
    // as well, which shows that nodes and sections are numbered apart.
    editor.CreateNode({9, 9, 0}, {}, Sewer(), L"1");
    editor.CreateSection(start, end, {}, Sewer(), L"1");
    EXPECT_EQ(editor.CreateNode({9, 9, 0}, {}, Sewer())->GetName(), L"2");
    EXPECT_EQ(editor.CreateSection(start, end, {}, Sewer())->GetName(), L"2");
}

TEST_F(NetworkCreationTest, AGivenRadiusBeatsTheArcPointAndZeroAloneIsStraight) {
    const AcGePoint3d above(2, 1, 0);
    const double wide = 10.0, zero = 0.0;
    // The chord is 4 long and the point lies 1 above its middle, so the radius is (2 * 2 + 1 * 1)
    // / (2 * 1) = 2.5. It is negative because the arc bulges to the left on the way from start to
    // end.
    EXPECT_NEAR(CreateArc(&above, nullptr)->GetArcRadius(), -2.5, 1e-12);
    EXPECT_EQ(CreateArc(&above, &wide)->GetArcRadius(), wide);
    EXPECT_EQ(CreateArc(nullptr, &wide)->GetArcRadius(), wide);
    EXPECT_EQ(CreateArc(nullptr, &zero)->GetKind(), SectionKind::kStraight);
    // Each of the four calls above made a section, and each is linked to the start node.
    EXPECT_EQ(start->GetConnectedSections().size(), 4U);
}

TEST_F(NetworkCreationTest, ASectionThatCannotBeDrawnIsNeitherStoredNorLinked) {
    // A chord of 4 needs a radius of at least 2, so no arc of radius 1 can join the two nodes.
    const double tooTight = 1.0;
    const NodePtr unstored = editor.CreateNode({9, 9, 0}, {}, Sewer());
    for (const SectionPtr& section :
         {CreateArc(nullptr, &tooTight), editor.CreateSection(start, unstored, {}, Sewer())}) {
        // The caller still gets a section with its node GUIDs filled in, so a non-null result does
        // not prove that it was stored or drawn.
        ASSERT_TRUE(section);
        EXPECT_EQ(section->GetStartNodeGuid(), L"start");
    }
    for (const NodePtr& node : {start, end, unstored}) EXPECT_THAT(node->GetConnectedSections(), IsEmpty());
    EXPECT_THAT(Network().GetSectionMap(), IsEmpty());
    EXPECT_THAT(Network().GetSectionByHandleMap(), IsEmpty());
    EXPECT_EQ(ModelSpaceIds().size(), 2U);
}

TEST_F(NetworkCreationTest, ARefusalChangesNothing) {
    // The same set goes into the refused calls, so a value written before the checks would show up
    // in the empty map at the end.
    const auto properties = boost::make_shared<Data::CProperties>();
    EXPECT_FALSE(editor.CreateNode({9, 9, 0}, properties, nullptr));
    EXPECT_FALSE(editor.CreateSection(start, end, properties, nullptr));
    EXPECT_FALSE(editor.CreateSection({}, end, properties, Sewer()));
    EXPECT_FALSE(editor.CreateSection(start, {}, properties, Sewer()));
    // The counter is read before the storage is taken away below; a refused section must not use
    // up a number.
    EXPECT_EQ(Network().GetSectionNameSet()->GetCounter(0), 0);

    CTopologyMultiStorage::GetInstance()->SetNetworkStorage({});
    EXPECT_FALSE(editor.CreateNode({9, 9, 0}, properties, Road()));
    EXPECT_FALSE(editor.CreateSection(start, end, properties, Sewer()));

    EXPECT_THAT(properties->GetMap(), IsEmpty());
    EXPECT_THAT(start->GetConnectedSections(), IsEmpty());
    EXPECT_EQ(Document()->regenCount(), 0);
}

TEST_F(NetworkCreationTest, EachCreationCallsTheDocumentUnlessItsOwnBracketIsOpen) {
    // The position moves on with each call, since a second borehole point at the same place would
    // be refused and spoil the count.
    double x = 10.0;
    const auto callsForTwoEntitiesAndAPoint = [&] {
        const auto before = Document()->regenCount();
        editor.CreateNode({++x, 0, 0}, {}, Sewer());
        editor.CreateSection(start, end, {}, Sewer());
        editor.CreateBoreholePoint({x, 0, 0}, Sewer(), L"B");
        return Document()->regenCount() - before;
    };
    // Node, section and borehole point each cause one call. The network bracket silences the first
    // two, leaving 1, and the point bracket opened in addition silences the last.
    EXPECT_EQ(callsForTwoEntitiesAndAPoint(), 3);
    CTopoEditor::BeginNetworkUpdate(0);
    EXPECT_EQ(callsForTwoEntitiesAndAPoint(), 1);
    CTopoEditor::BeginPointUpdate(0);
    EXPECT_EQ(callsForTwoEntitiesAndAPoint(), 0);
}

TEST_F(NetworkCreationTest, BareSectionsHaveOnlyANameAndAGuid) {
    SectionPtr section = editor.MakeSection(nullptr);
    // 36 characters is the length of a GUID written without braces. The name has the same form but
    // is a different value.
    EXPECT_EQ(section->GetName().GetLength(), 36);
    EXPECT_EQ(section->GetGuid().GetLength(), 36);
    EXPECT_NE(section->GetName(), section->GetGuid());
    EXPECT_FALSE(section->IsVirtual());

    editor.MakeVirtualSection(section, L"piece");
    EXPECT_TRUE(section->IsVirtual());
    EXPECT_EQ(section->GetName(), L"piece");
    EXPECT_EQ(section->GetPropertyMap().size(), 1U);
}

TEST_F(NetworkCreationTest, ConnectionNodesAreListedOnceAndInOrder) {
    const SectionPtr section = AddSection(L"pipe", start, end);
    const NodePtr b = AddNode(L"b", {1, 0, 0});
    // Node b is connected twice and listed once. The list follows the GUIDs, not the order of the
    // calls or the distance from the start: a comes first although it was added later and lies
    // further along.
    for (const NodePtr& node : {b, AddNode(L"a", {2, 0, 0}), b}) editor.ConnectNodeToSection(section, node);
    EXPECT_THAT(ListOf(*section, L"CN"), ElementsAre(L"a", L"b"));
    EXPECT_EQ(b->GetCsValue(), L"pipe");
    EXPECT_TRUE(b->GetCsFlag() && b->HasSSValue());
}

}  // namespace
}  // namespace TevGis::Topology
