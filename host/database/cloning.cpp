// Copies of entities with all that they own, within a database and from one database to another.
#include <unordered_map>

#include "host/database/block_table.h"
#include "host/database/database.h"
#include "host/database/dictionary.h"
#include "host/database/host_access.h"
#include "host/database/id_mapping.h"
#include "host/database/object_pointer.h"
#include "host/database/sub_entity_list.h"
#include "host/database/symbol_tables.h"
#include "host/database/table_style.h"
#include "host/os/unicode.h"

namespace {

template <class T>
AcDbObjectPointer<T> CloneOf(const T& source) {
    return AcDbObjectPointer<T>(static_cast<T*>(source.clone()));
}

// Brings along the layers, styles and blocks that the copies refer to. A record of the same name that the target has
// already is used as it is.
class Cloner {
public:
    explicit Cloner(AcDbDatabase& target) : m_target(target) {}

    AcDbObjectId CopyEntity(const AcDbEntity& source, AcDbBlockTableRecord& owner) {
        const AcDbObjectPointer<AcDbEntity> copy = CloneOf(source);
        if (!copy) return {};
        Adopt(*copy);
        for (AcDbEntity* sub : SubEntitiesOf(*copy)) Adopt(*sub);

        const HostWriteAccess access(owner);
        owner.appendAcDbEntity(copy.get());
        CopyExtensionDictionary(source, *copy);
        const std::vector<AcDbEntity*> subCopies = SubEntitiesOf(*copy);
        auto subCopy = subCopies.begin();
        for (const AcDbEntity* sub : SubEntitiesOf(source)) CopyExtensionDictionary(*sub, **subCopy++);
        return copy->objectId();
    }

    Acad::ErrorStatus CopyBlock(const AcDbBlockTableRecord& source, std::wstring_view name, const AcGePoint3d& origin,
                                AcDbObjectId& id) {
        const auto block = AcDbObjectPointer<AcDbBlockTableRecord>::create();
        block->setOrigin(origin);
        Acad::ErrorStatus status = block->setName(name);
        if (status == Acad::eOk) status = AddRecord(AcDbBlockTable::desc(), *block, id);
        if (status != Acad::eOk) return status;

        m_copiedBlocks[source.objectId()] = id;
        for (const AcDbObjectId entityId : source.entityIds()) {
            if (const auto* entity = PeekObject<AcDbEntity>(entityId)) CopyEntity(*entity, *block);
        }
        return Acad::eOk;
    }

private:
    static std::vector<AcDbEntity*> SubEntitiesOf(const AcDbEntity& entity) {
        return entity.subEntities() ? entity.subEntities()->Entities() : std::vector<AcDbEntity*>();
    }

    AcDbSymbolTable& Table(const AcRxClass* tableClass) const {
        return *PeekObject<AcDbSymbolTable>(m_target.symbolTableId(tableClass));
    }

    Acad::ErrorStatus AddRecord(const AcRxClass* tableClass, AcDbSymbolTableRecord& record, AcDbObjectId& id) const {
        const HostWriteAccess access(Table(tableClass));
        return Table(tableClass).add(id, &record);
    }

    // Makes a copy that is in no database yet refer to the target only.
    void Adopt(AcDbObject& copy) {
        copy.visitReferences([this](AcDbObjectId& id) { id = InTarget(id); });
        if (const GroupList* xdata = copy.storedXData()) {
            for (const GroupList::Item item : *xdata) {
                if (item.code == AcDb::kDxfRegAppName) Register(FromUtf8(item.bytes));
            }
        }
    }

    void Register(std::wstring_view application) const {
        if (Table(AcDbRegAppTable::desc()).has(application)) return;
        const auto record = AcDbObjectPointer<AcDbRegAppTableRecord>::create();
        AcDbObjectId id;
        if (record->setName(application) == Acad::eOk) AddRecord(AcDbRegAppTable::desc(), *record, id);
    }

    AcDbObjectId InTarget(AcDbObjectId id) {
        if (id.database() == &m_target) return id;
        if (const auto* block = PeekObject<AcDbBlockTableRecord>(id)) return BlockInTarget(*block);
        if (const auto* record = PeekObject<AcDbSymbolTableRecord>(id)) return RecordInTarget(*record);
        if (const auto* style = PeekObject<AcDbTableStyle>(id)) return TableStyleInTarget(*style);
        return {};
    }

    // The name of an anonymous block means nothing in another drawing.
    AcDbObjectId BlockInTarget(const AcDbBlockTableRecord& block) {
        if (const auto copied = m_copiedBlocks.find(block.objectId()); copied != m_copiedBlocks.end()) {
            return copied->second;
        }
        AcDbObjectId id = block.isAnonymous() ? AcDbObjectId() : m_target.symbolId<AcDbBlockTable>(block.name());
        if (id.isNull()) CopyBlock(block, block.isAnonymous() ? L"*U" : block.name().View(), block.origin(), id);
        return id;
    }

