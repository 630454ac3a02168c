// How the catalog manager loads, caches and saves catalogs, and brings library items into the drawing.

#include <set>

#include <boost/make_shared.hpp>

#include "catalog/model/catalog_keys.h"
#include "catalog/model/catalog_manager.h"
#include "data/notification/notification_framework.h"
#include "foundation/cad/undo_pause.h"
#include "foundation/store/dictionary_storage.h"
#include "foundation/store/folders.h"
#include "foundation/store/shared_lookup.h"
#include "foundation/xml/xml_file.h"

namespace TevGis::Data {
namespace {

// In a damaged library an item may bear the GUID of one of its ancestors, and would be linked under itself.
void SkipRepeatedAncestors(CatalogItemPtr item) {
    std::set<CString> guids;
    for (; item; item = item->GetParent()) {
        guids.insert(item->GetGuid());
        while (item->GetParent() && guids.contains(item->GetParentGuid())) {
            item->SetParent(item->GetParent()->GetParent());
        }
    }
}

// Adds a copy of the item below copies of its groups. Where the catalog has such a group already, that one is used.
CatalogItemPtr CopyWithAncestors(const CCatalogItem& source, CCatalog& catalog) {
    const auto copy = boost::make_shared<CCatalogItem>();
    source.CopyTo(*copy);
    SkipRepeatedAncestors(copy);
    catalog.AddItem(copy);

    CatalogItemPtr child = copy;
    while (CatalogItemPtr parent = child->GetParent()) {
        if (!catalog.AddItem(parent)) catalog.FindItem(parent, child->GetParentGuid());
        parent->AddChild(child);
        child->SetParent(parent);
        child = parent;
    }
    return copy;
}

}  // namespace

CatalogPtr& CCatalogManager::GetCatalog(CatalogPtr& out, std::wstring_view reference, int fromLibrary) {
    const CCatalogMetadata* kind = FindKind(reference);
    return out = kind ? GetCatalog(*kind, fromLibrary) : nullptr;
}

CatalogPtr CCatalogManager::GetCatalog(const CCatalogMetadata& kind, int fromLibrary) {
    const CString& reference = kind.GetReference();
    const bool ofDocument = !fromLibrary && kind.IsStoredInDrawing();
    Catalogs& cache = ofDocument ? m_documentCatalogs.docData() : m_libraryCatalogs;
    CatalogPtr catalog = FindShared(cache, reference);
    if (catalog) return catalog;

    if (!ofDocument) {
        LoadLibraryCatalog(catalog, reference);
    } else if (!ReadCatalogFromDrawing(catalog, reference)) {
        catalog = boost::make_shared<CCatalog>(reference);
    }
    // A text that is damaged or of another kind is kept too, or it would be parsed anew for every entity.
    cache.try_emplace(reference, catalog);
    return catalog;
}

void CCatalogManager::ReleaseCatalog(const CString& reference) {
    m_libraryCatalogs.erase(reference);
    m_documentCatalogs.docData().erase(reference);
}

CatalogPtr& CCatalogManager::ReadCatalogFromDrawing(CatalogPtr& out, std::wstring_view reference) const {
    const CCatalogMetadata* kind = FindKind(reference);
    CString text;
    // An empty text counts as none, as the mark of an entry without data does.
    if (!kind || !CDictionaryStorage(AcDb::kForRead).ReadText(kind->GetDictionaryName(), kind->GetEntryName(), text) ||
        text.IsEmpty()) {
        return out = nullptr;
    }
    return ParseCatalog(out, text);
}

CatalogPtr& CCatalogManager::LoadLibraryCatalog(CatalogPtr& out, std::wstring_view reference) const {
    const CCatalogMetadata* kind = FindKind(reference);
    if (!kind) return out = nullptr;

    CXmlDocument xml;
    if (xml.LoadFile(kind->GetLibraryFile())) return out = ReadCatalog(xml);

    out = boost::make_shared<CCatalog>(kind->GetReference());
    out->m_sourceUnreadable = PathExists(kind->GetLibraryFile(), /*isDirectory=*/FALSE);
    return out;
}

CatalogItemPtr& CCatalogManager::FindCatalogItem(CatalogItemPtr& out, std::wstring_view reference,
                                                 std::wstring_view guid) {
    const CCatalogMetadata* kind = FindKind(reference);
    if (!kind) return out = nullptr;

    const CatalogPtr catalog = GetCatalog(*kind, kFromDocument);
    CatalogItemPtr item;
    if (!catalog->FindItem(item, guid) && kind->IsStoredInDrawing() &&
        GetCatalog(*kind, kFromLibrary)->FindItem(item, guid)) {
        item = CopyWithAncestors(*item, *catalog);
        SaveDocumentCatalog(*kind);
    }
    return out = std::move(item);
}

int CCatalogManager::SaveCatalog(std::wstring_view reference, int toLibrary, int toDrawing) {
    const CCatalogMetadata* kind = FindKind(reference);
    if (!kind) return 0;
    if (toLibrary && !SaveLibraryCatalog(*kind)) return 0;
    return toDrawing && kind->IsStoredInDrawing() ? SaveDocumentCatalog(*kind) : 1;
}

bool CCatalogManager::MayReplaceSource(const CCatalog& catalog, const CCatalogMetadata& kind) {
    return !catalog.m_sourceUnreadable && catalog.GetReference() == kind.GetReference();
}

bool CCatalogManager::SaveLibraryCatalog(const CCatalogMetadata& kind) {
    const CatalogPtr catalog = GetCatalog(kind, kFromLibrary);
    // Kinds may share one file, so another may have been saved there since this one was loaded.
    CatalogPtr inFile;
    CString text;
    const bool saved = MayReplaceSource(*catalog, kind) &&
                       MayReplaceSource(*LoadLibraryCatalog(inFile, kind.GetReference()), kind) &&
                       WriteXmlFile(kind.GetLibraryFile(), catalog->WriteXml(text));
    Notification::CNotificationFramework::GetInstance()->NotifyCatalogSaved(kind.GetReference());
    return saved;
}

bool CCatalogManager::SaveDocumentCatalog(const CCatalogMetadata& kind) {
    const CatalogPtr catalog = GetCatalog(kind, kFromDocument);
    if (!MayReplaceSource(*catalog, kind)) return false;

    const UndoPause undoPause;
    CDictionaryStorage storage(AcDb::kForWrite);
    CString text;
    return storage.WriteText(kind.GetDictionaryName(), kind.GetEntryName(), catalog->WriteXml(text)) == Acad::eOk;
}

}  // namespace TevGis::Data
