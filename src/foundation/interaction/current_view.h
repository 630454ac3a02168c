// Measures and sets the view of the drawing.
#pragma once

#include "host/database/error_status.h"
#include "host/database/object_id.h"
#include "host/geometry/extents.h"

// The corners of what the screen shows, at z 0.
void GetViewExtents(AcGePoint3d& lowerLeft, AcGePoint3d& upperRight);

// The lengths in the drawing that one pixel and three pixels cover.
double GetPixelSize();
double GetThreePixelSize();

// Corners that nearly meet give way to a window of 5 by 5 from the first one.
Acad::ErrorStatus ZoomWindow(const AcGePoint3d& firstCorner, const AcGePoint3d& secondCorner);

// An empty box answers eInvalidExtents.
Acad::ErrorStatus ZoomToExtents(const AcDbExtents& box);

// Shows the box around the entities, enlarged by the factor; eInvalidExtents when none of them has extents.
Acad::ErrorStatus ZoomToEntities(const AcDbObjectIdArray& ids, double factor);
Acad::ErrorStatus ZoomToEntity(AcDbObjectId id, double factor);
