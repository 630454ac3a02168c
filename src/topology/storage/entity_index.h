// The entities of one kind, by GUID, by handle text and by drawing object.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include <boost/smart_ptr/shared_ptr.hpp>

#include "host/database/object_id.h"
#include "host/os/cstring.h"
#include "topology/entities/guid_table.h"

namespace TevGis::Topology {

// The first entity under a key stays, and each of the three maps decides that for itself. Many entities added at once
// enter the maps of handles and drawing objects only when one of these is first asked for: a network that is read
// to be listed never needs them.
template <class Entity>
class CEntityIndex {
public:
    using Ptr = boost::shared_ptr<Entity>;
    using TextMap = std::map<CString, Ptr, std::less<>>;
    using ObjectIdMap = std::map<AcDbObjectId, Ptr>;

    CEntityIndex() = default;
    CEntityIndex(const CEntityIndex& other) { *this = other; }
    CEntityIndex& operator=(const CEntityIndex& other);

    void Add(const Ptr& entity);
    // As adding one after the other, but much faster for many.
    void AddAll(const std::vector<Ptr>& entities);
    // Erases whatever stands under the entity's present keys.
    void Remove(Ptr entity);
    // Gives the entity another drawing object and enters it under the new handle and id.
    void Rebind(Ptr entity, const AcDbObjectId& id);
    // Binds every entity to the working database anew by its handle text.
    void ResolveObjectIds();

    // The map's own entry, good for as long as that entry is, whatever else comes and goes; an empty pointer when the
    // key is missing.
    const Ptr& FindByGuid(std::wstring_view guid) const;
    const Ptr& FindByHandle(std::wstring_view handle) const;
    const Ptr& FindByObjectId(const AcDbObjectId& id) const;
    // In GUID order.
    void AppendTo(std::vector<Ptr>& out) const;

    const TextMap& ByGuid() const { return m_byGuid; }
    const TextMap& ByHandle() const;
    const ObjectIdMap& ByObjectId() const;

    // Changes whenever the index does, and no two indexes ever have the same: while it stands, a GUID finds what it
    // found before, at the same place.
    uint64_t Stamp() const { return m_stamp; }

private:
    // Where an entry of the GUID map is, with its key, so that a lookup visits the entry only to answer it. The table's
    // slots move as it grows; the entries of the map stay where they are.
    struct GuidShortcut {
        CString guid;
        const Ptr* entity = nullptr;

        std::wstring_view Guid() const { return guid.View(); }
    };
    using GuidEntry = const typename TextMap::value_type*;

    static uint64_t NextStamp();
    void AddShortcut(GuidEntry entry);
    void AddDrawingKeys(const Ptr& entity);
    void RemoveDrawingKeys(const Entity& entity);
    // Enters the entities that wait for their drawing keys, under the keys they had when they were added.
    void EnterWaitingKeys() const;

    struct DrawingKeys {
        CString handle;
        AcDbObjectId objectId;
        Ptr entity;
    };

    // The first two are destroyed last. So the entities are freed in the order in which they were drawn, which is
    // nearly that of their memory, and several times faster than in the random order of their GUIDs.
    mutable std::vector<DrawingKeys> m_waitingKeys;
    mutable ObjectIdMap m_byObjectId;
    mutable TextMap m_byHandle;
    TextMap m_byGuid;
    // Nodes and sections look each other up at every use; the map is for their order.
    CGuidTable<GuidShortcut, &GuidShortcut::Guid> m_guidShortcuts;
    uint64_t m_stamp = NextStamp();
};

}  // namespace TevGis::Topology
