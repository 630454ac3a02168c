// The growing array of the host's geometry and database interfaces.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

// Wraps std::vector behind int lengths and indices. Indices are not checked: they must run from 0
// to length() - 1, and first and last need an array that is not empty. Adding items can move the
// storage, which invalidates references and iterators.
template <class T>
class AcArray {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    AcArray() = default;
    AcArray(std::initializer_list<T> items) : m_items(items) {}

    int length() const { return static_cast<int>(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    // Uses the item's own ==, so a point is found when it lies within the global tolerance.
    bool contains(const T& item) const { return std::find(begin(), end(), item) != end(); }

    T& operator[](int index) { return m_items[index]; }
    const T& operator[](int index) const { return m_items[index]; }
    const T& first() const { return m_items.front(); }
    const T& last() const { return m_items.back(); }

    // Answers the index of the new item.
    int append(T item) {
        // The item came in by value, so appending one of the array's own items survives a
        // reallocation.
        m_items.push_back(std::move(item));
        return length() - 1;
    }
    void append(const AcArray& other) { m_items.insert(m_items.end(), other.begin(), other.end()); }
    // An index equal to length() adds at the end.
    void insertAt(int index, T item) { m_items.insert(m_items.begin() + index, std::move(item)); }
    void removeAt(int index) { m_items.erase(m_items.begin() + index); }
    void removeAll() { m_items.clear(); }
    // Growing adds value-initialised items, zeros for doubles; shrinking drops items from the end.
    void setLogicalLength(int length) { m_items.resize(length); }
    void reverse() { std::reverse(m_items.begin(), m_items.end()); }

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

    bool operator==(const AcArray&) const = default;

private:
    std::vector<T> m_items;
};
