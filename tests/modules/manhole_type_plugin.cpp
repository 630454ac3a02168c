// A plug-in module that registers the manhole type "ROUND" and a handler for the pipes of the sample drawings.

#include "catalog/pipes/pipe_manager.h"
#include "tests/modules/round_pipe_handler.h"
#include "tests/modules/test_manhole_plugin.h"

using namespace TevGis::Data;

namespace {

struct RoundManhole final : TestManholePlugin<IManholeTypePlugin> {
    RoundManhole() : TestManholePlugin(L"ROUND") {}

    void Initialize() override {
        CManholePluginRegistry::GetInstance()->AddTypePlugin(L"ROUND", boost::make_shared<RoundManhole>());
        CPipeManager::GetInstance()->RegisterHandler(L"PIPETYP0", boost::make_shared<RoundPipeHandler>());
    }
};

}  // namespace

extern "C" KESTIL_API IManholeTypePlugin* GetManholePlugin() {
    static RoundManhole plugin;
    return &plugin;
}
