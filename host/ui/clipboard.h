// A clipboard of the process's own, which holds Unicode text.
#pragma once

#include <string>

#include "host/os/types.h"
#include "host/ui/window.h"

inline constexpr UINT CF_UNICODETEXT = 13;

// Fails while somebody else has it open.
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();

// Both need the clipboard open. The data is UTF-16 and ends at its first NUL.
BOOL EmptyClipboard();
BOOL SetClipboardData(UINT format, const std::u16string& data);

// What a user would paste.
const std::u16string& ClipboardText();
