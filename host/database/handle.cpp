#include "host/database/handle.h"

#include <charconv>

#include "host/os/format.h"
#include "host/os/unicode.h"

AcDbHandle::AcDbHandle(std::string_view text) {
    constexpr int kHexadecimal = 16;
    const char* last = text.data() + text.size();
    if (std::from_chars(text.data(), last, m_value, kHexadecimal).ptr != last) m_value = 0;
}

AcDbHandle::AcDbHandle(std::wstring_view text) : AcDbHandle(ToUtf8(text)) {}

CString AcDbHandle::ascii() const {
    return FormatText(L"%llX", m_value);
}
