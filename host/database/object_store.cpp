#include "host/database/object_store.h"

#include <algorithm>
#include <utility>

#include "host/database/host_access.h"

namespace {

constexpr int kIndexBits = 32;

// Plain values, so that ids stay safe to use while the process ends.
ObjectStore* newestStore = nullptr;
uint32_t lastSerial = 0;

uint32_t SerialOf(AcDbObjectId id) {
    return static_cast<uint32_t>(id.asOldId() >> kIndexBits);
}

uint32_t IndexOf(AcDbObjectId id) {
    return static_cast<uint32_t>(id.asOldId());
}

}  // namespace

ObjectStore::ObjectStore(AcDbDatabase& database)
    : m_database(&database), m_serial(++lastSerial), m_older(std::exchange(newestStore, this)) {}

ObjectStore::~ObjectStore() {
    ObjectStore** link = &newestStore;
    while (*link != this) link = &(*link)->m_older;
    *link = m_older;
}

ObjectStore* ObjectStore::Of(AcDbObjectId id) {
    ObjectStore* store = newestStore;
    while (store && store->m_serial != SerialOf(id)) store = store->m_older;
    return store && IndexOf(id) < store->m_slots.size() ? store : nullptr;
}

AcDbObject* ObjectStore::Object(AcDbObjectId id) const {
    return m_slots[IndexOf(id)].object.get();
}

AcDbHandle ObjectStore::HandleOf(AcDbObjectId id) const {
    return m_slots[IndexOf(id)].handle;
}

AcDbObjectId ObjectStore::Find(AcDbHandle handle) const {
    const auto found = m_idsByHandle.find(handle.value());
    return found == m_idsByHandle.end() ? AcDbObjectId() : found->second;
}

AcDbObjectId ObjectStore::Reserve(AcDbHandle handle) {
    AcDbObjectId id = Find(handle);
    if (id.isNull() && !handle.isNull()) {
        id = NewSlot();
        SetHandle(id, handle);
    }
    return id;
}

AcDbObjectId ObjectStore::Add(std::unique_ptr<AcDbObject> object, AcDbObjectId ownerId, AcDbHandle handle) {
    AcDbObjectId id = Reserve(handle);
    if (id.isNull() || Object(id)) {
        id = NewSlot();
        if (!m_deferringHandles) SetHandle(id, UnusedHandleAfter(m_highestHandle));
    }
    AcDbObject& added = *object;
    m_slots[IndexOf(id)].object = std::move(object);
    added.m_id = id;
    added.m_ownerId = ownerId;

    const HostWriteAccess access(added);
    added.onAddedToDatabase();
    return id;
}

void ObjectStore::AssignDeferredHandles() {
    m_deferringHandles = false;
    for (size_t index = 0; index < m_slots.size(); ++index) {
        if (m_slots[index].handle.isNull()) SetHandle(IdAt(index), UnusedHandleAfter(m_highestHandle));
    }
}

void ObjectStore::ClaimHandle(AcDbObjectId id, AcDbHandle handle) {
    if (handle.isNull() || !HandleOf(id).isNull()) return;
    const AcDbObjectId holder = Find(handle);
    if (holder.isNull() || !Object(holder)) SetHandle(id, handle);
}

void ObjectStore::NoteHandle(AcDbHandle handle) {
    m_highestHandle = std::max(m_highestHandle, handle.value());
}

std::vector<AcDbObjectId> ObjectStore::OpenObjects() const {
    std::vector<AcDbObjectId> ids;
    for (const Slot& slot : m_slots) {
        if (slot.object && slot.object->IsOpen()) ids.push_back(slot.object->objectId());
    }
    return ids;
}

Acad::ErrorStatus ObjectStore::Lookup(AcDbObject*& object, AcDbObjectId id, bool openErased, const AcRxClass* type) {
    object = nullptr;
    if (id.isNull()) return Acad::eNullObjectId;
    AcDbObject* found = PeekAnyObject(id);
    if (!found) return Acad::ePermanentlyErased;
    if (found->isErased() && !openErased) return Acad::eWasErased;
    if (type && !found->isKindOf(type)) return Acad::eNotThatKindOfClass;
    object = found;
    return Acad::eOk;
}

Acad::ErrorStatus ObjectStore::Open(AcDbObject& object, AcDb::OpenMode mode) {
    if (object.m_writer && mode != AcDb::kForNotify) return Acad::eWasOpenForWrite;
    if (mode != AcDb::kForWrite) {
        ++object.m_readers;
    } else if (object.m_readers > 0) {
        return Acad::eWasOpenForRead;
    } else {
        object.m_writer = true;
    }
    return Acad::eOk;
}

AcDbObjectId ObjectStore::IdAt(size_t index) const {
    return AcDbObjectId().setFromOldId(static_cast<int64_t>(uint64_t{m_serial} << kIndexBits | index));
}

AcDbObjectId ObjectStore::NewSlot() {
    m_slots.emplace_back();
    return IdAt(m_slots.size() - 1);
}

void ObjectStore::SetHandle(AcDbObjectId id, AcDbHandle handle) {
    m_slots[IndexOf(id)].handle = handle;
    m_idsByHandle[handle.value()] = id;
    NoteHandle(handle);
}

// The search matters only for a file that uses the very highest handles, where counting starts again from 1.
AcDbHandle ObjectStore::UnusedHandleAfter(uint64_t& last) const {
    do {
        ++last;
    } while (last == 0 || m_idsByHandle.contains(last));
    return AcDbHandle(last);
}

AcDbObject* PeekAnyObject(AcDbObjectId id) {
    const ObjectStore* store = ObjectStore::Of(id);
    return store ? store->Object(id) : nullptr;
}

std::vector<AcDbObjectId> WithoutErased(std::vector<AcDbObjectId> ids) {
    std::erase_if(ids, [](AcDbObjectId id) { return !PeekObject<AcDbObject>(id); });
    return ids;
}
