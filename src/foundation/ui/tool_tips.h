// Tool tips for a part of a window or for a whole control.
#pragma once

#include <cstdint>

#include "host/ui/controls.h"

namespace TevGis::Utility {

class CMyToolTipCtrl : public CToolTipCtrl {
public:
    // The window may be null.
    BOOL AddRectTool(CWnd* window, const CString& text, const CRect& rectangle, uintptr_t id);
    BOOL AddWindowTool(CWnd* control, const CString& text);

private:
    BOOL AddTool(TOOLINFOW tool, const CString& text);
};

}  // namespace TevGis::Utility
