#include "foundation/text/number_text.h"

#include <cmath>

#include <boost/lexical_cast/try_lexical_convert.hpp>

#include "host/os/cstring.h"
#include "host/os/numbers.h"
#include "host/os/unicode.h"

namespace {

CString WithDecimalPoints(CString text) {
    text.Replace(L',', L'.');
    return text;
}

bool IsBlank(wchar_t character) {
    return character == L' ' || (character >= L'\t' && character <= L'\r');
}

bool IsDigit(wchar_t character) {
    return character >= L'0' && character <= L'9';
}

// The length of the decimal number at the text's front; 0 when it has none.
size_t DecimalNumberLength(std::wstring_view text) {
    size_t at = 0;
    const auto skipAll = [&](bool (*accepts)(wchar_t)) {
        const size_t start = at;
        while (at < text.size() && accepts(text[at])) ++at;
        return at - start;
    };
    const auto skipOne = [&](std::wstring_view characters) {
        const bool found = at < text.size() && characters.find(text[at]) != characters.npos;
        at += found;
        return found;
    };

    skipAll(IsBlank);
    skipOne(L"+-");
    size_t digits = skipAll(IsDigit);
    if (skipOne(L".")) digits += skipAll(IsDigit);
    if (digits == 0) return 0;

    const size_t mantissa = at;
    if (!skipOne(L"eE")) return mantissa;
    skipOne(L"+-");
    return skipAll(IsDigit) > 0 ? at : mantissa;
}

}  // namespace

double ParseLocaleDouble(std::wstring_view text) {
    return text.find(L',') == text.npos ? _wtof(text) : _wtof(WithDecimalPoints(text));
}

double ParseDecimalReal(std::wstring_view text) {
    const double number = _wtof(text.substr(0, DecimalNumberLength(text)));
    return std::isfinite(number) ? number : 0.0;
}

BOOL TryParseNumber(std::wstring_view text, double& value) {
    double number = 0.0;
    if (!boost::conversion::try_lexical_convert(ToUtf8(WithDecimalPoints(text).Trim()), number)) return FALSE;
    value = number;
    return TRUE;
}
