// A module that refuses to start.

#include "host/editor/application.h"

namespace {

class RefusingApp : public AcRxArxApp {
public:
    AcRx::AppRetCode On_kInitAppMsg(void*) override { return AcRx::kRetError; }
    void RegisterServerComponents() override {}
};

}  // namespace

IMPLEMENT_ARX_ENTRYPOINT(RefusingApp);
