/*
 * Works out the level of a manhole's floor from a mode, which measures it from the lowest pipe,
 * from the terrain or as an absolute level. The functions that take a node read its stored values,
 * the Compute ones are handed theirs, and both end in BottomByMode. Only the pipe modes can come
 * back without a level; the public functions that return a plain double turn that into 0.
 */
#include "catalog/manholes/manhole_levels.h"

#include "data/config/module_configuration.h"
#include "data/definitions/data_configuration.h"
#include "data/definitions/entity_values.h"
#include "topology/entities/entity_data_definitions.h"
#include "topology/entities/section.h"

namespace TevGis::Data {
namespace {

using Topology::CEntityDataDefinitions;
using Topology::CNode;
using Topology::kFirstTerrainIndex;

std::optional<double> BelowLowestPipe(const CNode* node, double PipeBottom::*level, double drop) {
    PipeBottom lowest;
    if (!node || !node->GetLowestPipe(lowest.inner, lowest.outer)) return std::nullopt;
    return lowest.*level - drop;
}

double BelowTerrain(const CNode* node, double depth) {
    double terrain = 0.0;
    return node && node->ReadTerrainElevation(terrain, ReadManholeTerrainId(node)) ? terrain - depth : 0.0;
}

std::optional<double> BottomByMode(const CNode* node, int mode, double height, double drop) {
    // The enum has a fixed underlying type, so a number outside its list is still a valid value
    // here; it matches no case and ends at the 0 below.
    switch (BottomMode{mode}) {
    case BottomMode::BelowPipeOutside: return BelowLowestPipe(node, &PipeBottom::outer, drop);
    case BottomMode::BelowPipeInside: return BelowLowestPipe(node, &PipeBottom::inner, drop);
    case BottomMode::Absolute: return height;
    case BottomMode::BelowTerrain: return BelowTerrain(node, height);
    case BottomMode::Unset: break;
    }
    return 0.0;
}

}  // namespace

int ReadManholeBMode(const Topology::CEntity* entity) {
    return ReadEntityInt(CEntityDataDefinitions::GetInstance()->GetManholeBMode(), entity)
        .value_or(static_cast<int>(BottomMode::Unset));
}

int ReadManholeBMode(const boost::shared_ptr<Topology::CEntity>& entity) {
    return ReadManholeBMode(entity.get());
}

int ReadManholeTerrainId(const Topology::CEntity* node) {
    return ReadEntityInt(CEntityDataDefinitions::GetInstance()->GetManholeRt(), node).value_or(kFirstTerrainIndex);
}

std::optional<double> FindManholeBottom(const CNode& node) {
    // Looked up on the first call and kept for the rest of the run, so the definition must stay in
    // place.
    static CDataDefinition* const heightDefinition = CDataConfiguration::GetInstance()->GetDefinition(L"MANHOLE_BHA");
    const double height = ReadEntityReal(heightDefinition, &node).value_or(0.0);
    const double drop = ReadEntityReal(CEntityDataDefinitions::GetInstance()->GetManholeB(), &node).value_or(0.0);
    return BottomByMode(&node, ReadManholeBMode(&node), height, drop);
}

double GetManholeBottom(const CNode* node) {
    // A floor at level 0 and a missing pipe look the same here; FindManholeBottom tells them
    // apart.
    return node ? FindManholeBottom(*node).value_or(0.0) : 0.0;
}

double GetManholeBottom(const Topology::NodePtr& node) {
    return GetManholeBottom(node.get());
}

double ComputeManholeBottom(const CNode* node, int mode, double height, double drop) {
    // The absolute mode does not touch the node, so it returns the height even for a null one.
    return BottomByMode(node, mode, height, drop).value_or(0.0);
}

double ComputeManholeBottom(const Topology::NodePtr& node, int mode, double height, double drop) {
    return ComputeManholeBottom(node.get(), mode, height, drop);
}

int GetDefaultTerrainId() {
    // The setting counts from 0.
    int setting = 0;
    // The shift applies only to a setting that was read; without one the first terrain is taken as
    // it is.
    return CModuleConfiguration::GetInstance()->GetSettingInt(L"DEFAULT_TERRAIN_ID", setting)
               ? setting + kFirstTerrainIndex
               : kFirstTerrainIndex;
}

}  // namespace TevGis::Data
