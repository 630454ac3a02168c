// A storage's life, its entities and the index of their positions.
#include "topology/storage/topology_storage.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include <boost/smart_ptr/make_shared_object.hpp>

#include "foundation/store/shared_lookup.h"

namespace TevGis::Topology {

namespace {

// The types that get a position set. For a type without one, adding and removing position keys
// does nothing.
constexpr int kIndexTypes[] = {
    NodeType::kNetwork,           NodeType::kElevationPoint,          NodeType::kAdditionalPoint,
    NodeType::kIntersectionPoint, NodeType::kSystemIntersectionPoint, NodeType::kReservedPoint,
    NodeType::kBoreholePoint};

// Plain and pass-through nodes meet in one set, so a position taken by either is taken for both.
int IndexTypeOf(int nodeType) {
    return nodeType == NodeType::kPassThrough || nodeType == NodeType::kPlain ? NodeType::kNetwork : nodeType;
}

}  // namespace

CTopologyStorage::CTopologyStorage() {
    ResetPositionIndex();
    CreateNameSets();
}

// Leaves everything to the assignment, which also creates the name sets and position sets that
// this constructor does not.
CTopologyStorage::CTopologyStorage(const CTopologyStorage& other) {
    *this = other;
}

// The position sets are built anew because m_positions holds shared pointers: copying the map
// would let both storages write to the same sets. The symbol block cache is not taken over; it
// fills on request.
CTopologyStorage& CTopologyStorage::operator=(const CTopologyStorage& other) {
    m_nodes = other.m_nodes;
    m_sections = other.m_sections;
    CreateNameSets();
    ResetPositionIndex();
    IndexNodePositions();
    return *this;
}

void CTopologyStorage::Clear() {
    m_nodes = {};
    m_sections = {};
    ClearSymbolBlockCache();
    ResetPositionIndex();
}

void CTopologyStorage::AddNode(const NodePtr& node) {
    m_nodes.Add(node);
    AddPositionKey(node->GetNodeType(), node->GetPosition());
}

void CTopologyStorage::AddAll(const std::vector<NodePtr>& nodes, const std::vector<SectionPtr>& sections) {
    m_nodes.AddAll(nodes);
    m_sections.AddAll(sections);
    // Sorted, the positions of a whole network enter their sets at the end, without a search each.
    std::vector<std::pair<PositionSet*, CCoordinateKey>> keys;
    keys.reserve(nodes.size());
    for (const NodePtr& node : nodes) {
        if (const auto positions = GetPositionIndex(node->GetNodeType()))
            keys.emplace_back(positions.get(), node->GetPosition());
    }
    // Groups the keys by set and puts each group in that set's own order. std::less guarantees a
    // total order for unrelated pointers, which a bare < does not.
    std::ranges::sort(keys, [](const auto& left, const auto& right) {
        return left.first != right.first ? std::less<>()(left.first, right.first) : coorLT()(left.second, right.second);
    });
    // Positions that sort as a, a, b enter as a and b, since the set drops the repeat. If the set
    // already held later keys, the hint is merely wrong: the order stays right and only time is
    // lost.
    for (const auto& [positions, key] : keys) positions->emplace_hint(positions->end(), key);
}

void CTopologyStorage::RemoveNode(const NodePtr& node) {
    // First, because `node` may be the very entry that goes next.
    RemoveNodePositionKey(node);
    m_nodes.Remove(node);
}

boost::shared_ptr<PositionSet> CTopologyStorage::GetPositionIndex(int nodeType) const {
    return FindShared(m_positions, IndexTypeOf(nodeType));
}

void CTopologyStorage::AddPositionKey(int nodeType, const AcGePoint3d& position) {
    if (const auto positions = GetPositionIndex(nodeType)) positions->insert(CCoordinateKey(position));
}

void CTopologyStorage::RemoveNodePositionKey(const NodePtr& node) {
    if (const auto positions = GetPositionIndex(node->GetNodeType()))
        positions->erase(CCoordinateKey(node->GetPosition()));
}

// `indexType` is used as it is, without IndexTypeOf, so a plain or pass-through node has to be
// asked for as kNetwork. A type without a set counts as free.
int CTopologyStorage::IsNodePositionFree(int indexType, const AcGePoint3d& position) const {
    if (indexType == NodeType::kAdditionalPoint) return 1;
    const auto& positions = FindShared(m_positions, indexType);
    return !positions || !positions->contains(CCoordinateKey(position));
}

void CTopologyStorage::ResetPositionIndex() {
    // Puts in new sets and does not empty the old ones, so a pointer obtained earlier from
    // GetPositionIndex keeps the old positions and no longer follows the storage.
    for (const int indexType : kIndexTypes) m_positions[indexType] = boost::make_shared<PositionSet>();
}

void CTopologyStorage::IndexNodePositions() {
    for (const auto& [guid, node] : GetNodeMap()) AddPositionKey(node->GetNodeType(), node->GetPosition());
}

}  // namespace TevGis::Topology
