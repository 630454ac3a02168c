#include "host/os/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <optional>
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

// Most stored reals are a few digits with a point and no exponent. Such a number is a whole number of at most 2^53
// divided by a power of ten up to 10^22, both exact as doubles, and the one rounding of that division is the rounding
// of the decimal itself. Nothing for any other text.
std::optional<double> ReadPlainDecimal(std::wstring_view text) {
    constexpr uint64_t kExactLimit = uint64_t{1} << 53;
    constexpr size_t kMostDigits = 19;  // below 2^64 whatever they are
    static constexpr std::array<double, 23> kPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    uint64_t whole = 0;  // wraps around only for more digits than the short way takes
    size_t at = 0;
    const auto readDigits = [&] {
        const size_t first = at;
        for (; at < text.size(); ++at) {
            const auto digit = static_cast<unsigned>(text[at] - L'0');
            if (digit > 9) break;
            whole = whole * 10 + digit;
        }
        return at - first;
    };
    size_t digits = readDigits();
    size_t decimals = 0;
    if (at < text.size() && text[at] == L'.') {
        ++at;
        decimals = readDigits();
        digits += decimals;
    }
    const bool hasExponent = at < text.size() && (text[at] == L'e' || text[at] == L'E');
    if (digits == 0 || digits > kMostDigits || hasExponent || whole > kExactLimit || decimals >= kPowersOfTen.size()) {
        return std::nullopt;
    }
    return static_cast<double>(whole) / kPowersOfTen[decimals];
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
    if (const std::optional<double> plain = ReadPlainDecimal(text)) return sign * *plain;
    text = {text.begin(), std::ranges::find_if_not(text, CanBeInReal)};

    std::array<char, 64> usual;
    if (text.size() > usual.size()) return sign * ReadMagnitude(std::string(text.begin(), text.end()));
    return sign * ReadMagnitude({usual.begin(), std::copy(text.begin(), text.end(), usual.begin())});
}
