// Numbers read from text whatever the user's locale, and conversions that saturate.
#pragma once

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
