// The objects of one database, found by id or by handle.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "host/database/object.h"

// An id is the store's serial number, which is never used again, and the object's place in the store. That is why an
// id can outlive its database.
class ObjectStore {
public:
    explicit ObjectStore(AcDbDatabase& database);
    ObjectStore(const ObjectStore&) = delete;
    ObjectStore& operator=(const ObjectStore&) = delete;
    ~ObjectStore();

    // Null when the id's database is gone.
    static ObjectStore* Of(AcDbObjectId id);

    AcDbDatabase* Database() const { return m_database; }
    void SetDatabase(AcDbDatabase& database) { m_database = &database; }

    AcDbObject* Object(AcDbObjectId id) const;
    AcDbHandle HandleOf(AcDbObjectId id) const;

    // The id of a handle: Find answers null for an unknown one, Reserve keeps a place for its object.
    AcDbObjectId Find(AcDbHandle handle) const;
    AcDbObjectId Reserve(AcDbHandle handle);

    // Adds a closed object. Without a handle, or with that of another object, it gets a new one.
    AcDbObjectId Add(std::unique_ptr<AcDbObject> object, AcDbObjectId ownerId, AcDbHandle handle = {});

    // While a file is read, new handles wait until all of the file's own are known.
    void DeferNewHandles() { m_deferringHandles = true; }
    void AssignDeferredHandles();

    // Gives an object that waits for its handle this one, unless another object has it.
    void ClaimHandle(AcDbObjectId id, AcDbHandle handle);

    // New handles lie above every handle noted.
    void NoteHandle(AcDbHandle handle);
    AcDbHandle HighestHandle() const { return AcDbHandle(m_highestHandle); }

    // Counts on to the next handle that no object has.
    AcDbHandle UnusedHandleAfter(uint64_t& last) const;

    std::vector<AcDbObjectId> OpenObjects() const;

    // An erased object opens only on request; a null class takes any object.
    static Acad::ErrorStatus Lookup(AcDbObject*& object, AcDbObjectId id, bool openErased, const AcRxClass* type);
    static Acad::ErrorStatus Open(AcDbObject& object, AcDb::OpenMode mode);

private:
    struct Slot {
        std::unique_ptr<AcDbObject> object;
        AcDbHandle handle;
    };

    AcDbObjectId IdAt(size_t index) const;
    AcDbObjectId NewSlot();
    void SetHandle(AcDbObjectId id, AcDbHandle handle);

    AcDbDatabase* m_database;
    uint32_t m_serial;
    ObjectStore* m_older;  // the living stores form a list
    std::vector<Slot> m_slots;
    std::unordered_map<uint64_t, AcDbObjectId> m_idsByHandle;
    uint64_t m_highestHandle = 0;
    bool m_deferringHandles = false;
};
