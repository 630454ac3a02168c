// The host's dialog: a window whose controls are walked with Tab, and which Enter and Escape close.
#pragma once

#include "host/os/resources.h"
#include "host/ui/window.h"

class CAdUiBaseDialog : public CWnd {
public:
    // The host reads no templates: a dialog starts hidden and empty, and creates its controls itself.
    explicit CAdUiBaseDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resources = nullptr);

    BOOL PreTranslateMessage(MSG* message) override;

private:
    void FocusNextControl();
};
