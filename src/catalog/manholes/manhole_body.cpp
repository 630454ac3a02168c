/*
 * Builds a manhole's solid from extruded circles and adds it to the drawing. DrawManholeBody
 * collects the measures from the node, its catalog item and its lowest pipe, and
 * CreateManholeBodySolid combines the cylinders. The parts stay outside the drawing until the
 * finished body is handed over, so a failure before that leaves nothing behind.
 */
#include "catalog/manholes/manhole_body.h"

#include "catalog/manholes/manhole_levels.h"
#include "catalog/manholes/manhole_registry.h"
#include "foundation/cad/current_space.h"
#include "foundation/cad/regions.h"
#include "host/database/entities/circle.h"
#include "host/database/entities/solid_3d.h"
#include "topology/entities/node.h"

namespace TevGis::Data {
namespace {

using Solid = AcDbObjectPointer<AcDb3dSolid>;

// This lowers the foot of the shaft below the given bottom. The height is not changed, so the
// upper end drops by the same amount.
constexpr double kDepthBelowPipe = 0.1;

// It stands on the centre, or hangs from it when the height is negative, and is in no drawing. Empty on failure.
Solid Cylinder(const AcGePoint3d& centre, double radius, double height) {
    // The circle lives on the stack and is just lent to CreateRegions by its address.
    AcDbCircle circle(centre, AcGeVector3d::kZAxis, radius);
    const auto regions = CreateRegions({&circle});
    if (radius <= 0.0 || regions.empty()) {
        ReportMissingRegion();
        return {};
    }
    Solid cylinder = Solid::create();
    if (cylinder->extrude(regions.front().get(), height) != Acad::eOk) return {};
    return cylinder;
}

}  // namespace

AcDbObjectId& CreateManholeBodySolid(AcDbObjectId& out, double radius, double thickness, double top, double bottom,
                                     AcGePoint3d& centre) {
    out = AcDbObjectId::kNull;
    // With top 102 and bottom 100 the foot lies at 99.9 and the height is 2, so the shaft ends at
    // 101.9.
    centre.z = bottom - kDepthBelowPipe;
    const double height = top - bottom;
    Solid body = Cylinder(centre, radius, height);
    if (!body) return out;

    if (thickness > 0.0) {
        const double innerRadius = radius - 2.0 * thickness;
        if (innerRadius > 0.0) body->booleanOper(AcDb::kBoolSubtract, Cylinder(centre, innerRadius, height).get());
        // The negative height hangs the plate from the foot: with a thickness of 0.1 and the foot
        // at 99.9 it reaches down to 99.8, where the bore does not cut it.
        body->booleanOper(AcDb::kBoolUnite, Cylinder(centre, radius, -thickness).get());
    }
    // The body is moved from here on and must not be used again.
    AppendAndHandOver(out, std::move(body));
    return out;
}

int IManholeTypePlugin::DrawManholeBody(Settings /*settings*/, Node node, CatalogItemPtr /*item*/,
                                        const AcGePoint3d& position, AcDbObjectIdArray& ids) {
    // The item comes from the node, and the one passed in is ignored.
    const CatalogItemPtr item = node ? node->GetManholeCatalogItem() : nullptr;
    if (!item) return 0;
    const CManholePluginRegistry& registry = *CManholePluginRegistry::GetInstance();
    const double radius = registry.GetDiameter(item);
    const double thickness = registry.GetWallThickness(item);
    const double height = registry.GetHeight(node, item);
    PipeBottom pipe;
    // A node without a lowest pipe has no level to build from, so nothing is drawn.
    if (!node->GetLowestPipe(pipe.inner, pipe.outer)) return 0;

    // A copy is needed because CreateManholeBodySolid overwrites z. Of the given position x and y
    // alone take effect.
    AcGePoint3d centre = position;
    AcDbObjectId id;
    if (CreateManholeBodySolid(id, radius, thickness, height + pipe.outer, pipe.outer, centre).isNull()) return 0;
    ids.append(id);
    return 1;
}

}  // namespace TevGis::Data
