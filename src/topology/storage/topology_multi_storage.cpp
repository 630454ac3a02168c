/*
 * Moves topology text between the drawing, the undo records and the storages. LoadStep reads the
 * drawing's dictionary, parses the text into the storage and records it under a step name;
 * RestoreStep parses a recorded text instead. The auxiliary storage and both undo records come
 * into being on first access, whereas the network storage has to be set, and the code here allows
 * for its absence. The free functions look entities up through the single instance.
 */
#include "topology/storage/topology_multi_storage.h"

#include <boost/smart_ptr/make_shared_object.hpp>

#include "foundation/cad/undo_pause.h"
#include "foundation/store/dictionary_storage.h"
#include "foundation/store/stored_xml.h"
#include "foundation/text/guid.h"
#include "foundation/xml/xml_document.h"
#include "host/editor/command_line.h"
#include "topology/storage/undo_storage.h"

namespace TevGis::Topology {

namespace {

constexpr std::wstring_view kLoadingNetworkMessage = L"\n===Loading topology database step %s";

// Returns the slot itself, filled if need be, so the undo storage getters never answer an empty
// pointer.
boost::shared_ptr<CUndoStorage>& Ensure(boost::shared_ptr<CUndoStorage>& record) {
    if (!record) record = boost::make_shared<CUndoStorage>();
    return record;
}

// Hands the topology that the drawing stores, if it stores one, to `load`, and records its text under the step.
template <class Load>
void LoadAndRecord(std::wstring_view dictionary, CUndoStorage& record, const CString& step, Load load) {
    CString text;
    if (CDictionaryStorage(AcDb::kForRead).ReadText(dictionary, kTopologyKey, text)) {
        const CXmlDocument document(text);
        CheckStoredXml(document, dictionary, kTopologyKey);
        load(document);
        const UndoPause undoBoundary;
    }
    // Also reached when the drawing stores no topology, so the step is in the record either way. A
    // load that throws leaves before this line and records nothing.
    record.RecordStep(step, text);
}

}  // namespace

CTopologyMultiStorage* CTopologyMultiStorage::GetInstance() {
    static CTopologyMultiStorage instance;
    return &instance;
}

boost::shared_ptr<CTopologyStorage>& CTopologyMultiStorage::GetAuxStorage() {
    auto& storage = m_auxStorages.GetCurrent();
    if (!storage) {
        // Entered before it is loaded, because the load asks for it.
        storage = boost::make_shared<CTopologyStorage>();
        // No caller supplies a step name here, so a new GUID serves as one. Nobody can ask for it
        // by name; the text is reached through FindStep's fallback to the oldest step.
        LoadStep(boost::make_shared<CString>(kAuxTopologyName), CreateGuidString());
    }
    return storage;
}

boost::shared_ptr<CUndoStorage>& CTopologyMultiStorage::GetNetworkUndoStorage() {
    return Ensure(m_networkUndoStorages.GetCurrent());
}

boost::shared_ptr<CUndoStorage>& CTopologyMultiStorage::GetAuxUndoStorage() {
    return Ensure(m_auxUndoStorages.GetCurrent());
}

// A name that matches neither topology is ignored.
void CTopologyMultiStorage::LoadStep(boost::shared_ptr<CString> name, const CString& step) {
    if (EqualNoCase(*name, kNetworkTopologyName)) LoadNetworkStep(step);
    if (EqualNoCase(*name, kAuxTopologyName)) LoadAuxStep(step);
}

void CTopologyMultiStorage::LoadNetworkStep(const CString& step) {
    acutPrintf(kLoadingNetworkMessage, step);
    LoadAndRecord(kNetworkTopologyDictionary, *GetNetworkUndoStorage(), step, [this](const CXmlDocument& document) {
        // The text is recorded even without a network storage, so one that is set later can still
        // be filled by RestoreNetworkStorage.
        if (!m_networkStorage) return;
        m_networkStorage->ParseXml(document);
        // Has to follow ParseXml, whose Clear leaves the name generators as they are.
        m_networkStorage->ReloadUsedNames();
    });
}

void CTopologyMultiStorage::LoadAuxStep(const CString& step) {
    acutPrintf(L"\n===Loading AUX topology database step %s===", step);
    // If this is the first access to the auxiliary storage, GetAuxStorage runs a load of its own
    // inside this one. For a step "A" the text is then parsed twice, and the record receives the
    // GUID step first and "A" after it.
    LoadAndRecord(kAuxTopologyDictionary, *GetAuxUndoStorage(), step,
                  [this](const CXmlDocument& document) { GetAuxStorage()->ParseXml(document); });
}

void CTopologyMultiStorage::RestoreStep(boost::shared_ptr<CString> name, const CString& step) {
    if (EqualNoCase(*name, kNetworkTopologyName)) {
        acutPrintf(kLoadingNetworkMessage, step);
        RestoreNetworkStorage(step);
    } else if (EqualNoCase(*name, kAuxTopologyName)) {
        acutPrintf(L"\n===Loading aux topology database step %s", step);
        RestoreAuxStorage(step);
    }
}

int CTopologyMultiStorage::RestoreNetworkStorage(std::wstring_view step) {
    // FindStep never answers null: an unknown step gives the oldest recorded text, or an empty one
    // when nothing is recorded. Without a network storage nothing is parsed.
    return m_networkStorage ? m_networkStorage->ParseXml(*GetNetworkUndoStorage()->FindStep(step)) : 0;
}

int CTopologyMultiStorage::RestoreAuxStorage(std::wstring_view step) {
    // A first access loads the storage, which records the step that an unknown one falls back to.
    CTopologyStorage& storage = *GetAuxStorage();
    return storage.ParseXml(*GetAuxUndoStorage()->FindStep(step));
}

const NodePtr& FindNetworkNode(std::wstring_view guid) {
    // Static, because the function returns a reference that must outlive the call. Both arms of
    // the conditional below are const lvalues, so no temporary is made.
    static const NodePtr kNone;
    const auto& network = CTopologyMultiStorage::GetInstance()->GetNetworkStorage();
    return network ? network->FindNodeRef(guid) : kNone;
}

const SectionPtr& FindNetworkSection(std::wstring_view guid) {
    static const SectionPtr kNone;
    const auto& network = CTopologyMultiStorage::GetInstance()->GetNetworkStorage();
    return network ? network->FindSectionRef(guid) : kNone;
}

// Answers from the remembered entry while the index's stamp and the GUID stay the same, which
// spares the search. A miss is remembered in the same way. The result refers to the entry that
// FindByGuid gave, not to a copy.
const NodePtr& CNetworkNodeMemo::Find(const CString& guid) const {
    static const NodePtr kNone;
    const auto& network = CTopologyMultiStorage::GetInstance()->GetNetworkStorage();
    if (!network) {  // an index's stamp is never 0, so the next network is looked up anew
        m_node = nullptr;
        m_stamp = 0;
        return kNone;
    }

    const CTopologyStorage::NodeIndex& index = network->GetNodeIndex();
    if (m_stamp != index.Stamp() || m_guid.GetString() != guid.GetString()) {
        m_entry = &index.FindByGuid(guid);
        m_node = m_entry->get();
        m_guid = guid;
        m_stamp = index.Stamp();
    }
    return *m_entry;
}

// The reference belongs to the document that is current at the time of the call, so fetch it again
// after a switch.
CTopologyStorage& CurrentAuxStorage() {
    return *CTopologyMultiStorage::GetInstance()->GetAuxStorage();
}

// Keeps the order of `guids`: an unknown GUID is skipped, and one that is listed twice adds its
// point twice.
void FindAuxPoints(const CStringArray& guids, std::vector<NodePtr>& out) {
    for (const CString& guid : guids) {
        if (const NodePtr& point = CurrentAuxStorage().FindNodeRef(guid)) out.push_back(point);
    }
}

}  // namespace TevGis::Topology
