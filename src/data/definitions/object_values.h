// A drawing object's attribute as one value, unscaled.
#pragma once

#include "data/definitions/data_api.h"
#include "data/values/data_box.h"
#include "foundation/cad/entity_ptr.h"

namespace TevGis::Data {

// Null when the object is not open or lacks the value.
CDataBox ReadObjectValue(std::wstring_view id, CEntityPtr<AcDbEntity>& object);
CDataBox ReadObjectValue(std::wstring_view id, AcDbObjectId objectId);

// Replaces a list of texts on an object that is open for write. An empty list removes the value.
void WriteObjectList(std::wstring_view id, CEntityPtr<AcDbEntity>& object, const CStringArray& items);

}  // namespace TevGis::Data
