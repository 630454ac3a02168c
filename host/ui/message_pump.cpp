#include "host/ui/message_pump.h"

#include <algorithm>
#include <chrono>
#include <list>

namespace {

// Built before any window can be, so it outlives them all.
std::list<MSG> waitingMessages;

// The codes of these keys are those of their characters.
bool IsCharacterKey(WPARAM key) {
    return key == VK_TAB || key == VK_RETURN || key == ' ' || (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z');
}

}  // namespace

void PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    waitingMessages.push_back({window, message, wParam, lParam});
}

BOOL PeekMessageW(MSG* message, HWND window, UINT first, UINT last, UINT removal) {
    const bool anyNumber = first == 0 && last == 0;
    const auto found = std::ranges::find_if(waitingMessages, [&](const MSG& waiting) {
        return (!window || waiting.hwnd == window) &&
               (anyNumber || (waiting.message >= first && waiting.message <= last));
    });
    if (found == waitingMessages.end()) return FALSE;
    *message = *found;
    if (removal == PM_REMOVE) waitingMessages.erase(found);
    return TRUE;
}

BOOL TranslateMessage(const MSG* message) {
    if (message->message != WM_KEYDOWN || !IsCharacterKey(message->wParam)) return FALSE;
    waitingMessages.push_front({message->hwnd, WM_CHAR, message->wParam, message->lParam});
    return TRUE;
}

LRESULT DispatchMessageW(const MSG* message) {
    return message->hwnd ? message->hwnd->WindowProc(message->message, message->wParam, message->lParam) : 0;
}

BOOL AfxPumpMessage() {
    MSG message;
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return FALSE;
    for (CWnd* window = message.hwnd; window; window = window->GetParent()) {
        if (window->PreTranslateMessage(&message)) return TRUE;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return TRUE;
}

void DiscardMessages(HWND window) {
    waitingMessages.remove_if([window](const MSG& waiting) { return waiting.hwnd == window; });
}

uint32_t GetTickCount() {
    const auto running = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(running).count());
}
