/*
 * Finds node graphics in the line topology's configuration, either directly by auxiliary node type
 * or through the function that a system names. A missing topology or function ends the search with
 * null. The answers are bare pointers into the configuration, so callers must not delete them.
 */
#include "topology/editor/graphics_choice.h"

#include "data/config/module_configuration.h"
#include "data/config/topology.h"
#include "data/properties/properties.h"
#include "topology/entities/entity_keys.h"
#include "topology/systems/gis_system.h"

namespace TevGis::Topology {

namespace {

const CTopology* LineTopology() {
    return CModuleConfiguration::GetInstance()->GetTopology(kLineTopology);
}

const CTopologyFunction* FunctionOf(const System::CGisSystem& system) {
    const CTopology* topology = LineTopology();
    CTopology::FunctionPtr function;
    // The local smart pointer ends with this call, so the bare pointer relies on the configuration
    // to hold the function.
    return topology ? topology->GetFunction(function, system.GetSystemFunction()).get() : nullptr;
}

const CNodeGfx* NamedGraphics(const CTopologyFunction& function, const Data::CProperties& properties) {
    const auto& type = properties.FindProperty(Key::kEquipmentType);
    // An absent or empty equipment type is no error: EquipmentGraphics then falls back to the
    // first graphics.
    if (!type || type->GetValue().IsNull()) return nullptr;
    CTopologyFunction::NodeGfxPtr graphics;
    return function.GetNodeGfx(graphics, type->GetValue().GetShort()).get();
}

}  // namespace

const CNodeGfx* AuxPointGraphics(int nodeType) {
    const CTopology* topology = LineTopology();
    CTopology::NodeGfxPtr graphics;
    return topology ? topology->GetAuxNodeGfx(graphics, nodeType).get() : nullptr;
}

const CNodeGfx* EquipmentGraphics(const System::CGisSystem& system, const Data::CProperties* properties) {
    const CTopologyFunction* function = FunctionOf(system);
    // The empty list is ruled out here because front() below needs an element.
    if (!function || function->GetNodeGfxList().empty()) return nullptr;
    const CNodeGfx* named = properties ? NamedGraphics(*function, *properties) : nullptr;
    return named ? named : function->GetNodeGfxList().front().get();
}

const CNodeGfx* ConnectionNodeGraphics(const System::CGisSystem& system) {
    const CTopologyFunction* function = FunctionOf(system);
    if (!function) return nullptr;
    // The first match in the list's order wins.
    for (const auto& graphics : function->GetNodeGfxList()) {
        if (graphics->IsConnNode()) return graphics.get();
    }
    return nullptr;
}

}  // namespace TevGis::Topology
