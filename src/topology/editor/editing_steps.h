// The small steps that the editor's operations have in common.
#pragma once

#include <string_view>

#include "host/os/cstring.h"

namespace TevGis::Topology {

class CEntity;
class CTopologyStorage;

// Null while no network is open.
CTopologyStorage* OpenNetwork();

CString GivenOrNewGuid(const wchar_t* guid);

// Tells the notification framework that a value of a node or a section changed.
void PublishValueChange(const CEntity& entity, std::wstring_view dataId);

}  // namespace TevGis::Topology
