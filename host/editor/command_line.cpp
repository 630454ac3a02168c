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

void SetPrintListener(std::function<void(std::wstring_view)> listener) {
    printListener = std::move(listener);
}

CString TakePrintedText() {
    return std::exchange(keptText, {});
}
