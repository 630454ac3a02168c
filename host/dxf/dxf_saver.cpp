/*
 * Saves a database as a text DXF file in two passes. Collect first fills m_held with the id of
 * each object to be written, and m_objects with those that belong in the OBJECTS section. The
 * sections then go through m_out, which looks in m_held before it writes a reference, so
 * collecting must be finished before the first group is written. The header is produced last and
 * put in front, because its handle seed depends on the handles given to block and sequence
 * markers. What cannot be written is counted by name in m_result, which Save returns with the
 * status.
 */
#include <algorithm>
#include <unordered_set>
#include <vector>

#include "host/database/block_table.h"
#include "host/database/database.h"
#include "host/database/dictionary.h"
#include "host/database/host_access.h"
#include "host/database/object_store.h"
#include "host/database/sub_entity_list.h"
#include "host/database/symbol_tables.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/dxf_text_output.h"
#include "host/dxf/table_kinds.h"
#include "host/os/files.h"

namespace {

constexpr std::string_view kR2018 = "AC1032";
constexpr int kDxfCodePage = 3;
constexpr int kDxfSecondBlockName = 3;
constexpr int kAnonymousBlock = 1;
constexpr int kBlockWithAttributes = 2;

// The entities of these two blocks are written in the ENTITIES section, those of other blocks
// between their own BLOCK and ENDBLK.
bool IsInEntitiesSection(const AcDbBlockTableRecord& block) {
    return EqualNoCase(block.name(), ACDB_MODEL_SPACE) || EqualNoCase(block.name(), ACDB_PAPER_SPACE);
}

}  // namespace

// First finds the objects that the file will hold, so that no reference leads to one that it lacks; then writes them.
class DxfSaver {
public:
    explicit DxfSaver(const AcDbDatabase& database);
    // The callbacks inside m_out capture this, so a copy would go on asking and counting in the
    // object it was copied from.
    DxfSaver(const DxfSaver&) = delete;
    DxfSaver& operator=(const DxfSaver&) = delete;

    DxfWriteResult Save(std::wstring_view path);

private:
    // Points into the database, which must stay unchanged until Save is done. The owner is the
    // object through which this one was first reached, and is null for the named objects
    // dictionary.
    struct OwnedObject {
        const AcDbObject* object;
        AcDbObjectId ownerId;
    };

    void Collect();
    bool HoldAlone(const AcDbObject& object);
    bool Hold(const AcDbObject& object);  // with its extension dictionary
    void HoldRecord(const AcDbObject& record);
    void HoldEntity(const AcDbEntity& entity);
    void HoldInObjectsSection(AcDbObjectId id, AcDbObjectId ownerId);

    template <class Content>
    void WriteSection(std::string_view name, Content writeContent);
    void WriteHeader();
    void WriteTable(const TableKind& kind);
    void WriteBlock(const AcDbBlockTableRecord& block);
    void WriteEntities(const AcDbBlockTableRecord& block);
    void WriteEntity(const AcDbEntity& entity);
    void WriteObject(const AcDbObject& object, AcDbObjectId ownerId);
    void WriteLinks(const AcDbObject& object, AcDbObjectId ownerId);
    void WriteMarker(std::string_view type, AcDbObjectId ownerId, AcDbObjectId layerId);

    const AcDbSymbolTable& Table(const AcRxClass* tableClass) const {
        return *PeekObject<AcDbSymbolTable>(m_database.symbolTableId(tableClass));
    }
    static const AcDbBlockTableRecord& Block(AcDbObjectId id) { return *PeekObject<AcDbBlockTableRecord>(id); }
    std::vector<AcDbObjectId> HeldRecords(const AcRxClass* tableClass) const;
    AcDbHandle SpareHandle();

    const AcDbDatabase& m_database;
    DxfWriteResult m_result;
    // Ids of tables, records, entities, sub-entities and the members of m_objects alike; an id
    // missing here is written as the null handle.
    std::unordered_set<AcDbObjectId> m_held;
    std::vector<OwnedObject> m_objects;
    uint64_t m_lastHandle;
    DxfTextOutput m_out;
};

