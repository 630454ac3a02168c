// The lists of GUIDs by which sections and drawing entities refer to the points that lie on them.
#pragma once

#include <string_view>

#include "host/os/string_array.h"

namespace TevGis::Topology {

// Both answer a list that is sorted and holds each GUID once. Letter case counts.
CStringArray SortedWith(const CStringArray& guids, const CString& guid);
CStringArray SortedWithout(const CStringArray& guids, std::wstring_view guid);

// Appends the GUID unless it is listed in some letter case, and answers whether it did.
bool AppendIfNew(CStringArray& guids, const CString& guid);

}  // namespace TevGis::Topology
