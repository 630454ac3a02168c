// Numbered texts, kept in a file whose lines each hold a number, a blank and the text as base64.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "host/os/cstring.h"

class CTextTableEntry {
public:
    CTextTableEntry(int number, std::wstring text) : m_number(number), m_text(std::move(text)) {}

    int GetNumber() const { return m_number; }
    const std::wstring& GetText() const { return m_text; }

private:
    int m_number;
    std::wstring m_text;
};

class CTextTable {
public:
    // Adds the file's texts, with their backslash escapes decoded and, on request, led by their numbers. A number that
    // is present keeps its text. A missing file adds nothing.
    void Load(std::wstring_view path, bool prefixNumbers);

    // A failed save leaves the old file and is not reported.
    void Save(std::wstring_view path) const;

    // Both answer their out text, which is empty for an unknown number.
    CString& GetText(CString& text, int number) const;
    std::wstring& GetText(std::wstring& text, int number) const;

private:
    std::map<int, std::wstring> m_texts;
};
