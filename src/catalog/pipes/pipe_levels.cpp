// The levels and depths of a pipe along its section.

#include <optional>

#include "catalog/pipes/pipe_manager.h"
#include "data/definitions/entity_values.h"
#include "topology/entities/entity_data_definitions.h"
#include "topology/entities/section.h"

namespace TevGis::Data {
namespace {

using Topology::CSection;

// A pipe's level line seen from the side, in metres.
struct LevelLine {
    CatalogItemPtr item;
    int position = Topology::LevelLinePosition::kOuterBottom;
    double startLevel = 0.0;
    double endLevel = 0.0;
    double length = 0.0;

    double LevelAt(double distance) const {
        return length == 0.0 ? startLevel : startLevel + distance / length * (endLevel - startLevel);
    }
};

// How far the pipe reaches above and below its level line, in metres, as its handler says.
struct PipeReach {
    double above = 0.0;
    double below = 0.0;
};

// Nothing when the section lacks its pipe or one of its levels.
std::optional<LevelLine> ReadLevelLine(const CSection& section) {
    CatalogItemPtr item;
    if (!section.GetPipeCatalogItem(item)) return std::nullopt;

    const auto& data = *Topology::CEntityDataDefinitions::GetInstance();
    const std::optional<double> startLevel = ReadEntityReal(data.GetLevelLine0(), &section);
    const std::optional<double> endLevel = ReadEntityReal(data.GetLevelLine1(), &section);
    if (!startLevel || !endLevel) return std::nullopt;

    const int position =
        ReadEntityInt(data.GetLevelLinePosition(), &section).value_or(Topology::LevelLinePosition::kOuterBottom);
    return LevelLine{item, position, *startLevel, *endLevel, section.GetPlanLength()};
}

// Handlers are asked once for each point, as they expect.
PipeReach AskReach(const CPipeManager& pipes, const LevelLine& line) {
    double above = 0.0;
    double below = 0.0;
    pipes.GetDimension(line.item, line.position, &above, &below);
    return {above / kMillimetresPerMetre, below / kMillimetresPerMetre};
}

}  // namespace

int CPipeManager::GetPipeBottomAt(CSection* section, double distance, double& level) const {
    if (!section) return 0;
    if (!section->IsVirtual() && (distance < 0.0 || distance > section->GetPlanLength())) return 0;

    const std::optional<LevelLine> line = ReadLevelLine(*section);
    if (!line) return 0;
    level = line->LevelAt(distance) - AskReach(*this, *line).below;
    return 1;
}

int CPipeManager::GetPipeBottomAt(const Topology::SectionPtr& section, double distance, double& level) const {
    return GetPipeBottomAt(section.get(), distance, level);
}

int CPipeManager::GetPipeDepths(const Topology::SectionPtr& section, std::vector<double> distances, int elevationIndex,
                                std::vector<double>* lower, std::vector<double>* upper) const {
    const std::optional<LevelLine> line = section ? ReadLevelLine(*section) : std::nullopt;
    if (!line) return 0;

    bool anyKnown = false;
    for (const double distance : distances) {
        const double level = line->LevelAt(distance);
        const PipeReach reach = AskReach(*this, *line);
        double terrain = 0.0;
        const bool known = section->InterpolateElevation(elevationIndex, distance, &terrain, nullptr);
        if (lower) lower->push_back(known ? terrain - (level - reach.below) : kNoDepth);
        if (upper) upper->push_back(known ? terrain - (level + reach.above) : kNoDepth);
        anyKnown |= known;
    }
    return anyKnown;
}

}  // namespace TevGis::Data
