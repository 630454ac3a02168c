// The application thread's queue of window messages, and the clock that paces it.
#pragma once

#include <cstdint>

#include "host/os/types.h"
#include "host/ui/window.h"

inline constexpr UINT WM_KEYDOWN = 0x100;
inline constexpr UINT WM_CHAR = 0x102;

inline constexpr WPARAM VK_TAB = 9;
inline constexpr WPARAM VK_RETURN = 13;
inline constexpr WPARAM VK_ESCAPE = 27;

inline constexpr UINT PM_NOREMOVE = 0;
inline constexpr UINT PM_REMOVE = 1;

struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

void PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The oldest message for the window (null: for any) whose number lies in the range (0 to 0: any number).
BOOL PeekMessageW(MSG* message, HWND window, UINT first, UINT last, UINT removal);

// A key that stands for a character makes a WM_CHAR the next message.
BOOL TranslateMessage(const MSG* message);

LRESULT DispatchMessageW(const MSG* message);

// One turn of the host's own loop: offers the oldest message to its window and those above it, and dispatches it
// unless one of them keeps it. FALSE when none is waiting.
BOOL AfxPumpMessage();

// Drops what is waiting for a window that goes away.
void DiscardMessages(HWND window);

// Milliseconds since the system started; wraps after 49 days.
uint32_t GetTickCount();
