#include "foundation/text/number_text.h"

#include <algorithm>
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

}  // namespace

// The text is read once with each separator, and the reading of larger magnitude wins. _wtof knows only the point, so
// its reading with commas ends at the first separator.
double ParseLocaleDouble(std::wstring_view text) {
    const auto separator = std::ranges::find_if(text, [](wchar_t sign) { return sign == L'.' || sign == L','; });
    const double withCommas = _wtof({text.begin(), separator});
    if (separator == text.end()) return withCommas;
    const double withPoints = *separator == L'.' ? _wtof(text) : _wtof(WithDecimalPoints(text));
    return std::abs(withCommas) > std::abs(withPoints) ? withCommas : withPoints;
}

BOOL TryParseNumber(std::wstring_view text, double& value) {
    double number = 0.0;
    if (!boost::conversion::try_lexical_convert(ToUtf8(WithDecimalPoints(text).Trim()), number)) return FALSE;
    value = number;
    return TRUE;
}
