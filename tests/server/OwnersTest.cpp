#include "core/data/Strings.h"
#include "core/time/Clock.h"
#include "server/hub/Outbox.h"
#include "support/server/HubSignIn.h"

#include <gmock/gmock.h>

#include <regex>

// What a stranger who knows an address can still do to its owner: the owner's own devices and networks, and
// the network that her mailed link set her password from, count apart from strangers, and no answer to a
// stranger depends on whether the address holds an account.

namespace Corvanta {
namespace {

using Json::Object;

/// A caller: the network it calls from and its installation's id, if it sends one.
struct From {
    std::string Network, Installation;
};

/// One of a /48's /64s, or one of a few IPv4 networks: a stranger's.
From Stranger(int n) {
    return {n % 2 ? fmt::format("2001:db8:5:{0:x}::1", n) : fmt::format("203.0.113.{0}", n % 200 + 1),
            fmt::format("stranger {0}", n)};
}

/// The hub on the wire as strangers and owners call it.
struct Owners : testing::Test {
    TestServer Server;

    Object Call(const std::string& function, const Object& body, const From& from) {
        WireClient client(Server.Url());
        client.Headers["VellowayHubGame"] = "Corvanta";
        client.Headers["X-Forwarded-For"] = from.Network;
        if (!from.Installation.empty())
            client.Headers["LumoraInstallationId"] = from.Installation;
        const WireReply reply = client.Send("POST", "/api/" + function, Json::Serialize(body));
        EXPECT_EQ(reply.Status, 200) << function << ": " << reply.Body;
        return reply.Parsed().as_object();
    }
    /// The hub error's number, or -1 for "OK".
    static int ErrorOf(const Object& reply) {
        return reply.at("Status") == "OK" ? -1 : int(reply.at("HubErrorCode").as_int64());
    }

    bool AskCode(const std::string& address, const From& from) {
        return Call("PlayerRequestsEmailRemoteLoginCode",
                    {{"PlayerRequestsEmailRemoteLoginCodeArgs",
                      Object{{"EmailAddress", address}, {"RemoteLoginCodeLength", 6}}}},
                    from)
                   .at("EmailSent") == true;
    }
    int EnterCode(const std::string& address, const std::string& code, const From& from) {
        return ErrorOf(Call("PlayerEntersEmailRemoteLoginCode",
                            {{"PlayerEntersEmailRemoteLoginCodeArgs",
                              Object{{"Email", address}, {"RemoteLoginCode", code}, {"DisplayName", "Ada"}}}},
                            from));
    }
    /// A password sign-in, or a sign-up for an address without one (4 once it is held for its link).
    int Password(const std::string& address, const std::string& password, const From& from) {
        const Object email{{"Email", address}, {"Password", password}};
        return ErrorOf(Call("PlayerContinuesWithProvider",
                            {{"PlayerContinuesWithProviderArgs",
                              Object{{"LoginProviderOption", "Email"}, {"ContinueWithEmailArgs", email}}}},
                            from));
    }
    int Reset(const std::string& address, const From& from) {
        return ErrorOf(Call("SendForgotPasswordEmail", {{"Email", address}, {"Language", "en"}}, from));
    }

    size_t MailsTo(const std::string& address) {
        Server::Database database(Server.Store(), {});
        return Server::Outbox(database, true).List(address).size();
    }

