#include "host/database/sub_entity_list.h"

#include "host/database/database.h"
#include "host/database/host_access.h"

SubEntityList::SubEntityList(const SubEntityList& other) {
    for (const AcDbEntity* entity : other.Entities()) m_waiting.emplace_back(AcDbEntity::cast(entity->clone()));
}

Acad::ErrorStatus SubEntityList::Append(AcDbEntity& owner, AcDbEntity* entity) {
    if (!entity) return Acad::eNullObjectPointer;
    if (!owner.isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (!entity->objectId().isNull()) return Acad::eAlreadyInDb;
    if (AcDbDatabase* database = owner.database()) {
        return database->addAcDbObject(m_ids.emplace_back(), entity, owner.objectId());
    }
    m_waiting.emplace_back(entity);
    return Acad::eOk;
}

std::vector<AcDbEntity*> SubEntityList::Entities() const {
    std::vector<AcDbEntity*> entities;
    for (const auto& entity : m_waiting) entities.push_back(entity.get());
    for (const AcDbObjectId id : m_ids) {
        if (auto* entity = PeekObject<AcDbEntity>(id)) entities.push_back(entity);
    }
    return entities;
}

AcDbObjectIterator* SubEntityList::NewIterator() const {
    return new AcDbObjectIterator(m_ids);
}

void SubEntityList::JoinDatabaseOf(const AcDbEntity& owner) {
    for (auto& waiting : std::exchange(m_waiting, {})) {
        AcDbEntity* entity = waiting.release();
        owner.database()->addAcDbObject(m_ids.emplace_back(), entity, owner.objectId());
        entity->close();
    }
}
