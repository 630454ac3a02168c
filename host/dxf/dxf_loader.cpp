/*
 * Loads a drawing in one pass over the file's records. LoadSection picks a handler by the
 * section's name, and the handlers work on the current record in m_record, where TakeFrame first
 * strips the groups that all objects share, so that the class reads what is left. References may
 * point forward: IdOf reserves an id for a handle, and RecordNamedBy creates a table record at its
 * first mention. What depends on the whole file, such as new handles, table order and lost
 * dictionary entries, is settled at the end of Load.
 */
#include "host/dxf/dxf_loader.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "host/database/block_table.h"
#include "host/database/database.h"
#include "host/database/dictionary.h"
#include "host/database/host_access.h"
#include "host/database/object_store.h"
#include "host/database/sub_entity_list.h"
#include "host/database/symbol_tables.h"
#include "host/database/unmodelled.h"
#include "host/database/xrecord.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/object_factory.h"
#include "host/dxf/table_kinds.h"
#include "host/os/format.h"

namespace {

const TableKind* FindTableKind(std::string_view name) {
    const auto kind = std::ranges::find(TableKinds(), name, &TableKind::name);
    return kind == TableKinds().end() ? nullptr : &*kind;
}

// R12 has names of its own for the two spaces.
CString ModernBlockName(const CString& name) {
    if (EqualNoCase(name, L"$MODEL_SPACE")) return ACDB_MODEL_SPACE;
    if (EqualNoCase(name, L"$PAPER_SPACE")) return ACDB_PAPER_SPACE;
    return name;
}

// Walks backwards and keeps the first sight of each id, then restores the order: A, B, A, C
// becomes B, A, C.
void KeepLastOfEach(std::vector<AcDbObjectId>& ids) {
    std::set<AcDbObjectId> seen;
    std::vector<AcDbObjectId> kept;
    std::copy_if(ids.rbegin(), ids.rend(), std::back_inserter(kept), [&](auto id) { return seen.insert(id).second; });
    ids.assign(kept.rbegin(), kept.rend());
}

std::unique_ptr<AcDbObject> CreateObject(std::string_view type, const DxfFields& fields) {
    if (type == AcDbDictionary::desc()->dxfName()) return std::make_unique<AcDbDictionary>();
    if (type == AcDbXrecord::desc()->dxfName()) return std::make_unique<AcDbXrecord>();
    return CreateObjectForDxf(type, fields);
}

}  // namespace

std::vector<CString> ReadDxf(std::string_view bytes, AcDbDatabase& database) {
    return DxfLoader(bytes, database).Load();
}

// The loader keeps views into the bytes, in its name map and its stored groups, so they must
// outlive it.
DxfLoader::DxfLoader(std::string_view bytes, AcDbDatabase& database)
    : m_scanner(bytes), m_database(database), m_store(*database.m_store) {}

std::vector<CString> DxfLoader::Load() {
    // Records made during the load get no handle yet, since a later object of the file may claim
    // any number. AssignDeferredHandles gives them out once the file's own handles are noted.
    m_store.DeferNewHandles();
    m_database.AddDefaultTables();
    m_modelSpace = PeekObject<AcDbBlockTableRecord>(m_database.modelSpaceId());
    m_paperSpace = PeekObject<AcDbBlockTableRecord>(m_database.paperSpaceId());

    for (m_scanner.Read(m_record); m_record.type != "EOF"; m_scanner.Read(m_record)) LoadSection();

    // A record B that was named before its definition is listed twice: B, A, B becomes A, B.
    for (const TableKind& kind : TableKinds()) {
        KeepLastOfEach(PeekObject<AcDbSymbolTable>(m_database.symbolTableId(kind.tableClass))->m_records);
    }
    // The header gave only a name, and decoding it had to wait until the version and code page
    // were known. A layer that is named but never defined is created here.
    m_database.setClayer(RecordNamedBy(AcDbLayerTable::desc(), m_currentLayerName));
    m_database.AddMissingDictionaries();
    m_database.m_undoRecordCount = 0;
    m_store.AssignDeferredHandles();
    // This needs all objects loaded and the handles assigned, since the lines name dictionaries by
    // handle.
    return EntriesThatNameNothing();
}

