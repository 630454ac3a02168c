/*
 * Checks the storage that holds the nodes and sections of a network and finds them by GUID and,
 * for nodes, by handle, object id and position. Content comes in through parsing or one entity at
 * a time, and the indexes have to follow when entities are added, removed, moved or erased. The
 * graphics live in the drawing and the storage only refers to them, so changes there are taken
 * over by ResolveObjectIds, RebindNode or RemoveDeadEntities. Copies, closed drawings and the
 * cache of symbol blocks are covered as well.
 */
#include <algorithm>

#include "data/config/node_gfx.h"
#include "foundation/cad/entity_ptr.h"
#include "foundation/text/guid.h"
#include "host/database/entities/block_reference.h"
#include "host/database/entities/point.h"
#include "host/database/symbol_tables.h"
#include "host/geometry/matrix.h"
#include "host/os/format.h"
#include "host/os/unicode.h"
#include "tests/support/geometry_matchers.h"
#include "tests/support/network_test.h"
#include "tests/support/thrown.h"
#include "topology/editor/topo_editor.h"
#include "topology/entities/drawing_intersection_points.h"
#include "topology/storage/undo_storage.h"

namespace TevGis::Topology {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class TopologyStorageTest : public NetworkTest {
protected:
    // Adds a real point and returns its handle, since a read entity is dropped when its handle
    // finds nothing in the drawing.
    static CString NewHandle() { return AddToModelSpace(new AcDbPoint).handle().ascii(); }

    // Every node made here has the same position, so such nodes can be told apart by GUID and
    // handle only. The default argument runs at each call, which gives each node a point of its
    // own.
    static CString NodeXml(std::wstring_view guid, std::wstring_view handle = NewHandle()) {
        return FormatText(LR"(<n g="%s" h="%s" pos="50091=C2=892=C2=893" nt="2"/>)", guid, handle);
    }

    // The GUIDs of the nodes, a slash, and those of the sections.
    CString Content() const {
        CString content;
        for (const auto& [guid, node] : storage.GetNodeMap()) content += guid;
        content += L'/';
        for (const auto& [guid, section] : storage.GetSectionMap()) content += guid;
        return content;
    }

    static bool IsFree(double x, double y) { return Network().IsNodePositionFree(NodeType::kNetwork, {x, y, 0.0}); }
    // Erases only the drawing's entity; the storage keeps its node or section until
    // RemoveDeadEntities.
    static void Erase(const CEntity& entity) { CEntityPtr<AcDbEntity>(entity.GetObjectId(), AcDb::kForWrite)->erase(); }

