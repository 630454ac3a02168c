/*
 * Keys a node by its point, and passes a new name on to the node's drawing entity on request.
 */
#include "topology/polygons/polygon_node.h"

#include "data/definitions/data_api.h"
#include "data/values/data_box.h"
#include "foundation/cad/coordinate_key.h"
#include "foundation/cad/entity_ptr.h"

namespace TevGis {

CCoordinateKey::CCoordinateKey(const Geometry::CPolygonNode& node) : CCoordinateKey(node.GetPoint()) {}

void Geometry::CPolygonNode::SetName(const CString& name, int writeToDrawing) {
    // The member takes the name first and keeps it even when the entity cannot be opened.
    m_name = name;
    if (!writeToDrawing) return;
    if (CEntityPtr<AcDbEntity> entity{m_objectId, AcDb::kForWrite}) {
        Data::SetObjectDataById(L"ENTITY_NAME", &entity, Data::CDataBox(name));
    }
}

}  // namespace TevGis
