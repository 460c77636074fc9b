#include "support/server/HubSignIn.h"
#include "support/server/TestServer.h"

#include <gmock/gmock.h>

#include <thread>

namespace Corvanta {
namespace {

using Json::Object;

int ErrorOf(const Object& reply) {
    return reply.at("Status") == "OK" ? -1 : int(reply.at("HubErrorCode").as_int64());
}

/// A password asked for an address without one: 4 once it is held and its link mailed.
int SignUp(const TestServer& server, const std::string& network, const std::string& address) {
    const Object email{{"Email", address}, {"Password", "correct horse 42"}};
    return ErrorOf(CallFrom(server, network, "PlayerContinuesWithProvider",
                            {{"PlayerContinuesWithProviderArgs",
                              Object{{"LoginProviderOption", "Email"}, {"ContinueWithEmailArgs", email}}}}));
}

int Reset(const TestServer& server, const std::string& network, const std::string& address) {
    return ErrorOf(
        CallFrom(server, network, "SendForgotPasswordEmail", {{"Email", address}, {"Language", "en"}}));
}

bool Exists(const TestServer& server, const std::string& network, const std::string& code) {
    return CallFrom(server, network, "AppChecksRemoteLoginCodeStatus",
                    {{"AppChecksRemoteLoginCodeStatusArgs", Object{{"RemoteLoginCode", code}}}})
               .at("RemoteLoginCodeExists") == true;
}

std::string RemoteCode(const TestServer& server, const std::string& network,
                       const std::string& installation) {
    const Object reply = AskRemoteCode(server, network, installation);
    return reply.at("Status") == "OK" ? std::string(reply.at("Code").at("LoginCode").as_string()) : "";
}

/// A customer that holds three networks of one wider network and floods from each, and the neighbours in
/// that wider network, or elsewhere, each on a network of its own.
struct Neighbourhood {
    const char* Name;
    /// The customer's network `child`, or its narrower network `narrower` within it.
    std::function<std::string(int child, int narrower)> Customer;
    /// How many narrower networks of each of its three the customer floods from.
    int Narrower;
    std::function<std::string(int)> Neighbour;
};

const Neighbourhood kNeighbourhoods[] = {
    {"a /64 of a /48, three of whose /64s flood",
     [](int child, int) { return fmt::format("2001:db8:1:{0:x}::1", child + 1); }, 1,
     [](int neighbour) { return fmt::format("2001:db8:1:{0:x}::1", neighbour + 0x100); }},
    {"a /48 of a /32, three of whose /48s flood from five /64s each",
     [](int child, int narrower) { return fmt::format("2001:db9:{0:x}:{1:x}::1", child + 1, narrower + 1); },
     5, [](int neighbour) { return fmt::format("2001:db9:{0:x}::1", neighbour + 0x100); }},
    {"an address of a /24, three of whose addresses flood",
     [](int child, int) { return fmt::format("10.1.1.{0}", child + 1); }, 1,
     [](int neighbour) { return fmt::format("10.1.1.{0}", neighbour + 100); }},
    {"a /24 of a /16, three of whose /24s flood from five addresses each",
     [](int child, int narrower) { return fmt::format("10.2.{0}.{1}", child + 1, narrower + 1); }, 5,
     [](int neighbour) { return fmt::format("10.2.{0}.1", neighbour + 100); }},
    {"a newcomer elsewhere, while three /48s of one /32 flood from five /64s each",
     [](int child, int narrower) { return fmt::format("2001:dba:{0:x}:{1:x}::1", child + 1, narrower + 1); },
     5,
     [](int neighbour) {
         return neighbour % 2 ? fmt::format("192.0.2.{0}", neighbour)
                              : fmt::format("2a02:{0:x}::1", neighbour + 1);
     }},
};

constexpr int kNeighbours = 5;

/// A kind of request that counts at the caller's networks: what the customer floods with, what each
/// neighbour asks after the flood (readied before it, if it needs something of its own), and what tells the
/// customer nothing of a neighbour's account: its answer about the neighbour's address is its answer about
/// an address that no account holds.
struct Kind {
    const char* Name;
    /// How many the customer sends from each of its networks: past the network's own share.
    int Each;
    std::function<void(const TestServer&, const std::string& network, const std::string& name)> Flood;
    /// Readies the neighbour (its account, its console's code): what it will need.
    std::function<std::string(const TestServer&, const std::string& network, const std::string& name)> Ready;
    /// Whether the neighbour's honest request was served as docs/server.md says.
    std::function<bool(const TestServer&, const std::string& network, const std::string& name,
                       const std::string& readied)>
        Served;
    /// What the customer is answered when it asks about an address, if the kind asks about one: the same for
    /// a neighbour's address as for one that no account holds.
    std::function<int(const TestServer&, const std::string& network, const std::string& address)> Probe;
};

/// Readies a neighbour with an account of its own, at the address that its name makes.
std::string HasAnAccount(const TestServer& server, const std::string&, const std::string& name) {
    SignInByMail(server, name + "-account@example.org", "Neighbour");
    return "";
}

/// Readies a neighbour that needs nothing of its own before it asks.
std::string NeedsNothing(const TestServer&, const std::string&, const std::string&) {
    return "";
}

const Kind kKinds[] = {
    {"sign-ups", 21,
     [](const TestServer& server, const std::string& network, const std::string& name) {
         SignUp(server, network, name + "@example.org");
     },
     HasAnAccount,
     [](const TestServer& server, const std::string& network, const std::string& name, const std::string&) {
         return SignUp(server, network, name + "@example.org") == 4;
     },
     [](const TestServer& server, const std::string& network, const std::string& address) {
         return SignUp(server, network, address);
     }},
    {"codes for new addresses", 21,
     [](const TestServer& server, const std::string& network, const std::string& name) {
         WireClient device(server.Url());
         AskCodeFrom(device, name + "@example.org", network);
     },
     HasAnAccount,
     [](const TestServer& server, const std::string& network, const std::string& name, const std::string&) {
         WireClient device(server.Url());
         return AskCodeFrom(device, name + "@example.org", network);
     },
     [](const TestServer& server, const std::string& network, const std::string& address) {
         WireClient device(server.Url());
         return int(AskCodeFrom(device, address, network));
     }},
    {"resets for unknown addresses, and an owner's first reset of the hour", 61,
     [](const TestServer& server, const std::string& network, const std::string& name) {
         Reset(server, network, name + "@example.org");
     },
     HasAnAccount,
     [](const TestServer& server, const std::string& network, const std::string& name, const std::string&) {
         return Reset(server, network, name + "-account@example.org") == -1 &&
                MailedLink(server, name + "-account@example.org").find("/account/reset?c=") !=
                    std::string::npos;
     },
     [](const TestServer& server, const std::string& network, const std::string& address) {
         return Reset(server, network, address);
     }},
    {"addresses checked",
     21,
     [](const TestServer& server, const std::string& network, const std::string& name) {
         CallFrom(server, network, "AppChecksEmailState", {{"Email", name + "@example.org"}});
     },
     NeedsNothing,
     [](const TestServer& server, const std::string& network, const std::string& name, const std::string&) {
         return ErrorOf(CallFrom(server, network, "AppChecksEmailState",
                                 {{"Email", name + "@example.org"}})) == -1;
     },
     {}},
    {"remote codes asked for",
     21,
     [](const TestServer& server, const std::string& network, const std::string& name) {
         RemoteCode(server, network, name);
     },
     NeedsNothing,
     [](const TestServer& server, const std::string& network, const std::string& name, const std::string&) {
         return !RemoteCode(server, network, name).empty();
     },
     {}},
    {"remote codes checked that are not there, and a console's own",
     11,
     [](const TestServer& server, const std::string& network, const std::string& name) {
         Exists(server, network, "Z" + name.substr(name.size() - 5));
     },
     [](const TestServer& server, const std::string& network, const std::string& name) {
         return RemoteCode(server, network, name);
     },
     [](const TestServer& server, const std::string& network, const std::string&, const std::string& code) {
         return !code.empty() && Exists(server, network, code);
     },
     {}},
};

// The table of a network's neighbours: for each kind of request that counts at the caller's networks, a
// customer that floods from three networks of one wider network (/64s of a /48, /48s of a /32, addresses of
// a /24, /24s of a /16) spends at most three quarters of that wider network's share, and each neighbour in
// it, and a newcomer elsewhere, is served as docs/server.md says. What the customer is answered about an
// address is the same whether a neighbour's account holds it or none does.
TEST(Neighbours, AFloodFromThreeNetworksOfOneWiderNetworkLeavesEveryNeighbourItsRequest) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.Name);
        TestServer server;
        for (size_t place = 0; place < std::size(kNeighbourhoods); ++place) {
            const Neighbourhood& hood = kNeighbourhoods[place];
            SCOPED_TRACE(hood.Name);
            const auto name = [&](const char* who, int number) {
                return fmt::format("{0}{1}-{2:05}", who, place, number);
            };
            std::vector<std::string> readied;
            for (int neighbour = 0; neighbour < kNeighbours; ++neighbour)
                readied.push_back(kind.Ready(server, hood.Neighbour(neighbour), name("n", neighbour)));
            {
                std::vector<std::jthread> floods;
                for (int child = 0; child < 3; ++child)
                    for (int narrower = 0; narrower < hood.Narrower; ++narrower)
                        floods.emplace_back([&, child, narrower] {
                            const std::string network = hood.Customer(child, narrower);
                            for (int ask = 0; ask < kind.Each; ++ask)
                                kind.Flood(server, network, name("c", (child * 10 + narrower) * 100 + ask));
                        });
            }
            for (int neighbour = 0; neighbour < kNeighbours; ++neighbour)
                EXPECT_TRUE(
                    kind.Served(server, hood.Neighbour(neighbour), name("n", neighbour), readied[neighbour]))
                    << hood.Neighbour(neighbour);
            if (kind.Probe) {
                const std::string network = hood.Customer(0, hood.Narrower);
                EXPECT_EQ(kind.Probe(server, network, name("n", 0) + "-account@example.org"),
                          kind.Probe(server, network, name("nobody", 0) + "@example.org"));
            }
        }
    }
}

