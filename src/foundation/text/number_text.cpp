#include "foundation/text/number_text.h"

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

double ParseLocaleDouble(std::wstring_view text) {
    return text.find(L',') == text.npos ? _wtof(text) : _wtof(WithDecimalPoints(text));
}

BOOL TryParseNumber(std::wstring_view text, double& value) {
    double number = 0.0;
    if (!boost::conversion::try_lexical_convert(ToUtf8(WithDecimalPoints(text).Trim()), number)) return FALSE;
    value = number;
    return TRUE;
}
