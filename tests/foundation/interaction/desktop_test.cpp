/*
 * Checks that copied text reaches the clipboard and that posted messages reach their window, whose
 * WindowProc only records them.
 */
#include "foundation/interaction/desktop.h"

#include <gmock/gmock.h>

#include "host/ui/clipboard.h"
#include "host/ui/message_pump.h"

namespace {

struct RecordingWindow : CWnd {
    LRESULT WindowProc(UINT message, WPARAM, LPARAM) override {
        received.push_back(message);
        return 0;
    }

    std::vector<UINT> received;
};

TEST(Clipboard, TakesTheTextAndALineBreakUnlessItIsBusy) {
    CopyTextToClipboard(L"a\U0001F4A7");
    EXPECT_EQ(ClipboardText(), u"a\U0001F4A7\r\n");
    CopyTextToClipboard(std::string("5 \x80"));
    EXPECT_EQ(ClipboardText(), u"5 \u20AC\r\n");

    // While the clipboard is held open here, the copy gives up and the earlier text stays.
    ASSERT_TRUE(OpenClipboard(nullptr));
    CopyTextToClipboard(L"lost");
    EXPECT_EQ(ClipboardText(), u"5 \u20AC\r\n");
    EXPECT_TRUE(CloseClipboard());
}

TEST(PumpMessages, DeliversWhatIsWaiting) {
    RecordingWindow window;
    {
        RecordingWindow closed;
        // The window of this message is gone by the time the queue is pumped.
        PostMessageW(&closed, WM_KEYDOWN, 'B', 0);
    }
    PostMessageW(&window, WM_KEYDOWN, 'A', 0);
    PumpMessages(0);
    PumpMessages(UINT32_MAX);  // the end wraps, so there is no wait
    EXPECT_THAT(window.received, testing::IsEmpty());

    // Handling WM_KEYDOWN leads to a further WM_CHAR, so pumping goes on until a peek finds the
    // queue empty.
    for (MSG waiting; PeekMessageW(&waiting, nullptr, 0, 0, PM_NOREMOVE);) PumpMessages(5);
    EXPECT_THAT(window.received, testing::ElementsAre(WM_KEYDOWN, WM_CHAR));
}

}  // namespace
