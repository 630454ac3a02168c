#include "host/os/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <string>

namespace {

bool IsSpace(wchar_t character) {
    return character == L' ' || (character >= L'\t' && character <= L'\r');
}

// Takes white space and a sign off the front; true for a minus.
bool SkipSign(std::wstring_view& text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    const bool negative = text.starts_with(L'-');
    if (negative || text.starts_with(L'+')) text.remove_prefix(1);
    return negative;
}

bool CanBeInReal(wchar_t character) {
    return character > L' ' && character <= L'z';
}

double ReadMagnitude(std::string_view text) {
    double value = 0.0;
    if (text.starts_with('-')) return value;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc::result_out_of_range) return value;

    // Only the C library tells an overflow from an underflow.
    static const locale_t classic = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    return strtod_l(std::string(text.begin(), end).c_str(), nullptr, classic);
}

}  // namespace

int32_t _wtoi(std::wstring_view text) {
    return static_cast<int32_t>(std::clamp<int64_t>(_wtoi64(text), INT32_MIN, INT32_MAX));
}

int64_t _wtoi64(std::wstring_view text) {
    const int sign = SkipSign(text) ? -1 : 1;
    int64_t value = 0;
    for (const wchar_t character : text) {
        if (character < L'0' || character > L'9') break;
        if (__builtin_mul_overflow(value, 10, &value) ||
            __builtin_add_overflow(value, sign * (character - L'0'), &value)) {
            return sign < 0 ? INT64_MIN : INT64_MAX;
        }
    }
    return value;
}

double _wtof(std::wstring_view text) {
    const double sign = SkipSign(text) ? -1.0 : 1.0;
    text = {text.begin(), std::ranges::find_if_not(text, CanBeInReal)};

    std::array<char, 64> usual;
    if (text.size() > usual.size()) return sign * ReadMagnitude(std::string(text.begin(), text.end()));
    return sign * ReadMagnitude({usual.begin(), std::copy(text.begin(), text.end(), usual.begin())});
}
