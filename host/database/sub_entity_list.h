// The entities that belong to another entity: a block reference's attributes, a polyline's vertices.
#pragma once

#include <memory>
#include <vector>

#include "host/database/entity.h"
#include "host/database/object_iterator.h"

class SubEntityList {
public:
    SubEntityList() = default;

    // Clones the entities that are not erased.
    SubEntityList(const SubEntityList& other);
    SubEntityList& operator=(const SubEntityList&) = delete;

    // Takes over a new entity. When the owner is in a database the entity joins it and is open for write; otherwise
    // it joins, closed, when the owner does. On failure it stays the caller's.
    Acad::ErrorStatus Append(AcDbEntity& owner, AcDbEntity* entity);

    // The entities that are not erased, whoever has them open; changing one takes a HostWriteAccess.
    std::vector<AcDbEntity*> Entities() const;

    // The caller deletes it.
    AcDbObjectIterator* NewIterator() const;

private:
    friend class AcDbEntity;
    friend class DxfLoader;

    void JoinDatabaseOf(const AcDbEntity& owner);

    std::vector<AcDbObjectId> m_ids;
    std::vector<std::unique_ptr<AcDbEntity>> m_waiting;  // while the owner is in no database
};
