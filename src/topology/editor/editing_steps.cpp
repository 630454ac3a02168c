/*
 * Shared lookups that ask the singletons afresh on each call, a GUID fallback and a distance test.
 * Nothing is cached, so a caller gets the network that is current at that moment.
 */
#include "topology/editor/editing_steps.h"

#include "foundation/text/guid.h"
#include "topology/editor/topo_editor.h"
#include "topology/storage/topology_multi_storage.h"

namespace TevGis::Topology {

CTopologyStorage* CurrentNetworkStorage() {
    return CTopologyMultiStorage::GetInstance()->GetNetworkStorage().get();
}

CString GivenOrNewGuid(const wchar_t* guid) {
    // Only a null pointer brings a new GUID.
    return guid ? CString(guid) : CreateGuidString();
}

bool CoincideInPlan(const AcGePoint3d& a, const AcGePoint3d& b) {
    // Heights are dropped first, so points stacked above each other coincide.
    return InPlan(a).distanceTo(InPlan(b)) <= CTopoEditor::GetPointTolerance();
}

Notification::CNotificationFramework& Notices() {
    return *Notification::CNotificationFramework::GetInstance();
}

void PublishValueChange(const CEntity& entity, std::wstring_view dataId) {
    Notices().NotifyObjectModified(entity.GetEntityKind(), {}, &entity, Notification::kDataChange, dataId);
}

}  // namespace TevGis::Topology
