// The bases of a drawing's tables of named records; names ignore case.
#pragma once

#include <vector>

#include "host/database/name_index.h"
#include "host/database/object_iterator.h"

class AcDbSymbolTableRecord : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbSymbolTableRecord);

    const CString& name() const { return m_name; }
    Acad::ErrorStatus getName(CString& name) const;

    // Refuses an empty name, one with any of <>/\":;?*|,=` (a leading * is fine), and one that the table has already.
    Acad::ErrorStatus setName(std::wstring_view name);

    void dxfInFields(const DxfFields& fields) override;
    void dxfOutFields(DxfOutput& out) const override;

protected:
    AcDbSymbolTableRecord() = default;
    AcDbSymbolTableRecord(const AcDbSymbolTableRecord&) = default;

    // The records that every drawing needs, and the current layer, cannot be erased.
    Acad::ErrorStatus subErase(bool erasing) override;

private:
    friend class AcDbSymbolTable;
    friend class DxfLoader;

    CString m_name;
};

using AcDbSymbolTableIterator = AcDbObjectIterator;

class AcDbSymbolTable : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbSymbolTable);

    AcDbSymbolTable(const AcDbSymbolTable&) = delete;

    bool has(std::wstring_view name) const { return !idAt(name).isNull(); }

    // The records that are not erased, oldest first.
    std::vector<AcDbObjectId> recordIds() const;

    // A missing name gives the null id, or eKeyNotFound.
    AcDbObjectId idAt(std::wstring_view name, bool getErased = false) const;
    Acad::ErrorStatus getAt(std::wstring_view name, AcDbObjectId& id, bool getErased = false) const;

    template <class Record>
    Acad::ErrorStatus getAt(std::wstring_view name, Record*& record, AcDb::OpenMode mode = AcDb::kForRead,
                            bool openErased = false) const {
        record = nullptr;
        const AcDbObjectId id = idAt(name, openErased);
        return id.isNull() ? Acad::eKeyNotFound : acdbOpenObject(record, id, mode, openErased);
    }

    // Adds a new, named record of the table's class, which stays open for write. A block named "*U", "*D" or "*T" gets
    // the next free number after that.
    Acad::ErrorStatus add(AcDbSymbolTableRecord* record);
    Acad::ErrorStatus add(AcDbObjectId& id, AcDbSymbolTableRecord* record);

    // The caller deletes it.
    Acad::ErrorStatus newIterator(AcDbSymbolTableIterator*& iterator, bool atBeginning = true,
                                  bool skipErased = true) const;

protected:
    explicit AcDbSymbolTable(const AcRxClass* recordClass) : m_recordClass(recordClass) {}

    Acad::ErrorStatus subErase(bool) override { return Acad::eCannotBeErasedByCaller; }

private:
    friend class AcDbSymbolTableRecord;
    friend class DxfLoader;

    void Enter(const AcDbSymbolTableRecord& record);
    CString NextAnonymousName(std::wstring_view prefix);

    const AcRxClass* m_recordClass;
    std::vector<AcDbObjectId> m_records;
    NameIndex m_index;
    int m_anonymousNames = 0;
};
