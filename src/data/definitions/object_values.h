// A drawing object's attribute as one value, unscaled.
#pragma once

#include "data/definitions/data_api.h"
#include "data/values/data_box.h"
#include "foundation/cad/entity_ptr.h"

namespace TevGis::Data {

// Null when the object is not open or lacks the value.
inline CDataBox ReadObjectValue(std::wstring_view id, CEntityPtr<AcDbEntity>& object) {
    CDataBox value;
    return object && GetObjectDataById(id, &object, value) ? value : CDataBox();
}

inline CDataBox ReadObjectValue(std::wstring_view id, AcDbObjectId objectId) {
    CEntityPtr<AcDbEntity> object(objectId, AcDb::kForRead);
    return ReadObjectValue(id, object);
}

}  // namespace TevGis::Data
