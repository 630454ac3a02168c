/*
 * Fills two tables of definition pointers from the data configuration when the single instance is
 * created; from then on the getters only read the tables.
 */
#include "topology/entities/entity_data_definitions.h"

#include "data/definitions/data_configuration.h"
#include "host/os/format.h"

namespace TevGis::Topology {

CEntityDataDefinitions* CEntityDataDefinitions::GetInstance() {
    static CEntityDataDefinitions instance;
    return &instance;
}

CEntityDataDefinitions::CEntityDataDefinitions() {
    const Data::CDataConfiguration* configuration = Data::CDataConfiguration::GetInstance();
    for (size_t index = 0; index < kIds.size(); ++index)
        m_definitions[index] = configuration->GetDefinition(kIds[index]);
    for (int index = 1; index <= kTerrainElevationCount; ++index) {
        // Numbers start at 1 and slots at 0, so TERRAIN_ELEV_1 goes to slot 0 and TERRAIN_ELEV_10
        // to slot 9.
        m_terrainElevations[index - 1] = configuration->GetDefinition(FormatText(L"TERRAIN_ELEV_%d", index));
    }
}

CEntityDataDefinitions::Definition CEntityDataDefinitions::GetTerrainElev(int index) const {
    return index >= 1 && index <= kTerrainElevationCount ? m_terrainElevations[index - 1] : nullptr;
}

}  // namespace TevGis::Topology
