// A walk over the objects that a container held when the walk was made; the container need not stay open.
#pragma once

#include <cstddef>
#include <vector>

#include "host/database/object.h"

class AcDbObjectIterator {
public:
    explicit AcDbObjectIterator(std::vector<AcDbObjectId> ids, bool atBeginning = true, bool skipErased = true);

    void start(bool atBeginning = true, bool skipErased = true);
    bool done() const { return m_position >= m_ids.size(); }
    void step(bool forward = true, bool skipErased = true);

    // Null when done.
    AcDbObjectId objectId() const { return done() ? AcDbObjectId() : m_ids[m_position]; }

    template <class T>
    Acad::ErrorStatus getRecord(T*& record, AcDb::OpenMode mode, bool openErased = false) const {
        return acdbOpenObject(record, objectId(), mode, openErased);
    }

    template <class T>
    Acad::ErrorStatus getEntity(T*& entity, AcDb::OpenMode mode, bool openErased = false) const {
        return acdbOpenObject(entity, objectId(), mode, openErased);
    }

private:
    std::vector<AcDbObjectId> m_ids;
    size_t m_position = 0;
};
