#include "topology/systems/system_data.h"

#include "data/definitions/data_definition.h"
#include "tests/support/network_test.h"
#include "topology/systems/gis_system.h"
#include "topology/systems/system_manager.h"

namespace TevGis::Data::Internal {
namespace {

class SystemData : public NetworkTest {
protected:
    CDR_System reader;
    CDW_System writer;
    CDataDefinition definition{L"ID", L"KEY"};
    CDataBox value;
};

TEST_F(SystemData, WithoutASystemNothingIsReadOrWritten) {
    EXPECT_FALSE(writer.WriteEntity(&definition, nullptr, CDataBox(1), nullptr));
    EXPECT_FALSE(writer.RemoveEntity(&definition, nullptr, nullptr));
    EXPECT_FALSE(reader.ReadEntity(&definition, nullptr, value, nullptr, FALSE));
}

TEST_F(SystemData, TheContextNamesTheSystemAndNullIsTheCurrentOne) {
    UseSystems(LR"(<gisSystem id="1" name="A"/><gisSystem id="2" name="B"/>)");
    auto* const manager = System::CSystemManager::GetInstance();
    manager->GetSystems()->SetCurrentSystem(2);
    System::CGisSystem* const other = manager->FindSystemById(1);
    System::CGisSystem* const current = manager->FindSystemById(2);

    EXPECT_TRUE(writer.WriteObject(&definition, nullptr, CDataBox(1), nullptr));
    EXPECT_TRUE(writer.WriteEntity(&definition, nullptr, CDataBox(2), other));
    EXPECT_TRUE(reader.Read(L"KEY", value, current));
    EXPECT_EQ(value.GetShort(), 1);
    EXPECT_TRUE(reader.ReadObject(&definition, nullptr, value, other, FALSE));
    EXPECT_EQ(value.GetShort(), 2);

    EXPECT_TRUE(writer.RemoveObject(&definition, nullptr, other));
    EXPECT_FALSE(reader.Read(L"KEY", value, other));
    EXPECT_TRUE(value.IsNull());
    EXPECT_TRUE(reader.Read(L"KEY", value, nullptr));
}

}  // namespace
}  // namespace TevGis::Data::Internal
