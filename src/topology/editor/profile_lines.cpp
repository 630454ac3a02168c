// The two lines of a longitudinal profile.
#include <algorithm>

#include "foundation/cad/arc_geometry.h"
#include "topology/editor/topo_editor.h"
#include "topology/entities/section.h"

namespace TevGis::Topology {

namespace {

// A null section has no nodes, so a gap in the chain reads as no connection.
bool HasNode(const SectionPtr& section, const CString& guid) {
    return section && (section->GetStartNodeGuid() == guid || section->GetEndNodeGuid() == guid);
}

// The next section decides when there is one: if B-A is followed by B-C, the start node B is the
// shared one, so B-A runs backwards. The last section is judged by its end node and the one
// before. A section alone counts as running forwards.
bool RunsAgainstChain(const std::vector<SectionPtr>& chain, size_t position) {
    const CSection& section = *chain[position];
    if (position + 1 < chain.size()) return HasNode(chain[position + 1], section.GetStartNodeGuid());
    return position > 0 && HasNode(chain[position - 1], section.GetEndNodeGuid());
}

// From the start node to the end node, as far as those exist.
std::vector<NodePtr> NodesAlong(const CSection& section) {
    std::vector<NodePtr> nodes;
    section.GetPointsByDistance(nodes);
    // Goes in front of the points already gathered, so that the list can be walked or reversed as
    // a whole.
    if (const NodePtr& start = section.GetStartNodeRef()) nodes.insert(nodes.begin(), start);
    if (const NodePtr& end = section.GetEndNodeRef()) nodes.push_back(end);
    return nodes;
}

// Only the height is exchanged. Without a level value at this node, the node's own height remains.
AcGePoint3d OnLevelLine(const CSection& section, const CNode& node) {
    AcGePoint3d point = node.GetPosition();
    Data::CDataBox level;
    if (section.GetLevelLineAtNode(node.GetGuid(), level) && level.HasValue()) point.z = level.GetDouble();
    return point;
}

AcGePoint3d OnTerrain(const CNode& node, int index) {
    AcGePoint3d point = node.GetPosition();
    node.ReadTerrainElevation(point.z, index);
    return point;
}

// Compares in space and with the last point only. A node shared by two sections enters once, but
// levels of 10.0 and 9.5 at the same node both stay and form a vertical step.
void AppendUnlessRepeated(AcGePoint3dArray& line, const AcGePoint3d& point) {
    if (line.isEmpty() || line.last().distanceTo(point) > kNegligible) line.append(point);
}

}  // namespace

int CTopoEditor::BuildProfileLines(const std::vector<SectionPtr>& sections, AcGePoint3dArray& terrainLine,
                                   AcGePoint3dArray& levelLine, int terrainIndex) {
    for (size_t i = 0; i < sections.size(); ++i) {
        if (!sections[i]) continue;
        std::vector<NodePtr> nodes = NodesAlong(*sections[i]);
        if (nodes.empty()) continue;
        // Without this the lines would jump back to the far end of a section that runs against the
        // chain.
        if (RunsAgainstChain(sections, i)) std::ranges::reverse(nodes);

        // The level line takes just the two ends, while the terrain line takes every node between
        // them too. If there is a single node, front and back are the same and the second point is
        // dropped.
        AppendUnlessRepeated(levelLine, OnLevelLine(*sections[i], *nodes.front()));
        AppendUnlessRepeated(levelLine, OnLevelLine(*sections[i], *nodes.back()));
        for (const NodePtr& node : nodes) AppendUnlessRepeated(terrainLine, OnTerrain(*node, terrainIndex));
    }
    // Counts the entries of the list, including null ones and those without nodes that were
    // skipped.
    return static_cast<int>(sections.size());
}

}  // namespace TevGis::Topology
