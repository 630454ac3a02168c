// The members of a node that answer from the manhole and pipe catalogs.

#include <cmath>
#include <limits>

#include "catalog/manholes/manhole_heights.h"
#include "catalog/manholes/manhole_levels.h"
#include "catalog/manholes/manhole_registry.h"
#include "catalog/model/catalog_keys.h"
#include "catalog/model/item_values.h"
#include "catalog/pipes/pipe_manager.h"
#include "data/definitions/entity_values.h"
#include "data/properties/properties_ex.h"
#include "topology/entities/entity_data_definitions.h"
#include "topology/entities/section.h"
#include "topology/storage/topology_multi_storage.h"

namespace TevGis::Topology {
namespace {

using namespace Data;

// In metres; all 0 for a section without a pipe, or a pipe without a handler.
struct PipeDiameters {
    double inner = 0.0;
    double outer = 0.0;

    // The difference covers the wall on both sides, hence the half: 0.32 outer and 0.30 inner give
    // 0.01.
    double Wall() const { return (outer - inner) * 0.5; }
};

// The handler answers in millimetres. Its dimension for the outer bottom position is taken as the
// outer diameter; the two extra values it fills in are not used.
PipeDiameters ReadDiameters(const CSection& section) {
    CatalogItemPtr item;
    IPipeTypeHandler* handler =
        section.GetPipeCatalogItem(item) ? CPipeManager::GetInstance()->FindHandler(item) : nullptr;
    if (!handler) return {};

    double above = 0.0;
    double below = 0.0;
    return {.inner = handler->GetInnerDiameter(item) / kMillimetresPerMetre,
            .outer = handler->GetDimension(item, LevelLinePosition::kOuterBottom, above, below) / kMillimetresPerMetre};
}

// How far the level line runs above the pipe's outer bottom, at right angles to the pipe.
double LevelLineOffset(int position, const PipeDiameters& pipe) {
    // With 0.32 outer and 0.30 inner, the cases give 0.32, 0.31, 0.16 and 0.01 in this order. The
    // outer bottom itself, and a position not listed, give 0.
    switch (position) {
    case LevelLinePosition::kOuterTop: return pipe.outer;
    case LevelLinePosition::kInnerTop: return pipe.Wall() + pipe.inner;
    case LevelLinePosition::kAxis: return pipe.outer * 0.5;
    case LevelLinePosition::kInnerBottom: return pipe.Wall();
    default: return 0.0;
    }
}

// The plan length is horizontal, so the sine is the rise over the true length: a rise of 3 over 4
// gives 0.6 and a cosine of 0.8. A plan length of 0 gives 0 or NaN, which FindPipeBottom catches
// after its division.
double CosineOfSlope(double rise, double planLength) {
    const double sine = std::abs(rise) / std::sqrt(rise * rise + planLength * planLength);
    return std::sqrt(1.0 - sine * sine);
}

// Nothing for a section that lacks a level, and for one without extent in plan, whose bottom is not finite.
std::optional<PipeBottom> FindPipeBottom(const CSection& section, bool atStart) {
    const auto& data = *CEntityDataDefinitions::GetInstance();
    CDataBox here;
    CDataBox other;
    GetEntityData(data.GetLevelLine0(), &section, atStart ? here : other);
    GetEntityData(data.GetLevelLine1(), &section, atStart ? other : here);
    if (here.IsNull() || other.IsNull()) return std::nullopt;

    const double level = here.GetDouble();
    const double cosine = CosineOfSlope(level - other.GetDouble(), section.GetPlanLength());
    // A section that stores no position is taken to have its level line on the outer top.
    const int position = ReadEntityInt(data.GetLevelLinePosition(), &section).value_or(LevelLinePosition::kOuterTop);
    const PipeDiameters pipe = ReadDiameters(section);

    // The offset is at right angles to the pipe, while levels are vertical, and dividing by the
    // cosine converts it. Level 10 on the outer top of a 0.4 pipe with cosine 0.8 gives 10 - 0.5 =
    // 9.5.
    const double outer = level - LevelLineOffset(position, pipe) / cosine;
    if (!std::isfinite(outer)) return std::nullopt;
    return PipeBottom{.inner = pipe.Wall() / cosine + outer, .outer = outer};
}

}  // namespace

CatalogItemPtr CNode::GetManholeCatalogItem() const {
    return CManholePluginRegistry::GetInstance()->FindManholeOf(this);
}

// Pipes are compared by their outer bottom, and the inner bottom returned is that of the same
// pipe. Without a usable pipe the result is null and both values stay at the largest double, so
// check the pointer before using them.
SectionPtr CNode::GetLowestPipe(double& innerBottom, double& outerBottom) const {
    innerBottom = outerBottom = std::numeric_limits<double>::max();
    SectionPtr lowest;
    for (const auto& [guid, link] : GetConnectedSections()) {
        const SectionPtr& section = FindNetworkSection(guid);
        if (!section) continue;

        const std::optional<PipeBottom> bottom = FindPipeBottom(*section, section->GetStartNodeGuid() == GetGuid());
        if (bottom && bottom->outer < outerBottom) {
            innerBottom = bottom->inner;
            outerBottom = bottom->outer;
            lowest = section;
        }
    }
    return lowest;
}

// Returns false without a catalog item, a terrain elevation or a bottom. The type may already have
// been written by then, so the outputs count only when the result is true.
bool CNode::getManhole(int& type, double& top, double& bottom, double& width, double& bed, double& wallThickness) {
    const CatalogItemPtr item = GetManholeCatalogItem();
    if (!item) return false;
    const CPropertiesEx* properties = item->GetProperties();
    type = properties ? properties->GetInt(ItemKey::kManholeType, 0, kShownValue) : 0;

    double terrain = 0.0;
    if (!ReadTerrainElevation(terrain, kFirstTerrainIndex)) return false;
    const std::optional<double> floor = FindManholeBottom(*this);
    if (!floor) return false;

    const auto& data = *CEntityDataDefinitions::GetInstance();
    // A node without a stored bed leaves the caller's value in place, so bed must be set before
    // the call.
    bed = ReadEntityReal(data.GetManholeBed(), this).value_or(bed);
    const double cover = ReadManholeCover(this);
    bottom = *floor;

    wallThickness = ItemValue(properties, ItemKey::kManholeWall, kShownValue);
    const double diameter = ItemValue(properties, ItemKey::kManholeDiameter, kShownValue);
    const double side = ItemValue(properties, ItemKey::kManholeSideA, kShownValue);
    // The larger of diameter and side A counts, plus the wall on both sides: diameter 1.0, side 0
    // and wall 0.15 give 1.3.
    width = (diameter > side ? diameter : side) + 2.0 * wallThickness;
    top = terrain + cover;
    return true;
}

}  // namespace TevGis::Topology
