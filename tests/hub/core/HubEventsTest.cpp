/*
 * Pins down who is called, in what order and how often, when hub events, updateable values and the
 * message bus deliver to their subscribers. A shared listener appends what it hears to one string,
 * so a single comparison at the end of a test shows missing, repeated and misplaced calls alike.
 * Disposers end subscriptions on behalf of an owner, and a log capture collects the warnings and
 * errors raised on the way. The two dispatchers differ in one rule: an event refuses a handler it
 * already has, while the bus keeps it twice.
 */
#include "hub/core/bus/MessageBus.h"
#include "hub/core/bus/Messages.h"
#include "hub/core/events/HubEvent.h"
#include "hub/core/events/Updateable.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using VLW::Hub::Event;
using namespace Lumora::Core::Message;

struct Listener : Tracked {
    std::string Heard;
    // Must be set before OnNumberRemovingItself is subscribed, because that handler dereferences
    // it.
    Event<int>* Source = nullptr;

    void OnNumber(int number) { Heard += std::to_string(number); }
    void OnNumberRemovingItself(int number) {
        Heard += std::to_string(number);
        Source->Remove(this, &Listener::OnNumberRemovingItself);
    }
    void OnUpdate(const UpdateMessage& message) { Heard += fmt::format("u{}", message.DeltaTime); }
    void OnPaused(const ApplicationPausedMessage&) { Heard += "p"; }
};

TEST(HubEvent, AHandlerIsSubscribedOnceAndAFunctionByItsHandle) {
    Event<int> event{"IThing.OnNumber"};
    Listener listener;
    Disposer disposer;
    event.Add(&listener, &Listener::OnNumber);
    event.Add(&listener, &Listener::OnNumber, &disposer); // Refused, so the disposer holds nothing.
    const auto lambda = event.Add([&](int number) { listener.Heard += "l" + std::to_string(number); });
    event.Invoke(1);
    // Ends nothing, since the second Add was refused: 2 still reaches both subscribers. Each
    // number is heard by the listener before the lambda, giving "1l1" and then "2l2".
    disposer.Dispose();
    event.Invoke(2);
    event.Remove(lambda);
    event.Remove(&listener, &Listener::OnNumber);
    event.Remove(&listener, &Listener::OnNumber); // Not subscribed: nothing happens.
    event.Invoke(3);
    EXPECT_EQ(listener.Heard, "1l12l2");
}

TEST(HubEvent, ADisposerUndoesWhatItWasGivenAndEmptiesItsEvents) {
    Disposer owner;
    Event<int> event{"IThing.OnNumber", &owner};
    Listener listener;
    Disposer subscription;
    event.Add(&listener, &Listener::OnNumber, &subscription);
    subscription.Dispose();
    event.Invoke(1);
    event.Add(&listener, &Listener::OnNumber);
    // The event was constructed with this disposer, so disposing it drops the subscribers and 2
    // goes unheard.
    owner.Dispose();
    event.Invoke(2);
    EXPECT_FALSE(event.HasSubscribers());
    event.Add(&listener, &Listener::OnNumber); // Usable again after being emptied.
    event.Invoke(3);
    EXPECT_EQ(listener.Heard, "3");

    LogCapture log;
    // The owner has been disposed above. Adding to it now does not throw but leaves exactly one
    // warning.
    owner.Add([] {});
    EXPECT_THAT(log.Warnings, testing::ElementsAre("Disposer has already been disposed"));
}

TEST(HubEvent, AnInvocationVisitsTheSubscribersItBeganWith) {
    Event<int> event;
    Listener first, added;
    first.Source = &event;
    event.Add(&first, &Listener::OnNumberRemovingItself);
    // Runs in both invocations. The first adds a subscriber that must not hear 1; the second finds
    // it already subscribed, so 2 is heard once and not twice.
    event.Add([&](int) { event.Add(&added, &Listener::OnNumber); });
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(first.Heard, "1");
    EXPECT_EQ(added.Heard, "2");
}

