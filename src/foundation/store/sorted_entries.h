// Fills a vector of key and value pairs that serves as a map.
#pragma once

#include <algorithm>

// Sorts entries that were appended; of those with one key the first stays. Inserting each in its place would take
// quadratic time for a long list in the wrong order. Stored lists are in order, and then nothing is moved.
template <class Entries>
void SortKeepingFirst(Entries& entries) {
    const auto before = [](const auto& left, const auto& right) { return left.first < right.first; };
    const auto notBefore = [&](const auto& left, const auto& right) { return !before(left, right); };
    if (std::adjacent_find(entries.begin(), entries.end(), notBefore) == entries.end()) return;

    std::stable_sort(entries.begin(), entries.end(), before);
    entries.erase(std::unique(entries.begin(), entries.end(), notBefore), entries.end());
}
