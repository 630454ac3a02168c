// The plane of a flat entity, which its normal defines: how a DXF file holds it, and what a transformation does to it.
#pragma once

#include <optional>

#include "host/dxf/dxf_fields.h"
#include "host/dxf/dxf_output.h"
#include "host/geometry/curve_chain.h"

// The unit vector; the Z axis for a vector without a direction.
AcGeVector3d NormalOrUp(const AcGeVector3d& normal);

AcGeVector3d ReadNormal(const DxfFields& fields);
void WriteNormal(DxfOutput& out, const AcGeVector3d& normal);

// Points that the file holds in the plane's coordinates, and the entity in the world's.
AcGePoint3d ReadPlanePoint(const DxfFields& fields, int code, const AcGeVector3d& normal);
void WritePlanePoint(DxfOutput& out, int code, const AcGePoint3d& point, const AcGeVector3d& normal);

// The widths and the bulge of a polyline's vertex, where they are not 0.
void WriteSegmentShape(DxfOutput& out, const BulgedVertex& vertex);

// Lifts the XY plane to the plane at that elevation along the normal.
AcGeMatrix3d PlaneToWorld(const AcGeVector3d& normal, double elevation);

// Between a direction in the plane and its angle from the plane's X axis, from 0 up to a full turn.
AcGeVector3d DirectionInPlane(double angle, const AcGeVector3d& normal);
double AngleInPlane(const AcGeVector3d& direction, const AcGeVector3d& normal);

// A mirrored plane is turned over, so that whatever ran anticlockwise about the normal still does.
struct PlaneChange {
    // No answer when the transformation flattens the plane to a line.
    static std::optional<PlaneChange> Of(const AcGeVector3d& normal, const AcGeMatrix3d& transform);

    BulgedVertex Moved(const BulgedVertex& vertex, double elevation) const;
    double MovedElevation(double elevation) const { return (local * AcGePoint3d(0.0, 0.0, elevation)).z; }

    AcGeVector3d normal;
    AcGeMatrix3d local;  // from the old plane's coordinates to the new one's
    double scale;        // of lengths; their mean when shapes are not kept
    bool keepsShapes;
};