    CTopologyStorage storage;
};

TEST_F(TopologyStorageTest, ReadsBackANetworkInGuidOrder) {
    NodePtr previous = AddNode(CreateGuidString(), {});
    for (int index = 1; index < 300; ++index) {
        // Among random GUIDs, some that differ only late and some beyond ASCII.
        const CString guid = index % 3 ? CreateGuidString() : FormatText(L"%c-same-start-%d", 0xF0 + index % 32, index);
        const NodePtr node = AddNode(guid, {1.0 * index, 0.0, 0.0});
        // The angle brackets make the name depend on escaping when it is written and read.
        node->SetName(FormatText(L"<%d>", index));
        AddSection(CreateGuidString(), std::exchange(previous, node), node, index % 2 * 5.0);
    }
    const CString xml = TopologyXml(Network());

    ASSERT_EQ(storage.LoadFromFile(Folder().Write("network.xml", ToUtf8(xml))), 1);
    EXPECT_EQ(TopologyXml(storage), xml);
    EXPECT_EQ(storage.GetPositionIndex(NodeType::kPlain)->size(), 300u);

    // GetNodes appends rather than replaces: one node is there already and 300 follow. It is the
    // first of the map, so the order still holds.
    std::vector<NodePtr> nodes{storage.GetNodeMap().begin()->second};
    storage.GetNodes(nodes);
    EXPECT_EQ(nodes.size(), 301u);
    EXPECT_TRUE(std::ranges::is_sorted(nodes, {}, &CNode::GetGuid));
    for (const NodePtr& node : nodes) {
        NodePtr found;
        EXPECT_EQ(storage.FindNode(found, node->GetGuid()), node);
        EXPECT_EQ(storage.FindNodeByHandle(found, node->GetHandle()), node);
        EXPECT_EQ(storage.FindNodeByObjectId(found, node->GetObjectId()), node);
    }
    EXPECT_EQ(storage.LoadFromFile(Folder().Path("missing.xml")), 0);
}

TEST_F(TopologyStorageTest, RemovingEntitiesHidesNoneOfTheOthers) {
    std::vector<NodePtr> nodes;
    for (int index = 0; index < 500; ++index) nodes.push_back(AddNode(FormatText(L"%d", index), {}));
    for (size_t index = 0; index < nodes.size(); index += 2) Network().RemoveNode(nodes[index]);
    for (size_t index = 0; index < nodes.size(); ++index) {
        EXPECT_EQ(FindNetworkNode(nodes[index]->GetGuid()), index % 2 ? nodes[index] : nullptr) << index;
    }
}

// What a lookup by GUID answers is the map's own entry, which a caller may hold: it names its entity for as long as
// the entry stands, whatever comes and goes beside it.
TEST_F(TopologyStorageTest, AFoundEntryNamesItsEntityWhateverComesAndGoesBesideIt) {
    CString read;
    for (int index = 0; index < 6; ++index) read += NodeXml(FormatText(L"R%d", index));
    storage.ParseXml(FormatText(LR"(<tpl><ns>%s</ns><ss><s g="S" h="%s"/></ss></tpl>)", read, NewHandle()));
    std::vector<const NodePtr*> nodes;
    for (const auto& [guid, node] : storage.GetNodeMap()) nodes.push_back(&storage.FindNodeRef(guid));
    const SectionPtr& section = storage.FindSectionRef(L"S");
    // A null pointer marks a section that was not found, so that the later assertion reports it
    // instead of reading through an empty pointer.
    const SectionPtr* const readSection = section.get() ? &section : nullptr;

    for (int index = 0; index < 294; ++index) {
        auto node = boost::make_shared<CNode>();
        node->SetGuid(FormatText(L"N%d", index));
        storage.AddNode(node);
        nodes.push_back(&storage.FindNodeRef(node->GetGuid()));
        auto added = boost::make_shared<CSection>();
        added->SetGuid(FormatText(L"T%d", index));
        storage.AddSection(added);
    }
    // The argument is the very entry that gets removed, so its address in the vector must not be
    // followed afterwards; the loop below skips indexes 0, 3, 6 and so on for that reason.
    for (size_t index = 0; index < nodes.size(); index += 3) storage.RemoveNode(*nodes[index]);
    for (int index = 0; index < 294; index += 3)
        storage.RemoveSection(storage.FindSectionRef(FormatText(L"T%d", index)));

    int kept = 0;
    for (size_t index = 0; index < nodes.size(); ++index) {
        if (index % 3 == 0) continue;
        const CString& guid = (*nodes[index])->GetGuid();
        EXPECT_EQ(nodes[index], &storage.GetNodeMap().find(guid)->second) << ToUtf8(guid);
        EXPECT_EQ(nodes[index], &storage.FindNodeRef(guid)) << ToUtf8(guid);
        ++kept;
    }
    // 6 read and 294 added nodes make 300, of which 100 were removed.
    EXPECT_EQ(kept, 200);
    ASSERT_NE(readSection, nullptr);
    EXPECT_EQ((*readSection)->GetGuid(), L"S");
    EXPECT_EQ(readSection, &storage.GetSectionMap().find(L"S")->second);
}

TEST_F(TopologyStorageTest, EachParseReplacesTheContentByWhatTheDocumentHolds) {
    // No entity has the handle FFFFF, so B and T are dropped wherever they occur in the cases.
    const CString nodes = FormatText(L"<ns>%s%s</ns>", NodeXml(L"A"), NodeXml(L"B", L"FFFFF"));
    const CString sections = FormatText(LR"(<ss><s g="S" h="%s"/><s g="T" h="FFFFF"/></ss>)", NewHandle());
    const struct {
        CString text;
        int result;
        CString content;
    } cases[] = {
        {FormatText(L"<tpl>%s<other/>%s</tpl>", nodes, sections), 1, L"A/S"},
        {L"", 0, L"/"},
        {FormatText(L"<tpl>%s%s</tpl>", sections, nodes), 1, L"A/"},
        {FormatText(L"<tpl>%s</tpl>", sections), 1, L"/S"},
        {FormatText(L"<other>%s</other>", nodes), 0, L"/"},
    };
    // The storage is the same for all cases, so what one left must be gone after the next, also
    // when the result is 0. Sections that come before the nodes are not read, while a document
    // without nodes does give its section.
    for (const auto& [text, result, content] : cases) {
        EXPECT_EQ(storage.ParseXml(text), result) << ToUtf8(text);
        EXPECT_EQ(Content(), content) << ToUtf8(text);
    }
    EXPECT_THAT(*storage.GetPositionIndex(NodeType::kPlain), IsEmpty());
}

TEST_F(TopologyStorageTest, TheFirstEntityOfAKeyStaysInEachMap) {
    const CString first = NewHandle();
    const CString second = NewHandle();
    storage.ParseXml(
        FormatText(L"<tpl><ns>%s%s%s</ns></tpl>", NodeXml(L"B", first), NodeXml(L"B", second), NodeXml(L"A", first)));

    NodePtr found;
    EXPECT_EQ(Content(), L"AB/");
    EXPECT_EQ(storage.FindNodeRef(L"B")->GetHandle(), first);
    EXPECT_EQ(storage.FindNodeByHandle(found, first), storage.FindNodeRef(L"B"));
    // The second B lost its GUID to the first, yet its handle was still free, so it is found by
    // that.
    EXPECT_NE(storage.FindNodeByHandle(found, second), nullptr);
}

// A network that was read enters its drawing keys late, but under the keys that its entities had when it was read.
TEST_F(TopologyStorageTest, FindsAReadEntityUnderTheDrawingKeysThatItCameWith) {
    storage.ParseXml(FormatText(L"<tpl><ns>%s%s</ns></tpl>", NodeXml(L"A"), NodeXml(L"B")));
    const NodePtr node = storage.FindNodeRef(L"A");
    const CString handle = node->GetHandle();
    const AcDbObjectId id = node->GetObjectId();
    node->SetObjectId(AddToModelSpace(new AcDbPoint));

    NodePtr found;
    EXPECT_EQ(storage.FindNodeByHandle(found, handle), node);
    EXPECT_EQ(storage.FindNodeByObjectId(found, id), node);
    // A change of id on the node itself does not reach the map, so the new id finds nothing.
    EXPECT_EQ(storage.FindNodeByObjectId(found, node->GetObjectId()), nullptr);
    EXPECT_EQ(storage.GetNodeByObjectIdMap().size(), 2u);
}

TEST_F(TopologyStorageTest, ABadPositionStopsTheParseAndKeepsWhatCameBefore) {
    const CString text = FormatText(LR"(<tpl><ns>%s<n pos="5005x"/>%s</ns></tpl>)", NodeXml(L"A"), NodeXml(L"B"));
    EXPECT_EQ(ThrownBy([&] { storage.ParseXml(text); }), L"Data Layer exception: Invalid operation");
    EXPECT_EQ(Content(), L"A/");
}

TEST_F(TopologyStorageTest, TellsWhetherAPlanPositionIsFree) {
    // Types 1 and 2 share the index asked for by 3, and asking by 2 alone finds nothing. 0x2000
    // has an index of its own, while positions of 0x4000 and 64 are not kept and stay free.
    const struct {
        int nodeType, indexType, isFree;
    } cases[] = {{1, 3, 0},           {2, 3, 0},           {2, 2, 1},  {2, 0x2000, 1},
                 {0x2000, 0x2000, 0}, {0x4000, 0x4000, 1}, {64, 64, 1}};
    for (const auto& [nodeType, indexType, isFree] : cases) {
        storage.Clear();
        storage.AddPositionKey(nodeType, {5.0, 5.0, 1.0});
        // Only the plan counts, so the heights 1.0 and 2.0 do not matter. A shift of 0.0004 is
        // still the same position and one of 0.001 is another.
        EXPECT_EQ(storage.IsNodePositionFree(indexType, {5.0004, 5.0, 2.0}), isFree) << nodeType << ' ' << indexType;
        EXPECT_EQ(storage.IsNodePositionFree(indexType, {5.001, 5.0, 1.0}), 1);
    }
}

TEST_F(TopologyStorageTest, AReadNetworkIndexesThePositionsOfEachTypeOfNode) {
    // The rows are unsorted and have negative coordinates and a position that occurs twice, none
    // of which may hide an entry.
    const struct {
        int nodeType;
        double x, y;
    } read[] = {{NodeType::kPlain, 9.0, 1.0},        {NodeType::kElevationPoint, 3.0, 3.0},
                {NodeType::kPassThrough, -4.0, 7.5}, {NodeType::kPlain, 9.0, 1.0},
                {NodeType::kPlain, 60.0, -2.0},      {NodeType::kElevationPoint, -8.0, 0.25}};
    CString text = L"<tpl><ns>";
    for (const auto& [nodeType, x, y] : read) {
        text += FormatText(LR"(<n g="%s" h="%s" pos="5009%g=C2=89%g=C2=890" nt="%d"/>)", CreateGuidString(),
                           NewHandle(), x, y, nodeType);
    }
    ASSERT_EQ(storage.ParseXml(text + L"</ns></tpl>"), 1);

    for (const auto& [nodeType, x, y] : read) {
        const bool network = nodeType != NodeType::kElevationPoint;
        EXPECT_EQ(storage.IsNodePositionFree(NodeType::kNetwork, {x, y, 0.0}), !network) << x;
        EXPECT_EQ(storage.IsNodePositionFree(NodeType::kElevationPoint, {x, y, 0.0}), network) << x;
    }
    // Only the sign of y differs from a position that is taken.
    EXPECT_TRUE(storage.IsNodePositionFree(NodeType::kNetwork, {9.0, -1.0, 0.0}));
}

TEST_F(TopologyStorageTest, ACopySharesTheEntitiesButNotTheIndexes) {
    AddNode(L"A", {1, 1, 0});
    // The copy has maps and indexes of its own while the nodes in them are shared, so a removal
    // from the network leaves the copy complete.
    storage = Network();
    EXPECT_EQ(storage.FindNodeRef(L"A"), Network().FindNodeRef(L"A"));

    Network().RemoveNode(Network().FindNodeRef(L"A"));
    EXPECT_THAT(Network().GetNodeByHandleMap(), IsEmpty());
    EXPECT_THAT(Network().GetNodeByObjectIdMap(), IsEmpty());
    EXPECT_TRUE(IsFree(1, 1));
    EXPECT_EQ(Content(), L"A/");
    EXPECT_FALSE(storage.IsNodePositionFree(NodeType::kNetwork, {1, 1, 0}));

    storage.RemoveNode(storage.FindNodeRef(L"A"));
    EXPECT_EQ(Content(), L"/");
}

TEST_F(TopologyStorageTest, BindsItsEntitiesToAnotherDatabaseByHandle) {
    const NodePtr node = AddNode(L"A", {});
    const SectionPtr section = AddSection(L"S", node, node);
    // The drawing is saved and opened as a new database, which makes the object ids stale while
    // the handles stay valid.
    OpenDrawing(SaveDrawing());
    Network().ResolveObjectIds();

    EXPECT_EQ(section->GetObjectId().database(), Database());
    // There is one pair only: the entry under the old id must not remain.
    EXPECT_THAT(Network().GetNodeByObjectIdMap(), ElementsAre(testing::Pair(IdOfHandle(node->GetHandle()), node)));
}

TEST_F(TopologyStorageTest, RemovesDeadEntitiesWithTheSectionsOfDeadNodes) {
    const NodePtr a = AddNode(L"A", {0, 0, 0}), b = AddNode(L"B", {1, 0, 0}), c = AddNode(L"C", {2, 0, 0});
    const SectionPtr orphan = AddSection(L"AB", a, b);
    AddSection(L"BC", b, c);
    Erase(*AddSection(L"CB", c, b));
    Erase(*a);
    // A is dead, and section AB goes with it, its drawing entity included. CB is dead itself,
    // while its nodes B and C live on with BC.
    Network().RemoveDeadEntities();

    storage = Network();
    EXPECT_EQ(Content(), L"BC/BC");
    EXPECT_TRUE(orphan->GetObjectId().isErased());
    EXPECT_TRUE(IsFree(0, 0));
}

TEST_F(TopologyStorageTest, ThePositionIndexFollowsNodesThatWereMoved) {
    const NodePtr a = AddNode(L"A", {0, 0, 0}), b = AddNode(L"B", {1, 0, 0});
    Erase(*AddNode(L"C", {2, 0, 0}));
    // A moves in the drawing alone, onto the old place of B, while B is bound to a new entity at
    // the old place of C, which is erased.
    CEntityPtr<AcDbEntity>(a->GetObjectId(), AcDb::kForWrite)->transformBy(AcGeMatrix3d::translation({1, 0, 0}));
    Network().RebindNode(b, AddToModelSpace(new AcDbBlockReference({2, 0, 4}, Database()->paperSpaceId())));
    Network().RemoveDeadEntities();

    EXPECT_THAT(b->GetPosition(), IsAt(2, 0, 4));
    EXPECT_TRUE(IsFree(0, 0));
    // A is here now, so dropping the old key of B must not free the position.
    EXPECT_FALSE(IsFree(1, 0));
    EXPECT_FALSE(IsFree(2, 0));
    EXPECT_EQ(Network().GetNodeByHandleMap().size(), 2u);
}

TEST_F(TopologyStorageTest, OutlivesItsDrawingHarmlessly) {
    const NodePtr node = AddNode(L"A", {});
    const SectionPtr section = AddSection(L"S", node, node);
    section->AddIntersectionPointGuid(L"P");
    StoreNetwork();
    acDocManagerPtr()->closeDocument(Document());

    // The ids and handles of the entities lead nowhere now, and the calls answer with nothing or
    // do nothing.
    EXPECT_EQ(node->GetSymbolRotation(), 0.0);
    EXPECT_THAT(CurrentAuxStorage().GetNodeMap(), IsEmpty());
    std::vector<NodePtr> points;
    section->GetIntersectionPoints(points);
    EXPECT_THAT(points, IsEmpty());
    AddIntersectionPointGuidToEntity(section->GetHandle(), L"P");
    EXPECT_FALSE(EntityHasIntersectionPoints(section->GetHandle()));
    CTopoEditor::AssignKindLayer(node.get(), LayerKind::kGeoPoint, nullptr);

    // Without a drawing nothing is stored, so the step holds nothing and the network stays as it was.
    auto& storages = *CTopologyMultiStorage::GetInstance();
    storages.LoadStep(boost::make_shared<CString>(kNetworkTopologyName), L"later");
    EXPECT_EQ(*storages.GetNetworkUndoStorage()->FindStep(L"later"), L"");
    EXPECT_EQ(FindNetworkNode(L"A"), node);
    CString name;
    EXPECT_EQ(Network().NextSectionName(name, false), L"0");

    // With the drawing gone no entity is alive, so the network ends up empty.
    Network().ResolveObjectIds();
    Network().RemoveDeadEntities();
    EXPECT_EQ(TopologyXml(Network()), L"<tpl><ns></ns><ss></ss></tpl>");
}

TEST_F(TopologyStorageTest, ImportsSymbolBlocksOncePerGraphicsId) {
    CNodeGfx graphics;
    graphics.SetBlockFolder(SourcePath("examples/support/symbols/"));
    graphics.SetBlockNameM(L"Manhole");
    graphics.SetBlockNameP(L"Missing");
    graphics.SetBlockNameCN(L"Connection");
    AcDbObjectId block;
    // One request imports the blocks of the other variants too, so the message about the missing
    // block appears although another was asked for.
    EXPECT_EQ(SymbolNameOf(storage.GetNodeSymbolBlock(block, &graphics, 2)), L"Manhole");
    EXPECT_THAT(Printed(), HasSubstr("Missing.dwg"));

    graphics.SetBlockNameP(L"PassThrough");
    // The failure is remembered under the graphics id: the corrected name is not tried, and
    // nothing is printed, until the cache is cleared.
    EXPECT_TRUE(storage.GetNodeSymbolBlock(block, &graphics, 1).isNull());
    EXPECT_EQ(Printed(), "");
    storage.ClearSymbolBlockCache();
    EXPECT_EQ(SymbolNameOf(storage.GetNodeSymbolBlock(block, &graphics, 1)), L"PassThrough");

    // A new id needs no clearing, as it has no entry in the cache yet. With a connection node set,
    // both variants give the same block.
    graphics.SetId(1);
    graphics.SetConnNode(1);
    for (const int variant : {1, 2})
        EXPECT_EQ(SymbolNameOf(storage.GetNodeSymbolBlock(block, &graphics, variant)), L"Connection");
    EXPECT_TRUE(storage.GetNodeSymbolBlock(block, nullptr, 2).isNull());
}

}  // namespace
}  // namespace TevGis::Topology
