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

// Adds the item to a KeyedList whose first key is the order, unless that order is taken. An item without one goes
// behind the highest.
template <class List>
bool AddInOrder(List& list, const typename List::Pointer& item) {
    if (list.Index().contains(item->GetOrder())) return false;
    if (item->GetOrder() == kNoOrder) item->SetOrder(list.NextNumber());
    list.Add(item);
    return true;
}

// The order of the last item by order; 0 when there is none.
template <class List>
int HighestOrder(const List& list) {
    return list.Index().empty() ? 0 : list.Index().rbegin()->second->GetOrder();
}

}  // namespace TevGis::Data
