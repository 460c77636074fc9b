#include "server/http/WorkQueue.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <random>
#include <set>

namespace Corvanta {
namespace {

using Server::WorkQueue;

/// A hashing queue of 2 threads and 6 waiting, whose pieces take turns by three keys, as the hub's take turns
/// by /32, /48 and /64, and have an account's key besides; driven by random steps from a seed, with what it
/// should hold kept beside it.
struct RandomSteps {
    static constexpr int kThreads = 2;
    std::mt19937 Random;
    WorkQueue Queue{kThreads + 6, {.Turns = 3, .Most = {5, 4, 3}}};
    std::map<WorkQueue::Ticket, WorkQueue::Keys> Waiting, Running;
    std::vector<std::string> Steps;

    explicit RandomSteps(unsigned seed) : Random(seed) {}

    int Pick(int count) { return std::uniform_int_distribution(0, count - 1)(Random); }

    /// Few keys at each depth, so that groups fill, empty and give up places all the time; now and then a
    /// piece with fewer keys than the turns, as one whose sender is no address.
    WorkQueue::Keys NewKeys() {
        WorkQueue::Keys keys{fmt::format("W{0}", Pick(3)), fmt::format("M{0}", Pick(3)),
                             fmt::format("n{0}", Pick(4)), fmt::format("a{0}", Pick(6))};
        if (Pick(10) == 0)
            keys.resize(size_t(Pick(3)));
        return keys;
    }

    int HeldBy(const std::string& key) const {
        int held = 0;
        for (const auto* pieces : {&Waiting, &Running})
            for (const auto& [ticket, keys] : *pieces)
                held += int(std::ranges::count(keys, key));
        return held;
    }

    /// Whether a piece of those keys must be taken: the queue has room and none of its keys has its share.
    bool MustTake(const WorkQueue::Keys& keys) const {
        const int most[] = {5, 4, 3, 3};
        if (int(Waiting.size() + Running.size()) >= kThreads + 6)
            return false;
        for (size_t position = 0; position < keys.size(); ++position)
            if (HeldBy(keys[position]) >= most[std::min<size_t>(position, 3)])
                return false;
        return true;
    }

    void Arrive() {
        WorkQueue::Keys keys = NewKeys();
        const bool mustTake = MustTake(keys);
        const WorkQueue::Added added = Queue.Add(keys);
        Steps.push_back(fmt::format("add {0}: {1}{2}", fmt::join(keys, "/"),
                                    added.Queued ? fmt::format("queued {0}", *added.Queued) : "refused",
                                    added.PutOut ? fmt::format(", put out {0}", *added.PutOut) : ""));
        if (mustTake)
            ASSERT_TRUE(added.Queued && !added.PutOut) << "refused or put another out with room to spare";
        if (added.PutOut) {
            ASSERT_TRUE(added.Queued) << "put out for nothing";
            ASSERT_EQ(Waiting.erase(*added.PutOut), 1U) << "put out one that was not waiting";
        }
        if (added.Queued)
            ASSERT_TRUE(Waiting.emplace(*added.Queued, keys).second);
    }

    void Start() {
        const WorkQueue::Ticket ticket = Queue.Start();
        Steps.push_back(fmt::format("start {0}", ticket));
        const auto waiting = Waiting.find(ticket);
        ASSERT_NE(waiting, Waiting.end()) << "started one that was not waiting";
        Running.insert(*waiting);
        Waiting.erase(waiting);
    }

    void Finish() {
        auto running = Running.begin();
        std::advance(running, Pick(int(Running.size())));
        Steps.push_back(fmt::format("finish {0}", running->first));
        Queue.Finish(running->first);
        Running.erase(running);
    }

