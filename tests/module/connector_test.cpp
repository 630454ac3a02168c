// A client of the real module: everything here goes through what KestilInterface.arx exports.
#include "kestil/connector.h"

#include <gmock/gmock.h>

#include "host/database/entities/point.h"
#include "host/os/format.h"
#include "tests/support/drawing_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ConnectorTest : public DrawingTest {
protected:
    static void StoreSystems(std::wstring_view text) { StoreText(L"TEVGIS_SYSTEMS", L"SYSTEM_DEFINITION", text); }
    static void StoreTopology(std::wstring_view text) { StoreText(L"TEVX_NETWORKTOPOLOGY", L"XML", text); }

    // The attributes and properties of an entity with a drawing object of its own.
    static CString Entity(std::wstring_view guid, std::wstring_view systemId) {
        // The text starts inside an open tag and closes it after the attributes, so callers write
        // "<n %s</n>" around it. Each call adds a real point to the current drawing, which gives
        // the entity a handle that can be resolved.
        return FormatText(LR"(g="%s" h="%s" pos="50091=C2=892=C2=893"><ps><p t="TG_ID_SYSTEM" v="%s"/></ps>)", guid,
                          AddToModelSpace(new AcDbPoint()).handle().ascii(), systemId);
    }

    static std::vector<CKestilSystem*> Systems() {
        std::vector<CKestilSystem*> systems;
        CKestilConnector::GetSystems(systems);
        return systems;
    }

    // Without a system all nodes are listed, including those that belong to none.
    static std::vector<CKestilNode*> Nodes(const CKestilSystem* system = nullptr) {
        std::vector<CKestilNode*> nodes;
        CKestilConnector::GetSystemNodes(nodes, system);
        return nodes;
    }

    static std::vector<std::wstring> NodeGuids(const CKestilSystem* system) {
        std::vector<std::wstring> guids;
        for (CKestilNode* node : Nodes(system)) guids.push_back(node->getGuid());
        return guids;
    }
};

}  // namespace

// Systems and network have different lifetimes: Open() reads the systems only when none are held,
// but reads the network each time. Before the first Open() both are simply empty.
TEST_F(ConnectorTest, SystemsStayUntilCloseAndTheNetworkFollowsEveryOpen) {
    std::vector<CKestilSystem*> none;
    EXPECT_EQ(CKestilConnector::IsOpen(), 0);
    EXPECT_EQ(CKestilConnector::GetSystems(none), 0);
    EXPECT_THAT(Nodes(), IsEmpty());

    OpenSampleDrawing("town.dxf");
    ASSERT_EQ(CKestilConnector::Open(), 1);
    ASSERT_EQ(Systems().size(), 2u);
    EXPECT_GT(Nodes().size(), 5u);

    OpenDrawing(SourcePath("examples/mill-lane.dxf"));
    ASSERT_EQ(CKestilConnector::Open(), 1);
    // The name still comes from the town drawing, while the five nodes are already those of the
    // second drawing.
    EXPECT_EQ(Systems()[0]->getName(), L"Sewer");
    EXPECT_EQ(Nodes(Systems()[0]).size(), 5u);

    // Close() lets go of the systems but leaves the network readable. Only the next Open() picks
    // up the systems of the current drawing.
    CKestilConnector::Close();
    EXPECT_EQ(CKestilConnector::IsOpen(), 0);
    EXPECT_EQ(Nodes().size(), 5u);
    ASSERT_EQ(CKestilConnector::Open(), 1);
    EXPECT_EQ(Systems()[0]->getName(), L"Mill Lane");

    // A drawing without stored texts is no failure: Open() succeeds and the previous network is
    // gone.
    NewDrawing();
    EXPECT_EQ(CKestilConnector::Open(), 1);
    EXPECT_THAT(Nodes(), IsEmpty());
}

TEST_F(ConnectorTest, EntitiesOutliveTheirDrawing) {
    AcApDocument* town = OpenSampleDrawing("town.dxf");
    CKestilConnector::Open();
    CKestilNode* node = Nodes(Systems()[0]).at(0);
    std::vector<CKestilSection*> sections;
    CKestilConnector::GetSystemSections(sections, Systems()[0]);
    CKestilSection* section = sections.at(0);
    // The town is closed last, after all others, so that no document is left when the entities are
    // asked again.
    for (AcApDocument* document : acDocManagerPtr()->documents()) {
        if (document != town) acDocManagerPtr()->closeDocument(document);
    }
    acDocManagerPtr()->closeDocument(town);

    int type = 0;
    double level = 0.0;
    // Names and links between entities are held by the entities themselves and stay readable.
    // Details that need the drawing, such as the manhole, report false, and the object id no
    // longer opens anything.
    EXPECT_EQ(node->getName(), L"MH10");
    EXPECT_FALSE(node->getManhole(type, level, level, level, level, level));
    EXPECT_FALSE(AcDbObjectPointer<AcDbEntity>(node->getObjectId()));
    int kind = 0, buhu = 0;
    std::wstring pipe, material;
    EXPECT_EQ(section->getName(), L"S21");
    ASSERT_NE(section->getStartNode(), nullptr);
    EXPECT_EQ(section->getStartNode()->getName(), L"MH22");
    EXPECT_FALSE(section->getPipe(kind, pipe, material, level, buhu, level, level));
    // Open() succeeds even when no drawing is there to read.
    EXPECT_EQ(CKestilConnector::Open(), 1);
}

