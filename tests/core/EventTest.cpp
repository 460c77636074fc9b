/*
 * Checks how an event finds its handlers and what those handlers may do while it is calling them.
 * Listener sums what it receives, so each test can tell from the totals which handlers ran.
 */
#include "core/Event.h"

#include <gtest/gtest.h>

namespace Corvanta {
namespace {

struct Listener : Tracked {
    void Add(int amount) { Sum += amount; }
    void Subtract(int amount) { Sum -= amount; }

    int Sum = 0;
};

TEST(Event, AHandlerIsIdentifiedByTargetAndMethod) {
    Event<int> event;
    Listener first, second;
    event.Add(&first, &Listener::Add);
    event.Add(&first, &Listener::Subtract);
    event.Add(&second, &Listener::Subtract);
    event.Remove(&first, &Listener::Subtract);
    // The second removal finds nothing and must leave the rest alone: first keeps Add and ends at
    // 3, second keeps Subtract and ends at -3.
    event.Remove(&first, &Listener::Subtract);
    event(3);
    EXPECT_EQ(first.Sum, 3);
    EXPECT_EQ(second.Sum, -3);
}

TEST(Event, AHandlerMayRemoveItselfAddOthersAndDestroyTargets) {
    Event<int> event;
    Listener once, late;
    auto doomed = std::make_unique<Listener>();
    const Weak handle(doomed.get());
    // Changes the handler list in the middle of a call. event(1) reaches once but not the newly
    // added late; event(10) reaches late alone, so the sums are 1 and 10.
    event.Add(&once, [&](int amount) {
        event.RemoveAll(&once);
        event.Add(&late, &Listener::Add);
        once.Add(amount);
    });
    event.Add(doomed.get(), [&](int) { doomed.reset(); });
    event.Add(doomed.get(), [](int) { FAIL() << "called on a dead target"; });

    event(1);
    event(10);
    EXPECT_EQ(once.Sum, 1);
    EXPECT_EQ(late.Sum, 10);
    // The weak handle outlives its target, and using it then throws instead of touching freed
    // memory.
    EXPECT_THROW(handle->Add(1), std::logic_error);
}

TEST(Event, AHandlerMayDestroyTheEvent) {
    auto event = std::make_unique<Event<>>();
    event->Add(nullptr, [&] { event.reset(); });
    event->Add(nullptr, [] { FAIL() << "called by a dead event"; });
    (*event)();
}

} // namespace
} // namespace Corvanta
