#include "foundation/cad/layer_record_ptr.h"

#include "foundation/cad/entity_ptr.h"
#include "foundation/cad/layer_helper.h"
#include "foundation/cad/symbol_table_ptr.h"
#include "host/database/block_table.h"

bool CLayerRecordPtr::OpenByName(std::wstring_view name, AcDb::OpenMode mode) {
    AcDbObjectId id;
    return CLayerHelper().GetLayerId(name, id) && Open(id, mode);
}

int CLayerRecordPtr::GetEntitiesOnLayer(AcDbObjectIdArray& ids) {
    const CSymbolTablePtr<AcDbBlockTable> blocks;
    m_status = blocks.GetStatus();
    if (!blocks) return 0;

    ids.removeAll();
    for (const AcDbObjectId blockId : blocks->recordIds()) {
        const AcDbObjectPointer<AcDbBlockTableRecord> block(blockId);
        if (!block) continue;
        for (const AcDbObjectId id : block->entityIds()) {
            const CEntityPtr<AcDbEntity> entity(id, AcDb::kForRead);
            if (entity && entity->layerId() == Id()) ids.append(id);
        }
    }
    return ids.length();
}

bool CLayerRecordPtr::MoveEntitiesToLayer(const AcDbObjectIdArray& ids) {
    for (const AcDbObjectId id : ids) {
        if (!MoveEntityToLayer(id)) break;
    }
    return m_status == Acad::eOk;
}

bool CLayerRecordPtr::MoveEntityToLayer(AcDbObjectId id) {
    const CEntityPtr<AcDbEntity> entity(id, AcDb::kForWrite);
    m_status = entity ? entity->setLayer(Id()) : entity.GetStatus();
    return m_status == Acad::eOk;
}
