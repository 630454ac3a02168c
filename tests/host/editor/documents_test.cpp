/*
 * Checks that the working database, locks, attached data, system variables and commands follow the
 * document they belong to. NewDrawing makes its document the current one, and closing that
 * document brings back the one before; the tests use this to switch between drawings. Commands are
 * registered on the stack that acedRegCmds returns, so the test that adds a group also removes it.
 */
#include <memory>

#include "host/editor/command_line.h"
#include "host/editor/command_stack.h"
#include "host/editor/data_manager.h"
#include "host/editor/system_variables.h"
#include "tests/support/drawing_test.h"

namespace {

using DocumentsTest = DrawingTest;

TEST_F(DocumentsTest, WorkingDatabaseFollowsTheCurrentDocument) {
    AcApDocument* first = Document();
    AcApDocument* second = NewDrawing();
    EXPECT_EQ(acdbCurDwg(), second->database());

    acDocManagerPtr()->closeDocument(second);
    EXPECT_EQ(Document(), first);
    EXPECT_EQ(acdbCurDwg(), first->database());
    EXPECT_EQ(acDocManagerPtr()->lockDocument(second), Acad::eNoDocument);

    acDocManagerPtr()->closeDocument(first);
    EXPECT_EQ(Document(), nullptr);
    EXPECT_EQ(acdbCurDwg(), nullptr);
}

TEST_F(DocumentsTest, LocksNest) {
    acDocManagerPtr()->lockDocument(Document());
    acDocManagerPtr()->lockDocument(Document());
    acDocManagerPtr()->unlockDocument(Document());
    // Two locks and one release leave one lock, so the mode is still write.
    EXPECT_EQ(Document()->lockMode(), AcAp::kWrite);
    acDocManagerPtr()->unlockDocument(Document());
    EXPECT_EQ(acDocManagerPtr()->unlockDocument(Document()), Acad::eNotLocked);
}

TEST_F(DocumentsTest, DataOfADocumentEndsWithItEvenWhenThatEndsAnotherListener) {
    using Inner = AcApDataManager<int>;
    const size_t listeners = acDocManagerPtr()->reactorCount();
    AcApDataManager<std::unique_ptr<Inner>> outer;
    AcApDocument* first = Document();
    outer.docData() = std::make_unique<Inner>();

    NewDrawing();
    EXPECT_EQ(outer.docData(), nullptr);
    EXPECT_NE(outer.docData(first), nullptr);

    // Closing the document destroys its Inner, which takes its own listener off the list while the
    // manager is still telling the listeners of the close. Of the two added above outer remains,
    // hence listeners + 1.
    acDocManagerPtr()->closeDocument(first);
    EXPECT_EQ(acDocManagerPtr()->reactorCount(), listeners + 1);
}

TEST_F(DocumentsTest, CurrentLayerBelongsToTheDrawing) {
    OpenSampleDrawing("town.dxf");
    // Layer names ignore case, and reading the variable gives the spelling of the layer table.
    EXPECT_EQ(acedSetVar(L"clayer", ResbufChain(acutBuildList(RTSTR, L"sewer_node_1")).get()), RTNORM);
    EXPECT_EQ(acedSetVar(L"CLAYER", L"missing"), RTERROR);
    resbuf value;
    ASSERT_EQ(acedGetVar(L"CLAYER", &value), RTNORM);
    EXPECT_EQ(TextOf(value), L"SEWER_NODE_1");
    // acedGetVar hands over the string in the resbuf, and the caller has to free it.
    acutDelString(value.resval.rstring);

    NewDrawing();
    CString name;
    acedGetVar(L"CLAYER", name);
    EXPECT_EQ(name, L"0");
}

TEST_F(DocumentsTest, VariablesKeepTheirKind) {
    AcGePoint3d point;
    EXPECT_EQ(acedSetVar(L"LASTPOINT", AcGePoint3d(1, 2, 3)), RTNORM);
    EXPECT_EQ(acedSetVar(L"LASTPOINT", 1.0), RTERROR);
    EXPECT_EQ(acedSetVar(L"ACADVER", L"1"), RTERROR);
    EXPECT_EQ(acedGetVar(L"UNKNOWN", point), RTERROR);
    EXPECT_EQ(acedGetVar(L"LASTPOINT", point), RTNORM);
    EXPECT_EQ(point, AcGePoint3d(1, 2, 3));
}

TEST_F(DocumentsTest, OnlyATransparentCommandRunsInsideAnother) {
    AcEdCommandStack& commands = *acedRegCmds();
    commands.addCommand(L"G", L"modal", L"", ACRX_CMD_MODAL, [] { acutPrintf(L"modal"); });
    commands.addCommand(L"G", L"clear", L"", ACRX_CMD_TRANSPARENT, [] { acutPrintf(L"clear "); });
    // Inside outer the modal command is refused and prints nothing, while clear runs. The
    // exception then leaves outer, and the stack must still forget it, or the next modal command
    // would be refused too.
    commands.addCommand(L"G", L"outer", L"", ACRX_CMD_MODAL, [] {
        acedRegCmds()->execute(L"modal");
        acedRegCmds()->execute(L"clear");
        throw 1;
    });
    EXPECT_EQ(commands.addCommand(L"g", L"MODAL", L"", ACRX_CMD_MODAL, [] {}), Acad::eDuplicateKey);

    EXPECT_THROW(commands.execute(L"outer"), int);
    EXPECT_EQ(commands.execute(L"modal"), Acad::eOk);
    EXPECT_EQ(Printed(), "clear modal");

    commands.removeGroup(L"G");
    EXPECT_EQ(commands.execute(L"modal"), Acad::eKeyNotFound);
}

}  // namespace
