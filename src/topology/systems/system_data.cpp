/*
 * Serves the data layer's calls for attributes kept as properties of a GIS system, with the EED
 * tag of the attribute's definition as the property key. The object calls go on to the entity
 * calls, and those act on the system. The untyped context is cast straight to CGisSystem, so it
 * has to be such a pointer or null.
 */
#include "topology/systems/system_data.h"

#include "data/definitions/data_definition.h"
#include "data/values/data_box.h"
#include "topology/systems/gis_system.h"
#include "topology/systems/system_manager.h"

namespace TevGis::Data::Internal {

using System::CGisSystem;

BOOL CDR_System::Read(std::wstring_view key, CDataBox& value, CGisSystem* system) const {
    // GivenOrCurrent is found through the namespace of its argument. If it yields null too, the
    // answer is false and `value` stays as it was.
    system = GivenOrCurrent(system);
    return system && system->GetPropertyValue(value, key).HasValue();
}

BOOL CDR_System::ReadEntity(CDataDefinition* definition, const Topology::CEntity*, CDataBox& value, void* context,
                            BOOL) {
    return definition && Read(definition->GetEedTag(), value, static_cast<CGisSystem*>(context));
}

BOOL CDR_System::ReadObject(CDataDefinition* definition, CEntityPtr<AcDbEntity>*, CDataBox& value, void* context,
                            BOOL applyScale) {
    return ReadEntity(definition, nullptr, value, context, applyScale);
}

BOOL CDW_System::Write(std::wstring_view key, const CDataBox& value, CGisSystem* system) const {
    system = GivenOrCurrent(system);
    if (system) system->SetPropertyValue(key, value);
    // Tells whether there was a system to write to; what SetPropertyValue made of the value is not
    // reported.
    return system != nullptr;
}

BOOL CDW_System::WriteEntity(CDataDefinition* definition, Topology::CEntity*, const CDataBox& value, void* context) {
    return definition && Write(definition->GetEedTag(), value, static_cast<CGisSystem*>(context));
}

BOOL CDW_System::WriteObject(CDataDefinition* definition, CEntityPtr<AcDbEntity>*, const CDataBox& value,
                             void* context) {
    return WriteEntity(definition, nullptr, value, context);
}

BOOL CDW_System::RemoveEntity(CDataDefinition* definition, Topology::CEntity*, void* context) {
    // The definition is checked first because its tag names the property; without one no system is
    // looked up either.
    CGisSystem* const system = definition ? GivenOrCurrent(static_cast<CGisSystem*>(context)) : nullptr;
    if (system) system->RemoveProperty(definition->GetEedTag());
    return system != nullptr;
}

BOOL CDW_System::RemoveObject(CDataDefinition* definition, CEntityPtr<AcDbEntity>*, void* context) {
    return RemoveEntity(definition, nullptr, context);
}

}  // namespace TevGis::Data::Internal
