#include "foundation/cad/entity_ptr.h"

#include "host/database/database.h"
#include "host/database/entities/arc.h"
#include "host/database/entities/attribute.h"
#include "host/database/entities/block_reference.h"
#include "host/database/entities/circle.h"
#include "host/database/entities/dimension.h"
#include "host/database/entities/ellipse.h"
#include "host/database/entities/line.h"
#include "host/database/entities/point.h"
#include "host/database/entities/polyline.h"
#include "host/database/entities/polyline_2d.h"
#include "host/database/entities/polyline_3d.h"
#include "host/database/entities/quadrilateral.h"
#include "host/database/entities/ray.h"
#include "host/database/entities/table.h"
#include "host/database/entities/text.h"

AcDbObjectId ResolveHandle(std::wstring_view handle) {
    AcDbObjectId id;
    if (AcDbDatabase* database = acdbCurDwg()) database->getAcDbObjectId(id, false, AcDbHandle(handle));
    return id;
}

template class CEntityPtr<AcDb2dPolyline>;
template class CEntityPtr<AcDb3dPolyline>;
template class CEntityPtr<AcDb3PointAngularDimension>;
template class CEntityPtr<AcDb2LineAngularDimension>;
template class CEntityPtr<AcDbArc>;
template class CEntityPtr<AcDbAttribute>;
template class CEntityPtr<AcDbBlockReference>;
template class CEntityPtr<AcDbCircle>;
template class CEntityPtr<AcDbEllipse>;
template class CEntityPtr<AcDbEntity>;
template class CEntityPtr<AcDbFace>;
template class CEntityPtr<AcDbLine>;
template class CEntityPtr<AcDbPoint>;
template class CEntityPtr<AcDbPolyline>;
template class CEntityPtr<AcDbRay>;
template class CEntityPtr<AcDbRotatedDimension>;
template class CEntityPtr<AcDbSolid>;
template class CEntityPtr<AcDbTable>;
template class CEntityPtr<AcDbText>;
