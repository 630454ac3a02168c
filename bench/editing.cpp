/*
 * Times the topology editor as it creates one section for each node of a city. Every iteration
 * builds a new city, creates the sections within one network update and then checks how many were
 * stored.
 */
#include "bench/editing.h"

#include <chrono>
#include <stdexcept>

#include "bench/city.h"
#include "topology/editor/topo_editor.h"
#include "topology/storage/topology_multi_storage.h"
#include "topology/systems/system_manager.h"

using namespace TevGis;
using namespace TevGis::Topology;

void CreateSections(benchmark::State& state) {
    const int size = static_cast<int>(state.range());
    for ([[maybe_unused]] const auto iteration : state) {
        const City city(size);
        CTopoEditor& editor = *CTopoEditor::GetInstance();
        System::CGisSystem* system = System::CSystemManager::GetInstance()->GetCurrentSystem();

        // The clock covers the update from beginning to end, but neither the building of the city
        // nor the check. This needs a benchmark registered with manual time.
        const auto start = std::chrono::steady_clock::now();
        CTopoEditor::BeginNetworkUpdate(/*nested=*/0);
        for (int index = 0; index < size; ++index) {
            editor.CreateSection(city.Nodes()[index], city.Downstream(index), city.SectionValues(index), system);
        }
        CTopoEditor::EndNetworkUpdate(/*nested=*/0);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());

        if (std::ssize(CTopologyMultiStorage::GetInstance()->GetNetworkStorage()->GetSectionMap()) != size) {
            throw std::runtime_error("the editor did not store every section");
        }
    }
}
