/*
 * Keeps subscribers in a map sorted by order number and calls them in that sequence.
 */
#include "data/notification/publisher.h"

#include <algorithm>

#include "data/notification/notification_framework.h"

namespace TevGis::Notification {

CPublisher::Subscribers::const_iterator CPublisher::Find(const CSubscriber* subscriber) const {
    // Searches by pointer, not by key, because SetOrder may have changed the number since the
    // subscription.
    return std::ranges::find(m_subscribers, subscriber, &Subscribers::value_type::second);
}

void CPublisher::AddSubscriber(CSubscriber* subscriber) {
    if (subscriber && Find(subscriber) == m_subscribers.end())
        m_subscribers.emplace(subscriber->GetOrder(), subscriber);
}

void CPublisher::RemoveSubscriber(CSubscriber* subscriber) {
    if (const auto found = Find(subscriber); found != m_subscribers.end()) m_subscribers.erase(found);
}

void CPublisher::Publish(int64_t first, int64_t second) {
    if (CNotificationFramework::GetInstance()->IsSuspended()) return;
    // Walks the live map, so a handler that removed its own entry would invalidate the iterator.
    for (const auto& [order, subscriber] : m_subscribers) subscriber->Notify(this, first, second);
}

}  // namespace TevGis::Notification
