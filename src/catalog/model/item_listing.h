// Picking groups out of a catalog, and listing items by a value of theirs.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <type_traits>

#include "catalog/model/catalog.h"

namespace TevGis::Data {

// The items by the value that `valueOf` gives for each; those for which it gives none are left out. Equal values stay
// in GUID order.
template <class Order = std::less<>, class ValueOf>
auto RankItems(const CatalogItemMap& items, ValueOf valueOf) {
    using Value = typename std::invoke_result_t<ValueOf, const CatalogItemPtr&>::value_type;
    std::multimap<Value, CatalogItemPtr, Order> ranking;
    for (const auto& [guid, item] : items) {
        if (std::optional<Value> value = valueOf(item)) ranking.emplace(std::move(*value), item);
    }
    return ranking;
}

// The same for the children of a group, which may be missing.
template <class ValueOf>
auto RankChildren(const CatalogItemPtr& group, ValueOf valueOf) {
    const CatalogItemMap none;
    return RankItems(group ? group->GetChildren() : none, valueOf);
}

template <class Ranking>
void AppendItems(const Ranking& ranking, CatalogItemList& out) {
    for (const auto& [value, item] : ranking) out.push_back(item);
}

enum class Direction { Ascending, Descending };

// Appends the items that have the property, by its value or its hidden value.
void AppendSortedByProperty(const CatalogItemMap& items, std::wstring_view key, int useHidden, Direction direction,
                            CatalogItemList& out);

// The groups at the top of one of a kind's catalogs, in GUID order; none for an unknown kind.
void AppendGroups(std::wstring_view reference, int fromLibrary, CatalogItemList& out);

// The first of those groups that matches without regard to case; empty when none does.
CatalogItemPtr FindGroupByGuid(std::wstring_view reference, int fromLibrary, std::wstring_view guid);
CatalogItemPtr FindGroupByName(std::wstring_view reference, int fromLibrary, std::wstring_view name);

}  // namespace TevGis::Data
