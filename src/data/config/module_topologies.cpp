// The module configuration's access to the one topology configuration of the process.

#include <boost/make_shared.hpp>

#include "data/config/module_configuration.h"
#include "data/config/topology_configuration.h"

namespace TevGis {

CTopologyConfiguration* CModuleConfiguration::GetTopologyConfiguration() {
    if (!m_topologyConfiguration) {
        // Kept before it is read: the file is tried once, whatever comes of it.
        m_topologyConfiguration = boost::make_shared<CTopologyConfiguration>();
        m_topologyConfiguration->LoadFromFile(GetFolder(kSupportFolder) + L"topologyConfiguration.xml");
    }
    return m_topologyConfiguration.get();
}

CTopology* CModuleConfiguration::GetTopology(int topologyType) {
    boost::shared_ptr<CTopology> topology;
    return GetTopologyConfiguration()->GetTopology(topology, topologyType).get();
}

int CModuleConfiguration::GetTopologyTypeOfEntityType(int entityType) {
    for (const auto& topology : GetTopologyConfiguration()->GetTopologies()) {
        if (topology->GetEntityTypeMap().contains(entityType)) return topology->GetTopologyType();
    }
    return kNoTopology;
}

BOOL CModuleConfiguration::IsEntityTypeOfTopology(int entityType, int topologyType) {
    return GetTopologyTypeOfEntityType(entityType) == topologyType;
}

}  // namespace TevGis
