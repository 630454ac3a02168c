// The fixture of tests that need catalogs, and short ways to write a catalog's text.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "catalog/model/catalog_keys.h"
#include "catalog/model/catalog_manager.h"
#include "tests/support/network_test.h"

// Properties by key and tagged text, such as {L"PIPE_DU", L"5001250"}. The text is both the value and the hidden one.
using ItemValues = std::initializer_list<std::pair<std::wstring_view, std::wstring_view>>;

CString ItemXml(std::wstring_view guid, ItemValues values = {});
CString GroupXml(std::wstring_view guid, std::wstring_view name, std::wstring_view children);
CString CatalogXml(std::wstring_view reference, std::wstring_view items);

// An item that is in no catalog.
TevGis::Data::CatalogItemPtr MakeItem(std::wstring_view guid, ItemValues values = {});

// The items' GUIDs with blanks between them.
std::string GuidsOf(const TevGis::Data::CatalogItemList& items);

// Works in the test's folder, where the library files then lie. That folder is the support folder too.
class CatalogTest : public NetworkTest {
protected:
    // The library file of both pipes and manholes.
    static constexpr std::string_view kLibraryFile = "blabla";

    CatalogTest();
    ~CatalogTest() override;

    static TevGis::Data::CCatalogManager& Catalogs() { return *TevGis::Data::CCatalogManager::GetInstance(); }
    static TevGis::Data::CatalogPtr Catalog(std::wstring_view reference, int fromLibrary = 0);
    static TevGis::Data::CatalogItemPtr FindItem(std::wstring_view reference, std::wstring_view guid);

    // The text of a kind's catalog in the drawing.
    static void StoreCatalogText(std::wstring_view reference, std::wstring_view text);
    static CString StoredCatalogText(std::wstring_view reference);

    static void StoreCatalog(std::wstring_view reference, std::wstring_view items);
    void WriteLibrary(std::wstring_view reference, std::wstring_view items) const;

    // Makes the folder of tests/modules the install folder. Must come before the manhole registry's first use.
    void InstallTestPlugins() const;
    void WriteIniFile(const std::string& installFolder) const;

private:
    std::filesystem::path m_workingFolder = std::filesystem::current_path();
};
