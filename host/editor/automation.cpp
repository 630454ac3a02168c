#include "host/editor/automation.h"

bool AutomationApplication::get_ActiveDocument(AcApDocument** document) const {
    *document = acDocManagerPtr()->curDocument();
    return *document != nullptr;
}

AutomationApplication* acedGetIDispatch(bool) {
    static AutomationApplication application;
    return &application;
}
