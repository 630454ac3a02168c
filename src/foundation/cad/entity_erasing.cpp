#include "foundation/cad/entity_erasing.h"

#include "foundation/cad/entity_ptr.h"

Acad::ErrorStatus EraseEntity(AcDbObjectId id) {
    const CEntityPtr<AcDbEntity> entity(id, AcDb::kForWrite);
    return entity ? entity->erase() : entity.GetStatus();
}

int EraseEntities(const AcDbObjectIdArray& ids) {
    int erased = 0;
    for (const AcDbObjectId id : ids) {
        if (EraseEntity(id) == Acad::eOk) ++erased;
    }
    return erased;
}
