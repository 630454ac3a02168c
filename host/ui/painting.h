// What a window paints with.
#pragma once

#include "host/ui/picture.h"
#include "host/ui/window.h"

inline constexpr int COLOR_BTNFACE = 15;

// 0 for a colour that the host does not have.
constexpr ARGB GetSysColor(int index) {
    return index == COLOR_BTNFACE ? 0xFFF0F0F0 : 0;
}

// A clear canvas of the window's size, which is laid over what the window shows when the painting ends.
class CPaintDC {
public:
    explicit CPaintDC(CWnd* window);
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;
    ~CPaintDC();

    void FillSolidRect(const CRect* rectangle, ARGB colour);
    Gdiplus::Bitmap& Canvas() { return m_canvas; }

private:
    CWnd* m_window;
    Gdiplus::Bitmap m_canvas;
};
