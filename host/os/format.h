// The platform's printf formatting, with arguments that carry their types and numbers that ignore the locale.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <variant>

#include "host/os/cstring.h"

struct FormatArgument {
    template <class T>
    requires std::integral<T> || std::is_enum_v<T> FormatArgument(T integer) : value(static_cast<int64_t>(integer)) {}
    FormatArgument(double real) : value(real) {}
    FormatArgument(const wchar_t* text) : value(std::wstring_view(text ? text : L"(null)")) {}
    template <std::convertible_to<std::wstring_view> T>
    requires std::is_class_v<T> FormatArgument(const T& text) : value(std::wstring_view(text)) {}

    std::variant<int64_t, double, std::wstring_view> value;
};

// Knows the flags '-' and '0', a width, a precision (either may be '*') and the conversions d, u, x, X, f, e, g, c and
// s. "%s" takes a wide text; integers are 32 bits wide, with 'l' too, and 64 bits with "ll". A conversion that is
// unknown, or whose argument is missing or of another kind, stands for itself.
void AppendFormatted(CString& text, std::wstring_view format, std::initializer_list<FormatArgument> arguments);

template <class... Arguments>
void AppendFormat(CString& text, std::wstring_view format, const Arguments&... arguments) {
    AppendFormatted(text, format, {FormatArgument(arguments)...});
}

template <class... Arguments>
CString FormatText(std::wstring_view format, const Arguments&... arguments) {
    CString text;
    AppendFormat(text, format, arguments...);
    return text;
}
