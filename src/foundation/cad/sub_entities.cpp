#include "foundation/cad/sub_entities.h"

#include <memory>

#include "host/database/entities/block_reference.h"
#include "host/database/entities/vertex_polyline.h"
#include "host/database/object_iterator.h"

namespace {

AcDbObjectIdArray Walk(std::unique_ptr<AcDbObjectIterator> iterator) {
    AcDbObjectIdArray ids;
    for (; !iterator->done(); iterator->step()) ids.append(iterator->objectId());
    return ids;
}

}  // namespace

AcDbObjectIdArray AttributeIdsOf(const AcDbBlockReference& reference) {
    return Walk(std::unique_ptr<AcDbObjectIterator>(reference.attributeIterator()));
}

AcDbObjectIdArray VertexIdsOf(const VertexPolyline& polyline) {
    return Walk(std::unique_ptr<AcDbObjectIterator>(polyline.vertexIterator()));
}
