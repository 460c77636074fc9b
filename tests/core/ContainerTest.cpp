/*
 * Checks a dependency container through small services whose constructor or Construct parameters
 * it has to fill. Driver and Guard need each other, so they show how a cycle is wired and when the
 * start and dispose calls come. Junction gathers a reference, an unbound pointer, a list and named
 * values from a child container and its parent. The last test reads the message of a resolve that
 * fails.
 */
#include "core/Container.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using Journal = std::vector<std::string>;
enum class Line { North, South };

struct ISignal {
    virtual ~ISignal() = default;
};
struct Lamp : Tracked, ISignal {};
struct Flag : ISignal {};
// Never defined or bound, so a pointer parameter of this type has to arrive as null instead of
// failing the resolve.
class NeverBound;
struct Guard;

struct Driver : IInitializable, IDisposable {
    explicit Driver(Journal& journal) : Notes(journal) {}
    // The partner comes through Construct and not the constructor, so both objects of the cycle
    // can exist before either is handed to the other.
    void Construct(Guard& guard) { Mate = &guard; }
    // With Mate still null the journal gets "too early", so the first test also proves that
    // Construct runs before Initialize.
    void Initialize() override { Notes.push_back(Mate ? "initialised" : "too early"); }
    void Dispose() override { Notes.push_back("disposed"); }

    Journal& Notes;
    Guard* Mate = nullptr;
};

struct Guard {
    void Construct(Driver& driver) { Mate = &driver; }

    Driver* Mate = nullptr;
};

struct Junction {
    Junction(const Lamp& lamp, NeverBound* absent, std::vector<ISignal*> all, Named<Flag, Line::South> south)
        : TheLamp(&lamp), Absent(absent), All(all), South(&south.Value) {}
    void Construct(Named<Flag, "Spare"> spare) { Spare = &spare.Value; }

    const Lamp* TheLamp;
    NeverBound* Absent;
    std::vector<ISignal*> All;
    Flag *South, *Spare = nullptr;
};

TEST(Container, ServicesThatTakeEachOtherResolveAndRunTheirLifeCycle) {
    Journal journal;
    {
        Container container;
        container.BindInstance(journal);
        container.Bind<Driver>();
        container.Bind<Guard>();
        container.Start();
        EXPECT_EQ(journal, Journal{"initialised"});
        EXPECT_EQ(container.Resolve<Guard>().Mate->Mate, &container.Resolve<Guard>());
    }
    // Leaving the block destroys the container, which must dispose the Driver. The journal is
    // declared outside, so it outlives both.
    EXPECT_EQ(journal, (Journal{"initialised", "disposed"}));
}

TEST(Container, EveryKindOfParameterIsServedThroughTheParent) {
    Container parent, child(&parent);
    Flag spare;
    parent.Bind<Lamp>().AlsoAs<ISignal>();
    parent.Bind<Flag>().WithId(Line::North);
    parent.Bind<Flag>().WithId(Line::South);
    child.BindInstance(spare).WithId("Spare");
    child.Bind<ISignal, Flag>();
    child.Bind<Junction>().Transient();

    const auto& junction = child.Resolve<Junction>();
    EXPECT_EQ(junction.TheLamp, &parent.Resolve<ISignal>());
    EXPECT_EQ(junction.Absent, nullptr);
    // The order counts: the child's own signal first, then the parent's Lamp.
    EXPECT_THAT(junction.All, testing::ElementsAre(&child.Resolve<ISignal>(), junction.TheLamp));
    EXPECT_EQ(junction.South, &parent.Resolve<Flag>(Line::South));
    EXPECT_EQ(junction.Spare, &spare);
    EXPECT_NE(&junction, &child.Resolve<Junction>());

    // With the child's binding gone, the same request falls through to the parent's Lamp.
    child.Unbind<ISignal>();
    EXPECT_EQ(&child.Resolve<ISignal>(), junction.TheLamp);
}

TEST(Container, AMissingBindingNamesTheTypeAndWhoAsked) {
    Container container;
    container.Bind<Driver>();
    container.Bind<Guard>();
    // Journal is unbound here. The second attempt must fail with the same message, so the first
    // may leave nothing behind that changes the answer.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT([&] { container.Resolve<Guard>(); },
                    testing::ThrowsMessage<InjectionException>(testing::MatchesRegex(
                        "No binding for std::vector.*by .*Driver, asked for by .*Guard")));
}

} // namespace
} // namespace Corvanta
