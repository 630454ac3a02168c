// Holds one layer open, and finds or moves the entities on it.
#pragma once

#include <string_view>

#include "foundation/cad/open_object.h"
#include "host/database/symbol_tables.h"

class CLayerRecordPtr : public COpenObject<AcDbLayerTableRecord> {
public:
    CLayerRecordPtr() = default;
    CLayerRecordPtr(AcDbObjectId id, AcDb::OpenMode mode) { Open(id, mode); }
    CLayerRecordPtr(std::wstring_view name, AcDb::OpenMode mode) { OpenByName(name, mode); }

    bool Open(AcDbObjectId id, AcDb::OpenMode mode) { return OpenById(id, mode) == Acad::eOk; }
    bool OpenByName(std::wstring_view name, AcDb::OpenMode mode);

    // Null for an empty holder.
    AcDbObjectId& GetId(AcDbObjectId& id) const { return id = Id(); }

    // Searches all spaces and block definitions, and answers the count.
    int GetEntitiesOnLayer(AcDbObjectIdArray& ids);

    // Stops at the first entity that cannot be moved.
    bool MoveEntitiesToLayer(const AcDbObjectIdArray& ids);
    bool MoveEntityToLayer(AcDbObjectId id);

private:
    AcDbObjectId Id() const { return m_object ? m_object->objectId() : AcDbObjectId(); }
};
