/*
 * Writes catalog text as XML, puts it into the drawing or a library file, and gets catalogs and
 * items back through the catalog manager. The text is built from the inside out: properties go
 * into items, items into groups, and both into a catalog element. A kind's metadata, found by its
 * reference, names the dictionary entry and the library file, so storing and reading agree on the
 * place. The fixture works in the test's folder from its constructor to its destructor, and its
 * ini file names the support and install folders.
 */
#include "tests/support/catalog_test.h"

#include "foundation/store/dictionary_storage.h"
#include "host/os/format.h"
#include "host/os/unicode.h"

using namespace TevGis::Data;

namespace {

// The pair PIPE_DU and 5001250 becomes a pEx element with t="PIPE_DU" and 5001250 as both v and
// hv. Texts go in as they are, so they must not hold characters that XML reserves, such as a quote
// or an ampersand. No values give a category without properties.
CString PropertiesXml(ItemValues values) {
    CString properties;
    for (const auto& [key, value] : values) {
        AppendFormat(properties, LR"(<pEx t="%s" v="%s" hv="%s" o="-1"/>)", key, value, value);
    }
    return FormatText(LR"(<ppsEx><ct mn="6515" o="0">%s</ct></ppsEx>)", properties);
}

CatalogMetadataPtr KindOf(std::wstring_view reference) {
    CatalogMetadataPtr kind;
    return CCatalogManager::GetInstance()->GetMetadata(kind, reference);
}

}  // namespace

CString ItemXml(std::wstring_view guid, ItemValues values) {
    return FormatText(LR"(<catalogItem guid="%s">%s</catalogItem>)", guid, PropertiesXml(values));
}

CString GroupXml(std::wstring_view guid, std::wstring_view name, std::wstring_view children) {
    // The name gets the tag 5005 in front, so "Pipes" is stored as "5005Pipes". The children are
    // finished XML from ItemXml or from this function, which lets groups nest.
    return FormatText(LR"(<catalogItem guid="%s" isGroup="1">%s%s</catalogItem>)", guid,
                      PropertiesXml({{ItemKey::kName, CString(L"5005") + name}}), children);
}

CString CatalogXml(std::wstring_view reference, std::wstring_view items) {
    return FormatText(LR"(<catalog reference="%s" version="1">%s</catalog>)", reference, items);
}

// Takes the same way through the XML reader as an item of a real catalog. The scratch catalog is
// gone on return; only the item outlives the call.
CatalogItemPtr MakeItem(std::wstring_view guid, ItemValues values) {
    CCatalog scratch;
    CatalogItemPtr item;
    return CCatalogManager::ReadCatalogItem(item, ItemXml(guid, values), &scratch, nullptr);
}

std::string GuidsOf(const CatalogItemList& items) {
    std::string guids;
    // The blank goes in front of a GUID once there is text, so the result neither starts nor ends
    // with one. An empty list gives an empty text.
    for (const CatalogItemPtr& item : items) guids += (guids.empty() ? "" : " ") + ToUtf8(item->GetGuid());
    return guids;
}

CatalogTest::CatalogTest() {
    // The member initialiser has saved the old working folder by now, since it runs before this
    // body.
    std::filesystem::current_path(Folder().Root());
    WriteIniFile({});
}

CatalogTest::~CatalogTest() {
    // Runs before the bases are destroyed, so the process has left the test's folder by the time
    // its owner goes away.
    std::filesystem::current_path(m_workingFolder);
}

CatalogPtr CatalogTest::Catalog(std::wstring_view reference, int fromLibrary) {
    CatalogPtr catalog;
    return Catalogs().GetCatalog(catalog, reference, fromLibrary);
}

CatalogItemPtr CatalogTest::FindItem(std::wstring_view reference, std::wstring_view guid) {
    CatalogItemPtr item;
    return Catalogs().FindCatalogItem(item, reference, guid);
}

void CatalogTest::StoreCatalogText(std::wstring_view reference, std::wstring_view text) {
    // The same metadata supplies the names in StoredCatalogText, so what is stored here is found
    // there. The text is taken as it is, which allows a malformed catalog too.
    StoreText(KindOf(reference)->GetDictionaryName(), KindOf(reference)->GetEntryName(), text);
}

CString CatalogTest::StoredCatalogText(std::wstring_view reference) {
    const CatalogMetadataPtr kind = KindOf(reference);
    CString text;
    CDictionaryStorage(AcDb::kForRead).ReadText(kind->GetDictionaryName(), kind->GetEntryName(), text);
    return text;
}

void CatalogTest::StoreCatalog(std::wstring_view reference, std::wstring_view items) {
    StoreCatalogText(reference, CatalogXml(reference, items));
}

void CatalogTest::WriteLibrary(std::wstring_view reference, std::wstring_view items) const {
    Folder().Write(ToUtf8(KindOf(reference)->GetLibraryFile()), ToUtf8(CatalogXml(reference, items)));
}

void CatalogTest::InstallTestPlugins() const {
    // Writes the ini file anew with an install folder in place of the empty one from the
    // constructor; the support folder stays the same.
    WriteIniFile(BuiltFile("test_plugins"));
}

void CatalogTest::WriteIniFile(const std::string& installFolder) const {
    Folder().Write("TEVX_Ostrel7.ini", "[TEVX_Ostrel7_Main]\nTEVX_Ostrel7_support=" + Folder().Root().string() +
                                           "\nTEVX_Ostrel7_install=" + installFolder + "\n");
}
