// How the host's own code reaches objects, whoever has them open. Modules open objects instead.
#pragma once

#include <utility>
#include <vector>

#include "host/database/object.h"

// The object of an id, erased or not; null when there is none.
AcDbObject* PeekAnyObject(AcDbObjectId id);

// Null also when the object is erased or of another class.
template <class T>
T* PeekObject(AcDbObjectId id) {
    T* object = T::cast(PeekAnyObject(id));
    return object && !object->isErased() ? object : nullptr;
}

// The ids whose objects exist and are not erased.
std::vector<AcDbObjectId> WithoutErased(std::vector<AcDbObjectId> ids);

// Lets the object accept changes for the length of a scope.
class HostWriteAccess {
public:
    explicit HostWriteAccess(AcDbObject& object)
        : m_object(object), m_before(std::exchange(object.m_hostWrites, true)) {}
    HostWriteAccess(const HostWriteAccess&) = delete;
    HostWriteAccess& operator=(const HostWriteAccess&) = delete;
    ~HostWriteAccess() { m_object.m_hostWrites = m_before; }

private:
    AcDbObject& m_object;
    bool m_before;
};
