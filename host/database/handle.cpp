#include "host/database/handle.h"

#include <charconv>

#include "host/os/format.h"
#include "host/os/numbers.h"

AcDbHandle::AcDbHandle(std::string_view text) {
    constexpr int kHexadecimal = 16;
    const char* last = text.data() + text.size();
    if (std::from_chars(text.data(), last, m_value, kHexadecimal).ptr != last) m_value = 0;
}

// Read where it stands rather than as bytes, as every entity of a network is bound by its handle text.
AcDbHandle::AcDbHandle(std::wstring_view text) {
    constexpr int kDigitBits = 4;
    uint64_t value = 0;
    for (const wchar_t character : text) {
        const int digit = HexDigitValue(character);
        if (digit < 0 || value > UINT64_MAX >> kDigitBits) return;
        value = value << kDigitBits | static_cast<uint64_t>(digit);
    }
    m_value = value;
}

CString AcDbHandle::ascii() const {
    return FormatText(L"%llX", m_value);
}
