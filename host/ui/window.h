// Windows without a screen: each has a rectangle, can take the focus and receives messages.
#pragma once

#include <cstdint>

using UINT = unsigned int;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;

// In pixels; the right and bottom edges lie just outside.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const CRect&) const = default;
};

class CWnd;

// A window is its own handle.
using HWND = CWnd*;

class CWnd {
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    virtual ~CWnd();

    void MoveWindow(const CRect& rectangle) { m_rectangle = rectangle; }
    void GetClientRect(CRect* rectangle) const { *rectangle = {0, 0, m_rectangle.Width(), m_rectangle.Height()}; }

    void SetFocus();
    static CWnd* GetFocus();

    // Handles one message; a plain window ignores them all.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

private:
    CRect m_rectangle;
};
