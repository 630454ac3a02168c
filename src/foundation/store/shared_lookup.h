// Looking a key up in a map of shared objects.
#pragma once

// The map's own pointer, so that nothing is copied; an empty one when the key is missing.
template <class Map, class Key>
const typename Map::mapped_type& FindShared(const Map& map, const Key& key) {
    static const typename Map::mapped_type kMissing{};
    const auto found = map.find(key);
    return found == map.end() ? kMissing : found->second;
}
