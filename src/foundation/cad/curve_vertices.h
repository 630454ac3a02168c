// The vertices of polylines and lines as lists of points.
#pragma once

#include "foundation/cad/entity_ptr.h"
#include "host/geometry/point.h"

class AcDb2dPolyline;
class AcDb3dPolyline;
class AcDbPolyline;

// Each replaces the points and answers their number; an empty pointer answers 0 and leaves them. The vertices of the
// two flat kinds lie at the polyline's elevation.
int GetPolyline2dVertices(const CEntityPtr<AcDb2dPolyline>& polyline, AcGePoint3dArray& points);
int GetPolyline3dVertices(const CEntityPtr<AcDb3dPolyline>& polyline, AcGePoint3dArray& points);
int GetLightPolylineVertices(const CEntityPtr<AcDbPolyline>& polyline, AcGePoint3dArray& points);

// The same for a polyline that is held otherwise.
AcGePoint3dArray VerticesOf(const AcDb2dPolyline& polyline);
AcGePoint3dArray VerticesOf(const AcDb3dPolyline& polyline);
AcGePoint3dArray VerticesOf(const AcDbPolyline& polyline);

// Gives the polyline one more straight vertex of its own width for each point, seen from above.
void AppendVertices(AcDbPolyline& polyline, const AcGePoint3dArray& points);

// Appends the vertices of a polyline or the ends of a line, and nothing for any other entity. Answers the array's
// length.
int GetCurveVertices(AcDbObjectId id, AcGePoint3dArray& points);
