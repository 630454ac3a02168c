// A name or text as a document takes it, from a view, a CString or a C string that may be null.
#pragma once

#include <string>
#include <string_view>

#include "host/os/cstring.h"

// Null reads as the empty text, so a search by a null name matches any element. Where null means something else, as no
// attribute at all, the operation asks IsNull. It is a view and nothing more, so it is passed as cheaply as one.
class XmlText : public std::wstring_view {
public:
    XmlText() = default;
    XmlText(const wchar_t* text) : std::wstring_view(text ? std::wstring_view(text) : std::wstring_view(kNull, 0)) {}
    XmlText(std::wstring_view text) : std::wstring_view(text) {}
    XmlText(const CString& text) : std::wstring_view(text.View()) {}

    bool IsNull() const { return data() == kNull; }

private:
    // Where a null text points: an empty text that no other text shares.
    static constexpr wchar_t kNull[1] = {};
};
