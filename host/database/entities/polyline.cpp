/*
 * Edits, measures and files a flat run of vertices, each carrying the bulge and widths of the
 * segment that starts there. The vertices are held in plane coordinates; elevation and normal
 * place them in the world, so methods that answer with 3D points or curves apply that placement
 * while the 2D ones do not. Changes to an existing vertex pass through CheckChangeAt, and segment
 * queries ask segType first, because SegmentAt checks nothing itself.
 */
#include "host/database/entities/polyline.h"

#include <algorithm>

#include "host/database/entities/entity_groups.h"
#include "host/database/entities/entity_plane.h"

namespace {

constexpr int kDxfConstantWidth = 43;
constexpr int kDxfVertexCount = 90;

// The polyline has no width of its own.
double WidthOrDefault(double width) {
    // A negative width counts as not given and becomes 0.
    return std::max(width, 0.0);
}

}  // namespace

ACRX_DEFINE_MEMBERS(AcDbPolyline, AcDbCurve, "LWPOLYLINE");

Acad::ErrorStatus AcDbPolyline::CheckChangeAt(unsigned index) const {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    return index < numVerts() ? Acad::eOk : Acad::eInvalidIndex;
}

Acad::ErrorStatus AcDbPolyline::addVertexAt(unsigned index, const AcGePoint2d& point, double bulge, double startWidth,
                                            double endWidth) {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    // An index equal to the count is allowed and appends, which is why CheckChangeAt does not
    // serve here.
    if (index > numVerts()) return Acad::eInvalidIndex;
    m_vertices.insert(m_vertices.begin() + index, {point, bulge, WidthOrDefault(startWidth), WidthOrDefault(endWidth)});
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::removeVertexAt(unsigned index) {
    const Acad::ErrorStatus status = CheckChangeAt(index);
    if (status == Acad::eOk) m_vertices.erase(m_vertices.begin() + index);
    return status;
}

Acad::ErrorStatus AcDbPolyline::reset(bool reuse, unsigned vertexCount) {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    // Never grows the polyline: of 5 vertices, a count of 3 keeps 3 and a count of 8 keeps 5.
    m_vertices.resize(reuse ? std::min(vertexCount, numVerts()) : 0);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned index, AcGePoint2d& point) const {
    if (index >= numVerts()) return Acad::eInvalidIndex;
    point = m_vertices[index].point;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned index, AcGePoint3d& point) const {
    if (index >= numVerts()) return Acad::eInvalidIndex;
    // The point gets its height while still in plane coordinates, since the elevation counts along
    // the normal.
    point = AcGeMatrix3d::planeToWorld(m_normal) * AtHeight(m_vertices[index].point, m_elevation);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setPointAt(unsigned index, const AcGePoint2d& point) {
    const Acad::ErrorStatus status = CheckChangeAt(index);
    if (status == Acad::eOk) m_vertices[index].point = point;
    return status;
}

Acad::ErrorStatus AcDbPolyline::getBulgeAt(unsigned index, double& bulge) const {
    if (index >= numVerts()) return Acad::eInvalidIndex;
    bulge = m_vertices[index].bulge;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setBulgeAt(unsigned index, double bulge) {
    const Acad::ErrorStatus status = CheckChangeAt(index);
    if (status == Acad::eOk) m_vertices[index].bulge = bulge;
    return status;
}

Acad::ErrorStatus AcDbPolyline::getWidthsAt(unsigned index, double& startWidth, double& endWidth) const {
    if (index >= numVerts()) return Acad::eInvalidIndex;
    startWidth = m_vertices[index].startWidth;
    endWidth = m_vertices[index].endWidth;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setWidthsAt(unsigned index, double startWidth, double endWidth) {
    if (const Acad::ErrorStatus status = CheckChangeAt(index); status != Acad::eOk) return status;
    m_vertices[index].startWidth = WidthOrDefault(startWidth);
    m_vertices[index].endWidth = WidthOrDefault(endWidth);
    return Acad::eOk;
}

bool AcDbPolyline::hasBulges() const {
    return AnyBulges(m_vertices);
}

AcDbPolyline::SegType AcDbPolyline::segType(unsigned index) const {
    if (index >= numVerts()) return kEmpty;
    if (numVerts() == 1) return kPoint;
    // The last vertex of an open polyline starts no segment; in a closed one its segment returns
    // to the first.
    if (index + 1 == numVerts() && !m_closed) return kEmpty;
    // Checked before the shape, because ends that coincide leave neither a line nor an arc to
    // build.
    if (m_vertices[index].point == PointAfter(index)) return kCoincident;
    return SegmentBetween(m_vertices[index], PointAfter(index)).isRound() ? kArc : kLine;
}

AcGeCurve3d AcDbPolyline::SegmentAt(unsigned index) const {
    return SegmentBetween(m_vertices[index], PointAfter(index)).transformBy(PlaneToWorld(m_normal, m_elevation));
}

Acad::ErrorStatus AcDbPolyline::getLineSegAt(unsigned index, AcGeLineSeg3d& line) const {
    // A vertex that exists but starts an arc, or no segment, gives eInvalidIndex as well.
    if (segType(index) != kLine) return Acad::eInvalidIndex;
    const AcGeCurve3d segment = SegmentAt(index);
    line = {segment.startPoint(), segment.endPoint()};
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getArcSegAt(unsigned index, AcGeCircArc2d& arc) const {
    if (segType(index) != kArc) return Acad::eInvalidIndex;
    arc = {m_vertices[index].point, PointAfter(index), m_vertices[index].bulge};
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getArcSegAt(unsigned index, AcGeCircArc3d& arc) const {
    if (segType(index) != kArc) return Acad::eInvalidIndex;
    arc = AcGeCircArc3d(SegmentAt(index));
    return Acad::eOk;
}

CurveChain AcDbPolyline::chain() const {
    return Transformed(ChainThrough(m_vertices, m_closed), PlaneToWorld(m_normal, m_elevation));
}

Acad::ErrorStatus AcDbPolyline::subTransformBy(const AcGeMatrix3d& transform) {
    const auto change = PlaneChange::Of(m_normal, transform);
    // A bulge describes a circular arc, which uneven scaling would turn into part of an ellipse;
    // straight segments survive it. Leaving here, before the first vertex is moved, keeps a
    // refused polyline whole.
    if (!change || (!change->keepsShapes && hasBulges())) return Acad::eCannotScaleNonUniformly;
    for (BulgedVertex& vertex : m_vertices) vertex = change->Moved(vertex, m_elevation);
    // Moved needs the old elevation for each vertex, so it is replaced only after the loop.
    m_elevation = change->MovedElevation(m_elevation);
    m_normal = change->normal;
    return Acad::eOk;
}

void AcDbPolyline::dxfInFields(const DxfFields& fields) {
    AcDbCurve::dxfInFields(fields);
    m_closed = fields.Int(kDxfEntityFlags) & kDxfClosedFlag;
    m_elevation = fields.Real(AcDb::kDxfElevation);
    m_normal = ReadNormal(fields);

    // One width for the whole polyline becomes the starting value of each vertex, which the
    // vertex's own widths then override.
    const double width = fields.Real(kDxfConstantWidth);
    for (const DxfGroup& group : fields) {
        // Group 10 opens a vertex, and the groups that follow belong to it until the next 10; Y
        // stays 0 until group 20 arrives.
        if (group.code == kDxfFirstPoint) m_vertices.push_back({{group.Real(), 0.0}, 0.0, width, width});
        // Groups ahead of the first vertex have none to fill, and back() needs a vector that is
        // not empty.
        if (m_vertices.empty()) continue;
        BulgedVertex& vertex = m_vertices.back();
        switch (group.code) {
        case kDxfFirstY: vertex.point.y = group.Real(); break;
        case kDxfStartWidth: vertex.startWidth = group.Real(); break;
        case kDxfEndWidth: vertex.endWidth = group.Real(); break;
        case kDxfBulge: vertex.bulge = group.Real(); break;
        }
    }
}

void AcDbPolyline::dxfOutFields(DxfOutput& out) const {
    AcDbCurve::dxfOutFields(out);
    out.Subclass("AcDbPolyline");
    out.Int(kDxfVertexCount, numVerts());
    out.Int(kDxfEntityFlags, m_closed ? kDxfClosedFlag : 0);
    out.Real(AcDb::kDxfElevation, m_elevation);
    for (const BulgedVertex& vertex : m_vertices) {
        // The point must come before widths and bulge, since reading gives those to the last
        // vertex opened.
        out.Point2d(kDxfFirstPoint, vertex.point);
        WriteSegmentShape(out, vertex);
    }
    WriteNormal(out, m_normal);
}
