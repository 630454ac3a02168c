/*
 * Keeps a hatch as boundary loops in the coordinates of its own plane, with elevation and normal
 * held apart, and derives the pattern's lines from its name, angle and scale. Set the normal
 * before appending curves, since appendLoop projects them on to the plane of that moment. New
 * pattern settings reach the lines through evaluateHatch, while a transformation moves loops,
 * lines and settings together.
 */
#include "host/database/entities/hatch.h"

#include "host/database/entities/curve.h"
#include "host/database/entities/entity_plane.h"
#include "host/database/host_access.h"
#include "host/geometry/angle.h"

namespace {

constexpr double kLineSpacing = 0.125;  // at a pattern scale of 1

std::vector<double> LineAnglesOf(std::wstring_view patternName) {
    constexpr double kDiagonal = kQuarterTurn / 2.0;
    if (EqualNoCase(patternName, L"LINE")) return {0.0};
    if (EqualNoCase(patternName, L"NET")) return {0.0, kQuarterTurn};
    if (EqualNoCase(patternName, L"ANSI37")) return {kDiagonal, kDiagonal + kQuarterTurn};
    return {kDiagonal};
}

// A transformation within the plane that gives every point the height 0.
AcGeMatrix3d Flattened(const AcGeMatrix3d& transform) {
    return AcGePlane::kXYPlane.projection(AcGeVector3d::kZAxis) * transform;
}

HatchLines Transformed(HatchLines lines, const AcGeMatrix3d& transform) {
    // The direction starts with length 1, so its length afterwards is the stretch along the lines:
    // doubling turns a dash of 0.5 into 1.
    const AcGeVector3d direction = transform * DirectionInPlane(lines.angle, AcGeVector3d::kZAxis);
    const AcGeVector3d offset = transform * AcGeVector3d(lines.offset.x, lines.offset.y, 0.0);
    lines.angle = AngleInPlane(direction, AcGeVector3d::kZAxis);
    lines.base = InPlan(transform * AtHeight(lines.base, 0.0));
    lines.offset = {offset.x, offset.y};
    for (double& dash : lines.dashes) dash *= direction.length();
    return lines;
}

}  // namespace

ACRX_DEFINE_MEMBERS(AcDbHatch, AcDbEntity, "HATCH");

Acad::ErrorStatus AcDbHatch::setNormal(const AcGeVector3d& normal) {
    return normal.isZeroLength() ? Acad::eInvalidInput : Assign(m_normal, normal.normal());
}

Acad::ErrorStatus AcDbHatch::setAssociative(bool associative) {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    return associative ? Acad::eNotImplementedYet : Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::setPattern(HatchPatternType type, std::wstring_view name) {
    if (name.empty()) return Acad::eInvalidInput;
    Assign(m_patternType, type);
    return Assign(m_patternName, name);
}

Acad::ErrorStatus AcDbHatch::setPatternScale(double scale) {
    // Comparing this way round refuses NaN as well as 0 and negative scales.
    return scale > 0.0 ? Assign(m_patternScale, scale) : Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbHatch::appendLoop(int type, const AcDbObjectIdArray& curveIds) {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    const AcGeMatrix3d toPlane = Flattened(AcGeMatrix3d::worldToPlane(m_normal));
    std::vector<CurveChain> chains;
    for (const AcDbObjectId id : curveIds) {
        const auto* curve = PeekObject<AcDbCurve>(id);
        // Nothing has been added to the hatch yet, so one bad id leaves its loops unchanged.
        if (!curve) return Acad::eInvalidInput;
        chains.push_back(Transformed(curve->chain(), toPlane));
    }
    if (chains.size() == 1) CloseWithLine(chains.front());

    std::vector<CurveChain> loops = JoinIntoLoops(std::move(chains));
    for (CurveChain& edges : loops) m_loops.push_back({type, std::move(edges)});
    // Moving the edges out leaves the vector's size as it was, so this still tells whether there
    // was a loop.
    return loops.empty() ? Acad::eInvalidInput : Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::appendLoop(int type, const AcGePoint2dArray& vertices, const AcGeDoubleArray& bulges) {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (vertices.length() < 2 || (!bulges.isEmpty() && bulges.length() != vertices.length()))
        return Acad::eInvalidInput;

    std::vector<BulgedVertex> corners;
    for (int i = 0; i < vertices.length(); ++i) corners.push_back({vertices[i], bulges.isEmpty() ? 0.0 : bulges[i]});
    // Four corners of a square get a closing segment; when a fifth repeats the first, the outline
    // is closed already and gets none.
    m_loops.push_back({type, ChainThrough(corners, vertices.first() != vertices.last())});
    return Acad::eOk;
}

bool AcDbHatch::IsSolid() const {
    return EqualNoCase(m_patternName, L"SOLID");
}

Acad::ErrorStatus AcDbHatch::evaluateHatch(bool) {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    m_lines.clear();
    if (!IsSolid()) {
        for (const double patternAngle : LineAnglesOf(m_patternName)) {
            const double angle = patternAngle + m_patternAngle;
            // Each line lies one step at right angles from the last: at angle 0 and a pattern
            // scale of 8 the offset is (0, 1).
            m_lines.push_back({angle, {}, AcGeVector2d(0.0, kLineSpacing * m_patternScale).rotateBy(angle), {}});
        }
    }
    return m_loops.empty() ? Acad::eDegenerateGeometry : Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::getGeomExtents(AcDbExtents& extents) const {
    if (m_loops.empty()) return Acad::eInvalidExtents;
    extents = {};
    for (const Loop& loop : m_loops)
        extents.addExt(ExtentsOf(Transformed(loop.edges, PlaneToWorld(m_normal, m_elevation))));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::subTransformBy(const AcGeMatrix3d& transform) {
    const auto change = PlaneChange::Of(m_normal, transform);
    if (!change) return Acad::eDegenerateGeometry;

    // The loops are stored at height 0, so they are lifted to the elevation before the change and
    // flattened after it; a skewing transformation shifts them sideways according to that height.
    const AcGeMatrix3d inPlane = Flattened(change->local * AcGeMatrix3d::translation({0.0, 0.0, m_elevation}));
    for (Loop& loop : m_loops) loop.edges = Transformed(std::move(loop.edges), inPlane);
    for (HatchLines& lines : m_lines) lines = Transformed(std::move(lines), inPlane);
    // The old normal is still needed here, so m_normal is replaced last; inPlane already holds the
    // old elevation.
    m_patternAngle = AngleInPlane(transform * DirectionInPlane(m_patternAngle, m_normal), change->normal);
    m_patternScale *= change->scale;
    m_elevation = change->MovedElevation(m_elevation);
    m_normal = change->normal;
    return Acad::eOk;
}
