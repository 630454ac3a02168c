// Holds one symbol table of the working database open, and answers the ids and names of its records.
#pragma once

#include <string_view>

#include "foundation/cad/open_object.h"
#include "host/database/block_table.h"
#include "host/database/database.h"
#include "host/database/object_pointer.h"
#include "host/database/symbol_tables.h"
#include "host/os/string_array.h"

// Opens the record for the moment.
inline Acad::ErrorStatus ReadSymbolName(AcDbObjectId recordId, CString& name) {
    const AcDbObjectPointer<AcDbSymbolTableRecord> record(recordId);
    return record ? record->getName(name) : record.openStatus();
}

template <class Table>
class CSymbolTablePtr : public COpenObject<Table> {
public:
    explicit CSymbolTablePtr(AcDb::OpenMode mode = AcDb::kForRead) {
        const AcDbDatabase* database = acdbCurDwg();
        this->m_openMode = mode;
        this->m_status = database ? database->getSymbolTable(this->m_object, mode) : Acad::eNoDatabase;
    }

    Acad::ErrorStatus GetAt(std::wstring_view name, AcDbObjectId& id) {
        if (this->m_object) this->m_status = this->m_object->getAt(name, id);
        return this->m_status;
    }

    Acad::ErrorStatus GetName(AcDbObjectId id, CString& name) { return this->m_status = ReadSymbolName(id, name); }

    // Both answer the count. A record that cannot be opened is left out; without the table, the array stays as it was.
    int GetIds(AcDbObjectIdArray& ids) {
        return List(ids, [&](const AcDbSymbolTableRecord& record) { ids.append(record.objectId()); });
    }
    int GetNames(CStringArray& names) {
        return List(names, [&](const AcDbSymbolTableRecord& record) { names.Add(record.name()); });
    }

private:
    template <class Array, class Append>
    int List(Array& array, Append append) {
        if (!this->m_object) return 0;
        array = {};
        for (const AcDbObjectId id : this->m_object->recordIds()) {
            const AcDbObjectPointer<AcDbSymbolTableRecord> record(id);
            this->m_status = record.openStatus();
            if (record) append(*record);
        }
        return static_cast<int>(array.end() - array.begin());
    }
};

using CBlockTablePtr = CSymbolTablePtr<AcDbBlockTable>;
using CDimStyleTablePtr = CSymbolTablePtr<AcDbDimStyleTable>;
using CLayerTablePtr = CSymbolTablePtr<AcDbLayerTable>;
using CLinetypeTablePtr = CSymbolTablePtr<AcDbLinetypeTable>;
using CTextStyleTablePtr = CSymbolTablePtr<AcDbTextStyleTable>;
