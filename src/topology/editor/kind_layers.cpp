// Puts the drawing objects of entities on the layer that their system has for their kind.
#include "foundation/cad/entity_ptr.h"
#include "topology/editor/topo_editor.h"
#include "topology/systems/gis_system.h"
#include "topology/systems/system_manager.h"

namespace TevGis::Topology {

namespace {

const System::CGisSystemLayer* FindKindLayer(System::CGisSystem& system, int kind) {
    switch (kind) {
    case LayerKind::kMainAlignment: return system.FindLayer(L"MALIGNMENT");
    case LayerKind::kCrossAxis: return system.FindLayer(L"CROSSAXES");
    case LayerKind::kGeoPoint: return system.FindLayer(L"GEOPOINT");
    case LayerKind::kAxisPoint: return system.FindLayer(L"AXISPOINT");
    case LayerKind::kJunction: return system.FindLayer(L"JUNCTION");
    default: return nullptr;
    }
}

}  // namespace

void CTopoEditor::AssignKindLayer(const std::vector<CEntity*>& entities, int kind, System::CGisSystem* system) {
    if (!system) system = System::CSystemManager::GetInstance()->GetCurrentSystem();
    const System::CGisSystemLayer* layer = system ? FindKindLayer(*system, kind) : nullptr;
    if (!layer) return;

    for (const CEntity* entity : entities) {
        const CEntityPtr<AcDbEntity> object(entity->GetObjectId(), AcDb::kForWrite);
        if (object) object->setLayer(layer->GetName());
    }
}

void CTopoEditor::AssignKindLayer(CEntity* entity, int kind, System::CGisSystem* system) {
    AssignKindLayer(std::vector{entity}, kind, system);
}

}  // namespace TevGis::Topology
