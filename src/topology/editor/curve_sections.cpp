// Virtual sections for pipes that are plain curves of the drawing.
#include <optional>

#include "data/config/module_configuration.h"
#include "data/definitions/object_values.h"
#include "foundation/cad/curve_vertices.h"
#include "host/database/entities/line.h"
#include "host/database/entities/polyline.h"
#include "host/database/entities/polyline_3d.h"
#include "host/database/resbuf.h"
#include "topology/editor/editing_steps.h"
#include "topology/editor/topo_editor.h"
#include "topology/entities/entity_data_definitions.h"
#include "topology/entities/virtual_section.h"
#include "topology/storage/topology_multi_storage.h"

namespace TevGis::Topology {

namespace {

using Data::CDataBox;

constexpr uint32_t kUnnamedCurveMessage = 8137;

constexpr std::wstring_view kElevationOptionApplication = L"IAELEM_ELEV_OPTION";
constexpr std::wstring_view kOffsetApplication = L"IAELEM_OFFSET";

// The elevation options. Any other puts the pipe on the terrain.
constexpr int kAtCurveHeight = 0;
constexpr int kBelowTerrain = 1;

// A straight or round stretch of a curve. The ends keep their heights.
struct Piece {
    // Both ends are equal for a piece that is a single vertex.
    AcGePoint3d start;
    AcGePoint3d end;
    std::optional<AcGePoint3d> arcPoint = std::nullopt;
};

// The level-line heights for the two ends of the section.
struct Levels {
    double start;
    double end;
};

// The curve is flattened to the XY plane, so heights play no part in the match. The point must
// already lie on that plane, as OnGround gives it.
bool PassesOver(const AcGeCurve3d& curve, const AcGePoint3d& point) {
    AcGeTol tolerance;
    tolerance.setEqualPoint(CTopoEditor::GetPointTolerance());
    return curve.orthoProject(AcGePlane::kXYPlane).isOn(point, tolerance);
}

// A point at either end says nothing about the radius, so the arc's middle stands in for it.
Piece ArcPiece(const AcGeCircArc3d& arc, const AcGePoint3d& point) {
    // An arc is later fixed by its start, its end and a third point, so that point must differ
    // from both ends. The parameter halfway between the ends gives one.
    const bool isAtEnd = CoincideInPlan(arc.startPoint(), point) || CoincideInPlan(arc.endPoint(), point);
    const AcGePoint3d middle = OnGround(arc.evalPoint((arc.startParam() + arc.endParam()) / 2.0));
    return {arc.startPoint(), arc.endPoint(), isAtEnd ? middle : point};
}

std::optional<Piece> PieceOver(const AcDb3dPolyline& polyline, const AcGePoint3d& point) {
    const AcGePoint3dArray vertices = VerticesOf(polyline);
    // Three vertices give the edges 0-1 and 1-2. A point on vertex 1 lies on both, and the earlier
    // edge is taken.
    for (int i = 0; i + 1 < vertices.length(); ++i) {
        if (PassesOver(AcGeLineSeg3d(vertices[i], vertices[i + 1]), point)) return Piece{vertices[i], vertices[i + 1]};
    }
    return std::nullopt;
}

std::optional<Piece> PieceOver(const AcDbPolyline& polyline, const AcGePoint3d& point) {
    // Segments are tried in order, and the first one under the point wins, as for the 3D polyline.
    for (unsigned i = 0; i < polyline.numVerts(); ++i) {
        AcGeLineSeg3d line;
        AcGeCircArc3d arc;
        AcGePoint3d vertex;
        switch (polyline.segType(i)) {
        case AcDbPolyline::kLine:
            polyline.getLineSegAt(i, line);
            if (PassesOver(line, point)) return Piece{line.startPoint(), line.endPoint()};
            break;
        case AcDbPolyline::kArc:
            polyline.getArcSegAt(i, arc);
            if (PassesOver(arc, point)) return ArcPiece(arc, point);
            break;
        case AcDbPolyline::kPoint:
            polyline.getPointAt(i, vertex);
            if (CoincideInPlan(vertex, point)) return Piece{vertex, vertex};
            break;
        default: break;
        }
    }
    return std::nullopt;
}

std::optional<Piece> SelectPiece(const AcDbEntity* curve, const CNode* node) {
    // A line is one piece and needs no node. A polyline can have several, so the node's position
    // has to choose, and without a node there is no answer. Other kinds of curve give none either.
    if (const auto* line = AcDbLine::cast(curve)) return Piece{line->startPoint(), line->endPoint()};
    if (!node) return std::nullopt;
    const AcGePoint3d point = OnGround(node->GetPosition());
    if (const auto* polyline = AcDb3dPolyline::cast(curve)) return PieceOver(*polyline, point);
    if (const auto* polyline = AcDbPolyline::cast(curve)) return PieceOver(*polyline, point);
    return std::nullopt;
}

void Shape(CVirtualSection& section, const Piece& piece) {
    // The section's geometry is kept in plan. The heights are not lost, because LevelsOf reads
    // them from the piece and WriteLevels stores them as level lines.
    section.m_startPoint = OnGround(piece.start);
    section.m_endPoint = OnGround(piece.end);
    if (!piece.arcPoint) return;
    section.SetKind(SectionKind::kArc);
    section.SetArcThroughPoint(*piece.arcPoint);
}

// The first 16-bit integer in the extended data decides. A curve without one is taken at its own
// height.
int ElevationOptionOf(const AcDbEntity& curve) {
    for (const resbuf& item : ResbufChain(curve.xData(kElevationOptionApplication))) {
        if (item.restype == AcDb::kDxfXdInteger16) return item.resval.rint;
    }
    return kAtCurveHeight;
}

double OffsetOf(const AcDbEntity& curve) {
    for (const resbuf& item : ResbufChain(curve.xData(kOffsetApplication))) {
        // The range takes in the extended-data codes for a real, a distance and a scale factor,
        // 1040 to 1042, which all keep their value in rreal.
        if (AcDb::kDxfXdReal <= item.restype && item.restype <= AcDb::kDxfXdScale) return item.resval.rreal;
    }
    return 0.0;
}

// The terrain of the first section that the intersection point belongs to.
std::optional<double> TerrainAt(const CNode& point) {
    CStringArray parents;
    point.GetIpParents(parents);
    const SectionPtr parent = parents.IsEmpty() ? nullptr : FindNetworkSection(parents[0]);
    if (!parent) return std::nullopt;

    const double distance = parent->GetDistanceFromStart(point.GetPosition());
    // A slightly negative distance still counts as the section's start: with a tolerance of 0.01,
    // -0.005 passes and -0.02 does not.
    const bool isMeasured = distance > -CTopoEditor::GetPointTolerance();
    double elevation = 0.0;
    if (!isMeasured || !parent->InterpolateElevation(kFirstTerrainIndex, distance, &elevation, nullptr)) {
        return std::nullopt;
    }
    return elevation;
}

// Empty when the option asks for the terrain but none can be found, which the caller does not
// treat as a failure.
std::optional<Levels> LevelsOf(const AcDbEntity& curve, const Piece& piece, const CNode* node) {
    const int option = ElevationOptionOf(curve);
    if (option == kAtCurveHeight) return Levels{piece.start.z, piece.end.z};

    const std::optional<double> terrain = node ? TerrainAt(*node) : std::nullopt;
    if (!terrain) return std::nullopt;
    // One terrain height serves both ends, so the pipe is level. With terrain 102.5 and offset
    // 1.2, the option below the terrain gives 101.3 at both ends, and any option other than 0 and
    // 1 gives 102.5.
    const double level = *terrain - (option == kBelowTerrain ? OffsetOf(curve) : 0.0);
    return Levels{level, level};
}

bool WriteLevels(CSection& section, const Levels& levels) {
    const CEntityDataDefinitions& definitions = *CEntityDataDefinitions::GetInstance();
    // Both writes are made before the results are joined, so a failed start level does not keep
    // the end level from being written.
    const bool wroteStart = Data::SetEntityData(definitions.GetLevelLine0(), &section, CDataBox(levels.start));
    const bool wroteEnd = Data::SetEntityData(definitions.GetLevelLine1(), &section, CDataBox(levels.end));
    return wroteStart && wroteEnd;
}

// Copies what there is, and answers whether that was both the pipe and its level-line position.
bool CopyPipeData(CEntityPtr<AcDbEntity>& curve, CSection& section) {
    const auto copy = [&](std::wstring_view id, Data::CDataDefinition* target) {
        const CDataBox value = Data::ReadObjectValue(id, curve);
        // A value the curve lacks is not written, so the section's own value is left alone, and
        // the copy counts as failed.
        return value.HasValue() && Data::SetEntityData(target, &section, value);
    };
    const CEntityDataDefinitions& definitions = *CEntityDataDefinitions::GetInstance();
    // Only a data provider defines the level-line position. The internal definition names the same property.
    Data::CDataDefinition* position = definitions.GetLevelLinePosition();
    // As with the levels, both copies run, so a missing pipe does not prevent the position from
    // being copied.
    const bool hasPipe = copy(L"PIPE_REF", definitions.GetPipeRef());
    const bool hasPosition = copy(L"LLP_INTERNAL", position ? position : definitions.GetLlpInternal());
    return hasPipe && hasPosition;
}

CString NameOf(CEntityPtr<AcDbEntity>& curve) {
    const CDataBox name = Data::ReadObjectValue(L"ENTITY_NAME", curve);
    // A curve without a name value gets the text of a message instead.
    return name.HasValue() ? name.GetString() : MessageText(kUnnamedCurveMessage);
}

}  // namespace

// Builds the section in steps: name and pipe data, then shape, then levels. Once the curve has
// opened, a false answer can still leave a section in out that is only partly filled, so callers
// must look at the result and not only at the pointer.
bool CTopoEditor::CreateVirtualSectionFromCurve(SectionPtr& out, std::wstring_view handle, const CNode* node) {
    CEntityPtr<AcDbEntity> curve(handle, AcDb::kForRead);
    if (!curve) return false;

    MakeVirtualSection(out, NameOf(curve).GetString());
    // The cast is unchecked and relies on MakeVirtualSection having put a CVirtualSection into
    // out.
    auto& section = static_cast<CVirtualSection&>(*out);
    const bool hasPipeData = CopyPipeData(curve, section);

    const std::optional<Piece> piece = SelectPiece(curve.Get(), node);
    if (!piece) return false;
    Shape(section, *piece);

    const std::optional<Levels> levels = LevelsOf(*curve, *piece, node);
    // Missing levels are accepted, but a failed write of levels, or incomplete pipe data, makes
    // the answer false although the section has its shape.
    return (!levels || WriteLevels(section, *levels)) && hasPipeData;
}

}  // namespace TevGis::Topology
