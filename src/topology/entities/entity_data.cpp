// The data layer's way to the values of a topology entity.
#include "data/definitions/data_api.h"
#include "data/definitions/data_definition.h"
#include "data/definitions/generic_access.h"
#include "foundation/cad/entity_ptr.h"
#include "foundation/cad/extended_data.h"
#include "topology/entities/entity.h"

namespace TevGis::Data {
namespace {

// Decides the route for reading, writing and removing alike: through the drawing object when this
// is true, through the entity's own property set or another store of the definition's reader or
// writer otherwise.
bool KeepsValuesOnItsObject(const Topology::CEntity& entity) {
    return entity.Reserved7() != 0;
}

}  // namespace

BOOL GetEntityData(CDataDefinition* definition, const Topology::CEntity* entity, CDataBox& value, BOOL applyScale,
                   void* context) {
    // A definition without a reader fails here even for entities whose values lie on the drawing
    // object, where that reader is not called directly.
    if (!definition || !definition->GetReader() || !entity) return FALSE;
    if (KeepsValuesOnItsObject(*entity)) {
        CEntityPtr<AcDbEntity> object(entity->GetReservedObjectId(), AcDb::kForRead);
        // An object that cannot be opened gives FALSE, with no fallback to the entity's
        // properties.
        return object && GetObjectData(definition, &object, value, applyScale, context);
    }
    return definition->GetReader()->ReadEntity(definition, entity, value, context, applyScale);
}

BOOL SetEntityData(CDataDefinition* definition, Topology::CEntity* entity, const CDataBox& value, void* context) {
    if (!definition || !definition->GetWriter() || !entity) return FALSE;
    if (KeepsValuesOnItsObject(*entity)) {
        CEntityPtr<AcDbEntity> object(entity->GetReservedObjectId(), AcDb::kForWrite);
        return object && SetObjectData(definition, &object, value, context);
    }
    return definition->GetWriter()->WriteEntity(definition, entity, value, context);
}

BOOL RemoveEntityData(CDataDefinition* definition, Topology::CEntity* entity, void* context) {
    if (!definition || !definition->GetWriter() || !entity) return FALSE;
    if (KeepsValuesOnItsObject(*entity)) {
        const CEntityPtr<AcDbEntity> object(entity->GetReservedObjectId(), AcDb::kForWrite);
        // On the object the value is the extended data under the definition's tag, and only eOk
        // counts as success.
        return object && RemoveXData(*object, definition->GetEedTag()) == Acad::eOk;
    }
    return definition->GetWriter()->RemoveEntity(definition, entity, context);
}

BOOL Internal::CDR_0000::ReadEntity(CDataDefinition* definition, const Topology::CEntity* entity, CDataBox& value,
                                    void*, BOOL applyScale) {
    if (!definition || !entity) return FALSE;
    // FindValue treats a null value like a missing property, so both give FALSE and leave the
    // output unchanged.
    const CDataBox* stored = entity->FindValue(definition->GetEedTag());
    if (!stored) return FALSE;
    value = *stored;
    // Scaling is applied to the caller's box after the assignment, and only when the caller asks
    // for it and the definition calls for calculation.
    if (applyScale && definition->GetDoCalculation()) value.Scale(definition->GetScaleFactor());
    return TRUE;
}

BOOL Internal::CDW_0000::WriteEntity(CDataDefinition* definition, Topology::CEntity* entity, const CDataBox& value,
                                     void*) {
    // The value is stored as given; the factor that ReadEntity can apply is not reversed here.
    return definition && entity && entity->SetPropertyValue(definition->GetEedTag(), value);
}

BOOL Internal::CDW_0000::RemoveEntity(CDataDefinition* definition, Topology::CEntity* entity, void*) {
    if (!definition || !entity) return FALSE;
    entity->RemoveProperty(definition->GetEedTag());
    // Removal also succeeds when the entity had no such property, as its presence is not checked.
    return TRUE;
}

}  // namespace TevGis::Data
