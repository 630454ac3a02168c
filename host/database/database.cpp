#include "host/database/database.h"

#include "host/database/block_table.h"
#include "host/database/dictionary.h"
#include "host/database/host_access.h"
#include "host/database/object_pointer.h"
#include "host/database/object_store.h"
#include "host/database/symbol_tables.h"
#include "host/database/transaction.h"
#include "host/os/unicode.h"

namespace {

constexpr std::wstring_view kGroupDictionaryKey = L"ACAD_GROUP";
constexpr std::wstring_view kTableStyleDictionaryKey = L"ACAD_TABLESTYLE";

// Extended data may have been set before the object was added, or copied from another drawing.
void RegisterApplications(AcDbDatabase& database, const GroupList& xdata) {
    for (const GroupList::Item item : xdata) {
        if (item.code == AcDb::kDxfRegAppName) RegisterApplication(database, FromUtf8(item.bytes));
    }
}

}  // namespace

AcDbHostApplicationServices* acdbHostApplicationServices() {
    static constinit AcDbHostApplicationServices services;
    return &services;
}

AcDbDatabase::AcDbDatabase(bool buildDefaultDrawing, bool)
    : m_store(std::make_unique<ObjectStore>(*this)), m_transactions(std::make_unique<AcDbTransactionManager>()) {
    if (!buildDefaultDrawing) return;
    AddDefaultTables();
    AddMissingDictionaries();
    m_undoRecordCount = 0;
}

AcDbDatabase::~AcDbDatabase() {
    if (acdbCurDwg() == this) acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

Acad::ErrorStatus AcDbDatabase::getBlockTable(AcDbBlockTable*& table, AcDb::OpenMode mode) const {
    return getSymbolTable(table, mode);
}

Acad::ErrorStatus AcDbDatabase::getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode) const {
    return getSymbolTable(table, mode);
}

Acad::ErrorStatus AcDbDatabase::getLinetypeTable(AcDbLinetypeTable*& table, AcDb::OpenMode mode) const {
    return getSymbolTable(table, mode);
}

Acad::ErrorStatus AcDbDatabase::getTextStyleTable(AcDbTextStyleTable*& table, AcDb::OpenMode mode) const {
    return getSymbolTable(table, mode);
}

Acad::ErrorStatus AcDbDatabase::getDimStyleTable(AcDbDimStyleTable*& table, AcDb::OpenMode mode) const {
    return getSymbolTable(table, mode);
}

Acad::ErrorStatus AcDbDatabase::getRegAppTable(AcDbRegAppTable*& table, AcDb::OpenMode mode) const {
    return getSymbolTable(table, mode);
}

AcDbObjectId AcDbDatabase::symbolTableId(const AcRxClass* tableClass) const {
    for (const AcDbObjectId id : m_header.tables) {
        if (m_store->Object(id)->isA() == tableClass) return id;
    }
    return {};
}

AcDbObjectId AcDbDatabase::SymbolId(const AcRxClass* tableClass, std::wstring_view name) const {
    const auto* table = PeekObject<AcDbSymbolTable>(symbolTableId(tableClass));
    return table ? table->idAt(name) : AcDbObjectId();
}

Acad::ErrorStatus AcDbDatabase::getNamedObjectsDictionary(AcDbDictionary*& dictionary, AcDb::OpenMode mode) const {
    return acdbOpenObject(dictionary, namedObjectsDictionaryId(), mode);
}

Acad::ErrorStatus AcDbDatabase::getGroupDictionary(AcDbDictionary*& dictionary, AcDb::OpenMode mode) const {
    return acdbOpenObject(dictionary, groupDictionaryId(), mode);
}

Acad::ErrorStatus AcDbDatabase::getTableStyleDictionary(AcDbDictionary*& dictionary, AcDb::OpenMode mode) const {
    return acdbOpenObject(dictionary, tableStyleDictionaryId(), mode);
}

AcDbObjectId AcDbDatabase::groupDictionaryId() const {
    return NamedObjectId(kGroupDictionaryKey);
}

AcDbObjectId AcDbDatabase::tableStyleDictionaryId() const {
    return NamedObjectId(kTableStyleDictionaryKey);
}

