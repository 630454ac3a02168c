// The desktop around the host: its clipboard and its window messages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Copies the text and a line break; does nothing when the clipboard is busy. A narrow text is in the ANSI code page.
void CopyTextToClipboard(std::wstring_view text);
void CopyTextToClipboard(const std::string& text);

// Waits while keeping windows responsive, so their handlers may run meanwhile.
void PumpMessages(uint32_t milliseconds);
