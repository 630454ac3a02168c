#include "foundation/interaction/desktop.h"

#include "host/os/code_page.h"
#include "host/os/unicode.h"
#include "host/ui/clipboard.h"
#include "host/ui/message_pump.h"

void CopyTextToClipboard(std::wstring_view text) {
    const std::u16string data = ToUtf16(text) + u"\r\n";
    if (!OpenClipboard(nullptr)) return;
    if (EmptyClipboard()) SetClipboardData(CF_UNICODETEXT, data);
    CloseClipboard();
}

void CopyTextToClipboard(const std::string& text) {
    CopyTextToClipboard(AnsiCodePage().Decode(text));
}

void PumpMessages(uint32_t milliseconds) {
    const uint32_t start = GetTickCount();
    const uint32_t end = start + milliseconds;

    // A count below the start has wrapped, and so has passed the end.
    for (uint32_t now = start; start <= now && now < end; now = GetTickCount()) {
        MSG message;
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}
