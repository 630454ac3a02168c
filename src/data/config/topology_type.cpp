/*
 * Translates between topology type codes, their configuration names and their display messages
 * through one constant table, searched by name in one direction and by code in the other. A
 * separate rule picks the function id that goes with a topology type.
 */
#include "data/config/topology_type.h"

#include <algorithm>

#include "data/config/module_configuration.h"

namespace TevGis {
namespace {

struct NamedType {
    int type;
    std::wstring_view name;
    uint32_t displayMessage;
};

constexpr NamedType kTypes[] = {
    {kLineTopology, L"line", 5228},
    {kPolygonTopology, L"polygon", 5226},
    {kPointTopology, L"point", 5227},
    {kNonTopological, L"nontopo", 9302},
};

// Compares the whole code, not its bits, so a combination such as 1 | 2 = 3 finds nothing. The
// pointer refers to the constant table and stays valid.
const NamedType* FindType(int type) {
    const NamedType* found = std::ranges::find(kTypes, type, &NamedType::type);
    return found == std::end(kTypes) ? nullptr : found;
}

}  // namespace

int GetTopologyTypeFromName(const CString& name) {
    for (const NamedType& known : kTypes) {
        if (EqualNoCase(name, known.name)) return known.type;
    }
    return kNoTopology;
}

CString& GetTopologyTypeName(CString& out, int type) {
    const NamedType* known = FindType(type);
    return out = known ? CString(known->name) : CString();
}

CString& GetTopologyTypeDisplayName(CString& out, int type) {
    const NamedType* known = FindType(type);
    return out = known ? MessageText(known->displayMessage) : CString();
}

// For function 7, a line topology gives 7, a polygon topology 1000 and a point topology -1.
int MapTopologyFunction(int topologyType, int function) {
    constexpr int kPolygonFunction = 1000;
    if (topologyType == kPolygonTopology) return kPolygonFunction;
    return topologyType == kLineTopology ? function : -1;
}

}  // namespace TevGis
