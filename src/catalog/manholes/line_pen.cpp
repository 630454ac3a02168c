/*
 * Creates a line from its two ends, then sets its look through the open pointer, and appends the
 * id last.
 */
#include "catalog/manholes/line_pen.h"

#include "foundation/cad/entity_factories.h"
#include "host/database/entities/line.h"

namespace TevGis::Data {

void LinePen::Draw(const AcGePoint3d& start, const AcGePoint3d& end, AcDbObjectIdArray& ids) const {
    AcDbObjectId id;
    CEntityPtr<AcDbLine> line;
    if (CreateLine(id, start, end, &line).isNull()) return;
    line->setColorIndex(color);
    if (!linetype.IsEmpty()) line->setLinetype(linetype);
    // An unset scale is skipped, but a scale of 0 would be passed on.
    if (linetypeScale) line->setLinetypeScale(*linetypeScale);
    ids.append(id);
}

}  // namespace TevGis::Data
