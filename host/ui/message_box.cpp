#include "host/ui/message_box.h"

#include <queue>

namespace {

constexpr UINT kButtonsMask = 0x0F;

std::queue<int> queuedAnswers;
std::vector<ShownMessageBox> shownBoxes;

}  // namespace

int MessageBoxW(HWND owner, const CString& text, const CString& caption, UINT style) {
    shownBoxes.push_back({owner, text, caption, style});
    if ((style & kButtonsMask) == MB_OK) return IDOK;
    if (queuedAnswers.empty()) return IDCANCEL;
    const int answer = queuedAnswers.front();
    queuedAnswers.pop();
    return answer;
}

int AfxMessageBox(const CString& text, UINT style) {
    return MessageBoxW(nullptr, text, CString(), style);
}

void QueueMessageBoxAnswer(int button) {
    queuedAnswers.push(button);
}

const std::vector<ShownMessageBox>& ShownMessageBoxes() {
    return shownBoxes;
}
