// The categories and properties that the catalog items of one type are meant to have.
#pragma once

#include <iosfwd>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "catalog/model/catalog_item.h"

namespace TevGis::Data {

class CCategory;

// A copy shares the template item with its source; CopyTo does not.
class KESTIL_API CCatalogItemTemplate {
public:
    explicit CCatalogItemTemplate(const CString& itemType = {}) : m_itemType(itemType) {}
    virtual ~CCatalogItemTemplate();

    // The value of an item's type property that selects this template.
    const CString& GetItemType() const { return m_itemType; }
    int GetNameMessageId() const { return m_nameMessageId; }
    // Sets the name text too.
    void SetNameMessageId(int id);
    const CString& GetNameText() const { return m_nameText; }
    int GetVersion() const { return m_version; }
    void SetVersion(int version) { m_version = version; }
    // The item whose property set is the layout.
    CatalogItemPtr GetItem() const { return m_item; }
    void SetItem(CatalogItemPtr item) { m_item = std::move(item); }

    void CopyTo(CCatalogItemTemplate& target) const;

    // The "catalogItemTemplate" element.
    void WriteXml(std::wostream& out) const;

private:
    CString m_itemType;
    int m_nameMessageId = 0;
    CString m_nameText;
    int m_version = 0;
    CatalogItemPtr m_item;
};

using ItemTemplatePtr = boost::shared_ptr<CCatalogItemTemplate>;
using ItemTemplateList = std::vector<ItemTemplatePtr>;

// The set's first category with that name message, by which an item's categories are matched with a template's.
boost::shared_ptr<CCategory>& FindCategoryByNameMessage(boost::shared_ptr<CCategory>& out, int nameMessageId,
                                                        const boost::shared_ptr<CPropertiesEx>& set);

}  // namespace TevGis::Data
