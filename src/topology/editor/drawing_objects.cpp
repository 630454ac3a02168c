/*
 * Ties drawing objects to topology entities by setting their layer and writing the entity's GUID
 * on them.
 */
#include "topology/editor/drawing_objects.h"

#include "data/definitions/data_api.h"
#include "topology/editor/topo_editor.h"
#include "topology/systems/gis_system_layer.h"

namespace TevGis::Topology {

void PutOnLayer(AcDbEntity& object, const System::CGisSystemLayer* layer) {
    if (layer) object.setLayer(layer->GetName());
}

// The object is returned still open for write, so the caller can go on changing it, for instance
// with PutOnLayer.
CEntityPtr<AcDbEntity> StampDrawingObject(const CEntity& entity) {
    CEntityPtr<AcDbEntity> object(entity.GetObjectId(), AcDb::kForWrite);
    if (object) {
        Data::SetObjectData(CTopoEditor::GetInstance()->GetGuidDefinition(), &object, Data::CDataBox(entity.GetGuid()));
    }
    return object;
}

}  // namespace TevGis::Topology
