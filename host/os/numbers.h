// Numbers read from text whatever the user's locale, and conversions that saturate.
#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string_view>

// The real cut toward zero, or the nearest limit of the integer type; 0 for a value that is no number.
template <std::integral Integer>
Integer SaturatingCast(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

// Each skips white space, reads as much of the text as forms a decimal number, and gives 0 when nothing does.
int32_t _wtoi(std::wstring_view text);
int64_t _wtoi64(std::wstring_view text);
double _wtof(std::wstring_view text);

// The value of each byte as a hexadecimal digit in either case; -1 for a byte that is none.
inline constexpr std::array<int8_t, 256> kHexDigitValues = [] {
    constexpr int kFirstLetter = 10;
    std::array<int8_t, 256> values{};
    values.fill(-1);
    for (int digit = 0; digit < kFirstLetter; ++digit) values['0' + digit] = static_cast<int8_t>(digit);
    for (int letter = 0; letter < 6; ++letter) {
        values['a' + letter] = values['A' + letter] = static_cast<int8_t>(kFirstLetter + letter);
    }
    return values;
}();

// Looked up in the table, as there may be millions of them.
inline int HexDigitValue(char character) {
    return kHexDigitValues[static_cast<unsigned char>(character)];
}
inline int HexDigitValue(wchar_t character) {
    const auto code = static_cast<uint32_t>(character);
    return code < kHexDigitValues.size() ? kHexDigitValues[code] : -1;
}
