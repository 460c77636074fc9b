/*
 * Plays the hub's callers against a running test server over HTTP and checks both what they are
 * answered and what the server's store holds afterwards. The fixture keeps one server and one
 * client; its helpers ask for a code, read it from the stored outbox and enter it, and must run in
 * that order. Callers are told apart by the X-Forwarded-For and installation headers, so a test
 * becomes another network by changing one. Limits, expiry and sweeps are reached by moving the
 * clock with Clock::Advance, and the expected counts follow from how far it moved. The last test
 * runs the server as a separate process instead, so that it can restrict that process alone.
 */
#include "core/Random.h"
#include "core/data/Bytes.h"
#include "core/data/Lists.h"
#include "core/time/Clock.h"
#include "server/AddressSpellings.h"
#include "server/hub/Addresses.h"
#include "server/hub/EmailCodes.h"
#include "server/hub/Outbox.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "support/server/FuzzRounds.h"
#include "support/server/HubSignIn.h"
#include "support/server/PostgresCluster.h"
#include "support/server/TestServer.h"
#include "support/server/Wire.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <atomic>
#include <barrier>
#include <thread>

namespace Corvanta {
namespace {

using Json::Array;
using Json::Object;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;

// The identity of the fixture's device. The remote-code test polls with this value to be handed
// its token, and with another of the same 32 digits' shape to be refused.
constexpr const char* kInstallation = "0123456789abcdef0123456789abcdef";

/// The hub's functions on the wire, as the hub's client calls them.
struct HubService : testing::Test {
    // Declared before Client, whose initializer asks it for its URL: members are built in this
    // order and destroyed in the reverse one.
    TestServer Server;
    WireClient Client{Server.Url()};

    // These headers go with each request of Client until a test overwrites or erases them. A
    // header changed halfway through a test therefore stays changed for the calls after it.
    HubService() {
        Client.Headers["LumoraInstallationId"] = kInstallation;
        Client.Headers["VellowayHubGame"] = "Corvanta";
    }

    // Puts the token into its own copy of the body, over any Token already there; an empty one
    // stands for a caller who has not signed in. Hub errors come with HTTP status 200 as successes
    // do, so a test has to look at the reply with ErrorOf. A call expected to give a 4xx goes
    // through Client.Send instead.
    Object Call(const std::string& function, Object body = {}, const std::string& token = "") {
        body["Token"] = token;
        const WireReply reply = Client.Send("POST", "/api/" + function, Json::Serialize(body));
        EXPECT_EQ(reply.Status, 200) << function << ": " << reply.Body;
        return reply.Parsed().as_object();
    }

    /// The hub error's number, or -1 for "OK".
    int ErrorOf(const Object& reply) {
        // An error must carry its number: at() throws when the member is missing, which fails the
        // test rather than passing for a success.
        return reply.at("Status") == "OK" ? -1 : int(reply.at("HubErrorCode").as_int64());
    }

    // A request over a limit shows as EmailSent false and an address that is not accepted as hub
    // error 1, so a test reads whichever of the two it is about.
    Object RequestCode(const std::string& address) {
        return Call("PlayerRequestsEmailRemoteLoginCode",
                    {{"PlayerRequestsEmailRemoteLoginCodeArgs",
                      Object{{"EmailAddress", address}, {"RemoteLoginCodeLength", 6}}}});
    }

    // The address travels as Email here but as EmailAddress in RequestCode. The default name
    // matters: tests that sign in without giving one later expect the profile to say Ada.
    Object EnterCode(const std::string& address, const std::string& code, const std::string& name = "Ada") {
        return Call("PlayerEntersEmailRemoteLoginCode",
                    {{"PlayerEntersEmailRemoteLoginCodeArgs",
                      Object{{"Email", address}, {"RemoteLoginCode", code}, {"DisplayName", name}}}});
    }

    // Opens the store afresh on each call, beside the running server, and so sees what the
    // requests before it have written. An empty recipient lists the mails to everybody.
    std::vector<Server::Mail> Mails(const std::string& to = "") {
        Server::Database database(Server.Store(), {});
        return Server::Outbox(database, true).List(to);
    }

    /// The code of the last mail to that address.
    std::string LastCode(const std::string& to) {
        // The newest mail is the last of the list. At least one must be waiting, since back() of
        // an empty list is undefined.
        const std::string text = Mails(to).back().Text;
        // Takes the six characters after the first "is " of the text. With "is " found at position
        // 10, the code is read from 13 to 18; a mail worded with an earlier "is " would be cut at
        // the wrong place.
        return text.substr(text.find("is ") + 3, 6);
    }

    /// Signs a new account in by mail: its token.
    std::string SignIn(const std::string& address, const std::string& name = "Ada") {
        // Asking comes first, as it puts the mail there for LastCode to read. It also spends one
        // of the address's five codes of the hour, which tests that count requests have to reckon
        // with. The address is used to find the mail too, so callers give it trimmed and in lower
        // case, as the outbox keeps it.
        RequestCode(address);
        return std::string(EnterCode(address, LastCode(address), name).at("Token").as_string());
    }
};

TEST_F(HubService, AMailedCodeSignsInOnceAndMakesTheAccount) {
    // Made before the first request, so that the loop at the end sees what the whole sign-in
    // logged.
    const LogCapture log;
    EXPECT_EQ(Call("AppChecksEmailState", {{"Email", "ada@example.org"}}).at("AccountExists"), false);
    EXPECT_EQ(ErrorOf(Call("AppChecksEmailState", {{"Email", "ada.example.org"}})), 1);

    // The blanks around the address and its capitals are dropped before mailing: the outbox names
    // the plain lower-case form, and the code is entered for that form below.
    EXPECT_EQ(RequestCode(" Ada@Example.org ").at("EmailSent"), true);
    const auto mails = Mails();
    // An assertion that stops the test, because the next line reads the first element.
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].To, "ada@example.org");
    const std::string code = LastCode("ada@example.org");
    // The alphabet leaves out I, O, 0 and 1, which are easily misread. That makes 24 letters and 8
    // digits, 32 characters in all.
    EXPECT_THAT(code, MatchesRegex("[A-HJ-NP-Z2-9]{6}"));