DxfWriteResult WriteDxfFile(const AcDbDatabase& database, std::wstring_view path) {
    // Save looks up the model space block without a check, so a database that has none is answered
    // here, before a file is touched.
    if (database.modelSpaceId().isNull()) return {Acad::eNoDatabase, {}};
    return DxfSaver(database).Save(path);
}

DxfSaver::DxfSaver(const AcDbDatabase& database)
    : m_database(database),
      m_result{Acad::eOk, database.m_header.passedOver},
      m_lastHandle(database.m_store->HighestHandle().value()),
      m_out([this](AcDbObjectId id) { return m_held.contains(id); },
            [this](std::string_view what) { ++m_result.leftOut[std::string(what)]; }) {}

DxfWriteResult DxfSaver::Save(std::wstring_view path) {
    Collect();
    WriteSection("TABLES", [&] {
        for (const TableKind& kind : TableKinds()) WriteTable(kind);
    });
    WriteSection("BLOCKS", [&] {
        // Model and paper space get a BLOCK here too, but an empty one.
        for (const AcDbObjectId id : HeldRecords(AcDbBlockTable::desc())) WriteBlock(Block(id));
    });
    WriteSection("ENTITIES", [&] {
        WriteEntities(Block(m_database.modelSpaceId()));
        WriteEntities(Block(m_database.paperSpaceId()));
    });
    WriteSection("OBJECTS", [&] {
        for (const auto& [object, ownerId] : m_objects) WriteObject(*object, ownerId);
    });
    m_out.Utf8(AcDb::kDxfStart, "EOF");

    // The header names the first free handle, which is known only now.
    std::string bytes = m_out.TakeBytes();
    // TakeBytes has emptied m_out, so the header is written there by itself and then inserted
    // before the other sections. Written any earlier, its seed could be a handle that a later
    // marker takes.
    WriteSection("HEADER", [&] { WriteHeader(); });
    bytes.insert(0, m_out.TakeBytes());

    // The counts of what was left out are returned even when the file could not be replaced.
    if (!ReplaceFileBytes(path, bytes)) m_result.status = Acad::eFileAccessErr;
    return m_result;
}

void DxfSaver::Collect() {
    // Held first, so it is also the first object of the OBJECTS section; its entries are followed
    // in the loop at the end.
    HoldInObjectsSection(m_database.namedObjectsDictionaryId(), {});
    for (const TableKind& kind : TableKinds()) {
        Hold(Table(kind.tableClass));
        for (const AcDbObjectId id : Table(kind.tableClass).recordIds()) HoldRecord(*PeekAnyObject(id));
    }
    // Relies on the records being held already: a block that HoldRecord passed over is not listed
    // here, so its entities stay out as well.
    for (const AcDbObjectId blockId : HeldRecords(AcDbBlockTable::desc())) {
        for (const AcDbObjectId id : Block(blockId).entityIds()) HoldEntity(*PeekObject<AcDbEntity>(id));
    }
    // The list grows while it is walked, so that a long chain of dictionaries needs no recursion.
    for (size_t next = 0; next < m_objects.size(); ++next) {
        // The reference is to the object itself, not to the list element, because the calls below
        // may make the vector move its elements. With one dictionary of two entries, the list
        // grows from one to three and the loop then visits both entries. Dictionaries that refer
        // to each other still end, as an id that is held is not added again.
        const AcDbObject& object = *m_objects[next].object;
        HoldInObjectsSection(object.extensionDictionary(), object.objectId());
        const auto* dictionary = AcDbDictionary::cast(&object);
        if (!dictionary) continue;
        for (const auto& entry : dictionary->entries()) HoldInObjectsSection(entry.id, dictionary->objectId());
    }
}

bool DxfSaver::HoldAlone(const AcDbObject& object) {
    // An object without a DXF form is counted under its type name and gets no place in m_held. The
    // extension dictionary is not followed here; Hold does that at once, while members of
    // m_objects leave it to the loop in Collect.
    if (!object.hasDxfForm()) {
        ++m_result.leftOut[std::string(object.dxfName())];
        return false;
    }
    m_held.insert(object.objectId());
    return true;
}

bool DxfSaver::Hold(const AcDbObject& object) {
    if (!HoldAlone(object)) return false;
    HoldInObjectsSection(object.extensionDictionary(), object.objectId());
    return true;
}

