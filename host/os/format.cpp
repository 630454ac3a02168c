#include "host/os/format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

constexpr int kDefaultPrecision = 6;
constexpr int kLargestPrecision = 100;
constexpr size_t kLongestNumber = 512;  // The largest real has 309 digits before the point.

struct Conversion {
    bool alignLeft = false;
    bool padWithZeros = false;
    int width = 0;
    std::optional<int> precision;
    bool is64Bits = false;
    wchar_t type = L'\0';
};

// Fixed notation with at most three decimals, as std::to_chars writes it, without its general machinery: a printed
// network is mostly levels and sizes in metres. The real times the power of ten is exact in the 64-bit mantissa of
// long double, so rounding that to a whole number, halves to even, rounds the real itself as std::to_chars does.
// Nothing where that does not hold.
std::optional<std::string_view> FixedWithFewDecimals(double real, int precision,
                                                     std::array<char, kLongestNumber>& out) {
    constexpr int kMostDecimals = 3;
    constexpr double kLargest = 1e15;
    constexpr uint64_t kPowers[] = {1, 10, 100, 1000};
    constexpr uint64_t kBase = 10;
    if (std::numeric_limits<long double>::digits < 64 || precision < 0 || precision > kMostDecimals ||
        !(std::fabs(real) < kLargest)) {
        return std::nullopt;
    }
    const long double scaled = static_cast<long double>(std::fabs(real)) * kPowers[precision];
    const long double below = std::floor(scaled);
    const long double fraction = scaled - below;
    uint64_t whole = static_cast<uint64_t>(below);
    if (fraction > 0.5L || (fraction == 0.5L && whole % 2 == 1)) ++whole;

    char* const end = out.end();
    char* first = end;
    for (int digit = 0; digit < precision; ++digit, whole /= kBase) *--first = static_cast<char>('0' + whole % kBase);
    if (precision > 0) *--first = '.';
    do {
        *--first = static_cast<char>('0' + whole % kBase);
        whole /= kBase;
    } while (whole > 0);
    if (std::signbit(real)) *--first = '-';
    return std::string_view(first, end - first);
}

class Formatter {
public:
    Formatter(CString& text, std::wstring_view format, std::initializer_list<FormatArgument> arguments)
        : m_text(text), m_rest(format), m_next(arguments.begin()), m_end(arguments.end()) {}

    void Run() {
        for (size_t percent; (percent = m_rest.find(L'%')) != m_rest.npos;) {
            m_text += m_rest.substr(0, percent);
            const std::wstring_view start = m_rest.substr(percent);
            m_rest = start.substr(1);
            if (!Append(ReadConversion())) m_text += start.substr(0, start.size() - m_rest.size());
        }
        m_text += m_rest;
    }

private:
    bool Skip(wchar_t flag) {
        if (!m_rest.starts_with(flag)) return false;
        m_rest.remove_prefix(1);
        return true;
    }

    template <class T>
    const T* NextArgument() {
        return m_next == m_end ? nullptr : std::get_if<T>(&m_next++->value);
    }

    int ReadCount() {
        if (Skip(L'*')) {
            const int64_t* count = NextArgument<int64_t>();
            return count ? static_cast<int>(std::clamp<int64_t>(*count, 0, INT32_MAX)) : 0;
        }
        // Read here rather than by the general reading, as every conversion has one or two; the largest is INT32_MAX.
        constexpr int kBase = 10;
        int count = 0;
        for (; !m_rest.empty() && m_rest.front() >= L'0' && m_rest.front() <= L'9'; m_rest.remove_prefix(1)) {
            const int digit = m_rest.front() - L'0';
            count = count > (INT32_MAX - digit) / kBase ? INT32_MAX : count * kBase + digit;
        }
        return count;
    }

    Conversion ReadConversion() {
        Conversion conversion;
        conversion.alignLeft = Skip(L'-');
        conversion.padWithZeros = Skip(L'0');
        conversion.width = ReadCount();
        if (Skip(L'.')) conversion.precision = ReadCount();
        conversion.is64Bits = Skip(L'l') && Skip(L'l');
        if (!m_rest.empty()) {
            conversion.type = m_rest.front();
            m_rest.remove_prefix(1);
        }
        return conversion;
    }

