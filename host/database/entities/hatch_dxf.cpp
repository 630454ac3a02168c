// The DXF form of a hatch, whose groups mean what their order says.
#include "host/database/entities/entity_groups.h"
#include "host/database/entities/entity_plane.h"
#include "host/database/entities/hatch.h"
#include "host/dxf/dxf_runs.h"
#include "host/geometry/angle.h"
#include "host/geometry/line.h"

namespace {

constexpr int kDxfPatternScale = 41;
constexpr int kDxfLinesBaseX = 43;
constexpr int kDxfLinesBaseY = 44;
constexpr int kDxfLinesOffsetX = 45;
constexpr int kDxfLinesOffsetY = 46;
constexpr int kDxfDash = 49;
constexpr int kDxfPatternAngle = 52;
constexpr int kDxfLinesAngle = 53;
constexpr int kDxfIsSolid = 70;
constexpr int kDxfIsAssociative = 71;
constexpr int kDxfEdgeType = 72;
constexpr int kDxfIsAnticlockwise = 73;
constexpr int kDxfStyle = 75;
constexpr int kDxfPatternType = 76;
constexpr int kDxfIsDoubled = 77;
constexpr int kDxfLinesCount = 78;
constexpr int kDxfDashCount = 79;
constexpr int kDxfLoopCount = 91;
constexpr int kDxfLoopType = 92;
constexpr int kDxfEdgeCount = 93;
constexpr int kDxfSourceCount = 97;
constexpr int kDxfSeedCount = 98;

// Marks a loop given as corners with bulges instead of separate edges. Loops are read in both
// forms and written as edges only.
constexpr int kPolylineLoopFlag = 2;

enum EdgeType { kLineEdge = 1, kArcEdge = 2, kEllipseEdge = 3 };

// The angles of a clockwise edge count clockwise, and those of an ellipse are seen from its centre.
AcGeCurve3d ReadRoundEdge(const DxfFields& edge, const AcGeVector3d& majorAxis, double radiusRatio) {
    const double sense = edge.Int(kDxfIsAnticlockwise, 1) != 0 ? 1.0 : -1.0;
    // The curve runs from the major axis towards the minor one, so turning the minor axis over
    // makes it clockwise. With radius 2, clockwise, from 0 to a quarter turn, it goes from (2, 0)
    // to (0, -2) about its centre.
    const AcGeVector3d minorAxis = AcGeVector3d::kZAxis.crossProduct(majorAxis) * (radiusRatio * sense);
    const double start = EllipseParamAt(edge.Angle(kDxfStartAngle), radiusRatio);
    const double end = EllipseParamAt(edge.Angle(kDxfEndAngle), radiusRatio);
    return AcGeCurve3d::round(edge.Point(kDxfFirstPoint), majorAxis, minorAxis, start,
                              start + SweepBetween(start, end));
}

// No answer for a spline.
std::optional<AcGeCurve3d> ReadEdge(const DxfFields& edge) {
    switch (edge.Int(kDxfEdgeType)) {
    case kLineEdge: return AcGeLineSeg3d(edge.Point(kDxfFirstPoint), edge.Point(kDxfSecondPoint));
    case kArcEdge: return ReadRoundEdge(edge, AcGeVector3d::kXAxis * edge.Real(kDxfRadius), 1.0);
    // The second point is the end of the major axis measured from the centre, hence a vector;
    // group 40 is a ratio here and a radius for an arc.
    case kEllipseEdge: return ReadRoundEdge(edge, edge.Vector(kDxfSecondPoint), edge.Real(kDxfRadiusRatio, 1.0));
    }
    return std::nullopt;
}

std::optional<CurveChain> ReadEdges(const DxfFields& loop) {
    // Tested first, because group 72 starts an edge only in the other form; in this one it tells
    // whether there are bulges.
    if (loop.Int(kDxfLoopType) & kPolylineLoopFlag) {
        std::vector<BulgedVertex> corners;
        for (const DxfFields& corner : RunsOf(loop, kDxfFirstPoint)) {
            corners.push_back({InPlan(corner.Point(kDxfFirstPoint)), corner.Real(kDxfBulge)});
        }
        return ChainThrough(corners, true);
    }

    CurveChain edges;
    for (const DxfFields& run : RunsOf(loop, kDxfEdgeType)) {
        const std::optional<AcGeCurve3d> edge = ReadEdge(run);
        if (!edge) return std::nullopt;
        edges.push_back(*edge);
    }
    return edges;
}

// None at all when one of them cannot be held: the rest would fill the wrong area.
std::vector<AcDbHatch::Loop> ReadLoops(const DxfFields& boundary) {
    std::vector<AcDbHatch::Loop> loops;
    for (const DxfFields& loop : RunsOf(boundary, kDxfLoopType)) {
        std::optional<CurveChain> edges = ReadEdges(loop);
        if (!edges) return {};
        // The type keeps its polyline flag here, and WriteLoop clears it.
        if (!edges->empty()) loops.push_back({loop.Int(kDxfLoopType), std::move(*edges)});
    }
    return loops;
}

HatchLines ReadLines(const DxfFields& run) {
    HatchLines lines{run.Angle(kDxfLinesAngle),
                     {run.Real(kDxfLinesBaseX), run.Real(kDxfLinesBaseY)},
                     {run.Real(kDxfLinesOffsetX), run.Real(kDxfLinesOffsetY)},
                     {}};
    // Dashes repeat one group code, so they are gathered in file order; the file's count is not
    // consulted.
    for (const DxfGroup& group : run) {
        if (group.code == kDxfDash) lines.dashes.push_back(group.Real());
    }
    return lines;
}

void WriteRoundEdge(DxfOutput& out, const AcGeCurve3d& edge) {
    // Expects axes at right angles with the major one first, as onPrincipalAxes gives them.
    const AcGeVector2d majorAxis(edge.u().x, edge.u().y);
    const bool anticlockwise = edge.u().crossProduct(edge.v()).z >= 0.0;
    const double sweep = edge.endParam() - edge.startParam();
    double start = 0.0;
    double end = 0.0;

    out.Int(kDxfEdgeType, edge.isCircular() ? kArcEdge : kEllipseEdge);
    out.Point2d(kDxfFirstPoint, InPlan(edge.origin()));
    if (edge.isCircular()) {
        out.Real(kDxfRadius, majorAxis.length());
        // An arc has no axis in the file, so the axis's own angle goes into the start. Clockwise
        // angles count the other way: an axis pointing up and a parameter of 0 give -90 degrees,
        // written as 270, which counted clockwise is up again.
        start = edge.startParam() + (anticlockwise ? majorAxis.angle() : -majorAxis.angle());
        end = start + sweep;
    } else {
        const double radiusRatio = edge.u().isZeroLength() ? 1.0 : edge.v().length() / edge.u().length();
        out.Point2d(kDxfSecondPoint, AcGePoint2d::kOrigin + majorAxis);
        out.Real(kDxfRadiusRatio, radiusRatio);
        start = EllipseAngleAt(edge.startParam(), radiusRatio);
        end = EllipseAngleAt(edge.endParam(), radiusRatio);
    }

    // Brought within one turn, both ends of a full circle would fall on the same angle, as 30 and
    // 390 degrees do, and the sweep would be lost.
    const bool whole = IsLoop({edge});
    out.Angle(kDxfStartAngle, whole ? 0.0 : WithinOneTurn(start));
    out.Angle(kDxfEndAngle, whole ? kFullTurn : WithinOneTurn(end));
    out.Int(kDxfIsAnticlockwise, anticlockwise);
}

void WriteLoop(DxfOutput& out, const AcDbHatch::Loop& loop) {
    // The loop goes out as edges even if it was read as a polyline; with the flag left in, a
    // reader would look for corners.
    out.Int(kDxfLoopType, loop.type & ~kPolylineLoopFlag);
    out.Int(kDxfEdgeCount, std::ssize(loop.edges));
    for (const AcGeCurve3d& edge : loop.edges) {
        if (edge.isRound()) {
            // The file has room for a major axis and a ratio only, so skewed axes left by a
            // transformation are replaced first.
            WriteRoundEdge(out, edge.onPrincipalAxes());
        } else {
            out.Int(kDxfEdgeType, kLineEdge);
            out.Point2d(kDxfFirstPoint, InPlan(edge.startPoint()));
            out.Point2d(kDxfSecondPoint, InPlan(edge.endPoint()));
        }
    }
    out.Int(kDxfSourceCount, 0);
}

void WriteLines(DxfOutput& out, const HatchLines& lines) {
    // The angle goes first because dxfInFields starts a new family at each group 53.
    out.Angle(kDxfLinesAngle, lines.angle);
    out.Real(kDxfLinesBaseX, lines.base.x);
    out.Real(kDxfLinesBaseY, lines.base.y);
    out.Real(kDxfLinesOffsetX, lines.offset.x);
    out.Real(kDxfLinesOffsetY, lines.offset.y);
    out.Int(kDxfDashCount, std::ssize(lines.dashes));
    for (const double dash : lines.dashes) out.Real(kDxfDash, dash);
}

}  // namespace

