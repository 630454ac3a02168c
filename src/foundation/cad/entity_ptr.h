// Holds one entity of the drawing open for a scope.
#pragma once

#include <string_view>

#include "foundation/cad/open_object.h"
#include "host/database/entity.h"

// The id of a handle text in the working database; null when it names no object.
AcDbObjectId ResolveHandle(std::wstring_view handle);

// Empty after a failed open; the status then tells why. Entities of classes derived from T open too.
//
//     if (const CEntityPtr<AcDbLine> line{id, AcDb::kForRead}) return line->startPoint();
template <class T>
class CEntityPtr : public COpenObject<T> {
public:
    CEntityPtr() = default;
    CEntityPtr(AcDbObjectId id, AcDb::OpenMode mode) { Open(id, mode); }
    CEntityPtr(std::wstring_view handle, AcDb::OpenMode mode) { Open(handle, mode); }
    CEntityPtr(const ads_name name, AcDb::OpenMode mode) {
        AcDbObjectId id;
        acdbGetObjectId(id, name);
        Open(id, mode);
    }

    // Both close the entity that was held first. The host's status of the open comes first; only an entity that
    // opened is tested for its class, and closed again with eNotThatKindOfClass when it is of another.
    Acad::ErrorStatus Open(AcDbObjectId id, AcDb::OpenMode mode) {
        static_assert(std::is_base_of_v<AcDbEntity, T>);
        this->Close();
        this->m_openMode = mode;
        AcDbEntity* entity = nullptr;
        this->m_status = acdbOpenAcDbEntity(entity, id, mode);
        this->m_object = T::cast(entity);
        if (entity && !this->m_object) {
            entity->close();
            this->m_status = Acad::eNotThatKindOfClass;
        }
        return this->m_status;
    }
    Acad::ErrorStatus Open(std::wstring_view handle, AcDb::OpenMode mode) { return Open(ResolveHandle(handle), mode); }
    Acad::ErrorStatus OpenByHandle(std::wstring_view handle, AcDb::OpenMode mode) { return Open(handle, mode); }
};
