#include "host/os/user_locale.h"

#include <langinfo.h>
#include <locale.h>

#include "host/os/unicode.h"

namespace {

wchar_t ReadEnvironmentSeparator() {
    const locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr);
    if (!locale) return L'.';
    const CString separator = FromUtf8(nl_langinfo_l(RADIXCHAR, locale));
    freelocale(locale);
    return separator.IsEmpty() ? L'.' : separator[0];
}

wchar_t& Separator() {
    static wchar_t separator = ReadEnvironmentSeparator();
    return separator;
}

}  // namespace

wchar_t GetUserDecimalSeparator() {
    return Separator();
}

void SetUserDecimalSeparator(wchar_t separator) {
    Separator() = separator;
}
