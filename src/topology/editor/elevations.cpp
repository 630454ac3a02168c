// Terrain elevations of nodes and level lines of sections.
#include <optional>

#include <boost/smart_ptr/make_shared_object.hpp>

#include "data/definitions/data_api.h"
#include "topology/editor/topo_editor.h"
#include "topology/entities/entity_data_definitions.h"
#include "topology/entities/section.h"
#include "topology/entities/terrain_height_origin.h"

namespace TevGis::Topology {

namespace {

using Data::CDataBox;

// Records how the value came about next to the value itself, both under the same index.
void SetElevation(CNode& node, double elevation, int index, int originKind) {
    node.SetTerrainHeightOrigin(boost::make_shared<CTerrainHeightOrigin>(originKind, index, CString(), CString()));
    node.WriteTerrainElevation(elevation, index);
}

// Linear interpolation: from 100 to 110 over a length of 50, a distance of 20 gives 100 + 20 / 50
// * 10 = 104. A zero length would divide by zero, so the start value stands in.
double ElevationAlong(double start, double end, double distance, double length) {
    return length == 0.0 ? start : start + distance / length * (end - start);
}

// A missing section adds no length, so in DistributeTerrainElevation the nodes on both sides of it
// get the same elevation.
double PlanLengthOf(const SectionPtr& section) {
    return section ? section->GetPlanLength() : 0.0;
}

// A node that is missing counts as 0, while one that lacks the value has none.
std::optional<double> ElevationOfEnd(const NodePtr& node, int index) {
    // This 0 is what a missing node answers, since the read is then skipped.
    double elevation = 0.0;
    return !node || node->ReadTerrainElevation(elevation, index) ? std::optional(elevation) : std::nullopt;
}

void SpreadOverConnectionNodes(const CSection& section, int index) {
    std::vector<NodePtr> nodes;
    section.GetConnectionNodes(nodes);
    for (const NodePtr& node : nodes) {
        // A missing end node enters the line as 0, while an end that is there without a value
        // makes the loop pass over the node.
        const std::optional<double> start = ElevationOfEnd(section.GetStartNodeRef(), index);
        const std::optional<double> end = ElevationOfEnd(section.GetEndNodeRef(), index);
        if (!start || !end) continue;
        const double distance = section.GetLengthBetween(section.GetStartPoint(), node->GetPosition());
        SetElevation(*node, ElevationAlong(*start, *end, distance, section.GetPlanLength()), index,
                     CTerrainHeightOrigin::kSpreadAlongChain);
    }
}

// Empties the elevation under each index whose origin has both texts. The origins themselves stay.
void ClearDerivedElevations(CNode& node) {
    CNode::TerrainHeightOrigins origins;
    node.GetTerrainHeightOrigins(origins);
    for (const auto& [index, origin] : origins) {
        if (origin->GetFirstText().IsEmpty() || origin->GetSecondText().IsEmpty()) continue;
        Data::CDataDefinition* definition = CEntityDataDefinitions::GetInstance()->GetTerrainElev(index);
        CDataBox elevation;
        // The empty box goes only where a value could be read, so an index without one is not
        // written.
        if (Data::GetEntityData(definition, &node, elevation)) Data::SetEntityData(definition, &node, CDataBox());
    }
}

// The fall over `length` of a gradient that falls by `fall` over `distance`.
double FallOver(double length, double fall, double distance) {
    // The run is the distance per unit of fall: a fall of 2 over 100 gives a run of 50, and a
    // length of 25 then falls by 0.5. A zero fall or a zero distance counts as level, which keeps
    // both divisions from a zero divisor.
    const double run = fall == 0.0 ? 0.0 : distance / fall;
    return run == 0.0 ? 0.0 : length / run;
}

// Whether the first two additional points are listed against the section's direction.
bool ListsPointsBackwards(const CSection& section) {
    std::vector<NodePtr> points;
    section.GetAdditionalPoints(points);
    if (points.size() < 2 || !section.GetStartNodeRef() || !section.GetEndNodeRef()) return false;
    const AcGePoint3d& start = section.GetStartNodeRef()->GetPosition();
    // With the start node at 0, points listed at 30 and then 10 are backwards.
    return points[0]->GetPosition().distanceTo(start) > points[1]->GetPosition().distanceTo(start);
}

bool BreaksBetween(const SectionPtr& before, const SectionPtr& after) {
    // Compares the nodes themselves, not their positions. A missing section on either side is no
    // break.
    return before && after && before->GetEndNodeRef() != after->GetStartNodeRef();
}

}  // namespace

int CTopoEditor::SetNodeTerrainElevation(const NodePtr& node, double elevation, int index) {
    if (node) SetElevation(*node, elevation, index, CTerrainHeightOrigin::kSetDirectly);
    return node != nullptr;
}

// Expects section i to join node i to node i + 1. Sections of 30 and 70 between elevations 10 and
// 20 give the three nodes 10, 13 and 20.
void CTopoEditor::DistributeTerrainElevation(const std::vector<NodePtr>& nodes, const std::vector<SectionPtr>& sections,
                                             double startElevation, double endElevation, int index) {
    double length = 0.0;
    for (const SectionPtr& section : sections) length += PlanLengthOf(section);

    double distance = 0.0;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i]) {
            SetElevation(*nodes[i], ElevationAlong(startElevation, endElevation, distance, length), index,
                         CTerrainHeightOrigin::kSpreadAlongChain);
        }
        // Advances past a missing node too, so that the nodes after it keep their place along the
        // chain.
        if (i < sections.size()) distance += PlanLengthOf(sections[i]);
    }

    // Has to follow the loop above, because connection nodes take their elevations from what the
    // section ends hold by now.
    for (const SectionPtr& section : sections) {
        if (section) SpreadOverConnectionNodes(*section, index);
    }
}

