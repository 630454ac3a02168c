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

    // ASCII is the same in every page.
    static bool IsAscii(wchar_t character) { return character >= 0 && character < kAsciiCount; }
    bool Holds(wchar_t character) const { return IsAscii(character) || m_bytesAboveAscii.contains(character); }
    // A character that the page lacks becomes '?'. ASCII is answered here, as most text is.
    char Encode(wchar_t character) const {
        return IsAscii(character) ? static_cast<char>(character) : EncodeAbove(character);
    }
    std::string Encode(std::wstring_view text) const;

    wchar_t Decode(char byte) const { return m_characters[static_cast<unsigned char>(byte)]; }
    CString Decode(std::string_view bytes) const;
    // The same, appended to what the text holds.
    void AppendDecoded(CString& text, std::string_view bytes) const;

private:
    static constexpr wchar_t kAsciiCount = 0x80;

    CodePage() = default;
    char EncodeAbove(wchar_t character) const;

    std::array<wchar_t, 256> m_characters{};
    std::unordered_map<wchar_t, char> m_bytesAboveAscii;
};

// Windows-1252 until another is set.
const CodePage& AnsiCodePage();
bool SetAnsiCodePage(int number);
