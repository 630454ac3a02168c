// The hub through which the framework reports what it changes.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "host/database/object_id.h"
#include "host/os/cstring.h"
#include "host/os/types.h"

namespace TevGis {
class IFrameworkEventResponder;
}

namespace TevGis::Notification {

class CPublisher;
class CSubscriber;

// The kind of object that a notice is about.
inline constexpr int kNodeObject = 1;
inline constexpr int kSectionObject = 2;
// The change code of a notice about changed or removed values.
inline constexpr int kDataChange = 2;

class CNotificationFramework {
public:
    static CNotificationFramework* GetInstance();

    CNotificationFramework(const CNotificationFramework&) = delete;
    CNotificationFramework& operator=(const CNotificationFramework&) = delete;

    BOOL IsOperationRunning() const { return !m_operationName.IsEmpty(); }
    CString GetOperationName() const { return m_operationName; }

    // While suspended, publishers notify nobody.
    int IsSuspended() const { return m_suspended; }
    void SetSuspended(int suspended) { m_suspended = suspended; }

    // A publisher that lives as long as the hub; null when the name is null or taken.
    CPublisher* CreatePublisher(const wchar_t* name);
    // Creates the publisher when there is none of that name.
    CPublisher* GetPublisher(const wchar_t* name);
    CPublisher* GetUndoPublisher();
    // Registers a publisher that stays its maker's.
    BOOL AddPublisher(CPublisher* publisher);
    void RemovePublisher(std::wstring_view name);

    BOOL Subscribe(std::wstring_view publisherName, CSubscriber* subscriber);
    BOOL Unsubscribe(std::wstring_view publisherName, CSubscriber* subscriber);
    void UnsubscribeAll(CSubscriber* subscriber);

    // Responders stay their makers' and are found by name without regard to case.
    void AddResponder(IFrameworkEventResponder* responder);
    void RemoveResponder(IFrameworkEventResponder* responder);
    void ActivateAllResponders();
    void DeactivateAllResponders();
    void ActivateResponder(std::wstring_view name);
    void DeactivateResponder(std::wstring_view name);
    int GetResponderState(std::wstring_view name) const;

    // Where the editor and the catalogs report. Nothing in this module listens, so the notices end here.
    void NotifyObjectCreated(int /*kind*/, const void* /*object*/, const void* /*source*/) {}
    void NotifyObjectWillChange(int /*kind*/, AcDbObjectId, const void* /*object*/) {}
    void NotifyObjectModified(int /*kind*/, AcDbObjectId, const void* /*object*/, int /*change*/,
                              std::wstring_view /*dataId*/) {}
    void NotifyObjectAdded(int /*kind*/, AcDbObjectId, const void* /*object*/) {}
    void NotifyDataRemoved(int /*kind*/, AcDbObjectId, const void* /*object*/, int /*change*/,
                           const void* /*definitions*/) {}
    void NotifyCatalogSaved(std::wstring_view /*catalog*/) {}
    void NotifyUpdateStarted() {}
    void NotifyUpdateEnded() {}

private:
    CNotificationFramework();
    ~CNotificationFramework();

    CPublisher* FindPublisher(std::wstring_view name) const;
    IFrameworkEventResponder* FindResponder(std::wstring_view name) const;

    int m_suspended = 0;
    CString m_operationName;
    std::map<CString, CPublisher*, std::less<>> m_publishers;
    std::vector<std::unique_ptr<CPublisher>> m_createdPublishers;
    std::vector<IFrameworkEventResponder*> m_responders;
};

// Marks the extent of a framework operation. This module records none, so no command is ever turned away.
class [[maybe_unused]] COperationScope {
public:
    explicit COperationScope(std::wstring_view /*operationName*/) {}
};

}  // namespace TevGis::Notification