    AcDbObjectId RecordInTarget(const AcDbSymbolTableRecord& record) {
        const AcRxClass* tableClass = PeekAnyObject(record.ownerId())->isA();
        AcDbObjectId id = Table(tableClass).idAt(record.name());
        if (!id.isNull()) return id;
        const AcDbObjectPointer<AcDbSymbolTableRecord> copy = CloneOf(record);
        Adopt(*copy);
        AddRecord(tableClass, *copy, id);
        return id;
    }

    AcDbObjectId TableStyleInTarget(const AcDbTableStyle& style) {
        auto* styles = PeekObject<AcDbDictionary>(m_target.tableStyleDictionaryId());
        if (styles && !styles->has(style.name())) CopyEntry(style.name(), style, *styles);
        return styles ? styles->idAt(style.name()) : AcDbObjectId();
    }

    void CopyExtensionDictionary(const AcDbObject& source, AcDbObject& copy) {
        const auto* dictionary = PeekObject<AcDbDictionary>(source.extensionDictionary());
        if (!dictionary || dictionary->ownerId() != source.objectId()) return;
        const HostWriteAccess access(copy);
        copy.createExtensionDictionary();
        CopyEntries(*dictionary, *PeekObject<AcDbDictionary>(copy.extensionDictionary()));
    }

    // Only what the dictionary owns: a damaged file may list its own ancestors.
    void CopyEntries(const AcDbDictionary& source, AcDbDictionary& copy) {
        for (const auto& [key, id] : source.entries()) {
            const AcDbObject& object = *PeekAnyObject(id);
            if (object.ownerId() == source.objectId()) CopyEntry(key, object, copy);
        }
    }

    void CopyEntry(std::wstring_view key, const AcDbObject& source, AcDbDictionary& owner) {
        const AcDbDictionary* nested = AcDbDictionary::cast(&source);
        const auto copy = nested ? AcDbObjectPointer<AcDbObject>(new AcDbDictionary) : CloneOf(source);
        if (!copy) return;
        Adopt(*copy);

        const HostWriteAccess access(owner);
        AcDbObjectId id;
        if (owner.setAt(key, copy.get(), id) == Acad::eOk && nested)
            CopyEntries(*nested, *AcDbDictionary::cast(copy.get()));
    }

    AcDbDatabase& m_target;
    std::unordered_map<AcDbObjectId, AcDbObjectId> m_copiedBlocks;
};

}  // namespace

Acad::ErrorStatus AcDbDatabase::deepCloneObjects(const AcDbObjectIdArray& ids, AcDbObjectId ownerId,
                                                 AcDbIdMapping& mapping) {
    auto* owner = PeekObject<AcDbBlockTableRecord>(ownerId);
    if (!owner) return Acad::eInvalidInput;
    if (ownerId.database() != this) return Acad::eWrongDatabase;
    for (const AcDbObjectId id : ids) {
        const auto* entity = PeekObject<AcDbEntity>(id);
        if (!entity || !AcDbBlockTableRecord::cast(PeekAnyObject(entity->ownerId()))) return Acad::eInvalidInput;
        if (id.database() != this) return Acad::eWrongDatabase;
    }

    Cloner cloner(*this);
    for (const AcDbObjectId id : ids) mapping.assign({id, cloner.CopyEntity(*PeekObject<AcDbEntity>(id), *owner)});
    return Acad::eOk;
}

// The source is only ever read, so it is preserved either way.
Acad::ErrorStatus AcDbDatabase::insert(AcDbObjectId& blockId, std::wstring_view blockName, AcDbDatabase* source,
                                       bool preserveSourceDatabase) {
    return insert(blockId, ACDB_MODEL_SPACE, blockName, source, preserveSourceDatabase);
}

Acad::ErrorStatus AcDbDatabase::insert(AcDbObjectId& blockId, std::wstring_view sourceBlockName,
                                       std::wstring_view blockName, AcDbDatabase* source, bool) {
    blockId.setNull();
    if (!source) return Acad::eNullObjectPointer;
    if (source == this) return Acad::eSelfReference;
    if (modelSpaceId().isNull()) return Acad::eNoDatabase;
    const auto* block = PeekObject<AcDbBlockTableRecord>(source->symbolId<AcDbBlockTable>(sourceBlockName));
    if (!block) return Acad::eKeyNotFound;

    const AcGePoint3d origin = block->objectId() == source->modelSpaceId() ? source->insbase() : block->origin();
    return Cloner(*this).CopyBlock(*block, blockName, origin, blockId);
}
