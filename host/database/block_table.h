// Block records, which own a drawing's entities: model space, paper space and the block definitions.
#pragma once

#include <vector>

#include "host/database/entity.h"
#include "host/database/symbol_table.h"

inline constexpr wchar_t ACDB_MODEL_SPACE[] = L"*Model_Space";
inline constexpr wchar_t ACDB_PAPER_SPACE[] = L"*Paper_Space";

using AcDbBlockTableIterator = AcDbObjectIterator;
using AcDbBlockTableRecordIterator = AcDbObjectIterator;

class AcDbBlockTableRecord : public AcDbSymbolTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbBlockTableRecord);

    AcDbBlockTableRecord() = default;

    // The copy has no entities.
    AcDbBlockTableRecord(const AcDbBlockTableRecord& other) : AcDbSymbolTableRecord(other), m_origin(other.m_origin) {}

    // Adds a new entity, which stays open for write; on failure it stays the caller's. The record must be in a
    // database.
    Acad::ErrorStatus appendAcDbEntity(AcDbEntity* entity);
    Acad::ErrorStatus appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity);

    // The entities that are not erased, in drawing order.
    std::vector<AcDbObjectId> entityIds() const;

    // The caller deletes it.
    Acad::ErrorStatus newIterator(AcDbBlockTableRecordIterator*& iterator, bool atBeginning = true,
                                  bool skipErased = true) const;

    AcGePoint3d origin() const { return m_origin; }
    Acad::ErrorStatus setOrigin(const AcGePoint3d& origin) { return Assign(m_origin, origin); }

    bool isLayout() const;
    bool isAnonymous() const;
    bool hasAttributeDefinitions() const;

private:
    friend class DxfLoader;

    AcGePoint3d m_origin;
    std::vector<AcDbObjectId> m_entities;
};

class AcDbBlockTable : public AcDbSymbolTable {
public:
    ACRX_DECLARE_MEMBERS(AcDbBlockTable);
    using Record = AcDbBlockTableRecord;
    AcDbBlockTable() : AcDbSymbolTable(Record::desc()) {}
};
