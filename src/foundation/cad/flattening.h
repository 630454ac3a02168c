// Turns arcs and polylines into chains of chords.
//
// The deviation is how far a chord may lie from its arc. An arc gives no points unless the deviation is above 0 and at
// most its diameter. Points are appended.
#pragma once

#include "host/database/object_id.h"
#include "host/geometry/point.h"

class AcDbArc;

// Anticlockwise from the start to the end, both included, at the height of the start.
void ArcToPoints(const AcGePoint3d& start, const AcGePoint3d& end, const AcGePoint3d& centre, double radius,
                 double deviation, AcGePoint3dArray& points);

// Begins and ends on the right of the centre.
void CircleToPoints(const AcGePoint3d& centre, double radius, double deviation, AcGePoint3dArray& points);

// From the arc's start node to its end node.
void ArcEntityToPoints(AcDbObjectId arcId, double deviation, AcGePoint3dArray& points);

// The same, but backwards when the end node lies at the given point.
void ArcEntityToPointsFrom(AcDbObjectId arcId, double deviation, AcGePoint3dArray& points, const AcGePoint3d& from);
void ArcToPointsFrom(const AcDbArc* arc, double deviation, AcGePoint3dArray& points, const AcGePoint3d& from);

// Whether the entity is a 2D or light polyline with arc segments.
bool HasBulges(AcDbObjectId id);

// Replaces the arc segments of a 2D or light polyline by chords, in a new light polyline or in place. The point where
// an arc ends and the next segment starts appears twice. When nothing is made, the result id stays as it was.
void FlattenPolyline(AcDbObjectId id, double deviation, AcDbObjectId& resultId, bool createNew);
