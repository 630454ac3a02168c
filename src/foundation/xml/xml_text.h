// A name or text as a document takes it, from a view, a CString or a C string that may be null.
#pragma once

#include <string_view>

#include "host/os/cstring.h"

// Null reads as the empty text, so a search by a null name matches any element. Where null means something else, as no
// attribute at all, the operation asks IsNull.
class XmlText : public std::wstring_view {
public:
    XmlText() = default;
    XmlText(const wchar_t* text) : std::wstring_view(text ? text : L""), m_isNull(text == nullptr) {}
    XmlText(std::wstring_view text) : std::wstring_view(text) {}
    XmlText(const CString& text) : std::wstring_view(text.View()) {}

    bool IsNull() const { return m_isNull; }

private:
    bool m_isNull = false;
};
