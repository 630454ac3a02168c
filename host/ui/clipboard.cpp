#include "host/ui/clipboard.h"

#include <utility>

namespace {

bool isOpen = false;
std::u16string heldText;

}  // namespace

BOOL OpenClipboard(HWND) {
    return !std::exchange(isOpen, true);
}

BOOL CloseClipboard() {
    return std::exchange(isOpen, false);
}

BOOL EmptyClipboard() {
    if (isOpen) heldText.clear();
    return isOpen;
}

BOOL SetClipboardData(UINT format, const std::u16string& data) {
    if (!isOpen || format != CF_UNICODETEXT) return FALSE;
    heldText = data.substr(0, data.find(u'\0'));
    return TRUE;
}

const std::u16string& ClipboardText() {
    return heldText;
}