int CTopoEditor::ClearInterpolatedElevations(const std::vector<NodePtr>& nodes) {
    for (const NodePtr& node : nodes) {
        // The kind under the first index alone decides whether a node is handled, but the clearing
        // then goes through its other indexes as well.
        if (node && node->GetTerrainHeightOriginKind(kFirstTerrainIndex) == CTerrainHeightOrigin::kKindWithTexts) {
            ClearDerivedElevations(*node);
        }
    }
    return 0;
}

void CTopoEditor::SetSectionLevelAtNode(const SectionPtr& section, const NodePtr& node, const AcGePoint3d& reference,
                                        int mode, const int* index, double depth, int useTerrain, double upper,
                                        double lower) {
    if (!section || !node) return;
    // A node other than the section's start is treated as its end.
    const bool atStart = node == section->GetStartNodeRef();
    const NodePtr& otherNode = atStart ? section->GetEndNodeRef() : section->GetStartNodeRef();
    if (!otherNode) return;

    const auto writeLevel = [&](bool ofStart, double level) {
        const CEntityDataDefinitions& definitions = *CEntityDataDefinitions::GetInstance();
        WriteEntityValue(kSectionEntity, ofStart ? definitions.GetLevelLine0() : definitions.GetLevelLine1(),
                         section.get(), CDataBox(level));
    };
    // The gradient is measured from the other node to the reference and then applied to the whole
    // section. With upper 12, lower 10, a distance of 40 and a plan length of 100, the run is 20
    // and the fall is 5.
    const double fall =
        FallOver(section->GetPlanLength(), upper - lower, otherNode->GetPosition().distanceTo(reference));

    switch (mode) {
    case LevelMode::kBelowTerrain:
        // A terrain of 50, a depth of 3 and an upper of 1 give 50 - (3 - 1) = 48. Nothing is
        // written when the terrain is not wanted, or has no index or no value.
        if (double terrain = 0.0; useTerrain && index && node->ReadTerrainElevation(terrain, *index)) {
            writeLevel(atStart, terrain - (depth - upper));
        }
        break;
    // With the numbers above, the other end gets 12 - 5 = 7.
    case LevelMode::kGradientAtOtherEnd: writeLevel(!atStart, upper - fall); break;
    // Here the node itself gets 10 + 5 = 15.
    case LevelMode::kGradientAtNode: writeLevel(atStart, lower + fall); break;
    }
}

bool CTopoEditor::IsSectionReversedInPath(const std::vector<SectionPtr>& path, int position) const {
    if (position < 0 || position >= std::ssize(path) || !path[position]) return false;
    // Later sections are judged against the one before, which must end at the node where this one
    // starts.
    if (position > 0) return BreaksBetween(path[position - 1], path[position]);
    // The first section has none before it and is judged against the next one. A lone section has
    // no neighbour at all, so the order of its additional points decides.
    return path.size() > 1 ? BreaksBetween(path[0], path[1]) : ListsPointsBackwards(*path[0]);
}

}  // namespace TevGis::Topology
