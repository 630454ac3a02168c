/*
 * Checks the base behaviour of topology entities: handles, property sets, the system an entity
 * belongs to, and the shared definitions. Copies and assignments share one property set instead of
 * duplicating it, so many tests change one holder and look at another. The system is looked up
 * from the SYSTEMID value and then remembered until it is reset or the systems are replaced.
 */
#include <functional>

#include <gmock/gmock.h>

#include "data/definitions/data_definition.h"
#include "tests/support/network_test.h"
#include "tests/support/thrown.h"
#include "topology/entities/entity_data_definitions.h"
#include "topology/systems/gis_system.h"

namespace TevGis::Topology {
namespace {

using Data::CDataBox;
using testing::ElementsAre;
using EntityTest = NetworkTest;

TEST_F(EntityTest, TakesOnlyAHandleThatNamesAnObject) {
    const NodePtr drawn = AddNode(L"A", {});
    CNode node;
    node.SetHandle(drawn->GetHandle());
    // This handle names no object, so the call is ignored and the earlier id stays.
    node.SetHandle(L"FFFFF");
    EXPECT_EQ(node.GetObjectId(), drawn->GetObjectId());

    node.SetObjectId({});
    EXPECT_TRUE(node.GetObjectId().isNull());
    // Clearing the object id leaves the handle text in place.
    EXPECT_EQ(node.GetHandle(), drawn->GetHandle());
}

TEST_F(EntityTest, ACopySharesTheValues) {
    CNode node;
    // The copy is made before any value exists, so even an empty set has to be shared.
    CNode copy(node);
    copy.SetName(L"MH1");
    EXPECT_EQ(node.getName(), L"MH1");
    EXPECT_EQ(node.PropertiesToXml(), LR"(<ps><p t="TG_NAME" v="5005MH1"/></ps>)");

    CSection section;
    section.SetPropertyValue(L"LL10", CDataBox(1.5));
    const CSection sectionCopy(section);
    section.SetPropertyValue(L"LL11", CDataBox(2.5));
    // The second value was written to the original after the copy was made, yet the copy has it.
    EXPECT_EQ(sectionCopy.GetPropertyMap().size(), 2u);
}

TEST_F(EntityTest, TheSetThatAnyoneHoldsIsTheEntitysOwnAndOutlivesIt) {
    auto node = std::make_unique<CNode>();
    node->SetPropertyValue(L"X", CDataBox(1));
    // Taken before the set is handed out, to show that handing it out doesn't replace the
    // property.
    const auto& held = node->FindProperty(L"X");
    const auto set = node->GetProperties();
    EXPECT_EQ(set, node->GetProperties());
    EXPECT_EQ(held->GetValue().GetShort(), 1);
    // Changes run both ways: Y goes in through the set and Z through the node.
    set->AddProperty(boost::make_shared<Data::CProperty>(L"Y", CDataBox(2)));
    node->SetPropertyValue(L"Z", CDataBox(3));
    EXPECT_EQ(node->GetIntValue(L"Y", 0), 2);
    EXPECT_TRUE(set->FindProperty(L"Z"));

    CNode assigned;
    assigned.SetPropertyValue(L"W", CDataBox(4));
    // Assignment drops the target's own set, W included, and takes the one of the node.
    assigned = *node;
    EXPECT_EQ(assigned.GetProperties(), set);
    EXPECT_FALSE(assigned.FindProperty(L"W"));
    // X, Y and Z live on through the remaining holders of the set.
    node.reset();
    EXPECT_EQ(assigned.GetPropertyMap().size(), 3u);

    const auto other = boost::make_shared<Data::CProperties>();
    assigned.SetProperties(other);
    EXPECT_TRUE(assigned.GetPropertyMap().empty());
    // Replacing the set of one entity leaves the old set untouched for others.
    EXPECT_EQ(set->GetMap().size(), 3u);
}

// However the set comes to be held by another, a map taken from the entity before stays the set in use.
TEST_F(EntityTest, TheMapTakenBeforeTheSetIsSharedStaysTheSetInUse) {
    // The ways to share: asking for the set, copying, assigning, and setting or merging an
    // entity's own set into itself. In the copy and assignment cases the other holder is already
    // gone when the checks run.
    const std::function<void(CNode&)> shares[] = {
        [](CNode& node) { node.GetProperties(); },
        [](CNode& node) { CNode copy(node); },
        [](CNode& node) {
            CNode other;
            other = node;
        },
        [](CNode& node) { node.SetProperties(node.GetProperties()); },
        [](CNode& node) { node.MergeProperties(node.GetProperties()); },
    };
    for (size_t way = 0; way < std::size(shares); ++way) {
        CNode node;
        node.SetPropertyValue(L"X", CDataBox(1));
        node.SetPropertyValue(L"Y", CDataBox(2));
        const Data::CProperties::Map& map = node.GetPropertyMap();
        // The address is compared later, so the value must not move in memory either.
        const CDataBox* before = &node.FindProperty(L"X")->GetValue();
        shares[way](node);
        EXPECT_EQ(&map, &node.GetPropertyMap()) << way;
        EXPECT_EQ(map.size(), 2u) << way;
        // A write after sharing must reach the map taken before, which grows from 2 to 3 entries.
        node.SetPropertyValue(L"Z", CDataBox(3));
        EXPECT_EQ(map.size(), 3u) << way;
        EXPECT_EQ(before, node.FindValue(L"X")) << way;
    }
}

TEST_F(EntityTest, AddingKeepsAPresentPropertyAndMergingReplacesIt) {
    CNode node;
    CNode other;
    node.SetPropertyValue(L"X", CDataBox(1));
    other.SetPropertyValue(L"X", CDataBox(2));
    // X is already present, so the value 1 stays.
    node.AddProperty(other.GetProperty(L"X"));
    EXPECT_EQ(node.GetIntValue(L"X", 0), 1);

    node.MergeProperties(other.GetProperties());
    // Merging a set into itself must do no harm.
    node.MergeProperties(node.GetProperties());
    // Merging took over the property object itself, so this later write through the other node
    // also shows in the first one.
    other.SetPropertyValue(L"X", CDataBox(3));
    EXPECT_EQ(node.GetIntValue(L"X", 0), 3);
}

TEST_F(EntityTest, TheValuesForACopyLeaveIdentityAndLabelsBehind) {
    CSection section;
    for (const auto* key :
         {L"TG_NAME", L"TG_LAB_HANDLES", L"IP", L"EQT", L"AP", L"LD", L"CP", L"ACH_CATCH_HANDLE", L"LL10"}) {
        section.SetPropertyValue(key, CDataBox(1));
    }
    const auto copy = section.GetPropertiesForCopy();
    // Eight of the nine keys stay behind; only the level line is a plain value that a copy may
    // take.
    ASSERT_THAT(copy->GetMap(), ElementsAre(testing::Key(L"LL10")));

    // The property is a new object here, so changing it leaves the section at 1. Ordinary copies
    // of an entity would share it.
    copy->FindProperty(L"LL10")->SetValue(CDataBox(2));
    EXPECT_EQ(section.GetIntValue(L"LL10", 0), 1);
    EXPECT_EQ(section.GetPropertyMap().size(), 9u);
}

TEST_F(EntityTest, LooksForItsSystemUntilItFindsOne) {
    CNode node;
    EXPECT_EQ(node.GetSystem(), nullptr);
    node.SetPropertyValue(L"TG_ID_SYSTEM", CDataBox());
    // A null id throws, whereas a missing id simply gives no system.
    EXPECT_EQ(ThrownBy([&] { node.GetSystem(); }), L"Data Layer exception: Null value");
    SetValue(node, L"SYSTEMID", 1);
    // The failed search isn't remembered, so the same node finds the system once it is loaded.
    EXPECT_EQ(node.GetSystem(), nullptr);

    UseSystems(LR"(<gisSystem id="1"/><gisSystem id="2"/>)");
    ASSERT_NE(node.GetSystem(), nullptr);
    SetValue(node, L"SYSTEMID", 2);
    // The found system is kept even though SYSTEMID now says 2; only a reset makes the node look
    // again.
    EXPECT_EQ(node.GetSystem()->GetId(), 1);
    node.ResetSystem();
    EXPECT_EQ(node.GetSystem()->GetId(), 2);
}

TEST_F(EntityTest, NeverAnswersADestroyedSystem) {
    CNode node;
    SetValue(node, L"SYSTEMID", 1);
    for (const CString name : {L"first", L"reloaded"}) {
        // The second round replaces the systems while the node still remembers the first one,
        // which must not be answered again.
        UseSystems(CString(LR"(<gisSystem id="1" name=")") + name + L"\"/>");
        ASSERT_NE(node.GetSystem(), nullptr);
        EXPECT_EQ(node.GetSystem()->GetName(), name);
    }
    // Closing the document takes its systems away, so the remembered one is dropped too.
    acDocManagerPtr()->closeDocument(Document());
    EXPECT_EQ(node.GetSystem(), nullptr);
}

TEST(EntityDataDefinitions, HoldsWhatTheProfileDefines) {
    const CEntityDataDefinitions& definitions = *CEntityDataDefinitions::GetInstance();
    EXPECT_EQ(definitions.GetLevelLine1()->GetEedTag(), L"LL11");
    EXPECT_EQ(definitions.GetTerrainElev(1)->GetEedTag(), L"TH1");
    EXPECT_EQ(definitions.GetTerrainElev(10)->GetEedTag(), L"TH10");
    // Terrain indexes run from 1 to 10; either neighbour gives null and not an error.
    EXPECT_EQ(definitions.GetTerrainElev(0), nullptr);
    EXPECT_EQ(definitions.GetTerrainElev(11), nullptr);
    EXPECT_EQ(definitions.GetLevelLinePosition(), nullptr);
}

}  // namespace
}  // namespace TevGis::Topology
