#include "topology/editor/editing_steps.h"

#include "data/notification/notification_framework.h"
#include "foundation/text/guid.h"
#include "topology/storage/topology_multi_storage.h"
#include "topology/systems/system_manager.h"

namespace TevGis::Topology {

CTopologyStorage* OpenNetwork() {
    return CTopologyMultiStorage::GetInstance()->GetNetworkStorage().get();
}

System::CGisSystem* GivenOrCurrent(System::CGisSystem* system) {
    return system ? system : System::CSystemManager::GetInstance()->GetCurrentSystem();
}

CString GivenOrNewGuid(const wchar_t* guid) {
    return guid ? CString(guid) : CreateGuidString();
}

void PublishValueChange(const CEntity& entity, std::wstring_view dataId) {
    Notification::CNotificationFramework::GetInstance()->NotifyObjectModified(entity.GetEntityKind(), {}, &entity,
                                                                              Notification::kDataChange, dataId);
}

}  // namespace TevGis::Topology
