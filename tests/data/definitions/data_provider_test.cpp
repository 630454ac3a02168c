#include <dlfcn.h>

#include "data/definitions/data_configuration.h"
#include "host/os/unicode.h"
#include "tests/support/programs.h"

namespace TevGis::Data {
namespace {

bool IsLoaded(const std::string& path) {
    void* const handle = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

TEST(DataProviders, AModuleIsListedOnceAndFreedWithTheList) {
    const std::string path = BuiltFile("TestDataProvider.arx");
    CDataProviderInfo* const info = CDataConfiguration::GetInstance()->LoadProviderModule(FromUtf8(path));
    ASSERT_NE(info, nullptr);
    {
        CDataProviderList providers;
        EXPECT_EQ(providers.Register(*info), nullptr);
        const CDataProviderInfo* const known = providers.Register(*info);
        ASSERT_NE(known, nullptr);
        EXPECT_NE(known, info);
        EXPECT_EQ(known->name, L"Test provider");
        EXPECT_TRUE(IsLoaded(path));
    }
    EXPECT_FALSE(IsLoaded(path));
}

TEST(DataProviders, AMissingFileOrEntryGivesNone) {
    CDataConfiguration& configuration = *CDataConfiguration::GetInstance();
    EXPECT_EQ(configuration.LoadProviderModule(FromUtf8(BuiltFile("Missing.arx"))), nullptr);
    EXPECT_EQ(configuration.LoadProviderModule(FromUtf8(BuiltFile("libkestil-host.so"))), nullptr);
}

}  // namespace
}  // namespace TevGis::Data
