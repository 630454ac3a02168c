#include "host/ui/window.h"

#include "host/ui/message_pump.h"

namespace {

CWnd* focusedWindow = nullptr;

}  // namespace

CWnd::~CWnd() {
    if (focusedWindow == this) focusedWindow = nullptr;
    DiscardMessages(this);
}

void CWnd::SetFocus() {
    focusedWindow = this;
}

CWnd* CWnd::GetFocus() {
    return focusedWindow;
}

LRESULT CWnd::WindowProc(UINT, WPARAM, LPARAM) {
    return 0;
}
