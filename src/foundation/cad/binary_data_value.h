// Keeps a data value with an entity, as the ANSI bytes of its tagged text in the extension dictionary.
#pragma once

#include <string_view>

#include "foundation/cad/entity_ptr.h"
#include "host/os/types.h"

namespace TevGis::Data {
class CDataBox;
}

// FALSE unless the entity is open for write.
BOOL WriteBinaryDataValue(std::wstring_view key, const CEntityPtr<AcDbEntity>& entity,
                          const TevGis::Data::CDataBox& value);

// FALSE when the entity has no extension dictionary. A key without data leaves the value as it was, and is no failure.
BOOL ReadBinaryDataValue(std::wstring_view key, const CEntityPtr<AcDbEntity>& entity, TevGis::Data::CDataBox& value);
