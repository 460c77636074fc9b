#include "core/data/Strings.h"
#include "core/time/Clock.h"
#include "server/hub/Outbox.h"
#include "server/hub/Passwords.h"
#include "support/LogCapture.h"
#include "support/server/HubSignIn.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <regex>
#include <thread>

namespace Corvanta {
namespace {

using Json::Object;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kPassword = "correct horse 42";

/// Passwords, mailed links and their pages, and deleting an account, on the wire.
struct HubPasswords : testing::Test {
    TestServer Server;
    WireClient Client{Server.Url()};

    HubPasswords() { Client.Headers["VellowayHubGame"] = "Corvanta"; }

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

    Object WithPassword(const std::string& address, const std::string& password) {
        const Object email{{"Email", address}, {"Password", password}};
        return Call("PlayerContinuesWithProvider",
                    {{"PlayerContinuesWithProviderArgs",
                      Object{{"ContinueWithEmailArgs", email}, {"DisplayName", "Ada"}}}});
    }

    Object ForgotPassword(const std::string& address) {
        return Call("SendForgotPasswordEmail", {{"Email", address}, {"Language", "en"}});
    }

    std::vector<Server::Mail> Mails(const std::string& to) {
        Server::Database database(Server.Folder.Path / "server.sqlite", {});
        return Server::Outbox(database, true).List(to);
    }

    /// The path and query of the link in the last mail to that address.
    std::string LastLink(const std::string& to) {
        std::smatch found;
        const std::string text = Mails(to).back().Text;
        EXPECT_TRUE(
            std::regex_search(text, found, std::regex(R"(http://[^/\s]+(/account/\w+\?c=[0-9a-f]{64}))")))
            << text;
        return found[1];
    }

