// The module configuration's way to the symbol blocks that the storages remember.
#include "data/config/module_configuration.h"
#include "topology/storage/topology_multi_storage.h"

namespace TevGis {

void CModuleConfiguration::ResetSymbolBlockCaches() {
    auto* const storages = Topology::CTopologyMultiStorage::GetInstance();
    if (const auto& network = storages->GetNetworkStorage()) network->ClearSymbolBlockCache();
    if (const auto& aux = storages->GetAuxStorage()) aux->ClearSymbolBlockCache();
}

}  // namespace TevGis