    /// The owner's phone at home signs in by the code mailed to it, so that both are places of the address's
    /// own.
    void SignInByCode(const std::string& address, const From& from) {
        ASSERT_TRUE(AskCode(address, from));
        ASSERT_EQ(EnterCode(address, MailedCode(Server, address), from), -1);
    }
    /// The owner opens the last mail's link in a browser on that network, and sets the password there: the
    /// status of the page that she lands on.
    int SetPasswordByLink(const std::string& address, const std::string& password,
                          const std::string& network) {
        const std::string link = MailedLink(Server, address);
        WireClient browser(Server.Url());
        browser.Headers["Content-Type"] = "application/x-www-form-urlencoded";
        browser.Headers["X-Forwarded-For"] = network;
        const std::string typed = Strings::UrlEncode(password);
        const WireReply posted =
            browser.Send("POST", link.substr(0, link.find('?')),
                         FormKeyOf(Server, link) + "&password=" + typed + "&repeat=" + typed);
        const std::string* location = posted.Headers.Find("location");
        return location ? WireClient(Server.Url()).Send("GET", *location).Status : posted.Status;
    }
    /// An owner with a password, set by a reset link opened at home.
    void WithPassword(const std::string& address, const From& phone, const std::string& password) {
        SignInByCode(address, phone);
        ASSERT_EQ(Reset(address, phone), -1);
        ASSERT_EQ(SetPasswordByLink(address, password, phone.Network), 200);
    }
};

constexpr const char* kSecret = "ada's own secret";

/// A minor's account, signed in from a network of its own, that has asked for its parent's permission at
/// that address: the child's token and its child id.
std::pair<std::string, int64_t> MinorAskingForParent(Owners& hub, const std::string& address,
                                                     const std::string& parent) {
    const From own{PlayersNetwork(address), "the child's tablet"};
    hub.SignInByCode(address, own);
    const std::string token = SignInByMail(hub.Server, address, "Kid").Token;
    hub.Call("ChildCompletesAgeGate",
             {{"Token", token},
              {"ChildCompletesAgeGateArgs",
               Object{{"ChildPermissions", Object{{"ChildId", -1}, {"Permissions", Object()}}}}}},
             own);
    const Object args{{"EmailAddress", parent},
                      {"DateOfBirth", "2016-03-05T00:00:00Z"},
                      {"Country", "GB"},
                      {"Language", "en"},
                      {"DefaultDisplayName", "Traveller 1234"}};
    const Object reply = hub.Call("PlayerRequestsParentalVerification",
                                  {{"Token", token}, {"PlayerRequestsParentalVerificationArgs", args}}, own);
    EXPECT_EQ(Owners::ErrorOf(reply), -1) << reply;
    return {token, reply.at("PlayerProfile").at("ChildPermissions").at("ChildId").as_int64()};
}

/// The child asks for its parent's mail again, and the parent saves a choice on the page that it mails:
/// whether both were done.
bool ParentIsMailedAndSaves(Owners& hub, const std::string& parent, const std::string& token,
                            int64_t childId) {
    WireClient child(hub.Server.Url());
    child.Headers["Authorization"] = "Bearer " + token;
    const size_t before = hub.MailsTo(parent);
    const WireReply resent = child.Send("POST", "/age/consent/ResendParentPermissionsEmail",
                                        Json::Serialize(Object{{"ChildId", childId}}));
    if (resent.Parsed().at("Success") != true || hub.MailsTo(parent) != before + 1)
        return false;
    const std::string link = MailedLink(hub.Server, parent);
    WireClient browser(hub.Server.Url());
    browser.Headers["Content-Type"] = "application/x-www-form-urlencoded";
    const WireReply saved =
        browser.Send("POST", "/account/consent", FormKeyOf(hub.Server, link) + "&Lumora.Friends=yes");
    const std::string* location = saved.Headers.Find("location");
    return location && location->find("saved=1") != std::string::npos;
}

// Once a network has asked its share of codes, a code for an address that an account holds is answered as one
// for an address that nobody holds, from one IPv4 address or from the /64s of one /48 alike: whoever probes
// learns nothing of which addresses have accounts, and the owners' own codes still reach them.
TEST_F(Owners, ACodeRequestTellsNobodyWhichAddressesHoldAccounts) {
    constexpr int kAccounts = 40;
    for (int account = 0; account < kAccounts; ++account)
        SignInByMail(Server, fmt::format("held{0}@example.org", account), "Owner");
    const struct {
        const char* Name;
        std::function<std::string(int)> Network;
    } kProbers[] = {
        {"one IPv4 address", [](int) { return "203.0.113.5"; }},
        {"the /64s of one /48", [](int probe) { return fmt::format("2001:db8:7:{0:x}::1", probe); }},
    };
    for (const auto& prober : kProbers) {
        SCOPED_TRACE(prober.Name);
        // Each pair has the same history of asks: one address that an account holds, one that nobody holds.
        int told = 0, sent = 0;
        for (int probe = 0; probe < 200; ++probe) {
            const int pair = probe % kAccounts;
            const From from{prober.Network(probe), fmt::format("probe {0}", probe)};
            const bool held = AskCode(fmt::format("held{0}@example.org", pair), from);
            const bool nobodys =
                AskCode(fmt::format("nobody{0}-{1}@example.org", prober.Name[4], pair), from);
            told += held != nobodys;
            sent += held;
        }
        EXPECT_EQ(told, 0);
        EXPECT_LT(sent, 200) << "the probes met the network's shares";
    }
    // Each owner's own network has signed in to the address: a new device there gets its code.
    for (int account = 0; account < kAccounts; account += 13) {
        const std::string address = fmt::format("held{0}@example.org", account);
        EXPECT_TRUE(AskCode(address, {PlayersNetwork(address), "a new phone"})) << address;
    }
}

// Forty wrong passwords at once from forty /64s of one /48, then one each time the wait ends: the owner's
// right password from her own device and from her home network signs in every time, and so does the new one
// that her mailed link sets, from the network that it was set from. A device and a network that the address
// does not know meet the account's wait, as the stranger does.
TEST_F(Owners, StrangersWrongPasswordsNeverKeepTheOwnerOut) {
    const From phone{"198.51.100.20", "ada's phone"}, home{"198.51.100.20", ""};
    WithPassword("ada@example.org", phone, kSecret);
    int refused = 0;
    for (int guess = 0; guess < 40; ++guess)
        refused +=
            Password("ada@example.org", fmt::format("guess {0}", guess), Stranger(2 * guess + 1)) == 15;
    EXPECT_GT(refused, 30) << "the account waits for strangers";
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        Clock::Advance(TimeSpan::FromMinutes(15));
        EXPECT_EQ(Password("ada@example.org", "yet another guess", Stranger(2 * round + 101)), 5);
        EXPECT_EQ(Password("ada@example.org", kSecret, phone), -1);
        EXPECT_EQ(Password("ada@example.org", kSecret, home), -1);
        EXPECT_EQ(Password("ada@example.org", kSecret, {"192.0.2.99", "a stranger's laptop"}), 15);
    }

