// Curves that follow one another, each starting where the one before it ends.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "host/geometry/curve.h"

using CurveChain = std::vector<AcGeCurve3d>;

// A corner of an outline in the plane, with the shape of the segment that starts there.
struct BulgedVertex {
    AcGePoint2d point;
    double bulge = 0.0;  // The tangent of a quarter of the arc's angle, positive anticlockwise; 0 for a line.
    double startWidth = 0.0;
    double endWidth = 0.0;
};

bool AnyBulges(std::span<const BulgedVertex> vertices);

// Both lie in the XY plane.
AcGeCurve3d SegmentBetween(const BulgedVertex& from, const AcGePoint2d& to);
CurveChain ChainThrough(std::span<const BulgedVertex> vertices, bool closed);

CurveChain ChainThrough(std::span<const AcGePoint3d> points, bool closed);

CurveChain Transformed(CurveChain chain, const AcGeMatrix3d& matrix);
CurveChain Reversed(CurveChain chain);
AcDbExtents ExtentsOf(const CurveChain& chain);
double LengthOf(const CurveChain& chain);

// No answer for an empty chain.
std::optional<AcGePoint3d> ClosestPointOn(const CurveChain& chain, const AcGePoint3d& point);
// The way from the start to where the chain first passes the point; no answer when it never does.
std::optional<double> DistanceAlong(const CurveChain& chain, const AcGePoint3d& point);

// Whether the chain comes back to its start.
bool IsLoop(const CurveChain& chain);
// Makes a loop of a bounded chain that is none.
void CloseWithLine(CurveChain& chain);
// Joins the chains end to end, in any order and direction, and answers the loops that they form.
std::vector<CurveChain> JoinIntoLoops(std::vector<CurveChain> chains);
