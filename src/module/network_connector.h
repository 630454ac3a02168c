// What stands behind the exported connector: the systems, loaded once, and the topology of the last Open.
#pragma once

#include <vector>

#include <boost/smart_ptr/shared_ptr.hpp>

#include "kestil/connector.h"
#include "topology/storage/topology_storage.h"
#include "topology/systems/gis_systems.h"

namespace TevGis::Data {
class CDataDefinition;
}

// One instance serves all callers in the process. The lists it fills hold raw pointers to objects
// it keeps through shared ones.
class CNetworkConnector {
public:
    static CNetworkConnector& GetInstance();

    bool Open();
    bool IsOpen() const { return m_systems != nullptr; }
    // Releases only the systems, so that the next Open loads them again; the topology storage
    // stays until that Open replaces it.
    void Close() { m_systems.reset(); }

    bool GetSystems(std::vector<CKestilSystem*>& systems) const;
    void GetNodes(std::vector<CKestilNode*>& nodes, const CKestilSystem* system) const;
    void GetSections(std::vector<CKestilSection*>& sections, const CKestilSystem* system) const;

private:
    bool LoadTopology();
    bool BelongsTo(TevGis::Data::CDataDefinition* systemIdDefinition, const TevGis::Topology::CNode& node,
                   int systemId) const;

    // Null before the first Open and after Close, which is what IsOpen tests.
    boost::shared_ptr<TevGis::System::CGisSystems> m_systems;
    boost::shared_ptr<TevGis::Topology::CTopologyStorage> m_storage;
};
