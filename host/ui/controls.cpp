#include "host/ui/controls.h"

#include "host/editor/support_path.h"
#include "host/ui/painting.h"

BOOL CAdUiBitmapButton::AutoLoad() {
    CString name;
    CString path;
    if (!OnGetTipText(name) || acedFindFile(name + L".bmp", path) != RTNORM) return FALSE;
    const HBITMAP bitmap = Gdiplus::Bitmap::FromFile(path).GetHBITMAP(GetSysColor(COLOR_BTNFACE));
    if (!bitmap) return FALSE;
    SendMessageW(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
    m_foundBitmap.Attach(bitmap);
    return TRUE;
}

BOOL CAdUiBitmapButton::OnGetTipText(CString&) {
    return FALSE;
}

LRESULT CAdUiBitmapButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != BM_GETIMAGE && message != BM_SETIMAGE) return CWnd::WindowProc(message, wParam, lParam);
    const LRESULT shown = wParam == m_imageKind ? m_shownImage : 0;
    if (message == BM_SETIMAGE) {
        m_imageKind = wParam;
        m_shownImage = lParam;
    }
    return shown;
}

LRESULT CToolTipCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != TTM_ADDTOOLW) return CWnd::WindowProc(message, wParam, lParam);
    const auto* info = reinterpret_cast<const TOOLINFOW*>(lParam);
    if (!info || info->cbSize != sizeof(TOOLINFOW)) return FALSE;
    m_tools.push_back({*info, info->lpszText ? info->lpszText : L""});
    m_tools.back().info.lpszText = nullptr;
    return TRUE;
}