// Resets for unknown addresses from two /48s of one /32, five /64s of each, as many as they are let: the
// owners in its other /48s each get the first reset of the hour from their network, which is their
// address's own, whatever other mail the two have spent of the /32's.
TEST(Neighbours, ResetsFromTwoWiderNetworksLeaveTheirNeighboursTheirFirstResetOfTheHour) {
    TestServer server;
    constexpr int kOwners = 18;
    for (int owner = 0; owner < kOwners; ++owner)
        SignInByMail(server, fmt::format("owner{0}@example.org", owner), "Owner");
    {
        std::vector<std::jthread> floods;
        for (int wider = 0; wider < 2; ++wider)
            for (int own = 0; own < 5; ++own)
                floods.emplace_back([&, wider, own] {
                    for (int ask = 0; ask < 100; ++ask)
                        Reset(server, fmt::format("2001:db8:{0:x}:{1:x}::1", wider + 1, own + 1),
                              fmt::format("made{0}-{1}-{2}@example.org", wider, own, ask));
                });
    }
    for (int owner = 0; owner < kOwners; ++owner)
        EXPECT_EQ(Reset(server, fmt::format("2001:db8:{0:x}::1", owner + 0x100),
                        fmt::format("owner{0}@example.org", owner)),
                  -1)
            << owner;
}

} // namespace
} // namespace Corvanta
