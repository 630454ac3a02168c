// The data layer's way to the values of a topology entity.
#include "data/definitions/data_definition.h"
#include "data/definitions/generic_access.h"
#include "topology/entities/entity.h"

namespace TevGis::Data {

BOOL Internal::CDR_0000::ReadEntity(CDataDefinition* definition, const Topology::CEntity* entity, CDataBox& value,
                                    void*, BOOL applyScale) {
    if (!definition || !entity) return FALSE;
    const CDataBox* stored = entity->FindValue(definition->GetEedTag());
    if (!stored) return FALSE;
    value = *stored;
    if (applyScale && definition->GetDoCalculation()) value.Scale(definition->GetScaleFactor());
    return TRUE;
}

BOOL Internal::CDW_0000::WriteEntity(CDataDefinition* definition, Topology::CEntity* entity, const CDataBox& value,
                                     void*) {
    return definition && entity && entity->SetPropertyValue(definition->GetEedTag(), value);
}

BOOL Internal::CDW_0000::RemoveEntity(CDataDefinition* definition, Topology::CEntity* entity, void*) {
    if (!definition || !entity) return FALSE;
    entity->RemoveProperty(definition->GetEedTag());
    return TRUE;
}

}  // namespace TevGis::Data
