/*
 * Finds shared entities by GUID, handle text or drawing object id. Three ordered maps hold them,
 * and a table of shortcuts into the GUID map answers the GUID lookups. AddAll fills the GUID map
 * at once but leaves handles and ids in a waiting list, which is entered before the first use of
 * either drawing map. A change to the GUID map has to bring the shortcuts and the stamp along.
 */
#include "topology/storage/entity_index.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "foundation/store/shared_lookup.h"
#include "topology/entities/section.h"

namespace TevGis::Topology {

namespace {

// A number that sorts as the first eight characters of an ASCII text do.
uint64_t RankOf(std::wstring_view text) {
    // The first character ends in the top byte and a short text is filled up with zeros: "1A"
    // gives 0x3141000000000000, which lies above "1" and below "1B".
    uint64_t rank = 0;
    for (size_t index = 0; index < sizeof rank; ++index) {
        rank = rank << 8 | (index < text.size() ? static_cast<uint8_t>(text[index]) : 0);
    }
    return rank;
}

uint64_t RankOf(const AcDbObjectId& id) {
    return static_cast<uint64_t>(id.asOldId());
}

// Keys that arrive in order are appended without a search, and the entries then lie in memory as they are walked.
// The order is only a guess: the map corrects a wrong one. Entities of one key keep their sequence, so the first wins.
// At the entries' last use their keys and entities are moved, which spares a visit to each entity in random order.
// `entered` is told of the map's entry under each key, also where an earlier entity kept it.
template <class Map, class Entry, class KeyOf, class Entered>
void InsertAll(Map& map, std::vector<Entry>& entries, KeyOf keyOf, bool lastUse, Entered entered) {
    std::vector<std::pair<uint64_t, size_t>> order;
    order.reserve(entries.size());
    for (const Entry& entry : entries) order.emplace_back(RankOf(std::invoke(keyOf, entry)), order.size());
    // Pairs compare by rank and then by index, so entries of equal rank keep the sequence in which
    // they came.
    std::sort(order.begin(), order.end());
    for (const auto& [rank, index] : order) {
        Entry& entry = entries[index];
        if (lastUse) {
            // Where the key is already there, emplace_hint leaves that entry alone and answers it,
            // so `entered` gets the entity that came first.
            entered(*map.emplace_hint(map.end(), std::move(std::invoke(keyOf, entry)), std::move(entry.entity)));
        } else {
            entered(*map.emplace_hint(map.end(), std::invoke(keyOf, entry), entry.entity));
        }
    }
}

template <class Map, class Entry, class KeyOf>
void InsertAll(Map& map, std::vector<Entry>& entries, KeyOf keyOf, bool lastUse) {
    InsertAll(map, entries, keyOf, lastUse, [](const auto&) {});
}

}  // namespace

template <class Entity>
CEntityIndex<Entity>& CEntityIndex<Entity>::operator=(const CEntityIndex& other) {
    m_byGuid = other.m_byGuid;
    m_byHandle = other.m_byHandle;
    m_byObjectId = other.m_byObjectId;
    m_waitingKeys = other.m_waitingKeys;
    // The other index's shortcuts point into its own map, so they are not copied but built anew
    // from the entries here.
    m_guidShortcuts = {};
    for (const auto& entry : m_byGuid) AddShortcut(&entry);
    m_stamp = NextStamp();
    return *this;
}

template <class Entity>
void CEntityIndex<Entity>::Add(const Ptr& entity) {
    m_stamp = NextStamp();
    AddShortcut(&*m_byGuid.try_emplace(entity->GetGuid(), entity).first);
    AddDrawingKeys(entity);
}

template <class Entity>
void CEntityIndex<Entity>::AddAll(const std::vector<Ptr>& entities) {
    m_stamp = NextStamp();
    struct GuidKey {
        CString guid;
        Ptr entity;
    };
    std::vector<GuidKey> guids;
    guids.reserve(entities.size());
    m_waitingKeys.reserve(m_waitingKeys.size() + entities.size());
    for (const Ptr& entity : entities) {
        guids.push_back({entity->GetGuid(), entity});
        m_waitingKeys.push_back({entity->GetHandle(), entity->GetObjectId(), entity});
    }
    // An upper bound, since a GUID that occurs twice makes only one entry.
    m_guidShortcuts.Reserve(m_byGuid.size() + guids.size());
    InsertAll(m_byGuid, guids, &GuidKey::guid, true, [this](const auto& entry) { AddShortcut(&entry); });
}

template <class Entity>
void CEntityIndex<Entity>::EnterWaitingKeys() const {
    if (m_waitingKeys.empty()) return;
    // This pass copies the entities, because the pass by object id still needs them and then moves
    // them out.
    InsertAll(m_byHandle, m_waitingKeys, &DrawingKeys::handle, false);
    InsertAll(m_byObjectId, m_waitingKeys, &DrawingKeys::objectId, true);
    m_waitingKeys.clear();
    m_waitingKeys.shrink_to_fit();
}

template <class Entity>
auto CEntityIndex<Entity>::ByHandle() const -> const TextMap& {
    EnterWaitingKeys();
    return m_byHandle;
}

template <class Entity>
auto CEntityIndex<Entity>::ByObjectId() const -> const ObjectIdMap& {
    EnterWaitingKeys();
    return m_byObjectId;
}

// Taken by value, because the caller may hand over a reference to a map's own entry, and the
// entity is still needed after that entry is erased.
template <class Entity>
void CEntityIndex<Entity>::Remove(Ptr entity) {
    m_stamp = NextStamp();
    // The shortcut goes first, as it points at the entity in the entry that is erased next.
    m_guidShortcuts.Remove(entity->GetGuid());
    m_byGuid.erase(entity->GetGuid());
    RemoveDrawingKeys(*entity);
}

template <class Entity>
void CEntityIndex<Entity>::Rebind(Ptr entity, const AcDbObjectId& id) {
    // The old keys are read from the entity itself, so they must be erased before SetObjectId
    // changes them.
    RemoveDrawingKeys(*entity);
    entity->SetObjectId(id);
    AddDrawingKeys(entity);
}

template <class Entity>
void CEntityIndex<Entity>::ResolveObjectIds() {
    // The waiting keys were taken before the new binding, so they are dropped instead of entered.
    m_waitingKeys.clear();
    m_byHandle.clear();
    m_byObjectId.clear();
    for (const auto& [guid, entity] : m_byGuid) {
        // Setting the handle to its own text renews the binding, so the drawing keys are taken
        // only afterwards.
        entity->SetHandle(entity->GetHandle());
        AddDrawingKeys(entity);
    }
}

template <class Entity>
auto CEntityIndex<Entity>::FindByGuid(std::wstring_view guid) const -> const Ptr& {
    // The answer is a reference, so a missing key needs an empty pointer that outlives the call.
    static const Ptr kMissing;
    const GuidShortcut* shortcut = m_guidShortcuts.Find(guid);
    return shortcut ? *shortcut->entity : kMissing;
}

template <class Entity>
auto CEntityIndex<Entity>::FindByHandle(std::wstring_view handle) const -> const Ptr& {
    return FindShared(ByHandle(), handle);
}

template <class Entity>
auto CEntityIndex<Entity>::FindByObjectId(const AcDbObjectId& id) const -> const Ptr& {
    return FindShared(ByObjectId(), id);
}

template <class Entity>
void CEntityIndex<Entity>::AppendTo(std::vector<Ptr>& out) const {
    out.reserve(out.size() + m_byGuid.size());
    for (const auto& [guid, entity] : m_byGuid) out.push_back(entity);
}

template <class Entity>
uint64_t CEntityIndex<Entity>::NextStamp() {
    // Each kind of entity has its own count, so stamps can be compared only between indexes of the
    // same kind.
    static uint64_t last = 0;
    return ++last;
}

template <class Entity>
void CEntityIndex<Entity>::AddShortcut(GuidEntry entry) {
    m_guidShortcuts.FindOrAdd(entry->first, [entry] { return GuidShortcut{entry->first, &entry->second}; });
}

template <class Entity>
void CEntityIndex<Entity>::AddDrawingKeys(const Ptr& entity) {
    // The waiting entities were added earlier and must enter first, or this one could take a key
    // that is theirs.
    EnterWaitingKeys();
    m_byHandle.try_emplace(entity->GetHandle(), entity);
    m_byObjectId.try_emplace(entity->GetObjectId(), entity);
}

template <class Entity>
void CEntityIndex<Entity>::RemoveDrawingKeys(const Entity& entity) {
    // An entity that still waited would otherwise come back under these keys at the next lookup.
    EnterWaitingKeys();
    m_byHandle.erase(entity.GetHandle());
    m_byObjectId.erase(entity.GetObjectId());
}

// The members are defined in this source file, so a further kind of entity needs its own
// instantiation here.
template class CEntityIndex<CNode>;
template class CEntityIndex<CSection>;

}  // namespace TevGis::Topology