TEST(HubEvent, AFailingSubscriberStopsTheCallAndIsLoggedByTheEventsName) {
    Event<int> event{"IThing.OnNumber"};
    std::string heard;
    event.Add([&](int) { heard += "a"; });
    event.Add([](int) { throw std::runtime_error("b failed"); });
    event.Add([&](int) { heard += "c"; });
    LogCapture log;
    // The error is logged and still reaches the caller, and the third subscriber is never called.
    EXPECT_THROW(event.Invoke(1), std::runtime_error);
    EXPECT_EQ(heard, "a");
    EXPECT_THAT(log.Errors, testing::ElementsAre("Unhandled Exception in event [IThing.OnNumber]"));
}

TEST(HubEvent, ASubscriberThatIsGoneIsNotCalled) {
    Event<int> event;
    auto listener = std::make_unique<Listener>();
    event.Add(listener.get(), &Listener::OnNumber);
    // The listener goes without unsubscribing, so the event itself has to notice that its target
    // no longer exists.
    listener.reset();
    EXPECT_NO_THROW(event.Invoke(1));
}

TEST(Updateable, TellsOfChangesOnly) {
    VLW::Hub::Updateable<std::string> token;
    std::vector<std::string> heard;
    // With true the subscriber hears the current value at once; with false it hears later changes
    // only. Setting an equal value tells neither of them.
    token.Subscribe([&](std::string value) { heard.push_back("now " + value); }, true);
    token.Subscribe([&](std::string value) { heard.push_back(value); }, false);
    token.SetValue("");
    token.SetValue("abc");
    token.SetValue("abc");
    EXPECT_THAT(heard, testing::ElementsAre("now ", "now abc", "abc"));
    EXPECT_EQ(token.Value(), "abc");
}

TEST(MessageBus, DeliversByExactTypeInOrderAndKeepsDuplicates) {
    MessageBus bus;
    bus.Broadcast(UpdateMessage::Instance(0.5f)); // Nobody has subscribed to anything.
    Listener listener;
    Disposer disposer;
    bus.SubscribeToMessage<UpdateMessage>(&listener, &Listener::OnUpdate);
    bus.SubscribeToMessage<UpdateMessage>(&listener, &Listener::OnUpdate, &disposer);
    bus.SubscribeToMessage<ApplicationPausedMessage>(&listener, &Listener::OnPaused);
    bus.Broadcast(UpdateMessage::Instance(0.5f));
    // Takes away one of the two equal subscriptions: 0.5 was heard twice, 1 is heard once, and
    // after the disposer ends the other one 2 is not heard at all.
    bus.UnsubscribeFromMessage<UpdateMessage>(&listener, &Listener::OnUpdate);
    bus.Broadcast(UpdateMessage::Instance(1));
    disposer.Dispose();
    bus.Broadcast(UpdateMessage::Instance(2));
    bus.Broadcast(ApplicationPausedMessage{});
    bus.Broadcast(ApplicationResumedMessage{});
    EXPECT_EQ(listener.Heard, "u0.5u0.5u1p");
}

TEST(MessageBus, AHandlerThatUnsubscribesDuringItsDeliveryEndsIt) {
    MessageBus bus;
    std::string heard;
    // Declared ahead of the handler, which captures it by reference and reads it only at a
    // broadcast, when the assignment has been made.
    Lumora::Core::MessageBus::MessageSubscription first;
    first = bus.SubscribeToMessage<UpdateMessage>(std::function([&](const UpdateMessage&) {
        heard += "a";
        bus.UnsubscribeFromMessage<UpdateMessage>(first);
    }));
    bus.SubscribeToMessage<UpdateMessage>(std::function([&](const UpdateMessage&) { heard += "b"; }));
    // The first handler writes "a", removes itself and so ends the delivery with an exception
    // before "b". The next broadcast finds the second handler alone, which makes "ab".
    EXPECT_THROW(bus.Broadcast(UpdateMessage::Instance(0)), std::logic_error);
    bus.Broadcast(UpdateMessage::Instance(0));
    EXPECT_EQ(heard, "ab");
}

} // namespace
} // namespace Corvanta