AcDbObjectId AcDbDatabase::NamedObjectId(std::wstring_view key) const {
    const auto* namedObjects = PeekObject<AcDbDictionary>(m_header.namedObjects);
    return namedObjects ? namedObjects->idAt(key) : AcDbObjectId();
}

AcDbObjectId AcDbDatabase::modelSpaceId() const {
    return symbolId<AcDbBlockTable>(ACDB_MODEL_SPACE);
}

AcDbObjectId AcDbDatabase::paperSpaceId() const {
    return symbolId<AcDbBlockTable>(ACDB_PAPER_SPACE);
}

AcDbObjectId AcDbDatabase::textstyle() const {
    return symbolId<AcDbTextStyleTable>(kStandardStyleName);
}

AcDbObjectId AcDbDatabase::dimstyle() const {
    return symbolId<AcDbDimStyleTable>(kStandardStyleName);
}

Acad::ErrorStatus AcDbDatabase::setClayer(AcDbObjectId layerId) {
    if (!PeekObject<AcDbLayerTableRecord>(layerId) || layerId.database() != this) return Acad::eInvalidInput;
    m_header.currentLayer = layerId;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::getAcDbObjectId(AcDbObjectId& id, bool createIfNotFound, const AcDbHandle& handle,
                                                uint32_t) {
    id = createIfNotFound ? m_store->Reserve(handle) : m_store->Find(handle);
    if (!createIfNotFound && !id.isValid()) id.setNull();
    return id.isNull() ? Acad::eUnknownHandle : Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObjectId& id, AcDbObject* object, AcDbObjectId ownerId) {
    if (!object) return Acad::eNullObjectPointer;
    if (!object->objectId().isNull()) return Acad::eAlreadyInDb;
    id = m_store->Add(std::unique_ptr<AcDbObject>(object), ownerId);
    if (const GroupList* xdata = object->storedXData()) RegisterApplications(*this, *xdata);
    if (m_undoRecording) ++m_undoRecordCount;
    return ObjectStore::Open(*object, AcDb::kForWrite);
}

std::vector<AcDbObjectId> AcDbDatabase::openObjects() const {
    return m_store->OpenObjects();
}

template <class Table>
void AcDbDatabase::AddTable(std::initializer_list<std::wstring_view> recordNames) {
    const auto table = AcDbObjectPointer<Table>::create();
    addAcDbObject(m_header.tables.emplace_back(), table.get());
    for (const std::wstring_view name : recordNames) {
        const auto record = AcDbObjectPointer<typename Table::Record>::create();
        record->setName(name);
        table->add(record.get());
    }
}

// In the order of a DXF file, where linetypes come before the layers that use them.
void AcDbDatabase::AddDefaultTables() {
    AddTable<AcDbLinetypeTable>({kByBlockLinetypeName, kByLayerLinetypeName, kContinuousLinetypeName});
    AddTable<AcDbLayerTable>({kLayerZeroName});
    AddTable<AcDbTextStyleTable>({kStandardStyleName});
    AddTable<AcDbRegAppTable>({kHostApplicationName});
    AddTable<AcDbDimStyleTable>({kStandardStyleName});
    AddTable<AcDbBlockTable>({ACDB_MODEL_SPACE, ACDB_PAPER_SPACE});
    m_header.currentLayer = symbolId<AcDbLayerTable>(kLayerZeroName);
    m_header.byLayerLinetype = symbolId<AcDbLinetypeTable>(kByLayerLinetypeName);
}

void AcDbDatabase::AddMissingDictionaries() {
    if (m_header.namedObjects.isNull()) m_header.namedObjects = m_store->Add(std::make_unique<AcDbDictionary>(), {});
    const AcDbObjectPointer<AcDbDictionary> namedObjects(m_header.namedObjects, AcDb::kForWrite);
    for (const std::wstring_view key : {kGroupDictionaryKey, kTableStyleDictionaryKey}) {
        if (namedObjects->has(key)) continue;
        AcDbObjectId id;
        namedObjects->setAt(key, AcDbObjectPointer<AcDbDictionary>::create().get(), id);
    }
}
