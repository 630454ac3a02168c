// One type of pipe or manhole in a catalog, or a group of them.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string_view>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "host/os/cstring.h"
#include "kestil/export.h"

namespace TevGis::Data {

class CCatalogItem;
class CPropertiesEx;
class CPropertyEx;

using CatalogItemPtr = boost::shared_ptr<CCatalogItem>;
using CatalogItemList = std::vector<CatalogItemPtr>;
using CatalogItemMap = std::map<CString, CatalogItemPtr, std::less<>>;  // By GUID.

inline constexpr std::wstring_view kCatalogItemElement = L"catalogItem";

// A parent and its children hold each other. When the last catalog that an item was in goes, the item lets go of its
// children, so the tree is freed while an item that somebody still holds keeps its ancestors.
class KESTIL_API CCatalogItem {
public:
    // Reading or writing items that nest deeper raises ConfigurationFileException.
    static constexpr int kMaxDepth = 256;

    CCatalogItem() = default;
    // A copy shares the properties, the children and the parent, and is never the default item.
    CCatalogItem(const CCatalogItem& other);
    CCatalogItem& operator=(const CCatalogItem& other);
    virtual ~CCatalogItem();

    // Copies the properties and the whole chain of ancestors, but no children.
    void CopyTo(CCatalogItem& target) const;

    int IsGroup() const { return m_isGroup; }
    void SetGroup(int isGroup) { m_isGroup = isGroup; }
    const CString& GetGuid() const { return m_guid; }
    // The maps that hold the item keep it under its former GUID.
    void SetGuid(const CString& guid) { m_guid = guid; }
    int GetOrder() const { return m_order; }
    void SetOrder(int order) { m_order = order; }
    int GetNameMessageId() const { return m_nameMessageId; }
    void SetNameMessageId(int id) { m_nameMessageId = id; }
    const CString& GetPicture() const { return m_picture; }
    void SetPicture(const CString& picture) { m_picture = picture; }
    int IsDefault() const { return m_isDefault; }
    void SetDefault(int isDefault) { m_isDefault = isDefault; }

    // The name property, or the text of the name message when there is none.
    CString& GetName(CString& out) const;
    void SetName(const CString& name);

    // An item may have no property set.
    boost::shared_ptr<CPropertiesEx>& GetProperties(boost::shared_ptr<CPropertiesEx>& out) const;
    const CPropertiesEx* GetProperties() const { return m_properties.get(); }
    void SetProperties(boost::shared_ptr<CPropertiesEx> properties) { m_properties = std::move(properties); }
    boost::shared_ptr<CPropertyEx>& FindProperty(boost::shared_ptr<CPropertyEx>& out, std::wstring_view key) const;
    const CPropertyEx* FindProperty(std::wstring_view key) const;
    void EnsureFirstCategory();
    void EnsureSecondCategory();
    void EnsureThirdCategory();

    // The two directions of a link are set apart. A GUID that is taken keeps its child.
    void AddChild(CatalogItemPtr child);
    void RemoveChild(std::wstring_view guid);
    const CatalogItemMap& GetChildren() const { return m_children; }
    void SetParent(CatalogItemPtr parent);
    void ClearParent() { SetParent(nullptr); }
    CatalogItemPtr GetParent() const { return m_parent; }
    const CString& GetParentGuid() const { return m_parentGuid; }

    // Appends the children by their order; of those that share an order, only the first in GUID order.
    void GetChildrenByOrder(CatalogItemList& out) const;

    // Each appends the children that have the property; equal values stay in GUID order.
    void GetChildrenSortedBy(std::wstring_view key, CatalogItemList& out) const;
    void GetChildrenSortedByDescending(std::wstring_view key, CatalogItemList& out) const;
    void GetChildrenSortedByHiddenValue(std::wstring_view key, CatalogItemList& out) const;
    void GetChildrenSortedByHiddenValueDescending(std::wstring_view key, CatalogItemList& out) const;

    // The "catalogItem" element with everything below it.
    void WriteXml(std::wostream& out) const { WriteXml(out, 1); }

private:
    friend class CCatalog;

    void EnsureCategory(int order, int message);
    void WriteXml(std::wostream& out, int depth) const;

    int m_isGroup = 0;
    CString m_guid;
    int m_order = 0;
    int m_nameMessageId = 0;
    CString m_picture;
    boost::shared_ptr<CPropertiesEx> m_properties;
    CatalogItemMap m_children;
    CatalogItemPtr m_parent;
    CString m_parentGuid;
    int m_isDefault = 0;
    int m_catalogCount = 0;
};

}  // namespace TevGis::Data
