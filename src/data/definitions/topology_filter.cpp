// Turns a data definition's topology filter into the pairs of topology type and function that it stands for.

#include "data/config/module_configuration.h"
#include "data/config/topology_configuration.h"
#include "data/definitions/data_definition.h"
#include "foundation/text/string_lists.h"
#include "host/os/numbers.h"

namespace TevGis::Data {
namespace {

// Written after a topology's name in a filter, it selects all functions of that topology.
constexpr int kEveryFunction = -1;

void AddEveryFunction(CDataDefinition::Topologies& pairs, const CTopology& topology) {
    // A topology without functions still gets one pair, with function 0, so that it is not lost
    // from the result.
    if (topology.GetFunctions().empty()) pairs.emplace_back(topology.GetTopologyType(), 0);
    for (const auto& function : topology.GetFunctions())
        pairs.emplace_back(topology.GetTopologyType(), function->GetId());
}

}  // namespace

int CDataDefinition::SetTopologies(std::wstring_view filter) {
    m_topologies.clear();
    const CTopologyConfiguration& configuration = *CModuleConfiguration::GetInstance()->GetTopologyConfiguration();
    CString text = filter;
    text.Trim().Replace(L" ", L"");
    if (text.IsEmpty()) {
        for (const auto& topology : configuration.GetTopologies()) AddEveryFunction(m_topologies, *topology);
        return 1;
    }

    text.Replace(L"(", L"");
    text.Replace(L")", L"");
    // For example, "(A:3),(B:-1)" has become "A:3,B:-1" here. It gives A's type with function 3,
    // then one pair for each function of B. A piece without a colon is skipped.
    for (const CString& piece : SplitString(text, L',')) {
        const CStringArray parts = SplitString(piece, L':');
        if (parts.GetSize() < 2) continue;

        boost::shared_ptr<CTopology> topology;
        // An unknown name ends the work with 0, and the pairs added before it stay in the list.
        if (!configuration.GetTopologyByName(topology, parts[0])) return 0;
        if (const int function = _wtoi(parts[1]); function == kEveryFunction) {
            AddEveryFunction(m_topologies, *topology);
        } else {
            m_topologies.emplace_back(topology->GetTopologyType(), function);
        }
    }
    return 1;
}

}  // namespace TevGis::Data
