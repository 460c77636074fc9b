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

} // namespace
} // namespace Corvanta
