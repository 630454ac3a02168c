// Loads and unloads the real module in this process, which therefore must not be linked to it.
#include <dlfcn.h>

#include "host/editor/application.h"
#include "host/os/modules.h"
#include "host/os/unicode.h"
#include "tests/support/drawing_test.h"

using ModuleLoadingTest = DrawingTest;

TEST_F(ModuleLoadingTest, LeavesNoCommandAndNoListenerBehind) {
    OpenSampleDrawing("town.dxf");
    const std::string path = BuiltFile("KestilInterface.arx");
    // Counted after the drawing is open and before the module is loaded, so a difference can only
    // come from the module.
    const size_t listeners = acDocManagerPtr()->reactorCount();
    const HMODULE module = LoadLibraryW(FromUtf8(path));
    ASSERT_TRUE(module) << ToUtf8(GetLoadError());
    const auto send = GetProcAddress<AcRx::AppRetCode(AcRx::AppMsgCode, void*)>(module, "acrxEntryPoint");

    AcRxAppState state;
    ASSERT_EQ(send(AcRx::kInitAppMsg, &state), AcRx::kRetOK);
    EXPECT_TRUE(state.unlocked && state.mdiAware);
    EXPECT_EQ(acedRegCmds()->lookupCmd(L"test")->group, L"TEVXKestilInterface");
    EXPECT_EQ(acedRegCmds()->lookupCmd(L"test")->flags, ACRX_CMD_TRANSPARENT);
    // Loading alone registers no listener. The first command does, as the check further down
    // shows.
    EXPECT_EQ(acDocManagerPtr()->reactorCount(), listeners);

    acedRegCmds()->execute(L"test");
    // Printed() hands over what was printed since it was last asked, so the second run is compared
    // on its own.
    const std::string firstRun = Printed();
    acedRegCmds()->execute(L"test");
    EXPECT_EQ(Printed(), firstRun);
    EXPECT_GT(acDocManagerPtr()->reactorCount(), listeners);

    // The module must take back its command and listeners while its code is still mapped, so this
    // message comes before FreeLibrary().
    ASSERT_EQ(send(AcRx::kUnloadAppMsg, &state), AcRx::kRetOK);
    ASSERT_TRUE(FreeLibrary(module));
    // With RTLD_NOLOAD, dlopen only finds a library that is still in memory, so null proves that
    // it is gone.
    EXPECT_EQ(dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
    EXPECT_EQ(acedRegCmds()->lookupCmd(L"test"), nullptr);
    EXPECT_EQ(acDocManagerPtr()->reactorCount(), listeners);
}
