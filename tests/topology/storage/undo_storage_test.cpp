/*
 * Checks the list of recorded steps: the oldest fall out at a limit, a name recorded again moves
 * to the newest place, and an unknown name finds the oldest step left.
 */
#include "topology/storage/undo_storage.h"

#include <utility>

#include <gtest/gtest.h>

#include "host/os/format.h"

namespace TevGis::Topology {
namespace {

void Record(CUndoStorage& record, int steps) {
    for (int step = 0; step < steps; ++step) record.RecordStep(FormatText(L"s%d", step), FormatText(L"t%d", step));
}

TEST(UndoStorage, KeepsTheNewestStepsUpToItsLimit) {
    CUndoStorage record;
    EXPECT_EQ(*record.FindStep(L"s0"), L"");
    // Of the 21 steps s1 to s20 are kept, so asking for s0 gives t1, the oldest left.
    Record(record, 21);
    EXPECT_EQ(*record.FindStep(L"s0"), L"t1");
    EXPECT_EQ(*record.FindStep(L"s20"), L"t20");

    // The limit is held between 10 and 50, so 5 becomes 10 and 80 becomes 50.
    for (const auto& [asked, kept] : {std::pair{5, 10}, {30, 30}, {80, 50}}) {
        CUndoStorage limited(asked);
        Record(limited, 60);
        EXPECT_EQ(limited.GetStepCount(), kept);
    }
}

TEST(UndoStorage, AStepRecordedAgainBecomesTheNewest) {
    CUndoStorage record;
    Record(record, 3);
    record.RecordStep(L"s0", L"again");
    // GetStepIndex ignores case, whereas IsFirstStep below does not.
    EXPECT_EQ(record.GetStepIndex(L"S0"), 2);
    EXPECT_TRUE(record.IsLastStep(L"s0"));
    EXPECT_TRUE(record.IsFirstStep(L"s1"));
    EXPECT_FALSE(record.IsFirstStep(L"S1"));

    record.KeepCurrentStepOnly();
    EXPECT_EQ(record.GetStepIndex(L"s1"), -1);
    EXPECT_EQ(*record.FindStep(L"s1"), L"again");
}

}  // namespace
}  // namespace TevGis::Topology