    // She forgets it, and sets a new one from a friend's network; the strangers go on.
    ASSERT_EQ(Reset("ada@example.org", phone), -1);
    ASSERT_EQ(SetPasswordByLink("ada@example.org", "ada's new secret", "192.0.2.60"), 200);
    EXPECT_EQ(Password("ada@example.org", "a guess after", Stranger(201)), 15);
    EXPECT_EQ(Password("ada@example.org", "ada's new secret", {"192.0.2.60", "her friend's laptop"}), -1);
    EXPECT_EQ(Password("ada@example.org", "ada's new secret", phone), -1);
    EXPECT_EQ(Password("ada@example.org", kSecret, phone), 5) << "the old one is gone";
}

// A stranger who knows her address asks codes for it from five networks, resets from one, and password
// sign-ups from five: her own phone and her home network still get their codes, resets and confirmation,
// and a device elsewhere waits out the hour.
TEST_F(Owners, AStrangerWhoKnowsAnAddressLeavesItsOwnPlacesTheirMail) {
    const From phone{"198.51.100.20", "ada's phone"}, newPhone{"198.51.100.20", "ada's new phone"},
        tablet{"192.0.2.50", "ada's tablet"};
    SignInByCode("ada@example.org", phone);
    for (int network = 0; network < 5; ++network)
        for (int ask = 0; ask < 6; ++ask)
            AskCode("ada@example.org",
                    {fmt::format("203.0.113.{0}", network + 1), fmt::format("new {0}", ask)});
    EXPECT_FALSE(AskCode("ada@example.org", tablet)) << "the address's 20 for places it does not know";
    const size_t before = MailsTo("ada@example.org");
    EXPECT_TRUE(AskCode("ada@example.org", newPhone)) << "her home network's own";
    EXPECT_TRUE(AskCode("ada@example.org", phone)) << "her phone's own";
    EXPECT_EQ(MailsTo("ada@example.org"), before + 2);
    Clock::Advance(TimeSpan::FromMinutes(61));
    EXPECT_TRUE(AskCode("ada@example.org", tablet));

    const From bobs{"198.51.100.30", "bob's phone"}, cys{"198.51.100.40", "cy's phone"};
    SignInByCode("bob@example.org", bobs);
    for (int reset = 0; reset < 6; ++reset)
        Reset("bob@example.org", {"203.0.113.70", ""});
    EXPECT_EQ(Reset("bob@example.org", {"192.0.2.51", "bob's laptop"}), 12) << "the address's 5 links";
    EXPECT_EQ(Reset("bob@example.org", bobs), -1);
    EXPECT_EQ(SetPasswordByLink("bob@example.org", "bob's new secret", bobs.Network), 200);

    SignInByCode("cy@example.org", cys);
    for (int network = 0; network < 5; ++network)
        EXPECT_EQ(Password("cy@example.org", "a stranger's choice",
                           {fmt::format("203.0.113.{0}", 80 + network), ""}),
                  4);
    EXPECT_EQ(Reset("cy@example.org", cys), -1);
    EXPECT_EQ(Password("cy@example.org", "cy's own choice", cys), 4);
    const std::string link = MailedLink(Server, "cy@example.org");
    EXPECT_THAT(link, testing::HasSubstr("/account/verify?c="));
}

/// A kind of request that a stranger who knows an address floods it with, from networks of his own that
/// `base` names: each answer he gets, in order. `Half` says which half of the flood: the owner's parties ask
/// between the two.
struct Kind {
    const char* Name;
    /// Whether the owner signs in with a password, rather than by code.
    bool HasPassword;
    std::function<std::vector<int>(Owners&, const std::string& address, int base, int half)> Flood;
};

/// A stranger's network `n` of the flood `base`: a /64 of a /48 of its own, or an address of a /24 of its
/// own.
From Of(int base, int n) {
    return {n % 2 ? fmt::format("2001:db8:{0:x}:{1:x}::1", base, n) : fmt::format("10.{0}.{1}.1", base, n),
            fmt::format("stranger {0} {1}", base, n)};
}

const Kind kKinds[] = {
    {"codes asked", false,
     [](Owners& hub, const std::string& address, int base, int half) {
         std::vector<int> told;
         for (int network = half * 4; network < half * 4 + 4; ++network)
             for (int ask = 0; ask < 6; ++ask)
                 told.push_back(hub.AskCode(address, Of(base, network)));
         return told;
     }},
    {"wrong codes entered", false,
     [](Owners& hub, const std::string& address, int base, int half) {
         std::vector<int> told;
         for (int network = half * 5; network < half * 5 + 5; ++network)
             for (int guess = 0; guess < 12; ++guess)
                 told.push_back(hub.EnterCode(address, fmt::format("Q{0:05}", network * 100 + guess),
                                              Of(base, network)));
         return told;
     }},
    {"wrong passwords", true,
     [](Owners& hub, const std::string& address, int base, int half) {
         std::vector<int> told;
         for (int guess = 0; guess < (half ? 5 : 20); ++guess)
             told.push_back(
                 hub.Password(address, fmt::format("guess {0}", guess), Of(base, half * 20 + guess)));
         return told;
     }},
    {"resets asked", false,
     [](Owners& hub, const std::string& address, int base, int half) {
         std::vector<int> told;
         for (int ask = 0; ask < 5; ++ask)
             told.push_back(hub.Reset(address, Of(base, half * 4 + (ask % 2))));
         return told;
     }},
    {"password sign-ups", false,
     [](Owners& hub, const std::string& address, int base, int half) {
         std::vector<int> told;
         for (int network = half * 5; network < half * 5 + (half ? 2 : 5); ++network)
             told.push_back(hub.Password(address, "a stranger's choice", Of(base, network)));
         return told;
     }},
};

/// Whose honest request a stranger's flood of an address must leave served.
enum class Party { OwnDevice, OwnNetwork, NewDevice, Newcomer, Parent };
struct PartyName {
    Party Who;
    const char* Name;
};
constexpr PartyName kParties[] = {
    {Party::OwnDevice, "the owner's own device"},
    {Party::OwnNetwork, "a new device on the owner's own network"},
    {Party::NewDevice, "the owner's new device on a network that has never signed in"},
    {Party::Newcomer, "a newcomer who asks about the owner's address"},
    {Party::Parent, "a child's parent, whose address is flooded"},
};

// The table of parties: for each kind of request, a stranger floods an address from networks of his own, and
// each party then asks what it honestly would. The owner's own device and network are served whatever the
// stranger did; her new device on a network that has never signed in waits as docs/server.md says (for an
// hour, or the account's wait, or a code voided by 50 guesses from elsewhere); a newcomer is answered about
// her address as about one that nobody holds; a child's parent is mailed the page and saves it. What the
// stranger is told is the same as for a twin address that no party of hers touches.
struct OwnersTable : Owners, testing::WithParamInterface<size_t> {};

TEST_P(OwnersTable, AStrangersFloodLeavesEveryPartyOfTheOwnersItsRequestAndTellsHimNothing) {
    // Served, for each kind and party, as docs/server.md says.
    constexpr bool kServed[std::size(kKinds)][std::size(kParties)] = {
        {true, true, false, true, true}, // Codes: a network that has never signed in waits out the hour.
        {true, true, false, true, true}, // Wrong codes: a code asked from elsewhere is void after 50.
        {true, true, false, true, true}, // Wrong passwords: a new place waits as the stranger does.
        {true, true, false, true, true}, // Resets: a new place waits out the hour for its link.
        {true, true, false, true, true}, // Sign-ups: the same, for the confirmation's link.
    };
    int base = 1;
    {
        const size_t kind = GetParam();
        const Kind& flood = kKinds[kind];
        SCOPED_TRACE(flood.Name);
        for (size_t party = 0; party < std::size(kParties); ++party) {
            const Party who = kParties[party].Who;
            SCOPED_TRACE(kParties[party].Name);
            const std::string owner = fmt::format("owner{0}-{1}@example.org", kind, party);
            const std::string twin = fmt::format("twin{0}-{1}@example.org", kind, party);
            const From phone{fmt::format("198.51.{0}.{1}", kind, party * 2 + 1), "her phone"};
            const From elsewhere{fmt::format("192.0.{0}.{1}", kind, party + 1), "her tablet"};
            const From twins{fmt::format("198.51.{0}.{1}", kind + 50, party * 2 + 1), "its phone"};
            // The owner: a code-only account, or one with a password, or a parent's address that holds none.
            // The twin holds no account, with the same history of codes asked, unless the stranger's answers
            // tell apart an address that has a password, as they are meant to: then it is an account too.
            std::pair<std::string, int64_t> child;
            if (who == Party::Parent)
                child = MinorAskingForParent(*this, fmt::format("child{0}@example.org", kind), owner);
            else if (flood.HasPassword)
                for (const auto& [address, from] : {std::pair{owner, phone}, std::pair{twin, twins}})
                    WithPassword(address, from, kSecret);
            else {
                SignInByCode(owner, phone);
                AskCode(twin, twins);
            }
            // What the party needs before the flood: a code mailed to its device, for it to enter after.
            const From& asker = who == Party::OwnDevice    ? phone
                                : who == Party::OwnNetwork ? From{phone.Network, "her new phone"}
                                                           : elsewhere;
            const bool isEnteringCodes = std::string_view(flood.Name) == "wrong codes entered";
            if (isEnteringCodes && who != Party::Parent)
                ASSERT_TRUE(AskCode(owner, asker));
            const std::string readied =
                isEnteringCodes && who != Party::Parent ? MailedCode(Server, owner) : "";

            // The twin is flooded alike from networks of the same shape, in step, with no party of its own.
            std::vector<int> told = flood.Flood(*this, owner, base, 0);
            std::vector<int> twinTold = flood.Flood(*this, twin, base + 1, 0);
            bool served = false;
            const size_t before = MailsTo(owner);
            if (who == Party::Parent) {
                served = ParentIsMailedAndSaves(*this, owner, child.first, child.second);
            } else if (who == Party::Newcomer) {
                // Asked about the owner's address and the twin in turn, each from a network of its own.
                const From newcomer{fmt::format("192.0.{0}.{1}", kind + 100, party + 1), "a newcomer"};
                const From other{fmt::format("192.0.{0}.{1}", kind + 150, party + 1), "another newcomer"};
                served = AskCode(owner, newcomer) == AskCode(twin, other) &&
                         Reset(owner, newcomer) == Reset(twin, other) &&
                         EnterCode(owner, "ZZZZZZ", newcomer) == EnterCode(twin, "ZZZZZZ", other);
            } else if (std::string_view(flood.Name) == "codes asked") {
                served = AskCode(owner, asker) && MailsTo(owner) == before + 1;
            } else if (isEnteringCodes) {
                served = EnterCode(owner, readied, asker) == -1;
            } else if (flood.HasPassword) {
                served = Password(owner, kSecret, asker) == -1;
            } else if (std::string_view(flood.Name) == "resets asked") {
                served = Reset(owner, asker) == -1 && MailsTo(owner) == before + 1;
            } else {
                served = Password(owner, "her own choice", asker) == 4 && MailsTo(owner) == before + 1;
            }
            EXPECT_EQ(served, kServed[kind][party]);
            const std::vector<int> rest = flood.Flood(*this, owner, base, 1);
            told.insert(told.end(), rest.begin(), rest.end());
            const std::vector<int> twinRest = flood.Flood(*this, twin, base + 1, 1);
            twinTold.insert(twinTold.end(), twinRest.begin(), twinRest.end());
            EXPECT_EQ(told, twinTold) << "the stranger is told nothing of the owner's parties";
            base += 2;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachKind, OwnersTable, testing::Range(size_t(0), std::size(kKinds)),
                         [](const testing::TestParamInfo<size_t>& kind) {
                             std::string name = kKinds[kind.param].Name;
                             std::erase_if(
                                 name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

} // namespace
} // namespace Corvanta
