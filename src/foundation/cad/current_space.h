// The space that new entities are appended to, and the steps that every entity factory shares.
#pragma once

#include "foundation/cad/entity_ptr.h"
#include "host/database/object_pointer.h"

// Model space until changed. The choice holds for every drawing.
void SetCurrentSpaceModel();
void SetCurrentSpacePaper();

// Appends a new entity in the working database. It stays open for write; on failure it stays the caller's.
Acad::ErrorStatus AppendToCurrentSpace(AcDbEntity* entity, AcDbObjectId& id);

// Appends the new entity, lets `finish` set what can only be set in a database, and then hands it to the pointer, or
// closes it when there is none. A failure deletes it and gives the null id.
template <class T, class Finish>
AcDbObjectId AppendAndHandOver(AcDbObjectId& id, AcDbObjectPointer<T> entity, CEntityPtr<T>* out, Finish finish) {
    if (AppendToCurrentSpace(entity.get(), id) != Acad::eOk) return id = AcDbObjectId::kNull;
    finish(*entity);
    if (out) out->Attach(entity.release());
    return id;
}

template <class T>
AcDbObjectId AppendAndHandOver(AcDbObjectId& id, AcDbObjectPointer<T> entity, CEntityPtr<T>* out = nullptr) {
    return AppendAndHandOver(id, std::move(entity), out, [](T&) {});
}
