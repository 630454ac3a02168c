/*
 * Finds the groups at the top of a catalog and lists items by a property's value. AppendGroups
 * asks the catalog manager for the catalog and appends to the caller's list; both searches for a
 * single group go through it and so see the same groups in the same order. AppendSortedByProperty
 * needs no catalog: it ranks the map it is given and appends the result.
 */
#include "catalog/model/item_listing.h"

#include <algorithm>

#include "catalog/model/catalog_manager.h"
#include "data/properties/property_ex.h"

namespace TevGis::Data {
namespace {

template <class Test>
CatalogItemPtr FindGroup(std::wstring_view reference, int fromLibrary, Test test) {
    // The list ends with this call, but the pointer handed back still shares the catalog, as
    // AppendGroups made it.
    CatalogItemList groups;
    AppendGroups(reference, fromLibrary, groups);
    const auto found = std::ranges::find_if(groups, test);
    return found == groups.end() ? nullptr : *found;
}

}  // namespace

void AppendSortedByProperty(const CatalogItemMap& items, std::wstring_view key, int useHidden, Direction direction,
                            CatalogItemList& out) {
    const auto valueOf = [&](const CatalogItemPtr& item) -> std::optional<CDataBox> {
        const CPropertyEx* property = item->FindProperty(key);
        if (!property) return std::nullopt;
        return useHidden ? property->GetHiddenValue() : property->GetValue();
    };
    // The order is a template argument, hence two calls. Walking an ascending ranking backwards
    // instead would also reverse the GUID order of equal values.
    if (direction == Direction::Ascending) {
        AppendItems(RankItems<std::less<>>(items, valueOf), out);
    } else {
        AppendItems(RankItems<std::greater<>>(items, valueOf), out);
    }
}

void AppendGroups(std::wstring_view reference, int fromLibrary, CatalogItemList& out) {
    CatalogPtr catalog;
    if (!CCatalogManager::GetInstance()->GetCatalog(catalog, reference, fromLibrary)) return;
    for (const auto& [guid, item] : catalog->GetRootItems()) {
        // The pointer shares the catalog: the manager may not be keeping it, and without it a group has no children.
        if (item->IsGroup() == TRUE) out.emplace_back(catalog, item.get());
    }
}

CatalogItemPtr FindGroupByGuid(std::wstring_view reference, int fromLibrary, std::wstring_view guid) {
    return FindGroup(reference, fromLibrary,
                     [&](const CatalogItemPtr& group) { return EqualNoCase(group->GetGuid(), guid); });
}

CatalogItemPtr FindGroupByName(std::wstring_view reference, int fromLibrary, std::wstring_view name) {
    return FindGroup(reference, fromLibrary, [&](const CatalogItemPtr& group) {
        CString groupName;
        return EqualNoCase(group->GetName(groupName), name);
    });
}

}  // namespace TevGis::Data
