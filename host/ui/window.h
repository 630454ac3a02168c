// Windows without a screen: a tree of rectangles that take the focus, receive messages and are painted in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/os/types.h"

using UINT = unsigned int;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;

inline constexpr UINT WM_PAINT = 0xF;

inline constexpr UINT WS_TABSTOP = 0x10000;
inline constexpr UINT WS_VISIBLE = 0x10000000;
inline constexpr UINT WS_EX_TRANSPARENT = 0x20;

inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOW = 5;

inline constexpr UINT GW_HWNDNEXT = 2;
inline constexpr UINT GW_CHILD = 5;

inline constexpr UINT SWP_NOSIZE = 0x1;
inline constexpr UINT SWP_NOMOVE = 0x2;
inline constexpr UINT SWP_NOZORDER = 0x4;
inline constexpr UINT SWP_NOACTIVATE = 0x10;
inline constexpr UINT SWP_SHOWWINDOW = 0x40;

inline constexpr UINT RDW_INVALIDATE = 0x1;
inline constexpr UINT RDW_ERASE = 0x4;
inline constexpr UINT RDW_ALLCHILDREN = 0x80;
inline constexpr UINT RDW_FRAME = 0x400;

// In pixels; the right and bottom edges lie just outside.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    void OffsetRect(int x, int y) { *this = {left + x, top + y, right + x, bottom + y}; }
    // Becomes what the two share; FALSE, and all zero, when that is nothing.
    BOOL IntersectRect(const CRect* first, const CRect* second);
    bool operator==(const CRect&) const = default;
};

class CRuntimeClass;
class CWnd;
struct MSG;

namespace Gdiplus {
class Bitmap;
}

// A window is its own handle.
using HWND = CWnd*;

// A window has no border, so all of it is client area. It does not own its children.
class CWnd {
public:
    CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    virtual ~CWnd();

    virtual const CRuntimeClass* GetRuntimeClass() const;

    // Makes it the parent's last child. The rectangle is in the parent's coordinates or, without one, the screen's.
    void Create(UINT style, const CRect& rectangle, CWnd* parent = nullptr);

    CWnd* GetParent() const { return m_parent; }
    // The first child or the next sibling; null when there is none.
    CWnd* GetWindow(UINT relation) const;

    void MoveWindow(const CRect& rectangle) { m_rectangle = rectangle; }
    // Also puts it behind the given sibling or, without one, first among them.
    void SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags);
    void GetClientRect(CRect* rectangle) const { *rectangle = {0, 0, m_rectangle.Width(), m_rectangle.Height()}; }
    // In screen coordinates.
    void GetWindowRect(CRect* rectangle) const;
    void ScreenToClient(CRect* rectangle) const;

    UINT GetStyle() const { return m_style; }
    UINT GetExStyle() const { return m_extendedStyle; }
    // Flags other than 0 go to SetWindowPos.
    void ModifyStyleEx(UINT remove, UINT add, UINT flags = 0);

    void ShowWindow(int command);
    // Whether it is shown, and all windows above it in the tree too.
    BOOL IsWindowVisible() const;

    // A visible window that the rectangle touches (null: all of it) gets one WM_PAINT, and is then painted in full.
    void InvalidateRect(const CRect* rectangle, BOOL erase = TRUE);
    void RedrawWindow(const CRect* rectangle, UINT flags);
    // What is painted at that point of it, by whichever window, as 0xAARRGGBB; 0 where nothing is.
    uint32_t GetPixel(int x, int y) const;

    void SetFocus();
    static CWnd* GetFocus();

    LRESULT SendMessageW(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Sees a queued message for itself or a window below it first; TRUE keeps it from being dispatched.
    virtual BOOL PreTranslateMessage(MSG* message);
    // Handles one message; a plain window knows only WM_PAINT.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

protected:
    virtual void OnPaint() {}

private:
    friend class CPaintDC;

    void LeaveParent();
    void Present(const Gdiplus::Bitmap& layer, int x, int y);

    CRect m_rectangle;
    UINT m_style = 0;
    UINT m_extendedStyle = 0;
    CWnd* m_parent = nullptr;
    std::vector<CWnd*> m_children;
    std::unique_ptr<Gdiplus::Bitmap> m_surface;  // Only the root of a tree has one.
};
