/*
 * Reads and writes attributes of a drawing object by data id. The reader that takes an object id
 * opens the object for read and hands it to the other one.
 */
#include "data/definitions/object_values.h"

#include "data/definitions/data_configuration.h"
#include "data/definitions/data_definition.h"
#include "foundation/cad/extended_data.h"

namespace TevGis::Data {

CDataBox ReadObjectValue(std::wstring_view id, CEntityPtr<AcDbEntity>& object) {
    CDataBox value;
    // A failed read may have left something in the box, so the caller gets a fresh one instead.
    return object && GetObjectDataById(id, &object, value) ? value : CDataBox();
}

CDataBox ReadObjectValue(std::wstring_view id, AcDbObjectId objectId) {
    CEntityPtr<AcDbEntity> object(objectId, AcDb::kForRead);
    return ReadObjectValue(id, object);
}

void WriteObjectList(std::wstring_view id, CEntityPtr<AcDbEntity>& object, const CStringArray& items) {
    CDataDefinition* definition = CDataConfiguration::GetInstance()->GetDefinition(id);
    if (!object || !definition) return;
    // The writer refuses an empty list, which would leave the old one in place.
    if (items.IsEmpty()) {
        RemoveXData(*object, definition->GetEedTag());
    } else {
        SetObjectData(definition, &object, CDataBox(items));
    }
}

}  // namespace TevGis::Data