void DxfLoader::LoadSection() {
    const DxfGroup* nameGroup = Fields().Find(AcDb::kDxfName);
    if (m_record.type != "SECTION" || !nameGroup) throw DxfError(m_record.line, "a section was expected");
    const std::string_view name = nameGroup->Word();
    // The header's variables are groups of the SECTION record itself, so they must be read before
    // the loop overwrites it.
    if (name == "HEADER") LoadHeader();

    // For a section of another name this stays null, and its records are read only to find ENDSEC.
    void (DxfLoader::*loadRecord)() = nullptr;
    if (name == "TABLES") loadRecord = &DxfLoader::LoadTableEntry;
    if (name == "BLOCKS") loadRecord = &DxfLoader::LoadBlockEntry;
    if (name == "ENTITIES") loadRecord = &DxfLoader::LoadSpaceEntity;
    if (name == "OBJECTS") loadRecord = &DxfLoader::LoadObject;

    m_block = nullptr;
    m_lastEntity = nullptr;
    for (m_scanner.Read(m_record); m_record.type != "ENDSEC"; m_scanner.Read(m_record)) {
        // An entity can have the type SECTION too, but then it has subclass markers.
        const bool startsSection = m_record.type == "SECTION" && !Fields().Has(AcDb::kDxfSubclass);
        if (startsSection || m_record.type == "EOF") throw DxfError(m_record.line, "the section before has no end");
        if (loadRecord) (this->*loadRecord)();
    }
}

void DxfLoader::LoadHeader() {
    const DxfFields header = Fields();
    for (const DxfGroup* group = header.begin(); group + 1 < header.end(); ++group) {
        if (group->code != AcDb::kDxfHeaderVariable) continue;
        const std::string_view name = group->Word();
        const DxfGroup& value = group[1];
        if (name == "$ACADVER") m_encoding.SetVersion(value.Word());
        if (name == "$DWGCODEPAGE") m_encoding.SetCodePage(value.Word());
        if (name == "$HANDSEED") m_store.NoteHandle(value.Handle());
        if (name == "$CLAYER") m_currentLayerName = value;
        if (name == "$INSBASE") {
            // The slice stops at the next variable; otherwise a base point without a z would take
            // the group 30 of a later one.
            const DxfGroup* next = std::ranges::find(&value, header.end(), group->code, &DxfGroup::code);
            m_database.setInsbase(header.Slice(&value, next).Point(AcDb::kDxfXCoord));
        }
    }
}

void DxfLoader::LoadTableEntry() {
    if (m_record.type == "ENDTAB") return;
    Frame frame = TakeFrame();
    const DxfGroup* name = Fields().Find(AcDb::kDxfName);
    const bool isTable = m_record.type == "TABLE";
    // A TABLE record tells its kind in its name group, while the records inside have the kind as
    // their own type.
    const TableKind* kind = name ? FindTableKind(isTable ? name->Word() : m_record.type) : nullptr;
    if (isTable && !kind) return;

    AcDbObjectId id;
    if (kind) id = isTable ? m_database.symbolTableId(kind->tableClass) : RecordNamedBy(kind->tableClass, *name);
    AcDbObject* object = PeekAnyObject(id);
    if (!object) return PassOver(frame.handle);

    // A record was listed when it was first named, but takes its place where the file defines it. Load drops the rest.
    if (!isTable) PeekObject<AcDbSymbolTable>(object->ownerId())->m_records.push_back(id);
    // The record may have been made at its first mention or as a default, without the file's
    // handle.
    m_store.ClaimHandle(id, frame.handle);
    const HostWriteAccess access(*object);
    object->dxfInFields(Fields());
    Attach(*object, frame);
}

void DxfLoader::LoadBlockEntry() {
    if (m_record.type != "BLOCK" && m_record.type != "ENDBLK") {
        if (!m_block) throw DxfError(m_record.line, "an entity stands outside a block");
        return LoadEntity(*m_block);
    }

    // The frame is not used, but taking it registers the applications of the extended data and
    // notes the handle.
    TakeFrame();
    m_block = nullptr;
    m_lastEntity = nullptr;
    if (m_record.type == "ENDBLK") return;
    // Creates the record if the tables did not define it; an empty name gives a null id and thus
    // no block.
    m_block = PeekObject<AcDbBlockTableRecord>(Fields().Symbol<AcDbBlockTable>(AcDb::kDxfName));
    if (!m_block) throw DxfError(m_record.line, "a block has no name");
    m_block->m_origin = Fields().Point(AcDb::kDxfXCoord);
}

void DxfLoader::LoadSpaceEntity() {
    LoadEntity(Fields().Int(AcDb::kDxfPaperSpace) == 1 ? *m_paperSpace : *m_modelSpace);
}

