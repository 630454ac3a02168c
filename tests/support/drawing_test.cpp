/*
 * Gives a test a fresh drawing and checks at the end that it was left in order. The constructor
 * sets the support path, drops old output and makes a document current; the helpers then work on
 * whichever document is current at the time of the call. Helpers that open objects hold them in
 * pointers that close them on return, because the destructor reports what is still open or locked
 * before it closes the documents.
 */
#include "tests/support/drawing_test.h"

#include <stdexcept>

#include "host/database/dictionary.h"
#include "host/database/host_access.h"
#include "host/database/xrecord.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/command_line.h"
#include "host/editor/support_path.h"
#include "host/os/unicode.h"

DrawingTest::DrawingTest() {
    SetSupportPath({m_folder.Path()});
    // Throws away what earlier code printed, so that the first call of Printed does not return it.
    TakePrintedText();
    NewDrawing();
}

DrawingTest::~DrawingTest() {
    for (AcApDocument* document : acDocManagerPtr()->documents()) {
        // Locks and open objects have to be checked before the document is closed, as its database
        // is needed to list them. These checks record failures without stopping, so the remaining
        // documents are still checked and closed.
        EXPECT_EQ(document->lockCount(), 0) << "The test left a document locked.";
        for (const AcDbObjectId id : document->database()->openObjects()) {
            ADD_FAILURE() << "The test left the " << PeekAnyObject(id)->isA()->name() << " with handle "
                          << ToUtf8(id.handle().ascii()) << " open.";
        }
        acDocManagerPtr()->closeDocument(document);
    }
    SetSupportPath({});
}

AcApDocument* DrawingTest::Document() {
    return acDocManagerPtr()->curDocument();
}

AcDbDatabase* DrawingTest::Database() {
    return Document()->database();
}

AcApDocument* DrawingTest::NewDrawing() {
    return acDocManagerPtr()->newDocument();
}

AcApDocument* DrawingTest::OpenDrawing(std::wstring_view path) {
    CString error;
    AcApDocument* document = acDocManagerPtr()->openDocument(path, error);
    // A null document would otherwise surface later as a crash in the test; the exception carries
    // the reader's own message instead.
    if (!document) throw std::runtime_error(ToUtf8(error));
    return document;
}

AcApDocument* DrawingTest::OpenSampleDrawing(std::string_view name) {
    return OpenDrawing(SourcePath("tests/drawings/" + std::string(name)));
}

CString DrawingTest::SaveDrawing(std::string_view name) const {
    const CString path = m_folder.Path(name);
    // A failed write marks the test as failed but does not stop it, so the path comes back even
    // then.
    EXPECT_EQ(WriteDxfFile(*Database(), path).status, Acad::eOk);
    return path;
}

std::string DrawingTest::Printed() {
    return ToUtf8(TakePrintedText());
}

AcDbObjectId DrawingTest::AddToModelSpace(AcDbEntity* entity) {
    // Takes over the caller's open entity first, so it is closed on every way out, also when the
    // next step throws. The caller must not use the pointer afterwards.
    const AcDbObjectPointer<AcDbEntity> added(entity);
    const AcDbObjectPointer<AcDbBlockTableRecord> space(Database()->modelSpaceId(), AcDb::kForWrite);
    if (!space) throw std::logic_error("Model space is open already.");
    EXPECT_EQ(space->appendAcDbEntity(entity), Acad::eOk);
    // The id is read while the entity is still open; both pointers close only after the return
    // value is made.
    return entity->objectId();
}

std::vector<AcDbObjectId> DrawingTest::ModelSpaceIds() {
    return PeekObject<AcDbBlockTableRecord>(Database()->modelSpaceId())->entityIds();
}

AcDbObjectId DrawingTest::IdOfHandle(std::wstring_view handle) {
    AcDbObjectId id;
    // False means that an unknown handle does not create an entry. The status is ignored because
    // the id then simply stays null.
    Database()->getAcDbObjectId(id, false, AcDbHandle(handle));
    return id;
}

void DrawingTest::StoreText(std::wstring_view dictionary, std::wstring_view key, std::wstring_view text) {
    const AcDbObjectPointer<AcDbDictionary> root(Database()->namedObjectsDictionaryId(), AcDb::kForWrite);
    // A failed ASSERT leaves only this function, so the calling test goes on unless it checks for
    // the failure itself.
    ASSERT_TRUE(root);
    AcDbObjectId id;
    // The new dictionary is held by a temporary that closes it at the end of this statement. That
    // lets the next line open it for writing by its id.
    if (!root->has(dictionary)) root->setAt(dictionary, AcDbObjectPointer<AcDbDictionary>::create().get(), id);
    const AcDbObjectPointer<AcDbDictionary> entries(root->idAt(dictionary), AcDb::kForWrite);
    ASSERT_TRUE(entries);

    const auto record = AcDbObjectPointer<AcDbXrecord>::create();
    // The temporary chain frees the built list at the end of the statement, after the record has
    // been filled from it.
    record->setFromRbChain(*ResbufChain(acutBuildList(AcDb::kDxfText, text)).get());
    ASSERT_EQ(entries->setAt(key, record.get(), id), Acad::eOk);
}
