#include "server/hub/PasswordHashers.h"

#include "server/http/WorkPool.h"
#include "server/hub/Passwords.h"

#include <gmock/gmock.h>
#include <sodium.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

namespace Corvanta {
namespace {

using namespace Server;

/// The processes that this one has forked.
std::vector<pid_t> Children() {
    std::vector<pid_t> children;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
        for (std::ifstream file(task.path() / "children"); file;)
            if (pid_t child = 0; file >> child)
                children.push_back(child);
    return children;
}

struct PasswordHashersTest : testing::Test {
    void SetUp() override {
        m_Others = Children();
        PasswordHashers::Start(2);
    }
    void TearDown() override { PasswordHashers::Stop(); }

    /// The hashing processes: those forked since the test began, so that servers and databases that other
    /// tests of the same run left running are not taken for them.
    std::vector<pid_t> Hashers() const {
        std::vector<pid_t> hashers = Children();
        std::erase_if(hashers,
                      [&](pid_t child) { return std::ranges::find(m_Others, child) != m_Others.end(); });
        return hashers;
    }

    std::vector<pid_t> m_Others;
};

// The processes hash as the library does in this one, and check both ways.
TEST_F(PasswordHashersTest, HashAndCheckAsThePasswordLibraryDoes) {
    ASSERT_EQ(PasswordHashers::Count(), 2);
    const auto hash = PasswordHashers::Hash("correct horse 42");
    ASSERT_TRUE(hash);
    EXPECT_EQ(crypto_pwhash_str_verify(hash->c_str(), "correct horse 42", 16), 0);
    EXPECT_THAT(PasswordHashers::Matches(*hash, "correct horse 42"), testing::Optional(true));
    EXPECT_THAT(PasswordHashers::Matches(*hash, "correct horse 43"), testing::Optional(false));
    EXPECT_THAT(PasswordHashers::Matches(Passwords::Hash("wrong horse 7"), "wrong horse 7"),
                testing::Optional(true));
    EXPECT_THAT(PasswordHashers::Matches("not a hash", "correct horse 42"), testing::Optional(false));
}

// Neither a password too long for a process nor a process that dies costs a sign-in: the work is done here
// instead, and a process that died is not asked again.
TEST_F(PasswordHashersTest, WhatAProcessCannotDoIsDoneHere) {
    const std::string longest(4000, 'x');
    EXPECT_EQ(PasswordHashers::Hash(longest), std::nullopt);
    EXPECT_TRUE(Passwords::Matches(Passwords::Hash(longest), longest));
    EXPECT_EQ(PasswordHashers::Count(), 2);

    const auto hashers = Hashers();
    ASSERT_EQ(hashers.size(), 2u);
    for (const pid_t child : hashers)
        kill(child, SIGKILL);
    EXPECT_EQ(PasswordHashers::Hash("correct horse 42"), std::nullopt);
    EXPECT_EQ(PasswordHashers::Hash("correct horse 42"), std::nullopt);
    EXPECT_EQ(PasswordHashers::Count(), 0);
    EXPECT_TRUE(Passwords::Matches(Passwords::Hash("correct horse 42"), "correct horse 42"));
    EXPECT_THAT(Hashers(), testing::IsEmpty());
}

/// A hashing queue of one thread and 8 waiting, whose pieces take turns by their networks' /32, /48 and /64,
/// as the hub's do; the piece that runs first holds the thread until it is released.
struct HashingQueue : testing::Test {
    std::mutex Mutex;
    std::vector<std::string> Order, Refused;
    std::atomic<bool> IsRunning = false, IsReleased = false;
    std::atomic<int> Answered = 0;
    std::optional<WorkPool> Pool;

    /// Each key at most as many as `most` says, by its position.
    void Start(std::vector<int> most) {
        Pool.emplace(
            1, 8, [](std::function<void()> result) { result(); }, WorkPool::Sharing{3, std::move(most)});
    }
    ~HashingQueue() override { IsReleased = true; }

    /// Every key at most `most` running or waiting, whatever its place, as a pool that takes no turns by
    /// networks.
    void Start(int most) {
        Pool.emplace(1, 8, [](std::function<void()> result) { result(); }, most);
    }