    std::string Trace() const { return fmt::format("{0}", fmt::join(Steps, "\n")); }
};

// Random arrivals, starts and ends of pieces with few nested keys, so that groups fill and empty and pieces
// take one another's places all the time: after every step the queue's invariants hold, it holds the pieces
// that it took and no others, it refuses nothing while it has room for the piece's keys, and every piece that
// it took is served in the end or put out to make room for another.
TEST(WorkQueue, ItsBookkeepingHoldsAfterEveryStepOfRandomArrivalsEndsAndTakenPlaces) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        RandomSteps steps(seed);
        for (int step = 0; step < 400; ++step) {
            const int choice = steps.Pick(10);
            if (choice < 5)
                steps.Arrive();
            else if (choice < 8 && steps.Queue.IsWaiting() && steps.Running.size() < RandomSteps::kThreads)
                steps.Start();
            else if (!steps.Running.empty())
                steps.Finish();
            ASSERT_FALSE(testing::Test::HasFatalFailure()) << "seed " << seed << "\n" << steps.Trace();
            ASSERT_EQ(steps.Queue.Broken(), "") << "seed " << seed << "\n" << steps.Trace();
            ASSERT_EQ(steps.Queue.Pending(), int(steps.Waiting.size() + steps.Running.size()))
                << "seed " << seed;
            ASSERT_EQ(steps.Queue.IsWaiting(), !steps.Waiting.empty()) << "seed " << seed;
        }
        while (!steps.Running.empty())
            steps.Finish();
        while (steps.Queue.IsWaiting()) {
            steps.Start();
            ASSERT_FALSE(testing::Test::HasFatalFailure()) << "seed " << seed << "\n" << steps.Trace();
            steps.Finish();
        }
        EXPECT_THAT(steps.Waiting, testing::IsEmpty()) << "seed " << seed << ": never served";
        EXPECT_EQ(steps.Queue.Broken(), "") << "seed " << seed;
        EXPECT_EQ(steps.Queue.Pending(), 0);
    }
}

// The one waiting piece of a /32 is in another /48 than a newcomer's, and was served more lately: the
// newcomer takes its place, and the /32, which it leaves with none waiting, takes one turn, the newcomer's.
TEST(WorkQueue, ANewcomerThatEmptiesItsOwnWiderNetworkTakesOneTurnThere) {
    WorkQueue queue(2, {.Turns = 3, .Most = {9}});
    ASSERT_TRUE(queue.Add({"S", "S2", "s2"}).Queued);
    queue.Finish(queue.Start()); // S2 has been served
    const auto running = queue.Add({"T", "T1", "t1"}).Queued;
    ASSERT_EQ(queue.Start(), *running);
    const auto waiting = queue.Add({"S", "S2", "s2"}).Queued;
    const WorkQueue::Added newcomer = queue.Add({"S", "S1", "s1"});
    ASSERT_TRUE(newcomer.Queued);
    EXPECT_EQ(newcomer.PutOut, waiting);
    EXPECT_EQ(queue.Broken(), "");
    EXPECT_EQ(queue.Start(), *newcomer.Queued);
    EXPECT_FALSE(queue.IsWaiting());
    EXPECT_EQ(queue.Broken(), "");
}

// A /32 served once, long ago, waits as one never served: a flood's fresh /32s, which have never been served,
// do not take its place for it, nor it theirs; one served since comes back to a full queue.
TEST(WorkQueue, AKeyServedLongAgoWaitsAsOneNeverServed) {
    WorkQueue queue(3, {.Turns = 3, .Most = {9}});
    ASSERT_TRUE(queue.Add({"H", "H1", "h"}).Queued);
    queue.Finish(queue.Start());
    for (int other = 0; other < 13; ++other) {
        ASSERT_TRUE(queue.Add({fmt::format("X{0}", other), "X", "x"}).Queued);
        queue.Finish(queue.Start());
    }
    const auto served = queue.Add({"X0", "X", "x"}).Queued;
    ASSERT_EQ(queue.Start(), served);
    const auto honest = queue.Add({"H", "H1", "h"}).Queued;
    ASSERT_TRUE(queue.Add({"F0", "F", "f"}).Queued);
    const WorkQueue::Added fresh = queue.Add({"F1", "F", "f"});
    EXPECT_FALSE(fresh.Queued) << "as many waiting as every other, and none served of late";
    EXPECT_FALSE(fresh.PutOut);
    queue.Finish(*served);
    EXPECT_TRUE(queue.Add({"X1", "X", "x"}).Queued);
    EXPECT_FALSE(queue.Add({"X0", "X", "x"}).Queued) << "served of late";
    EXPECT_EQ(queue.Start(), honest);
    EXPECT_EQ(queue.Broken(), "");
}

} // namespace
} // namespace Corvanta