TEST_F(ConnectorTest, ANodeBelongsToItsOwnSystemOrWhenSharedToThoseOfItsSections) {
    // "gone" names no section of the topology and must be passed over without harm.
    const CString links = LR"(<css><cs g="gone"/><cs g="s1"/><cs g="s2"/></css>)";
    StoreSystems(LR"(<gisSystems><gisSystem id="12"/><gisSystem id="2"/><gisSystem id="3"/></gisSystems>)");
    StoreTopology(FormatText(
        LR"(<tpl><ns><n %s</n><n %s</n><n m="1" %s%s</n><n m="1" %s%s</n></ns><ss><s %s</s><s %s</s></ss></tpl>)",
        Entity(L"text", L"500512"), Entity(L"real", L"500112.7"), Entity(L"shared", L"50033"), links,
        Entity(L"unassigned", L"0"), links, Entity(L"s1", L"500312"), Entity(L"s2", L"50032")));
    ASSERT_EQ(CKestilConnector::Open(), 1);

    // The nodes come sorted by their guid, not in the stored order, which begins with "text".
    EXPECT_THAT(NodeGuids(nullptr), ElementsAre(L"real", L"shared", L"text", L"unassigned"));
    // "text" and "real" both land in system 12, though one value ends in 12 and the other in 12.7:
    // the fraction is dropped. "shared" is here because its section s1 is.
    EXPECT_THAT(NodeGuids(Systems()[0]), ElementsAre(L"real", L"shared", L"text"));
    EXPECT_THAT(NodeGuids(Systems()[1]), ElementsAre(L"shared"));
    // The shared node names system 3 itself, but the systems of its sections decide, so system 3
    // stays empty. "unassigned" has the same links and still belongs to no system.
    EXPECT_THAT(NodeGuids(Systems()[2]), IsEmpty());

    std::vector<CKestilSection*> sections;
    CKestilConnector::GetSystemSections(sections, Systems()[1]);
    // The call appends to the vector instead of clearing it: one section of system 2 and then both
    // sections make three.
    CKestilConnector::GetSystemSections(sections, nullptr);
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0]->getGuid(), L"s2");
}

TEST_F(ConnectorTest, NewerSystemsRaiseOnceAndLeaveAnEmptySet) {
    StoreSystems(LR"(<gisSystems version="2"><gisSystem/></gisSystems>)");
    try {
        CKestilConnector::Open();
        ADD_FAILURE() << "a newer version was read";
    } catch (TevGis::ConfigurationFileException* exception) {
        // The exception is thrown as a pointer, and the one who catches it has to release it with
        // Delete().
        exception->Delete();
    }
    // The failed read still counts as open, with an empty set. The next Open() therefore does not
    // read the systems again and does not raise a second time.
    EXPECT_EQ(CKestilConnector::IsOpen(), 1);
    EXPECT_EQ(CKestilConnector::Open(), 1);
    EXPECT_THAT(Systems(), IsEmpty());
}

TEST_F(ConnectorTest, ADamagedTopologyIsReportedAndWhatCanBeReadIsHandedOver) {
    // The "ss" element is never closed. The node stands before the damage, so it is kept although
    // Open() returns 0.
    StoreTopology(FormatText(L"<tpl><ns><n %s</n></ns><ss></tpl>", Entity(L"kept", L"50031")));
    EXPECT_EQ(CKestilConnector::Open(), 0);
    EXPECT_THAT(Printed(), testing::MatchesRegex("\n[^\n]*TEVX_NETWORKTOPOLOGY/XML is damaged: [^\n]*'ss'[^\n]*"));
    EXPECT_THAT(NodeGuids(nullptr), ElementsAre(L"kept"));

    // Both texts mean that nothing is stored, which is no damage and prints nothing.
    for (const wchar_t* text : {L"", L"nullData"}) {
        StoreTopology(text);
        EXPECT_EQ(CKestilConnector::Open(), 1);
        EXPECT_EQ(Printed(), "");
    }
}

TEST_F(ConnectorTest, DamagedSystemsAreReportedOnce) {
    StoreSystems(LR"(<gisSystems><gisSystem id="1"></gisSystems>)");
    StoreTopology(FormatText(L"<tpl><ns><n %s</n></ns></tpl>", Entity(L"kept", L"50031")));
    EXPECT_EQ(CKestilConnector::Open(), 0);
    EXPECT_THAT(Printed(), testing::MatchesRegex("\n[^\n]*TEVGIS_SYSTEMS/SYSTEM_DEFINITION is damaged: [^\n]*"));
    EXPECT_EQ(CKestilConnector::IsOpen(), 1);
    EXPECT_THAT(Systems(), IsEmpty());

    // The empty set from the first call is kept, so only the network is read now and the damage is
    // not reported again.
    EXPECT_EQ(CKestilConnector::Open(), 1);
    EXPECT_EQ(Printed(), "");
    EXPECT_THAT(NodeGuids(nullptr), ElementsAre(L"kept"));
}
