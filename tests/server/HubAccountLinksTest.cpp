#include "core/Random.h"
#include "core/data/Lists.h"
#include "core/data/Strings.h"
#include "core/time/Clock.h"
#include "server/http/WorkPool.h"
#include "server/hub/HubService.h"
#include "server/hub/Outbox.h"
#include "server/hub/Passwords.h"
#include "support/LogCapture.h"
#include "support/server/FuzzRounds.h"
#include "support/server/HubSignIn.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <barrier>
#include <regex>
#include <thread>

namespace Corvanta {
namespace {

using Json::Object;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kPassword = "correct horse 42";

/// Passwords, parental consent, the mailed links and their pages, and deleting an account, on the wire.
struct HubAccountLinks : testing::Test {
    TestServer Server;
    WireClient Client{Server.Url()};

    HubAccountLinks() { Client.Headers["VellowayHubGame"] = "Corvanta"; }

    Object Call(const std::string& function, Object body = {}, const std::string& token = "") {
        body["Token"] = token;
        const WireReply reply = Client.Send("POST", "/api/" + function, Json::Serialize(body));
        EXPECT_EQ(reply.Status, 200) << function << ": " << reply.Body;
        return reply.Parsed().as_object();
    }

    /// The hub error's number, or -1 for "OK".
    static int ErrorOf(const Object& reply) {
        return reply.at("Status") == "OK" ? -1 : int(reply.at("HubErrorCode").as_int64());
    }

    /// As the hub's client sends it.
    Object WithPassword(const std::string& address, const std::string& password,
                        const std::string& trace = "Login") {
        const Object email{{"Email", address}, {"Password", password}, {"Trace", trace}};
        const Object args{{"LoginProviderOption", "Email"}, {"ContinueWithEmailArgs", email},
                          {"MarketingOptIn", false},        {"DisplayName", "Ada"},
                          {"PushNotificationOptIn", true},  {"Language", "en"},
                          {"DeviceType", "Linux"}};
        return Call("PlayerContinuesWithProvider", {{"PlayerContinuesWithProviderArgs", args}});
    }

    /// As the game asks again while its player opens the mailed link.
    Object Waiting(const std::string& address, const std::string& password) {
        return WithPassword(address, password, "CheckEmail");
    }

    Object ForgotPassword(const std::string& address) {
        return Call("SendForgotPasswordEmail", {{"Email", address}, {"Language", "en"}});
    }

    std::vector<Server::Mail> Mails(const std::string& to = "") {
        Server::Database database(Server.Store(), {});
        return Server::Outbox(database, true).List(to);
    }

    /// The path and query of the link in the last mail to that address.
    std::string LastLink(const std::string& to) {
        std::smatch found;
        const std::string text = Mails(to).back().Text;
        EXPECT_TRUE(
            std::regex_search(text, found, std::regex(R"(http://[^/\s]+(/account/\w+\?c=[0-9a-f]{64}))")))
            << text;
        FormKeyOf(Server, found[1]); // The form as the page shows it now, to be sent later.
        return found[1];
    }

