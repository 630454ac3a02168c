// The properties of a set by name, each in a place of its own for as long as it is in the set.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/smart_ptr/shared_ptr.hpp>

#include "host/os/cstring.h"

namespace TevGis::Data {

class CProperty;

// Ordered by the name under which each property entered. An entry stays where it is from the moment it enters until
// it leaves, whatever else comes and goes, so a reference to it is good as long as the property is in the set.
// A set that is read holds its entries in order in one block, as a sorted array would; only a set whose entries
// cannot follow one another there keeps a list of their places beside them.
class CPropertyMap {
public:
    using value_type = std::pair<CString, boost::shared_ptr<CProperty>>;
    using size_type = size_t;
    class const_iterator;
    using iterator = const_iterator;

    CPropertyMap() = default;
    // A copy holds the same properties in entries of its own.
    CPropertyMap(const CPropertyMap& other);
    CPropertyMap(CPropertyMap&& other) noexcept;
    CPropertyMap& operator=(CPropertyMap other) noexcept;
    ~CPropertyMap();

    const_iterator begin() const;
    const_iterator end() const;
    size_t size() const;
    bool empty() const { return size() == 0; }

    // Null when the name is missing. Among a handful of names most differ in length already, so a walk compares fewer
    // characters than a bisection.
    const value_type* Find(std::wstring_view name) const {
        if (IsListed()) return FindListed(name);
        if (!m_blocks) return nullptr;
        const value_type* const first = m_blocks->Entries();
        const value_type* const last = first + m_blocks->count;
        const value_type* const found =
            std::find_if(first, last, [name](const value_type& entry) { return entry.first.View() == name; });
        return found != last ? found : nullptr;
    }
    // Nothing when the name is present.
    void Insert(const CString& name, boost::shared_ptr<CProperty> property);
    // As inserting `count` entries that `make` answers one after the other, in any order. A map that never held an
    // entry takes them into one block and sorts them there before anyone can see them.
    template <class Make>
    void InsertAll(size_t count, Make make);
    void Erase(std::wstring_view name);
    // Room for so many entries in all; only a map that never held an entry takes it.
    void Reserve(size_t count);

private:
    // A header and the room for its entries, in one allocation.
    struct Block {
        Block* next = nullptr;
        uint32_t count = 0;  // entries made, including those that left
        uint32_t capacity = 0;

        value_type* Entries() { return reinterpret_cast<value_type*>(this + 1); }
        const value_type* Entries() const { return reinterpret_cast<const value_type*>(this + 1); }
        bool IsFull() const { return count == capacity; }

        static Block* Make(size_t capacity);
        static void Free(Block* block);
    };

    bool IsListed() const { return m_places != nullptr; }
    const value_type* FindListed(std::wstring_view name) const;
    // Puts the entries of the only block in order; of one name the first stays.
    void SortTheBlock();
    // Room for an entry, to be made there.
    value_type* NewPlace();
    // The entries made, including those that left.
    size_t Count() const;
    void ListPlaces();

    // Every block holds its entries at its start; an entry that left is emptied. Unlisted, the first block is the
    // only one, and its entries are the map in order.
    Block* m_blocks = nullptr;
    // Where the entries are, in order, once they no longer lie in order in one block.
    std::unique_ptr<std::vector<value_type*>> m_places;
};

template <class Make>
void CPropertyMap::InsertAll(size_t count, Make make) {
    if (m_blocks) {
        for (size_t index = 0; index < count; ++index) {
            value_type entry = make();
            Insert(entry.first, std::move(entry.second));
        }
        return;
    }
    if (count == 0) return;
    m_blocks = Block::Make(count);
    for (size_t index = 0; index < count; ++index) {
        std::construct_at(m_blocks->Entries() + index, make());
        ++m_blocks->count;
    }
    SortTheBlock();
}

class CPropertyMap::const_iterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = CPropertyMap::value_type;
    using difference_type = std::ptrdiff_t;
    using pointer = const value_type*;
    using reference = const value_type&;

    const_iterator() = default;
    reference operator*() const { return m_place ? **m_place : *m_entry; }
    pointer operator->() const { return &**this; }
    const_iterator& operator++() {
        if (m_place) {
            ++m_place;
        } else {
            ++m_entry;
        }
        return *this;
    }
    const_iterator operator++(int) {
        const_iterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const const_iterator& other) const = default;

private:
    friend class CPropertyMap;
    const_iterator(const value_type* entry, value_type* const* place) : m_entry(entry), m_place(place) {}

    // One of the two walks: the entries of an unlisted map, or the list of places.
    const value_type* m_entry = nullptr;
    value_type* const* m_place = nullptr;
};

}  // namespace TevGis::Data
