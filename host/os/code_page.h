// Single-byte code pages, and the one among them that the process uses as its ANSI code page.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "host/os/cstring.h"

class CodePage {
public:
    // Nothing when the number names no single-byte page that extends ASCII.
    static std::optional<CodePage> Find(int number);

    bool Holds(wchar_t character) const;
    // A character that the page lacks becomes '?'.
    char Encode(wchar_t character) const;
    std::string Encode(std::wstring_view text) const;

    wchar_t Decode(char byte) const { return m_characters[static_cast<unsigned char>(byte)]; }
    CString Decode(std::string_view bytes) const;

private:
    CodePage() = default;

    std::array<wchar_t, 256> m_characters{};
    std::unordered_map<wchar_t, char> m_bytesAboveAscii;
};

// Windows-1252 until another is set.
const CodePage& AnsiCodePage();
bool SetAnsiCodePage(int number);
