// Reads, writes and removes an attribute's value through its definition's reader or writer.
#pragma once

#include <string_view>

#include "data/definitions/data_access.h"

namespace TevGis::Data {

// Each answers FALSE when the definition, its reader or writer, or the entity is missing.

// A drawing object keeps its values as extended entity data. A missing scalar reads as TRUE with a null `value`.
BOOL GetObjectData(CDataDefinition* definition, CEntityPtr<AcDbEntity>* object, CDataBox& value,
                   BOOL applyScale = FALSE, void* context = nullptr);
BOOL GetObjectDataById(std::wstring_view id, CEntityPtr<AcDbEntity>* object, CDataBox& value, BOOL applyScale = FALSE,
                       void* context = nullptr);
BOOL SetObjectData(CDataDefinition* definition, CEntityPtr<AcDbEntity>* object, const CDataBox& value,
                   void* context = nullptr);
BOOL SetObjectDataById(std::wstring_view id, CEntityPtr<AcDbEntity>* object, const CDataBox& value,
                       void* context = nullptr);

// A topology entity keeps its values as properties. A missing or null one reads as FALSE and leaves `value` alone.
BOOL GetEntityData(CDataDefinition* definition, const Topology::CEntity* entity, CDataBox& value,
                   BOOL applyScale = FALSE, void* context = nullptr);
BOOL GetEntityDataById(std::wstring_view id, const Topology::CEntity* entity, CDataBox& value, BOOL applyScale = FALSE,
                       void* context = nullptr);
BOOL SetEntityData(CDataDefinition* definition, Topology::CEntity* entity, const CDataBox& value,
                   void* context = nullptr);
BOOL SetEntityDataById(std::wstring_view id, Topology::CEntity* entity, const CDataBox& value, void* context = nullptr);
BOOL RemoveEntityData(CDataDefinition* definition, Topology::CEntity* entity, void* context = nullptr);
BOOL RemoveEntityDataById(std::wstring_view id, Topology::CEntity* entity, void* context = nullptr);

}  // namespace TevGis::Data
