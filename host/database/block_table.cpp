#include "host/database/block_table.h"

#include <algorithm>

#include "host/database/database.h"
#include "host/database/host_access.h"

ACRX_DEFINE_MEMBERS(AcDbBlockTableRecord, AcDbSymbolTableRecord, "BLOCK_RECORD");
ACRX_DEFINE_MEMBERS(AcDbBlockTable, AcDbSymbolTable, "TABLE");

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbEntity* entity) {
    AcDbObjectId id;
    return appendAcDbEntity(id, entity);
}

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity) {
    id.setNull();
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (!database()) return Acad::eNoDatabase;
    const Acad::ErrorStatus status = database()->addAcDbObject(id, entity, objectId());
    if (status == Acad::eOk) m_entities.push_back(id);
    return status;
}

std::vector<AcDbObjectId> AcDbBlockTableRecord::entityIds() const {
    return WithoutErased(m_entities);
}

Acad::ErrorStatus AcDbBlockTableRecord::newIterator(AcDbBlockTableRecordIterator*& iterator, bool atBeginning,
                                                    bool skipErased) const {
    iterator = new AcDbBlockTableRecordIterator(m_entities, atBeginning, skipErased);
    return Acad::eOk;
}

// Further paper spaces have a number after the name.
bool AcDbBlockTableRecord::isLayout() const {
    constexpr std::wstring_view kPaperSpace = ACDB_PAPER_SPACE;
    return EqualNoCase(name(), ACDB_MODEL_SPACE) ||
           EqualNoCase(name().View().substr(0, kPaperSpace.size()), kPaperSpace);
}

bool AcDbBlockTableRecord::isAnonymous() const {
    return name().View().starts_with(L'*') && !isLayout();
}

bool AcDbBlockTableRecord::hasAttributeDefinitions() const {
    return std::ranges::any_of(m_entities, [](AcDbObjectId id) {
        const auto* entity = PeekObject<AcDbEntity>(id);
        return entity && entity->dxfName() == "ATTDEF";
    });
}
