// A module that tells what the host does with it, and whose commands succeed or fail in every way.

#include <stdexcept>

#include "host/editor/application.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/support_path.h"
#include "host/os/code_page.h"
#include "host/os/exception.h"

namespace {

// Holds a message of two lines, so whoever reports it has to cope with a line break inside the
// text.
class Complaint : public CException {
public:
    CString GetErrorMessage() const override { return L"first line\nsecond line"; }
};

void Greet() {
    acutPrintf(L"\nGr\u00FC\u00DFe, 100%% from %s", AnsiCodePage().Decode("\xE8"));
}

void Locate() {
    CString path = L"nowhere";
    // The path already holds a text before the search, so the printed line shows whether the
    // search wrote a result into it.
    acedFindFile(L"wanted.ini", path);
    acutPrintf(L"\n%s", path);
}

void Complain() {
    // Thrown as a pointer to a heap object: a handler that catches by reference misses it, and
    // whoever catches it has to free it.
    throw new Complaint;
}

void Break() {
    // Thrown by value and unrelated to CException, so it needs another handler than the exception
    // of Complain.
    throw std::runtime_error("broken");
}

class GreetingApp : public AcRxArxApp {
public:
    GreetingApp()
        : AcRxArxApp({{L"GREETING", L"greet", L"hallo", ACRX_CMD_MODAL, Greet},
                      {L"GREETING", L"locate", L"locate", ACRX_CMD_MODAL, Locate},
                      {L"GREETING", L"complain", L"complain", ACRX_CMD_MODAL, Complain},
                      {L"GREETING", L"break", L"break", ACRX_CMD_MODAL, Break}}) {}
    ~GreetingApp() override { acutPrintf(L"[freed]"); }

    void RegisterServerComponents() override { acutPrintf(L"[init]"); }
    AcRx::AppRetCode On_kLoadDwgMsg(void*) override { return Tell(L"load drawing"); }
    AcRx::AppRetCode On_kUnloadDwgMsg(void*) override { return Tell(L"unload drawing"); }
    AcRx::AppRetCode On_kUnloadAppMsg(void* packet) override {
        // The answer of Tell is dropped here, because the base class decides what the host gets
        // back.
        Tell(acDocManagerPtr()->curDocument() ? L"unload with a document" : L"unload");
        return AcRxArxApp::On_kUnloadAppMsg(packet);
    }

private:
    static AcRx::AppRetCode Tell(const wchar_t* event) {
        acutPrintf(L"[%s]", event);
        return AcRx::kRetOK;
    }
};

}  // namespace

IMPLEMENT_ARX_ENTRYPOINT(GreetingApp);
