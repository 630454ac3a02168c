// How the catalog manager chooses an item's template and gives the item what it lacks of it.

#include <boost/make_shared.hpp>

#include "catalog/model/catalog_manager.h"
#include "catalog/model/item_factory.h"
#include "catalog/model/item_templates.h"
#include "data/properties/properties_ex.h"

namespace TevGis::Data {
namespace {

using PropertySet = boost::shared_ptr<CPropertiesEx>;

// Matches categories by name message. The set gets a new category object, not the template's own.
void AddMissingCategories(const PropertySet& set, const PropertySet& layout) {
    for (const auto& wanted : layout->GetCategories()) {
        boost::shared_ptr<CCategory> category;
        if (FindCategoryByNameMessage(category, wanted->GetNameMessageId(), set)) continue;
        category = boost::make_shared<CCategory>();
        wanted->CopyTo(*category);
        // The maximum is asked anew for each category, since the one added before may have raised
        // it.
        category->SetOrder(OrderAfter(set->GetMaxCategoryOrder()));
        set->AddCategory(category);
    }
    set->RebuildKeyIndex();
}

// Looks each name up in the whole set, not in the category alone, so a property that the item
// keeps under another category is not added again, and one it has keeps its value. Categories that
// the template lacks are passed over.
void AddMissingProperties(const PropertySet& set, const PropertySet& layout) {
    for (const auto& category : set->GetCategories()) {
        boost::shared_ptr<CCategory> wanted;
        if (!FindCategoryByNameMessage(wanted, category->GetNameMessageId(), layout)) continue;
        for (const auto& source : wanted->GetProperties()) {
            if (set->FindProperty(source->GetName())) continue;
            const auto property = boost::make_shared<CPropertyEx>();
            source->CopyTo(*property);
            category->AddProperty(property);
        }
    }
}

// An item that names no type takes the first template.
ItemTemplatePtr ChooseTemplate(const ItemTemplateList& templates, const CString& itemType) {
    // List order decides between templates of one type. A named type that no template has gives
    // null, not the first template.
    for (const ItemTemplatePtr& candidate : templates) {
        if (itemType.IsEmpty() || candidate->GetItemType() == itemType) return candidate;
    }
    return nullptr;
}

}  // namespace

void CCatalogManager::GetTemplates(std::wstring_view reference, ItemTemplateList& out) const {
    ItemFactoryPtr factory;
    if (GetItemFactory(factory, reference)) factory->GetTemplates(out);
}

void CCatalogManager::GetTemplates(const CCatalog& catalog, ItemTemplateList& out) const {
    GetTemplates(catalog.GetReference(), out);
}

// Searches the manager's own m_templates, whereas ApplyTemplate chooses from what the kind's
// factory supplies.
ItemTemplatePtr& CCatalogManager::FindTemplate(ItemTemplatePtr& out, std::wstring_view itemType) const {
    return m_templates ? m_templates->FindTemplate(out, itemType) : out = nullptr;
}

int CCatalogManager::ApplyTemplate(std::wstring_view reference, const CatalogItemPtr& item) const {
    return ApplyTemplate(reference, item.get());
}

int CCatalogManager::ApplyTemplate(std::wstring_view reference, CCatalogItem* item) const {
    if (!item) return 0;
    if (item->IsGroup()) {
        CatalogItemList children;
        item->GetChildrenByOrder(children);
        // A group gets no template itself; the call goes down to the items in it. The children's
        // results are dropped, so a group answers 1 even when it is empty or nothing could be
        // merged.
        for (const CatalogItemPtr& child : children) ApplyTemplate(reference, child);
        return 1;
    }

    const CCatalogMetadata* kind = FindKind(reference);
    if (!kind) return 0;
    const CPropertyEx* type = item->FindProperty(kind->GetTypeKey());
    const CString itemType = type ? type->GetValue().GetString() : CString();
    ItemTemplateList templates;
    // A kind without a factory leaves the list empty, so ChooseTemplate gives null and the answer
    // is 0.
    GetTemplates(reference, templates);
    return MergeTemplateProperties(item, ChooseTemplate(templates, itemType));
}

int CCatalogManager::MergeTemplateProperties(CCatalogItem* item, const ItemTemplatePtr& itemTemplate) {
    if (!item || !itemTemplate || !itemTemplate->GetItem()) return 0;
    PropertySet set;
    PropertySet layout;
    if (!item->GetProperties(set) || !itemTemplate->GetItem()->GetProperties(layout)) return 0;

    // Categories come first, because AddMissingProperties fills only those that the set already
    // has. The answer is 1 even when nothing was lacking.
    AddMissingCategories(set, layout);
    AddMissingProperties(set, layout);
    return 1;
}

}  // namespace TevGis::Data
