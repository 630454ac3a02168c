// The application as other programs drive it.
#pragma once

#include "host/editor/document.h"

class AutomationApplication {
public:
    // False, and a null document, when no drawing is open.
    bool get_ActiveDocument(AcApDocument** document) const;
};

// The object lives as long as the process, so references to it are not counted.
AutomationApplication* acedGetIDispatch(bool addReference);
