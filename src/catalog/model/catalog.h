// A tree of pipe or manhole types, which the network's entities refer to by GUID.
#pragma once

#include <string_view>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include "catalog/model/catalog_item.h"
#include "foundation/store/shared_lookup.h"

class XmlElement;

namespace TevGis::Data {

class KESTIL_API CCatalog {
public:
    explicit CCatalog(const CString& reference = {}) : m_reference(reference) {}
    CCatalog(const CCatalog&) = delete;
    CCatalog& operator=(const CCatalog&) = delete;
    virtual ~CCatalog();

    // The name of the catalog's kind, and what users call that kind.
    const CString& GetReference() const { return m_reference; }
    CString& GetDisplayName(CString& out) const;

    // Gives the item the next order and answers 1; linking it under its parent is left to the caller. When its GUID
    // is taken, the stored item takes over its properties and default flag, and the answer is 0.
    int AddItem(CatalogItemPtr item);

    // Both take the item's descendants along.
    void RemoveItem(const wchar_t* guid);
    void RemoveItem(CatalogItemPtr item);

    // A deep copy without parent that is in no catalog; an empty GUID asks for a new one.
    static CatalogItemPtr& CloneItem(CatalogItemPtr& out, const CCatalogItem& source, const CString& guid);

    CatalogItemPtr& FindItem(CatalogItemPtr& out, std::wstring_view guid) const;
    const CatalogItemMap& GetAllItems() const { return m_items; }
    const CatalogItemMap& GetRootItems() const { return m_rootItems; }

    // Each appends the root items that have the property; equal values stay in GUID order.
    void GetRootItemsSortedByName(CatalogItemList& out) const;
    void GetRootItemsSortedBy(std::wstring_view key, CatalogItemList& out) const;
    void GetRootItemsSortedByDescending(std::wstring_view key, CatalogItemList& out) const;

    // Adds the items of the text's "catalog" element to those that are there; 0 when it has none.
    int ReadXml(std::wstring_view text);
    CString& WriteXml(CString& out) const;

private:
    friend class CCatalogManager;

    void ReadRootItems(XmlElement catalog);
    CatalogItemPtr ReadItem(XmlElement element, const CatalogItemPtr& parent, int depth);
    void Enrol(const CatalogItemPtr& item);
    void Forget(const CString& guid, const CCatalogItem& item);

    CString m_reference;
    CatalogItemMap m_items;
    // A network's entities ask again and again for the few items that it uses.
    CRecentFinds<CatalogItemMap, 16> m_found;
    CatalogItemMap m_rootItems;
    // Every item that was ever entered: removed ones and those with a repeated GUID hold their children, too.
    std::vector<boost::weak_ptr<CCatalogItem>> m_enrolled;
    // The text that the catalog stands for could not be read in full, so saving the catalog would destroy it.
    bool m_sourceUnreadable = false;
};

using CatalogPtr = boost::shared_ptr<CCatalog>;

}  // namespace TevGis::Data
