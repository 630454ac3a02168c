// Wide text to and from its stored forms, UTF-8 and UTF-16.
#pragma once

#include <string>
#include <string_view>

#include "host/os/cstring.h"

// What is not a character, in either direction, becomes U+FFFD.
std::string ToUtf8(std::wstring_view text);
// The same, appended to what the bytes hold.
void AppendUtf8(std::string& bytes, std::wstring_view text);
CString FromUtf8(std::string_view bytes);

// Grows the text by no more characters than there are bytes, so one GetBuffer can make room for many pieces.
void AppendUtf8(CString& text, std::string_view bytes);

std::u16string ToUtf16(std::wstring_view text);
CString FromUtf16(std::u16string_view units);

// Widens the ASCII at the front of the bytes in blocks, up to the first block that holds another byte or is too short.
// The bytes then hold the rest, and the answer is the end of what was written. ASCII is the same in UTF-8 and in every
// code page, and most stored text is nothing else.
wchar_t* WidenAscii(std::string_view& bytes, wchar_t* out);

// UTF-16 with the low byte first. An odd last byte is dropped.
std::string ToUtf16Bytes(std::wstring_view text);
CString FromUtf16Bytes(std::string_view bytes);
