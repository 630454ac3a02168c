// What the additional points were derived from: an index of it, and a preview on the screen.
#include <algorithm>
#include <set>

#include "foundation/interaction/temporary_graphics.h"
#include "topology/editor/topo_editor.h"
#include "topology/entities/point_kinds.h"
#include "topology/storage/topology_multi_storage.h"

namespace TevGis::Topology {

namespace {

using NodePair = std::pair<NodePtr, NodePtr>;

// Lines between nodes, each of them once, in the order in which they came.
class ReferenceLines {
public:
    // A null end drops the line. The pair is compared with its direction, so A to B and B to A
    // count as two lines.
    void Add(const NodePtr& from, const NodePtr& to) {
        if (from && to && m_known.emplace(from, to).second) m_lines.emplace_back(from, to);
    }

    void Draw(int color) const {
        for (const auto& [from, to] : m_lines) {
            DrawLineTemporary(from->GetPosition(), to->GetPosition(), color, kHighlighted);
        }
    }

private:
    // Serves only to detect repeats. The vector beside it keeps the order of arrival, which the
    // set alone would lose.
    std::set<NodePair> m_known;
    std::vector<NodePair> m_lines;
};

const NodePtr& AuxNode(const CString& guid) {
    return CurrentAuxStorage().FindNodeRef(guid);
}

}  // namespace

// Starts from an empty index, so entries of points that have since left the auxiliary storage
// disappear.
void CTopoEditor::RebuildPointReferences() {
    m_pointReferences.clear();
    for (const auto& [guid, point] : CurrentAuxStorage().GetNodeMap()) {
        if (point->GetNodeType() != NodeType::kAdditionalPoint) continue;
        // A projected point has one source, a crossing point two. The point is entered once under
        // each GUID that is filled in, so a crossing of nodes A and B is found from either.
        for (const CString& source : {point->GetEndPointGuid(), point->GetEndPoint1Guid(), point->GetEndPoint2Guid()}) {
            if (!source.IsEmpty()) m_pointReferences.emplace(AuxNode(source), point);
        }
    }
}

// The vector is not cleared first: with 2 nodes already in it and 3 found, the answer is 5.
int CTopoEditor::GetReferencingPoints(const NodePtr& node, std::vector<NodePtr>& out) const {
    const auto [first, last] = m_pointReferences.equal_range(node);
    for (auto entry = first; entry != last; ++entry) out.push_back(entry->second);
    return static_cast<int>(out.size());
}

// Takes out at most one entry. Those that the same point has under its other sources stay.
void CTopoEditor::RemovePointReference(const NodePtr& node, const NodePtr& point) {
    const auto [first, last] = m_pointReferences.equal_range(node);
    const auto found = std::find_if(first, last, [&](const auto& entry) { return entry.second == point; });
    // When nothing matches, `last` may be the first entry of the next node, so erasing without
    // this test could remove a foreign reference.
    if (found != last) m_pointReferences.erase(found);
}

void CTopoEditor::DrawPointReferences(const std::vector<NodePtr>& points, int color) const {
    ReferenceLines crossings, projections;
    for (const NodePtr& point : points) {
        if (!point) continue;
        // A crossing is shown by the line between its two sources, a projection by the line from
        // its source to the point itself. Points of other types add nothing.
        switch (point->GetPointType()) {
        case kCrossingPoint:
            crossings.Add(AuxNode(point->GetEndPoint1Guid()), AuxNode(point->GetEndPoint2Guid()));
            break;
        case kProjectedPoint: projections.Add(AuxNode(point->GetEndPointGuid()), point); break;
        }
    }
    crossings.Draw(color);
    projections.Draw(color);
}

void CTopoEditor::DrawSectionPointReferences(const std::vector<SectionPtr>& sections, int color) const {
    std::vector<NodePtr> points;
    for (const SectionPtr& section : sections) {
        if (section) section->GetAdditionalPoints(points);
    }
    // One call covers the points gathered from the sections, so the check for repeated lines works
    // across sections too.
    DrawPointReferences(points, color);
}

}  // namespace TevGis::Topology