    bool Append(const Conversion& conversion) {
        switch (conversion.type) {
        case L'%': m_text += L'%'; return true;
        case L's': return AppendText(conversion);
        case L'c': return AppendCharacter(conversion);
        case L'd': return AppendInteger<int32_t, int64_t>(conversion, 10);
        case L'u': return AppendInteger<uint32_t, uint64_t>(conversion, 10);
        case L'x':
        case L'X': return AppendInteger<uint32_t, uint64_t>(conversion, 16);
        case L'f': return AppendReal(conversion, std::chars_format::fixed);
        case L'e': return AppendReal(conversion, std::chars_format::scientific);
        case L'g': return AppendReal(conversion, std::chars_format::general);
        default: return false;
        }
    }

    bool AppendText(const Conversion& conversion) {
        const auto* text = NextArgument<std::wstring_view>();
        if (text) AppendPadded(conversion, text->substr(0, conversion.precision.value_or(INT32_MAX)));
        return text;
    }

    bool AppendCharacter(const Conversion& conversion) {
        const int64_t* code = NextArgument<int64_t>();
        if (!code) return false;
        const auto character = static_cast<wchar_t>(*code);
        AppendPadded(conversion, {&character, 1});
        return true;
    }

    template <class Narrow, class Wide>
    bool AppendInteger(const Conversion& conversion, int base) {
        const int64_t* integer = NextArgument<int64_t>();
        if (!integer) return false;
        AppendNumber(conversion, conversion.is64Bits ? static_cast<Wide>(*integer) : static_cast<Narrow>(*integer),
                     base);
        return true;
    }

    bool AppendReal(const Conversion& conversion, std::chars_format notation) {
        const double* real = NextArgument<double>();
        if (!real) return false;
        const int precision = std::min(conversion.precision.value_or(kDefaultPrecision), kLargestPrecision);
        std::array<char, kLongestNumber> narrow;
        const std::optional<std::string_view> fixed =
            notation == std::chars_format::fixed ? FixedWithFewDecimals(*real, precision, narrow) : std::nullopt;
        if (fixed) {
            AppendWidened(conversion, *fixed);
        } else {
            AppendNumber(conversion, *real, notation, precision);
        }
        return true;
    }

    template <class... Number>
    void AppendNumber(const Conversion& conversion, Number... number) {
        std::array<char, kLongestNumber> narrow;
        AppendWidened(conversion, {narrow.begin(), std::to_chars(narrow.begin(), narrow.end(), number...).ptr});
    }

    void AppendWidened(const Conversion& conversion, std::string_view narrow) {
        std::array<wchar_t, kLongestNumber> wide;
        const auto widen = [&](char digit) { return conversion.type == L'X' ? ToUpper(digit) : wchar_t{digit}; };
        AppendPadded(conversion, {wide.begin(), std::transform(narrow.begin(), narrow.end(), wide.begin(), widen)});
    }

    void AppendPadded(const Conversion& conversion, std::wstring_view field) {
        const int padding = conversion.width - static_cast<int>(field.size());
        if (padding <= 0) {
            m_text += field;
            return;
        }
        const bool zeros = conversion.padWithZeros && !conversion.alignLeft;
        const size_t beforePadding = conversion.alignLeft ? field.size() : zeros && field.starts_with(L'-');
        m_text += field.substr(0, beforePadding);
        for (int i = 0; i < padding; ++i) m_text += zeros ? L'0' : L' ';
        m_text += field.substr(beforePadding);
    }

    CString& m_text;
    std::wstring_view m_rest;
    const FormatArgument* m_next;
    const FormatArgument* m_end;
};

}  // namespace

void AppendFormatted(CString& text, std::wstring_view format, std::initializer_list<FormatArgument> arguments) {
    Formatter(text, format, arguments).Run();
}