    /// Posts the page's form as a browser on the page itself does.
    WireReply Submit(const std::string& link, const std::string& fields, const std::string& origin = "") {
        WireClient browser(Server.Url());
        browser.Headers["Content-Type"] = "application/x-www-form-urlencoded";
        browser.Headers["Origin"] = origin.empty() ? Server.Url() : origin;
        return browser.Send("POST", link.substr(0, link.find('?')), FormKeyOf(Server, link) + "&" + fields);
    }
    /// The page that the browser shows after sending the form: a mistake's, past its redirect.
    WireReply Shown(const std::string& link, const std::string& fields) {
        WireReply posted = Submit(link, fields);
        const std::string* location = posted.Headers.Find("location");
        if (posted.Status != 303 || !location || location->find("&m=") == std::string::npos)
            return posted;
        return Client.Send("GET", *location);
    }
};

TEST_F(HubAccountLinks, AForgottenPasswordsLinkSetsANewOneOnAPlainFormOfItsOwnSite) {
    const LogCapture log;
    const auto ada = SignInByMail(Server, "ada@example.org", "Ada");
    EXPECT_EQ(ErrorOf(WithPassword("ada@example.org", kPassword)), 4); // None is set: it waits for its link.
    EXPECT_EQ(ErrorOf(ForgotPassword("nobody@example.org")), -1); // As if it were known, but nothing is sent.
    EXPECT_THAT(Mails("nobody@example.org"), testing::IsEmpty());
    EXPECT_EQ(ErrorOf(ForgotPassword(" ADA@example.org")), -1);
    const std::string link = LastLink("ada@example.org");

    const WireReply page = Client.Send("GET", link);
    EXPECT_EQ(page.Status, 200);
    EXPECT_THAT(page.Body, HasSubstr("<form method=\"post\""));
    // The one script is the page's own, which empties it of what was typed when Back brings it back.
    EXPECT_EQ(Strings::Split(Strings::ToLower(page.Body), "<script").size(), 2u);

    const std::string fields = "password=correct+horse+42&repeat=correct+horse+42";
    EXPECT_EQ(Submit(link, fields, "http://evil.example").Status, 403);
    {
        WireClient browser(Server.Url());
        browser.Headers["Sec-Fetch-Site"] = "cross-site";
        EXPECT_EQ(browser.Send("POST", "/account/reset", link.substr(link.find("c="))).Status, 403);
    }
    EXPECT_EQ(Shown(link, "password=correct+horse+42&repeat=correct+horse").Status, 400);
    EXPECT_EQ(Shown(link, "password=short&repeat=short").Status, 400);
    EXPECT_EQ(Submit(link, fields).Status, 303);
    // Used up: it says that the password sent now was not set.
    const WireReply spent = Shown(link, "password=another+one+42&repeat=another+one+42");
    EXPECT_EQ(spent.Status, 409);
    EXPECT_THAT(spent.Body, HasSubstr("not set"));

    EXPECT_EQ(ErrorOf(Call("LoginWithToken", {}, ada.Token)), 2); // Every earlier sign-in has ended.
    EXPECT_EQ(ErrorOf(WithPassword("ada@example.org", "correct horse 43")), 5);
    const Object signedIn = WithPassword("ada@example.org", kPassword);
    ASSERT_EQ(ErrorOf(signedIn), -1);
    EXPECT_EQ(signedIn.at("VellowayId").as_string(), ada.Id);
    EXPECT_EQ(ErrorOf(Call("LoginWithToken", {}, std::string(signedIn.at("Token").as_string()))), -1);
    for (const std::string& line : log.Lines)
        EXPECT_THAT(line, Not(HasSubstr("horse")));
}

TEST_F(HubAccountLinks, AResetLinkRunsOutAfterAnHourAndAnAddressGetsFiveMailsAnHour) {
    SignInByMail(Server, "ada@example.org", "Ada");
    ForgotPassword("ada@example.org");
    const std::string early = LastLink("ada@example.org");
    Clock::Advance(TimeSpan::FromMinutes(61));
    EXPECT_EQ(Client.Send("GET", early).Status, 404);
    const WireReply late = Submit(early, "password=correct+horse+42&repeat=correct+horse+42");
    ASSERT_EQ(late.Status, 303);
    EXPECT_EQ(Client.Send("GET", *late.Headers.Find("location")).Status, 404);

    for (int mail = 0; mail < 5; ++mail)
        EXPECT_EQ(ErrorOf(ForgotPassword("ada@example.org")), -1);
    EXPECT_EQ(ErrorOf(ForgotPassword("ada@example.org")), 12);
    Clock::Advance(TimeSpan::FromMinutes(61));
    EXPECT_EQ(ErrorOf(ForgotPassword("ada@example.org")), -1);
}

// Whether an address has an account never shows in what a forgotten password is answered: an unknown one
// meets the same limit on mails for an address as a known one, and is mailed nothing.
TEST_F(HubAccountLinks, AForgottenPasswordIsAnsweredAlikeForKnownAndUnknownAddresses) {
    SignInByMail(Server, "ada@example.org", "Ada");
    const auto answers = [&](const std::string& address) {
        std::vector<std::string> seen;
        for (int ask = 0; ask < 7; ++ask) {
            Client.Headers["X-Forwarded-For"] = fmt::format("198.51.100.{0}", ask + 1);
            seen.push_back(Json::Serialize(ForgotPassword(address)));
        }
        return seen;
    };
    const auto known = answers("ada@example.org");
    EXPECT_EQ(answers("nobody@example.org"), known);
    EXPECT_EQ(known.front(), R"({"Status":"OK"})");
    EXPECT_THAT(known.back(), HasSubstr("\"HubErrorCode\":12"));
    EXPECT_THAT(Mails("nobody@example.org"), testing::IsEmpty());
    Clock::Advance(TimeSpan::FromMinutes(61));
    EXPECT_EQ(Json::Serialize(ForgotPassword("nobody@example.org")), known.front());
}

// Sign-ups' confirmations may fill half the outbox, and make room for the mails that somebody waits for.
TEST_F(HubAccountLinks, ConfirmationsTakeHalfTheOutboxAtMostAndGoFirstWhenItIsFull) {
    const auto store = [&](int count, bool isFirstToGo) {
        Server.Stop();
        {
            std::vector<std::function<void()>> deferred;
            Server::Database database(Server.Store(),
                                      [&](std::function<void()> run) { deferred.push_back(run); });
            const int64_t now = Clock::UtcNow().Ticks,
                          until = (Clock::UtcNow() + TimeSpan::FromDays(7)).Ticks;
            database.Write(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                "INSERT INTO hub_outbox (written, recipient, subject, text, next_attempt, secret_until, "
                "first_to_go) SELECT ?, 'stored' || i || '@example.org', 'Stored', 'sealed:', ?, ?, ? "
                "FROM n",
                {int64_t(count), now, now, until, int64_t(isFirstToGo)});
            database.Flush();
        }
        Server.Start();
        Client.Reconnect();
    };
    const auto requestCode = [&](const std::string& address) {
        return Call("PlayerRequestsEmailRemoteLoginCode",
                    {{"PlayerRequestsEmailRemoteLoginCodeArgs",
                      Object{{"EmailAddress", address}, {"RemoteLoginCodeLength", 6}}}})
            .at("EmailSent");
    };
    SignInByMail(Server, "ada@example.org", "Ada");
    store(int(Server::HubService::kMostMailsHeld / 2), true);
    // A sign-up finds no room for its mail, and nothing is held; the mails that are waited for go out.
    ASSERT_EQ(ErrorOf(WithPassword("ben@example.org", kPassword)), 12);
    EXPECT_THAT(Mails("ben@example.org"), testing::IsEmpty());
    EXPECT_EQ(ErrorOf(ForgotPassword("ada@example.org")), -1);
    EXPECT_EQ(requestCode("cy@example.org"), true);
    EXPECT_EQ(Mails("ada@example.org").back().Subject, "Set a new Corvanta password");

    // Full: a code takes the place of the oldest confirmation.
    store(int(Server::HubService::kMostMailsHeld / 2) - 3, false);
    ASSERT_EQ(Mails().size(), size_t(Server::HubService::kMostMailsHeld));
    EXPECT_EQ(requestCode("dan@example.org"), true);
    EXPECT_EQ(Mails().size(), size_t(Server::HubService::kMostMailsHeld));
    EXPECT_THAT(Mails("stored1@example.org"),
                testing::Each(testing::Field(&Server::Mail::Subject, "Stored")));
    EXPECT_EQ(Mails("stored1@example.org").size(), 1u); // The stored mails that are not confirmations stay,
    EXPECT_EQ(ErrorOf(ForgotPassword("ada@example.org")), -1);
    EXPECT_EQ(Mails().size(), size_t(Server::HubService::kMostMailsHeld));
}

// An address without a password, whether it has an account that signs in by code or none, is answered alike
// and nobody is signed in: the password waits for the address's owner to type it on the mailed link's page.
TEST_F(HubAccountLinks, APasswordForAnAddressWithoutOneWaitsForItsLinkAndTellsNoAccountApart) {
    const auto ada = SignInByMail(Server, "ada@example.org", "Ada"); // Signs in by code.
    EXPECT_EQ(ErrorOf(WithPassword("bea@example.org", "five5")), 1);
    EXPECT_EQ(ErrorOf(WithPassword("ada@example.org", std::string(129, 'x'))), 1);
    const Object forAccount = WithPassword("ada@example.org", kPassword);
    const Object forNobody = WithPassword("bea@example.org", kPassword);
    EXPECT_EQ(Json::Serialize(forAccount), Json::Serialize(forNobody));
    EXPECT_EQ(ErrorOf(forNobody), 4);
    EXPECT_FALSE(forNobody.contains("Token"));
    // Each address is mailed one link to the same page, under the same subject.
    const auto adaMails = Mails("ada@example.org"), beaMails = Mails("bea@example.org");
    ASSERT_EQ(beaMails.size(), 1u);
    EXPECT_EQ(adaMails.back().Subject, beaMails.back().Subject);
    const std::string adaLink = LastLink("ada@example.org"), beaLink = LastLink("bea@example.org");
    EXPECT_THAT(adaLink, HasSubstr("/account/verify?c="));
    EXPECT_THAT(beaLink, HasSubstr("/account/verify?c="));
    EXPECT_THAT(adaMails.back().Text, HasSubstr("your Corvanta account"));
    // Asking again while the link waits is answered alike, and mails nothing more.
    EXPECT_EQ(Json::Serialize(Waiting("ada@example.org", kPassword)), Json::Serialize(forNobody));
    EXPECT_EQ(Json::Serialize(Waiting("bea@example.org", kPassword)), Json::Serialize(forNobody));
    EXPECT_EQ(Mails("bea@example.org").size(), 1u);
    for (const char* address : {"ada@example.org", "bea@example.org"})
        EXPECT_EQ(Call("AppChecksEmailState", {{"Email", address}}).at("AccountExists"), false);

    // The owner of ada's address did not choose the stranger's password, so cannot confirm it: the
    // account never signs in with it, and keeps its own sign-ins.
    EXPECT_EQ(Client.Send("GET", adaLink).Status, 200);
    EXPECT_EQ(Shown(adaLink, "password=").Status, 400);
    EXPECT_EQ(Shown(adaLink, "password=owners+guess+1").Status, 400);
    EXPECT_EQ(ErrorOf(Waiting("ada@example.org", kPassword)), 4);
    EXPECT_EQ(ErrorOf(Call("LoginWithToken", {}, ada.Token)), -1);

    // Bea chose hers, and types it: the account is made, and the game's next ask signs her in.
    EXPECT_EQ(Submit(beaLink, "password=correct+horse+42").Status, 303);
    EXPECT_THAT(Client.Send("GET", beaLink).Body, HasSubstr("Your address is confirmed"));
    const Object bea = Waiting("bea@example.org", kPassword);
    ASSERT_EQ(ErrorOf(bea), -1) << bea;
    EXPECT_EQ(bea.at("PlayerProfile").at("IsEmailVerified"), true);
    EXPECT_EQ(bea.at("PlayerProfile").at("PublicProfile").at("DisplayName"), "Ada");
    EXPECT_EQ(ErrorOf(WithPassword("bea@example.org", "correct horse 43")), 5);

    // Ada's owner chooses a password of her own: it joins her account, whose sign-ins stay.
    EXPECT_EQ(ErrorOf(WithPassword("ada@example.org", "owners own 42")), 4);
    EXPECT_EQ(Submit(LastLink("ada@example.org"), "password=owners+own+42").Status, 303);
    const Object owner = Waiting("ada@example.org", "owners own 42");
    ASSERT_EQ(ErrorOf(owner), -1) << owner;
    EXPECT_EQ(owner.at("VellowayId").as_string(), ada.Id);
    EXPECT_EQ(ErrorOf(Call("LoginWithToken", {}, ada.Token)), -1);
    EXPECT_EQ(ErrorOf(WithPassword("ada@example.org", kPassword)), 5);
    EXPECT_EQ(Client.Send("GET", adaLink).Status, 404); // The stranger's is forgotten.
}

// An account that an older server made at the sign-up, before its address was confirmed, is taken over by
// whoever signs in by the address's mailed code: the password and sign-ins end.
TEST_F(HubAccountLinks, AMailedCodeEndsTheHoldOfAnUnconfirmedAccountFromBefore) {
    const auto squatter = UnconfirmedAccount(Server, "ada@example.org", kPassword, "Ada");
    EXPECT_EQ(ErrorOf(Call("AppChecksEmailState", {{"Email", "ada@example.org"}})), -1);
    const auto owner = SignInByMail(Server, "ada@example.org", "Ada");
    EXPECT_EQ(squatter.Id, owner.Id);
    EXPECT_EQ(ErrorOf(Call("LoginWithToken", {}, squatter.Token)), 2);
    EXPECT_EQ(ErrorOf(Waiting("ada@example.org", kPassword)), 4);
    EXPECT_EQ(Call("LoginWithToken", {}, owner.Token).at("PlayerProfile").at("IsEmailVerified"), true);
    EXPECT_EQ(ErrorOf(Call("ResendVerificationEmail", {{"Language", "en"}}, owner.Token)), 13);
}

// A network, such as a school behind one address, makes 20 accounts by password at once and one more every 3
// minutes after, 23 in its first 10 minutes, and is told when it may make the next; others make theirs.
TEST_F(HubAccountLinks, ANetworkMakesTwentyAccountsAtOnceAndOneEveryThreeMinutesAfter) {
    for (int account = 0; account < 20; ++account)
        ASSERT_EQ(ErrorOf(WithPassword(fmt::format("new{0}@example.org", account), kPassword)), 4) << account;
    const Object refused = WithPassword("one.more@example.org", kPassword);
    EXPECT_EQ(ErrorOf(refused), 15);
    EXPECT_EQ(refused.at("ErrorMessage"), "Too many accounts were made: try again in 3 minutes");
    EXPECT_EQ(Call("AppChecksEmailState", {{"Email", "one.more@example.org"}}).at("AccountExists"), false);
    EXPECT_EQ(ErrorOf(Waiting("new0@example.org", kPassword)), 4); // Waiting for the link is not making one.
    Client.Headers["X-Forwarded-For"] = "203.0.113.9";
    EXPECT_EQ(ErrorOf(WithPassword("elsewhere@example.org", kPassword)), 4);
    Client.Headers.erase("X-Forwarded-For");
    Clock::Advance(TimeSpan::FromMinutes(1));
    EXPECT_EQ(WithPassword("one.more@example.org", kPassword).at("ErrorMessage"),
              "Too many accounts were made: try again in 2 minutes");
    Clock::Advance(TimeSpan::FromMinutes(2));
    EXPECT_EQ(ErrorOf(WithPassword("one.more@example.org", kPassword)), 4);
    EXPECT_EQ(ErrorOf(WithPassword("and.another@example.org", kPassword)), 15);
    int made = 21;
    for (int minute = 3; minute < 10; ++minute) {
        Clock::Advance(TimeSpan::FromMinutes(1));
        made += ErrorOf(WithPassword(fmt::format("later{0}@example.org", minute), kPassword)) == 4;
    }
    EXPECT_EQ(made, 23);
}

// An unconfirmed account from before asks for its link again, and keeps its password by typing it there.
TEST_F(HubAccountLinks, TheVerificationLinkConfirmsTheAddressOnlyFromItsOwnPage) {
    const std::string token = UnconfirmedAccount(Server, "ada@example.org", kPassword, "Ada").Token;
    EXPECT_EQ(ErrorOf(Call("ResendVerificationEmail", {{"Language", "en"}}, token)), -1);
    const std::string link = LastLink("ada@example.org");
    EXPECT_THAT(link, HasSubstr("/account/verify?c="));
    EXPECT_EQ(Client.Send("GET", link).Status, 200);
    EXPECT_EQ(Call("LoginWithToken", {}, token).at("PlayerProfile").at("IsEmailVerified"), false);
    EXPECT_EQ(Submit(link, "", "http://evil.example").Status, 403);
    const WireReply wrong = Shown(link, "password=correct+horse+43"); // Not the account's: nothing changes.
    EXPECT_EQ(wrong.Status, 400);
    EXPECT_THAT(wrong.Body, HasSubstr("This is not the account"));
    EXPECT_EQ(Call("LoginWithToken", {}, token).at("PlayerProfile").at("IsEmailVerified"), false);
    // Whoever chose the password keeps it, and their sign-ins, by typing it.
    EXPECT_EQ(Submit(link, "password=correct+horse+42").Status, 303);
    EXPECT_EQ(Call("LoginWithToken", {}, token).at("PlayerProfile").at("IsEmailVerified"), true);
    EXPECT_EQ(ErrorOf(Call("ResendVerificationEmail", {{"Language", "en"}}, token)), 13);
    EXPECT_EQ(ErrorOf(WithPassword("ada@example.org", kPassword)), -1);
}

TEST_F(HubAccountLinks, ConfirmingAnAddressWithoutItsPasswordEndsTheSquattersPasswordAndSignIns) {
    const auto squatted = UnconfirmedAccount(Server, "ada@example.org", kPassword, "Ada");
    const std::string squatter = squatted.Token;
    ASSERT_EQ(ErrorOf(Call("ResendVerificationEmail", {{"Language", "en"}}, squatter)), -1);
    EXPECT_EQ(Submit(LastLink("ada@example.org"), "password=").Status, 303);
    EXPECT_EQ(ErrorOf(Call("LoginWithToken", {}, squatter)), 2);
    EXPECT_EQ(ErrorOf(Waiting("ada@example.org", kPassword)), 4);
    const auto owner = SignInByMail(Server, "ada@example.org", "Ada");
    EXPECT_EQ(owner.Id, squatted.Id);
    EXPECT_EQ(Call("LoginWithToken", {}, owner.Token).at("PlayerProfile").at("IsEmailVerified"), true);
}

// A squatter who set a password for an address gives a remote code to a second installation of its own;
// whatever then ends the account's sign-ins must end that one too, or the device signs in after the owner
// has taken the address back.
TEST_F(HubAccountLinks, EndingAnAccountsSignInsVoidsTheRemoteCodesGivenToIt) {
    using End =
        std::function<void(HubAccountLinks&, const std::string& address, const std::string& squatter)>;
    const std::pair<const char*, End> endings[] = {
        {"the owner confirms the address without the password",
         [](HubAccountLinks& test, const std::string& address, const std::string& squatter) {
             test.Call("ResendVerificationEmail", {{"Language", "en"}}, squatter);
             EXPECT_EQ(test.Submit(test.LastLink(address), "password=").Status, 303);
         }},
        {"the owner signs in by a mailed code",
         [](HubAccountLinks& test, const std::string& address, const std::string&) {
             SignInByMail(test.Server, address, "Ada");
         }},
        {"the owner sets a new password",
         [](HubAccountLinks& test, const std::string& address, const std::string&) {
             test.ForgotPassword(address);
             EXPECT_EQ(
                 test.Submit(test.LastLink(address), "password=owners+own+42&repeat=owners+own+42").Status,
                 303);
         }},
        {"the account is deleted",
         [](HubAccountLinks& test, const std::string&, const std::string& squatter) {
             EXPECT_EQ(test.ErrorOf(test.Call("PlayerDeletesAccount", {}, squatter)), -1);
         }},
    };
    int round = 0;
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        const std::string address = fmt::format("ada{0}@example.org", round++);
        const std::string squatter = UnconfirmedAccount(Server, address, kPassword, "Ada").Token;
        WireClient device(Server.Url());
        device.Headers["LumoraInstallationId"] = fmt::format("fedcba9876543210fedcba987654321{0}", round);
        const auto send = [&](const std::string& function, const Object& body) {
            return device.Send("POST", "/api/" + function, Json::Serialize(body)).Parsed().as_object();
        };
        const Object asked = send("AppRequestsRemoteLoginCode",
                                  {{"AppRequestsRemoteLoginCodeArgs", Object{{"RemoteLoginCodeLength", 6}}}});
        const std::string code(asked.at("Code").at("LoginCode").as_string());
        ASSERT_EQ(Call("PlayerEntersRemoteLoginCode",
                       {{"PlayerEntersRemoteLoginCodeArgs", Object{{"RemoteLoginCode", code}}}}, squatter)
                      .at("AttachedVellowayIdSuccessfully"),
                  true);

        end(*this, address, squatter);
        EXPECT_EQ(ErrorOf(Call("LoginWithToken", {}, squatter)), 2);
        const Object polled = send("AppPollsRemoteLoginCode",
                                   {{"AppPollsRemoteLoginCodeArgs", Object{{"RemoteLoginCode", code}}}});
        EXPECT_EQ(ErrorOf(polled), 3) << polled;
    }
}

TEST_F(HubAccountLinks, WrongPasswordsMeetAWaitThatGrowsByAccountAndByNetwork) {
    SignUpByPassword(Server, "ada@example.org", kPassword, "Ada");
    for (int slip = 0; slip < 5; ++slip) // A person's slips cost nothing,
        EXPECT_EQ(ErrorOf(WithPassword("ada@example.org", "wrong horse")), 5);
    EXPECT_EQ(ErrorOf(WithPassword("ada@example.org", "wrong horse")), 5);
    // but past them even the right password waits, and is told for how long.
    const Object waiting = WithPassword("ada@example.org", kPassword);
    EXPECT_EQ(ErrorOf(waiting), 15);
    EXPECT_EQ(waiting.at("ErrorMessage"), "Too many wrong passwords: try again in 1 second");
    // The count is kept in the database: a restart forgets none of it.
    Server.Stop();
    Server.Start();
    Client.Reconnect();
    EXPECT_EQ(ErrorOf(WithPassword("ada@example.org", kPassword)), 15);
    Clock::Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(ErrorOf(WithPassword("ada@example.org", "wrong horse")), 5);
    EXPECT_THAT(std::string(WithPassword("ada@example.org", kPassword).at("ErrorMessage").as_string()),
                HasSubstr("try again in 2 seconds"));
    Clock::Advance(TimeSpan::FromSeconds(2));
    EXPECT_EQ(ErrorOf(WithPassword("ada@example.org", kPassword)), -1); // The right one starts afresh.
    EXPECT_EQ(ErrorOf(WithPassword("ada@example.org", "wrong horse")), 5);

    // One network guessing across many accounts meets its own wait, which other networks do not share.
    int refusedAfter = 0;
    for (int account = 0; account < 40 && refusedAfter == 0; ++account) {
        const std::string address = fmt::format("guess{0}@example.org", account);
        SignUpByPassword(Server, address, kPassword, "Ada");
        if (ErrorOf(WithPassword(address, "wrong horse")) == 15)
            refusedAfter = account;
    }
    EXPECT_GT(refusedAfter, 5);
    EXPECT_LT(refusedAfter, 25);
    Client.Headers["X-Forwarded-For"] = "203.0.113.9";
    EXPECT_EQ(ErrorOf(WithPassword("guess0@example.org", kPassword)), -1);
}

// Forty passwords at once, as sign-ups or posted to the account pages: four are worked out at a time and 32
// wait, while the rest are refused at once and a sign-in by token is answered without waiting for any of
// them.
TEST_F(HubAccountLinks, PasswordsAreWorkedOutAsideSoThatASignInByTokenIsAnsweredMeanwhile) {
    const auto ada = SignInByMail(Server, "ada@example.org", "Ada");
    constexpr int kSenders = 40;
    const auto address = [](int sender) { return fmt::format("new{0}@example.org", sender); };
    std::vector<std::string> verify(kSenders), reset(kSenders);
    using Post = std::function<WireReply(WireClient&, int sender)>;
    const auto page = [this](const std::vector<std::string>& links, const std::string& fields) -> Post {
        return [this, &links, fields](WireClient& client, int sender) {
            const std::string link =
                links[size_t(sender)].empty() ? "/account/verify?c=" : links[size_t(sender)];
            client.Headers["Content-Type"] = "application/x-www-form-urlencoded";
            client.Headers["Origin"] = Server.Url();
            // Each from a network of its own, so that only the pool holds them back.
            client.Headers["X-Forwarded-For"] = fmt::format("10.{0}.113.1", sender + 1);
            return client.Send("POST", link.substr(0, link.find('?')),
                               FormKeyOf(Server, link) + "&" + fields);
        };
    };
    const std::pair<const char*, Post> ways[] = {
        {"sign-ups",
         [&](WireClient& client, int sender) {
             client.Headers["X-Forwarded-For"] = fmt::format("10.{0}.113.1", sender + 1);
             const Object email{{"Email", address(sender)}, {"Password", kPassword}};
             return client.Send("POST", "/api/PlayerContinuesWithProvider",
                                Json::Serialize(Object{{"PlayerContinuesWithProviderArgs",
                                                        Object{{"LoginProviderOption", "Email"},
                                                               {"ContinueWithEmailArgs", email}}}}));
         }},
        {"the confirmation page", page(verify, "password=wrong+horse")},
        {"the reset page", page(reset, "password=correct+horse+42&repeat=correct+horse+42")},
    };
    for (const auto& [name, post] : ways) {
        SCOPED_TRACE(name);
        std::atomic<int> hashed = 0, busy = 0;
        std::barrier start(kSenders + 1);
        std::vector<std::jthread> senders;
        for (int sender = 0; sender < kSenders; ++sender)
            senders.emplace_back([&, sender] {
                WireClient client(Server.Url());
                start.arrive_and_wait();
                const WireReply reply = post(client, sender);
                (reply.Body.find("The server is busy") != std::string::npos ? busy : hashed)++;
            });
        start.arrive_and_wait();
        // How many wait at once depends on how fast the senders connect, so only the pool's own test counts
        // on a full queue. Here a sign-in by token is answered while the passwords are still worked out.
        EXPECT_EQ(ErrorOf(Call("LoginWithToken", {}, ada.Token)), -1);
        EXPECT_LT(hashed + busy, kSenders) << "answered only once the passwords were worked out";
        senders.clear();
        EXPECT_EQ(hashed + busy, kSenders);
        EXPECT_GE(hashed, 36);
        // The sign-ups' links, for the pages, and accounts of those addresses to reset.
        for (int sender = 0; sender < kSenders && std::string_view(name) == "sign-ups"; ++sender)
            if (!Mails(address(sender)).empty()) {
                verify[size_t(sender)] = LastLink(address(sender));
                SignInByMail(Server, address(sender), "Ada");
                // Each from the sender's own network too: forty from one would meet its limit on mails.
                Client.Headers["X-Forwarded-For"] = fmt::format("198.51.100.{0}", sender + 1);
                EXPECT_EQ(ErrorOf(ForgotPassword(address(sender))), -1);
                Client.Headers.erase("X-Forwarded-For");
                reset[size_t(sender)] = LastLink(address(sender));
            }
    }
}

/// Sends each request on a connection of its own, all at once, and gives the replies in the same order.
std::vector<WireReply> AllAtOnce(const TestServer& server,
                                 const std::vector<std::pair<std::string, std::string>>& posts,
                                 const OrderedMap<std::string, std::string>& headers = {}) {
    std::vector<WireReply> replies(posts.size());
    std::barrier start(std::ptrdiff_t(posts.size()));
    std::vector<std::jthread> senders;
    for (size_t post = 0; post < posts.size(); ++post)
        senders.emplace_back([&, post] {
            WireClient client(server.Url());
            client.Headers = headers;
            start.arrive_and_wait();
            replies[post] = client.Send("POST", posts[post].first, posts[post].second);
        });
    senders.clear();
    return replies;
}

// Forty tries sent together for one account, the right one last: those in flight count as wrong until they
// are answered, so that no more are worked out than one after another would be, on the API and on the
// confirmation page alike, and again once the wait has run out.
TEST_F(HubAccountLinks, PasswordsSentTogetherMeetTheLimitsAsThoseSentInTurn) {
    const auto body = [](const std::string& address, const std::string& password) {
        const Object email{{"Email", address}, {"Password", password}};
        return Json::Serialize(
            Object{{"PlayerContinuesWithProviderArgs",
                    Object{{"LoginProviderOption", "Email"}, {"ContinueWithEmailArgs", email}}}});
    };
    const auto tries = [&](const std::string& path, const std::function<std::string(int)>& made) {
        std::vector<std::pair<std::string, std::string>> posts;
        for (int sent = 0; sent < 40; ++sent)
            posts.emplace_back(path, made(sent));
        return posts;
    };
    // Refused as too many, or as more than one network's or account's share of the hashing at once.
    const auto counted = [](const std::vector<WireReply>& replies, const std::string& checked) {
        int isChecked = 0, isRefused = 0;
        for (const WireReply& reply : replies) {
            // A page's answer is a redirect to the page of its mistake.
            const std::string* location = reply.Headers.Find("location");
            const std::string said = reply.Body + (location ? *location : "");
            if (said.find("Too many wrong passwords") != std::string::npos ||
                said.find("The server is busy") != std::string::npos ||
                said.find("&m=wait") != std::string::npos)
                ++isRefused;
            else if (said.find(checked) != std::string::npos || said.find("\"OK\"") != std::string::npos)
                ++isChecked;
        }
        return std::pair(isChecked, isRefused);
    };

    const std::string ada = SignUpByPassword(Server, "ada@example.org", kPassword, "Ada").Id;
    // How many of the account's tries the store counts as wrong, those in flight among them.
    const auto countedWrong = [&] {
        Server::Database database(Server.Store(), {});
        const auto rows = database.Read("SELECT failures FROM growing_waits WHERE name = ? AND key = ?",
                                        {"wrong passwords by account", ada});
        return rows.empty() ? 0 : std::stoi(rows.front());
    };
    const auto api = tries("/api/PlayerContinuesWithProvider",
                           [&](int) { return body("ada@example.org", "wrong horse"); });
    auto [checked, refused] = std::pair(0, 0);
    {
        // The right password comes last, once six wrong ones are in: it waits with them, unchecked.
        std::vector<WireReply> replies;
        std::atomic<bool> isAnswered = false;
        std::jthread wrong([&] {
            replies = AllAtOnce(Server, {api.begin(), api.end() - 1});
            isAnswered = true;
        });
        while (countedWrong() < 6 && !isAnswered)
            std::this_thread::yield();
        const Object right = WithPassword("ada@example.org", kPassword);
        EXPECT_EQ(ErrorOf(right), 15) << right;
        wrong.join();
        std::tie(checked, refused) = counted(replies, "The password is wrong");
    }
    EXPECT_LE(checked, 6); // 5 free, and the one after which the wait begins.
    EXPECT_GE(refused, 30);
    Clock::Advance(TimeSpan::FromMinutes(15));
    std::tie(checked, refused) = counted(AllAtOnce(Server, api), "The password is wrong");
    EXPECT_LE(checked, 1);
    EXPECT_GE(refused, 35);

    // The confirmation page's password is counted as the API's is.
    const std::string ben = UnconfirmedAccount(Server, "ben@example.org", kPassword, "Ben").Token;
    ASSERT_EQ(ErrorOf(Call("ResendVerificationEmail", {{"Language", "en"}}, ben)), -1);
    const std::string key = FormKeyOf(Server, LastLink("ben@example.org"));
    const auto page = tries("/account/verify", [&](int) { return key + "&password=wrong+horse"; });
    std::tie(checked, refused) =
        counted(AllAtOnce(Server, page,
                          {{"Content-Type", "application/x-www-form-urlencoded"}, {"Origin", Server.Url()}}),
                "&m=wrong");
    EXPECT_LE(checked, 6);
    EXPECT_GE(refused, 30);

    // Across accounts, one network's tries in flight count as well: 20 free, and the one after.
    Clock::Advance(TimeSpan::FromDays(2));
    std::vector<std::pair<std::string, std::string>> spread;
    for (int account = 0; account < 30; ++account) {
        const std::string address = fmt::format("guess{0}@example.org", account);
        SignUpByPassword(Server, address, kPassword, "Ada");
        spread.emplace_back("/api/PlayerContinuesWithProvider", body(address, "wrong horse"));
    }
    std::tie(checked, refused) = counted(AllAtOnce(Server, spread), "The password is wrong");
    EXPECT_LE(checked, 21);
    EXPECT_GE(refused, 9);
}

TEST_F(HubAccountLinks, SigningOutEndsTheTokenOnTheServer) {
    const auto ada = SignInByMail(Server, "ada@example.org", "Ada");
    const std::string other = SignInByMail(Server, "ada@example.org", "Ada").Token;
    EXPECT_EQ(ErrorOf(Call("PlayerLogsOut", {}, ada.Token)), -1);
    EXPECT_EQ(ErrorOf(Call("LoginWithToken", {}, ada.Token)), 2);
    EXPECT_EQ(ErrorOf(Call("LoginWithToken", {}, other)), -1); // Only the device that signed out.
}

TEST(HubPasswordHashing, RunsFourAtOnceOffTheCallersThreadAndRefusesPastItsQueue) {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::vector<std::function<void()>> posted;
    Server::WorkPool pool(4, 2, [&](std::function<void()> done) {
        const std::scoped_lock lock(mutex);
        posted.push_back(std::move(done));
        wake.notify_all();
    });
    std::atomic<int> running = 0, mostRunning = 0;
    std::atomic<bool> isReleased = false;
    std::vector<std::optional<bool>> results(6);
    const auto submit = [&](int index) {
        return pool.Submit<bool>(
            [&] {
                const int now = ++running;
                for (int most = mostRunning; now > most && !mostRunning.compare_exchange_weak(most, now);) {
                }
                while (!isReleased)
                    std::this_thread::yield();
                const bool matches =
                    Server::Passwords::Matches(Server::Passwords::Hash(kPassword), kPassword);
                --running;
                return matches;
            },
            [&, index](std::optional<bool> result) { results[index] = result; });
    };
    for (int index = 0; index < 4; ++index)
        EXPECT_TRUE(submit(index));
    while (running < 4) // Four start at once; two more may wait, and the seventh is refused.
        std::this_thread::yield();
    EXPECT_TRUE(submit(4));
    EXPECT_TRUE(submit(5));
    EXPECT_FALSE(pool.Submit<bool>([] { return true; }, [](std::optional<bool>) {}));
    EXPECT_EQ(pool.Pending(), 6);

    isReleased = true;
    {
        std::unique_lock lock(mutex);
        wake.wait(lock, [&] { return posted.size() == 6; });
    }
    for (const auto& done : posted) // The results come back where the caller wants them.
        done();
    EXPECT_EQ(mostRunning, 4);
    for (const auto& result : results)
        EXPECT_EQ(result, true);
    EXPECT_FALSE(Server::Passwords::Matches(Server::Passwords::Hash(kPassword), "correct horse 43"));
}

/// Every row of every table that holds the text, as "table: row".
std::vector<std::string> RowsHolding(const Server::StoreLocation& store, const std::string& text) {
    Server::Database database(store, {});
    Server::StoreEngine& engine = database.Engine();
    std::vector<std::string> found;
    for (const std::string& table : engine.Tables()) {
        const Server::StoreParameter name[] = {table};
        // A whole row as one text: PostgreSQL's record, or the JSON of SQLite's values.
        const std::string row =
            store.IsPostgres()
                ? Server::StoreEngine::Quoted(table) + "::text"
                : "json_array(" +
                      Strings::Join(Transform(engine.RunText("SELECT name FROM pragma_table_info(?)", name),
                                              Server::StoreEngine::Quoted),
                                    ", ") +
                      ")";
        for (const std::string& value :
             engine.RunText("SELECT " + row + " FROM " + Server::StoreEngine::Quoted(table), {}))
            if (value.find(text) != value.npos)
                found.push_back(table + ": " + value);
    }
    return found;
}

TEST_F(HubAccountLinks, ADeletedAccountLeavesNothingBehindAndItsTokenAndAddressAreUnknown) {
    const auto ada = SignInByMail(Server, "ada@example.org", "Ada");
    const auto ben = SignInByMail(Server, "ben@example.org", "Ben");
    const auto cy = SignInByMail(Server, "cy@example.org", "Cy");
    const auto codeOf = [&](const std::string& token) {
        return Call("LoginWithToken", {}, token).at("PlayerProfile").at("FriendCode");
    };
    // Friends with Ben, a request to Cy, who blocks her, a report, a save, a password and mail.
    Call("EnterFriendCode", {{"FriendCode", codeOf(ben.Token)}}, ada.Token);
    const Object request =
        Call("PlayerRequestsFriendRequests", {}, ben.Token).at("FriendRequests").at(0).as_object();
    ASSERT_EQ(ErrorOf(Call("HandleFriendRequest",
                           {{"RequestId", request.at("id")}, {"FriendRequestAccepted", true}}, ben.Token)),
              -1);
    // A group with Ben, which stays his, and one of her own, which ends with her.
    const auto group = [&](const Json::Array& members) {
        return std::string(
            Call("CreateNewGroup", {{"GroupName", "Night train"}, {"MemberList", members}}, ada.Token)
                .at("NewGroupId")
                .as_string());
    };
    const std::string shared = group({ada.Id, ben.Id});
    group({ada.Id});
    Call("EnterFriendCode", {{"FriendCode", codeOf(cy.Token)}}, ada.Token);
    Call("PlayerBlocksAndDeletesFriends",
         {{"PlayerBlocksAndDeletesFriendsArgs", Object{{"UserIdsToBlock", Json::Array{ada.Id}}}}}, cy.Token);
    Call("ReportFriend",
         {{"PlayerReportsFriendArgs",
           Object{{"OffenderVellowayId", cy.Id}, {"ReportedReasons", Json::Array{"Cheating"}}}}},
         ada.Token);
    Call("PlayerSavesCloudSave", {{"PlayerSavesCloudSaveArgs", Object{{"Data", Object{{"Stars", 3}}}}}},
         ada.Token);
    ForgotPassword("ada@example.org");
    Submit(LastLink("ada@example.org"), "password=correct+horse+42&repeat=correct+horse+42");
    // A slip of each kind that the limits count by account.
    EXPECT_EQ(ErrorOf(WithPassword("ada@example.org", "wrong horse")), 5);
    const Object signedIn = WithPassword("ada@example.org", kPassword);
    ASSERT_EQ(ErrorOf(signedIn), -1);
    const std::string token(signedIn.at("Token").as_string());
    EXPECT_EQ(Call("PlayerEntersRemoteLoginCode",
                   {{"PlayerEntersRemoteLoginCodeArgs", Object{{"RemoteLoginCode", "ZZZZZZ"}}}}, token)
                  .at("AttachedVellowayIdSuccessfully"),
              false);
    EXPECT_EQ(ErrorOf(WithPassword("ada@example.org", "wrong horse")), 5);
    ASSERT_THAT(RowsHolding(Server.Store(), ada.Id), Not(testing::IsEmpty()));

    const Object deleted = Call("PlayerDeletesAccount", {}, token);
    EXPECT_EQ(ErrorOf(deleted), -1);
    EXPECT_EQ(deleted.at("AccountDeleted"), true);
    EXPECT_EQ(ErrorOf(Call("LoginWithToken", {}, token)), 2);
    EXPECT_EQ(Call("AppChecksEmailState", {{"Email", "ada@example.org"}}).at("AccountExists"), false);
    EXPECT_THAT(RowsHolding(Server.Store(), ada.Id), testing::IsEmpty());
    EXPECT_THAT(RowsHolding(Server.Store(), "ada@example.org"), testing::IsEmpty());

    // The others keep what is theirs.
    EXPECT_EQ(Call("GetFriends", {}, ben.Token).at("FriendList").as_array().size(), 0u);
    EXPECT_EQ(Call("GetGroupMembers", {{"GroupId", shared}}, ben.Token).at("MemberList").as_array().size(),
              1u);
    EXPECT_EQ(ErrorOf(Call("LoginWithToken", {}, cy.Token)), -1);
    EXPECT_THAT(Call("LoginWithToken", {}, cy.Token).at("PlayerProfile").at("BlockedUserIds").as_array(),
                testing::IsEmpty());
}

/// A minor's account, as the age gate leaves it, with a parent's mail asked for: its token and child id.
std::pair<std::string, int64_t> AskParent(HubAccountLinks& test, const std::string& address) {
    const auto kid = SignInByMail(test.Server, address, "Kid");
    test.Call("ChildCompletesAgeGate",
              {{"ChildCompletesAgeGateArgs",
                Object{{"ChildPermissions", Object{{"ChildId", -1}, {"Permissions", Object()}}}}}},
              kid.Token);
    const Object args{{"EmailAddress", "parent@example.org"},
                      {"DateOfBirth", "2016-03-05T00:00:00Z"},
                      {"Country", "GB"},
                      {"Language", "en"},
                      {"DefaultDisplayName", "Traveller 1234"}};
    const Object reply = test.Call("PlayerRequestsParentalVerification",
                                   {{"PlayerRequestsParentalVerificationArgs", args}}, kid.Token);
    EXPECT_EQ(test.ErrorOf(reply), -1) << reply;
    return {kid.Token, reply.at("PlayerProfile").at("ChildPermissions").at("ChildId").as_int64()};
}

WireReply Consent(const TestServer& server, const std::string& function, const Object& body,
                  const std::string& token) {
    WireClient client(server.Url());
    if (!token.empty())
        client.Headers["Authorization"] = "Bearer " + token;
    return client.Send("POST", "/age/consent/" + function, Json::Serialize(body));
}

// The parent's mail about a deleted child goes with it, unless another child of theirs has one waiting.
TEST_F(HubAccountLinks, ADeletedChildLeavesNoMailForItsParent) {
    const auto [token, childId] = AskParent(*this, "kid@example.org");
    const std::string id(Call("LoginWithToken", {}, token).at("VellowayId").as_string());
    const auto [sibling, siblingId] = AskParent(*this, "sibling@example.org");
    ASSERT_EQ(Mails("parent@example.org").size(), 2u);
    ASSERT_EQ(ErrorOf(Call("PlayerDeletesAccount", {}, sibling)), -1);
    EXPECT_EQ(Mails("parent@example.org").size(), 2u); // Which is whose cannot be told.
    ASSERT_EQ(ErrorOf(Call("PlayerDeletesAccount", {}, token)), -1);
    EXPECT_THAT(Mails("parent@example.org"), testing::IsEmpty());
    EXPECT_THAT(RowsHolding(Server.Store(), id), testing::IsEmpty());
    EXPECT_THAT(RowsHolding(Server.Store(), "parent@example.org"), testing::IsEmpty());
}

TEST_F(HubAccountLinks, OnlyTheParentsPageGrantsAChildsPermissions) {
    const auto [token, childId] = AskParent(*this, "kid@example.org");
    EXPECT_GT(childId, 0);
    const Object before =
        Call("LoginWithToken", {}, token).at("PlayerProfile").at("ChildPermissions").as_object();
    EXPECT_EQ(before.at("ChildId"), childId);
    EXPECT_EQ(before.at("Permissions").as_object().size(), 7u);
    EXPECT_EQ(before.at("Permissions").at("Lumora.AccountCreation"), false);

    const std::string link = LastLink("parent@example.org");
    EXPECT_THAT(link, HasSubstr("/account/consent?c="));
    EXPECT_EQ(Mails("parent@example.org").back().Subject, "Your child asks to use Corvanta")
        << "a parent must not take it for a mail about their own address";
    const WireReply page = Client.Send("GET", link);
    EXPECT_EQ(page.Status, 200);
    for (const char* name :
         {"Lumora.AccountCreation", "Lumora.ProfanityFilter", "Lumora.Friends", "Lumora.CustomUsername"})
        EXPECT_THAT(page.Body, HasSubstr(name));
    // The one script is the page's own, which empties it of what was typed when Back brings it back.
    EXPECT_EQ(Strings::Split(Strings::ToLower(page.Body), "<script").size(), 2u);

    EXPECT_EQ(Submit(link, "Lumora.AccountCreation=yes", "http://evil.example").Status, 403);
    EXPECT_EQ(Submit(link, "Lumora.AccountCreation=yes&Lumora.Friends=yes").Status, 303);
    const Object after =
        Call("LoginWithToken", {}, token).at("PlayerProfile").at("ChildPermissions").as_object();
    EXPECT_EQ(after.at("Permissions").at("Lumora.AccountCreation"), true);
    EXPECT_EQ(after.at("Permissions").at("Lumora.Friends"), true);
    EXPECT_EQ(after.at("Permissions").at("Lumora.TextChat"), false);
    EXPECT_EQ(after.at("ChildId"), childId);

    // The child's own calls change nothing, and a parent who has granted something is not replaced.
    Call("ChildCompletesAgeGate",
         {{"ChildCompletesAgeGateArgs",
           Object{{"ChildPermissions", Object{{"Permissions", Object{{"Lumora.TextChat", true}}}}}}}},
         token);
    EXPECT_EQ(Call("LoginWithToken", {}, token).at("PlayerProfile").at("ChildPermissions"), after);
    const WireReply update = Consent(Server, "UpdateParentEmail",
                                     {{"ChildId", childId}, {"ParentEmail", "other@example.org"}}, token);
    EXPECT_EQ(update.Parsed().at("Success"), false);
    EXPECT_TRUE(Mails("other@example.org").empty());
    const WireReply read =
        Consent(Server, "GetKwsUserPermissions", {{"KwsRecordId", std::to_string(childId)}}, token);
    EXPECT_EQ(read.Parsed().at("Permissions"), after.at("Permissions"));
}

// The filter of bad language is a protection, not a permission: a parent who ticks nothing leaves it on,
// and it takes turning off; with it on, nothing counts as granted and the child may still name a parent.
TEST_F(HubAccountLinks, RefusingEverythingOnTheParentsPageKeepsTheFilterOn) {
    const auto [token, childId] = AskParent(*this, "kid@example.org");
    const std::string link = LastLink("parent@example.org");
    const auto filterOf = [&] {
        return Call("LoginWithToken", {}, token)
            .at("PlayerProfile")
            .at("ChildPermissions")
            .at("Permissions")
            .at("Lumora.ProfanityFilter");
    };
    EXPECT_THAT(Client.Send("GET", link).Body,
                Not(HasSubstr("name=\"Lumora.ProfanityFilter.Off\" value=\"yes\" "
                              "checked")));

    ASSERT_EQ(Submit(link, "nothing=ticked").Status, 303);
    EXPECT_EQ(filterOf(), true);
    const std::string saved = Client.Send("GET", link + "&saved=1").Body;
    EXPECT_THAT(saved, HasSubstr("Have bad language filtered: on."));
    EXPECT_THAT(saved.substr(saved.find("<h2>Refused</h2>")), Not(HasSubstr("<li>Have bad language")));
    EXPECT_EQ(Consent(Server, "UpdateParentEmail", {{"ChildId", childId}, {"ParentEmail", "mum@example.org"}},
                      token)
                  .Parsed()
                  .at("Success"),
              true);

    const std::string mum = LastLink("mum@example.org");
    ASSERT_EQ(Submit(mum, "Lumora.ProfanityFilter.Off=yes").Status, 303);
    EXPECT_EQ(filterOf(), false);
    EXPECT_THAT(Client.Send("GET", mum).Body,
                HasSubstr("name=\"Lumora.ProfanityFilter.Off\" value=\"yes\" checked"));
}

TEST_F(HubAccountLinks, TheConsentCallsActOnlyOnTheTokensOwnChild) {
    const auto [token, childId] = AskParent(*this, "kid@example.org");
    const auto other = SignInByMail(Server, "mallory@example.org", "Mallory");
    const Object redirect{{"ChildId", childId}, {"ParentEmail", "mallory@example.org"}};
    EXPECT_EQ(Consent(Server, "UpdateParentEmail", redirect, "").Status, 401);
    EXPECT_EQ(Consent(Server, "UpdateParentEmail", redirect, "not-a-token").Status, 401);
    EXPECT_EQ(Consent(Server, "UpdateParentEmail", redirect, other.Token).Status, 403);
    EXPECT_EQ(Consent(Server, "ResendParentPermissionsEmail", {{"ChildId", childId}}, other.Token).Status,
              403);
    EXPECT_EQ(
        Consent(Server, "GetKwsUserPermissions", {{"KwsRecordId", std::to_string(childId)}}, other.Token)
            .Status,
        403);
    EXPECT_EQ(Consent(Server, "UpdateParentEmail", {{"ChildId", "x"}}, token).Status, 400);
    EXPECT_TRUE(Mails("mallory@example.org").size() == 1); // Only her own sign-in code.

    // The child's own token may change the address while nothing is granted, and re-send 5 times a day.
    const WireReply moved = Consent(Server, "UpdateParentEmail",
                                    {{"ChildId", childId}, {"ParentEmail", "mum@example.org"}}, token);
    EXPECT_EQ(moved.Parsed().at("Success"), true);
    EXPECT_THAT(LastLink("mum@example.org"), HasSubstr("/account/consent?c="));
    for (int resend = 0; resend < 4; ++resend)
        EXPECT_EQ(Consent(Server, "ResendParentPermissionsEmail", {{"ChildId", childId}}, token)
                      .Parsed()
                      .at("Success"),
                  true);
    Clock::Advance(TimeSpan::FromHours(2)); // Past the hourly limit on mails, but not past the day's.
    EXPECT_EQ(
        Consent(Server, "ResendParentPermissionsEmail", {{"ChildId", childId}}, token).Parsed().at("Success"),
        true);
    EXPECT_EQ(
        Consent(Server, "ResendParentPermissionsEmail", {{"ChildId", childId}}, token).Parsed().at("Success"),
        false);
    Clock::Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(
        Consent(Server, "ResendParentPermissionsEmail", {{"ChildId", childId}}, token).Parsed().at("Success"),
        true);
}

TEST_F(HubAccountLinks, FuzzedFormsAndConsentCallsGetErrorsAndNothingWorse) {
    const LogCapture log;
    const auto [token, childId] = AskParent(*this, "kid@example.org");
    const std::string link = LastLink("parent@example.org");
    const std::string code = link.substr(link.find("c=") + 2);
    const auto pick = [](const auto& items) { return items[Random::Range(0, Count(items))]; };
    const std::vector<std::string> targets{"/account/reset",
                                           "/account/verify",
                                           "/account/consent",
                                           "/age/consent/CreateKWSAccount",
                                           "/age/consent/GetKwsUserPermissions",
                                           "/age/consent/ResendParentPermissionsEmail",
                                           "/age/consent/UpdateParentEmail"};
    const std::vector<std::string> parts{
        "c=" + code,
        FormKeyOf(Server, link),
        "c=",
        "c=%zz",
        "password=x",
        "repeat=%00",
        "&&",
        "=",
        "Lumora.Friends=yes",
        "{\"ChildId\":" + std::to_string(childId) + "}",
        "{\"ChildId\":1e99}",
        "{\"KwsRecordId\":\"99999999999\"}",
        "{\"ParentEmail\":\"kid@example.org\",\"ChildId\":" + std::to_string(childId) + "}",
        "[",
        std::string(5000, 'x')};
    for (int round = 0; round < FuzzRounds(600); ++round) {
        WireClient client(Server.Url());
        if (Random::Range(0, 2))
            client.Headers["Authorization"] = "Bearer " + token;
        std::string body;
        for (int piece = Random::Range(0, 4); piece > 0; --piece)
            body += pick(parts);
        const std::string target = pick(targets);
        const WireReply reply = client.Send("POST", target, body);
        ASSERT_TRUE(reply.Status == 200 || reply.Status == 303 || (reply.Status >= 400 && reply.Status < 500))
            << target << " " << body << ": " << reply.Status;
    }
    EXPECT_EQ(ErrorOf(Call("LoginWithToken", {}, token)), -1);
    EXPECT_THAT(log.Errors, testing::IsEmpty());
}

TEST(HubAccountLinksDurability, AFullDiskGivesAnErrorAndNeverOk) {
    const TemporaryFolder folder;
    const ServerProcess server(folder.Path);
    WireClient client(server.Url());
    const auto limitFiles = [&](rlim_t size) {
        const rlimit limit{size, RLIM_INFINITY};
        ASSERT_EQ(prlimit(server.Id(), RLIMIT_FSIZE, &limit, nullptr), 0);
    };
    const auto create = [&](const std::string& address) {
        const Object email{{"Email", address}, {"Password", kPassword}};
        return client.Send("POST", "/api/PlayerContinuesWithProvider",
                           Json::Serialize(Object{{"PlayerContinuesWithProviderArgs",
                                                   Object{{"ContinueWithEmailArgs", email}}}}));
    };
    limitFiles(1);
    const WireReply full = create("ada@example.org");
    EXPECT_EQ(full.Status, 200);
    EXPECT_EQ(full.Parsed().at("HubErrorCode"), 15);
    limitFiles(RLIM_INFINITY);
    EXPECT_EQ(create("ada@example.org").Parsed().at("HubErrorCode"), 4); // Held for its link.
}

TEST_F(HubAccountLinks, WebSignInIsNotOffered) {
    for (const char* function : {"PlayerContinuesWithGoogleOAuth", "PlayerContinuesWithAppleOAuth",
                                 "AppPollsOAuthResponse", "PlayerRequestsNonce"}) {
        const Object reply = Call(function);
        EXPECT_EQ(ErrorOf(reply), 22) << function;
        EXPECT_EQ(reply.at("ErrorMessage"), "Web sign-in is not offered by this server");
    }
    EXPECT_EQ(Client.Send("POST", "/auth/google", "{}").Status, 404);
}

} // namespace
} // namespace Corvanta
