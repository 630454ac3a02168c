#include "host/database/entities/composed_entity.h"

#include "host/database/block_table.h"
#include "host/database/database.h"
#include "host/database/entities/text.h"
#include "host/database/host_access.h"
#include "host/database/object_pointer.h"
#include "host/database/symbol_tables.h"
#include "host/dxf/dxf_fields.h"
#include "host/geometry/extents.h"
#include "host/geometry/matrix.h"

namespace {

void SetErased(AcDbObjectId id, bool erased) {
    AcDbObject* object = PeekAnyObject(id);
    if (!object) return;
    const HostWriteAccess access(*object);
    object->erase(erased);
}

}  // namespace

AcGeMatrix3d ComposedEntity::Placement() const {
    return AcGeMatrix3d::kIdentity;
}

OwnedEntities ComposedEntity::PlacedPicture() const {
    OwnedEntities parts = Compose();
    for (const auto& part : parts) {
        part->transformBy(Placement());
        part->setPropertiesFrom(this);
    }
    return parts;
}

Acad::ErrorStatus ComposedEntity::getGeomExtents(AcDbExtents& extents) const {
    const AcDbExtents box = ExtentsOf(PlacedPicture());
    if (box.isEmpty()) return Acad::eInvalidExtents;
    extents = box;
    return Acad::eOk;
}

Acad::ErrorStatus ComposedEntity::explode(AcDbEntityArray& parts) const {
    HandOver(PlacedPicture(), parts);
    return Acad::eOk;
}

std::unique_ptr<AcDbEntity> ComposedEntity::CentredText(const AcGePoint3d& middle, std::wstring_view text,
                                                        AcDbObjectId styleId, double height, double rotation) {
    auto entity = std::make_unique<AcDbText>(middle, text, styleId, height, rotation);
    entity->setHorizontalMode(AcDb::kTextCenter);
    entity->setVerticalMode(AcDb::kTextVertMid);
    return entity;
}

void ComposedEntity::AddBlock() {
    auto& blocks = *PeekObject<AcDbBlockTable>(database()->symbolTableId(AcDbBlockTable::desc()));
    const HostWriteAccess access(blocks);
    const auto block = AcDbObjectPointer<AcDbBlockTableRecord>::create();
    block->setName(m_blockPrefix);
    blocks.add(m_blockId, block.get());
}

void ComposedEntity::Redraw() {
    auto* block = PeekObject<AcDbBlockTableRecord>(m_blockId);
    if (!block) return;
    for (const AcDbObjectId id : block->entityIds()) SetErased(id, true);

    // On layer 0 and coloured by block, the parts look like whatever shows the block.
    const HostWriteAccess access(*block);
    for (auto& owned : Compose()) {
        const AcDbObjectPointer<AcDbEntity> part(owned.release());
        part->setLayer(database()->symbolId<AcDbLayerTable>(kLayerZeroName));
        part->setColorIndex(AcCmColor::kByBlock);
        block->appendAcDbEntity(part.get());
    }
}

// Only an anonymous block is the entity's own, to redraw and erase.
void ComposedEntity::ReadBlockName(const DxfFields& fields) {
    if (fields.Text(AcDb::kDxfName).Left(2).CompareNoCase(m_blockPrefix) != 0) return;
    m_blockId = fields.Symbol<AcDbBlockTable>(AcDb::kDxfName);
}

void ComposedEntity::onAddedToDatabase() {
    AcDbEntity::onAddedToDatabase();
    if (!m_blockId.isNull()) return;
    AddBlock();
    Redraw();
}

Acad::ErrorStatus ComposedEntity::subErase(bool erasing) {
    SetErased(m_blockId, erasing);
    return AcDbEntity::subErase(erasing);
}
