// The module's application object and its entry points. Loading adds one command and creates nothing else.
#include "host/editor/application.h"

#include "module/test_command.h"

class CKestilInterfaceApp final : public AcRxArxApp {
public:
    CKestilInterfaceApp()
        : AcRxArxApp({{.group = L"TEVXKestilInterface",
                       .globalName = L"test",
                       .localName = L"test",
                       .flags = ACRX_CMD_TRANSPARENT,
                       .function = TestCommand}}) {}

    void RegisterServerComponents() override {}
};

IMPLEMENT_ARX_ENTRYPOINT(CKestilInterfaceApp);
