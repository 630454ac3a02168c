// The characters that delimit names in XML, and how a name in the text is matched with a requested one.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "host/os/cstring.h"

// A set of ASCII characters that also holds NUL, so that a search for any of them stops at the end of the text.
class XmlDelimiters {
public:
    explicit constexpr XmlDelimiters(std::string_view characters) {
        m_members[0] = true;
        for (const char character : characters) {
            m_members[character] = true;
            m_highest = std::max(m_highest, static_cast<size_t>(character));
        }
    }

    // Letters lie above every delimiter, so most characters are told by one comparison.
    constexpr bool Contains(wchar_t character) const {
        return static_cast<size_t>(character) <= m_highest && m_members[character];
    }

    const wchar_t* FindIn(const wchar_t* text) const {
        while (!Contains(*text)) ++text;
        return text;
    }

private:
    std::array<bool, 128> m_members{};
    size_t m_highest = 0;
};

constexpr bool IsXmlSpace(wchar_t character) {
    return character == L' ' || character == L'\t' || character == L'\n' || character == L'\r';
}

constexpr bool IsXmlQuote(wchar_t character) {
    return character == L'"' || character == L'\'';
}

inline const wchar_t* SkipWhitespace(const wchar_t* text) {
    while (IsXmlSpace(*text)) ++text;
    return text;
}

// The name by which a start tag and its end tag belong together; the text starts behind "<" or "</".
inline std::wstring_view ScanTagName(const wchar_t* text) {
    static constexpr XmlDelimiters kEnds(" \t\n\r/>");
    return {text, kEnds.FindIn(text)};
}

// The next name as callers see it. A delimiter where the name should start is a name by itself.
inline std::wstring_view ScanName(const wchar_t* text) {
    static constexpr XmlDelimiters kEnds(" \t\n\r<>=\\/?!");
    text = SkipWhitespace(text);
    const wchar_t* end = kEnds.FindIn(text);
    return {text, end == text && *text ? end + 1 : end};
}

// The requested name may go on like a path: "item[2]" and "item/name" both ask for "item".
inline bool MatchTokenName(std::wstring_view name, std::wstring_view requested, bool ignoreCase) {
    static constexpr XmlDelimiters kPathSeparators(" =/[]");
    if (requested.size() < name.size()) return false;
    if (requested.size() > name.size() && !kPathSeparators.Contains(requested[name.size()])) return false;
    if (ignoreCase) return EqualNoCase(name, requested.substr(0, name.size()));
    return std::mismatch(name.begin(), name.end(), requested.begin()).first == name.end();
}
