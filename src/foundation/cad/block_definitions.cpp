/*
 * Builds blocks from copies of entities and reads block names and attribute tags, in the working
 * database. Scaling chains the helpers: copies of the entities go into a temporary block, a
 * reference to it gets the scale factors and is exploded into model space, and then the reference
 * and the block are erased in that order. The queries treat a block that cannot be opened as
 * absent. Of the two that list tags, one empties the array first and the other appends to it.
 */
#include "foundation/cad/block_definitions.h"

#include "foundation/cad/entity_erasing.h"
#include "foundation/cad/entity_factories.h"
#include "foundation/cad/symbol_table_ptr.h"
#include "foundation/text/guid.h"
#include "host/database/entities/attribute.h"
#include "host/database/entities/block_reference.h"
#include "host/database/transaction.h"

namespace {

using BlockPointer = AcDbObjectPointer<AcDbBlockTableRecord>;

// Leaving the scope by any path ends the transaction, which keeps the changes made so far; there
// is no way to abort. Objects had from GetForWrite belong to the transaction, so the caller must
// not close them.
class TransactionScope {
public:
    explicit TransactionScope(AcDbTransactionManager& manager)
        : m_manager(manager), m_transaction(manager.startTransaction()) {}
    TransactionScope(const TransactionScope&) = delete;
    TransactionScope& operator=(const TransactionScope&) = delete;
    ~TransactionScope() { m_manager.endTransaction(); }

    // Null when the object cannot be had or is of another class.
    template <class T>
    T* GetForWrite(AcDbObjectId id) {
        AcDbObject* object = nullptr;
        m_transaction->getObject(object, id, AcDb::kForWrite);
        return T::cast(object);
    }

private:
    AcDbTransactionManager& m_manager;
    AcTransaction* m_transaction;
};

bool ExplodeIntoModelSpace(const AcDbEntity& entity, AcDbObjectIdArray& partIds) {
    BlockPointer modelSpace;
    AcDbEntityArray parts;
    OpenBlock(ACDB_MODEL_SPACE, AcDb::kForWrite, modelSpace);
    bool complete = modelSpace && entity.explode(parts) == Acad::eOk;
    for (AcDbEntity* newPart : parts) {
        // The new parts belong to this loop, so it runs to its end even after a failure: the
        // pointer closes a part that model space took and deletes one that it did not.
        const AcDbObjectPointer<AcDbEntity> part(newPart);
        complete = complete && modelSpace->appendAcDbEntity(newPart) == Acad::eOk;
        if (complete) partIds.append(part->objectId());
    }
    return complete;
}

bool AppendScaledContents(AcDbObjectId blockId, const AcGePoint3d& basePoint, const AcGeScale3d& scale,
                          AcDbObjectIdArray& scaledIds) {
    AcDbObjectId referenceId;
    CEntityPtr<AcDbBlockReference> reference;
    InsertBlockReference(referenceId, blockId, basePoint, nullptr, 1.0, &reference);
    if (!reference) return false;
    const bool appended =
        reference->setScaleFactors(scale) == Acad::eOk && ExplodeIntoModelSpace(*reference, scaledIds);
    // The reference goes whether or not the parts were made, so that the caller can erase the
    // block without leaving a reference to it.
    reference->erase();
    return appended;
}

void AppendVariableTags(const AcDbBlockTableRecord& block, CStringArray& tags) {
    for (const AcDbObjectId id : block.entityIds()) {
        const CEntityPtr<AcDbAttributeDefinition> definition(id, AcDb::kForRead);
        if (definition && !definition->isConstant()) tags.Add(definition->tag());
    }
}

}  // namespace

Acad::ErrorStatus OpenBlock(std::wstring_view name, AcDb::OpenMode mode, BlockPointer& block) {
    const CBlockTablePtr blocks;
    // When the table cannot be opened, its own status is answered and the block pointer stays as
    // it was passed.
    return blocks ? blocks->getAt(name, block.receive(), mode) : blocks.GetStatus();
}

AcDbObjectId CreateBlockFromEntities(AcDbObjectId& blockId, const AcDbObjectIdArray& ids, const AcGePoint3d* basePoint,
                                     const wchar_t* name) {
    blockId.setNull();
    const AcDbDatabase* database = acdbCurDwg();
    if (!database || !database->transactionManager()) return blockId;
    // Declared before the block and the copies, so that these are closed before the transaction
    // ends.
    TransactionScope transaction(*database->transactionManager());
    auto* blocks = transaction.GetForWrite<AcDbBlockTable>(database->symbolTableId(AcDbBlockTable::desc()));

    const auto block = BlockPointer::create();
    block->setName(name ? CString(name) : CreateGuidString());
    if (!blocks || blocks->add(block.get()) != Acad::eOk) return blockId;

    for (const AcDbObjectId id : ids) {
        const auto* source = transaction.GetForWrite<AcDbEntity>(id);
        // A source that cannot be opened is skipped, and the block is made of the rest.
        const AcDbObjectPointer<AcDbEntity> copy(source ? AcDbEntity::cast(source->clone()) : nullptr);
        if (copy) block->appendAcDbEntity(copy.get());
    }
    if (basePoint) block->setOrigin(*basePoint);
    return blockId = block->objectId();
}

void ScaleEntitiesThroughBlock(const AcDbObjectIdArray& ids, double xScale, double yScale, const AcGePoint3d& basePoint,
                               AcDbObjectIdArray& scaledIds, bool eraseSources) {
    AcDbObjectId blockId;
    if (CreateBlockFromEntities(blockId, ids, &basePoint, nullptr).isNull()) return;
    // The base point is both the block's origin and the place of insertion, so it stays put: with
    // base x 10 and scale 2, x 13 goes to 16.
    const bool scaled = AppendScaledContents(blockId, basePoint, {xScale, yScale, 1.0}, scaledIds);
    if (const BlockPointer block{blockId, AcDb::kForWrite}) block->erase();
    if (scaled && eraseSources) EraseEntities(ids);
}

CString GetBlockName(AcDbObjectId blockId) {
    const BlockPointer block(blockId);
    return block ? block->name() : CString();
}

void ListBlockNames(CStringArray& names, bool withAttributesOnly) {
    AcDbObjectIdArray blockIds;
    CBlockTablePtr().GetIds(blockIds);
    for (const AcDbObjectId id : blockIds) {
        const BlockPointer block(id);
        if (!block || block->isLayout() || (withAttributesOnly && !block->hasAttributeDefinitions())) continue;
        names.Add(block->name());
    }
}

AcDbObjectId FindBlockWithAttributes(std::wstring_view name) {
    BlockPointer block;
    OpenBlock(name, AcDb::kForRead, block);
    return block && !block->isLayout() && block->hasAttributeDefinitions() ? block->objectId() : AcDbObjectId::kNull;
}

int GetAttributeDefinitionTags(AcDbObjectId blockId, CStringArray& tags) {
    tags.RemoveAll();
    const BlockPointer block(blockId);
    if (!block) return -1;
    AppendVariableTags(*block, tags);
    return tags.GetSize();
}

int GetAttributeDefinitionTagsByBlockName(std::wstring_view name, CStringArray& tags) {
    // A name without such a block gives the null id, which opens as an empty pointer and ends in
    // 0.
    const BlockPointer block(FindBlockWithAttributes(name));
    if (!block) return 0;
    AppendVariableTags(*block, tags);
    return tags.GetSize();
}
