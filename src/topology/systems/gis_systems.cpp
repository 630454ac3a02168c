/*
 * Finds systems, keeps track of the current one and hands the layer passes on to each system. The
 * current system is remembered by GUID and not by pointer, so the choice outlives a reload that
 * brings the same GUID back. Templates are picked by topology type and system function, and change
 * only the layer objects; the drawing follows when one of the layer passes runs. The passes drop
 * the answers of the single systems.
 */
#include "topology/systems/gis_systems.h"

#include <algorithm>

#include "data/config/layer_templates.h"

namespace TevGis::System {

namespace {

const Internal::CLayersetTemplates& LayerTemplates() {
    return *Internal::CLayerConfiguration::GetInstance()->GetLayersetTemplates();
}

}  // namespace

void CGisSystems::Clear() {
    m_systems.Clear();
    m_nextId = 1;
}

template <class Predicate>
CGisSystem* CGisSystems::FindFirst(Predicate matches) const {
    // Takes the first match in list order. The pointer is borrowed from the list's shared pointer,
    // so it must not be kept beyond the system's life.
    const auto found = std::ranges::find_if(m_systems, [&](const SystemPtr& system) { return matches(*system); });
    return found == m_systems.end() ? nullptr : found->get();
}

CGisSystem* CGisSystems::FindSystemByGuid(std::wstring_view guid) const {
    return m_systems.Find<&CGisSystem::GetGuid>(guid).get();
}

CGisSystem* CGisSystems::FindSystemByName(std::wstring_view name) const {
    return FindFirst([&](const CGisSystem& system) { return EqualNoCase(system.GetName(), name); });
}

CGisSystem* CGisSystems::FindSystemByLayerBaseName(std::wstring_view name) const {
    return FindFirst([&](const CGisSystem& system) { return EqualNoCase(system.GetLayerBaseName(), name); });
}

CGisSystem* CGisSystems::GetCurrentSystem() {
    // Once a GUID is set there is no way back to the active flag: when no system has that GUID,
    // the answer is null.
    if (!m_currentGuid.IsEmpty()) return FindSystemByGuid(m_currentGuid);
    CGisSystem* active = FindFirst([](const CGisSystem& system) { return system.GetActive() != 0; });
    // The first answer is remembered, so a later SetActive on another system does not change it;
    // SetCurrentSystem does.
    if (active) m_currentGuid = active->GetGuid();
    return active;
}

void CGisSystems::SetCurrentSystem(int id) {
    const CGisSystem* current = FindSystemById(id);
    if (!current) return;
    m_currentGuid = current->GetGuid();
    // Compares pointers and not ids, so of two systems with the same id only the one found above
    // becomes active.
    for (const SystemPtr& system : m_systems) system->SetActive(system.get() == current);
}

void CGisSystems::CreateMissingLayers() const {
    for (const SystemPtr& system : m_systems) system->CreateMissingLayers();
}

void CGisSystems::UpdateAllLayersInDrawing() const {
    for (const SystemPtr& system : m_systems) system->UpdateLayersInDrawing();
}

void CGisSystems::RenameAllLayersInDrawing() const {
    for (const SystemPtr& system : m_systems) system->RenameLayersInDrawing();
}

void CGisSystems::ApplyPendingLayers() const {
    for (const SystemPtr& system : m_systems) {
        // Systems without the flag are passed over, so their layers keep their names.
        if (system->GetPendingLayers()) system->MakeLayerNamesUnique();
    }
}

void CGisSystems::AddMissingLayersToAll() const {
    for (const SystemPtr& system : m_systems) AddMissingLayers(system.get());
}

void CGisSystems::AddMissingLayers(CGisSystem* system) {
    // Needs a template for this very pair of type and function; without one the system stays as it
    // is.
    const auto* layerSet = LayerTemplates().FindTemplate(system->GetTopologyType(), system->GetSystemFunction());
    if (!layerSet) return;
    for (const Internal::CLayerTemplate& layer : layerSet->layers) {
        // The layer's constructor leaves the message number out, so it is set here. Layers that
        // the system has already are not changed.
        if (!system->FindLayer(layer.reference)) system->AddLayerFrom(layer).SetMsgUI(layer.msgUI);
    }
}

void CGisSystems::ApplyLayerTemplates(CGisSystem* system) {
    const int type = system->GetTopologyType();
    const int function = system->GetSystemFunction();
    // A negative function, such as the -1 of a new system, means that none is set, so the type
    // alone decides.
    const auto* layerSet = function < 0 ? LayerTemplates().FindTemplateByTopologyType(type)
                                        : LayerTemplates().FindTemplate(type, function);
    if (!layerSet) return;
    for (const Internal::CLayerTemplate& layer : layerSet->layers) system->ApplyLayerTemplate(layer);
}

}  // namespace TevGis::System
