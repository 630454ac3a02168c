// A flat hash table for the hundreds of thousands of GUIDs of a network.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "host/os/cstring.h"

namespace TevGis::Topology {

// A value knows its own GUID, which `GuidOf` reads. Random GUIDs defeat the processor's cache, so what counts is the
// places that a lookup touches: here one slot and the value, against some thirty in a tree.
template <class Value, auto GuidOf>
class CGuidTable {
public:
    // Null when the GUID is missing. The value stays where it is until the table is changed.
    const Value* Find(std::wstring_view guid) const {
        const Slot& slot = m_slots[PlaceOf(guid, HashOf(guid))];
        return slot.IsFree() ? nullptr : &slot.value;
    }

    // The GUID's value, which `make` supplies when there is none yet.
    template <class Make>
    const Value& FindOrAdd(std::wstring_view guid, Make make) {
        if (2 * m_count >= m_slots.size()) Grow();
        const size_t hash = HashOf(guid);
        Slot& slot = m_slots[PlaceOf(guid, hash)];
        if (slot.IsFree()) {
            slot = {hash, make()};
            ++m_count;
        }
        return slot.value;
    }

    // Room for so many GUIDs in all, so that adding them grows the table at most once.
    void Reserve(size_t count) {
        size_t size = m_slots.size();
        while (size < 2 * count) size *= 2;
        if (size > m_slots.size()) Resize(size);
    }

    void Remove(std::wstring_view guid) {
        size_t place = PlaceOf(guid, HashOf(guid));
        if (m_slots[place].IsFree()) return;
        m_slots[place] = {};
        --m_count;
        // The gap would hide the slots that were pushed past it, so they are seated anew.
        for (place = Wrap(place + 1); !m_slots[place].IsFree(); place = Wrap(place + 1)) {
            Seat(std::exchange(m_slots[place], {}));
        }
    }

private:
    struct Slot {
        size_t hash = 0;
        Value value{};

        bool IsFree() const { return hash == 0; }
    };

    static constexpr size_t kFirstSize = 8;

    // Most lookups bring the very text that the table holds, which then needs no comparison.
    static bool IsSameText(std::wstring_view held, std::wstring_view guid) {
        return (held.data() == guid.data() && held.size() == guid.size()) || held == guid;
    }

    // Eight bytes at a time with a multiply each, then mixed so that the low bits, which pick the slot, depend on all.
    // A GUID is long, and a general hash spends more on it than the rest of the lookup.
    static size_t HashOf(std::wstring_view guid) {
        constexpr uint64_t kStep = 0x9E3779B97F4A7C15;
        constexpr uint64_t kMix1 = 0xFF51AFD7ED558CCD;
        constexpr uint64_t kMix2 = 0xC4CEB9FE1A85EC53;
        constexpr size_t kWord = sizeof(uint64_t);
        static_assert(sizeof(wchar_t) == sizeof(uint32_t), "a text is whole words and at most one character more");
        const auto* bytes = reinterpret_cast<const unsigned char*>(guid.data());
        const size_t size = guid.size() * sizeof(wchar_t);
        uint64_t hash = size;
        size_t at = 0;
        for (; at + kWord <= size; at += kWord) {
            uint64_t word;
            std::memcpy(&word, bytes + at, kWord);
            hash = std::rotl((hash ^ word) * kStep, 31);
        }
        if (at < size) {  // one character is left
            uint32_t last;
            std::memcpy(&last, bytes + at, sizeof last);
            hash = std::rotl((hash ^ last) * kStep, 31);
        }
        hash = (hash ^ hash >> 33) * kMix1;
        hash = (hash ^ hash >> 33) * kMix2;
        return std::max<size_t>(hash ^ hash >> 33, 1);
    }
    size_t Wrap(size_t place) const { return place & (m_slots.size() - 1); }

    // The slot that holds the GUID, or the free one where it belongs.
    size_t PlaceOf(std::wstring_view guid, size_t hash) const {
        for (size_t place = Wrap(hash);; place = Wrap(place + 1)) {
            const Slot& slot = m_slots[place];
            if (slot.IsFree() || (slot.hash == hash && IsSameText(std::invoke(GuidOf, slot.value), guid))) return place;
        }
    }

    void Seat(Slot slot) {
        size_t place = Wrap(slot.hash);
        while (!m_slots[place].IsFree()) place = Wrap(place + 1);
        m_slots[place] = std::move(slot);
    }

    void Grow() { Resize(2 * m_slots.size()); }

    void Resize(size_t size) {
        for (Slot& slot : std::exchange(m_slots, std::vector<Slot>(size))) {
            if (!slot.IsFree()) Seat(std::move(slot));
        }
    }

    std::vector<Slot> m_slots = std::vector<Slot>(kFirstSize);  // a power of two, at most half of them in use
    size_t m_count = 0;
};

}  // namespace TevGis::Topology