    /// Posts the page's form as a browser on the page itself does.
    WireReply Submit(const std::string& link, const std::string& fields, const std::string& origin = "") {
        WireClient browser(Server.Url());
        browser.Headers["Content-Type"] = "application/x-www-form-urlencoded";
        browser.Headers["Origin"] = origin.empty() ? Server.Url() : origin;
        const std::string code = link.substr(link.find("c=") + 2);
        return browser.Send("POST", link.substr(0, link.find('?')), "c=" + code + "&" + fields);
    }
};

TEST_F(HubPasswords, AForgottenPasswordsLinkSetsANewOneOnAPlainFormOfItsOwnSite) {
    const LogCapture log;
    const auto ada = SignInByMail(Server, "ada@example.org", "Ada");
    EXPECT_EQ(ErrorOf(WithPassword("ada@example.org", kPassword)), 5); // None is set yet.
    EXPECT_EQ(ErrorOf(ForgotPassword("nobody@example.org")), 3);
    EXPECT_EQ(ErrorOf(ForgotPassword(" ADA@example.org")), -1);
    const std::string link = LastLink("ada@example.org");

    const WireReply page = Client.Send("GET", link);
    EXPECT_EQ(page.Status, 200);
    EXPECT_THAT(page.Body, HasSubstr("<form method=\"post\""));
    EXPECT_THAT(Strings::ToLower(page.Body), Not(HasSubstr("<script")));

    const std::string fields = "password=correct+horse+42&repeat=correct+horse+42";
    EXPECT_EQ(Submit(link, fields, "http://evil.example").Status, 403);
    {
        WireClient browser(Server.Url());
        browser.Headers["Sec-Fetch-Site"] = "cross-site";
        EXPECT_EQ(browser.Send("POST", "/account/reset", link.substr(link.find("c="))).Status, 403);
    }
    EXPECT_EQ(Submit(link, "password=correct+horse+42&repeat=correct+horse").Status, 400);
    EXPECT_EQ(Submit(link, "password=short&repeat=short").Status, 400);
    EXPECT_EQ(Submit(link, fields).Status, 200);
    EXPECT_EQ(Submit(link, fields).Status, 404); // Used up.

    EXPECT_EQ(ErrorOf(Call("LoginWithToken", {}, ada.Token)), 2); // Every earlier sign-in has ended.
    EXPECT_EQ(ErrorOf(WithPassword("ada@example.org", "correct horse 43")), 5);
    const Object signedIn = WithPassword("ada@example.org", kPassword);
    ASSERT_EQ(ErrorOf(signedIn), -1);
    EXPECT_EQ(signedIn.at("VellowayId").as_string(), ada.Id);
    EXPECT_EQ(ErrorOf(Call("LoginWithToken", {}, std::string(signedIn.at("Token").as_string()))), -1);
    for (const std::string& line : log.Lines)
        EXPECT_THAT(line, Not(HasSubstr("horse")));
}

TEST_F(HubPasswords, AResetLinkRunsOutAfterAnHourAndAnAddressGetsFiveMailsAnHour) {
    SignInByMail(Server, "ada@example.org", "Ada");
    ForgotPassword("ada@example.org");
    const std::string early = LastLink("ada@example.org");
    Clock::Advance(TimeSpan::FromMinutes(61));
    EXPECT_EQ(Client.Send("GET", early).Status, 404);
    EXPECT_EQ(Submit(early, "password=correct+horse+42&repeat=correct+horse+42").Status, 404);

    for (int mail = 0; mail < 5; ++mail)
        EXPECT_EQ(ErrorOf(ForgotPassword("ada@example.org")), -1);
    EXPECT_EQ(ErrorOf(ForgotPassword("ada@example.org")), 12);
    Clock::Advance(TimeSpan::FromMinutes(61));
    EXPECT_EQ(ErrorOf(ForgotPassword("ada@example.org")), -1);
}

TEST_F(HubPasswords, ANewAddressWaitsToBeConfirmedAndAMailedCodeEndsASquattersHold) {
    EXPECT_EQ(ErrorOf(WithPassword("ada@example.org", "five5")), 1);
    EXPECT_EQ(ErrorOf(WithPassword("ada@example.org", std::string(129, 'x'))), 1);
    const Object made = WithPassword("ada@example.org", kPassword);
    ASSERT_EQ(ErrorOf(made), -1);
    const std::string token(made.at("Token").as_string());
    EXPECT_EQ(made.at("PlayerProfile").at("IsEmailVerified"), false);
    EXPECT_EQ(ErrorOf(Call("AppChecksEmailState", {{"Email", "ada@example.org"}})), -1);

    // Whoever holds the address takes it over by its mailed code: the password and sign-ins end.
    const auto owner = SignInByMail(Server, "ada@example.org", "Ada");
    EXPECT_EQ(made.at("VellowayId").as_string(), owner.Id);
    EXPECT_EQ(ErrorOf(Call("LoginWithToken", {}, token)), 2);
    EXPECT_EQ(ErrorOf(WithPassword("ada@example.org", kPassword)), 5);
    EXPECT_EQ(Call("LoginWithToken", {}, owner.Token).at("PlayerProfile").at("IsEmailVerified"), true);
    EXPECT_EQ(ErrorOf(Call("ResendVerificationEmail", {{"Language", "en"}}, owner.Token)), 13);
}

TEST_F(HubPasswords, TheVerificationLinkConfirmsTheAddressOnlyFromItsOwnPage) {
    const Object made = WithPassword("ada@example.org", kPassword);
    const std::string token(made.at("Token").as_string());
    EXPECT_EQ(ErrorOf(Call("ResendVerificationEmail", {{"Language", "en"}}, token)), -1);
    const std::string link = LastLink("ada@example.org");
    EXPECT_THAT(link, HasSubstr("/account/verify?c="));
    EXPECT_EQ(Client.Send("GET", link).Status, 200);
    EXPECT_EQ(Call("LoginWithToken", {}, token).at("PlayerProfile").at("IsEmailVerified"), false);
    EXPECT_EQ(Submit(link, "", "http://evil.example").Status, 403);
    EXPECT_EQ(Submit(link, "").Status, 200);
    EXPECT_EQ(Call("LoginWithToken", {}, token).at("PlayerProfile").at("IsEmailVerified"), true);
    EXPECT_EQ(ErrorOf(Call("ResendVerificationEmail", {{"Language", "en"}}, token)), 13);
}

TEST(HubPasswordHashing, NoMoreThanFourHashesRunAtOnce) {
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 8; ++thread)
        threads.emplace_back(
            [] { EXPECT_TRUE(Server::Passwords::Matches(Server::Passwords::Hash(kPassword), kPassword)); });
    threads.clear();
    EXPECT_GE(Server::Passwords::MostAtOnce(), 2); // They did run side by side,
    EXPECT_LE(Server::Passwords::MostAtOnce(), 4); // but never more than four.
    EXPECT_FALSE(Server::Passwords::Matches(Server::Passwords::Hash(kPassword), "correct horse 43"));
}

/// Every row of every table that holds the text, as "table: row".
std::vector<std::string> RowsHolding(const Files::Path& file, const std::string& text) {
    sqlite3* database = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    const auto rows = [&](const std::string& sql) {
        std::vector<std::string> read;
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
        while (sqlite3_step(statement) == SQLITE_ROW)
            for (int column = 0; column < sqlite3_column_count(statement); ++column)
                if (const auto* value = sqlite3_column_text(statement, column))
                    read.emplace_back(reinterpret_cast<const char*>(value));
        sqlite3_finalize(statement);
        return read;
    };
    std::vector<std::string> found;
    for (const std::string& table : rows("SELECT name FROM sqlite_master WHERE type = 'table'"))
        for (const std::string& value : rows("SELECT * FROM \"" + table + "\""))
            if (value.find(text) != value.npos)
                found.push_back(table + ": " + value);
    sqlite3_close(database);
    return found;
}

TEST_F(HubPasswords, ADeletedAccountLeavesNothingBehindAndItsTokenAndAddressAreUnknown) {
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
    const Object signedIn = WithPassword("ada@example.org", kPassword);
    ASSERT_EQ(ErrorOf(signedIn), -1);
    const std::string token(signedIn.at("Token").as_string());
    ASSERT_THAT(RowsHolding(Server.Folder.Path / "server.sqlite", ada.Id), Not(testing::IsEmpty()));

    const Object deleted = Call("PlayerDeletesAccount", {}, token);
    EXPECT_EQ(ErrorOf(deleted), -1);
    EXPECT_EQ(deleted.at("AccountDeleted"), true);
    EXPECT_EQ(ErrorOf(Call("LoginWithToken", {}, token)), 2);
    EXPECT_EQ(Call("AppChecksEmailState", {{"Email", "ada@example.org"}}).at("AccountExists"), false);
    EXPECT_THAT(RowsHolding(Server.Folder.Path / "server.sqlite", ada.Id), testing::IsEmpty());
    EXPECT_THAT(RowsHolding(Server.Folder.Path / "server.sqlite", "ada@example.org"), testing::IsEmpty());

    // The others keep what is theirs.
    EXPECT_EQ(Call("GetFriends", {}, ben.Token).at("FriendList").as_array().size(), 0u);
    EXPECT_EQ(ErrorOf(Call("LoginWithToken", {}, cy.Token)), -1);
    EXPECT_THAT(Call("LoginWithToken", {}, cy.Token).at("PlayerProfile").at("BlockedUserIds").as_array(),
                testing::IsEmpty());
}

TEST_F(HubPasswords, WebSignInIsNotOffered) {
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
