/*
 * Keeps the publishers by name and the responders in a list, and passes subscriptions on to the
 * publisher they name. CreatePublisher makes a publisher that the hub owns, while AddPublisher
 * lists one that stays its maker's; both end up in the same map, so a lookup treats them alike.
 * The map and the responder list hold plain pointers, so makers must remove their objects here
 * before destroying them.
 */
#include "data/notification/notification_framework.h"

#include <algorithm>

#include "data/notification/event_responder.h"
#include "data/notification/publisher.h"

namespace TevGis::Notification {

// Defined here and not in the header, because destroying the owned publishers needs the complete
// CPublisher type.
CNotificationFramework::CNotificationFramework() = default;
CNotificationFramework::~CNotificationFramework() = default;

CNotificationFramework* CNotificationFramework::GetInstance() {
    static CNotificationFramework instance;
    return &instance;
}

CPublisher* CNotificationFramework::FindPublisher(std::wstring_view name) const {
    const auto found = m_publishers.find(name);
    return found == m_publishers.end() ? nullptr : found->second;
}

CPublisher* CNotificationFramework::CreatePublisher(const wchar_t* name) {
    // Testing the name first means that AddPublisher below finds it free, so no publisher is owned
    // without being listed.
    if (!name || FindPublisher(name)) return nullptr;
    CPublisher* publisher = m_createdPublishers.emplace_back(std::make_unique<CPublisher>(name)).get();
    AddPublisher(publisher);
    return publisher;
}

CPublisher* CNotificationFramework::GetPublisher(const wchar_t* name) {
    CPublisher* publisher = name ? FindPublisher(name) : nullptr;
    // A null name also gets here, and CreatePublisher answers it with null.
    return publisher ? publisher : CreatePublisher(name);
}

CPublisher* CNotificationFramework::GetUndoPublisher() {
    return GetPublisher(L"::XML_UNDO::");
}

BOOL CNotificationFramework::AddPublisher(CPublisher* publisher) {
    // emplace leaves an existing entry alone, so a second publisher of the same name is refused
    // and the first stays listed.
    return publisher && m_publishers.emplace(publisher->GetName(), publisher).second;
}

void CNotificationFramework::RemovePublisher(std::wstring_view name) {
    // Only the listing goes. A publisher that the hub created lives on, so pointers to it stay
    // valid, but GetPublisher then makes a new one without the old subscribers.
    m_publishers.erase(name);
}

BOOL CNotificationFramework::Subscribe(std::wstring_view publisherName, CSubscriber* subscriber) {
    CPublisher* publisher = FindPublisher(publisherName);
    if (!publisher || !subscriber) return FALSE;
    // A repeated subscription changes nothing and still returns TRUE.
    publisher->AddSubscriber(subscriber);
    return TRUE;
}

BOOL CNotificationFramework::Unsubscribe(std::wstring_view publisherName, CSubscriber* subscriber) {
    CPublisher* publisher = FindPublisher(publisherName);
    if (!publisher || !subscriber) return FALSE;
    publisher->RemoveSubscriber(subscriber);
    return TRUE;
}

void CNotificationFramework::UnsubscribeAll(CSubscriber* subscriber) {
    // Reaches listed publishers only; a subscription to one that was removed from the map has to
    // be ended at that publisher.
    for (const auto& [name, publisher] : m_publishers) publisher->RemoveSubscriber(subscriber);
}

void CNotificationFramework::AddResponder(IFrameworkEventResponder* responder) {
    if (responder) m_responders.push_back(responder);
}

void CNotificationFramework::RemoveResponder(IFrameworkEventResponder* responder) {
    const auto found = std::ranges::find(m_responders, responder);
    // Takes out one entry, so a responder that was added twice needs two removals.
    if (found != m_responders.end()) m_responders.erase(found);
}

IFrameworkEventResponder* CNotificationFramework::FindResponder(std::wstring_view name) const {
    // When several responders share a name, the one added first is found.
    const auto found = std::ranges::find_if(
        m_responders, [&](const auto* responder) { return EqualNoCase(responder->GetName(), name); });
    return found == m_responders.end() ? nullptr : *found;
}

void CNotificationFramework::ActivateAllResponders() {
    for (auto* responder : m_responders) responder->SetState(IFrameworkEventResponder::kActive);
}

void CNotificationFramework::DeactivateAllResponders() {
    for (auto* responder : m_responders) responder->SetState(IFrameworkEventResponder::kInactive);
}

void CNotificationFramework::ActivateResponder(std::wstring_view name) {
    if (auto* responder = FindResponder(name)) responder->SetState(IFrameworkEventResponder::kActive);
}

void CNotificationFramework::DeactivateResponder(std::wstring_view name) {
    if (auto* responder = FindResponder(name)) responder->SetState(IFrameworkEventResponder::kInactive);
}

int CNotificationFramework::GetResponderState(std::wstring_view name) const {
    const auto* responder = FindResponder(name);
    return responder ? responder->GetState() : IFrameworkEventResponder::kInactive;
}

}  // namespace TevGis::Notification
