/*
 * Loads the drawing's systems and network topology and lists them for clients, optionally filtered
 * by system. Open keeps systems that are already held but builds a new topology storage each time,
 * first from batches and otherwise from a single stored XML text. The storage is also handed to
 * CTopologyMultiStorage, so both share one set of entities. The list methods append raw pointers,
 * which give the caller no share in the objects' lifetime.
 */
#include "module/network_connector.h"

#include <algorithm>
#include <optional>

#include <boost/make_shared.hpp>

#include "data/definitions/data_api.h"
#include "data/definitions/data_configuration.h"
#include "foundation/store/dictionary_storage.h"
#include "foundation/store/stored_xml.h"
#include "foundation/xml/xml_document.h"
#include "topology/entities/entity_keys.h"
#include "topology/storage/topology_multi_storage.h"

using namespace TevGis;
using namespace TevGis::Topology;

namespace {

// The definition of an entity's system id, looked up once for a whole list.
Data::CDataDefinition* SystemIdDefinition() {
    return Data::CDataConfiguration::GetInstance()->GetDefinition(L"SYSTEMID");
}

// Empty both when the lookup fails and when it yields a null value, so an entity without an id
// matches no system, whatever the number.
std::optional<Data::CDataBox> SystemIdOf(Data::CDataDefinition* definition, const CEntity& entity) {
    Data::CDataBox value;
    if (!Data::GetEntityData(definition, &entity, value) || value.IsNull()) return {};
    return value;
}

bool IsInSystem(Data::CDataDefinition* definition, const CSection& section, int systemId) {
    const std::optional<Data::CDataBox> ownId = SystemIdOf(definition, section);
    return ownId && ownId->GetShort() == systemId;
}

}  // namespace

CNetworkConnector& CNetworkConnector::GetInstance() {
    static CNetworkConnector connector;
    return connector;
}

bool CNetworkConnector::Open() {
    if (!m_systems) {
        // The set is held even when its load fails, so the next Open goes on to the topology.
        m_systems = boost::make_shared<System::CGisSystems>();
        if (!m_systems->Load()) return false;
    }
    return LoadTopology();
}

bool CNetworkConnector::LoadTopology() {
    // A repeated Open replaces the storage, so callers should fetch their lists again rather than
    // keep entity pointers from before.
    m_storage = boost::make_shared<CTopologyStorage>();
    if (m_storage->LoadInBatches(kNetworkTopologyDictionary)) {
        CTopologyMultiStorage::GetInstance()->SetNetworkStorage(m_storage);
        return true;
    }

    CString text;
    // A text that cannot be read does not count as a failure: Open still answers true.
    if (!CDictionaryStorage(AcDb::kForRead).ReadText(kNetworkTopologyDictionary, kTopologyKey, text)) return true;

    const CXmlDocument document(text);
    const bool isSound = CheckStoredXml(document, kNetworkTopologyDictionary, kTopologyKey);
    // The document is parsed and its storage shared even when the check finds it unsound. A false
    // result from here therefore does not mean that there is no topology.
    m_storage->ParseXml(document);
    CTopologyMultiStorage::GetInstance()->SetNetworkStorage(m_storage);
    return isSound;
}

bool CNetworkConnector::GetSystems(std::vector<CKestilSystem*>& systems) const {
    if (!m_systems) return false;
    for (const auto& system : m_systems->GetSystemList()) systems.push_back(system.get());
    return true;
}

// A shared node needs a system id like any other, but belongs to the systems of its sections.
bool CNetworkConnector::BelongsTo(Data::CDataDefinition* definition, const CNode& node, int systemId) const {
    const std::optional<Data::CDataBox> ownId = SystemIdOf(definition, node);
    if (!ownId) return false;
    if (!node.IsMultiSystem()) return ownId->GetShort() == systemId;
    // A shared node whose sections carry ids 3 and 5 is listed for both systems, whatever its own
    // id. Links whose section is not found, or has no id, are passed over.
    return std::ranges::any_of(node.GetConnectedSections(), [&](const auto& link) {
        const SectionPtr& section = m_storage->FindSectionRef(link.first);
        const Data::CDataBox* sectionId = section ? section->FindValue(Key::kSystemId) : nullptr;
        return sectionId && sectionId->GetShort() == systemId;
    });
}

void CNetworkConnector::GetNodes(std::vector<CKestilNode*>& nodes, const CKestilSystem* system) const {
    if (!m_storage) return;
    Data::CDataDefinition* const definition = SystemIdDefinition();
    for (const auto& [guid, node] : m_storage->GetNodeMap()) {
        // Without a system everything is listed, including entities that have no system id.
        if (!system || BelongsTo(definition, *node, system->getId())) nodes.push_back(node.get());
    }
}

void CNetworkConnector::GetSections(std::vector<CKestilSection*>& sections, const CKestilSystem* system) const {
    if (!m_storage) return;
    Data::CDataDefinition* const definition = SystemIdDefinition();
    for (const auto& [guid, section] : m_storage->GetSectionMap()) {
        if (!system || IsInSystem(definition, *section, system->getId())) sections.push_back(section.get());
    }
}
