// The marks of a pipe in a manhole's drawings: its flow arrow, and its opening in the wall.

#include "catalog/manholes/line_pen.h"
#include "catalog/manholes/manhole_plugin.h"
#include "catalog/pipes/pipe_manager.h"
#include "foundation/cad/entity_factories.h"
#include "host/database/entities/polyline.h"
#include "host/geometry/line.h"
#include "topology/entities/section.h"
#include "topology/storage/topology_multi_storage.h"

namespace TevGis::Data {
namespace {

// A pipe seen from the side, in the drawing's coordinates.
struct PipeProfile {
    AcGePoint3d invertStart;
    AcGePoint3d invertEnd;
    // Measured straight up from the invert and already scaled for the drawing.
    double height;

    AcGeLine3d Invert() const { return {invertStart, invertEnd}; }
    // Moves the invert up along y, not at right angles to the pipe, so the two lines stay
    // parallel.
    AcGeLine3d Crown() const {
        return {{invertStart.x, invertStart.y + height, 0.0}, {invertEnd.x, invertEnd.y + height, 0.0}};
    }
};

// The lines have no ends, so a crossing also counts beyond the points that define them. Parallel
// lines, and lines that miss each other by more than the tolerance, give nothing.
std::optional<AcGePoint3d> Crossing(const AcGeLine3d& first, const AcGeLine3d& second) {
    constexpr double kTolerance = 0.001;
    AcGeTol tolerance;
    tolerance.setEqualPoint(kTolerance);
    tolerance.setEqualVector(kTolerance);
    AcGePoint3d point;
    return first.intersectWith(second, point, tolerance) ? std::optional(point) : std::nullopt;
}

// How much higher the pipe lies at its far end than at the node.
std::optional<double> RiseFrom(const Topology::CNode& node, const Topology::CSection& section) {
    CDataBox here;
    CDataBox there;
    if (!section.GetLevelLineAtNode(node.GetGuid(), here) || here.IsNull()) return std::nullopt;
    if (!section.GetLevelLineAtOtherEnd(node.GetGuid(), there) || there.IsNull()) return std::nullopt;
    // Positive when the pipe climbs away from the node. The value is not scaled yet;
    // DrawWallOpening does that.
    return there.GetDouble() - here.GetDouble();
}

// The dimension at the inner bottom position, converted from millimetres to metres. The two null
// arguments are for extra outputs that are not needed here.
double InnerHeightOf(const CatalogItemPtr& pipe) {
    return CPipeManager::GetInstance()->GetDimension(pipe, Topology::LevelLinePosition::kInnerBottom, nullptr,
                                                     nullptr) /
           kMillimetresPerMetre;
}

}  // namespace

// The point is input and output: it comes back as the tail of the arrow. With size 4 and x at 10,
// the tip stays at 10 and the point moves to 6; when shifted, the tip goes to 14 and the point
// stays at 10.
AcDbObjectId IManholeTypePlugin::DrawFlowArrow(AcDbObjectId& out, AcGePoint3d& point, bool shifted, double size) {
    const AcGeVector3d length = AcGeVector3d::kXAxis * size;
    const AcGePoint3d tip = shifted ? point + length : point;
    point = tip - length;

    CEntityPtr<AcDbPolyline> arrow;
    CreateLightPolyline(out, {tip, tip - length / 2.0, point}, tip.z, /*closed=*/0, &arrow);
    // Segment 0 runs from the tip to the middle and widens from 0 to a quarter of the size, which
    // forms the head. The other segment remains the shaft.
    if (arrow) arrow->setWidthsAt(0, 0.0, size / 4.0);
    return out;
}

// Splits the wall line into wall, opening and wall. Every check comes before the first Draw, so a
// result of 0 means that nothing was drawn.
int IManholeTypePlugin::DrawWallOpening(const AcGePoint3d& wallStart, const AcGePoint3d& wallEnd,
                                        const AcGePoint3d& origin, std::wstring_view sectionGuid, int upward,
                                        const CString& wallLinetype, int wallColor, const CString& openingLinetype,
                                        int openingColor, double openingLinetypeScale, double horizontalScale,
                                        double verticalScale, Node node, AcDbObjectIdArray& ids) {
    const Section section = Topology::FindNetworkSection(sectionGuid);
    CatalogItemPtr item;
    if (!node || !section || !section->GetPipeCatalogItem(item)) return 0;
    const std::optional<double> rise = RiseFrom(*node, *section);
    if (!rise) return 0;

    const AcGePoint3d farEnd(origin.x + section->GetPlanLength() * horizontalScale,
                             origin.y + (upward ? *rise : -*rise) * verticalScale, 0.0);
    const PipeProfile pipe{origin, farEnd, InnerHeightOf(item) * verticalScale};
    const AcGeLine3d wall(wallStart, wallEnd);
    // The opening has to start at the edge nearer to wallStart, or the wall pieces would run
    // across it. A wall drawn upward meets the invert first, one drawn downward the crown.
    const auto openingStart = Crossing(upward ? pipe.Invert() : pipe.Crown(), wall);
    const auto openingEnd = Crossing(upward ? pipe.Crown() : pipe.Invert(), wall);
    if (!openingStart || !openingEnd) return 0;

    const LinePen wallPen{wallColor, wallLinetype};
    wallPen.Draw(wallStart, *openingStart, ids);
    wallPen.Draw(*openingEnd, wallEnd, ids);
    LinePen{openingColor, openingLinetype, openingLinetypeScale}.Draw(*openingStart, *openingEnd, ids);
    return 1;
}

}  // namespace TevGis::Data
