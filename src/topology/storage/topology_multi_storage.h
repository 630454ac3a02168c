// The owner of the process's network topology and of each document's auxiliary topology and undo records.
#pragma once

#include <string_view>
#include <vector>

#include "topology/storage/document_data_manager.h"
#include "topology/storage/topology_storage.h"
#include "topology/storage/xml_handler_notifier.h"

namespace TevGis::Topology {

class CUndoStorage;

// Where a drawing stores its two topologies.
inline constexpr std::wstring_view kNetworkTopologyDictionary = L"TEVX_NETWORKTOPOLOGY";
inline constexpr std::wstring_view kAuxTopologyDictionary = L"TEVX_AUXTOPOLOGY";
inline constexpr std::wstring_view kTopologyKey = L"XML";

// The names by which LoadStep and RestoreStep know them, in any letter case.
inline constexpr std::wstring_view kNetworkTopologyName = L"NETWORK_TOPOLOGY";
inline constexpr std::wstring_view kAuxTopologyName = L"AUX_TOPOLOGY";

class CTopologyMultiStorage : public _CXMLHandlerNotifier {
public:
    static CTopologyMultiStorage* GetInstance();

    // Empty until one is set.
    boost::shared_ptr<CTopologyStorage>& GetNetworkStorage() { return m_networkStorage; }
    void SetNetworkStorage(const boost::shared_ptr<CTopologyStorage>& storage) { m_networkStorage = storage; }

    // These belong to the current document and working database. The storage is loaded on the first access.
    boost::shared_ptr<CTopologyStorage>& GetAuxStorage();
    boost::shared_ptr<CUndoStorage>& GetNetworkUndoStorage();
    boost::shared_ptr<CUndoStorage>& GetAuxUndoStorage();

    // Parse the text that was recorded under the step, and answer what the parse answers.
    int RestoreNetworkStorage(std::wstring_view step);
    int RestoreAuxStorage(std::wstring_view step);

    void RestoreStep(boost::shared_ptr<CString> name, const CString& step) override;
    void OnNotify(boost::shared_ptr<CString> /*name*/) override {}
    void LoadStep(boost::shared_ptr<CString> name, const CString& step) override;

private:
    CTopologyMultiStorage() = default;

    void LoadNetworkStep(const CString& step);
    void LoadAuxStep(const CString& step);

    boost::shared_ptr<CTopologyStorage> m_networkStorage;
    TEVDataManager<boost::shared_ptr<CUndoStorage>> m_networkUndoStorages;
    TEVDataManager<boost::shared_ptr<CTopologyStorage>> m_auxStorages;
    TEVDataManager<boost::shared_ptr<CUndoStorage>> m_auxUndoStorages;
};

// The entity of that GUID in the network topology; empty when it is missing or there is no network topology.
const NodePtr& FindNetworkNode(std::wstring_view guid);
const SectionPtr& FindNetworkSection(std::wstring_view guid);

// The auxiliary topology of the current document.
CTopologyStorage& CurrentAuxStorage();
// Appends the points of those GUIDs that it holds.
void FindAuxPoints(const CStringArray& guids, std::vector<NodePtr>& out);

}  // namespace TevGis::Topology
