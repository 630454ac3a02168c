#include "topology/editor/editing_steps.h"

#include "data/notification/notification_framework.h"
#include "foundation/text/guid.h"
#include "topology/storage/topology_multi_storage.h"

namespace TevGis::Topology {

CTopologyStorage* OpenNetwork() {
    return CTopologyMultiStorage::GetInstance()->GetNetworkStorage().get();
}

CString GivenOrNewGuid(const wchar_t* guid) {
    return guid ? CString(guid) : CreateGuidString();
}

void PublishValueChange(const CEntity& entity, std::wstring_view dataId) {
    Notification::CNotificationFramework::GetInstance()->NotifyObjectModified(entity.GetEntityKind(), {}, &entity,
                                                                              Notification::kDataChange, dataId);
}

}  // namespace TevGis::Topology
