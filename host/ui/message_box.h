// Message boxes, answered from a queue and kept for reading back.
#pragma once

#include <vector>

#include "host/os/cstring.h"
#include "host/ui/window.h"

inline constexpr UINT MB_OK = 0x00;
inline constexpr UINT MB_YESNO = 0x04;
inline constexpr UINT MB_ICONQUESTION = 0x20;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// The button that was pressed. A box with only OK needs no answer; any other is closed (IDCANCEL) when none is queued.
int MessageBoxW(HWND owner, const CString& text, const CString& caption, UINT style);

// The same without an owner or a caption.
int AfxMessageBox(const CString& text, UINT style = MB_OK);

struct ShownMessageBox {
    HWND owner;
    CString text;
    CString caption;
    UINT style;
};

void QueueMessageBoxAnswer(int button);
const std::vector<ShownMessageBox>& ShownMessageBoxes();
