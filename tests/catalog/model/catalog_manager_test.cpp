/*
 * Checks how the catalog manager loads, caches, searches, imports and saves catalogs, of which
 * there is one for each drawing and kind plus one from the library. A lookup tries the drawing
 * first, then copies a match from the library into the drawing and stores it. Loaded catalogs are
 * cached, so the cases call ReleaseCatalog when they need stored data read again. Saving takes two
 * flags, library first and drawing second, and returns 0 rather than overwrite content it could
 * not read. The last cases cover progress display, listeners and the text for picked items.
 */
#include "catalog/model/catalog_listener.h"
#include "data/properties/properties_ex.h"
#include "foundation/interaction/progress_bar.h"
#include "host/os/format.h"
#include "host/os/unicode.h"
#include "tests/support/catalog_test.h"
#include "tests/support/thrown.h"

namespace TevGis::Data {
namespace {

using CatalogManager = CatalogTest;

// Four ways to be unreadable: cut off, a foreign root element, blank, and a well-formed catalog of
// another kind.
const CString kUnreadableTexts[] = {
    LR"(<catalog reference="PIPE"><catalogItem guid="cut">)",
    L"<somethingElse/>",
    L" ",
    CatalogXml(L"MANHOLE", ItemXml(L"foreign")),
};

TEST_F(CatalogManager, KeepsACatalogForEachDocumentAndOneLibrary) {
    StoreCatalog(kPipeCatalog, ItemXml(L"a"));
    // A weak pointer, so that it can show below that closing the document frees its catalog.
    const boost::weak_ptr<CCatalog> first = Catalog(kPipeCatalog);
    const CatalogPtr library = Catalog(kPipeCatalog, kFromLibrary);
    EXPECT_EQ(Catalog(kPipeCatalog), first.lock());
    EXPECT_EQ(library->GetReference(), kPipeCatalog);

    AcApDocument* firstDocument = Document();
    NewDrawing();
    // This lookup also caches the new drawing's empty catalog, which is why the text stored
    // further down goes unnoticed until the release.
    EXPECT_FALSE(FindItem(kPipeCatalog, L"a"));
    EXPECT_EQ(Catalog(kPipeCatalog, kFromLibrary), library);
    acDocManagerPtr()->closeDocument(firstDocument);
    EXPECT_TRUE(first.expired());

    StoreCatalog(kPipeCatalog, ItemXml(L"a"));
    EXPECT_FALSE(FindItem(kPipeCatalog, L"a"));
    Catalogs().ReleaseCatalog(kPipeCatalog);
    EXPECT_TRUE(FindItem(kPipeCatalog, L"a"));
    // ReleaseCatalog drops the library catalog too. The old one is still held here, so a new
    // catalog cannot get the same address by chance.
    EXPECT_NE(Catalog(kPipeCatalog, kFromLibrary), library);
}

TEST_F(CatalogManager, AnswersNothingForAnUnknownKind) {
    EXPECT_FALSE(Catalog(L"pipe"));
    EXPECT_FALSE(FindItem(kManholeLabelCatalog, L"a"));
    // Kinds are matched with their case, so this one is unknown and the save fails. The known kind
    // succeeds even though neither flag asks for anything to be written.
    EXPECT_EQ(Catalogs().SaveCatalog(L"pipe", 0, 0), 0);
    EXPECT_EQ(Catalogs().SaveCatalog(kPipeCatalog, 0, 0), 1);
}

TEST_F(CatalogManager, ImportsALibraryItemUnderTheGroupsThatTheDrawingHas) {
    StoreCatalog(kPipeCatalog, GroupXml(L"top", L"Old name", ItemXml(L"own")));
    WriteLibrary(kPipeCatalog, GroupXml(L"top", L"New name", GroupXml(L"mid", L"", ItemXml(L"a") + ItemXml(L"b"))));
    const size_t undoRecords = Database()->undoRecordCount();

    const CatalogItemPtr item = FindItem(kPipeCatalog, L"a");
    const CatalogItemPtr top = FindItem(kPipeCatalog, L"top");
    CString text;
    // The import hangs mid under the group the drawing already has instead of making a second top,
    // so top ends up with own and mid as children.
    EXPECT_EQ(item->GetParent()->GetParent(), top);
    EXPECT_EQ(top->GetChildren().size(), 2u);
    // An existing group is kept as an object but takes its name from the library.
    EXPECT_EQ(top->GetName(text), L"New name");
    EXPECT_EQ(item->GetOrder(), 1);
    // Only the item asked for and its groups are copied, not its siblings.
    EXPECT_FALSE(Catalog(kPipeCatalog)->GetAllItems().contains(L"b"));
    EXPECT_EQ(StoredCatalogText(kPipeCatalog), Catalog(kPipeCatalog)->WriteXml(text));
    // The import writes to the drawing without leaving an undo record, so it does not appear as a
    // step of its own.
    EXPECT_EQ(Database()->undoRecordCount(), undoRecords);

    StoreCatalogText(kPipeCatalog, L"untouched");
    // The second lookup finds the item in the drawing's catalog, so nothing is imported or written
    // again.
    EXPECT_EQ(FindItem(kPipeCatalog, L"a"), item);
    EXPECT_EQ(StoredCatalogText(kPipeCatalog), L"untouched");
}

TEST_F(CatalogManager, AnImportedItemIsStillThereWhenTheDrawingIsOpenedAgain) {
    for (const char* drawing : {"town.dxf", "town-compressed.dxf"}) {
        SCOPED_TRACE(drawing);
        WriteLibrary(kPipeCatalog, GroupXml(L"g", L"", ItemXml(L"new")));
        OpenSampleDrawing(drawing);
        Catalogs().ReleaseCatalog(kPipeCatalog);
        // Counted before the import, because a sample drawing may bring items of its own.
        const size_t itemCount = Catalog(kPipeCatalog)->GetAllItems().size();
        ASSERT_TRUE(FindItem(kPipeCatalog, L"new"));

        OpenDrawing(SaveDrawing(drawing));
        EXPECT_TRUE(Catalog(kPipeCatalog)->GetAllItems().contains(L"new"));
        // Two more than before: the item and its group g.
        EXPECT_EQ(Catalog(kPipeCatalog)->GetAllItems().size(), itemCount + 2);
    }
}

TEST_F(CatalogManager, ImportsFromALibraryWhoseGroupsRepeatAGuid) {
    // Group g appears again inside itself, so a walk up the parents by guid alone would circle
    // between g and h.
    WriteLibrary(kPipeCatalog, GroupXml(L"g", L"", GroupXml(L"h", L"", GroupXml(L"g", L"", ItemXml(L"a")))));
    ASSERT_TRUE(FindItem(kPipeCatalog, L"a"));
    Catalogs().ReleaseCatalog(kPipeCatalog);
    // Read back from the drawing, the chain holds each guid once: g, h and a.
    EXPECT_EQ(Catalog(kPipeCatalog)->GetAllItems().size(), 3u);
}

TEST_F(CatalogManager, SavesBothCatalogsAndSwitchesUndoRecordingOn) {
    Catalog(kPipeCatalog, kFromLibrary)->AddItem(MakeItem(L"inLibrary"));
    Catalog(kPipeCatalog)->AddItem(MakeItem(L"inDrawing"));
    // Switched off beforehand to show that a save leaves recording on whatever the state was
    // before.
    Database()->disableUndoRecording(true);
    EXPECT_EQ(Catalogs().SaveCatalog(kPipeCatalog, 1, 1), 1);
    EXPECT_TRUE(Database()->undoRecording());

    // Without the release the checks would see the cached catalogs and prove nothing about what
    // was written.
    Catalogs().ReleaseCatalog(kPipeCatalog);
    EXPECT_TRUE(Catalog(kPipeCatalog, kFromLibrary)->GetRootItems().contains(L"inLibrary"));
    EXPECT_TRUE(Catalog(kPipeCatalog)->GetRootItems().contains(L"inDrawing"));
}

TEST_F(CatalogManager, UndoRecordingComesBackWhenASaveRaises) {
    const CatalogPtr catalog = Catalog(kPipeCatalog);
    CatalogItemPtr parent;
    // The loop includes kMaxDepth itself, so the chain is one item longer than that number and
    // writing it raises.
    for (int depth = 0; depth <= CCatalogItem::kMaxDepth; ++depth) {
        const CatalogItemPtr item = MakeItem(FormatText(L"%d", depth));
        // Both directions are linked by hand, the parent on the child and the child on the parent.
        item->SetParent(parent);
        if (parent) parent->AddChild(item);
        catalog->AddItem(parent = item);
    }
    EXPECT_NE(ThrownBy([] { Catalogs().SaveCatalog(kPipeCatalog, 0, 1); }), L"");
    // Recording has to be restored on the way out of the exception, or later edits in the drawing
    // could not be undone.
    EXPECT_TRUE(Database()->undoRecording());
    EXPECT_EQ(StoredCatalogText(kPipeCatalog), L"");
}

TEST_F(CatalogManager, LeavesAnUnreadableStoredCatalogAlone) {
    WriteLibrary(kPipeCatalog, ItemXml(L"a"));
    for (const CString& text : kUnreadableTexts) {
        NewDrawing();
        StoreCatalogText(kPipeCatalog, text);
        // The library still answers although the drawing's catalog cannot be read.
        EXPECT_TRUE(FindItem(kPipeCatalog, L"a"));
        EXPECT_EQ(Catalog(kPipeCatalog), Catalog(kPipeCatalog)) << "The text is parsed for every request.";
        // Saving is refused because it would replace data that could not be understood.
        EXPECT_EQ(Catalogs().SaveCatalog(kPipeCatalog, 0, 1), 0);
        EXPECT_EQ(StoredCatalogText(kPipeCatalog), text);
        // The foreign catalog in the last text sits in the pipes' place and must not turn up under
        // its own kind.
        EXPECT_TRUE(Catalog(kManholeCatalog)->GetAllItems().empty());
    }
}

TEST_F(CatalogManager, AnEmptyStoredCatalogIsNoneAndTakesWhatIsImported) {
    WriteLibrary(kPipeCatalog, ItemXml(L"a"));
    StoreCatalogText(kPipeCatalog, L"");
    ASSERT_TRUE(FindItem(kPipeCatalog, L"a"));
    CString text;
    EXPECT_EQ(Catalog(kPipeCatalog)->GetReference(), kPipeCatalog);
    // The import has already stored the catalog, with no call to SaveCatalog in between.
    EXPECT_EQ(StoredCatalogText(kPipeCatalog), Catalog(kPipeCatalog)->WriteXml(text));
    EXPECT_EQ(Catalogs().SaveCatalog(kPipeCatalog, 0, 1), 1);
}

TEST_F(CatalogManager, LeavesAnUnreadableLibraryAndThenTheDrawingAlone) {
    for (const CString& text : kUnreadableTexts) {
        Folder().Write(kLibraryFile, ToUtf8(text));
        Catalogs().ReleaseCatalog(kPipeCatalog);
        // The failure is cached as well, so the file is not parsed again for each request.
        EXPECT_EQ(Catalog(kPipeCatalog, kFromLibrary), Catalog(kPipeCatalog, kFromLibrary));
        // Both flags are set, and the refused library stops the save before the drawing is
        // written.
        EXPECT_EQ(Catalogs().SaveCatalog(kPipeCatalog, 1, 1), 0);
        EXPECT_EQ(Folder().Read(kLibraryFile), ToUtf8(text));
        EXPECT_EQ(StoredCatalogText(kPipeCatalog), L"");
    }
}

TEST_F(CatalogManager, OneKindDoesNotOverwriteTheLibraryThatAnotherHasJustSaved) {
    // Both kinds live in the same file and are loaded before either is saved, so each holds the
    // file's earlier state.
    Catalog(kPipeCatalog, kFromLibrary)->AddItem(MakeItem(L"pipe"));
    Catalog(kManholeCatalog, kFromLibrary)->AddItem(MakeItem(L"manhole"));
    EXPECT_EQ(Catalogs().SaveCatalog(kPipeCatalog, 1, 0), 1);
    const std::string pipes = Folder().Read(kLibraryFile);

    // The file has changed since the manholes were loaded, and writing them now would lose the new
    // pipe. A kind's own save does not count as such a change, so the pipes can be saved again.
    EXPECT_EQ(Catalogs().SaveCatalog(kManholeCatalog, 1, 0), 0);
    EXPECT_EQ(Folder().Read(kLibraryFile), pipes);
    EXPECT_EQ(Catalogs().SaveCatalog(kPipeCatalog, 1, 0), 1);
}

TEST_F(CatalogManager, AKindThatIsNotStoredInTheDrawingHasOnlyItsLibrary) {
    Catalogs().RegisterMetadata(
        boost::make_shared<CCatalogMetadata>(L"TRENCH", L"trenches", L"D", L"E", L"", L"", 0, 0, 0, 0, nullptr, 0, 0));
    WriteLibrary(L"TRENCH", ItemXml(L"a"));
    EXPECT_TRUE(FindItem(L"TRENCH", L"a"));
    // Both requests give the same object, so an item found there needs no import.
    EXPECT_EQ(Catalog(L"TRENCH"), Catalog(L"TRENCH", kFromLibrary));
    // Asking for the drawing still counts as success, although this kind has nothing to write
    // there.
    EXPECT_EQ(Catalogs().SaveCatalog(L"TRENCH", 0, 1), 1);
    EXPECT_EQ(StoredCatalogText(L"TRENCH"), L"");
}

TEST_F(CatalogManager, ReadingAKnownKindHasAProgressLevelOfItsOwn) {
    Utility::CCoreProgressBar* bar = Utility::CCoreProgressBar::GetInstance();
    const Utility::CProgressLevel outer(L"Outer", 0, 9);
    const CString items = GroupXml(L"g", L"", ItemXml(L"a") + ItemXml(L"b"));
    CatalogPtr catalog;

    Catalogs().ParseCatalog(catalog, CatalogXml(L"OTHER", items));
    // An unknown kind has no level of its own, so its three elements g, a and b advance the outer
    // one from 0 to 3.
    EXPECT_EQ(bar->GetPosition(), 3);
    EXPECT_EQ(bar->GetShownCaption(), L"Outer");
    for (const auto& [reference, caption] :
         {std::pair(kPipeCatalog, L"351 - 9492"), std::pair(kManholeCatalog, L"7049 - 9492"),
          std::pair(kPrefabricatedManholeCatalog, L"***Katalog prefabriciranih okana*** - 9492")}) {
        Catalogs().ParseCatalog(catalog, CatalogXml(reference, items));
        EXPECT_EQ(bar->GetShownCaption(), caption);
        // A known kind counts on its own level, so the outer position stays at the 3 reached
        // above. The bar still shows the kind's caption, while the current level is the outer one
        // again.
        EXPECT_EQ(bar->GetPosition(), 3);
        EXPECT_EQ(bar->GetCaption(), L"Outer");
    }
}

TEST_F(CatalogManager, KnowsThePrefabricatedManholesFromTheirOwnLibraryAndDictionary) {
    CatalogMetadataPtr kind;
    ASSERT_TRUE(Catalogs().GetMetadata(kind, kPrefabricatedManholeCatalog));
    EXPECT_EQ(std::tuple(kind->GetDictionaryName(), kind->GetEntryName(), kind->GetLibraryFile(), kind->GetTypeKey()),
              std::tuple(CString(L"TEVX_DCT_MANHOLE_PREFAB"), CString(L"MANHOLEPREFABCAT"), CString(L"sdf"),
                         CString(L"MANHOLE_TYPE")));
    EXPECT_EQ(std::tuple(kind->IsStoredInDrawing(), kind->GetOption1(), kind->GetOption2(), kind->GetOption3(),
                         kind->GetOption4(), kind->GetOption5()),
              std::tuple(1, 1, 0, 1, 1, 1));
    // No factory is registered from the start, so creating items of this kind needs one to be set
    // first.
    EXPECT_FALSE(kind->GetItemFactory());
    EXPECT_FALSE(kind->GetImportUtility());
}

TEST_F(CatalogManager, AsksListenersUpToTheFirstThatRefuses) {
    struct Listener : ICatalogListener {
        explicit Listener(int64_t refused) : refused(refused) {}
        // The comma counts the call first and then returns whether the value is accepted.
        int Confirm(int64_t value) override { return ++calls, value != refused; }
        int ConfirmObject(boost::shared_ptr<void> object) override { return object != nullptr; }

        int64_t refused;
        int calls = 0;
    };
    // Kept in a variable because its call count is read below.
    const auto second = boost::make_shared<Listener>(2);
    Catalogs().AddListener(kPipeCatalog, boost::make_shared<Listener>(1));
    Catalogs().AddListener(kPipeCatalog, second);

    EXPECT_EQ(Catalogs().ConfirmAll(kPipeCatalog, 1), 0);
    // The first listener refused 1, so the second was not asked at all.
    EXPECT_EQ(second->calls, 0);
    EXPECT_EQ(Catalogs().ConfirmAll(kPipeCatalog, 2), 0);
    EXPECT_EQ(Catalogs().ConfirmAll(kPipeCatalog, 3), 1);
    // A kind without listeners has nobody to refuse, so it is confirmed.
    EXPECT_EQ(Catalogs().ConfirmAll(kManholeCatalog, 1), 1);
    // The object can be of any type, and the listener itself merely serves as one that is not
    // null.
    EXPECT_EQ(Catalogs().ConfirmAllFor(kPipeCatalog, second), 1);
    EXPECT_EQ(Catalogs().ConfirmAllFor(kPipeCatalog, nullptr), 0);
}

TEST_F(CatalogManager, NamesWhatAPropertyHasPicked) {
    StoreCatalog(kPipeCatalog, GroupXml(L"g", L"Concrete", L""));
    const struct {
        CStringArray picked;
        CString catalog;
        int fromLibrary;
        CString text;
    } cases[] = {
        {{}, L"PIPE", 0, L"7221"},
        {{L"g", L"h"}, L"", 0, L"Selected: 2 items"},
        {{L"g"}, L"PIPE", 0, L"Concrete"},
        {{L"g"}, L"PIPE", 1, L""},
        {{L"g"}, L"", 0, L""},
        {{L"g"}, L"OTHER", 0, L""},
    };
    for (const auto& [picked, catalog, fromLibrary, expected] : cases) {
        CPropertyEx property;
        property.GetCIPr() = picked;
        property.SetCIPc(catalog);
        property.SetCIPd(fromLibrary);
        // Filled beforehand, so that old content left in the buffer would show in the result.
        CString text = L"before";
        EXPECT_EQ(property.GetCatalogSelectionText(text), expected);
    }
}

}  // namespace
}  // namespace TevGis::Data