    // Typed in lower case although it was mailed in capitals: case makes no difference when a code
    // is entered.
    const Object login = EnterCode("ada@example.org", Strings::ToLower(code));
    ASSERT_EQ(ErrorOf(login), -1) << Json::Serialize(login);
    const Object& profile = login.at("PlayerProfile").as_object();
    EXPECT_THAT(std::string(login.at("VellowayId").as_string()), MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(profile.at("VellowayId"), login.at("VellowayId"));
    EXPECT_THAT(std::string(profile.at("FriendCode").as_string()), MatchesRegex("[A-HJ-NP-Z2-9]{8}"));
    EXPECT_EQ(profile.at("IsEmailVerified"), true);
    EXPECT_EQ(profile.at("HasSeenAgeGate"), false);
    // The member is absent, rather than null or empty, until the age gate has been completed for a
    // child.
    EXPECT_FALSE(profile.contains("ChildPermissions"));
    EXPECT_EQ(profile.at("PublicProfile").at("Avatar"), "DEFAULT_USER");
    // 43 characters is the length of 32 bytes in URL-safe Base64 without padding: 256 bits at 6 a
    // character are 42.7, rounded up.
    EXPECT_THAT(std::string(login.at("Token").as_string()), MatchesRegex("[A-Za-z0-9_-]{43}"));

    EXPECT_EQ(ErrorOf(EnterCode("ada@example.org", code)), 3); // used up
    // Neither the code nor the address's domain may reach the log, on the successful way in or on
    // the refused second try.
    for (const auto& line : log.Lines) {
        EXPECT_THAT(line, Not(HasSubstr(code)));
        EXPECT_THAT(line, Not(HasSubstr("example.org")));
    }
}

TEST_F(HubService, AnUnsignedCallerLearnsOnlyWhetherToAskForAPasswordAndAFewAddressesAtATime) {
    SignIn("ada@example.org");
    // A member that is missing and one that is an empty string count alike as not shown.
    const auto shows = [](const Object& reply, std::string_view member) {
        return reply.contains(member) && reply.at(member) != "";
    };
    const Object byCode = Call("AppChecksEmailState", {{"Email", "ADA@example.org"}});
    EXPECT_EQ(byCode.at("AccountExists"), false); // It signs in by code, as a new address does.
    SignUpByPassword(Server, "bob@example.org", "secret 42", "Bob");
    const Object withPassword = Call("AppChecksEmailState", {{"Email", "bob@example.org"}});
    EXPECT_EQ(withPassword.at("AccountExists"), true);
    EXPECT_FALSE(shows(withPassword, "DisplayName"));
    EXPECT_FALSE(shows(withPassword, "AvatarId"));

    // Starts at 2 for the two checks made above. The loop adds 18 successful ones, the next is
    // refused, and the count stops at 20; the bound of 100 ends the loop should no limit apply.
    int checked = 2;
    while (checked < 100 && ErrorOf(Call("AppChecksEmailState", {{"Email", "cat@example.org"}})) == -1)
        ++checked;
    EXPECT_EQ(checked, 20);
    // Another network is still answered, so the 20 checks belong to the caller's network and not
    // to the address or the installation, which stays the same here.
    Client.Headers["X-Forwarded-For"] = "203.0.113.9";
    EXPECT_EQ(ErrorOf(Call("AppChecksEmailState", {{"Email", "cat@example.org"}})), -1);
}

TEST_F(HubService, ACodeIsVoidAfterFiveWrongTriesTenMinutesOrANewerCode) {
    RequestCode("ada@example.org");
    const std::string code = LastCode("ada@example.org");
    // A random code might happen to be the guess itself, so the guess gives way to another one in
    // that case.
    const std::string wrong = code == "AAAAAA" ? "BBBBBB" : "AAAAAA";
    for (int attempt = 0; attempt < 5; ++attempt)
        EXPECT_EQ(ErrorOf(EnterCode("ada@example.org", wrong)), 3);
    // The right code, but as the sixth try: the five wrong ones have voided it. The answer is the
    // same number 3 as for a wrong code.
    EXPECT_EQ(ErrorOf(EnterCode("ada@example.org", code)), 3);

    RequestCode("ada@example.org");
    Clock::Advance(TimeSpan::FromMinutes(11));
    // The argument is evaluated before the request goes out, so the mail is still there to read.
    // The request itself may sweep mails whose code has run out.
    EXPECT_EQ(ErrorOf(EnterCode("ada@example.org", LastCode("ada@example.org"))), 3);

    RequestCode("ada@example.org");
    const std::string replaced = LastCode("ada@example.org");
    // The same device on the same network asks again, which is why the first code is replaced. A
    // request from another network leaves it alone, as the next test shows.
    RequestCode("ada@example.org");
    EXPECT_EQ(ErrorOf(EnterCode("ada@example.org", replaced)), 3);
    // The newer code holds although the replaced one was just tried against it: that is one wrong
    // try of the five.
    EXPECT_EQ(ErrorOf(EnterCode("ada@example.org", LastCode("ada@example.org"))), -1);
}

TEST_F(HubService, AStrangersRequestsAndGuessesDoNotUseUpTheOwnersCodes) {
    RequestCode("ada@example.org");
    const std::string owners = LastCode("ada@example.org");
    // Only the network changes, not the installation. This address has not been signed in to yet,
    // so nothing marks the device as the owner's.
    Client.Headers["X-Forwarded-For"] = "203.0.113.9";
    // The owner's request above takes nothing from these five: requests are counted by address and
    // network together.
    for (int request = 0; request < 5; ++request)
        EXPECT_EQ(RequestCode("ada@example.org").at("EmailSent"), true);
    EXPECT_EQ(RequestCode("ada@example.org").at("EmailSent"), false);
    const std::string wrong = owners == "AAAAAA" ? "BBBBBB" : "AAAAAA";
    // Five wrong tries, enough to void a code. They fall on the codes of the network that guesses,
    // so the owner's is left with its own five.
    for (int attempt = 0; attempt < 5; ++attempt)
        EXPECT_EQ(ErrorOf(EnterCode("ada@example.org", wrong)), 3);

    // Without the header the client is back on the network from which it asked for the first code.
    Client.Headers.erase("X-Forwarded-For");
    EXPECT_EQ(ErrorOf(EnterCode("ada@example.org", owners)), -1); // Still good, and the owner may ask again.
    EXPECT_EQ(RequestCode("ada@example.org").at("EmailSent"), true);
}

// A stranger with a few networks, the owner's own among them, uses up what strangers may ask and guess;
// the device that has signed in to the address before keeps its own codes, tries and requests.
TEST_F(HubService, AStrangerWithAFewNetworksLeavesTheOwnersDeviceItsCodes) {
    SignIn("ada@example.org"); // On the owner's device, from its home network.
    WireClient stranger(Server.Url());
    // Sends as one of the numbered networks without touching Client, so the owner's headers need
    // no restoring between calls. No Token is sent.
    const auto strangers = [&](const std::string& function, const Object& args, int network) {
        stranger.Headers["X-Forwarded-For"] =
            network == 0 ? "127.0.0.1" : fmt::format("203.0.113.{0}", network);
        // Pads the number to 32 digits, so each network brings an installation of its own: network
        // 3 has 31 zeros and a 3. None of them is the owner's.
        stranger.Headers["LumoraInstallationId"] = fmt::format("{0:032}", network);
        return stranger.Send("POST", "/api/" + function, Json::Serialize(Object{{function + "Args", args}}))
            .Parsed()
            .as_object();
    };
    const Object ask{{"EmailAddress", "ada@example.org"}, {"RemoteLoginCodeLength", 6}};
    int sent = 0;
    // Of the 25 requests 24 are mailed: 5 on the owner's network, 5 on each of networks 1 to 3,
    // and 4 on network 4, where the strangers' 20 are used up. The comparison binds before the
    // sum, so each mail adds 1.
    for (int network = 0; network < 5; ++network)
        for (int request = 0; request < 5; ++request)
            sent += strangers("PlayerRequestsEmailRemoteLoginCode", ask, network).at("EmailSent") == true;
    // The owner's home network has signed in to the address: whoever asks from there is a neighbour of hers,
    // who has that place's own 5. The four other networks have 19 of what strangers may ask: the owner's
    // first code, before her device and network were known, counts among the 20.
    EXPECT_EQ(sent, 5 + 19);
    // A network that has asked for nothing yet is refused as well, which shows that the strangers'
    // common share is spent and not merely each network's.
    EXPECT_EQ(strangers("PlayerRequestsEmailRemoteLoginCode", ask, 6).at("EmailSent"), false);

    EXPECT_EQ(RequestCode("ada@example.org").at("EmailSent"), true);
    const std::string owners = LastCode("ada@example.org");
    const std::string wrong = owners == "AAAAAA" ? "BBBBBB" : "AAAAAA";
    // Sixty wrong guesses from seven networks, the owner's own among them, past what each network may try.
    for (int network = 0; network < 7; ++network)
        for (int guess = 0; guess < 11; ++guess)
            strangers("PlayerEntersEmailRemoteLoginCode",
                      {{"Email", "ada@example.org"}, {"RemoteLoginCode", wrong}, {"DisplayName", "Eve"}},
                      network);
    // Network 0 guessed from the owner's own network. What sets the owner's client apart from it
    // is its installation, which has signed in to the address before.
    EXPECT_EQ(ErrorOf(EnterCode("ada@example.org", owners)), -1);
    EXPECT_EQ(RequestCode("ada@example.org").at("EmailSent"), true);
}

/// The hub error of a forgotten password asked from that network, or -1 for "OK".
int AskResetFrom(WireClient& device, const std::string& address, const std::string& network) {
    // The header stays set on the client passed in. Threads therefore each bring their own client,
    // and a later call on the same one names its network again.
    device.Headers["X-Forwarded-For"] = network;
    const Object reply = device
                             .Send("POST", "/api/SendForgotPasswordEmail",
                                   Json::Serialize(Object{{"Email", address}, {"Language", "en"}}))
                             .Parsed()
                             .as_object();
    return reply.at("Status") == "OK" ? -1 : int(reply.at("HubErrorCode").as_int64());
}

// Codes for made-up addresses from a few dozen networks take a small part of everybody's mail, each network
// 20 at once and one every 3 minutes: a new player still gets a code, and an owner's device, known to the
// address or not, its own.
TEST_F(HubService, AFloodOfCodesForNewAddressesLeavesNewPlayersAndOwnersTheirMail) {
    SignIn("ada@example.org");
    // 46 networks with 110 requests each make 5060 requests, of which 46 times 20, or 920, are
    // expected to be mailed.
    constexpr int kNetworks = 46, kEach = 110;
    std::atomic<int> sent = 0;
    {
        // Leaving this block joins the threads, so the sum is final when it is compared below.
        std::vector<std::jthread> floods;
        // The thread's number is captured by value, since the loop goes on changing its variable
        // while the threads start; the counter is shared by reference and is atomic.
        for (int thread = 0; thread < 8; ++thread)
            floods.emplace_back([&, thread] {
                WireClient stranger(Server.Url());
                // Steps of 8 deal the networks out without overlap: thread 0 takes 0, 8 and so on
                // to 40, thread 5 takes 5, 13 and so on to 45. Each network's requests thus come
                // from one thread, in sequence.
                for (int network = thread; network < kNetworks; network += 8)
                    for (int ask = 0; ask < kEach; ++ask)
                        sent += AskCodeFrom(stranger, fmt::format("flood{0}-{1}@example.org", network, ask),
                                            fmt::format("10.{0}.0.1", network));
            });
    }
    EXPECT_EQ(sent, kNetworks * 20);

    WireClient device(Server.Url());
    int newPlayers = 0;
    // Fifteen players 4 seconds apart take a minute, each a new address from an IP address of its
    // own. Each must be mailed although the flood has just ended.
    for (int player = 0; player < 15; ++player) {
        newPlayers += AskCodeFrom(device, fmt::format("new{0}@example.org", player),
                                  fmt::format("192.0.2.{0}", player + 1));
        Clock::Advance(TimeSpan::FromSeconds(4));
    }
    EXPECT_EQ(newPlayers, 15);
    EXPECT_EQ(RequestCode("ada@example.org").at("EmailSent"), true); // the device that signed in before
    EXPECT_EQ(ErrorOf(EnterCode("ada@example.org", LastCode("ada@example.org"))), -1);
    EXPECT_TRUE(AskCodeFrom(device, "ada@example.org", "198.51.100.3")); // a new device of the owner's
    // An answer of OK proves no mail, as unknown addresses get it too. The count taken here and
    // compared after the reset tells whether one was really queued.
    const auto before = Mails("ada@example.org").size();
    EXPECT_EQ(ErrorOf(Call("SendForgotPasswordEmail", {{"Email", "ada@example.org"}, {"Language", "en"}})),
              -1);
    EXPECT_EQ(Mails("ada@example.org").size(), before + 1);
}

// A forgotten password for an unknown address mails nothing, so it draws on no mail but its network's:
// thousands of them leave every owner's reset its mail, while the stranger keeps on asking.
TEST_F(HubService, ResetsForUnknownAddressesLeaveTheOwnersResetsTheirMail) {
    constexpr int kOwners = 40;
    std::vector<std::string> owners;
    for (int owner = 0; owner < kOwners; ++owner)
        owners.push_back(SignInByMail(Server, fmt::format("owner{0}@example.org", owner), "Owner").Id);
    std::atomic<int> answered = 0;
    {
        // Four threads share 20 networks in steps of 4, with 110 requests each: 2200 in all. They
        // are joined at the end of the block, before the sum is compared.
        std::vector<std::jthread> floods;
        for (int thread = 0; thread < 4; ++thread)
            floods.emplace_back([&, thread] {
                WireClient stranger(Server.Url());
                for (int network = thread; network < 20; network += 4)
                    for (int ask = 0; ask < 110; ++ask)
                        answered +=
                            AskResetFrom(stranger, fmt::format("nobody{0}-{1}@example.org", network, ask),
                                         fmt::format("10.{0}.1.1", network + 100)) == -1;
            });
    }
    // 110 is below the 120 mails a network may ask for at once, so each request must be answered
    // OK even though no account exists and nothing is mailed.
    EXPECT_EQ(answered, 2200) << "each network's own 120 mails cover them";

    WireClient stranger(Server.Url()), owner(Server.Url());
    int mailed = 0;
    // Each second brings two resets for unknown addresses from a network not used before, and then
    // one owner's reset. Forty rounds give each owner one turn.
    for (int second = 0; second < kOwners; ++second) {
        for (int ask = 0; ask < 2; ++ask)
            AskResetFrom(stranger, fmt::format("later{0}-{1}@example.org", second, ask),
                         fmt::format("10.2.{0}.1", second));
        const std::string address = fmt::format("owner{0}@example.org", second);
        // Has to be read before the reset is asked for, as the check below wants exactly one mail
        // more.
        const auto before = Mails(address).size();
        // Counts an owner only if the answer was OK and a mail arrived. The left side of && runs
        // first, so the request is made before its mail is looked for.
        mailed += AskResetFrom(owner, address, fmt::format("192.0.2.{0}", second + 1)) == -1 &&
                  Mails(address).size() == before + 1;
        Clock::Advance(TimeSpan::FromSeconds(1));
    }
    EXPECT_EQ(mailed, kOwners);
}

// Strangers who ask resets for 500 accounts of their own, 5 each, from networks of their own, spend
// everybody's resets past each network's 20 firsts of addresses' own at once; an owner's first reset of the
// hour from its network is the address's own, and a forgotten password for an unknown address is answered as
// a known one is, before and past that.
TEST_F(HubService, WhileEverybodysResetsAreSpentAnOwnersIsItsOwnAndAnUnknownAddressIsAnsweredAlike) {
    constexpr int kAccounts = 500, kLinksEach = 5;
    // The accounts must exist, since a reset for an unknown address draws nothing from everybody's
    // share and could not spend it.
    for (int account = 0; account < kAccounts; ++account)
        SignInByMail(Server, fmt::format("owner{0}@example.org", account), "Owner");
    SignIn("ada@example.org");
    WireClient asker(Server.Url());
    int answered = 0;
    // 2500 requests: five in a row go to the same account, and 120 in a row come from the same
    // network. The last one, number 2499, is for account 499 and from the 21st network.
    for (int ask = 0; ask < kAccounts * kLinksEach; ++ask)
        answered += AskResetFrom(asker, fmt::format("owner{0}@example.org", ask / kLinksEach),
                                 fmt::format("10.{0}.3.1", ask / 120 + 30)) == -1;
    // Division rounded up: 2619 / 120 gives 21 networks, the last with 100 requests. Their 420
    // firsts and the 2000 of everybody's make 2420 answered, so 80 of the 2500 are refused.
    const int networks = (kAccounts * kLinksEach + 119) / 120;
    ASSERT_EQ(answered, networks * 20 + 2000) << "each network's 20 addresses' firsts, and everybody's";
    const auto before = Mails("ada@example.org").size();
    EXPECT_EQ(AskResetFrom(asker, "ada@example.org", "192.0.2.1"), -1);
    EXPECT_EQ(Mails("ada@example.org").size(), before + 1);
    // The first reset from this network is answered OK, exactly as the known address was on its
    // own network above.
    EXPECT_EQ(AskResetFrom(asker, "nobody@example.org", "192.0.2.2"), -1);
    EXPECT_EQ(AskResetFrom(asker, "ada@example.org", "192.0.2.1"), 12) << "past its own, everybody's";
    // The unknown address is refused with the same number as the known one, so the refusal does
    // not tell which of them has an account.
    EXPECT_EQ(AskResetFrom(asker, "nobody@example.org", "192.0.2.2"), 12);
    // An hour divided by 2000 resets is 1.8 seconds, after which one of everybody's has come back.
    Clock::Advance(TimeSpan::FromSeconds(1.8));
    EXPECT_EQ(AskResetFrom(asker, "nobody@example.org", "192.0.2.2"), -1); // It only reads everybody's.
    // The order of these three calls matters. The unknown address was answered first and took
    // nothing, so the one reset that came back is left for this call; after it the unknown address
    // is refused again.
    EXPECT_EQ(AskResetFrom(asker, "ada@example.org", "192.0.2.1"), -1);
    EXPECT_EQ(AskResetFrom(asker, "nobody@example.org", "192.0.2.2"), 12);
}

// Codes asked at once for many addresses reach every lane: the network's mail is checked and counted in one
// statement, so that together they get no more than one after another would.
TEST_F(HubService, CodesAskedAtOnceAcrossLanesGetNoMoreThanTheNetworksShare) {
    // A server of its own with three lanes, rather than the fixture's.
    const TestServer lanes({.Lanes = 3});
    // With fewer lanes the requests could not compete across them, and the test would prove
    // nothing.
    ASSERT_EQ(lanes.Lanes(), 3);
    std::atomic<int> sent = 0;
    {
        // Its count must equal the number of threads, or they would wait forever. It is declared
        // before them, so they are joined before it is destroyed.
        std::barrier start(40);
        std::vector<std::jthread> askers;
        for (int asker = 0; asker < 40; ++asker)
            askers.emplace_back([&, asker] {
                WireClient client(lanes.Url());
                client.Headers["X-Forwarded-For"] = "198.51.100.7";
                // Holds each thread until all 40 have a client, so that the first requests arrive
                // together.
                start.arrive_and_wait();
                // 40 threads with 5 requests each ask for 200 different addresses, all from one
                // network. Two lanes that each counted for themselves would let more than 20
                // through.
                for (int ask = 0; ask < 5; ++ask) {
                    const Object args{{"EmailAddress", fmt::format("lane{0}-{1}@example.org", asker, ask)},
                                      {"RemoteLoginCodeLength", 6}};
                    // Looks for the text in the reply instead of reading the member, so a reply
                    // without it counts as not sent rather than throwing inside the thread, where
                    // an uncaught exception ends the program.
                    sent +=
                        client
                            .Send("POST", "/api/PlayerRequestsEmailRemoteLoginCode",
                                  Json::Serialize(Object{{"PlayerRequestsEmailRemoteLoginCodeArgs", args}}))
                            .Body.find("\"EmailSent\":true") != std::string::npos;
                }
            });
    }
    EXPECT_EQ(sent, 20) << "the network's codes for new addresses";
}

// The counts of wrong codes are kept in the store, as the codes are: a restart gives a guesser nothing back.
TEST_F(HubService, ARestartForgetsNoWrongCodes) {
    const std::string token = SignIn("ada@example.org");
    RequestCode("ben@example.org");
    const std::string code = LastCode("ben@example.org");
    const std::string wrong = code == "AAAAAA" ? "BBBBBB" : "AAAAAA";
    // Enters a remote code as the signed-in account. The deduced return type is a value, so the
    // member is copied out before the temporary reply is gone.
    const auto enterRemote = [&](const std::string& typed) {
        return Call("PlayerEntersRemoteLoginCode",
                    {{"PlayerEntersRemoteLoginCodeArgs", Object{{"RemoteLoginCode", typed}}}}, token)
            .at("AttachedVellowayIdSuccessfully");
    };
    // Ten wrong tries of each kind use up both limits: the mailed codes of the second address and
    // the remote codes of the account.
    for (int guess = 0; guess < 10; ++guess) {
        EXPECT_EQ(ErrorOf(EnterCode("ben@example.org", wrong)), 3);
        EXPECT_EQ(enterRemote(wrong), false);
    }
    Server.Stop();
    Server.Start();
    // The client's connection ended with the server that was stopped, so it needs a new one before
    // the next call.
    Client.Reconnect();
    // Asked for after the restart, so the code is new and cannot be refused for its age. Its
    // refusal below can come only from the wrong codes counted before.
    const Object device = Call("AppRequestsRemoteLoginCode",
                               {{"AppRequestsRemoteLoginCodeArgs", Object{{"RemoteLoginCodeLength", 6}}}});
    EXPECT_EQ(ErrorOf(EnterCode("ben@example.org", code)), 3);
    EXPECT_EQ(enterRemote(std::string(device.at("Code").at("LoginCode").as_string())), false);
}

TEST_F(HubService, AnAddressGetsFiveCodesAnHourAndAWrongLengthNone) {
    for (int request = 0; request < 5; ++request)
        EXPECT_EQ(RequestCode("bob@example.org").at("EmailSent"), true);
    EXPECT_EQ(RequestCode("bob@example.org").at("EmailSent"), false);
    EXPECT_EQ(Mails("bob@example.org").size(), 5u);
    // One minute past the hour that the five requests count for.
    Clock::Advance(TimeSpan::FromMinutes(61));
    EXPECT_EQ(RequestCode("bob@example.org").at("EmailSent"), true);
    EXPECT_EQ(Mails("bob@example.org").size(), 1u); // The others' codes have run out, and so have they.

    // A length of 5 is refused as a malformed request, with error 1, instead of being rounded to
    // 6; the count below shows that no mail was queued for it.
    EXPECT_EQ(ErrorOf(Call("PlayerRequestsEmailRemoteLoginCode",
                           {{"PlayerRequestsEmailRemoteLoginCodeArgs",
                             Object{{"EmailAddress", "bob@example.org"}, {"RemoteLoginCodeLength", 5}}}})),
              1);
    EXPECT_EQ(Mails("bob@example.org").size(), 1u);
}

// An address that a mail's header or the SMTP envelope would read otherwise is refused where it comes in,
// and nothing waits in the outbox for it.
TEST_F(HubService, AnAddressThatAMailWouldReadOtherwiseIsRefused) {
    // The first ten hold characters that mean something in a mail's header or envelope. The others
    // are invisible characters, an empty part of the domain and an underscore in it.
    for (const char* address :
         {"a<b@example.org", "a>b@example.org", "<a@example.org>", "a,b@example.org", "a;b@example.org",
          "a:b@example.org", "\"a\"@example.org", "a(b)@example.org", "a\\b@example.org", "a@[127.0.0.1]",
          // Invisible: each would make an account of an address that looks like another's.
          "\u200Bada@example.org", "ada\u200D@example.org", "ada@exa\u00ADmple.org", "\u202Eada@example.org",
          "ada@example.org\uFEFF", "ada\u00A0@example.org", "ada@example.org\U000E0041",
          "\u0600ada@example.org", "ada\u070F@example.org", "ada@example..org", "ada@exa_mple.org"}) {
        SCOPED_TRACE(address);
        EXPECT_EQ(ErrorOf(RequestCode(address)), 1);
        EXPECT_EQ(ErrorOf(Call("SendForgotPasswordEmail", {{"Email", address}, {"Language", "en"}})), 1);
    }
    EXPECT_THAT(Mails(), testing::IsEmpty());
    // Apostrophe, plus and letters beyond ASCII are allowed. The 21 addresses refused above would
    // have used up a network's 20 codes for new addresses, so refused ones count for nothing.
    EXPECT_EQ(RequestCode("o'neil+trains@example.org").at("EmailSent"), true);
    EXPECT_EQ(RequestCode("zoë@example.org").at("EmailSent"), true);
}

// Each spelling of an address signs in to that address's account, and a look-alike to its own: whichever of
// the two was taken first, the other is mailed and made as if it were alone. One that mixes scripts within
// a part of it, or is too long, makes no account and holds no password, whether or not its twin has one.
TEST_F(HubService, ASpellingSignsInToItsOwnAddressWhoeverHoldsALookAlike) {
    // Account numbers by canonical address, kept through both passes of the loop below: an address
    // made in the first pass is signed in to again in the second, not made anew.
    std::map<std::string, std::string> accounts;
    int network = 0;
    const auto signIn = [&](const std::string& address) {
        // Each in an hour of its own, so that an address signed in to many times has its codes.
        Clock::Advance(TimeSpan::FromMinutes(61));
        ++network;
        // Each sign-in gets a network of its own, so that no network's limit is met: number 199
        // ends in 0.199, number 200 in 1.0.
        Client.Headers["X-Forwarded-For"] = fmt::format("198.51.{0}.{1}", network / 200, network % 200);
        // The mail is kept under the canonical form, not as typed, so LastCode has to be asked for
        // that form.
        const std::string canonical = Server::Addresses::Canonical(address);
        const Object asked = RequestCode(address);
        EXPECT_EQ(asked.at("EmailSent"), true) << address;
        const Object login = EnterCode(address, LastCode(canonical));
        EXPECT_EQ(ErrorOf(login), -1) << Json::Serialize(login);
        return std::string(login.at("VellowayId").as_string());
    };
    // Continues by password with an address and a fixed password. The tests below expect 1 for an
    // address that is refused and 4 for one that is accepted but still has to be confirmed by
    // mail.
    const auto continueWithPassword = [&](const std::string& address) {
        return Call(
            "PlayerContinuesWithProvider",
            {{"PlayerContinuesWithProviderArgs",
              Object{{"LoginProviderOption", "Email"},
                     {"ContinueWithEmailArgs", Object{{"Email", address}, {"Password", "secret 42"}}}}}});
    };
    for (const bool isTwinHeld : {false, true})
        for (const auto& test : AddressSpellings::kSpellings) {
            if (test.is == AddressSpellings::Is::Refused)
                continue;
            SCOPED_TRACE(fmt::format("{0} ({1})", test.spelling, isTwinHeld));
            const std::string spelt = Server::Addresses::Canonical(test.spelling);
            const std::string plain = Server::Addresses::Canonical(test.plain);
            // The plain address needs its account first, as there is otherwise nothing to compare
            // the spelling's account with.
            if (test.is == AddressSpellings::Is::Same) {
                if (!accounts.contains(plain))
                    accounts[plain] = signIn(test.plain);
                EXPECT_EQ(signIn(test.spelling), accounts.at(plain));
            } else if (test.is == AddressSpellings::Is::Other) {
                // The squatter's look-alike first, then the owner's address, or the other way round.
                if (isTwinHeld && !accounts.contains(plain))
                    accounts[plain] = signIn(test.plain);
                if (!accounts.contains(spelt))
                    accounts[spelt] = signIn(test.spelling);
                if (!accounts.contains(plain))
                    accounts[plain] = signIn(test.plain);
                // Two accounts, whichever was made first. Both are then signed in to once more, to
                // see that the later one did not take over the earlier one's address.
                EXPECT_NE(accounts.at(spelt), accounts.at(plain));
                EXPECT_EQ(signIn(test.plain), accounts.at(plain));
                EXPECT_EQ(signIn(test.spelling), accounts.at(spelt));
            } else {
                if (isTwinHeld && !accounts.contains(plain))
                    accounts[plain] = signIn(test.plain);
                // Refused when a code is asked for, when a password is given and when a code is
                // entered, and nothing is mailed.
                const Object asked = RequestCode(test.spelling);
                EXPECT_EQ(ErrorOf(asked), 1);
                // The message must not speak of another address or account, as that would tell
                // that a look-alike exists.
                EXPECT_THAT(std::string(asked.at("ErrorMessage").as_string()), Not(HasSubstr("another")));
                EXPECT_EQ(ErrorOf(continueWithPassword(test.spelling)), 1);
                EXPECT_EQ(ErrorOf(EnterCode(test.spelling, "ABCDEF")), 1);
                EXPECT_THAT(Mails(spelt), IsEmpty());
            }
        }
    // A password for an address without one is held and mailed alike, whoever holds a look-alike.
    SignUpByPassword(Server, "dave@exarnple.org", "secret 42", "Squatter");
    // The look-alike of this address, with "rn" in place of "m", has just been taken, whereas the
    // next address has no such twin. Both must get the same number 4.
    EXPECT_EQ(ErrorOf(continueWithPassword("dave@example.org")), 4);
    EXPECT_EQ(ErrorOf(continueWithPassword("dave@mailbox.example")), 4);
    EXPECT_THAT(Mails("dave@example.org"), Not(IsEmpty()));
}

// Whether a look-alike of an address has an account tells nothing about the address: a wrong code, a
// request, a check of its state and a password are answered as for one whose look-alikes have none.
TEST_F(HubService, NoAnswerForAnAddressDependsOnItsLookAlikes) {
    SignIn("ada@example.org");
    SignUpByPassword(Server, "bob@mailbox.example", "secret 42", "Bob");
    // Makes the same four calls for an address and joins the replies into one text. The elements
    // of a braced list are evaluated from left to right, so the calls arrive in the written order
    // for both addresses of a pair.
    const auto answers = [&](const std::string& address, const std::string& network) {
        // Each address is asked about from a network of its own, so that the counts of one set of
        // calls cannot colour the answers of the next.
        Client.Headers["X-Forwarded-For"] = network;
        std::string seen;
        for (const Object& reply :
             {Call("AppChecksEmailState", {{"Email", address}}), EnterCode(address, "ABCDEF"),
              RequestCode(address),
              Call("PlayerContinuesWithProvider",
                   {{"PlayerContinuesWithProviderArgs",
                     Object{{"LoginProviderOption", "Email"},
                            {"ContinueWithEmailArgs",
                             Object{{"Email", address}, {"Password", "secret 42"}}}}}})}) {
            Object shown = reply;
            // The reply repeats the address, which differs within a pair and would make the texts
            // unequal for no other reason.
            shown.erase("EmailAddress");
            seen += Json::Serialize(shown) + "\n";
        }
        return seen;
    };
    // The first address looks like the one signed in above, the second like one that nobody holds.
    // Equal texts mean that the difference shows nowhere.
    EXPECT_EQ(answers("a\u0332da@example.org", "198.51.100.1"),
              answers("a\u0332db@example.org", "198.51.100.2"));
    // The same with "rn" for "m", where the look-alike's account has a password.
    EXPECT_EQ(answers("bob@rnailbox.example", "198.51.100.3"),
              answers("bob@rnailbax.example", "198.51.100.4"));
    // A mixed spelling is refused alike, with its twin's account or without.
    EXPECT_EQ(answers("\u0430da@example.org", "198.51.100.5"),
              answers("\u0430db@example.org", "198.51.100.6"));
}

// Spellings of one canonical form share its counts for the hour, from each network and in all; a look-alike
// keeps counts of its own, and spends none of the address's.
TEST_F(HubService, AnAddressIsCountedByItsCanonicalFormAlone) {
    // Five spellings of one canonical address: plain, in capitals, with a full-width letter, with
    // an ideographic full stop and with a mathematical letter.
    const char* spellings[] = {"ada@example.org", "ADA@example.org", "\uFF41da@example.org",
                               "ada@example\u3002org", "\U0001D41Ada@Example.ORG"};
    const char* lookAlikes[] = {"a\u0332da@example.org", "ad\u20DDa@example.org", "ada@exarnple.org"};
    int sent = 0, sentToLookAlikes = 0;
    for (int network = 1; network <= 6; ++network) {
        // Each in a /16 of its own, whose share of mail the 240 asks would otherwise meet.
        Client.Headers["X-Forwarded-For"] = fmt::format("10.{0}.100.1", network);
        int fromNetwork = 0;
        // Two rounds of five spellings are 10 requests for the one address from each network,
        // twice what a network may have for it. Each look-alike is asked for 10 times as well.
        for (int round = 0; round < 2; ++round)
            for (const char* spelling : spellings) {
                fromNetwork += RequestCode(spelling).at("EmailSent") == true;
                for (const char* lookAlike : lookAlikes)
                    sentToLookAlikes += RequestCode(lookAlike).at("EmailSent") == true;
            }
        // Networks 1 to 4 get 5 each, which makes the address's 20 in all; networks 5 and 6 come
        // too late. Spellings counted apart would get more.
        EXPECT_EQ(fromNetwork, network <= 4 ? 5 : 0) << network;
        sent += fromNetwork;
    }
    EXPECT_EQ(sent, Server::EmailCodes::kRequestsInAll);
    // Three look-alikes with 20 of their own each: 60, untouched by the 20 that went to the
    // address.
    EXPECT_EQ(sentToLookAlikes, Server::EmailCodes::kRequestsInAll * 3);
    EXPECT_EQ(Mails("ada@example.org").size(), size_t(Server::EmailCodes::kRequestsInAll));

    // Resets asked for a look-alike, which no account holds, leave the address its own.
    SignUpByPassword(Server, "cy@example.org", "secret 42", "Cy");
    WireClient stranger(Server.Url()), owner(Server.Url());
    // 15 resets, answered OK although nobody holds these addresses. Counted against the real
    // address, they would eat into the four that follow.
    for (const char* lookAlike : {"c\u0332y@example.org", "cy@exarnple.org", "cy@example.org\u0332"})
        for (int ask = 0; ask < 5; ++ask)
            EXPECT_EQ(AskResetFrom(stranger, lookAlike, fmt::format("10.4.{0}.1", ask)), -1) << lookAlike;
    const auto before = Mails("cy@example.org").size();
    for (int ask = 0; ask < 4; ++ask)
        EXPECT_EQ(AskResetFrom(owner, "cy@example.org", "192.0.2.7"), -1) << ask;
    // All four resets reached the owner's mailbox, which an OK alone would not show.
    EXPECT_EQ(Mails("cy@example.org").size(), before + 4);
}

TEST_F(HubService, ACodesMailIsSealedInTheOutboxAndLeavesOnceReadOrRunOut) {
    if (IsTestStorePostgres())
        GTEST_SKIP() << "It reads SQLite's file";
    RequestCode("ada@example.org");
    const std::string code = LastCode("ada@example.org");
    const Files::Path file = Server.Folder.Path / "server.sqlite";
    {
        // Reads the column directly, past the Outbox class, to see the text as it is stored.
        // LastCode above went through Outbox and could read it.
        Server::Database database(file, {});
        const auto texts = database.Read("SELECT text FROM hub_outbox");
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_THAT(texts[0], Not(HasSubstr(code)));
    }
    // A copy of the database alone holds no code that anybody could read.
    const TemporaryFolder copy;
    const std::string copied = (copy.Path / "server.sqlite").string();
    // VACUUM INTO writes one complete database file, with changes still in the journal included.
    // The target must not exist yet, hence the fresh folder.
    Server::Database(file, {}).Read("VACUUM INTO ?", {copied});
    {
        // The copy's mail is still listed, but its text does not show the code even through
        // Outbox. What unseals it therefore lies outside the database file.
        Server::Database database(copy.Path / "server.sqlite", {});
        const auto mails = Server::Outbox(database, true).List();
        ASSERT_EQ(mails.size(), 1u);
        EXPECT_THAT(mails[0].Text, Not(HasSubstr(code)));
    }

    // `mail` shows it once.
    const auto program = Files::ProgramFolder().parent_path() / "bin/corvanta-server";
    // Runs the server program's `mail` command on the test's folder and returns what it prints,
    // with the error stream joined in because the message about an empty outbox goes there.
    const auto read = [&] {
        std::string output;
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(
            popen(fmt::format("{0} mail --data {1} 2>&1", program.string(), Server.Folder.Path.string())
                      .c_str(),
                  "r"),
            pclose);
        // Reads at most 255 characters at a time; a longer line comes in pieces, which the
        // appending joins again.
        for (char buffer[256]; fgets(buffer, sizeof buffer, pipe.get());)
            output += buffer;
        return output;
    };
    EXPECT_THAT(read(), HasSubstr(code));
    EXPECT_THAT(Mails(), IsEmpty());
    EXPECT_EQ(read(), "No mail in the outbox.\n") << "an empty outbox says so, on the error stream";
    EXPECT_EQ(ErrorOf(EnterCode("ada@example.org", code)), -1); // The code itself still holds.

    // One that nobody reads leaves once its code has run out.
    RequestCode("bob@example.org");
    Clock::Advance(TimeSpan::FromMinutes(11));
    // Any request will do: the server sweeps when one comes in, and without it the mail would
    // still be lying there.
    Call("AppChecksEmailState", {{"Email", "cat@example.org"}});
    EXPECT_THAT(Mails(), IsEmpty());
}

// `mail --to` finds an address's mails in any spelling that the hub takes, and none of another's; what is no
// address is refused, rather than read as one.
TEST_F(HubService, MailToTakesAnAddressInAnySpelling) {
    // The last two addresses differ only in ß against ss. They stand for two domains, so that a
    // search for one can be caught finding the other.
    for (const char* address : {"ada@b\u00fccher.example", "ada@example.org", "\u00e9va@example.org",
                                "anna@stra\u00dfe.de", "anna@strasse.de"})
        ASSERT_EQ(RequestCode(address).at("EmailSent"), true) << address;
    const auto program = Files::ProgramFolder().parent_path() / "bin/corvanta-server";
    const Server::StoreLocation store = Server.Store();
    // Returns the output together with the exit status. Closing the pipe waits for the program and
    // yields the status, from which WEXITSTATUS takes the exit code.
    const auto read = [&](const std::string& to) {
        std::string output;
        // On Postgres the folder does not hold the mails, so the store's URL is passed as well.
        FILE* pipe = popen(fmt::format("{0} mail --data '{1}' {2} --to '{3}' 2>&1", program.string(),
                                       Server.Folder.Path.string(),
                                       store.IsPostgres() ? "--database '" + store.Url + "'" : "", to)
                               .c_str(),
                           "r");
        for (char buffer[256]; fgets(buffer, sizeof buffer, pipe);)
            output += buffer;
        return std::pair{output, WEXITSTATUS(pclose(pipe))};
    };
    const auto recipients = [](const std::string& output) {
        std::vector<std::string> to;
        for (const std::string& line : Strings::Split(output, "\n"))
            if (line.starts_with("To: "))
                to.push_back(line.substr(4));
        return to;
    };
    // Each typed form is paired with the one recipient it should find. Domains are compared in
    // their ASCII form, which keeps ß apart from ss; the part before the @ keeps its accents and
    // loses its capitals.
    for (const auto& [typed, canonical] : {std::pair{"ada@B\u00fccher.example", "ada@xn--bcher-kva.example"},
                                           {"\uFF41\uFF44\uFF41@example.org", "ada@example.org"},
                                           {"\u00c9VA@example.org", "\u00e9va@example.org"},
                                           {"anna@STRA\u00dfE.de", "anna@xn--strae-oqa.de"},
                                           {"Anna@Strasse.DE", "anna@strasse.de"}}) {
        SCOPED_TRACE(typed);
        const auto [output, status] = read(typed);
        EXPECT_EQ(status, 0) << output;
        // Exactly one recipient: the four other mails in the outbox must not be listed.
        EXPECT_THAT(recipients(output), testing::ElementsAre(canonical));
    }
    // No @ at all, and an invisible character. The program must end with status 2 and list nobody,
    // rather than drop the character and show the plain address's mail.
    for (const char* wrong : {"ada", "a\u200Bda@example.org"}) {
        const auto [output, status] = read(wrong);
        EXPECT_EQ(status, 2) << wrong;
        EXPECT_THAT(recipients(output), IsEmpty()) << wrong;
    }
}

// A network asks codes for 20 new addresses at once and one every 3 minutes; whatever it asks for, it has 120
// mails at once besides the 20 firsts of the hour of addresses' own, and a request over either counts for
// nothing more.
TEST_F(HubService, OneNetworkQueuesAFewMailsAnHourWhateverTheAddresses) {
    int sent = 0;
    // Stops at the first refusal, so the count is that of the mails sent. The bound of 400 ends
    // the loop if no limit holds.
    while (sent < 400 && RequestCode(fmt::format("to{0}@example.org", sent)).at("EmailSent") == true)
        ++sent;
    EXPECT_EQ(sent, 20);
    Clock::Advance(TimeSpan::FromMinutes(3));
    EXPECT_EQ(RequestCode("later@example.org").at("EmailSent"), true);
    // Three minutes brought back a single code, which the line before has taken.
    EXPECT_EQ(RequestCode("later2@example.org").at("EmailSent"), false);
    EXPECT_EQ(Mails().size(), 21u);

    // Its forgotten passwords for unknown addresses count among its mails, though none is sent.
    int answered = 0;
    // Of the 120 mails 20 were spent, 6 came back in the three minutes and one more was spent,
    // which leaves 105. With the 20 firsts of addresses that makes 125 answered, and the next is
    // refused.
    while (answered < 400 &&
           ErrorOf(Call("SendForgotPasswordEmail", {{"Email", fmt::format("nobody{0}@example.org", answered)},
                                                    {"Language", "en"}})) == -1)
        ++answered;
    EXPECT_EQ(answered, 20 + 120 - 21 + 6)
        << "20 addresses' firsts, and its first 6 mails came back in the 3 "
           "minutes";
    EXPECT_EQ(Mails().size(), 21u);
    // Another network is still served, so it was this network's share that ran out and not
    // everybody's.
    Client.Headers["X-Forwarded-For"] = "203.0.113.9";
    EXPECT_EQ(RequestCode("ada@example.org").at("EmailSent"), true);
}

/// The query plan of a statement on the server's file, as SQLite tells it.
std::string PlanOf(const Files::Path& file, const std::string& sql) {
    // Opens the file with SQLite's own functions and read-only. EXPLAIN QUERY PLAN describes a
    // statement without running it, so the DELETE statements passed in remove nothing.
    sqlite3* database = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    // If this fails, the statement stays null: stepping it returns no row, finalizing it does
    // nothing, and the plan comes back empty.
    EXPECT_EQ(sqlite3_prepare_v2(database, ("EXPLAIN QUERY PLAN " + sql).c_str(), -1, &statement, nullptr),
              SQLITE_OK)
        << sql;
    std::string plan;
    // The fourth column holds the readable description of one step; a plan of several steps is
    // joined with semicolons.
    while (sqlite3_step(statement) == SQLITE_ROW)
        plan += reinterpret_cast<const char*>(sqlite3_column_text(statement, 3)) + std::string("; ");
    // Must come before the close, which SQLite refuses while a statement is still open.
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return plan;
}

TEST_F(HubService, WhatRunsOutIsFoundByTimeAndSweptOnATimerOrTakenAFewAtATime) {
    if (IsTestStorePostgres())
        GTEST_SKIP() << "It reads SQLite's file";
    // One sign-in is enough of a start: the plans depend on the tables and their indexes, which
    // exist from then on.
    SignIn("ada@example.org");
    const Files::Path file = Server.Folder.Path / "server.sqlite";
    // Each table with the column that tells when a row has run out. A sweep that had to read a
    // whole table would grow slower with each row kept.
    for (const auto& [table, column] :
         std::vector<std::pair<std::string, std::string>>{{"hub_email_code_requests", "at"},
                                                          {"hub_email_codes", "expires"},
                                                          {"hub_outbox", "written"},
                                                          {"hub_remote_codes", "expires"},
                                                          {"hub_tokens", "last_used"},
                                                          {"hub_links", "expires"},
                                                          {"hub_link_mails", "at"},
                                                          {"lobbies", "expires"}})
        EXPECT_THAT(PlanOf(file, fmt::format("DELETE FROM {0} WHERE {1} < 0", table, column)),
                    HasSubstr("USING")) // No full scan.
            << table;
    // A deleted account's rows are found by its id.
    EXPECT_THAT(PlanOf(file, "DELETE FROM hub_tokens WHERE account_id = 'x'"), HasSubstr("USING"));
    // What a request takes with it, the oldest sign-in codes and limits' rows that have run out, is read in
    // the order of an index, neither scanned nor sorted.
    for (const auto& [taken, index] : std::vector<std::pair<std::string, std::string>>{
             {"DELETE FROM hub_remote_codes WHERE hash IN (SELECT hash FROM hub_remote_codes WHERE expires < "
              "0 "
              "ORDER BY expires LIMIT 2)",
              "hub_remote_codes_by_expiry"},
             {"DELETE FROM failure_limits WHERE name = 'x' AND key IN (SELECT key FROM failure_limits WHERE "
              "name "
              "= 'x' AND restored_at <= 0 ORDER BY restored_at LIMIT 2)",
              "failure_limits_by_name_and_time"}}) {
        // The plan must name the index, must not sort on its own, which SQLite calls a TEMP
        // B-TREE, and must not scan. LIMIT 2 then reads a few entries from the index's start,
        // however many rows have run out.
        const std::string plan = PlanOf(file, taken);
        EXPECT_THAT(plan, HasSubstr(index)) << taken;
        EXPECT_THAT(plan, Not(HasSubstr("TEMP B-TREE"))) << taken;
        EXPECT_THAT(plan, Not(HasSubstr("SCAN"))) << taken;
    }

    // Codes that ran out stay until the next round, which comes a minute after the last.
    RequestCode("bob@example.org");
    Clock::Advance(TimeSpan::FromMinutes(11));
    const auto codes = [&] {
        Server::Database database(file, {});
        return database.Read("SELECT count(*) FROM hub_email_codes").front();
    };
    // The code has run out but is still stored, as no request has come since. The count is 1 and
    // not 2 because the first address's code went when it was used.
    EXPECT_EQ(codes(), "1");
    Call("AppChecksEmailState", {{"Email", "cat@example.org"}});
    EXPECT_EQ(codes(), "0");
}

TEST_F(HubService, TheCallerIsTheTokensOwnerAndATokenLastsNinetyDaysAfterItsLastUse) {
    const std::string token = SignIn("ada@example.org");
    const Object again = Call("LoginWithToken", {}, token);
    // Signing in with a token gives the same token back; it is extended, not replaced.
    EXPECT_EQ(again.at("Token").as_string(), token);
    EXPECT_EQ(again.at("PlayerProfile").at("PublicProfile").at("DisplayName"), "Ada");

    // No token at all gives 9, a token that is not known gives 2.
    EXPECT_EQ(ErrorOf(Call("LoginWithToken")), 9);
    EXPECT_EQ(ErrorOf(Call("GetFriends", {}, "forged")), 2);
    // An account named in the body does not help: who is calling is decided by the token.
    EXPECT_EQ(ErrorOf(Call("LoginWithToken", {{"VellowayId", "someone else"}}, "forged")), 2);

    Clock::Advance(TimeSpan::FromDays(89));
    EXPECT_EQ(ErrorOf(Call("LoginWithToken", {}, token)), -1);
    // 178 days after the sign-in but only 89 after the last use, so the token still holds. The 91
    // days that follow are more than the ninety.
    Clock::Advance(TimeSpan::FromDays(89));
    EXPECT_EQ(ErrorOf(Call("LoginWithToken", {}, token)), -1);
    Clock::Advance(TimeSpan::FromDays(91));
    EXPECT_EQ(ErrorOf(Call("LoginWithToken", {}, token)), 2);

    // Stopped first, so that nothing writes to the store while its rows are read.
    Server.Stop();
    Server::Database database(Server.Store(), {});
    // Looks through whole rows, whatever the column: the token as its owner holds it must not be
    // found in any of them.
    for (const char* table : {"hub_tokens", "hub_accounts", "hub_outbox", "hub_email_codes"})
        for (const auto& row : database.Read(fmt::format("SELECT * FROM {0}", table).c_str()))
            EXPECT_THAT(row, Not(HasSubstr(token))) << table;
}

TEST_F(HubService, RepliesAreHubErrorsAndOnlyMalformedBodiesGetA4xx) {
    const std::string token = SignIn("ada@example.org");
    // A function that the server does not offer is answered as a hub error with status 200, with
    // or without a token.
    EXPECT_EQ(ErrorOf(Call("PlayerSendsMessage", {}, token)), 22);
    EXPECT_EQ(Call("PlayerSendsMessage").at("ErrorMessage"), "Not offered by this server");
    // A body cut off in the middle, and below it valid JSON that is not an object: these two get a
    // 400 rather than a hub error.
    EXPECT_EQ(Client.Send("POST", "/api/GetFriends", "{\"Token\":").Status, 400);
    EXPECT_EQ(Client.Send("POST", "/api/GetFriends", "[1]").Status, 400);
    // 2 << 20 is 2,097,152 blanks, or 2 MiB, refused for its size. It is sent by a client of its
    // own, which leaves Client's connection out of it.
    EXPECT_EQ(WireClient(Server.Url()).Send("POST", "/api/GetFriends", std::string(2 << 20, ' ')).Status,
              413);
    // The body is well formed but its arguments are a number, and below a string where a list
    // belongs. That is a hub error under status 200, which Call checks.
    EXPECT_EQ(ErrorOf(Call("PlayerRequestsPublicProfiles", {{"PlayerRequestsPublicProfilesArgs", 7}}, token)),
              1);
    EXPECT_EQ(ErrorOf(Call("PlayerRequestsPublicProfiles",
                           {{"PlayerRequestsPublicProfilesArgs", Object{{"VellowayIds", "x"}}}}, token)),
              1);

    // A new account has none of these, and the reply says so with an empty list and not by leaving
    // the member out.
    for (const auto& [function, member] : {std::pair("GetFriends", "FriendList"),
                                           {"GetGroups", "Groups"},
                                           {"PlayerRequestsFriendRequests", "FriendRequests"}})
        EXPECT_EQ(Call(function, {}, token).at(member), Array()) << function;
    EXPECT_EQ(Json::Serialize(Call("InternetAvailable")), R"({"Status":"OK"})");
}

TEST_F(HubService, AProfileTakesOnlyTheMembersSentAndOnlyWithinTheRules) {
    const std::string token = SignIn("ada@example.org");
    const auto update = [&](Object members) {
        return ErrorOf(Call("UpdateProfile", std::move(members), token));
    };
    // The cases run in order on one account, so what is accepted adds up and what is refused must
    // leave no trace.
    const struct {
        Object members;
        int error;
    } cases[] = {
        {{{"DisplayName", "Ada Lovelace"}}, -1},
        {{{"DisplayName", ""}}, 1},
        {{{"DisplayName", std::string(25, 'x')}}, 1},
        {{{"DisplayName", "\xF0\x9F\x9A\x82 twelve chars."}}, -1}, // 2 + 14 units
        {{{"DisplayName", "tab\there"}}, 1},
        // Names that others read as blank, or that hide a character between letters.
        {{{"DisplayName", "\u3164"}}, 1},
        {{{"DisplayName", "\uFFA0\uFFA0"}}, 1},
        {{{"DisplayName", "\u2800"}}, 1},
        {{{"DisplayName", "\u3000"}}, 1},
        {{{"DisplayName", "\u00A0"}}, 1},
        {{{"DisplayName", "   "}}, 1},
        {{{"DisplayName", "A\u200Dda"}}, 1},
        {{{"DisplayName", "Ada\uFE0F"}}, 1},
        {{{"DisplayName", "A\u034Fda"}}, 1},
        {{{"Avatar", "Corvanta_Avatar_03"}}, -1},
        {{{"Avatar", "DEFAULT_GROUP"}}, 1},
        {{{"Avatar", "../server.sqlite"}}, 1},
        {{{"PushNotificationsOptIn", true}, {"InitialUpdate", true}}, -1},
    };
    for (const auto& [members, error] : cases)
        EXPECT_EQ(update(members), error) << Json::Serialize(members);

    const Object profile = Call("LoginWithToken", {}, token).at("PlayerProfile").as_object();
    // The last name that was accepted. Twelve refused names came after it without changing it, and
    // the later updates, which sent no name, kept it too.
    EXPECT_EQ(profile.at("PublicProfile").at("DisplayName"), "\xF0\x9F\x9A\x82 twelve chars.");
    EXPECT_EQ(profile.at("PublicProfile").at("Avatar"), "Corvanta_Avatar_03");
    EXPECT_EQ(profile.at("PushNotificationsOptIn"), true);
    EXPECT_EQ(profile.at("HasUserSeenCreateProfileScreen"), true);

    // No code has been asked for, so an empty one is refused like a wrong one instead of matching
    // the absence of a code.
    const Object named = EnterCode("bob@example.org", "", "");
    EXPECT_EQ(ErrorOf(named), 3);
    RequestCode("bob@example.org");
    // A name with a line break in it does not cost the sign-in: the account is made with a
    // generated name of "Traveller" and four digits.
    const Object generated = EnterCode("bob@example.org", LastCode("bob@example.org"), "a\nb");
    EXPECT_THAT(std::string(generated.at("PlayerProfile").at("PublicProfile").at("DisplayName").as_string()),
                MatchesRegex("Traveller [0-9]{4}"));
}

TEST_F(HubService, TheAgeGateGrantsAMinorNothingAndIsPassedOnce) {
    const std::string token = SignIn("kid@example.org");
    // What the client claims: an identity, a permission granted, one left null and a default name.
    // None of it is kept as sent.
    const Object sent{{"ChildId", 42},
                      {"Permissions", Object{{"chat", true}, {"custom-name", nullptr}}},
                      {"ChildDefaultDisplayName", "Traveller 1234"}};
    const Object reply = Call("ChildCompletesAgeGate",
                              {{"ChildCompletesAgeGateArgs", Object{{"ChildPermissions", sent}}}}, token);
    // The name the account has is the child's one name, and no news is sent to it.
    const Object kept{{"ChildId", -1},
                      {"Permissions", Object{{"chat", false}, {"custom-name", false}}},
                      {"ChildDefaultDisplayName", "Ada"}};
    EXPECT_EQ(reply.at("ChildPermissions"), kept);

    // A second call, as an adult, would shed the parental control.
    EXPECT_EQ(Call("ChildCompletesAgeGate", {{"ChildCompletesAgeGateArgs", Object()}}, token)
                  .at("ChildPermissions"),
              kept);
    // Read back through a new sign-in, to see that the answers above were stored and not just
    // returned.
    const Object profile = Call("LoginWithToken", {}, token).at("PlayerProfile").as_object();
    EXPECT_EQ(profile.at("HasSeenAgeGate"), true);
    EXPECT_EQ(profile.at("ChildPermissions"), kept);

    EXPECT_EQ(profile.at("PushNotificationsOptIn"), false);

    // Without a parent's leave for a name of its own, another name is refused, not taken and undone.
    EXPECT_EQ(ErrorOf(Call("UpdateProfile", {{"DisplayName", "Kiddo"}}, token)), 1);
    // Sending the name the account already has is no change and so no error. The avatar is taken,
    // while the wish for news is passed over without an error, as the profile read next shows.
    EXPECT_EQ(
        ErrorOf(
            Call("UpdateProfile",
                 {{"DisplayName", "Ada"}, {"Avatar", "Corvanta_Avatar_03"}, {"PushNotificationsOptIn", true}},
                 token)),
        -1);
    const Object named = Call("LoginWithToken", {}, token).at("PlayerProfile").as_object();
    EXPECT_EQ(named.at("PublicProfile").at("DisplayName"), "Ada");
    EXPECT_EQ(named.at("PublicProfile").at("Avatar"), "Corvanta_Avatar_03");
    EXPECT_EQ(named.at("PushNotificationsOptIn"), false);
    // The ordinary rules for names still hold, so an empty one is refused as well.
    EXPECT_EQ(ErrorOf(Call("UpdateProfile", {{"DisplayName", ""}}, token)), 1);
}

/// What `AppChecksRemoteLoginCodeStatus` tells a device on that network of the typed code.
Json::Value RemoteCodeExists(WireClient& device, const std::string& typed, const std::string& network) {
    // Sets the network on the client passed in, where it stays. The answer is a plain true or
    // false, which is why a limit that has been reached looks like a code that does not exist.
    device.Headers["X-Forwarded-For"] = network;
    return device
        .Send("POST", "/api/AppChecksRemoteLoginCodeStatus",
              Json::Serialize(
                  Object{{"AppChecksRemoteLoginCodeStatusArgs", Object{{"RemoteLoginCode", typed}}}}))
        .Parsed()
        .at("RemoteLoginCodeExists");
}

TEST_F(HubService, ARemoteCodeSignsInOnlyTheInstallationThatAskedAndOnlyOnce) {
    const std::string token = SignIn("ada@example.org");
    // Asked for without a token, by the fixture's installation. The code is bound to that
    // installation, and polling with another one is refused below.
    const Object requested = Call("AppRequestsRemoteLoginCode",
                                  {{"AppRequestsRemoteLoginCodeArgs", Object{{"RemoteLoginCodeLength", 6}}}});
    const std::string code(requested.at("Code").at("LoginCode").as_string());
    EXPECT_THAT(code, MatchesRegex("[A-HJ-NP-Z2-9]{6}"));
    // Polls as the given installation, with a new client each time, so that the header is the sole
    // thing that identifies the device.
    const auto poll = [&](const std::string& installation) {
        WireClient device(Server.Url());
        device.Headers["LumoraInstallationId"] = installation;
        return device
            .Send("POST", "/api/AppPollsRemoteLoginCode",
                  Json::Serialize(Object{{"AppPollsRemoteLoginCodeArgs", Object{{"RemoteLoginCode", code}}}}))
            .Parsed()
            .as_object();
    };
    // The signed-in side: typing the code attaches the account of the token to it. Failure shows
    // as false and not as a hub error.
    const auto enter = [&](const std::string& typed) {
        return Call("PlayerEntersRemoteLoginCode",
                    {{"PlayerEntersRemoteLoginCodeArgs", Object{{"RemoteLoginCode", typed}}}}, token)
            .at("AttachedVellowayIdSuccessfully");
    };
    EXPECT_EQ(ErrorOf(poll(kInstallation)), 3); // unclaimed
    EXPECT_EQ(Call("AppChecksRemoteLoginCodeStatus",
                   {{"AppChecksRemoteLoginCodeStatusArgs", Object{{"RemoteLoginCode", code}}}})
                  .at("RemoteLoginCodeExists"),
              true);
    // Checking whether codes exist is limited as entering them is.
    const auto check = [&](const std::string& typed, const std::string& network) {
        WireClient device(Server.Url());
        return RemoteCodeExists(device, typed, network);
    };
    // Ten wrong codes from one network spend its checks, so the eleventh check, of a code that
    // does exist, is answered false.
    for (int guess = 0; guess < 10; ++guess)
        EXPECT_EQ(check(fmt::format("GUESS{0}", guess), "203.0.113.9"), false);
    EXPECT_EQ(check(code, "203.0.113.9"), false); // Past the limit, even a right one.
    // The second check that counts for this code, after Client's own above. Eight more follow and
    // make ten, so the next one, from yet another network, is refused.
    EXPECT_EQ(check(code, "198.51.100.7"), true);
    // And one code may be checked ten times at once, from whatever networks, and once every 30 seconds after;
    // a check that its network's limit refused counted for nothing.
    for (int network = 0; network < 8; ++network)
        EXPECT_EQ(check(code, fmt::format("198.51.100.{0}", 20 + network)), true);
    EXPECT_EQ(check(code, "198.51.100.40"), false);
    // Thirty seconds bring back one check of the code, and the next line uses it.
    Clock::Advance(TimeSpan::FromSeconds(30));
    EXPECT_EQ(check(code, "198.51.100.41"), true);
    EXPECT_EQ(enter("ZZZZZZ" == code ? "YYYYYY" : "ZZZZZZ"), false);
    // Lower case is accepted here as it is for mailed codes.
    EXPECT_EQ(enter(Strings::ToLower(code)), true);
    EXPECT_EQ(enter(code), false); // given already

    // The code has been claimed by now, yet an installation that did not ask for it still learns
    // nothing and gets the same number 3.
    EXPECT_EQ(ErrorOf(poll("fedcba9876543210fedcba9876543210")), 3);
    const Object claimed = poll(kInstallation);
    ASSERT_EQ(ErrorOf(claimed), -1);
    EXPECT_EQ(claimed.at("HubPlayerProfile").at("PublicProfile").at("DisplayName"), "Ada");
    const std::string second(claimed.at("Token").as_string());
    // The new device has a token of its own, so the two sign-ins exist side by side.
    EXPECT_NE(second, token);
    EXPECT_EQ(ErrorOf(Call("LoginWithToken", {}, second)), -1);
    EXPECT_EQ(ErrorOf(poll(kInstallation)), 3); // only once

    const Object later = Call("AppRequestsRemoteLoginCode",
                              {{"AppRequestsRemoteLoginCodeArgs", Object{{"RemoteLoginCodeLength", 6}}}});
    // One minute past the ten that a code lasts.
    Clock::Advance(TimeSpan::FromMinutes(11));
    EXPECT_EQ(enter(std::string(later.at("Code").at("LoginCode").as_string())), false);
}

/// A code of its own for a console on that network.
std::string RemoteCodeFor(WireClient& console, const std::string& network) {
    console.Headers["X-Forwarded-For"] = network;
    // 16 random bytes make 32 hexadecimal digits, the form of kInstallation. Each call is thus a
    // new console, even on the same client.
    console.Headers["LumoraInstallationId"] = Bytes::ToHex(Bytes::Random(16));
    return std::string(console
                           .Send("POST", "/api/AppRequestsRemoteLoginCode",
                                 Json::Serialize(Object{{"AppRequestsRemoteLoginCodeArgs",
                                                         Object{{"RemoteLoginCodeLength", 6}}}}))
                           .Parsed()
                           .at("Code")
                           .at("LoginCode")
                           .as_string());
}

// One network's checks of codes that are not there stop at its own share and count on nobody else's: the
// consoles' codes, each checked from its own network, are found while the stranger keeps on checking.
TEST_F(HubService, OneNetworksChecksOfAbsentRemoteCodesLeaveEverybodyTheirCodes) {
    WireClient stranger(Server.Url()), console(Server.Url());
    // 2100 checks are more than the 2000 that everybody has together, so the consoles below would
    // find nothing if the refused ones counted. Each typed code holds a 0, which real codes do not
    // use, so none can be hit by chance.
    for (int guess = 0; guess < 2100; ++guess)
        ASSERT_EQ(RemoteCodeExists(stranger, fmt::format("G{0:05}", guess), "203.0.113.9"), false) << guess;
    std::vector<std::string> codes;
    for (int network = 0; network < 5; ++network)
        codes.push_back(RemoteCodeFor(console, fmt::format("198.51.100.{0}", network + 1)));
    int found = 0;
    for (int second = 0; second < 60; ++second) {
        RemoteCodeExists(stranger, fmt::format("H{0:05}", second), "203.0.113.9");
        // At seconds 0, 10 and so on to 50, which is six rounds over five codes: 30 finds. Each
        // code is checked six times, fewer than the ten it allows at once.
        if (second % 10 == 0)
            for (int network = 0; network < 5; ++network)
                found += RemoteCodeExists(console, codes[network], fmt::format("198.51.100.{0}", network + 1))
                             .as_bool();
        Clock::Advance(TimeSpan::FromSeconds(1));
    }
    EXPECT_EQ(found, 5 * 6);
}

// Networks are cheap to come by: checks of codes that are not there are counted for everybody together too,
// and the log says once a minute, with how many since, when that share is spent; a code that is there is
// found all the same.
TEST_F(HubService, AFloodFromFreshNetworksSpendsEverybodysChecksInTheLogAndACodeIsFoundStill) {
    WireClient device(Server.Url());
    const std::string code = RemoteCodeFor(device, "198.51.100.1");
    Clock::Advance(TimeSpan::FromMinutes(1)); // past what an earlier test logged
    const LogCapture log;
    int network = 0;
    const auto check = [&](const std::string& typed) {
        // Counted up with each check, so no two come from the same address and no network's own
        // limit is reached before everybody's.
        ++network;
        // Each in a /16 of its own first, since a network's /24 and /16 have shares of their own.
        return RemoteCodeExists(device, typed, fmt::format("10.{0}.{1}.1", network % 250, network / 250));
    };
    // The share that everybody has together. It must agree with the server's limit, as the counts
    // in the log lines below rest on it.
    constexpr int kChecksInAll = 2000;
    // Check 2001 is the first past the share and writes the line; 2002 to 2005 are the four that
    // the next line reports. The answers stay false throughout.
    for (int guess = 0; guess < kChecksInAll + 5; ++guess)
        ASSERT_EQ(check(fmt::format("G{0:05}", guess)), false) << guess;
    // A code that exists is found even though the common share for absent ones is spent.
    EXPECT_EQ(check(code), true);
    const auto spentLines = [&] {
        std::vector<std::string> lines;
        std::ranges::copy_if(log.Lines, std::back_inserter(lines),
                             [](const std::string& line) { return line.find("allowance") != line.npos; });
        return lines;
    };
    // After a minute the log may write the line again. The loop checks on until the share is spent
    // once more, with 100 checks as its bound.
    Clock::Advance(TimeSpan::FromMinutes(1));
    for (int guess = 0; guess < 100 && spentLines().size() < 2; ++guess)
        check(fmt::format("H{0:05}", guess));
    const std::string spent = "Everybody's allowance of remote codes checked in all is spent";
    // Exactly these two lines in this order: one for the first refusal, one a minute later with
    // the number left unwritten in between.
    EXPECT_THAT(spentLines(),
                testing::ElementsAre(spent, spent + " (and 4 more times since it was last written)"));
}

// A network may ask for 20 remote codes at once and one every 30 seconds after that; what it is refused
// counts for nothing, and other networks ask as before.
TEST_F(HubService, ANetworkAsksForTwentyRemoteCodesAtOnceAndOneEveryThirtySecondsAfter) {
    // Asks as a numbered device on a network and returns the hub error. On the way it checks that
    // a success carries a code and a refusal says that too many were asked for.
    const auto ask = [&](const std::string& network, int device) {
        const Object reply = AskRemoteCode(Server, network, fmt::format("device{0}", device));
        if (ErrorOf(reply) == -1)
            EXPECT_THAT(std::string(reply.at("Code").at("LoginCode").as_string()),
                        MatchesRegex("[A-HJ-NP-Z2-9]{6}"));
        else
            EXPECT_THAT(std::string(reply.at("ErrorMessage").as_string()),
                        HasSubstr("Too many codes were asked for"));
        return ErrorOf(reply);
    };
    for (int device = 0; device < 20; ++device)
        ASSERT_EQ(ask("203.0.113.9", device), -1) << device;
    EXPECT_EQ(ask("203.0.113.9", 20), 15);
    // The same device number is served on another network, so it is the network that is counted.
    EXPECT_EQ(ask("198.51.100.7", 20), -1);
    // 29 seconds are one too few, and one second more brings a single code back. The refusals in
    // between did not push that moment further off.
    Clock::Advance(TimeSpan::FromSeconds(29));
    EXPECT_EQ(ask("203.0.113.9", 21), 15);
    Clock::Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(ask("203.0.113.9", 21), -1);
    EXPECT_EQ(ask("203.0.113.9", 22), 15);
}

TEST_F(HubService, ACloudSaveKeepsItsOrderAndIsTheCallersOwn) {
    const std::string ada = SignIn("ada@example.org"), bob = SignIn("bob@example.org", "Bob");
    // The members are not in alphabetical order on purpose of the check: the replies are compared
    // as text, where b must still come before a.
    const Object data = Json::Parse(R"({"b":1,"a":2})").as_object();
    const Object saved =
        Call("PlayerSavesCloudSave", {{"PlayerSavesCloudSaveArgs", Object{{"Data", data}}}}, ada);
    const Object& save = saved.at("CloudSave").as_object();
    EXPECT_EQ(Json::Serialize(save.at("Data")), R"({"b":1,"a":2})");
    // The body names no game; the save takes it from the client's VellowayHubGame header.
    EXPECT_EQ(save.at("Game"), "Corvanta");
    EXPECT_TRUE(save.contains("id") && save.contains("SaveTimestamp") && save.contains("VellowayId"));

    // Two games are asked for and one has a save. The second account, which saved nothing, gets an
    // empty object and neither an error nor the other's save.
    const Object wanted{{"PlayerRequestsCloudSavesArgs", Object{{"Games", Array{"Corvanta", "Tarnel"}}}}};
    EXPECT_EQ(Json::Serialize(
                  Call("PlayerRequestsCloudSaves", wanted, ada).at("CloudSaves").at("Corvanta").at("Data")),
              R"({"b":1,"a":2})");
    EXPECT_EQ(Call("PlayerRequestsCloudSaves", wanted, bob).at("CloudSaves"), Object());

    // The string alone is 65,536 bytes, to which its name and the braces are added. Data of this
    // size is refused with error 1.
    const Object tooLarge{{"x", std::string(64 * 1024, 'x')}};
    EXPECT_EQ(ErrorOf(Call("PlayerSavesCloudSave", {{"PlayerSavesCloudSaveArgs", Object{{"Data", tooLarge}}}},
                           ada)),
              1);
    EXPECT_EQ(
        ErrorOf(Call("PlayerSavesCloudSave", {{"PlayerSavesCloudSaveArgs", Object{{"Data", Array()}}}}, ada)),
        1);
    // The header now names a game that the server keeps no saves for, and the same data that was
    // accepted above is refused.
    Client.Headers["VellowayHubGame"] = "Chess";
    EXPECT_EQ(
        ErrorOf(Call("PlayerSavesCloudSave", {{"PlayerSavesCloudSaveArgs", Object{{"Data", data}}}}, ada)),
        1);
}

TEST_F(HubService, PublicProfilesNameEachKnownIdOnce) {
    const std::string ada = SignIn("ada@example.org");
    // Holds the second account's display name, not an identity. It is compared at the end to show
    // that this token led to this account.
    const std::string bobId(Call("LoginWithToken", {}, SignIn("bob@example.org", "Bob"))
                                .at("PlayerProfile")
                                .at("PublicProfile")
                                .at("DisplayName")
                                .as_string());
    const std::string id(Call("LoginWithToken", {}, ada).at("VellowayId").as_string());
    // One known identity twice and an unknown one between them: the reply lists the known one once
    // and passes over the other without an error.
    const Object reply =
        Call("PlayerRequestsPublicProfiles",
             {{"PlayerRequestsPublicProfilesArgs", Object{{"VellowayIds", Array{id, "nobody", id}}}}}, ada);
    ASSERT_EQ(reply.at("PublicProfiles").as_array().size(), 1u);
    EXPECT_EQ(reply.at("PublicProfiles").at(0).at("VellowayId").as_string(), id);
    EXPECT_EQ(bobId, "Bob");
}

TEST_F(HubService, MultiplayerTakesAHubTokenAndTheAccountSpeaksOnlyForItself) {
    const std::string token = SignIn("ada@example.org");
    const std::string id(Call("LoginWithToken", {}, token).at("VellowayId").as_string());
    // Plays on the multiplayer side with the hub's identity and token, so that the lobby made
    // below belongs to the hub account.
    WirePlayer ada(Server.Url(), WirePlayer::HubAccount{id, token});
    const std::string game = ada.Create();
    EXPECT_EQ(ada.Lobby("RequestsLobby", {{"GameId", game}}).at("LobbyOwnerId").as_string(), id);
    // The caller names somebody else as the lobby's owner and is refused, although the token
    // itself is good.
    EXPECT_EQ(ada.Call("CreatesLobby", {{"LobbyOwnerId", "0123456789abcdef0123456789abcdef"},
                                        {"UserData", Object{{"PlayerIdType", 6}}},
                                        {"LobbyData", Object()}})
                  .Outcome(),
              "Plexor");

    // The right identity with a token that is not its own, and below with an empty one: both are
    // turned away with 401 before the lobby is looked at.
    WirePlayer forged(Server.Url(), WirePlayer::HubAccount{id, "forged"});
    EXPECT_EQ(forged.Call("RequestsLobby", {{"GameId", game}}).Status, 401);
    WirePlayer none(Server.Url(), WirePlayer::HubAccount{id, ""});
    EXPECT_EQ(none.Call("RequestsLobby", {{"GameId", game}}).Status, 401);

    // A player made from a bare name, with no hub account, can still join the hub account's lobby.
    WirePlayer phone(Server.Url(), "phone");
    EXPECT_EQ(phone.Join(game).Status, 200);
}

TEST_F(HubService, OnMultiplayerAnAccountActsOnlyAsItselfAndAnExpiredTokenIsRefused) {
    const auto account = [&](const std::string& address, const std::string& name) {
        const std::string token = SignIn(address, name);
        return WirePlayer::HubAccount{
            std::string(Call("LoginWithToken", {}, token).at("VellowayId").as_string()), token};
    };
    WirePlayer ada(Server.Url(), account("ada@example.org", "Ada")),
        ben(Server.Url(), account("ben@example.org", "Ben"));
    const std::string game = ada.Create();
    EXPECT_EQ(ben.Join(game).Status, 200);
    // The lobby as it stands with both players in it, kept to show that none of the refused calls
    // below changed it.
    const Object before = ada.Lobby("RequestsLobby", {{"GameId", game}}),
                 event{{"GameId", game}, {"UserId", ada.Id}, {"EventId", 0}, {"Data", WirePlayer::kPass}};
    // Five calls that the second player makes in the first one's name: joining, leaving, opening a
    // socket and sending an event in two ways.
    for (const auto& [endpoint, args] : std::initializer_list<std::pair<const char*, Object>>{
             {"JoinsLobby", {{"UserId", ada.Id}, {"UserData", Object{{"PlayerIdType", 2}}}}},
             {"LeavesLobby", {{"UserId", ada.Id}}},
             {"RequestsWebsocketConnection", {{"UserId", ada.Id}}},
             {"SubmitsGameEventV2", {{"GameEvent", event}}},
             {"SubmitsGameEventForAnotherPlayer", {{"SubmitterUserId", ada.Id}, {"GameEvent", event}}},
         }) {
        // The loop's arguments are const, so the game's identity goes into a copy.
        Object withGame = args;
        withGame["GameId"] = game;
        EXPECT_EQ(ben.Call(endpoint, withGame).Outcome(), "Plexor") << endpoint;
    }
    EXPECT_EQ(ada.Lobby("RequestsLobby", {{"GameId", game}}), before);
    // No event was recorded either, so the refused ones were not stored before being turned down.
    EXPECT_EQ(ada.Call("RequestsGameEvents", {{"GameId", game}}).Parsed().at("GameEvents").as_array().size(),
              0u);

    // The socket's ticket names the account that asked for it.
    WireSocket socket(ada.SocketUrl());
    EXPECT_EQ(socket.Receive().at("userId").as_string(), ada.Id);

    // Fetched while the token is still good, but opened only after it has run out. It has to be
    // asked for before the clock moves, since asking is refused afterwards.
    const std::string lateUrl = ada.SocketUrl();
    socket.Send(R"({"type":"ping"})");
    // Proves that the socket works now, so that its silence after 91 days is due to the token.
    EXPECT_EQ(socket.Receive().at("type"), "pong");
    Clock::Advance(TimeSpan::FromDays(91));
    // A socket lasts no longer than the token that it was opened with.
    socket.Send(R"({"type":"ping"})");
    EXPECT_ANY_THROW(socket.Receive());
    // The calls that need an account are refused once the token is 91 days unused, whether or not
    // they name the game.
    EXPECT_EQ(ada.Call("RequestsLobby", {{"GameId", game}}).Status, 401);
    EXPECT_EQ(ada.Call("RequestsPublicLobbies").Status, 401);
    EXPECT_EQ(ada.Call("RequestsWebsocketConnection").Status, 401);
    EXPECT_ANY_THROW(WireSocket{lateUrl});
    WireClient anybody(Server.Url());
    EXPECT_EQ(anybody.Send("POST", "/multiplayer/PlayerRequestsPublicLobbies", "{}").Status, 401);
}

TEST_F(HubService, TheCataloguesListPicturesOf256By256AtTheCallersAddress) {
    // Checks that the picture's URL begins with the address the server was called at, then strips
    // that part and fetches the rest by path.
    const auto pictureAt = [&](const Json::Value& entry) {
        const std::string url(entry.at("URL").as_string());
        EXPECT_TRUE(url.starts_with(Server.Url() + "/assets/")) << url;
        const WireReply reply = Client.Send("GET", url.substr(Server.Url().size()));
        EXPECT_EQ(reply.Status, 200) << url;
        return reply.Body;
    };
    int travellers = 0;
    const auto avatars = Client.Send("GET", "/assets/Avatars/Avatars.json").Parsed();
    std::set<std::string> pictures;
    for (const auto& avatar : avatars.at("avatars").as_array()) {
        travellers += avatar.at("Id").as_string().starts_with("Corvanta");
        const std::string picture = pictureAt(avatar);
        // The PNG signature, then the header's width and height.
        EXPECT_EQ(picture.substr(0, 8), "\x89PNG\r\n\x1a\n");
        // Bytes 16 to 23 of a PNG are its width and height, each in four bytes with the highest
        // first: 0, 0, 1, 0 is 256. The length 8 is passed explicitly, as the literal starts with
        // a zero byte that would end it.
        EXPECT_EQ(picture.substr(16, 8), std::string("\0\0\x01\0\0\0\x01\0", 8)) << avatar;
        // Keeps the whole picture's bytes. Equal pictures fall together in a set, so fewer than 14
        // would mean that two avatars look the same.
        pictures.insert(picture);
    }
    EXPECT_EQ(travellers, 12);
    EXPECT_EQ(pictures.size(), 14u); // no two alike
    const auto icons = Client.Send("GET", "/assets/GameIcons/GameIcons.json").Parsed();
    ASSERT_EQ(icons.as_array().size(), 1u);
    EXPECT_EQ(icons.at(0).at("Game"), "Corvanta");
    // Skips the signature's first byte, which is not a letter.
    EXPECT_EQ(pictureAt(icons.at(0)).substr(1, 3), "PNG");
}

// Wraps a number in objects and arrays by turns, starting with an object. Depth 0 is the bare
// number, and depth 2 is [{"x":0}].
Json::Value Nested(int depth) {
    Json::Value value = 0;
    for (int level = 0; level < depth; ++level)
        value = level % 2 ? Json::Value(Array{value}) : Json::Value(Object{{"x", value}});
    return value;
}

TEST_F(HubService, FuzzedBodiesGetHubErrorsOrARefusalAndNothingWorse) {
    const LogCapture log;
    const int rounds = FuzzRounds(1500);
    // Picks one item at random. The upper bound of Range is not included, as the index would
    // otherwise run past the end.
    const auto pick = [](const auto& items) { return items[Random::Range(0, Count(items))]; };
    const std::string token = SignIn("ada@example.org");
    // A friend to be asked, answered, blocked and reported.
    const std::string benToken = SignIn("ben@example.org", "Ben");
    const Object ben = Call("LoginWithToken", {}, benToken).at("PlayerProfile").as_object();
    const Json::Value benId = ben.at("VellowayId"), benCode = ben.at("FriendCode");
    Call("EnterFriendCode",
         {{"FriendCode", Call("LoginWithToken", {}, token).at("PlayerProfile").at("FriendCode")}}, benToken);
    // The second account has entered the first one's friend code, which leaves one request
    // waiting. Its identity goes among the values below, so it must be there.
    const Array requests = Call("PlayerRequestsFriendRequests", {}, token).at("FriendRequests").as_array();
    ASSERT_EQ(requests.size(), 1u);
    // A group of the two, to be listed, grown, shrunk and left.
    const Json::Value adaId = Call("LoginWithToken", {}, token).at("PlayerProfile").at("VellowayId");
    Call("HandleFriendRequest", {{"RequestId", requests[0].at("id")}, {"FriendRequestAccepted", true}},
         token);
    // Made after the friend request was accepted, so the two are friends when the group is formed.
    const Json::Value groupId =
        Call("CreateNewGroup", {{"GroupName", "Night train"}, {"MemberList", Array{adaId, benId}}}, token)
            .at("NewGroupId");
    // Real identities, codes and tokens stand beside wrong types, huge numbers, long texts and
    // deep nesting. With real ones among them, random bodies get past the first lookup and reach
    // the code behind it.
    const Array values{nullptr,
                       true,
                       -1,
                       0,
                       6,
                       1e99,
                       "",
                       "ada@example.org",
                       " ADA@example.org ",
                       token,
                       "Corvanta",
                       "DEFAULT_USER",
                       "\x01",
                       std::string(30, 'x'),
                       Array{"Corvanta", 3},
                       Object(),
                       Object{{"b", 1}},
                       Nested(60),
                       Nested(63),
                       Object{{"x", Nested(61)}},
                       std::string(200'000, 'x'),
                       benId,
                       benCode,
                       requests[0].at("id"),
                       Array{benId, benId, "x"},
                       Array{"Cheating", "Other"},
                       Object{{"FriendId", benId}},
                       Object{{"OffenderVellowayId", benId}, {"ReportedReasons", Array{"Cheating", 3}}},
                       std::string(201, 'm'),
                       adaId,
                       groupId,
                       Array{adaId, benId, benId},
                       Array{benId, 7},
                       " ",
                       std::string(33, 'g'),
                       Object{{"Email", "ada@example.org"}, {"Password", "correct horse 42"}}};
    // Neighbouring string literals are joined into one, so each must end in a blank or two names
    // would run together. The same goes for the list of functions.
    const auto names = Strings::Split(
        "Token Email EmailAddress RemoteLoginCode RemoteLoginCodeLength DisplayName Avatar InitialUpdate "
        "PushNotificationsOptIn PushNotificationToken ChildPermissions ChildId Permissions VellowayIds Games "
        "Data FriendCode Message FriendVellowayId RequestId FriendRequestAccepted RequestIds FriendId "
        "UserIdsToBlock OffenderVellowayId ReporterVellowayId ReportedReasons ReceiverIds Title Body "
        "PlayerBlocksAndDeletesFriendArgs PlayerBlocksAndDeletesFriendsArgs PlayerReportsFriendArgs "
        "PlayerSearchesByFriendCodeArgs GroupId GroupName GroupDescription MemberList MemberId "
        "Password Language ContinueWithEmailArgs DateOfBirth DefaultDisplayName",
        " ");
    const auto functions = Strings::Split(
        "AppChecksEmailState PlayerRequestsEmailRemoteLoginCode PlayerEntersEmailRemoteLoginCode "
        "LoginWithToken "
        "UpdateProfile ChildCompletesAgeGate PlayerRequestsFriendRequests GetFriends GetGroups "
        "PlayerRequestsPublicProfiles AppRequestsRemoteLoginCode PlayerEntersRemoteLoginCode "
        "AppPollsRemoteLoginCode AppChecksRemoteLoginCodeStatus PlayerRequestsCloudSaves "
        "PlayerSavesCloudSave "
        "PlayerContinuesWithProvider SendForgotPasswordEmail ResendVerificationEmail "
        "PlayerRequestsParentalVerification "
        "PlayerSearchesByFriendCode EnterFriendCode "
        "PlayerSendsFriendRequestByVellowayId "
        "HandleFriendRequest MarkFriendDataAsSeen DeleteFriend BlockFriend PlayerBlocksAndDeletesFriends "
        "ReportFriend SendPushNotification CreateNewGroup GetGroupMembers AddGroupMember DeleteGroupMember",
        " ");
    for (int round = 0; round < rounds; ++round) {
        const std::string function = pick(functions);
        Object args, body{{"Token", token}};
        // One to four changes, each put into the arguments or the body by chance. Token is among
        // the names, so some requests lose their sign-in; a name drawn twice in the same place
        // keeps its last value.
        for (int changes = Random::Range(1, 5); changes > 0; --changes)
            (Random::Range(0, 2) ? args : body)[pick(names)] = pick(values);
        // Set after the changes, so that the arguments are not overwritten by them. A value placed
        // in them lies two levels deep, so Nested(63) reaches 65.
        body[function + "Args"] = args;
        const WireReply reply = Client.Send("POST", "/api/" + function, Json::Serialize(body));
        // A body may be refused with 400, but another status, such as that of an internal error,
        // stops the run and prints the body.
        ASSERT_TRUE(reply.Status == 200 || reply.Status == 400) << reply.Status << " " << body;
        const Object answer = reply.Parsed().as_object();
        if (reply.Status == 200)
            ASSERT_TRUE(answer.at("Status") == "OK" || answer.contains("HubErrorCode")) << reply.Body;
    }
    // After all the rounds the account and its token must still work.
    EXPECT_EQ(ErrorOf(Call("LoginWithToken", {}, token)), -1);
    // Nothing at all may have been logged, so a failure that was caught and answered politely is
    // noticed too.
    EXPECT_THAT(log.Lines, IsEmpty());
}

TEST(HubDurability, AFullDiskGivesAHubErrorAndNeverOk) {
    const TemporaryFolder folder;
    // A separate process, because the file limit below is set on a process as a whole and would
    // hit the test itself if the server ran inside it.
    const ServerProcess server(folder.Path);
    WireClient client(server.Url());
    const auto request = [&](const std::string& address) {
        const Object args{{"EmailAddress", address}, {"RemoteLoginCodeLength", 6}};
        return client.Send("POST", "/api/PlayerRequestsEmailRemoteLoginCode",
                           Json::Serialize(Object{{"PlayerRequestsEmailRemoteLoginCodeArgs", args}}));
    };
    const auto limitFiles = [&](rlim_t size) {
        // Lowers only the soft limit and leaves the hard one unlimited, so that it can be raised
        // again without special rights.
        const rlimit limit{size, RLIM_INFINITY};
        ASSERT_EQ(prlimit(server.Id(), RLIMIT_FSIZE, &limit, nullptr), 0);
    };

    // Files may now be no longer than one byte, so the server's writes to its store fail as they
    // would on a full disk.
    limitFiles(1);
    const WireReply full = request("ada@example.org");
    // The failure is a hub error in an ordinary reply: the caller must not be told OK for a code
    // that was not stored.
    EXPECT_EQ(full.Status, 200);
    EXPECT_EQ(full.Parsed().at("Status"), "Error");
    EXPECT_EQ(full.Parsed().at("HubErrorCode"), 15);

    limitFiles(RLIM_INFINITY);
    // The same process serves again once it can write, with no restart.
    EXPECT_EQ(request("bob@example.org").Parsed().at("Status"), "OK");
    Server::Database database(folder.Path / "server.sqlite", {});
    const auto mails = Server::Outbox(database, true).List();
    // Only the second request's mail is there; the failed one left nothing behind.
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].To, "bob@example.org");
}

} // namespace
} // namespace Corvanta
