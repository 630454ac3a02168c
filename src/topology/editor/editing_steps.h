// The small steps that the editor's operations have in common.
#pragma once

#include <string_view>

#include "data/notification/notification_framework.h"
#include "host/geometry/point.h"
#include "host/os/cstring.h"

namespace TevGis::Topology {

class CEntity;
class CTopologyStorage;

// Null while no network is open.
CTopologyStorage* CurrentNetworkStorage();

CString GivenOrNewGuid(const wchar_t* guid);

// Whether the two are one point in plan, within the editor's tolerance.
bool CoincideInPlan(const AcGePoint3d& a, const AcGePoint3d& b);

Notification::CNotificationFramework& Notices();
// Tells it that a value of a node or a section changed.
void PublishValueChange(const CEntity& entity, std::wstring_view dataId);

}  // namespace TevGis::Topology
