#include "host/ui/dialog.h"

#include <algorithm>

#include "host/ui/message_pump.h"

CAdUiBaseDialog::CAdUiBaseDialog(UINT /*templateId*/, CWnd* parent, HINSTANCE /*resources*/) {
    Create(0, {}, parent);
}

BOOL CAdUiBaseDialog::PreTranslateMessage(MSG* message) {
    if (message->message != WM_KEYDOWN) return FALSE;
    switch (message->wParam) {
    case VK_TAB: FocusNextControl(); return TRUE;
    case VK_RETURN:
    case VK_ESCAPE: ShowWindow(SW_HIDE); return TRUE;
    default: return FALSE;
    }
}

// The first follows the last.
void CAdUiBaseDialog::FocusNextControl() {
    std::vector<CWnd*> controls;
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) controls.push_back(child);
    const auto focused = std::ranges::find(controls, GetFocus());
    if (focused != controls.end()) std::rotate(controls.begin(), focused + 1, controls.end());

    const auto next = std::ranges::find_if(
        controls, [](const CWnd* control) { return (control->GetStyle() & WS_TABSTOP) && control->IsWindowVisible(); });
    if (next != controls.end()) (*next)->SetFocus();
}
