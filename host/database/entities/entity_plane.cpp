/*
 * Converts between world coordinates and the plane coordinates in which DXF files hold flat
 * entities, and works out what a transformation does to such a plane. The conversions start from
 * the normal alone, with angles counted from its perpVector. PlaneChange::Of answers with the new
 * plane, and the entity then passes its vertices and elevation through that answer.
 */
#include "host/database/entities/entity_plane.h"

#include "host/database/entities/entity_groups.h"
#include "host/geometry/angle.h"

AcGeVector3d NormalOrUp(const AcGeVector3d& normal) {
    return normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
}

AcGeVector3d ReadNormal(const DxfFields& fields) {
    return NormalOrUp(fields.Vector(AcDb::kDxfNormalX, AcGeVector3d::kZAxis));
}

void WriteNormal(DxfOutput& out, const AcGeVector3d& normal) {
    if (normal != AcGeVector3d::kZAxis) out.Vector(AcDb::kDxfNormalX, normal);
}

AcGePoint3d ReadPlanePoint(const DxfFields& fields, int code, const AcGeVector3d& normal) {
    const AcGePoint3d point = fields.Point(code);
    return normal == AcGeVector3d::kZAxis ? point : AcGeMatrix3d::planeToWorld(normal) * point;
}

void WritePlanePoint(DxfOutput& out, int code, const AcGePoint3d& point, const AcGeVector3d& normal) {
    out.Point(code, normal == AcGeVector3d::kZAxis ? point : AcGeMatrix3d::worldToPlane(normal) * point);
}

void WriteSegmentShape(DxfOutput& out, const BulgedVertex& vertex) {
    if (vertex.startWidth != 0.0 || vertex.endWidth != 0.0) {
        out.Real(kDxfStartWidth, vertex.startWidth);
        out.Real(kDxfEndWidth, vertex.endWidth);
    }
    if (vertex.bulge != 0.0) out.Real(kDxfBulge, vertex.bulge);
}

AcGeMatrix3d PlaneToWorld(const AcGeVector3d& normal, double elevation) {
    // The lift comes first and the turn second, so the elevation counts along the normal: with the
    // normal (0, 0, -1), an elevation of 5 ends at a world Z of -5.
    return AcGeMatrix3d::planeToWorld(normal) * AcGeMatrix3d::translation({0.0, 0.0, elevation});
}

AcGeVector3d DirectionInPlane(double angle, const AcGeVector3d& normal) {
    return normal.perpVector().rotateBy(angle, normal);
}

double AngleInPlane(const AcGeVector3d& direction, const AcGeVector3d& normal) {
    // Rounding must not turn an angle of 0 into one of nearly a full turn.
    const AcGeVector3d xAxis = normal.perpVector();
    return direction.isCodirectionalTo(xAxis) ? 0.0 : xAxis.angleTo(direction, normal);
}

std::optional<PlaneChange> PlaneChange::Of(const AcGeVector3d& normal, const AcGeMatrix3d& transform) {
    const AcGeMatrix3d toWorld = transform * AcGeMatrix3d::planeToWorld(normal);
    const AcGeVector3d xAxis = toWorld * AcGeVector3d::kXAxis;
    const AcGeVector3d yAxis = toWorld * AcGeVector3d::kYAxis;
    // Normalised first, so the test depends on the angle between the axes and not on their size.
    if (xAxis.normal().crossProduct(yAxis.normal()).isZeroLength()) return std::nullopt;

    // Mirroring X gives (-1, 0, 0) x (0, 1, 0) = (0, 0, -1), the turned normal. Scales of 2 and 8
    // give an area of 16 and a mean scale of 4.
    const AcGeVector3d area = xAxis.crossProduct(yAxis);
    return PlaneChange{area.normal(), AcGeMatrix3d::worldToPlane(area) * toWorld, std::sqrt(area.length()),
                       SpanSquare(xAxis, yAxis)};
}

BulgedVertex PlaneChange::Moved(const BulgedVertex& vertex, double elevation) const {
    // The height dropped here comes from MovedElevation.
    return {InPlan(local * AtHeight(vertex.point, elevation)), vertex.bulge, vertex.startWidth * scale,
            vertex.endWidth * scale};
}
