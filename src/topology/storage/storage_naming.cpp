// The four name generators of a storage.
#include <initializer_list>

#include <boost/smart_ptr/make_shared_object.hpp>

#include "data/config/module_configuration.h"
#include "topology/storage/name_set.h"
#include "topology/storage/topology_storage.h"

namespace TevGis::Topology {

namespace {

// The counter types of everything but nodes, which count by node type.
constexpr int kDefaultCounter = 0;
// Alignment names come from the array name set, so these types share its maps with
// kDefaultCounter. They must differ from it and from each other, because a repeated type would
// overwrite the earlier pattern.
constexpr int kMainAlignmentCounter = 1;
constexpr int kCrossAlignmentCounter = 2;

// One row of a name set's table. A row that leaves out suffixSetting gets a pattern that ends with
// the placeholder.
struct Counter {
    int type;
    std::wstring_view savedAs;
    std::wstring_view prefixSetting;
    std::wstring_view suffixSetting = {};
};

// An empty key never reaches the configuration and gives an empty text, which is how the alignment
// counters come to have no suffix.
CString Setting(std::wstring_view key) {
    CString text;
    if (!key.empty()) CModuleConfiguration::GetInstance()->GetSettingString(key, text);
    return text;
}

// The first counter is the default one.
boost::shared_ptr<CNameSet> MakeNameSet(std::wstring_view definitionId, int entityKinds,
                                        std::initializer_list<Counter> counters) {
    CNameSet::TextsByType patterns;
    CNameSet::TextsByType counterNames;
    for (const Counter& counter : counters) {
        // A prefix of "A-" and a suffix of "/1" give one text: "A-", the placeholder, "/1". The
        // name set is handed this pattern, not the two settings.
        patterns[counter.type] =
            Setting(counter.prefixSetting) + CNameSet::kPlaceholder + Setting(counter.suffixSetting);
        counterNames[counter.type] = counter.savedAs;
    }
    // The list must hold at least one counter, because the default type is read from its first
    // element.
    return boost::make_shared<CNameSet>(definitionId, patterns, entityKinds, counters.begin()->type, counterNames);
}

}  // namespace

// Builds all four sets from the settings as they are at this moment. Construction and assignment
// both come here, so assigning to a storage replaces its generators and carries no counters over
// from the source.
void CTopologyStorage::CreateNameSets() {
    m_nodeNames = MakeNameSet(L"ENTITY_NAME", kNodeEntity,
                              {{NodeType::kPlain, L"cntrMain", L"IME_GC_PREFIKS", L"IME_GC_SUFIKS"},
                               {NodeType::kPassThrough, L"cntrPlain", L"IME_SC_PREFIKS", L"IME_SC_SUFIKS"},
                               {NodeType::kGpPoint, L"cntrGP", L"GP_PREF", L"GP_SUFF"}});
    m_sectionNames = MakeNameSet(L"ENTITY_NAME", kSectionEntity,
                                 {{kDefaultCounter, L"cntrSection", L"IME_DIO_PREFIKS", L"IME_DIO_SUFIKS"}});
    m_branchNames = MakeNameSet(L"BRANCH_NAME", kSectionEntity,
                                {{kDefaultCounter, L"cntrBranch", L"IME_OGR_PREFIKS", L"IME_OGR_SUFIKS"}});
    m_arrayNames = MakeNameSet(L"ARRAY_NAME", kSectionEntity,
                               {{kDefaultCounter, L"cntrArray", L"IME_NIZ_PREFIKS", L"IME_NIZ_SUFIKS"},
                                {kMainAlignmentCounter, L"cntrMainAlgn", L"MAIN_ALIGNMENT_PREF"},
                                {kCrossAlignmentCounter, L"cntrCrossAlgn", L"MAIN_CALIGNMENT_PREF"}});
}

// Borrowed pointers for the loops below. The storage keeps owning the sets and CreateNameSets
// replaces them, so the array must not be kept.
std::array<CNameSet*, 4> CTopologyStorage::NameSets() const {
    return {m_nodeNames.get(), m_sectionNames.get(), m_branchNames.get(), m_arrayNames.get()};
}

CString& CTopologyStorage::NextMainNodeName(CString& out, bool peek) {
    return m_nodeNames->NextName(out, NodeType::kPlain, peek);
}

// Draws on the kPassThrough counter, which is saved as cntrPlain; kPlain belongs to
// NextMainNodeName and its cntrMain. Swapping the two types would swap the counters and their
// patterns as well.
CString& CTopologyStorage::NextPlainNodeName(CString& out, bool peek) {
    return m_nodeNames->NextName(out, NodeType::kPassThrough, peek);
}

CString& CTopologyStorage::NextGPPrefixNodeName(CString& out, bool peek) {
    return m_nodeNames->NextName(out, NodeType::kGpPoint, peek);
}

CString& CTopologyStorage::NextSectionName(CString& out, bool peek) {
    return m_sectionNames->NextDefaultName(out, peek);
}

CString& CTopologyStorage::NextBranchName(CString& out, bool peek) {
    return m_branchNames->NextDefaultName(out, peek);
}

CString& CTopologyStorage::NextArrayName(CString& out, bool peek) {
    return m_arrayNames->NextDefaultName(out, peek);
}

// Shares m_arrayNames with NextArrayName; only the counter type sets the two apart.
CString& CTopologyStorage::NextMainAlignmentName(CString& out, bool peek) {
    return m_arrayNames->NextName(out, kMainAlignmentCounter, peek);
}

CString& CTopologyStorage::NextCrossAlignmentName(CString& out, bool peek) {
    return m_arrayNames->NextName(out, kCrossAlignmentCounter, peek);
}

void CTopologyStorage::ReloadUsedNames() {
    for (CNameSet* names : NameSets()) names->FillUsedNames();
}

void CTopologyStorage::LoadNameCounters(System::CGisSystem* system) {
    for (CNameSet* names : NameSets()) names->LoadCounters(system);
}

void CTopologyStorage::SaveNameCounters(System::CGisSystem* system) const {
    for (const CNameSet* names : NameSets()) names->SaveCounters(system);
}

}  // namespace TevGis::Topology
