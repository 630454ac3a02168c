// Puts the drawing objects of entities on the layer that their system has for their kind.
#include "topology/editor/drawing_objects.h"
#include "topology/editor/editing_steps.h"
#include "topology/editor/topo_editor.h"
#include "topology/systems/gis_system.h"
#include "topology/systems/system_manager.h"

namespace TevGis::Topology {

namespace {

// A kind without a case has no layer, and AssignKindLayer then does nothing.
const System::CGisSystemLayer* FindKindLayer(System::CGisSystem& system, int kind) {
    switch (kind) {
    case LayerKind::kMainAlignment: return system.FindLayer(LayerReference::kMainAlignment);
    case LayerKind::kCrossAxis: return system.FindLayer(LayerReference::kCrossAxis);
    case LayerKind::kGeoPoint: return system.FindLayer(LayerReference::kGeoPoint);
    case LayerKind::kAxisPoint: return system.FindLayer(LayerReference::kAxisPoint);
    case LayerKind::kJunction: return system.FindLayer(LayerReference::kJunction);
    default: return nullptr;
    }
}

}  // namespace

void CTopoEditor::AssignKindLayer(const std::vector<CEntity*>& entities, int kind, System::CGisSystem* system) {
    // A null system is replaced by the current one, which may be missing too, hence the second
    // check below.
    system = GivenOrCurrent(system);
    const System::CGisSystemLayer* layer = system ? FindKindLayer(*system, kind) : nullptr;
    // Settled once before the loop, so without a layer no object is opened for writing.
    if (!layer) return;

    for (const CEntity* entity : entities) {
        // The entities must not be null. An object that cannot be opened is passed over, and the
        // remaining ones are still moved.
        const CEntityPtr<AcDbEntity> object(entity->GetObjectId(), AcDb::kForWrite);
        if (object) PutOnLayer(*object, layer);
    }
}

void CTopoEditor::AssignKindLayer(CEntity* entity, int kind, System::CGisSystem* system) {
    // A list of one, so both forms follow the same rules for a missing system or layer.
    AssignKindLayer(std::vector{entity}, kind, system);
}

}  // namespace TevGis::Topology
