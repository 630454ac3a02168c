#include "foundation/interaction/user_questions.h"

#include "foundation/cad/sub_entities.h"
#include "host/database/entities/attribute.h"
#include "host/database/entities/block_reference.h"
#include "host/database/entities/mtext.h"
#include "host/editor/graphics.h"
#include "host/editor/input.h"
#include "host/editor/view.h"
#include "host/ui/message_box.h"
#include "tests/support/entity_test.h"

namespace {

using testing::ElementsAre;
using UserQuestions = EntityTest;

TEST_F(UserQuestions, ANumberIsTakenFromAPickedTextOrAttribute) {
    QueuePick(AddText(L"12,5 m"));
    EXPECT_EQ(GetNumberFromDrawing(7.5), 12.0);
    EXPECT_EQ(ShownPrompts().front().text, L"7323");
    EXPECT_EQ(CWnd::GetFocus(), acedGetAcadDwgView());

    const AcDbObjectId node =
        AddReference(DefineBlock(L"Node", {new AcDbAttributeDefinition({}, L"", L"Z")}), {}, {L"3.25"});
    QueuePick(AttributeIdsOf(*Open<AcDbBlockReference>(node)).first(), {node});
    EXPECT_EQ(GetNumberFromDrawing(7.5), 3.25);

    QueuePick(AddLine({}, {1, 0, 0}));
    QueuePoint({50, 50, 0});
    QueueCancel();
    for (int attempt = 0; attempt < 3; ++attempt) EXPECT_EQ(GetNumberFromDrawing(7.5), 7.5);
}

TEST_F(UserQuestions, AMultiLineTextComesWithItsCodes) {
    auto* note = new AcDbMText;
    note->setContents(L"one\\Ptwo");
    QueuePick(AddToModelSpace(note));
    CString text;
    EXPECT_TRUE(GetStringFromDrawing(text));
    EXPECT_FALSE(GetStringFromDrawing(text));
    EXPECT_EQ(text, L"one\\Ptwo");
}

TEST_F(UserQuestions, OnlyYesIsYes) {
    QueueMessageBoxAnswer(IDYES);
    QueueMessageBoxAnswer(IDNO);
    CWnd dialog;
    EXPECT_TRUE(AskYesNo());
    EXPECT_FALSE(AskYesNo(L"Erase?", L"Nodes", &dialog));
    EXPECT_THAT(ShownMessageBoxes(), ElementsAre(testing::FieldsAre(acedGetAcadFrame(), L"50005", L"Tevworks", 0x24u),
                                                 testing::FieldsAre(&dialog, L"Erase?", L"Nodes", 0x24u)));
    EXPECT_FALSE(AskYesNo()) << "closing the box";
}

TEST_F(UserQuestions, APickedPolylineLeavesNoRubberLines) {
    const AcGePoint3dArray picked = {{0, 0, 0}, {5, 0, 0}, {5, 5, 0}};
    for (const AcGePoint3d& point : picked) QueuePoint(point);
    QueueEnter();
    AcGePoint3dArray points;
    EXPECT_EQ(PickPolyline(points), 0);
    EXPECT_EQ(points, picked);
    EXPECT_EQ(ShownPrompts().back().text, L"\n202: ");
    EXPECT_EQ(ShownPrompts().back().rubberBandFrom, picked.last());
    EXPECT_TRUE(TemporaryVectors().empty());
}

TEST_F(UserQuestions, OnePointIsNoPolyline) {
    QueuePoint({1, 2, 0});
    QueueEnter();
    AcGePoint3dArray points;
    EXPECT_EQ(PickPolyline(points), 3);
    EXPECT_THAT(points, ElementsAre(IsAt(1, 2)));
    EXPECT_EQ(Printed(), "\n10576");
}

}  // namespace
