/*
 * Edits GUID lists in two ways. The sorted pair pass the list through a std::set and return a new
 * one, while AppendIfNew changes the caller's list in place and keeps its order.
 */
#include "topology/entities/guid_list.h"

#include <algorithm>
#include <set>

namespace TevGis::Topology {

namespace {

CStringArray ListOf(const std::set<CString>& guids) {
    CStringArray list;
    for (const CString& guid : guids) list.Add(guid);
    return list;
}

}  // namespace

CStringArray SortedWith(const CStringArray& guids, const CString& guid) {
    std::set<CString> sorted(guids.begin(), guids.end());
    sorted.insert(guid);
    return ListOf(sorted);
}

CStringArray SortedWithout(const CStringArray& guids, std::wstring_view guid) {
    std::set<CString> sorted(guids.begin(), guids.end());
    // Erasing a GUID that is not listed does nothing, but the answer is still sorted.
    sorted.erase(guid);
    return ListOf(sorted);
}

bool AppendIfNew(CStringArray& guids, const CString& guid) {
    const auto isSame = [&guid](const CString& listed) { return EqualNoCase(listed, guid); };
    if (std::any_of(guids.begin(), guids.end(), isSame)) return false;
    guids.Add(guid);
    return true;
}

}  // namespace TevGis::Topology
