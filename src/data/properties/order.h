// The place of a constraint in its pick list, of a property in its category and of a category in its set.
#pragma once

#include <limits>

namespace TevGis::Data {

// The order of an item that has no place yet.
inline constexpr int kNoOrder = -1;

// Stored orders may be any number, so counting on stops at the largest.
constexpr int OrderAfter(int order) {
    return order < std::numeric_limits<int>::max() ? order + 1 : order;
}

// The order of the last item by order; 0 when there is none. An item keeps its index entry when its order is changed
// later, so this is the order that it has now.
template <class List>
int HighestOrder(const List& list) {
    return list.Index().empty() ? 0 : list.Index().rbegin()->second->GetOrder();
}

// Adds the item to a KeyedList whose first key is the order, unless that order is taken. An item without one goes
// behind the highest; when that place is taken too (the highest is the largest number, or was renumbered onto it),
// the item stays out with its order as it was, so that every listed item is indexed.
template <class List>
bool AddInOrder(List& list, const typename List::Pointer& item) {
    if (list.Index().contains(item->GetOrder())) return false;
    if (item->GetOrder() == kNoOrder) {
        const int next = OrderAfter(HighestOrder(list));
        if (list.Index().contains(next)) return false;
        item->SetOrder(next);
    }
    list.Add(item);
    return true;
}

}  // namespace TevGis::Data
