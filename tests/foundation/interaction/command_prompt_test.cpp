/*
 * Drives the point prompt with queued input and checks its result codes, the flags passed to the
 * host and what is kept between prompts. The codes are 0 for cancel, 1 for Enter, 2 for a keyword
 * and 3 for a point. Input is queued before the prompt that consumes it.
 */
#include "foundation/interaction/command_prompt.h"

#include "host/editor/input.h"
#include "host/editor/system_variables.h"
#include "tests/support/geometry_matchers.h"

namespace {

using TevGis::Utility::CCommandPrompt_Point;

TEST(PointPrompt, APointBecomesTheLastPointAndSurvivesACancel) {
    CCommandPrompt_Point prompt(L"Start", L"");
    QueuePoint({10, 20, 5});
    EXPECT_EQ(prompt.Prompt(), 3);
    EXPECT_EQ(ShownPrompts().back().text, L"\nStart: ");
    QueueCancel();
    EXPECT_EQ(prompt.Prompt(), 0);
    EXPECT_THAT(prompt.GetPoint(), IsAt(10, 20, 5));
    EXPECT_THAT(SystemVariable<AcGePoint3d>(L"LASTPOINT"), IsAt(10, 20, 5));
}

TEST(PointPrompt, EnterIsAnAnswerOnlyWhenAllowed) {
    CCommandPrompt_Point prompt(L"Start", L"");
    prompt.SetDashed(true);
    prompt.SetNoLimitsCheck(true);
    // The Enter is refused and the host goes on to the point, so a single call uses up both
    // inputs.
    QueueEnter();
    QueuePoint({1, 0, 0});
    EXPECT_EQ(prompt.Prompt(), 3);
    EXPECT_EQ(ShownPrompts().back().flags, 41);

    prompt.SetAllowEmpty(true);
    QueueEnter();
    EXPECT_EQ(prompt.Prompt(), 1);
    // Allowing Enter clears bit 1, which forbids empty input. The dashed line and the skipped
    // limits check remain.
    EXPECT_EQ(ShownPrompts().back().flags, 40);
}

TEST(PointPrompt, AKeywordIsReportedAsItsListSpellsIt) {
    CCommandPrompt_Point prompt(L"Next", L"Close eXit");
    // The capitals are the shortest accepted form: "x" is enough for eXit, and longer typing has
    // to match its letters.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"c", L"Close"}, {L"x", L"eXit"}, {L"CLOSE", L"Close"}, {L"exi", L"eXit"}};
    for (const auto& [typed, keyword] : cases) {
        QueueKeyword(L"e");  // too short to stand for anything, so the host asks again
        QueueKeyword(typed);
        EXPECT_EQ(prompt.Prompt(), 2);
        EXPECT_TRUE(prompt.IsInput(keyword)) << typed;
    }
    // Here case counts: only the list's own spelling matches.
    EXPECT_FALSE(prompt.IsInput(L"exit"));
}

TEST(PointPrompt, TheRubberBandOutlivesAReset) {
    CCommandPrompt_Point prompt(L"Next", L"");
    prompt.SetAllowEmpty(true);
    QueuePoint({1, 2, 0});
    prompt.Prompt();
    EXPECT_FALSE(ShownPrompts().back().rubberBandFrom);

    // The base point has to be taken before the reset, which sets the point back to the origin.
    prompt.SetBasePoint(prompt.GetPoint());
    prompt.Reset();
    EXPECT_THAT(prompt.GetPoint(), IsAt(0, 0));
    prompt.Prompt();
    EXPECT_THAT(ShownPrompts().back().rubberBandFrom, testing::Optional(IsAt(1, 2)));
    // The reset also withdrew the permission for Enter, so bit 1 is set again.
    EXPECT_EQ(ShownPrompts().back().flags, 1);
}

}  // namespace
