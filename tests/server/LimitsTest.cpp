#include "core/data/Bytes.h"
#include "core/data/Lists.h"
#include "core/data/Strings.h"
#include "core/io/Files.h"
#include "core/time/Clock.h"
#include "server/http/Router.h"
#include "server/hub/Outbox.h"
#include "support/server/HubSignIn.h"
#include "support/server/TestServer.h"
#include "support/server/Wire.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <set>
#include <thread>

namespace Corvanta {
namespace {

using Json::Object;

// The sanitizers' allocator keeps what is freed, so only a plain build can tell what goes back.
#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kCanTellResidentSize = false;
#else
constexpr bool kCanTellResidentSize = true;
#endif

int ResidentKilobytes() {
    return std::stoi(Strings::Split(Files::Read("/proc/self/status"), "VmRSS:").at(1));
}

void WaitUntilNoSocketIsLeft(const TestServer& server) {
    while (server.Usage().Sockets > 0)
        std::this_thread::yield();
}

TEST(Limits, SocketsThatNeverReadCannotTakeTheMemoryAndGiveItBack) {
    constexpr size_t kBound = 8 << 20;
    // Each echoes more than twice what one socket may hold to itself, 77 MB in all; the system buffers
    // a little of it.
    constexpr int kDeaf = 16, kRounds = 80;
    // One network thread: the process's resident size also counts what the allocator keeps in an arena of
    // each thread that touched the queues, which is not the queues' doing.
    const TestServer server(
        {.Limits = {.MaxQueuedPerSocket = 2 << 20, .MaxQueuedInAll = kBound}, .Threads = 1});
    const int residentBefore = ResidentKilobytes();
    {
        // Each deaf socket ends by telling the watcher, who also hears of it if it is dropped first.
        WirePlayer watcher(server.Url(), "watcher");
        const std::string signals = watcher.Create();
        const auto heard = watcher.Listen(signals);
        std::vector<std::unique_ptr<WirePlayer>> players;
        std::vector<std::unique_ptr<WireSocket>> sockets;
        std::vector<std::string> floods;
        for (int deaf = 0; deaf < kDeaf; ++deaf) {
            const auto& player = players.emplace_back(
                std::make_unique<WirePlayer>(server.Url(), fmt::format("deaf{0}", deaf)));
            const std::string game = player->Create();
            player->Join(signals);
            player->Call("ConnectsToGame", {{"GameId", signals}, {"ConnectionId", "c"}});
            auto& socket = sockets.emplace_back(player->Listen(game, 4096));
            socket->Send(Json::Serialize(Object{{"type", "joinGroup"}, {"group", signals}}));
            socket->Drain();
            floods.push_back(Json::Serialize(
                Object{{"type", "sendToGroup"}, {"group", game}, {"data", std::string(60'000, 'x')}}));
        }
        heard->Drain();

        for (int round = 0; round <= kRounds; ++round)
            for (int deaf = 0; deaf < kDeaf; ++deaf)
                try {
                    if (sockets[deaf])
                        sockets[deaf]->Send(round < kRounds ? floods[deaf]
                                                            : Json::Serialize(Object{{"type", "sendToGroup"},
                                                                                     {"group", signals},
                                                                                     {"noEcho", true},
                                                                                     {"data", "done"}}));
                } catch (const std::exception&) {
                    sockets[deaf].reset();
                }
        std::set<std::string> finished;
        int dropped = 0;
        while (Count(finished) < kDeaf) {
            auto message = heard->Receive();
            if (message["data"] == "done")
                finished.insert(std::string(message["fromUserId"].as_string()));
            else if (message["PlayerConnectedToGame"] == false && ++dropped)
                finished.insert(std::string(message["UserId"].as_string()));
        }
        EXPECT_GT(dropped, 0);
        EXPECT_LE(server.Usage().MostQueuedBytes, kBound);
    }
    WaitUntilNoSocketIsLeft(server);
    EXPECT_EQ(server.Usage().QueuedBytes, 0);
    if (kCanTellResidentSize)
        EXPECT_LT(ResidentKilobytes() - residentBefore, 16 << 10);
}

TEST(Limits, AnAccountsOldestSocketMakesRoomForItsNewest) {
    const TestServer server;
    WirePlayer ann(server.Url(), "ann");
    const std::string game = ann.Create();
    std::vector<std::unique_ptr<WireSocket>> sockets;
    for (int socket = 0; socket < Server::ListenerLimits().MaxSocketsPerAccount + 1; ++socket)
        sockets.push_back(ann.Listen(game));
    EXPECT_ANY_THROW(sockets.front()->Drain());
    EXPECT_NO_THROW(sockets.back()->Drain());
    EXPECT_NO_THROW(sockets[1]->Drain());
}

TEST(Limits, ARequestIsAnsweredAtOnceWhileIdleConnectionsHoldEveryDescriptor) {
    const TemporaryFolder folder;
    const ServerProcess server(folder.Path, 0, 256);
    std::vector<std::unique_ptr<WireClient>> idle;
    while (idle.size() < 300)
        idle.push_back(std::make_unique<WireClient>(server.Url()));

    const auto sent = std::chrono::steady_clock::now();
    WirePlayer ann(server.Url(), "ann");
    EXPECT_EQ(ann.Call("RequestsPublicLobbies").Status, 200);
    // It waited for an idle connection to time out before; in the bench it takes a few milliseconds.
    EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(2));
}

// A network's wider ones, which its limits count besides it.
TEST(Limits, ANetworkIsHeldByItsSlash24AndSlash16OrItsSlash48AndSlash32) {
    using Server::NetworksHolding;
    EXPECT_THAT(NetworksHolding("198.51.100.7"),
                testing::ElementsAre("198.51.100.7", "198.51.100.0/24", "198.51.0.0/16"));
    EXPECT_THAT(NetworksHolding("2001:db8:1:2::/64"),
                testing::ElementsAre("2001:db8:1:2::/64", "2001:db8:1::/48", "2001:db8::/32"));
    EXPECT_THAT(NetworksHolding("2001:db8:ffff:ffff::/64"),
                testing::ElementsAre("2001:db8:ffff:ffff::/64", "2001:db8:ffff::/48", "2001:db8::/32"));
    EXPECT_THAT(NetworksHolding("device 0123"), testing::ElementsAre("device 0123"));
    EXPECT_THAT(NetworksHolding(""), testing::ElementsAre(""));
}

/// The hub on the wire, called from whatever network a test names, as through a proxy on this machine.
struct SharedAllowances : testing::Test {
    TestServer Server;

    /// On a connection of its own, so that threads may call at once.
    Object Call(const std::string& function, const Object& body, const std::string& network) {
        return CallFrom(Server, network, function, body);
    }

    static int ErrorOf(const Object& reply) {
        return reply.at("Status") == "OK" ? -1 : int(reply.at("HubErrorCode").as_int64());
    }

    /// A password asked for an address without one: 4 once it is held and its link mailed.
    int SignUp(const std::string& address, const std::string& network) {
        const Object email{{"Email", address}, {"Password", "correct horse 42"}};
        return ErrorOf(Call("PlayerContinuesWithProvider",
                            {{"PlayerContinuesWithProviderArgs",
                              Object{{"LoginProviderOption", "Email"}, {"ContinueWithEmailArgs", email}}}},
                            network));
    }

    /// Asks a code as a device that the address does not know, on a connection of its own: whether it was
    /// mailed.
    bool AskCode(const std::string& address, const std::string& network) {
        WireClient device(Server.Url());
        return AskCodeFrom(device, address, network);
    }

    /// Each of `senders` asks `each` times, four at once, as a flood comes: how many of all were taken.
    static int Flooded(int senders, int each, const std::function<bool(int sender, int ask)>& asks) {
        std::atomic<int> taken = 0;
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < 4; ++thread)
            threads.emplace_back([&, thread] {
                for (int sender = thread; sender < senders; sender += 4)
                    for (int ask = 0; ask < each; ++ask)
                        taken += asks(sender, ask);
            });
        threads.clear();
        return taken;
    }
};

/// A stranger's networks, all in one wider network, and newcomers each on a network of its own: in the
/// stranger's /32 or /16 but not its /48 or /24, or elsewhere.
struct Flood {
    const char* Name;
    std::function<std::string(int)> Strangers;
    int Networks;
    std::vector<std::string> Newcomers;
};

const Flood kFloods[] = {
    {"one /48",
     [](int n) { return fmt::format("2001:db8:1:{0:x}::1", n); },
     25,
     {"2001:db8:2::1", "2001:db8:3::1", "2001:db9::1", "2a02:17::1", "2a02:18::1"}},
    {"one /16",
     [](int n) { return fmt::format("10.1.{0}.{1}", n / 4, n % 4 + 1); },
     60,
     {"10.2.0.1", "10.3.0.1", "172.16.0.1", "192.0.2.1", "192.0.2.2"}},
};

// Sign-ups from dozens of a /48's /64s, or of a /16's addresses, take that network's share alone: newcomers,
// each on a network of its own, make their accounts.
TEST_F(SharedAllowances, OneWideNetworksSignUpsLeaveNewcomersTheirs) {
    for (const Flood& flood : kFloods) {
        SCOPED_TRACE(flood.Name);
        const int made = Flooded(flood.Networks, 50, [&](int network, int ask) {
            return SignUp(fmt::format("{0}-{1}-{2}@example.org", flood.Name[4], network, ask),
                          flood.Strangers(network)) == 4;
        });
        EXPECT_EQ(made, flood.Name == std::string_view("one /48") ? 80 : 320) << "its /48's, or its /16's";
        for (size_t newcomer = 0; newcomer < flood.Newcomers.size(); ++newcomer)
            EXPECT_EQ(SignUp(fmt::format("new{0}{1}@example.org", flood.Name[4], newcomer),
                             flood.Newcomers[newcomer]),
                      4)
                << flood.Newcomers[newcomer];
    }
}

// Codes for made-up addresses from 260 of a /48's /64s, 20 from each, take its share alone: newcomers get
// theirs.
TEST_F(SharedAllowances, OneWideNetworksCodesForNewAddressesLeaveNewcomersTheirs) {
    for (const Flood& flood : kFloods) {
        SCOPED_TRACE(flood.Name);
        const int sent = Flooded(260, 20, [&](int network, int ask) {
            return AskCode(fmt::format("made{0}-{1}-{2}@example.org", flood.Name[4], network, ask),
                           flood.Strangers(network));
        });
        EXPECT_EQ(sent, flood.Name == std::string_view("one /48") ? 80 : 320) << "its /48's, or its /16's";
        for (size_t newcomer = 0; newcomer < flood.Newcomers.size(); ++newcomer)
            EXPECT_TRUE(AskCode(fmt::format("newcode{0}{1}@example.org", flood.Name[4], newcomer),
                                flood.Newcomers[newcomer]))
                << flood.Newcomers[newcomer];
    }
}

// A stranger with networks all over, each in a /16 of its own, asks codes for addresses that his own accounts
// hold or that nobody holds, alike, and spends everybody's share of codes asked by devices that the
// addresses do not know: an owner's new phone still gets its code, the first of the hour from its network
// being the address's own, and an address that nobody holds is answered as hers is, before and past that.
TEST_F(SharedAllowances, CodesThatAStrangerAsksFromEverywhereLeaveAnOwnersNewPhoneItsCode) {
    SignInByMail(Server, "ada@example.org", "Ada");
    constexpr int kNetworks = 320, kAddressesEach = 4, kEach = 5;
    for (int account = 0; account < 20; ++account)
        SignInByMail(Server, fmt::format("mine{0}@example.org", account), "Eve");
    // Each network asks for its four addresses five times each, as much as its share lets it.
    const int sent = Flooded(kNetworks, kAddressesEach * kEach, [&](int network, int ask) {
        const int address = network * kAddressesEach + ask / kEach;
        return AskCode(address < 20 ? fmt::format("mine{0}@example.org", address)
                                    : fmt::format("made{0}@example.org", address),
                       fmt::format("{0}.{1}.7.1", 11 + network / 200, network % 200));
    });
    EXPECT_EQ(sent, kNetworks * kAddressesEach + 5000)
        << "each address's first from each network, and everybody's";
    for (const char* address : {"ada@example.org", "nobody@example.org"}) {
        SCOPED_TRACE(address);
        EXPECT_TRUE(AskCode(address, "192.0.2.77"));
        EXPECT_FALSE(AskCode(address, "192.0.2.77")) << "past its own, everybody's";
    }
}

/// What a console that is not signed in asks, from that network.
struct Console {
    SharedAllowances& Hub;
    std::string Network;

    /// A code to show, or none if refused.
    std::optional<std::string> AskCode(const std::string& installation) {
        const Object reply = AskRemoteCode(Hub.Server, Network, installation);
        if (reply.at("Status") != "OK")
            return std::nullopt;
        return std::string(reply.at("Code").at("LoginCode").as_string());
    }

    bool Exists(const std::string& code) {
        return Hub.Call("AppChecksRemoteLoginCodeStatus",
                        {{"AppChecksRemoteLoginCodeStatusArgs", Object{{"RemoteLoginCode", code}}}}, Network)
                   .at("RemoteLoginCodeExists") == true;
    }
};

// Remote codes asked for, absent ones checked and addresses checked count at a network's /48 and /32 (or its
// /24 and /16) too: the many /64s of one /48 ask and guess no more than a few of them, while a console
// elsewhere is answered as before.
TEST_F(SharedAllowances, OneWideNetworksRemoteCodesAndChecksAreAFewNetworksWorth) {
    for (const Flood& flood : kFloods) {
        SCOPED_TRACE(flood.Name);
        const bool isSlash48 = flood.Name == std::string_view("one /48");
        Console honest{*this, flood.Newcomers.back()};
        const auto shown = honest.AskCode(fmt::format("honest {0}", flood.Name));
        ASSERT_TRUE(shown);
        int asked = 0, checked = 0;
        for (int network = 0; network < 40; ++network) {
            Console stranger{*this, flood.Strangers(network)};
            for (int ask = 0; ask < 20; ++ask)
                asked += stranger.AskCode(fmt::format("{0} {1} {2}", flood.Name, network, ask)).has_value();
            for (int guess = 0; guess < 10; ++guess)
                stranger.Exists(fmt::format("Q{0:02}{1:03}", network, guess));
            for (int look = 0; look < 20; ++look)
                checked += ErrorOf(Call("AppChecksEmailState",
                                        {{"Email", fmt::format("look{0}-{1}@example.org", network, look)}},
                                        flood.Strangers(network))) == -1;
        }
        EXPECT_EQ(asked, isSlash48 ? 80 : 320) << "its /48's, or its /16's";
        EXPECT_EQ(checked, isSlash48 ? 80 : 320);
        EXPECT_FALSE(Console({*this, flood.Strangers(41)}).Exists(*shown)) << "its checks are spent";
        EXPECT_TRUE(honest.Exists(*shown));
    }
}

// While an account waits after wrong passwords, a try for it from a network without a wait of its own counts
// there as a wrong one, so that what the caller learns of the account its own limit has paid for: past the
// network's 20, its next password for another account waits too.
TEST_F(SharedAllowances, AnAccountsWaitIsToldOnlyAtTheCostOfTheCallersNetwork) {
    SignUpByPassword(Server, "ada@example.org", "correct horse 42", "Ada");
    SignUpByPassword(Server, "bob@example.org", "correct horse 42", "Bob");
    const auto signIn = [&](const std::string& address, const std::string& password,
                            const std::string& network) {
        const Object email{{"Email", address}, {"Password", password}};
        return ErrorOf(Call("PlayerContinuesWithProvider",
                            {{"PlayerContinuesWithProviderArgs",
                              Object{{"LoginProviderOption", "Email"}, {"ContinueWithEmailArgs", email}}}},
                            network));
    };
    for (int wrong = 0; wrong < 6; ++wrong)
        EXPECT_EQ(signIn("ada@example.org", "wrong horse 7", fmt::format("198.51.{0}.1", wrong + 1)), 5);
    for (int told = 0; told < 21; ++told)
        EXPECT_EQ(signIn("ada@example.org", "wrong horse 7", "203.0.113.9"), 15) << told;
    EXPECT_EQ(signIn("bob@example.org", "correct horse 42", "203.0.113.9"), 15);
    EXPECT_EQ(signIn("bob@example.org", "correct horse 42", "192.0.2.1"), -1);
}

// An account that signs in by password again and again, with the right one, has 10 at once and one more
// every minute; wrong passwords, which anybody may send, spend none of them.
TEST_F(SharedAllowances, AnAccountSignsInByPasswordTenTimesAtOnceAndOnceAMinuteAfter) {
    SignUpByPassword(Server, "ada@example.org", "correct horse 42", "Ada");
    const auto signIn = [&](const std::string& password, const std::string& network) {
        const Object email{{"Email", "ada@example.org"}, {"Password", password}};
        return Call("PlayerContinuesWithProvider",
                    {{"PlayerContinuesWithProviderArgs",
                      Object{{"LoginProviderOption", "Email"}, {"ContinueWithEmailArgs", email}}}},
                    network);
    };
    for (int wrong = 0; wrong < 4; ++wrong)
        EXPECT_EQ(ErrorOf(signIn("wrong horse 7", "203.0.113.9")), 5);
    int signedIn = 1; // by the sign-up
    while (signedIn < 20 && ErrorOf(signIn("correct horse 42", "192.0.2.1")) == -1)
        ++signedIn;
    EXPECT_EQ(signedIn, 10);
    const Object refused = signIn("correct horse 42", "198.51.100.1");
    EXPECT_EQ(ErrorOf(refused), 15);
    EXPECT_EQ(refused.at("ErrorMessage"), "This account has signed in too often: try again in 60 seconds");
    Clock::Advance(TimeSpan::FromMinutes(1));
    EXPECT_EQ(ErrorOf(signIn("correct horse 42", "192.0.2.1")), -1);
    EXPECT_EQ(ErrorOf(signIn("correct horse 42", "192.0.2.1")), 15);
}

} // namespace
} // namespace Corvanta
