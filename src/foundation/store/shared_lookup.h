// Looking a key up in a map of shared objects.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The map's own pointer, so that nothing is copied; an empty one when the key is missing.
template <class Map, class Key>
const typename Map::mapped_type& FindShared(const Map& map, const Key& key) {
    static const typename Map::mapped_type kMissing{};
    const auto found = map.find(key);
    return found == map.end() ? kMissing : found->second;
}

// The keys that a map of shared objects found lately, with what they found, for lookups that come back to a few keys
// again and again. It answers as FindShared does while the map keeps every key it found with what it found; a map that
// loses one must have it forget.
template <class Map, size_t kPlaces>
class CRecentFinds {
public:
    using Value = typename Map::mapped_type;

    // Empty when the key is missing. The reference is good until the next lookup.
    const Value& Find(const Map& map, std::wstring_view key) const {
        Found& found = m_found[PlaceOf(key)];
        if (found.value && found.key == key) return found.value;
        const auto entry = map.find(key);
        if (entry == map.end()) return kMissing;
        found = {entry->first, entry->second};
        return entry->second;
    }

    void Forget() const { m_found.fill({}); }

private:
    static_assert(std::has_single_bit(kPlaces) && kPlaces <= 256);

    // Keys are GUIDs and names, whose length and ends tell most of them apart. They are mixed by multiplying, and
    // the top bits, which all of them reach, pick the place.
    static size_t PlaceOf(std::wstring_view key) {
        if (key.empty()) return 0;
        const uint32_t mixed = static_cast<uint32_t>(key.size()) * 0x9E3779B1U ^
                               static_cast<uint32_t>(key.front()) * 0x85EBCA6BU ^
                               static_cast<uint32_t>(key.back()) * 0xC2B2AE35U;
        return mixed >> (32 - std::countr_zero(kPlaces));
    }

    struct Found {
        typename Map::key_type key;
        Value value;
    };
    static inline const Value kMissing{};
    mutable std::array<Found, kPlaces> m_found;
};
