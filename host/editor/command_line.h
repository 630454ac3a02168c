// The text that modules print for the user.
#pragma once

#include <functional>
#include <string_view>

#include "host/database/group_codes.h"
#include "host/os/format.h"

// Answers RTNORM.
int acutPrint(std::wstring_view text);

// Formats into a buffer that is kept from one print to the next. Answers RTNORM.
int PrintFormatted(std::wstring_view format, std::initializer_list<FormatArgument> arguments);

template <class... Arguments>
int acutPrintf(std::wstring_view format, const Arguments&... arguments) {
    return PrintFormatted(format, {FormatArgument(arguments)...});
}

// Sends printed text to the listener from now on. Without one the text is kept until it is taken.
void SetPrintListener(std::function<void(std::wstring_view)> listener);
CString TakePrintedText();