    /// A piece under the name `name` and those keys, which holds the thread until it is released.
    bool Submit(const std::string& name, WorkPool::Keys keys) {
        return Pool->Submit<bool>(
            [this, name] {
                IsRunning = true;
                while (!IsReleased)
                    std::this_thread::yield();
                const std::scoped_lock lock(Mutex);
                Order.push_back(name);
                return true;
            },
            [this](std::optional<bool>) { ++Answered; }, {}, std::move(keys),
            [this, name] {
                const std::scoped_lock lock(Mutex);
                Refused.push_back(name);
                ++Answered;
            });
    }
    /// A piece from that /32, /48 and /64, under the name `name`.
    bool Submit(const std::string& name, const std::string& widest, const std::string& wider,
                const std::string& own) {
        return Submit(name, {widest, wider, own, "account " + name});
    }
};

// One sender's pieces wait their turn behind every other sender's, and each sender, by any of its keys, has
// 3 running or waiting at most: a flood of one network's passwords, right or wrong, holds up another's by the
// piece that runs.
TEST_F(HashingQueue, SendersTakeTurnsAndEachHasItsShareOfThePoolAtMost) {
    Start(3);
    ASSERT_TRUE(Submit("a1", {"stranger", "account s"}));
    while (!IsRunning) // It holds the one thread; the rest wait.
        std::this_thread::yield();
    ASSERT_TRUE(Submit("a2", {"stranger", "account s"}));
    ASSERT_TRUE(Submit("a3", {"stranger", "account s"}));
    EXPECT_FALSE(Submit("a4", {"stranger", "account s"})) << "the network's share";
    EXPECT_FALSE(Submit("c1", {"elsewhere", "account s"})) << "the account's share, from anywhere";
    EXPECT_TRUE(Submit("b1", {"household", "account h"}));
    EXPECT_TRUE(Submit("b2", {"household", "account h2"}));
    EXPECT_TRUE(Submit("n1", {}));
    IsReleased = true;
    while (Answered < 6)
        std::this_thread::yield();
    EXPECT_THAT(Order, testing::ElementsAre("a1", "a2", "b1", "n1", "a3", "b2"));
    EXPECT_THAT(Refused, testing::IsEmpty());
    EXPECT_TRUE(Submit("a5", {"stranger", "account s"})) << "its share back once done";
}

// A stranger's networks of one /48 fill the queue: networks elsewhere, with less waiting, take the places of
// the stranger's newest and are served in their turns, as is another /48 of the stranger's /32 within it. Of
// the stranger's own /64s, one that has not been served takes the place of one that has; one more, when
// every one waiting has as many and none was served, finds the queue full.
TEST_F(HashingQueue, ANetworkWithLessWaitingIsServedInItsTurnWhoeverFilledTheQueue) {
    Start({9, 9, 3});
    ASSERT_TRUE(Submit("s0", "S", "S1", "s0"));
    while (!IsRunning)
        std::this_thread::yield();
    for (int turn = 0; turn < 2; ++turn)
        for (int network = 0; network < 4; ++network)
            ASSERT_TRUE(
                Submit(fmt::format("s{0}.{1}", network, turn), "S", "S1", fmt::format("s{0}", network)));
    EXPECT_EQ(Pool->Pending(), 9);
    EXPECT_TRUE(Submit("h", "H", "H1", "h")) << "a household's first";
    EXPECT_TRUE(Submit("g", "G", "G1", "g")) << "and another's";
    EXPECT_TRUE(Submit("h2", "H", "H1", "h"))
        << "the household's second, with less waiting than the stranger";
    EXPECT_TRUE(Submit("t0", "S", "S2", "t0")) << "another /48 of the stranger's /32";
    EXPECT_TRUE(Submit("s4", "S", "S1", "s4")) << "in the place of the /64 served last";
    EXPECT_FALSE(Submit("s5", "S", "S1", "s5")) << "as many waiting as every other, none served";
    EXPECT_EQ(Pool->Pending(), 9);
    {
        const std::scoped_lock lock(Mutex);
        EXPECT_THAT(Refused, testing::ElementsAre("s0.1", "s3.1", "s2.1", "s1.1", "s0.0"));
    }
    IsReleased = true;
    while (Answered < 14)
        std::this_thread::yield();
    EXPECT_THAT(Order, testing::ElementsAre("s0", "s1.0", "h", "g", "t0", "h2", "s2.0", "s3.0", "s4"));
}

// Networks that each have one waiting and come back at once after each answer, more of them than the queue
// holds: a network that has not been served takes the place of the one served last, and the one put out
// finds the queue full when it comes back, since it was served later than any that wait.
TEST_F(HashingQueue, ANetworkThatWaitsKeepsItsPlaceAmongThoseThatComeBackAtOnce) {
    Start({9, 9, 3});
    const auto network = [](int number) { return fmt::format("N{0}", number); };
    IsReleased = true;
    for (int number = 1; number <= 8; ++number)
        ASSERT_TRUE(Submit(fmt::format("n{0}.1", number), network(number), "W" + network(number),
                           "w" + network(number)));
    while (Answered < 8)
        std::this_thread::yield();
    IsReleased = false;
    IsRunning = false;
    ASSERT_TRUE(Submit("b", "B", "B1", "b"));
    while (!IsRunning)
        std::this_thread::yield();
    for (int number = 1; number <= 8; ++number)
        ASSERT_TRUE(Submit(fmt::format("n{0}.2", number), network(number), "W" + network(number),
                           "w" + network(number)));
    EXPECT_TRUE(Submit("h", "H", "H1", "h")) << "in the place of the one served last";
    EXPECT_FALSE(Submit("n8.3", network(8), "W" + network(8), "w" + network(8)))
        << "which comes back to a full queue";
    {
        const std::scoped_lock lock(Mutex);
        EXPECT_THAT(Refused, testing::ElementsAre("n8.2"));
    }
    IsReleased = true;
    while (Answered < 18)
        std::this_thread::yield();
    EXPECT_THAT(std::vector(Order.begin() + 9, Order.end()),
                testing::ElementsAre("n1.2", "n2.2", "n3.2", "n4.2", "n5.2", "n6.2", "n7.2", "h"));
}

// Each key has its share of the queue at most: a /64 3, its /48 4 and its /32 6, from however many of the
// narrower ones they come. A /64 whose /48 has its share, or a /48 whose /32 has, takes the place of the
// newest of the narrower one with most waiting there, as in a full queue, so that no /64 or /48 keeps its
// neighbours out of their wider network's share; a /64 that has its own is refused.
TEST_F(HashingQueue, EachNetworkHasItsShareAtMostWhichItsNarrowerOnesShare) {
    Start({6, 4, 3});
    ASSERT_TRUE(Submit("s0", "S", "S1", "s0"));
    while (!IsRunning)
        std::this_thread::yield();
    EXPECT_TRUE(Submit("a", "S", "S1", "s0"));
    EXPECT_TRUE(Submit("b", "S", "S1", "s0"));
    EXPECT_FALSE(Submit("c", "S", "S1", "s0")) << "the /64's 3";
    EXPECT_TRUE(Submit("d", "S", "S1", "s1"));
    EXPECT_TRUE(Submit("e", "S", "S1", "s2")) << "the /48's 4, in the place of the /64 with most waiting";
    EXPECT_TRUE(Submit("f", "S", "S2", "s3"));
    EXPECT_TRUE(Submit("g", "S", "S3", "s4"));
    EXPECT_TRUE(Submit("h", "S", "S4", "s5")) << "the /32's 6, in the place of the /48 with most waiting";
    EXPECT_TRUE(Submit("i", "T", "T1", "t0"));
    {
        const std::scoped_lock lock(Mutex);
        EXPECT_THAT(Refused, testing::ElementsAre("b", "a"));
    }
    IsReleased = true;
    while (Answered < 9)
        std::this_thread::yield();
    EXPECT_THAT(Order, testing::ElementsAre("s0", "d", "i", "f", "g", "h", "e"));
    EXPECT_TRUE(Submit("j", "S", "S4", "s5")) << "its share back once done";
}

} // namespace
} // namespace Corvanta
