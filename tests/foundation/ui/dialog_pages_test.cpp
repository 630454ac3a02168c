/*
 * Checks a parent that keeps pages under ids and shows one of them in the place of a placeholder.
 * The pages write their hooks and paintings into a log shared with the fixture, so comparing the
 * log checks the order of events as well. SwitchTo changes the page, pumps the messages and hands
 * over the log, leaving it empty for the next step.
 */
#include "foundation/ui/dialog_pages.h"

#include <string>
#include <utility>

#include <boost/smart_ptr/make_shared.hpp>
#include <gtest/gtest.h>

#include "host/ui/message_pump.h"

namespace {

// Writes what happens to it into the log.
struct Page : CChildDialogBase {
    Page(CWnd* parent, std::string pageName, std::string& sharedLog)
        : CChildDialogBase(0, parent, nullptr), name(std::move(pageName)), log(sharedLog) {}

    void ChildHookA() override {}
    void OnParentCommandA() override { Note("A"); }
    void OnParentCommandB() override { Note("B"); }
    // Adds one, so that an answer from the page differs from the argument and from the 0 for an
    // unknown id.
    int OnParentQuery(LPARAM argument) override { return static_cast<int>(argument) + 1; }
    // The visibility is read inside the hook: a page must be visible already when it is told that
    // it is shown, and still visible when it is told that it will be hidden.
    void OnShownInParent() override { Note(IsWindowVisible() ? "shown" : "not shown"); }
    void OnHidingInParent(CWnd*, CWnd*, UINT next) override {
        Note(IsWindowVisible() ? "yields to " + std::to_string(next) : "hidden too early");
    }
    void OnPaint() override { Note("painted"); }
    void Note(const std::string& event) { log += name + ' ' + event + ". "; }

    std::string name;
    // A reference, so the string has to outlive any hook call on the page.
    std::string& log;
};

struct DialogPagesTest : testing::Test, IParentDialog {
    DialogPagesTest() {
        dialog.Create(WS_VISIBLE, {100, 200, 500, 600});
        // Created without WS_VISIBLE, as it just lends its rectangle to the pages.
        placeholder.Create(0, {10, 20, 110, 70}, &dialog);
        RegisterChild(1, boost::make_shared<Page>(&dialog, "one", log));
        RegisterChild(2, boost::make_shared<Page>(&dialog, "two", log));
    }

    void ParentHook() override {}
    CChildDialogBase* GetChildDialog(UINT id) override { return FindChild(id); }

    std::string SwitchTo(UINT id) {
        SwitchChild(&dialog, &placeholder, id);
        while (AfxPumpMessage()) continue;
        return std::exchange(log, "");
    }

    // Posts the key to the focused window, as the pump has to see it for dialog navigation, and
    // returns where the focus is afterwards.
    static CWnd* FocusAfter(WPARAM key) {
        PostMessageW(CWnd::GetFocus(), WM_KEYDOWN, key, 0);
        while (AfxPumpMessage()) continue;
        return CWnd::GetFocus();
    }

    std::string log;
    CAdUiBaseDialog dialog{0};
    CWnd placeholder;
};

TEST_F(DialogPagesTest, ShowsOnePageAtATimeInThePlaceholdersPlace) {
    EXPECT_EQ(SwitchTo(1), "one shown. one painted. ");
    CRect place;
    FindChild(1)->GetWindowRect(&place);
    // The placeholder's (10, 20) is added to the dialog's corner (100, 200), and its size of 100
    // by 50 is kept.
    EXPECT_EQ(place, (CRect{110, 220, 210, 270}));
    // The shown page comes first among the dialog's children, and so in front of the placeholder.
    EXPECT_EQ(dialog.GetWindow(GW_CHILD), FindChild(1));

    EXPECT_EQ(SwitchTo(2), "one yields to 2. two shown. two painted. ");
    EXPECT_FALSE(FindChild(1)->IsWindowVisible());

    // An unknown id still hides the current page. Nobody is left to yield, so the next switch logs
    // just the new page.
    EXPECT_EQ(SwitchTo(9), "two yields to 9. ");
    EXPECT_FALSE(FindChild(2)->IsWindowVisible());
    EXPECT_EQ(SwitchTo(1), "one shown. one painted. ");
}

TEST_F(DialogPagesTest, APageThatIsReplacedWhileShownIsStillHiddenProperly) {
    SwitchTo(1);
    // Id 1 now leads to the new page, so the old one, still on screen, cannot be found by its id
    // when it has to be hidden.
    RegisterChild(1, boost::make_shared<Page>(&dialog, "new", log));
    EXPECT_EQ(SwitchTo(1), "one yields to 1. new shown. new painted. ");
}

TEST_F(DialogPagesTest, ForwardsToThePageOfAnId) {
    ForwardCommandA(1);
    ForwardCommandB(2);
    // Commands to an unknown id are dropped without a trace in the log.
    ForwardCommandA(9);
    ForwardCommandB(9);
    EXPECT_EQ(log, "one A. two B. ");
    EXPECT_EQ(ForwardQuery(2, 41), 42);
    EXPECT_EQ(ForwardQuery(9, 41), 0);
    EXPECT_TRUE(HasChild(2));
    EXPECT_FALSE(HasChild(9));
}

TEST_F(DialogPagesTest, EnterMovesTheFocusAndNoKeyClosesAPage) {
    // The label is no tab stop and the hidden control is not visible, so moving on from first
    // skips both and reaches last.
    CWnd first, label, hidden, last;
    first.Create(WS_VISIBLE | WS_TABSTOP, {}, FindChild(1));
    label.Create(WS_VISIBLE, {}, FindChild(1));
    hidden.Create(WS_TABSTOP, {}, FindChild(1));
    last.Create(WS_VISIBLE | WS_TABSTOP, {}, FindChild(1));
    SwitchTo(1);
    first.SetFocus();

    EXPECT_EQ(FocusAfter(VK_RETURN), &last);
    EXPECT_EQ(FocusAfter(VK_TAB), &first);
    EXPECT_EQ(FocusAfter(VK_ESCAPE), &first);
    EXPECT_TRUE(FindChild(1)->IsWindowVisible());

    // With the focus on the dialog itself, Escape does close it, unlike on a page.
    dialog.SetFocus();
    FocusAfter(VK_ESCAPE);
    EXPECT_FALSE(dialog.IsWindowVisible());
}

}  // namespace