void DxfLoader::LoadEntity(AcDbBlockTableRecord& block) {
    Frame frame = TakeFrame();
    if (m_record.type == "SEQEND") {
        // Attributes or vertices right after this would go to the block itself.
        m_lastEntity = nullptr;
        return;
    }

    std::unique_ptr<AcDbObject> object = CreateObjectForDxf(m_record.type, Fields());
    if (!AcDbEntity::cast(object.get())) object = std::make_unique<UnmodelledEntity>(m_record.type);
    // The reference stays good after the moves below, which pass on the pointer and leave the
    // object in place.
    auto& entity = static_cast<AcDbEntity&>(*object);

    // In INSERT, ATTRIB, ATTRIB, SEQEND both attributes belong to the INSERT, because m_lastEntity
    // is not changed here.
    if (m_lastEntity && (m_record.type == "ATTRIB" || m_record.type == "VERTEX")) {
        const AcDbObjectId id = Add(std::move(object), frame, m_lastEntity->objectId());
        // An owner without such a list still becomes the entity's owner, but the block does not
        // list the entity either.
        if (SubEntityList* list = m_lastEntity->subEntities()) list->m_ids.push_back(id);
    } else {
        block.m_entities.push_back(Add(std::move(object), frame, block.objectId()));
        m_lastEntity = &entity;
    }
}

void DxfLoader::LoadObject() {
    Frame frame = TakeFrame();
    std::unique_ptr<AcDbObject> object = CreateObject(m_record.type, Fields());
    if (!object || AcDbEntity::cast(object.get())) return PassOver(frame.handle);

    // The named-object dictionary is the first one that nothing owns.
    AcDbObjectId& namedObjects = m_database.m_header.namedObjects;
    const bool isRoot = namedObjects.isNull() && frame.owner.isNull() && AcDbDictionary::cast(object.get());
    const AcDbObjectId id = Add(std::move(object), frame, IdOf(frame.owner));
    if (isRoot) namedObjects = id;
}

// Leaves the record with the groups that belong to its class.
DxfLoader::Frame DxfLoader::TakeFrame() {
    Frame frame;
    // Extended data goes first: without subclass markers the loop below runs to the end and would
    // leave it among the class's groups.
    frame.xdata = TakeXData();

    // In an R12 dimension style, group 5 is not the handle.
    const int handleCode = m_record.type == "DIMSTYLE" ? AcDb::kDxfDimStyleHandle : AcDb::kDxfHandle;
    std::vector<DxfGroup>& groups = m_record.groups;
    // Only groups before the first subclass marker are looked at, since the same codes can mean
    // other things inside a class.
    const auto classGroups = std::ranges::find(groups, int{AcDb::kDxfSubclass}, &DxfGroup::code);
    auto kept = groups.begin();
    std::string_view openBrace;
    for (auto group = groups.begin(); group != classGroups; ++group) {
        if (group->code == AcDb::kDxfControlString) {
            // Inside braces a soft pointer is, for example, a reactor and not the owner. The
            // closing brace clears openBrace, and the groups in between are dropped.
            openBrace = group->Word().starts_with('{') ? group->Word() : "";
        } else if (!openBrace.empty()) {
            const bool namesExtension = openBrace == kExtensionBrace && group->code == AcDb::kDxfHardOwnershipId;
            if (namesExtension) frame.extensionDictionary = group->Pointer();
        } else if (group->code == handleCode) {
            frame.handle = group->Handle();
        } else if (group->code == AcDb::kDxfSoftPointerId) {
            frame.owner = group->Pointer();
        } else {
            *kept++ = *group;
        }
    }
    // kept never overtakes group, so the filter works in place: 5, 330, 8, 100 becomes 8, 100.
    groups.erase(kept, classGroups);
    m_store.NoteHandle(frame.handle);
    return frame;
}

// Registers the applications too, which not every program does.
GroupList DxfLoader::TakeXData() {
    std::vector<DxfGroup>& groups = m_record.groups;
    const auto first = std::ranges::find(groups, int{AcDb::kDxfRegAppName}, &DxfGroup::code);
    if (first == groups.end()) return {};

    const auto last =
        std::remove_if(first, groups.end(), [](const DxfGroup& group) { return group.code < AcDb::kDxfXdAsciiString; });
    const DxfFields xdata({first, last}, *this);
    for (const DxfGroup& group : xdata) {
        if (group.code == AcDb::kDxfRegAppName) RecordNamedBy(AcDbRegAppTable::desc(), group);
    }
    GroupList list = xdata.ToGroupList();
    // This must come after the list is built, because xdata is a view of these groups.
    groups.erase(first, groups.end());
    return list;
}

