/*
 * Checks how entity values are read, written and removed by the id of their definition. The
 * definition supplies the stored name, such as TG_ID_SYSTEM for SYSTEMID, and normally the value
 * becomes a property of the entity. An entity can instead direct its values to the extended data
 * of a drawing object.
 */
#include "data/definitions/data_api.h"
#include "data/definitions/data_configuration.h"
#include "foundation/cad/entity_ptr.h"
#include "tests/support/chain_text.h"
#include "tests/support/network_test.h"
#include "topology/entities/node.h"

namespace TevGis::Data {
namespace {

using EntityData = NetworkTest;

TEST_F(EntityData, AValueIsThePropertyOfItsStoredName) {
    Topology::CNode node;
    CDataBox value(L"untouched");
    EXPECT_FALSE(GetEntityDataById(L"SYSTEMID", &node, value));
    // A property that holds null counts as no value.
    node.SetPropertyValue(L"TG_ID_SYSTEM", CDataBox());
    EXPECT_FALSE(GetEntityDataById(L"SYSTEMID", &node, value));
    EXPECT_FALSE(GetEntityDataById(L"SYSTEMID", nullptr, value));
    // This id has no definition in the profile, so there is no name to store under.
    EXPECT_FALSE(SetEntityDataById(L"LEVEL_LINE_POSITION", &node, value));
    EXPECT_EQ(value.GetString(), L"untouched");

    EXPECT_TRUE(SetEntityDataById(L"SYSTEMID", &node, CDataBox(4)));
    // The stored text is the prefix 5003 followed by the value 4.
    EXPECT_EQ(node.PropertiesToXml(), LR"(<ps><p t="TG_ID_SYSTEM" v="50034"/></ps>)");
    EXPECT_TRUE(GetEntityDataById(L"SYSTEMID", &node, value));
    EXPECT_EQ(value.GetLong(), 4);

    EXPECT_TRUE(RemoveEntityDataById(L"SYSTEMID", &node));
    EXPECT_TRUE(node.GetPropertyMap().empty());
    // Removing an absent value still succeeds.
    EXPECT_TRUE(RemoveEntityDataById(L"SYSTEMID", &node));
}

TEST_F(EntityData, ScalingAppliesTheFactorButNotTheOffset) {
    CDataDefinition* flow = CDataConfiguration::GetInstance()->GetDefinition(L"FLOW_FULLFILLED");
    flow->SetOffset(1.0);
    Topology::CNode node;
    SetEntityData(flow, &node, CDataBox(0.25));
    CDataBox value;
    // The factor is 1000, so 0.25 becomes 250. The offset of 1 would show in the result if it were
    // applied.
    GetEntityData(flow, &node, value, TRUE);
    EXPECT_EQ(value.GetDouble(), 250.0);
    GetEntityData(flow, &node, value, FALSE);
    EXPECT_EQ(value.GetDouble(), 0.25);
}

TEST_F(EntityData, AnEntityMayKeepItsValuesOnItsDrawingObject) {
    // These two overrides move the values from the property map to the drawing object.
    struct DrawnNode : Topology::CNode {
        int Reserved7() const override { return 1; }
        AcDbObjectId GetReservedObjectId() const override { return GetObjectId(); }
    } node;
    CDataBox value;
    // Without an object id there is nowhere to store the value, and the property map isn't used
    // instead.
    EXPECT_FALSE(SetEntityDataById(L"SYSTEMID", &node, CDataBox(4)));
    EXPECT_FALSE(GetEntityDataById(L"SYSTEMID", &node, value));

    node.SetObjectId(AddNode(L"N", {})->GetObjectId());
    const auto stored = [&] { return ChainText(CEntityPtr<AcDbEntity>(node.GetObjectId(), AcDb::kForRead)->xData()); };
    EXPECT_TRUE(SetEntityDataById(L"SYSTEMID", &node, CDataBox(4)));
    // The number is written as a 1071 item even though it is small, unlike in the value export.
    EXPECT_EQ(stored(), "1001=TG_ID_SYSTEM 1071=4");
    EXPECT_TRUE(node.GetPropertyMap().empty());
    EXPECT_TRUE(GetEntityDataById(L"SYSTEMID", &node, value));
    EXPECT_EQ(value.GetLong(), 4);
    EXPECT_TRUE(RemoveEntityDataById(L"SYSTEMID", &node));
    EXPECT_EQ(stored(), "");
}

}  // namespace
}  // namespace TevGis::Data
