// The operations that need to know a topology entity are in topology/entities/entity_data.cpp.
#include "data/definitions/data_api.h"

#include "data/definitions/data_configuration.h"

namespace TevGis::Data {
namespace {

// The first call in the process also loads the data profile, so a configuration exception can come
// out of any of the functions that take an id. An unknown id gives null, which those functions
// pass on unchecked because the functions they call test for it.
CDataDefinition* DefinitionOf(std::wstring_view id) {
    return CDataConfiguration::GetInstance()->GetDefinition(id);
}

}  // namespace

BOOL GetObjectData(CDataDefinition* definition, CEntityPtr<AcDbEntity>* object, CDataBox& value, BOOL applyScale,
                   void* context) {
    // The definition is tested first because the next test calls through it. Its reader is null
    // when the profile named a class tag that was not registered.
    if (!definition || !definition->GetReader() || !object) return FALSE;
    // The context and the scale flag change places here: the reader takes the context first.
    return definition->GetReader()->ReadObject(definition, object, value, context, applyScale);
}

// The writer's interface has no scale flag, so nothing here tells the writer whether the value was
// scaled when it was read.
BOOL SetObjectData(CDataDefinition* definition, CEntityPtr<AcDbEntity>* object, const CDataBox& value, void* context) {
    if (!definition || !definition->GetWriter() || !object) return FALSE;
    return definition->GetWriter()->WriteObject(definition, object, value, context);
}

BOOL GetObjectDataById(std::wstring_view id, CEntityPtr<AcDbEntity>* object, CDataBox& value, BOOL applyScale,
                       void* context) {
    return GetObjectData(DefinitionOf(id), object, value, applyScale, context);
}

BOOL SetObjectDataById(std::wstring_view id, CEntityPtr<AcDbEntity>* object, const CDataBox& value, void* context) {
    return SetObjectData(DefinitionOf(id), object, value, context);
}

BOOL GetEntityDataById(std::wstring_view id, const Topology::CEntity* entity, CDataBox& value, BOOL applyScale,
                       void* context) {
    return GetEntityData(DefinitionOf(id), entity, value, applyScale, context);
}

BOOL SetEntityDataById(std::wstring_view id, Topology::CEntity* entity, const CDataBox& value, void* context) {
    return SetEntityData(DefinitionOf(id), entity, value, context);
}

BOOL RemoveEntityDataById(std::wstring_view id, Topology::CEntity* entity, void* context) {
    return RemoveEntityData(DefinitionOf(id), entity, context);
}

}  // namespace TevGis::Data
