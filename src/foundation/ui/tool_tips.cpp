/*
 * Registers tool tips by filling in a TOOLINFOW and sending it through AddTool. TTF_SUBCLASS lets
 * the tip control watch the window's mouse messages by itself, so nobody has to relay them.
 */
#include "foundation/ui/tool_tips.h"

namespace TevGis::Utility {

BOOL CMyToolTipCtrl::AddRectTool(CWnd* window, const CString& text, const CRect& rectangle, uintptr_t id) {
    return AddTool({.uFlags = TTF_SUBCLASS, .hwnd = window, .uId = id, .rect = rectangle}, text);
}

BOOL CMyToolTipCtrl::AddWindowTool(CWnd* control, const CString& text) {
    // TTF_IDISHWND makes the id stand for the control itself, so no rectangle is needed.
    const auto id = reinterpret_cast<uintptr_t>(control);
    return AddTool({.uFlags = TTF_IDISHWND | TTF_SUBCLASS, .hwnd = control->GetParent(), .uId = id}, text);
}

BOOL CMyToolTipCtrl::AddTool(TOOLINFOW tool, const CString& text) {
    tool.cbSize = sizeof tool;
    tool.hinst = GetOwnResourceHandle();
    tool.lpszText = text.GetString();
    return static_cast<BOOL>(SendMessageW(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)));
}

}  // namespace TevGis::Utility
