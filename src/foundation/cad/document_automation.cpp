#include "foundation/cad/document_automation.h"

#include "host/editor/automation.h"

int InvokeActiveDocumentMethod() {
    const AutomationApplication* application = acedGetIDispatch(false);
    AcApDocument* document = nullptr;
    if (application && application->get_ActiveDocument(&document) && document) document->Regen();
    return kAutomationDone;
}

int ActiveDocumentNoOp() {
    return kAutomationDone;
}
