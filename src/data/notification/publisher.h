// A named source of notices and those who listen to it.
#pragma once

#include <cstdint>
#include <map>

#include <boost/smart_ptr/shared_ptr.hpp>

#include "host/os/cstring.h"

namespace TevGis::Notification {

class CPublisher;

// Its owner unsubscribes it before destroying it.
class CSubscriber {
public:
    explicit CSubscriber(uint32_t order) : m_order(order) {}
    virtual ~CSubscriber() = default;

    // Must not subscribe to, or unsubscribe from, the publisher that is calling.
    virtual void Notify(CPublisher* publisher, int64_t first, int64_t second) = 0;

    uint32_t GetOrder() const { return m_order; }
    // Takes effect at the next subscription.
    void SetOrder(uint32_t order) { m_order = order; }

private:
    uint32_t m_order;
};

class CPublisher {
public:
    explicit CPublisher(const CString& name) : m_name(name) {}
    virtual ~CPublisher() = default;

    CString GetName() const { return m_name; }

    // Nothing when it is subscribed already.
    void AddSubscriber(CSubscriber* subscriber);
    void RemoveSubscriber(CSubscriber* subscriber);

    // Notifies by ascending order number, then in the order of subscription; nobody while the hub is suspended.
    void Publish(int64_t first, int64_t second);
    // The object's address is the first argument.
    void Publish(boost::shared_ptr<void> object) { Publish(reinterpret_cast<intptr_t>(object.get()), 0); }

private:
    using Subscribers = std::multimap<uint32_t, CSubscriber*>;

    Subscribers::const_iterator Find(const CSubscriber* subscriber) const;

    Subscribers m_subscribers;
    CString m_name;
};

}  // namespace TevGis::Notification
