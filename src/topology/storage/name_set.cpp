/*
 * Builds names from a pattern and a counter, and tests each against a set of names in use. That
 * set is filled from the network when a name is asked for or claimed while it is empty. The
 * counters live in memory between LoadCounters and SaveCounters, which exchange them with system
 * properties.
 */
#include "topology/storage/name_set.h"

#include <climits>

#include "data/definitions/data_configuration.h"
#include "host/os/format.h"
#include "topology/storage/topology_multi_storage.h"
#include "topology/systems/gis_system.h"

namespace TevGis::Topology {

CNameSet::CNameSet(std::wstring_view definitionId, const TextsByType& patterns, int entityKinds, int defaultType,
                   const TextsByType& counterNames)
    : m_entityKinds(entityKinds), m_defaultType(defaultType), m_counterNames(counterNames) {
    // Without a definition the key stays empty, and FillUsedNames then collects nothing.
    if (const auto* definition = Data::CDataConfiguration::GetInstance()->GetDefinition(definitionId)) {
        m_dataKey = definition->GetEedTag();
    }
    for (const auto& [type, pattern] : patterns) SetPattern(type, pattern);
}

CString& CNameSet::NextName(CString& out, int counterType, bool peek) {
    if (m_usedNames.empty()) FillUsedNames();
    if (!m_patterns.contains(counterType)) return out = {};

    // Names in use are passed over: with pattern "N#", counter 4 and "N4" taken, the answer is
    // "N5" and the counter becomes 6. Stopping before INT_MAX keeps candidate + 1 from
    // overflowing.
    for (int candidate = GetCounter(counterType); candidate != INT_MAX; ++candidate) {
        GetPattern(out, counterType).Replace(kPlaceholder, FormatText(L"%d", candidate));
        if (IsNameUsed(out)) continue;
        if (!peek) SetCounter(counterType, candidate + 1);
        return out;
    }
    return out = {};
}

void CNameSet::ClaimName(const CString& name) {
    // The fill has to come first: with this name alone the set would no longer be empty, and
    // NextName would skip the fill.
    if (m_usedNames.empty()) FillUsedNames();
    AddUsedName(name);
}

void CNameSet::FillUsedNames() {
    // Cleared before the early return, so that without a network no names of an earlier fill
    // remain.
    ClearUsedNames();
    const auto& network = CTopologyMultiStorage::GetInstance()->GetNetworkStorage();
    if (!network || m_dataKey.IsEmpty()) return;

    const auto addNamesOf = [this](const auto& entities) {
        for (const auto& [id, entity] : entities) {
            if (const Data::CDataBox* name = entity->FindValue(m_dataKey)) AddUsedName(name->GetString());
        }
    };
    if (m_entityKinds & kNodeEntity) addNamesOf(network->GetNodeByObjectIdMap());
    if (m_entityKinds & kSectionEntity) addNamesOf(network->GetSectionByObjectIdMap());
}

CString& CNameSet::GetPattern(CString& out, int counterType) const {
    const auto entry = m_patterns.find(counterType);
    return out = entry != m_patterns.end() ? entry->second : CString();
}

void CNameSet::SetPattern(int counterType, const CString& pattern) {
    // "N" is stored as "N#". Without a placeholder each candidate would give the same name.
    m_patterns[counterType] = pattern.Find(kPlaceholder) >= 0 ? pattern : pattern + kPlaceholder;
}

int CNameSet::GetCounter(int counterType) const {
    const auto entry = m_counters.find(counterType);
    return entry != m_counters.end() ? entry->second : 0;
}

void CNameSet::LoadCounters(System::CGisSystem* system) {
    if (!system) return;
    for (const auto& [type, name] : m_counterNames) {
        Data::CDataBox counter;
        system->GetPropertyValue(counter, name);
        SetCounter(type, counter.HasValue() ? counter.GetShort() : 0);
    }
}

void CNameSet::SaveCounters(System::CGisSystem* system) const {
    if (!system) return;
    for (const auto& [type, name] : m_counterNames) system->SetPropertyValue(name, Data::CDataBox(GetCounter(type)));
}

}  // namespace TevGis::Topology
