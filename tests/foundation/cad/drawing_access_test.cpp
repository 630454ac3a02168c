/*
 * Covers how code gets hold of drawing data: entity pointers, document locks, a temporary switch
 * to another database, automation and the host's version. The tests check the status each step
 * gives and, after a failure or at the end of a scope, that objects, locks and the current
 * database are back as they should be.
 */
#include "foundation/cad/database_switch.h"
#include "foundation/cad/document_automation.h"
#include "foundation/cad/document_lock.h"
#include "foundation/cad/entity_ptr.h"
#include "foundation/cad/host_version.h"
#include "host/database/entities/circle.h"
#include "host/database/entities/line.h"
#include "host/os/numbers.h"
#include "tests/support/drawing_test.h"

namespace {

using DrawingAccessTest = DrawingTest;

TEST_F(DrawingAccessTest, EntityPointerOpensByIdHandleAndName) {
    const AcDbObjectId id = AddToModelSpace(new AcDbLine);
    ads_name name;
    acdbGetAdsName(name, id);
    EXPECT_EQ(CEntityPtr<AcDbEntity>(name, AcDb::kForWrite)->objectId(), id);
    EXPECT_EQ(CEntityPtr<AcDbLine>(id.handle().ascii(), AcDb::kForRead)->objectId(), id);
    // 34 is the status for an entity of another class. The layer below is no entity at all, so
    // that pointer stays empty.
    EXPECT_EQ(CEntityPtr<AcDbCircle>(id, AcDb::kForWrite).GetStatus(), 34);
    EXPECT_FALSE(CEntityPtr<AcDbEntity>(Database()->clayer(), AcDb::kForRead));

    CEntityPtr<AcDbLine> first(id, AcDb::kForWrite);
    CEntityPtr<AcDbLine> second = std::move(first);
    // The move handed the open line to second, so closing first must not close it.
    first.Close();
    EXPECT_TRUE(second->isWriteEnabled());
    EXPECT_EQ(second.GetOpenMode(), AcDb::kForWrite);
    // An unknown handle fails, but the line held before is released all the same, which leaves no
    // object open.
    EXPECT_EQ(second.Open(L"FFFFF", AcDb::kForRead), Acad::eNullObjectId);
    EXPECT_TRUE(Database()->openObjects().empty());
}

// What an object open elsewhere answers comes before its class, for an entity of another class and for a layer.
TEST_F(DrawingAccessTest, EntityPointerAnswersTheOpenBeforeTheClass) {
    const AcDbObjectId lineId = AddToModelSpace(new AcDbLine);
    const AcDbObjectId layerId = Database()->clayer();
    {
        const AcDbObjectPointer<AcDbObject> lineElsewhere(lineId, AcDb::kForWrite);
        const AcDbObjectPointer<AcDbObject> layerElsewhere(layerId, AcDb::kForRead);
        EXPECT_EQ(CEntityPtr<AcDbCircle>(lineId, AcDb::kForRead).GetStatus(), Acad::eWasOpenForWrite);
        EXPECT_EQ(CEntityPtr<AcDbEntity>(layerId, AcDb::kForWrite).GetStatus(), Acad::eWasOpenForRead);
        // The layer is open for read elsewhere, which allows another read, so here the class
        // decides.
        EXPECT_EQ(CEntityPtr<AcDbEntity>(layerId, AcDb::kForRead).GetStatus(), Acad::eNotThatKindOfClass);
    }
    EXPECT_EQ(CEntityPtr<AcDbCircle>(lineId, AcDb::kForWrite).GetStatus(), Acad::eNotThatKindOfClass);
    // A refused class must not leave the object open, or this open for write would fail.
    EXPECT_TRUE(CEntityPtr<AcDbLine>(lineId, AcDb::kForWrite));
    EXPECT_TRUE(AcDbObjectPointer<AcDbObject>(layerId, AcDb::kForWrite));
}

TEST_F(DrawingAccessTest, LockNestsAndReleasesTheDocumentThatItLocked) {
    // An unlock without a lock must do nothing, or the count checked below would be off.
    UnlockDocument();
    AcApDocument* first = Document();
    LockDocument();
    {
        const CDocumentLock inner;
        // The nested lock finds the document locked already and adds no second lock.
        EXPECT_EQ(first->lockCount(), 1);
    }
    EXPECT_EQ(first->lockCount(), 1);
    NewDrawing();
    // Another document is current by now, yet the unlock goes to the one that was locked.
    UnlockDocument();
    EXPECT_EQ(first->lockCount(), 0);
}

TEST_F(DrawingAccessTest, TheInteractionLockCountsOnItsOwn) {
    const CDocumentLock outer;
    Interaction::UnlockDocument();
    {
        const Interaction::CDocumentLock first;
        const Interaction::CDocumentLock nested;
        // One lock comes from outer and one from the interaction lock, whose nesting adds none.
        // The unmatched unlock above left the count of outer alone.
        EXPECT_EQ(Document()->lockCount(), 2);
    }
    EXPECT_EQ(Document()->lockCount(), 1);
}

TEST_F(DrawingAccessTest, SwitchWorksInASideDatabaseForItsScope) {
    AcDbObjectId sideId;
    {
        CDatabaseSwitch side(Folder().Path("missing.dwg"), AcDbDatabase::kShareDenyWrite);
        // The file could not be read, so activating leaves the document's own database current.
        side.Activate();
        EXPECT_EQ(acdbCurDwg(), Document()->database());

        ASSERT_EQ(side.ReadDwgFile(SourcePath("tests/drawings/town.dxf"), AcDbDatabase::kShareDenyWrite), Acad::eOk);
        side.Activate();
        EXPECT_EQ(acdbCurDwg(), side.GetDatabase());
        sideId = acdbCurDwg()->modelSpaceId();

        side.SetDatabase(new AcDbDatabase(), true);
        // Replacing the database does not destroy the earlier one at once: its ids stay valid
        // until the switch goes out of scope.
        EXPECT_TRUE(sideId.isValid());
    }
    EXPECT_EQ(acdbCurDwg(), Document()->database());
    EXPECT_FALSE(sideId.isValid());
}

TEST_F(DrawingAccessTest, AutomationReachesTheActiveDocumentIfThereIsOne) {
    EXPECT_EQ(InvokeActiveDocumentMethod(), 5);
    EXPECT_EQ(Document()->regenCount(), 1);
    acDocManagerPtr()->closeDocument(Document());
    // Without a document the call returns the same 5, so the regeneration count above is what
    // proves that the document was reached.
    EXPECT_EQ(InvokeActiveDocumentMethod(), 5);
}

TEST_F(DrawingAccessTest, HostVersionIsComparedAsANumber) {
    CString name;
    CString version;
    EXPECT_TRUE(GetHostVersion(name, version));
    EXPECT_FALSE(name.IsEmpty());
    EXPECT_TRUE(IsHostVersionAbove(0.0));
    // The comparison is strict: the host is not above its own version.
    EXPECT_FALSE(IsHostVersionAbove(_wtof(version)));
}

}  // namespace
