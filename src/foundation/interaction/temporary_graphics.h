// Draws on the screen without touching the drawing; it all vanishes at the next redraw.
#pragma once

#include "foundation/cad/entity_ptr.h"
#include "host/geometry/point.h"

class AcDb2dPolyline;
class AcDb3dPolyline;
class AcDbArc;
class AcDbBlockReference;
class AcDbCircle;
class AcDbLine;
class AcDbPolyline;

// As a highlight argument.
inline constexpr int kHighlighted = 1;

// ---- Shapes. Anything but null as the last argument suppresses the drawing.

void DrawLineTemporary(const AcGePoint3d& from, const AcGePoint3d& to, int color, int highlight,
                       const void* suppress = nullptr);
void DrawPolylineTemporary(const AcGePoint3dArray& points, bool closed, int color, int highlight,
                           const void* suppress = nullptr);

// Anticlockwise, at z 0.
void DrawArcTemporary(const AcGePoint3d& centre, double radius, double startAngle, double endAngle, int color,
                      int highlight, const void* suppress = nullptr);

// Four highlighted diagonal arms that each reach the size in x and in y.
void DrawCrossTemporary(const AcGePoint3d& point, double size, int color, const void* suppress = nullptr);

// A polyline, with its arcs and its closing segment, or a line.
void DrawCurveTemporary(AcDbObjectId curveId, int color, int highlight, const void* suppress = nullptr);

// ---- Open entities. False for an empty pointer.

bool DrawLine(const CEntityPtr<AcDbLine>& line, int color, int highlight);

// Straight from vertex to vertex, without the closing segment; false with fewer than two vertices.
bool DrawPolyline2d(const CEntityPtr<AcDb2dPolyline>& polyline, int color, int highlight);
bool DrawPolyline3d(const CEntityPtr<AcDb3dPolyline>& polyline, int color, int highlight);
bool DrawLightPolyline(const CEntityPtr<AcDbPolyline>& polyline, int color, int highlight);

// Both at z 0. The arc stops a little short of its end; the circle is always highlighted.
bool DrawArc(const CEntityPtr<AcDbArc>& arc, int color, int highlight);
void DrawCircle(const CEntityPtr<AcDbCircle>& circle, int color);

// The diagonals of a box five times the size of the reference.
bool DrawBlockReferenceCross(const CEntityPtr<AcDbBlockReference>& reference, int color, int highlight);

// ---- The entities' own look.

// Takes the document lock.
void HighlightEntities(const AcDbObjectIdArray& ids, bool on);
