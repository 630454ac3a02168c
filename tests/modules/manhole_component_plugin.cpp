// A plug-in module that registers the manhole component "BASE".

#include "tests/modules/test_manhole_plugin.h"

using namespace TevGis::Data;

namespace {

struct Base final : TestManholePlugin<IManholeComponentPlugin> {
    static constexpr unsigned kKind = 512;

    Base() : TestManholePlugin(L"BASE") {}

    void Initialize() override {
        // Registers a second, shared Base and not the static one below, since a shared pointer
        // that owned a static object would delete it.
        CManholePluginRegistry::GetInstance()->AddComponentPlugin(L"BASE", boost::make_shared<Base>(), kKind);
    }
};

}  // namespace

extern "C" KESTIL_API IManholeComponentPlugin* GetManholeComponentPlugin() {
    static Base plugin;
    return &plugin;
}