// A further paper space is valid only with its layout, which the host does not model.
void DxfSaver::HoldRecord(const AcDbObject& record) {
    const auto* block = AcDbBlockTableRecord::cast(&record);
    // Model and paper space are layouts too, so they have to be let through by name.
    if (block && block->isLayout() && !IsInEntitiesSection(*block)) {
        ++m_result.leftOut["further paper space"];
    } else {
        Hold(record);
    }
}

void DxfSaver::HoldEntity(const AcDbEntity& entity) {
    // Sub-entities are considered only under an entity that is held, since they are written
    // directly after it.
    if (!Hold(entity) || !entity.subEntities()) return;
    for (const AcDbEntity* sub : entity.subEntities()->Entities()) Hold(*sub);
}

// A dictionary of a file may also point at entities and records, which are written where they belong.
void DxfSaver::HoldInObjectsSection(AcDbObjectId id, AcDbObjectId ownerId) {
    const AcDbObject* object = PeekAnyObject(id);
    // An object reached a second time keeps its first owner and is written once.
    if (!object || m_held.contains(id)) return;
    // These are held only by the passes over tables and blocks; added here, they would be written
    // a second time in the wrong section.
    if (AcDbEntity::cast(object) || AcDbSymbolTableRecord::cast(object) || AcDbSymbolTable::cast(object)) return;
    if (HoldAlone(*object)) m_objects.push_back({object, ownerId});
}

template <class Content>
void DxfSaver::WriteSection(std::string_view name, Content writeContent) {
    m_out.Utf8(AcDb::kDxfStart, "SECTION");
    m_out.Utf8(AcDb::kDxfName, name);
    writeContent();
    m_out.Utf8(AcDb::kDxfStart, "ENDSEC");
}

void DxfSaver::WriteHeader() {
    m_out.Utf8(AcDb::kDxfHeaderVariable, "$ACADVER");
    m_out.Utf8(AcDb::kDxfText, kR2018);
    m_out.Utf8(AcDb::kDxfHeaderVariable, "$DWGCODEPAGE");
    m_out.Utf8(kDxfCodePage, "ANSI_1252");
    m_out.Utf8(AcDb::kDxfHeaderVariable, "$INSBASE");
    m_out.Point(AcDb::kDxfXCoord, m_database.insbase());
    m_out.Utf8(AcDb::kDxfHeaderVariable, "$CLAYER");
    m_out.Symbol(AcDb::kDxfLayerName, m_database.clayer());
    m_out.Utf8(AcDb::kDxfHeaderVariable, "$HANDSEED");
    m_out.Handle(AcDb::kDxfHandle, SpareHandle());
}

void DxfSaver::WriteTable(const TableKind& kind) {
    const AcDbSymbolTable& table = Table(kind.tableClass);
    // Only held records are counted and written, so the table does not announce a record that is
    // missing from it.
    const std::vector<AcDbObjectId> records = HeldRecords(kind.tableClass);
    m_out.Utf8(AcDb::kDxfStart, table.dxfName());
    m_out.Utf8(AcDb::kDxfName, kind.name);
    WriteLinks(table, {});
    m_out.Subclass("AcDbSymbolTable");
    // The group takes a 16-bit number, so 40000 records are announced as 32767. The loop below
    // still writes them all.
    m_out.Int(AcDb::kDxfInt16, std::min<int64_t>(std::ssize(records), INT16_MAX));
    if (AcDbDimStyleTable::cast(&table)) m_out.Subclass("AcDbDimStyleTable");
    for (const AcDbObjectId id : records) WriteObject(*PeekAnyObject(id), table.objectId());
    m_out.Utf8(AcDb::kDxfStart, "ENDTAB");
}

