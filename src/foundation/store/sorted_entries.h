// Fills a vector of key and value pairs that serves as a map.
#pragma once

#include <algorithm>

// Sorts entries that were appended; of those with one key the first stays, and the answer is the end of those kept.
// Inserting each in its place would take quadratic time for a long list in the wrong order. Stored lists are in
// order, and then nothing is moved.
template <class Iterator>
Iterator SortKeepingFirst(Iterator first, Iterator last) {
    const auto before = [](const auto& left, const auto& right) { return left.first < right.first; };
    const auto notBefore = [&](const auto& left, const auto& right) { return !before(left, right); };
    if (std::adjacent_find(first, last, notBefore) == last) return last;

    std::stable_sort(first, last, before);
    return std::unique(first, last, notBefore);
}

template <class Entries>
void SortKeepingFirst(Entries& entries) {
    entries.erase(SortKeepingFirst(entries.begin(), entries.end()), entries.end());
}
