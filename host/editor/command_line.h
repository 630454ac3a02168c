// The text that modules print for the user.
#pragma once

#include <functional>
#include <string_view>

#include "host/database/group_codes.h"
#include "host/os/format.h"

// Answers RTNORM.
int acutPrint(std::wstring_view text);

template <class... Arguments>
int acutPrintf(std::wstring_view format, const Arguments&... arguments) {
    constexpr size_t kUsualLine = 160;
    CString text;
    text.GetBuffer(kUsualLine);
    AppendFormat(text, format, arguments...);
    return acutPrint(text);
}

// Sends printed text to the listener from now on. Without one the text is kept until it is taken.
void SetPrintListener(std::function<void(std::wstring_view)> listener);
CString TakePrintedText();
