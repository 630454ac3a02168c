// The owner of all catalogs: for each kind, one in every drawing and a library that the whole process shares.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "catalog/model/catalog.h"
#include "catalog/model/catalog_metadata.h"
#include "catalog/model/item_template.h"
#include "foundation/store/shared_lookup.h"
#include "host/editor/data_manager.h"
#include "host/os/resources.h"
#include "host/os/types.h"

class CXmlDocument;
struct CRect;
struct CSize;

namespace TevGis::Data {

class CCatalogItemTemplates;
class ICatalogListener;

// A kind is named by its reference, such as "PIPE". For an unknown one every answer is empty or 0.
class KESTIL_API CCatalogManager {
public:
    static CCatalogManager* GetInstance();

    // Kinds. A reference that is registered keeps its record; lists are appended to in reference order.
    void RegisterMetadata(CatalogMetadataPtr record);
    CatalogMetadataPtr& GetMetadata(CatalogMetadataPtr& out, std::wstring_view reference) const;
    void GetAllMetadata(std::vector<CatalogMetadataPtr>& out) const;
    void GetMetadataWithImportUtility(std::vector<CatalogMetadataPtr>& out) const;

    // The current document's catalog or the library catalog, read on first use.
    CatalogPtr& GetCatalog(CatalogPtr& out, std::wstring_view reference, int fromLibrary);
    // The item of the document catalog. One that only the library has is first copied, with its ancestors, into the
    // document catalog and the drawing.
    CatalogItemPtr& FindCatalogItem(CatalogItemPtr& out, std::wstring_view reference, std::wstring_view guid);
    // 1 on success. A file or a drawing entry that could not be read as this kind's catalog is left alone.
    int SaveCatalog(std::wstring_view reference, int toLibrary, int toDrawing);
    // Forgets the library catalog and the current document's.
    void ReleaseCatalog(const CString& reference);

    // Reading past the caches. A missing library gives an empty catalog, a drawing without the text an empty pointer.
    CatalogPtr& LoadLibraryCatalog(CatalogPtr& out, std::wstring_view reference) const;
    CatalogPtr& ReadCatalogFromDrawing(CatalogPtr& out, std::wstring_view reference) const;
    CatalogPtr& ParseCatalog(CatalogPtr& out, const CString& text) const;

    // Reads a "catalogItem" element and enters it and its descendants among the catalog's items.
    static CatalogItemPtr& ReadCatalogItem(CatalogItemPtr& out, std::wstring_view markup, CCatalog* catalog,
                                           CatalogItemPtr parent);
    static CatalogItemPtr& ReadCatalogItem(CatalogItemPtr& out, std::wstring_view markup, const CatalogPtr& catalog,
                                           CatalogItemPtr parent);
    static CatalogItemPtr ReadCatalogItem(XmlElement element, CCatalog& catalog, const CatalogItemPtr& parent);

    // Templates, which come from the kind's item factory.
    ItemFactoryPtr& GetItemFactory(ItemFactoryPtr& out, std::wstring_view reference) const;
    ItemFactoryPtr& GetItemFactory(ItemFactoryPtr& out, const CCatalog& catalog) const;
    void GetTemplates(std::wstring_view reference, ItemTemplateList& out) const;
    void GetTemplates(const CCatalog& catalog, ItemTemplateList& out) const;
    // Looks in the manager's own set instead.
    ItemTemplatePtr& FindTemplate(ItemTemplatePtr& out, std::wstring_view itemType) const;
    // Gives an item, or every leaf below a group, what it lacks of the template of its type.
    int ApplyTemplate(std::wstring_view reference, CCatalogItem* item) const;
    int ApplyTemplate(std::wstring_view reference, const CatalogItemPtr& item) const;
    static int MergeTemplateProperties(CCatalogItem* item, const ItemTemplatePtr& itemTemplate);

    // Import rules, of every kind that has them.
    ImportUtilityPtr& GetImportUtility(ImportUtilityPtr& out, std::wstring_view reference) const;
    void LoadImportRules() const;
    void SaveImportRules(int save) const;
    // Whether the user has chosen rules. This module has no dialog for that, so the answer is 0.
    int ConfigureImportRules(std::wstring_view /*catalogReference*/) const { return 0; }

    // Listeners are asked in the order in which they were added, up to the first that refuses.
    void AddListener(const CString& reference, boost::shared_ptr<ICatalogListener> listener);
    int ConfirmAll(std::wstring_view reference, int64_t value) const;
    int ConfirmAllFor(std::wstring_view reference, const boost::shared_ptr<void>& object) const;

    // Pictures. The caller deletes the handle, which is null for a picture that cannot be read. Given a target, the
    // picture is fitted into its size and centred on white.
    int StartGdiplus();
    static HBITMAP LoadPictureFromFile(std::wstring_view path, int unused);
    static HBITMAP LoadPictureFromResource(uint16_t resourceId, HINSTANCE module, const CRect* target);
    static HBITMAP LoadPictureFromIcon(uint16_t iconId, HINSTANCE module, const CSize* iconSize, const CRect* target);

private:
    using Catalogs = std::map<CString, CatalogPtr, std::less<>>;

    CCatalogManager();

    const CCatalogMetadata* FindKind(std::wstring_view reference) const;
    CatalogPtr GetCatalog(const CCatalogMetadata& kind, int fromLibrary);
    CatalogPtr ReadCatalog(const CXmlDocument& xml) const;
    bool SaveLibraryCatalog(const CCatalogMetadata& kind);
    bool SaveDocumentCatalog(const CCatalogMetadata& kind);
    static bool MayReplaceSource(const CCatalog& catalog, const CCatalogMetadata& kind);

    std::map<CString, CatalogMetadataPtr, std::less<>> m_kinds;
    // Every entity asks for the kind of its catalog. Kinds are only ever added.
    CRecentFinds<std::map<CString, CatalogMetadataPtr, std::less<>>, 8> m_foundKinds;
    Catalogs m_libraryCatalogs;
    std::multimap<CString, boost::shared_ptr<ICatalogListener>, std::less<>> m_listeners;
    AcApDataManager<Catalogs> m_documentCatalogs;
    boost::shared_ptr<CCatalogItemTemplates> m_templates;
    uintptr_t m_gdiplusToken = 0;
};

}  // namespace TevGis::Data