void AcDbHatch::dxfInFields(const DxfFields& fields) {
    AcDbEntity::dxfInFields(fields);
    const DxfFields own = fields.Subclass("AcDbHatch");
    // This first group 10 carries the elevation; later ones are points of the loops.
    m_elevation = own.Point(kDxfFirstPoint).z;
    m_normal = ReadNormal(own);
    m_patternName = own.Int(kDxfIsSolid) != 0 ? CString(L"SOLID") : own.Text(AcDb::kDxfName);

    // The style group ends the boundary. Without the cut, the last loop's run would reach the end
    // of the record, and seed points, also group 10, would become corners of a polyline loop. With
    // no style group everything counts as boundary and the pattern part is empty.
    const DxfGroup* endOfLoops = own.Has(kDxfStyle) ? own.Find(kDxfStyle) : own.end();
    m_loops = ReadLoops(own.Slice(own.begin(), endOfLoops));

    const DxfFields pattern = own.Slice(endOfLoops, own.end());
    m_style = static_cast<HatchStyle>(pattern.Int(kDxfStyle));
    m_patternType = static_cast<HatchPatternType>(pattern.Int(kDxfPatternType));
    m_patternAngle = pattern.Angle(kDxfPatternAngle);
    // A scale of 0 is refused and the old value stays, so a new solid hatch, filed without a
    // scale, keeps 1.0.
    setPatternScale(pattern.Real(kDxfPatternScale));
    // The lines are added to those present, so the hatch should be newly made. Taking them from
    // the file rather than from evaluateHatch keeps dashes and patterns that the host does not
    // know by name.
    for (const DxfFields& run : RunsOf(pattern, kDxfLinesAngle)) m_lines.push_back(ReadLines(run));
}

void AcDbHatch::dxfOutFields(DxfOutput& out) const {
    AcDbEntity::dxfOutFields(out);
    out.Subclass("AcDbHatch");
    out.Point(kDxfFirstPoint, {0.0, 0.0, m_elevation});
    out.Vector(AcDb::kDxfNormalX, m_normal);
    out.Text(AcDb::kDxfName, m_patternName);
    out.Int(kDxfIsSolid, IsSolid());
    out.Int(kDxfIsAssociative, 0);
    out.Int(kDxfLoopCount, numLoops());
    for (const Loop& loop : m_loops) WriteLoop(out, loop);

    out.Int(kDxfStyle, m_style);
    out.Int(kDxfPatternType, m_patternType);
    if (!IsSolid()) {
        out.Angle(kDxfPatternAngle, m_patternAngle);
        out.Real(kDxfPatternScale, m_patternScale);
        out.Int(kDxfIsDoubled, 0);
        out.Int(kDxfLinesCount, std::ssize(m_lines));
        for (const HatchLines& lines : m_lines) WriteLines(out, lines);
    }
    out.Int(kDxfSeedCount, 0);
}
