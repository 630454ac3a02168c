// The levels and depths of a pipe along its section.

#include <optional>

#include "catalog/pipes/pipe_manager.h"
#include "data/definitions/entity_values.h"
#include "topology/entities/entity_data_definitions.h"
#include "topology/entities/section.h"

namespace TevGis::Data {
namespace {

using Topology::CSection;

// A pipe seen from the side, in metres.
struct PipeProfile {
    double startLevel = 0.0;
    double endLevel = 0.0;
    double length = 0.0;
    double aboveLevelLine = 0.0;
    double belowLevelLine = 0.0;

    double LevelAt(double distance) const {
        return length == 0.0 ? startLevel : startLevel + distance / length * (endLevel - startLevel);
    }
    double BottomAt(double distance) const { return LevelAt(distance) - belowLevelLine; }
    double TopAt(double distance) const { return LevelAt(distance) + aboveLevelLine; }
};

// Nothing when the section lacks its pipe or one of its levels.
std::optional<PipeProfile> ReadProfile(const CPipeManager& pipes, const CSection& section) {
    CatalogItemPtr item;
    if (!section.GetPipeCatalogItem(item)) return std::nullopt;

    const auto& data = *Topology::CEntityDataDefinitions::GetInstance();
    const std::optional<double> startLevel = ReadEntityReal(data.GetLevelLine0(), &section);
    const std::optional<double> endLevel = ReadEntityReal(data.GetLevelLine1(), &section);
    if (!startLevel || !endLevel) return std::nullopt;

    const int position =
        ReadEntityInt(data.GetLevelLinePosition(), &section).value_or(Topology::LevelLinePosition::kOuterBottom);
    double above = 0.0;
    double below = 0.0;
    pipes.GetDimension(item, position, &above, &below);
    return PipeProfile{*startLevel, *endLevel, section.GetPlanLength(), above / kMillimetresPerMetre,
                       below / kMillimetresPerMetre};
}

}  // namespace

int CPipeManager::GetPipeBottomAt(CSection* section, double distance, double& level) const {
    if (!section) return 0;
    if (!section->IsVirtual() && (distance < 0.0 || distance > section->GetPlanLength())) return 0;

    const std::optional<PipeProfile> profile = ReadProfile(*this, *section);
    if (!profile) return 0;
    level = profile->BottomAt(distance);
    return 1;
}

int CPipeManager::GetPipeBottomAt(const Topology::SectionPtr& section, double distance, double& level) const {
    return GetPipeBottomAt(section.get(), distance, level);
}

int CPipeManager::GetPipeDepths(const Topology::SectionPtr& section, std::vector<double> distances, int elevationIndex,
                                std::vector<double>* lower, std::vector<double>* upper) const {
    const std::optional<PipeProfile> profile = section ? ReadProfile(*this, *section) : std::nullopt;
    if (!profile) return 0;

    bool anyKnown = false;
    for (const double distance : distances) {
        double terrain = 0.0;
        const bool known = section->InterpolateElevation(elevationIndex, distance, &terrain, nullptr);
        if (lower) lower->push_back(known ? terrain - profile->BottomAt(distance) : kNoDepth);
        if (upper) upper->push_back(known ? terrain - profile->TopAt(distance) : kNoDepth);
        anyKnown |= known;
    }
    return anyKnown;
}

}  // namespace TevGis::Data
