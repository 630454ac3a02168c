/*
 * Keeps one set of positions per node type and fills it from a storage on demand. Adding and
 * testing a point both go through GetSet, which scans the storage while the set is still empty.
 */
#include "topology/entities/node_position_cache.h"

#include <boost/smart_ptr/make_shared_object.hpp>

#include "topology/storage/topology_multi_storage.h"

namespace TevGis::Topology {

namespace {

CCoordinateKey KeyOf(const double* point) {
    // Reads two doubles and fixes the height at 0, so points that differ only in height share a
    // key.
    return CCoordinateKey(AcGePoint3d(point[0], point[1], 0.0));
}

}  // namespace

boost::shared_ptr<PositionSet> CNodePositionCache::GetOrCreateSet(int nodeType) {
    auto& positions = m_sets[nodeType];
    if (!positions) positions = boost::make_shared<PositionSet>();
    return positions;
}

boost::shared_ptr<PositionSet> CNodePositionCache::GetSet(int nodeType, int rebuild, CTopologyStorage* storage) {
    auto positions = GetOrCreateSet(nodeType);
    if (!rebuild && !positions->empty()) return positions;

    for (const auto& [id, node] : (storage ? *storage : CurrentAuxStorage()).GetNodeByObjectIdMap()) {
        if (node->GetNodeType() == nodeType) positions->emplace(node->GetPosition());
    }
    return positions;
}

void CNodePositionCache::AddPosition(const double* point, int nodeType) {
    // The set is filled before the insert, since one added point would make it non-empty and stop
    // later calls from scanning.
    GetSet(nodeType, 0, nullptr)->insert(KeyOf(point));
}

bool CNodePositionCache::HasPosition(const double* point, int nodeType, int rebuild, CTopologyStorage* storage) {
    return GetSet(nodeType, rebuild, storage)->contains(KeyOf(point));
}

}  // namespace TevGis::Topology
