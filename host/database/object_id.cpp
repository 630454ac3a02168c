#include "host/database/object_id.h"

#include "host/database/host_access.h"
#include "host/database/object_store.h"

bool AcDbObjectId::isValid() const {
    return PeekAnyObject(*this) != nullptr;
}

bool AcDbObjectId::isErased() const {
    const AcDbObject* object = PeekAnyObject(*this);
    return object && object->isErased();
}

AcDbDatabase* AcDbObjectId::database() const {
    const ObjectStore* store = ObjectStore::Of(*this);
    return store ? store->Database() : nullptr;
}

AcDbHandle AcDbObjectId::handle() const {
    const ObjectStore* store = ObjectStore::Of(*this);
    return store ? store->HandleOf(*this) : AcDbHandle();
}

Acad::ErrorStatus acdbGetAdsName(ads_name name, AcDbObjectId id) {
    name[0] = id.asOldId();
    name[1] = 0;
    return id.isNull() ? Acad::eNullObjectId : Acad::eOk;
}

Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name) {
    id.setFromOldId(name[0]);
    if (name[1] == 0 && id.isValid()) return Acad::eOk;
    id.setNull();
    return Acad::eInvalidInput;
}
