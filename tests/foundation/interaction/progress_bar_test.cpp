/*
 * Checks a progress bar whose levels stack up: pushing one activates the bar, and popping it
 * brings back the caption, range and position of the level below. CProgressLevel does both on the
 * shared instance through its scope, so that instance is left without a level when the test ends.
 */
#include "foundation/interaction/progress_bar.h"

#include <gtest/gtest.h>

#include "tests/support/printers.h"

namespace TevGis::Utility {
namespace {

TEST(ProgressBar, CountsOnlyWhileActiveAndShown) {
    CCoreProgressBar bar;
    bar.Show();
    EXPECT_FALSE(bar.IsVisible());

    bar.PushLevel(L"A", 0, 1);
    // The bar has a level but is not shown yet, so this step is not counted.
    bar.Step();
    EXPECT_EQ(bar.GetPosition(), 0);
    EXPECT_EQ(bar.GetShownCaption(), L"");

    bar.Show();
    bar.Step();
    bar.Step();
    EXPECT_EQ(bar.GetPosition(), 2);
    EXPECT_EQ(bar.GetShownCaption(), L"A");
}

TEST(ProgressBar, ClosingANestedLevelRestoresTheOuterOneButLeavesTheBarIdle) {
    CCoreProgressBar* bar = CCoreProgressBar::GetInstance();
    const CProgressLevel outer(L"A", 0, 10);
    bar->SetPosition(3);
    {
        const CProgressLevel inner(L"B", 0, 5);
        bar->Show();
        bar->Step();
        EXPECT_EQ(bar->GetPosition(), 1);
    }
    EXPECT_EQ(bar->GetCaption(), L"A");
    // The restored caption is not displayed: the shown one still comes from the inner level.
    EXPECT_EQ(bar->GetShownCaption(), L"B");
    EXPECT_EQ(bar->GetRangeHigh(), 10);
    EXPECT_EQ(bar->GetPosition(), 3);
    EXPECT_FALSE(bar->IsActive());
    EXPECT_FALSE(bar->IsVisible());
}

TEST(ProgressBar, PoppingWithoutALevelKeepsThePosition) {
    CCoreProgressBar bar;
    bar.SetPosition(4);
    bar.PopLevel();
    EXPECT_EQ(bar.GetPosition(), 4);
}

}  // namespace
}  // namespace TevGis::Utility
