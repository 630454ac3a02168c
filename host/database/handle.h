// The number under which a drawing stores an object; its text is hexadecimal.
#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

#include "host/os/cstring.h"

class AcDbHandle {
public:
    constexpr AcDbHandle() = default;
    constexpr explicit AcDbHandle(uint64_t value) : m_value(value) {}

    // The null handle unless the text is 1 to 16 hexadecimal digits, in either case.
    explicit AcDbHandle(std::wstring_view text);
    explicit AcDbHandle(std::string_view text);

    bool isNull() const { return m_value == 0; }
    uint64_t value() const { return m_value; }

    // Upper-case digits without leading zeros; "0" for the null handle.
    CString ascii() const;
    void getIntoAsciiBuffer(CString& text) const { text = ascii(); }

    auto operator<=>(const AcDbHandle&) const = default;

private:
    uint64_t m_value = 0;
};
