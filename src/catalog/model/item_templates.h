// A set of item templates, and the file in which it is kept.
#pragma once

#include <string_view>

#include "catalog/model/item_template.h"
#include "foundation/store/keyed_list.h"

namespace TevGis::Data {

// Several templates may have one item type; the first is found by it. Copies share the templates.
class KESTIL_API CCatalogItemTemplates {
public:
    virtual ~CCatalogItemTemplates();

    void Add(const ItemTemplatePtr& itemTemplate) { m_templates.Add(itemTemplate); }
    // Afterwards no template is found by the item type of this one.
    void Remove(const ItemTemplatePtr& itemTemplate) { m_templates.Remove(itemTemplate); }
    void Clear() { m_templates.Clear(); }

    ItemTemplatePtr& FindTemplate(ItemTemplatePtr& out, std::wstring_view itemType) const;
    const ItemTemplateList& GetTemplates() const { return m_templates.Items(); }
    const auto& GetTypeMap() const { return m_templates.Index(); }

    // Gives the target new templates, which share their items with these, and answers how many.
    int CopyTo(CCatalogItemTemplates& target) const;

    // Replaces the content; 0, with the set left empty, when the text has no "catalogItemTemplates" element.
    int ReadXml(std::wstring_view text);
    CString& WriteXml(CString& out) const;
    int LoadFromFile(std::wstring_view path);
    int SaveToFile(std::wstring_view path) const;

private:
    KeyedList<CCatalogItemTemplate, &CCatalogItemTemplate::GetItemType> m_templates;
};

}  // namespace TevGis::Data
