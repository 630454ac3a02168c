// A manhole as a solid: a shaft on a floor plate.
#pragma once

#include "host/database/object_id.h"
#include "host/geometry/point.h"
#include "kestil/export.h"

namespace TevGis::Data {

// Appends the solid to the current space; the id is null when none could be made. The shaft is sunk a little below
// both levels, and the centre's z becomes that of its foot. Without a thickness it is a full cylinder with no plate.
KESTIL_API AcDbObjectId& CreateManholeBodySolid(AcDbObjectId& out, double radius, double thickness, double top,
                                                double bottom, AcGePoint3d& centre);

}  // namespace TevGis::Data
