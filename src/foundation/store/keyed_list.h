// Shared objects in the order of their adding, with ordered indexes in which the first entry of a key wins.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <boost/smart_ptr/make_shared_object.hpp>

// There is one index for each KeyOf, a member or function that gives an item's key:
//
//     KeyedList<CTopology, &CTopology::GetType, &CTopology::GetNameTag> m_topologies;
//     m_topologies.Find(type);
//     m_topologies.Find<&CTopology::GetNameTag>(name);
//
// Keys are taken when an item is added; Reindex takes them anew. Copies of the list share the items.
template <class Item, auto FirstKeyOf, auto... OtherKeysOf>
class KeyedList {
public:
    using Pointer = boost::shared_ptr<Item>;

    // Always appends. A key that is taken keeps its item, so the new one may be in the list alone.
    void Add(Pointer item) {
        Enter(item);
        m_items.push_back(std::move(item));
    }

    // Adds the item only when none of its keys is taken.
    bool AddUnique(const Pointer& item) {
        const bool isTaken = std::apply(
            [&](const auto&... index) { return (index.entries.contains(index.KeyOf(item)) || ...); }, m_indexes);
        if (!isTaken) Add(item);
        return !isTaken;
    }

    // Takes that very object out of the list and frees its keys, whichever items they lead to.
    void Remove(Pointer item) {
        if (const auto found = std::find(begin(), end(), item); found != end()) m_items.erase(found);
        ForEachIndex([&](auto& index) { index.entries.erase(index.KeyOf(item)); });
    }

    // Takes that very object out of the list and frees only the keys that lead to it.
    void RemoveWithOwnKeys(Pointer item) {
        if (const auto found = std::find(begin(), end(), item); found != end()) m_items.erase(found);
        ForEachIndex([&](auto& index) {
            std::erase_if(index.entries, [&](const auto& entry) { return entry.second == item; });
        });
    }

    void Clear() { *this = {}; }

    void Reindex() {
        m_indexes = {};
        for (const Pointer& item : m_items) Enter(item);
    }

    // A list of new objects, each copy-constructed from an item of this one.
    KeyedList WithCopiedItems() const {
        KeyedList copy;
        for (const Pointer& item : m_items) copy.Add(boost::make_shared<Item>(*item));
        return copy;
    }

    // A list of new objects, each filled by an item's CopyTo.
    KeyedList WithDeepCopiedItems() const {
        KeyedList copy;
        for (const Pointer& item : m_items) {
            const Pointer target = boost::make_shared<Item>();
            item->CopyTo(*target);
            copy.Add(target);
        }
        return copy;
    }

    // The map from key to item, in ascending order.
    template <auto KeyOf = FirstKeyOf>
    const auto& Index() const {
        return std::get<IndexBy<KeyOf>>(m_indexes).entries;
    }

    // Empty when no item has the key.
    template <auto KeyOf = FirstKeyOf, class Key>
    Pointer Find(const Key& key) const {
        const auto found = Index<KeyOf>().find(key);
        return found == Index<KeyOf>().end() ? Pointer() : found->second;
    }

    const std::vector<Pointer>& Items() const { return m_items; }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }

private:
    template <auto Getter>
    struct IndexBy {
        using Key = std::remove_cvref_t<std::invoke_result_t<decltype(Getter), Item&>>;

        static Key KeyOf(const Pointer& item) { return std::invoke(Getter, *item); }

        std::map<Key, Pointer, std::less<>> entries;
    };

    void Enter(const Pointer& item) {
        ForEachIndex([&](auto& index) { index.entries.try_emplace(index.KeyOf(item), item); });
    }

    template <class Action>
    void ForEachIndex(Action action) {
        std::apply([&](auto&... index) { (action(index), ...); }, m_indexes);
    }

    std::vector<Pointer> m_items;
    std::tuple<IndexBy<FirstKeyOf>, IndexBy<OtherKeysOf>...> m_indexes;
};
