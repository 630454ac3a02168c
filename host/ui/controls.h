// The host's controls that the framework builds on: a static field, a picture button and tool tips.
#pragma once

#include <memory>
#include <vector>

#include "host/os/cstring.h"
#include "host/ui/picture.h"
#include "host/ui/window.h"

class CStatic : public CWnd {};

// Owns a bitmap handle.
class CBitmap {
public:
    // Deletes the one that it had.
    void Attach(HBITMAP handle) { m_handle.reset(handle); }
    HBITMAP GetSafeHandle() const { return m_handle.get(); }

private:
    std::unique_ptr<BitmapHandle, decltype(&DeleteObject)> m_handle{nullptr, DeleteObject};
};

// A module's bitmap in the system's colours. Those are the standard ones here, so its greys stay as they are.
inline HBITMAP CreateMappedBitmap(HINSTANCE module, uint32_t id) {
    return static_cast<HBITMAP>(LoadImageW(module, id, IMAGE_BITMAP, 0, 0, 0));
}

// Both take IMAGE_BITMAP or IMAGE_ICON, and answer the image of that kind that the button had.
inline constexpr UINT BM_GETIMAGE = 0xF6;
inline constexpr UINT BM_SETIMAGE = 0xF7;

// Shows one image, which stays the sender's.
class CAdUiBitmapButton : public CWnd {
public:
    // Shows the picture on the support path that is named after the tip's text, with ".bmp".
    BOOL AutoLoad();

    void SetIsToolButton(BOOL isToolButton) { m_isToolButton = isToolButton; }
    BOOL IsToolButton() const { return m_isToolButton; }

    // FALSE when the button has no tip.
    virtual BOOL OnGetTipText(CString& text);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    WPARAM m_imageKind = IMAGE_BITMAP;
    LPARAM m_shownImage = 0;
    CBitmap m_foundBitmap;
    BOOL m_isToolButton = FALSE;
};

inline constexpr UINT TTM_ADDTOOLW = 0x432;

inline constexpr UINT TTF_IDISHWND = 0x1;
inline constexpr UINT TTF_SUBCLASS = 0x10;

struct TOOLINFOW {
    UINT cbSize = 0;
    UINT uFlags = 0;
    HWND hwnd = nullptr;
    uintptr_t uId = 0;
    CRect rect = {};
    HINSTANCE hinst = nullptr;
    const wchar_t* lpszText = nullptr;
    LPARAM lParam = 0;
    void* lpReserved = nullptr;
};

// TTM_ADDTOOLW takes the address of a TOOLINFOW, and answers FALSE unless that states its own size.
class CToolTipCtrl : public CWnd {
public:
    struct Tool {
        TOOLINFOW info;  // without the address of the text
        CString text;
    };

    const std::vector<Tool>& Tools() const { return m_tools; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::vector<Tool> m_tools;
};
