// Makes hatches of predefined patterns in the current space. They lie in the XY plane and do not follow their
// boundaries.
#pragma once

#include "host/database/object_id.h"
#include "host/geometry/point.h"
#include "host/os/cstring.h"

// The boundary and each island (null: none) are one closed entity.
AcDbObjectId CreateHatch(AcDbObjectId& id, AcDbObjectId boundaryId, double scale, double angleDegrees,
                         const CString& pattern, int colorIndex, const AcDbObjectIdArray* islandIds);

// The outer entities together form one loop; the islands form one together, or one each.
AcDbObjectId CreateHatchFromLoops(AcDbObjectId& id, const AcDbObjectIdArray& outerIds, double scale,
                                  double angleDegrees, const CString& pattern, int colorIndex, bool islandsAsOneLoop,
                                  const AcDbObjectIdArray* islandIds);

// The loops are polylines. The bulges and the inner loop may be null.
AcDbObjectId CreateHatchFromPoints(AcDbObjectId& id, const AcGePoint3dArray& outerPoints, double scale,
                                   double angleDegrees, const CString& pattern, int colorIndex,
                                   const AcGeDoubleArray* outerBulges, const AcGePoint3dArray* innerPoints,
                                   const AcGeDoubleArray* innerBulges);