void DxfLoader::Attach(AcDbObject& object, Frame& frame) {
    if (!frame.xdata.IsEmpty()) object.SetStoredXData(std::move(frame.xdata));
    if (!frame.extensionDictionary.isNull()) object.SetExtensionDictionary(IdOf(frame.extensionDictionary));
}

AcDbObjectId DxfLoader::Add(std::unique_ptr<AcDbObject> object, Frame& frame, AcDbObjectId ownerId) {
    // A dictionary passes its own address to EntryIdOf here. Moving the unique_ptr afterwards does
    // not move the object, so that address stays valid.
    object->dxfInFields(Fields());
    Attach(*object, frame);
    return m_store.Add(std::move(object), ownerId, frame.handle);
}

void DxfLoader::PassOver(AcDbHandle handle) {
    ++m_database.m_header.passedOver[std::string(m_record.type)];
    // Remembered so that a dictionary entry naming this object is not reported as naming nothing.
    if (!handle.isNull()) m_passedOver.insert(handle);
}

// Such an entry is left out of its dictionary. The user learns of the first few, and of how many there are.
std::vector<CString> DxfLoader::EntriesThatNameNothing() {
    constexpr size_t kMostDescribed = 5;
    std::vector<CString> lines;
    size_t count = 0;
    for (const DictionaryEntry& entry : m_dictionaryEntries) {
        if (PeekAnyObject(entry.id) || m_passedOver.contains(entry.pointer.Pointer())) continue;
        // With 8 such entries, five are described and the last line tells of 3 more.
        if (++count <= kMostDescribed) lines.push_back(DescribeEntry(entry));
    }
    if (count > kMostDescribed) {
        lines.push_back(FormatText(L"left out %d more dictionary entries that name no object",
                                   static_cast<int>(count - kMostDescribed)));
    }
    return lines;
}

CString DxfLoader::DescribeEntry(const DictionaryEntry& entry) {
    // Only the loader's encoding is wanted here, not the groups of the current record.
    const DxfFields text = Fields();
    const AcDbDictionary& dictionary = *entry.dictionary;
    const CString handle = dictionary.objectId().handle().ascii();
    const CString key = DictionaryKeyOf(dictionary);
    CString where = FormatText(L"the dictionary with the handle %s", handle);
    if (dictionary.objectId() == m_database.m_header.namedObjects) {
        where = L"the named-object dictionary";
    } else if (!key.IsEmpty()) {
        where = FormatText(L"the dictionary \"%s\" (handle %s)", key, handle);
    }
    const AcDbHandle pointer = entry.pointer.Pointer();
    // 1F and 0 are handles without an object, but Standard parses to null without being spelled as
    // one.
    const CString why = !pointer.isNull() || entry.pointer.IsNullHandle()
                            ? FormatText(L"no object has the handle %s", pointer.ascii())
                            : FormatText(L"\"%s\" is no handle", text.Text(entry.pointer));
    return FormatText(L"line %u: left out the entry \"%s\" of %s: %s", entry.pointer.line, text.Text(entry.key), where,
                      why);
}

AcDbObjectId DxfLoader::IdOf(AcDbHandle handle) {
    return m_store.Reserve(handle);
}

AcDbObjectId DxfLoader::EntryIdOf(const AcDbDictionary& dictionary, const DxfGroup& key, const DxfGroup& pointer) {
    const AcDbObjectId id = IdOf(pointer.Pointer());
    m_dictionaryEntries.push_back({&dictionary, key, pointer, id});
    return id;
}

AcDbObjectId DxfLoader::RecordNamedBy(const AcRxClass* tableClass, const DxfGroup& name) {
    if (name.value.empty()) return {};
    // A new key starts with a null id, filled in below through the reference. $MODEL_SPACE and
    // *Model_Space get an entry each, though both lead to the same record.
    AcDbObjectId& id = m_recordsByName[{tableClass, name.value}];
    if (!id.isNull()) return id;

    AcDbSymbolTable& table = *PeekObject<AcDbSymbolTable>(m_database.symbolTableId(tableClass));
    const CString text =
        tableClass == AcDbBlockTable::desc() ? ModernBlockName(Fields().Text(name)) : Fields().Text(name);
    id = table.idAt(text);
    if (!id.isNull()) return id;

    // A file may use names that setName refuses, such as those of external references.
    auto record = std::ranges::find(TableKinds(), tableClass, &TableKind::tableClass)->createRecord();
    AcDbSymbolTableRecord& added = *record;
    added.m_name = text;
    id = m_store.Add(std::move(record), table.objectId());
    table.Enter(added);
    return id;
}
