// The arithmetic of network arcs, which lie in level planes and run anticlockwise.
#pragma once

#include "foundation/cad/entity_ptr.h"
#include "host/geometry/point.h"

class AcDbArc;

// Lengths, slopes and bulges below this count as zero.
inline constexpr double kNegligible = 0.0001;

// The arc from the first point through the middle one to the last, seen from above and at the height of the first. For
// a clockwise turn the last point is its start. False, with the outputs (each may be null) untouched, for points on a
// line.
bool ArcFromThreePoints(const AcGePoint3d& first, const AcGePoint3d& middle, const AcGePoint3d& last, double* radius,
                        double* startAngle, double* endAngle, AcGePoint3d* centre);

// Reshapes an arc that is open for write; points on a line give eInvalidInput and change nothing.
Acad::ErrorStatus SetArcThroughPoints(AcDbArc& arc, const AcGePoint3d& first, const AcGePoint3d& middle,
                                      const AcGePoint3d& last);

// The same, with the status also stored in the pointer.
Acad::ErrorStatus SetArcThroughPoints(CEntityPtr<AcDbArc>& arc, const AcGePoint3d& first, const AcGePoint3d& middle,
                                      const AcGePoint3d& last);

// The position of the block reference that the arc's extended data names as the node at that end, else the arc's own
// end.
AcGePoint3d GetArcStartNodePosition(const AcDbArc& arc);
AcGePoint3d GetArcEndNodePosition(const AcDbArc& arc);

// ---- For an empty pointer these answer 0, the origin, a zero vector or false.

double ArcLength(const CEntityPtr<AcDbArc>& arc);

AcGePoint3d GetArcStartNodePosition(const CEntityPtr<AcDbArc>& arc);
AcGePoint3d GetArcStartNodePosition(const CEntityPtr<AcDbArc>& arc, AcGePoint3d& position);
AcGePoint3d GetArcEndNodePosition(const CEntityPtr<AcDbArc>& arc);
AcGePoint3d GetArcEndNodePosition(const CEntityPtr<AcDbArc>& arc, AcGePoint3d& position);

// Half way between the nodes, and the unit vector from the centre to there.
AcGePoint3d GetArcMidPoint(const CEntityPtr<AcDbArc>& arc);
AcGeVector3d GetArcMidDirection(const CEntityPtr<AcDbArc>& arc);

// Unit vectors that point from the node into the arc.
AcGeVector3d GetArcStartTangent(const CEntityPtr<AcDbArc>& arc);
AcGeVector3d GetArcEndTangent(const CEntityPtr<AcDbArc>& arc);

// The point at that distance from the start node, its unit tangent, which points away from that node, and the unit
// vector from the centre. False unless the distance ends before the arc does.
bool GetArcPointAtDistance(const CEntityPtr<AcDbArc>& arc, double distance, AcGePoint3d& point, AcGeVector3d& tangent,
                           AcGeVector3d& radial);
