#include "host/database/symbol_table.h"

#include "host/database/database.h"
#include "host/database/host_access.h"
#include "host/database/symbol_tables.h"
#include "host/dxf/dxf_fields.h"
#include "host/dxf/dxf_output.h"
#include "host/os/format.h"

namespace {

bool IsFitName(std::wstring_view name) {
    if (name.starts_with(L'*')) name.remove_prefix(1);
    return !name.empty() && name.find_first_of(L"<>/\\\":;?*|,=`\r\n") == name.npos;
}

bool IsAnonymousPrefix(std::wstring_view name) {
    return EqualNoCase(name, L"*U") || EqualNoCase(name, L"*D") || EqualNoCase(name, L"*T");
}

bool IsIndispensable(AcDbObjectId id) {
    const AcDbDatabase& database = *id.database();
    for (const AcDbObjectId needed :
         {database.clayer(), database.symbolId<AcDbLayerTable>(kLayerZeroName), database.byLayerLinetype(),
          database.symbolId<AcDbLinetypeTable>(kByBlockLinetypeName),
          database.symbolId<AcDbLinetypeTable>(kContinuousLinetypeName), database.textstyle(), database.dimstyle(),
          database.modelSpaceId(), database.paperSpaceId()}) {
        if (id == needed) return true;
    }
    return false;
}

}  // namespace

ACRX_DEFINE_MEMBERS(AcDbSymbolTableRecord, AcDbObject, "");
ACRX_DEFINE_MEMBERS(AcDbSymbolTable, AcDbObject, "TABLE");

Acad::ErrorStatus AcDbSymbolTableRecord::getName(CString& name) const {
    name = m_name;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::setName(std::wstring_view name) {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (!IsFitName(name)) return Acad::eInvalidSymbolTableName;
    if (auto* table = PeekObject<AcDbSymbolTable>(ownerId())) {
        if (isErased()) return Acad::eWasErased;
        if (table->has(name) && table->idAt(name) != objectId()) return Acad::eDuplicateRecordName;
        if (IsIndispensable(objectId()) && objectId() != database()->clayer()) return Acad::eNotApplicable;
        table->m_index.erase(m_name);
        table->m_index[name] = objectId();
    }
    m_name = name;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::subErase(bool erasing) {
    if (erasing) return IsIndispensable(objectId()) ? Acad::eCannotBeErasedByCaller : Acad::eOk;
    const auto* table = PeekObject<AcDbSymbolTable>(ownerId());
    return table && table->idAt(m_name, true) != objectId() ? Acad::eDuplicateRecordName : Acad::eOk;
}

void AcDbSymbolTableRecord::dxfInFields(const DxfFields& fields) {
    // The record was found by this name, which may differ in case.
    if (const CString name = fields.Text(AcDb::kDxfName); EqualNoCase(name, m_name)) m_name = name;
}

void AcDbSymbolTableRecord::dxfOutFields(DxfOutput& out) const {
    out.Subclass("AcDbSymbolTableRecord");
    out.Subclass(isA()->name());
    out.Text(AcDb::kDxfName, m_name);
}

std::vector<AcDbObjectId> AcDbSymbolTable::recordIds() const {
    return WithoutErased(m_records);
}

AcDbObjectId AcDbSymbolTable::idAt(std::wstring_view name, bool getErased) const {
    const auto entry = m_index.find(name);
    return entry != m_index.end() && (getErased || !entry->second.isErased()) ? entry->second : AcDbObjectId();
}

Acad::ErrorStatus AcDbSymbolTable::getAt(std::wstring_view name, AcDbObjectId& id, bool getErased) const {
    id = idAt(name, getErased);
    return id.isNull() ? Acad::eKeyNotFound : Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbSymbolTableRecord* record) {
    AcDbObjectId id;
    return add(id, record);
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbObjectId& id, AcDbSymbolTableRecord* record) {
    id.setNull();
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (!database()) return Acad::eNoDatabase;
    if (!record) return Acad::eNullObjectPointer;
    if (!record->isKindOf(m_recordClass)) return Acad::eNotThatKindOfClass;
    if (!record->objectId().isNull()) return Acad::eAlreadyInDb;
    if (record->m_name.IsEmpty()) return Acad::eInvalidSymbolTableName;
    if (IsAnonymousPrefix(record->m_name)) record->m_name = NextAnonymousName(record->m_name);
    if (has(record->m_name)) return Acad::eDuplicateRecordName;

    database()->addAcDbObject(id, record, objectId());
    Enter(*record);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::newIterator(AcDbSymbolTableIterator*& iterator, bool atBeginning,
                                               bool skipErased) const {
    iterator = new AcDbSymbolTableIterator(m_records, atBeginning, skipErased);
    return Acad::eOk;
}

void AcDbSymbolTable::Enter(const AcDbSymbolTableRecord& record) {
    m_records.push_back(record.objectId());
    m_index[record.m_name] = record.objectId();
}

CString AcDbSymbolTable::NextAnonymousName(std::wstring_view prefix) {
    CString name;
    do {
        name = FormatText(L"%s%d", prefix, ++m_anonymousNames);
    } while (has(name));
    return name;
}
