#include "host/editor/command_line.h"

#include <utility>

namespace {

std::function<void(std::wstring_view)> printListener;
CString keptText;

}  // namespace

int acutPrint(std::wstring_view text) {
    if (printListener) {
        printListener(text);
    } else {
        keptText += text;
    }
    return RTNORM;
}

int PrintFormatted(std::wstring_view format, std::initializer_list<FormatArgument> arguments) {
    constexpr size_t kUsualLine = 160;
    static CString kept;
    static bool isInUse = false;
    // A listener that prints in turn gets a buffer of its own.
    struct Use {
        bool isOwner = !std::exchange(isInUse, true);
        ~Use() {
            if (isOwner) isInUse = false;
        }
    } use;
    CString own;
    CString& text = use.isOwner ? kept : own;
    text.GetBuffer(kUsualLine);
    text.ReleaseBuffer(0);
    AppendFormatted(text, format, arguments);
    return acutPrint(text);
}

void SetPrintListener(std::function<void(std::wstring_view)> listener) {
    printListener = std::move(listener);
}

CString TakePrintedText() {
    return std::exchange(keptText, {});
}
