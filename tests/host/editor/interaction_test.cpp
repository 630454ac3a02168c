/*
 * Plays the user and the screen for the editor functions: tests queue picks, keywords and Enter,
 * then call the function that consumes them and compare its return code and results. Queued
 * answers are used up in order, and an empty queue acts as a cancel. Printing is observed through
 * a listener and drawing through the list of temporary vectors.
 */
#include "host/database/entities/block_reference.h"
#include "host/database/entities/point.h"
#include "host/editor/command_line.h"
#include "host/editor/graphics.h"
#include "host/editor/input.h"
#include "host/editor/selection.h"
#include "host/editor/system_variables.h"
#include "host/editor/view.h"
#include "host/geometry/angle.h"
#include "tests/support/entity_test.h"

namespace {

using testing::ElementsAre;
using EditorInteraction = EntityTest;

TEST_F(EditorInteraction, ANestedPickLeadsFromTheInnermostBlockToTheWorld) {
    auto* point = new AcDbPoint({1, 0, 0});
    auto* inner = new AcDbBlockReference({5, 0, 0}, DefineBlock(L"Inner", {point}));
    const AcDbObjectId outerId = AddReference(DefineBlock(L"Outer", {inner}), {100, 0, 0});
    Open<AcDbBlockReference>(outerId, AcDb::kForWrite)->setRotation(kQuarterTurn);
    QueuePick(point->objectId(), {inner->objectId(), outerId});

    ads_name picked;
    AcGePoint3d pickPoint;
    AcGeMatrix3d toWorld;
    ResbufChain containers;
    ASSERT_EQ(acedNEntSelP(L"Pick", picked, pickPoint, 0, toWorld, containers.receive()), RTNORM);
    // The point (1, 0, 0) lies at (6, 0, 0) in Outer; the quarter turn takes it to (0, 6, 0), and
    // the insertion to (100, 6, 0).
    EXPECT_THAT(toWorld * CEntityPtr<AcDbPoint>(picked, AcDb::kForRead)->position(), IsAt(100, 6));
    ASSERT_TRUE(containers);
    EXPECT_EQ(CEntityPtr<AcDbEntity>(containers->resval.rlname, AcDb::kForRead).Get(), inner);
}

TEST_F(EditorInteraction, APrintWhilePrintingKeepsBothTexts) {
    std::vector<std::wstring> heard;
    SetPrintListener([&heard](std::wstring_view text) {
        if (!heard.empty()) {
            heard.emplace_back(text);
            return;
        }
        // The outer text gets its place first, so it stays in front of the inner one, which
        // arrives through the branch above. That branch also stops the listener from printing
        // again without end.
        heard.emplace_back();
        acutPrintf(L"inner %d", 2);
        heard.front() = text;  // read after the inner print
    });
    acutPrintf(L"outer %s and a line longer than the %d characters that a print usually needs: %s", L"one", 160,
               std::wstring(200, L'x'));
    acutPrintf(L"after %d", 3);
    // The listener refers to the local heard, so it has to go before the test returns.
    SetPrintListener({});
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0], L"outer one and a line longer than the 160 characters that a print usually needs: " +
                            std::wstring(200, L'x'));
    EXPECT_EQ(heard[1], L"inner 2");
    EXPECT_EQ(heard[2], L"after 3");
}

TEST_F(EditorInteraction, InputOptionsHoldForOneQuestion) {
    AcGePoint3d point;
    acedInitGet(RSG_NONULL, L"Undo");
    QueueKeyword(L"u");
    EXPECT_EQ(acedGetPoint(nullptr, L"First", point), RTKWORD);
    // The options ended with the first question. So u is no keyword any more and is passed over,
    // and Enter, which RSG_NONULL would have forbidden, gives RTNONE.
    QueueKeyword(L"u");
    QueueEnter();
    EXPECT_EQ(acedGetPoint(nullptr, L"Second", point), RTNONE);
    EXPECT_EQ(acedGetPoint(nullptr, L"Third", point), RTCAN);
}

TEST_F(EditorInteraction, VectorsVanishWhenDrawnOverInXorOrAtARegeneration) {
    const AcGePoint3d a(0, 0, 0), b(1, 0, 0);
    acedGrDraw(a, b, 1, 0);
    acedGrDraw(a, b, kXorColor, 0);
    // Drawn from b to a, this still cancels the xor vector from a to b. The plain vector of colour
    // 1 stays.
    acedGrDraw(b, a, kXorColor, 0);
    EXPECT_THAT(TemporaryVectors(), ElementsAre(TemporaryVector{a, b, 1, 0}));
    Document()->Regen();
    EXPECT_THAT(TemporaryVectors(), ElementsAre());
}

TEST_F(EditorInteraction, AFreedSelectionSetIsGone) {
    ads_name entity, set;
    acdbGetAdsName(entity, AddCircle({}, 1));
    ASSERT_EQ(acedSSAdd(entity, nullptr, set), RTNORM);
    EXPECT_EQ(acedSSName(set, 1, entity), RTERROR);
    EXPECT_EQ(acedSSFree(entity), RTERROR);
    EXPECT_EQ(acedSSFree(set), RTNORM);
    EXPECT_EQ(acedSSName(set, 0, entity), RTERROR);
}

TEST_F(EditorInteraction, DisplayCoordinatesFollowTheCamera) {
    // The camera looks north, so x points right, z up and -y towards the viewer. Relative to the
    // target the point is (1, -3, 2), shown as (1, 2, 3). As a displacement the target is not
    // subtracted, which gives (11, 2, 3).
    acedSetVar(L"VIEWDIR", AcGePoint3d(0, -1, 0));
    acedSetVar(L"TARGET", AcGePoint3d(10, 0, 0));
    const ResbufChain world(acutBuildList(RTSHORT, 0)), display(acutBuildList(RTSHORT, 2));
    AcGePoint3d shown;
    ASSERT_EQ(acedTrans({11, -3, 2}, world.get(), display.get(), 0, shown), RTNORM);
    EXPECT_THAT(shown, IsAt(1, 2, 3));
    acedTrans({11, -3, 2}, world.get(), display.get(), 1, shown);
    EXPECT_THAT(shown, IsAt(11, 2, 3));
}

}  // namespace
