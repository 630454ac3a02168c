// Remembers where the nodes of each type stand.
#pragma once

#include <map>

#include "topology/storage/topology_storage.h"

namespace TevGis::Topology {

// A point is its x and y. A null storage is the auxiliary storage of the current document.
class CNodePositionCache {
public:
    boost::shared_ptr<PositionSet> GetOrCreateSet(int nodeType);
    // Adds the storage's positions when the set is empty or `rebuild` asks for it; nothing is ever removed.
    boost::shared_ptr<PositionSet> GetSet(int nodeType, int rebuild, CTopologyStorage* storage);
    void AddPosition(const double* point, int nodeType);
    bool HasPosition(const double* point, int nodeType, int rebuild, CTopologyStorage* storage);

private:
    std::map<int, boost::shared_ptr<PositionSet>> m_sets;
};

}  // namespace TevGis::Topology
