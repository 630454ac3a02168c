#include "data/notification/notification_framework.h"

#include <gmock/gmock.h>

#include "data/notification/event_responder.h"
#include "data/notification/publisher.h"

namespace TevGis::Notification {
namespace {

using testing::ElementsAre;

class Notifications : public testing::Test {
protected:
    struct Listener : CSubscriber {
        Listener(uint32_t order, std::vector<const Listener*>& calls) : CSubscriber(order), calls(calls) {}
        void Notify(CPublisher*, int64_t first, int64_t second) override {
            calls.push_back(this);
            arguments = {first, second};
        }

        std::vector<const Listener*>& calls;
        std::pair<int64_t, int64_t> arguments;
    };

    CNotificationFramework& hub = *CNotificationFramework::GetInstance();
    std::vector<const Listener*> calls;
};

TEST_F(Notifications, SubscribersHearOnceEachInTheirOrder) {
    Listener last(0xFFFFFFFF, calls), five(5, calls), one(1, calls), secondFive(5, calls);
    CPublisher* publisher = hub.GetUndoPublisher();
    for (Listener* listener : {&last, &five, &one, &secondFive, &five}) {
        EXPECT_TRUE(hub.Subscribe(L"::XML_UNDO::", listener));
    }
    one.SetOrder(9);
    hub.SetSuspended(1);
    publisher->Publish(1, 2);
    hub.SetSuspended(0);
    publisher->Publish(3, 4);
    EXPECT_THAT(calls, ElementsAre(&one, &five, &secondFive, &last));
    EXPECT_THAT(last.arguments, testing::Pair(3, 4));

    calls.clear();
    EXPECT_TRUE(hub.Unsubscribe(L"::XML_UNDO::", &one));
    hub.UnsubscribeAll(&five);
    const boost::shared_ptr<int> object(new int);
    publisher->Publish(object);
    EXPECT_THAT(calls, ElementsAre(&secondFive, &last));
    EXPECT_THAT(last.arguments, testing::Pair(reinterpret_cast<intptr_t>(object.get()), 0));
}

TEST_F(Notifications, ANameHasOnePublisher) {
    Listener listener(0, calls);
    EXPECT_FALSE(hub.Subscribe(L"name", &listener));
    CPublisher* created = hub.CreatePublisher(L"name");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(hub.CreatePublisher(L"name"), nullptr);
    EXPECT_EQ(hub.GetPublisher(nullptr), nullptr);
    EXPECT_EQ(hub.GetPublisher(L"name"), created);
    EXPECT_NE(hub.GetPublisher(L"NAME"), created);
    EXPECT_FALSE(hub.Subscribe(L"name", nullptr));

    CPublisher own(L"name");
    EXPECT_FALSE(hub.AddPublisher(&own));
    hub.RemovePublisher(created->GetName());
    EXPECT_TRUE(hub.AddPublisher(&own));
    EXPECT_EQ(hub.GetPublisher(L"name"), &own);
}

TEST_F(Notifications, OnlyEnabledRespondersBecomeActive) {
    IFrameworkEventResponder labels(L"Labels", 1, 0, 0, 1), twin(L"labels", 2, 0, 0, 1), disabled(L"Off", 3, 0, 1, 0);
    for (auto* responder : {&labels, &twin, &disabled}) hub.AddResponder(responder);
    hub.ActivateResponder(L"LABELS");
    EXPECT_EQ(labels.GetState(), 1);
    EXPECT_EQ(twin.GetState(), 0);
    hub.RemoveResponder(&labels);
    EXPECT_EQ(hub.GetResponderState(L"Labels"), 0);

    hub.ActivateAllResponders();
    EXPECT_EQ(hub.GetResponderState(L"Labels"), 1);
    EXPECT_EQ(hub.GetResponderState(L"Off"), 0);
    EXPECT_EQ(hub.GetResponderState(L"nobody"), 0);
    hub.DeactivateAllResponders();
    EXPECT_EQ(twin.GetState(), 0);
}

}  // namespace
}  // namespace TevGis::Notification
