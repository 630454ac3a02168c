// A pipe as a solid, swept from its cross-section.

#include <map>

#include "catalog/pipes/pipe_manager.h"
#include "foundation/cad/current_space.h"
#include "foundation/cad/regions.h"
#include "host/database/entities/solid_3d.h"

namespace TevGis::Data {
namespace {

using SolidsByFallingArea = std::map<double, AcDbObjectId, std::greater<>>;

std::vector<AcDbObjectPointer<AcDbRegion>> RegionsOf(const AcDbObjectIdArray& curveIds) {
    // Keeps the curves open until CreateRegions has read them, because the array beside it holds
    // only bare pointers. An id that does not open as an entity is skipped.
    std::vector<CEntityPtr<AcDbEntity>> opened;
    AcDbEntityArray curves;
    for (const AcDbObjectId id : curveIds) {
        if (const auto& curve = opened.emplace_back(id, AcDb::kForRead)) curves.append(curve.Get());
    }
    return CreateRegions(curves);
}

SolidsByFallingArea SweepAlong(const AcDbObjectIdArray& curveIds, AcDbObjectId pathId) {
    const CEntityPtr<AcDbCurve> path(pathId, AcDb::kForRead);
    if (!path) return {};

    SolidsByFallingArea solids;
    for (const auto& region : RegionsOf(curveIds)) {
        auto solid = AcDbObjectPointer<AcDb3dSolid>::create();
        // A region that cannot be swept is passed over. Its solid is not in the drawing yet, so
        // the smart pointer frees it.
        if (solid->extrudeAlongPath(region.get(), path.Get()) != Acad::eOk) continue;
        double area = 0.0;
        region->getArea(area);
        AcDbObjectId id;
        // The key is the area of the flat region, not a measure of the solid. Only a solid that
        // reached the drawing is recorded, so the ids in the map are not null.
        if (!AppendAndHandOver(id, std::move(solid)).isNull()) solids.try_emplace(area, id);
    }
    return solids;
}

// Both solids are opened for writing because the subtraction changes both. If either fails to open
// or the operation fails, the bore is not erased.
void CutOut(AcDbObjectId wholeId, AcDbObjectId boreId) {
    const CEntityPtr<AcDb3dSolid> whole(wholeId, AcDb::kForWrite);
    const CEntityPtr<AcDb3dSolid> bore(boreId, AcDb::kForWrite);
    // Subtracting leaves the bore an empty solid, which nobody could pick to erase.
    if (whole && bore && whole->booleanOper(AcDb::kBoolSubtract, bore.Get()) == Acad::eOk) bore->erase();
}

}  // namespace

AcDbObjectId CPipeManager::CreatePipeSolid(const AcDbObjectIdArray& curves, AcDbObjectId path) {
    const SolidsByFallingArea solids = SweepAlong(curves, path);
    if (solids.size() < 2) return path;

    // The map runs from the largest area down: with areas 0.20 and 0.18, the first solid is the
    // pipe's outside and the second its bore. The size check above makes the step to the second
    // entry valid.
    const AcDbObjectId pipe = solids.begin()->second;
    CutOut(pipe, std::next(solids.begin())->second);
    return pipe;
}

}  // namespace TevGis::Data