void DxfSaver::WriteBlock(const AcDbBlockTableRecord& block) {
    const AcDbObjectId id = block.objectId();
    // BLOCK and ENDBLK both lie on layer zero and name the block's record as their owner.
    const AcDbObjectId layerId = m_database.symbolId<AcDbLayerTable>(kLayerZeroName);
    WriteMarker("BLOCK", id, layerId);
    m_out.Subclass("AcDbBlockBegin");
    m_out.Text(AcDb::kDxfName, block.name());
    // The flags add up by bit: an anonymous block with attribute definitions gets 1 | 2 = 3.
    m_out.Int(AcDb::kDxfInt16, (block.isAnonymous() ? kAnonymousBlock : 0) |
                                   (block.hasAttributeDefinitions() ? kBlockWithAttributes : 0));
    m_out.Point(AcDb::kDxfXCoord, block.origin());
    m_out.Text(kDxfSecondBlockName, block.name());
    if (!IsInEntitiesSection(block)) WriteEntities(block);
    WriteMarker("ENDBLK", id, layerId);
    m_out.Subclass("AcDbBlockEnd");
}

void DxfSaver::WriteEntities(const AcDbBlockTableRecord& block) {
    for (const AcDbObjectId id : block.entityIds()) {
        if (m_held.contains(id)) WriteEntity(*PeekObject<AcDbEntity>(id));
    }
}

void DxfSaver::WriteEntity(const AcDbEntity& entity) {
    WriteObject(entity, entity.ownerId());
    if (!entity.subEntities()) return;
    const std::vector<AcDbEntity*> subs = entity.subEntities()->Entities();
    for (const AcDbEntity* sub : subs) {
        // The same test as in HoldAlone, so a sub-entity that is written is also in m_held and
        // gets its own handle.
        if (sub->hasDxfForm()) WriteObject(*sub, entity.objectId());
    }
    // A POLYLINE is closed by SEQEND even without vertices; an entity of another type only if its
    // list has members. The list counts as it stands, including members that were not written.
    if (!subs.empty() || entity.dxfName() == "POLYLINE") WriteMarker("SEQEND", entity.objectId(), entity.layerId());
}

// The order matters: the type opens the record, the handle and owner come before the class data,
// and extended data closes it.
void DxfSaver::WriteObject(const AcDbObject& object, AcDbObjectId ownerId) {
    m_out.Utf8(AcDb::kDxfStart, object.dxfName());
    WriteLinks(object, ownerId);
    object.dxfOutFields(m_out);
    if (const GroupList* xdata = object.storedXData()) m_out.Groups(*xdata);
}

void DxfSaver::WriteLinks(const AcDbObject& object, AcDbObjectId ownerId) {
    // A dimension style record gives its handle under a code of its own.
    m_out.Id(AcDbDimStyleTableRecord::cast(&object) ? AcDb::kDxfDimStyleHandle : AcDb::kDxfHandle, object.objectId());
    if (const AcDbObjectId extension = object.extensionDictionary(); !extension.isNull()) {
        m_out.Utf8(AcDb::kDxfControlString, kExtensionBrace);
        m_out.Id(AcDb::kDxfHardOwnershipId, extension);
        m_out.Utf8(AcDb::kDxfControlString, "}");
    }
    // The owner comes from the caller, so the file names the object under which this one is
    // listed. WriteTable passes null for the table itself.
    m_out.Id(AcDb::kDxfSoftPointerId, ownerId);
}

// An entity that only marks the start or end of others, and that the database does not hold.
void DxfSaver::WriteMarker(std::string_view type, AcDbObjectId ownerId, AcDbObjectId layerId) {
    m_out.Utf8(AcDb::kDxfStart, type);
    // A marker has no object id, so its handle is written directly; Id would look for it in
    // m_held.
    m_out.Handle(AcDb::kDxfHandle, SpareHandle());
    m_out.Id(AcDb::kDxfSoftPointerId, ownerId);
    m_out.Subclass("AcDbEntity");
    m_out.Symbol(AcDb::kDxfLayerName, layerId);
}

std::vector<AcDbObjectId> DxfSaver::HeldRecords(const AcRxClass* tableClass) const {
    std::vector<AcDbObjectId> ids = Table(tableClass).recordIds();
    // Works on a vector of its own and keeps the order of the table.
    std::erase_if(ids, [this](AcDbObjectId id) { return !m_held.contains(id); });
    return ids;
}

AcDbHandle DxfSaver::SpareHandle() {
    // The search starts from the highest handle in the store, so that a marker does not share a
    // handle with a stored object.
    return m_database.m_store->UnusedHandleAfter(m_lastHandle);
}
