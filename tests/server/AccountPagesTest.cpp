#include "core/data/Bytes.h"
#include "core/data/Strings.h"
#include "server/config/PublicUrl.h"
#include "server/hub/Outbox.h"
#include "support/server/HubSignIn.h"

#include <gmock/gmock.h>

#include <regex>
#include <thread>

namespace Corvanta {
namespace {

using Json::Object;
using testing::HasSubstr;
using testing::Not;

/// The pages that mailed links lead to, as a browser sees them, and the links in the mails.
struct AccountPages : testing::Test {
    explicit AccountPages(Server::ServerSettings settings = {}) : Server(std::move(settings)) {}

    TestServer Server;

    Object Call(const std::string& function, Object body, const std::string& token = "",
                const OrderedMap<std::string, std::string>& headers = {}) {
        WireClient client(Server.Url());
        client.Headers = headers;
        client.Headers["VellowayHubGame"] = "Corvanta";
        body["Token"] = token;
        return client.Send("POST", "/api/" + function, Json::Serialize(body)).Parsed().as_object();
    }

    WireReply Consent(const std::string& function, const Object& body, const std::string& token) {
        WireClient client(Server.Url());
        client.Headers["Authorization"] = "Bearer " + token;
        return client.Send("POST", "/age/consent/" + function, Json::Serialize(body));
    }

    /// The whole link in the last mail to that address.
    std::string MailedLink(const std::string& to) {
        Server::Database database(Server.Store(), {});
        const auto mails = Server::Outbox(database, true).List(to);
        std::smatch found;
        const std::string text = mails.empty() ? "" : mails.back().Text;
        EXPECT_TRUE(std::regex_search(text, found, std::regex(R"(\S+/account/\w+\?c=[0-9a-f]{64})"))) << text;
        FormKeyOf(Server, found[0]); // The form as the page shows it now, to be sent later.
        return found[0];
    }
    static std::string PathOf(const std::string& link) { return link.substr(link.find("/account/")); }

    std::string ResetLink(const std::string& address) {
        Call("SendForgotPasswordEmail", {{"Email", address}, {"Language", "en"}});
        return PathOf(MailedLink(address));
    }

    /// A password chosen in the game for an address without one: the link of the page that confirms it.
    std::string HeldPasswordLink(const std::string& address, const std::string& password) {
        const Object email{{"Email", address}, {"Password", password}};
        const Object held = Call("PlayerContinuesWithProvider",
                                 {{"PlayerContinuesWithProviderArgs", Object{{"LoginProviderOption", "Email"},
                                                                             {"ContinueWithEmailArgs", email},
                                                                             {"DisplayName", "Bob"}}}});
        EXPECT_EQ(held.at("HubErrorCode"), 4) << held; // Held for its link.
        return PathOf(MailedLink(address));
    }

    /// A minor's account, past the age gate: its token.
    std::string AMinor() {
        const auto kid = SignInByMail(Server, "kid@example.org", "Kid");
        Call("ChildCompletesAgeGate",
             {{"ChildCompletesAgeGateArgs",
               Object{{"ChildPermissions", Object{{"ChildId", -1}, {"Permissions", Object()}}}}}},
             kid.Token);
        return kid.Token;
    }
    /// The minor's asking for a parent at that address: the hub's reply.
    Object AsksForParent(const std::string& token, const std::string& parent) {
        const Object args{{"EmailAddress", parent},
                          {"DateOfBirth", "2016-03-05T00:00:00Z"},
                          {"Country", "GB"},
                          {"Language", "en"},
                          {"DefaultDisplayName", "Traveller 1234"}};
        return Call("PlayerRequestsParentalVerification", {{"PlayerRequestsParentalVerificationArgs", args}},
                    token);
    }
    /// A minor's account whose parent has been asked: its token and child id.
    std::pair<std::string, int64_t> AskParent(const std::string& parent) {
        const std::string token = AMinor();
        const Object reply = AsksForParent(token, parent);
        return {token, reply.at("PlayerProfile").at("ChildPermissions").at("ChildId").as_int64()};
    }
    Object PermissionsOf(const std::string& token) {
        return Call("LoginWithToken", {}, token)
            .at("PlayerProfile")
            .at("ChildPermissions")
            .at("Permissions")
            .as_object();
    }

    WireReply Open(const std::string& path) { return WireClient(Server.Url()).Send("GET", path); }
    /// Posts the page's form as the browser does from the page itself: a page that sends no referrer has
    /// its form's origin sent as "null".
    WireReply Submit(const std::string& path, const std::string& fields) {
        WireClient browser(Server.Url());
        browser.Headers["Content-Type"] = "application/x-www-form-urlencoded";
        browser.Headers["Origin"] = "null";
        browser.Headers["Sec-Fetch-Site"] = "same-origin";
        return browser.Send("POST", path.substr(0, path.find('?')), FormKeyOf(Server, path) + "&" + fields);
    }
    /// Where the browser lands after sending a form: the page that its redirect leads to.
    WireReply Landed(const std::string& path, const std::string& fields) {
        const WireReply posted = Submit(path, fields);
        const std::string* location = posted.Headers.Find("location");
        EXPECT_EQ(posted.Status, 303) << posted.Body;
        return location ? Open(*location) : posted;
    }
};

/// With a public address given, as a household's server behind a proxy might have it.
struct AccountPagesBehindAProxy : AccountPages {
    AccountPagesBehindAProxy() : AccountPages({.PublicUrl = "https://games.example.org/corvanta//"}) {}
};

constexpr const char* kFields = "password=correct+horse+42&repeat=correct+horse+42";

TEST_F(AccountPages, AMailedLinkLeadsOnlyToTheServersOwnAddressWhateverTheRequestSays) {
    SignInByMail(Server, "ada@example.org", "Ada");
    Call("SendForgotPasswordEmail", {{"Email", "ada@example.org"}, {"Language", "en"}}, "",
         {{"Host", "attacker.example"},
          {"X-Forwarded-Proto", "https"},
          {"X-Forwarded-Host", "attacker.example"}});
    const std::string link = MailedLink("ada@example.org");
    EXPECT_TRUE(link.starts_with(Server.Url() + "/account/reset?c=")) << link;
    EXPECT_THAT(link, Not(HasSubstr("attacker")));
}

TEST_F(AccountPagesBehindAProxy, AMailedLinkLeadsToThePublicAddressWithoutItsTrailingSlashes) {
    SignInByMail(Server, "ada@example.org", "Ada");
    Call("SendForgotPasswordEmail", {{"Email", "ada@example.org"}, {"Language", "en"}}, "",
         {{"Host", "attacker.example"}, {"X-Forwarded-Proto", "https"}});
    const std::string link = MailedLink("ada@example.org");
    EXPECT_TRUE(link.starts_with("https://games.example.org/corvanta/account/reset?c=")) << link;

    // The proxy's origin is the form's own.
    WireClient browser(Server.Url());
    browser.Headers["Origin"] = "https://games.example.org";
    EXPECT_EQ(browser.Send("POST", "/account/reset", FormKeyOf(Server, link) + "&" + kFields).Status, 303);
}

TEST(PublicUrl, IsNormalisedOrRefusedAtStart) {
    const struct {
        const char* Given;
        const char* Taken; ///< Null if it is refused.
    } kCases[] = {
        {"https://games.example.org", "https://games.example.org"},
        {"https://games.example.org/", "https://games.example.org"},
        {"http://192.168.1.20:8460///", "http://192.168.1.20:8460"},
        {"https://example.org/corvanta/", "https://example.org/corvanta"},
        {"games.example.org", nullptr},
        {"ftp://games.example.org", nullptr},
        {"https://", nullptr},
        {"https:///account", nullptr},
        {"https://user@games.example.org", nullptr},
        {"https://games.example.org/?x=1", nullptr},
        {"https://games.example.org/#top", nullptr},
        {"https://games.example.org//corvanta", nullptr},
        {"https://games example.org", nullptr},
        {"https://[::1]:8460/corvanta", "https://[::1]:8460/corvanta"},
        {"http://games.example.org:65535", "http://games.example.org:65535"},
        {"https://game.example:0", nullptr},
        {"https://[::1]:99999", nullptr},
        {"https://game.example:", nullptr},
        {"https://game.example:84a0", nullptr},
        {"https://game.example:008460", nullptr},
        {"https://game.example:0080", nullptr}, // a port is written without leading zeros
        {"https://game.example:080/corvanta", nullptr},
        {"https://game.example:80", "https://game.example:80"},
        // A path that a browser would read as another: no `.` or `..` segment, however it is written.
        {"https://games.example.org/corvanta/../admin", nullptr},
        {"https://games.example.org/..", nullptr},
        {"https://games.example.org/./corvanta", nullptr},
        {"https://games.example.org/corvanta/%2e%2E", nullptr},
        {"https://games.example.org/%2e/x", nullptr},
        {"https://games.example.org/corvanta..2/.well", "https://games.example.org/corvanta..2/.well"},
        {"https://[::1", nullptr},
        {"https://[::1]8460", nullptr},
        {"https://:8460", nullptr},
        // A host must be one that a browser could reach.
        {"http://-", nullptr},
        {"http://host;x", nullptr},
        {"http://host_name.example", nullptr},
        {"http://-games.example.org", nullptr},
        {"http://games..example.org", nullptr},
        {"http://[v1.x]", nullptr},
        {"http://[::1%25eth0]:8460", nullptr},
        {"http://[fe80::1%eth0]", nullptr},
        {"http://999.1.1.1", nullptr},
        {"http://192.168.1", nullptr},
        {"http://192.168.1.300:8460", nullptr},
        {"http://games.example.org.", "http://games.example.org."},
        {"http://a.b-c.example:8460/x", "http://a.b-c.example:8460/x"},
    };
    const std::string label(63, 'a');
    EXPECT_EQ(Server::PublicUrl::Of("http://" + label + ".example", "127.0.0.1", 8460),
              "http://" + label + ".example");
    EXPECT_THROW(Server::PublicUrl::Of("http://" + label + "a.example", "127.0.0.1", 8460),
                 std::invalid_argument);
    EXPECT_THROW(Server::PublicUrl::Of("http://" + std::string(5000, 'a'), "127.0.0.1", 8460),
                 std::invalid_argument);
    std::string name;
    while (name.size() < 250)
        name += label + ".";
    EXPECT_THROW(Server::PublicUrl::Of("http://" + name + "example", "127.0.0.1", 8460),
                 std::invalid_argument);
    // A refusal is one line, whatever the value holds.
    try {
        Server::PublicUrl::Of("http://games.example.org\r\nX-Evil: 1", "127.0.0.1", 8460);
        ADD_FAILURE() << "taken";
    } catch (const std::invalid_argument& refusal) {
        EXPECT_THAT(refusal.what(), HasSubstr("games.example.org\\r\\nX-Evil: 1"));
        EXPECT_EQ(std::string_view(refusal.what()).find('\n'), std::string_view::npos);
    }
    for (const auto& [given, taken] : kCases) {
        if (taken)
            EXPECT_EQ(Server::PublicUrl::Of(given, "127.0.0.1", 8460), taken) << given;
        else
            EXPECT_THROW(Server::PublicUrl::Of(given, "127.0.0.1", 8460), std::invalid_argument) << given;
    }
    EXPECT_EQ(Server::PublicUrl::Of("", "127.0.0.1", 8460), "http://127.0.0.1:8460");
    EXPECT_EQ(Server::PublicUrl::Of("", "::1", 8460), "http://[::1]:8460");
    EXPECT_THAT(Server::PublicUrl::Of("", "0.0.0.0", 8460), Not(HasSubstr("0.0.0.0")));
    EXPECT_THROW(TestServer({.PublicUrl = "games.example.org"}), std::invalid_argument);
}

// Over plain http, as in a household, a browser sends its own page's form with neither `Sec-Fetch-Site`
// nor a real `Origin`: the form's token shows that it is the page's own, and whatever a browser names must
// be this server.
TEST_F(AccountPages, AFormIsTakenFromItsOwnPageOverPlainHttpAndFromNoOtherSite) {
    SignInByMail(Server, "ada@example.org", "Ada");
    const struct {
        const char* Name;
        OrderedMap<std::string, std::string> Headers;
        bool HasToken;
        int Status;
    } kPosts[] = {
        {"another origin, as over plain http", {{"Origin", "http://evil.lan:8460"}}, true, 403},
        {"another site, as over https", {{"Sec-Fetch-Site", "cross-site"}, {"Origin", "null"}}, true, 403},
        {"a neighbouring site", {{"Sec-Fetch-Site", "same-site"}}, true, 403},
        {"no token, from an opaque origin", {{"Origin", "null"}}, false, 403},
        {"no token, naming nothing", {}, false, 403},
        {"its own page over plain http, naming nothing", {}, true, 303},
        {"its own page over plain http, from an opaque origin", {{"Origin", "null"}}, true, 303},
        {"its own page, naming its origin", {{"Origin", Server.Url()}}, true, 303},
        {"its own page over https", {{"Sec-Fetch-Site", "same-origin"}, {"Origin", "null"}}, true, 303},
    };
    for (const auto& post : kPosts) {
        SCOPED_TRACE(post.Name);
        const std::string link = ResetLink("ada@example.org");
        const std::string key = FormKeyOf(Server, link);
        WireClient browser(Server.Url());
        browser.Headers = post.Headers;
        browser.Headers["Content-Type"] = "application/x-www-form-urlencoded";
        const std::string fields = (post.HasToken ? key : key.substr(0, key.find("&t="))) + "&" + kFields;
        const WireReply reply = browser.Send("POST", "/account/reset", fields);
        EXPECT_EQ(reply.Status, post.Status);
        if (post.Status == 403)
            EXPECT_THAT(reply.Body, HasSubstr("This form came from another site"));
        // A made-up token is none.
        if (post.Status == 303)
            EXPECT_EQ(browser
                          .Send("POST", "/account/reset",
                                key.substr(0, key.find("&t=")) + "&t=" + std::string(64, '0') + "&" + kFields)
                          .Status,
                      403);
        Clock::Advance(TimeSpan::FromMinutes(13)); // Five reset mails an hour.
    }
}

TEST_F(AccountPages, AskingForAResetLinkOrUsingOneVoidsTheOlderOnes) {
    SignInByMail(Server, "ada@example.org", "Ada");
    const std::string first = ResetLink("ada@example.org");
    const std::string second = ResetLink("ada@example.org");
    EXPECT_EQ(Open(first).Status, 404);
    EXPECT_THAT(Open(first).Body, HasSubstr("A newer mail has replaced this link"));
    EXPECT_EQ(Landed(first, kFields).Status, 404);
    EXPECT_EQ(Open(second).Status, 200);

    EXPECT_EQ(Submit(second, kFields).Status, 303);
    const std::string third = ResetLink("ada@example.org");
    EXPECT_THAT(Landed(first, "password=another+one+42&repeat=another+one+42").Body,
                HasSubstr("The password that you sent was not set."));
    EXPECT_EQ(Submit(third, "password=a+third+one+42&repeat=a+third+one+42").Status, 303);
    const Object email{{"Email", "ada@example.org"}, {"Password", "a third one 42"}, {"Trace", "Login"}};
    const Object args{{"LoginProviderOption", "Email"}, {"ContinueWithEmailArgs", email}};
    EXPECT_EQ(Call("PlayerContinuesWithProvider", {{"PlayerContinuesWithProviderArgs", args}}).at("Status"),
              "OK");
}

TEST_F(AccountPages, AResubmittedFormIsAnsweredWithThePageOfWhatWasDone) {
    SignInByMail(Server, "ada@example.org", "Ada");
    const std::string reset = ResetLink("ada@example.org");
    const std::string verify = HeldPasswordLink("bob@example.org", "bob's password");
    const auto [token, childId] = AskParent("parent@example.org");
    const std::string consent = PathOf(MailedLink("parent@example.org"));

    // The same form sent again, as a second press sends it, did what the first did: its page says so.
    const struct {
        std::string Path, Fields, Done;
    } kForms[] = {
        {reset, kFields, "Your password is set"},
        {verify, "password=bob%27s+password", "Your address is confirmed"},
        {consent, "Lumora.AccountCreation=yes", "Your choices are saved"},
    };
    for (const auto& form : kForms) {
        // Redirected after the post, the browser's Refresh and Back ask the page again, not the form.
        const WireReply posted = Submit(form.Path, form.Fields);
        ASSERT_EQ(posted.Status, 303) << form.Path;
        const std::string* location = posted.Headers.Find("location");
        ASSERT_TRUE(location) << form.Path;
        EXPECT_TRUE(location->starts_with(form.Path.substr(0, form.Path.find('?')) + "?c=")) << *location;
        const WireReply done = Open(*location);
        EXPECT_EQ(done.Status, 200) << *location;
        EXPECT_THAT(done.Body, HasSubstr(form.Done));
        // A second press, or the form posted again, lands on what was done and not on "run out".
        const WireReply again = Submit(form.Path, form.Fields);
        const WireReply shown = again.Status == 303 ? Open(*again.Headers.Find("location")) : again;
        EXPECT_EQ(shown.Status, 200) << form.Path;
        EXPECT_THAT(shown.Body, HasSubstr(form.Done));
        EXPECT_THAT(shown.Body, Not(HasSubstr("run out")));
        EXPECT_EQ(Open(form.Path).Status, 200) << "Back to the link itself: " << form.Path;
    }
}

// Two copies of the reset page: the second password sent is not set, and its page says so and which counts.
// A mistake is answered as a form that is taken is, by a redirect to a page that shows it, so that Back
// after the right one finds no form to send again.
TEST_F(AccountPages, ASpentResetLinkSaysWhichPasswordCountsAndMistakesAreShownPastARedirect) {
    SignInByMail(Server, "ada@example.org", "Ada");
    const std::string reset = ResetLink("ada@example.org");
    const WireReply differ = Landed(reset, "password=correct+horse+42&repeat=correct+horse+43");
    EXPECT_EQ(differ.Status, 400);
    EXPECT_THAT(differ.Body, HasSubstr("The two passwords differ."));
    EXPECT_THAT(Landed(reset, "password=short&repeat=short").Body, HasSubstr("6 to 128 characters"));
    EXPECT_THAT(differ.Body, Not(HasSubstr("correct"))); // What was typed is not put back.

    EXPECT_THAT(Landed(reset, kFields).Body, HasSubstr("Your password is set"));
    const WireReply second = Landed(reset, "password=another+one+42&repeat=another+one+42");
    EXPECT_EQ(second.Status, 409);
    EXPECT_THAT(second.Body, HasSubstr("was <b>not set</b>"));
    EXPECT_THAT(second.Body, Not(HasSubstr("Your password is set")));
    const auto signIn = [&](const char* password) {
        const Object email{{"Email", "ada@example.org"}, {"Password", password}, {"Trace", "Login"}};
        return Call("PlayerContinuesWithProvider",
                    {{"PlayerContinuesWithProviderArgs",
                      Object{{"LoginProviderOption", "Email"}, {"ContinueWithEmailArgs", email}}}});
    };
    EXPECT_EQ(signIn("correct horse 42").at("Status"), "OK");
    EXPECT_EQ(signIn("another one 42").at("HubErrorCode"), 5);
    // The link itself, opened again, is the page of the password that it set.
    EXPECT_THAT(Open(reset).Body, HasSubstr("Your password is set"));
}

TEST_F(AccountPages, TheParentSeesWhatWasGrantedAndMayChangeItWithTheSameLink) {
    const auto [token, childId] = AskParent("parent@example.org");
    const std::string link = PathOf(MailedLink("parent@example.org"));
    EXPECT_THAT(Open(link).Body, HasSubstr("p•••@example.org"));
    EXPECT_THAT(Open(link).Body, Not(HasSubstr("parent@example.org")));

    ASSERT_EQ(Submit(link, "Lumora.AccountCreation=yes&Lumora.Friends=yes").Status, 303);
    const std::string saved = Open(link + "&saved=1").Body;
    const auto allowed = saved.substr(saved.find("<h2>Allowed</h2>"),
                                      saved.find("<h2>Refused</h2>") - saved.find("<h2>Allowed</h2>"));
    EXPECT_THAT(allowed, HasSubstr("Send and accept friend requests"));
    EXPECT_THAT(allowed, Not(HasSubstr("Choose their own display name")));
    EXPECT_THAT(saved.substr(saved.find("<h2>Refused</h2>")), HasSubstr("Choose their own display name"));

    ASSERT_EQ(Submit(link, "Lumora.AccountCreation=yes&Lumora.CustomUsername=yes").Status, 303);
    const Object permissions = PermissionsOf(token);
    EXPECT_EQ(permissions.at("Lumora.Friends"), false);
    EXPECT_EQ(permissions.at("Lumora.CustomUsername"), true);
    EXPECT_THAT(Open(link + "&saved=1").Body,
                HasSubstr("name=\"Lumora.CustomUsername\" value=\"yes\" checked"));
}

// Corvanta has no messages, voice or video: the page never asks for them, and a form that grants them anyway
// leaves them refused, each still in the record that devices read.
TEST_F(AccountPages, TheParentIsAskedOnlyForWhatCorvantaHas) {
    const auto [token, childId] = AskParent("parent@example.org");
    const std::string link = PathOf(MailedLink("parent@example.org"));
    const std::string page = Open(link).Body;
    for (const char* asked :
         {"Lumora.AccountCreation", "Lumora.ProfanityFilter", "Lumora.Friends", "Lumora.CustomUsername"})
        EXPECT_THAT(page, HasSubstr(asked));
    for (const char* never :
         {"Lumora.TextChat", "Lumora.AudioChat", "Lumora.VideoChat", "text messages", "voice", "video"})
        EXPECT_THAT(page, Not(HasSubstr(never)));

    ASSERT_EQ(Submit(link, "Lumora.AccountCreation=yes&Lumora.TextChat=yes&Lumora.AudioChat=yes&"
                           "Lumora.VideoChat=yes")
                  .Status,
              303);
    const Object permissions = PermissionsOf(token);
    EXPECT_EQ(permissions.size(), 7u);
    EXPECT_EQ(permissions.at("Lumora.AccountCreation"), true);
    for (const char* never : {"Lumora.TextChat", "Lumora.AudioChat", "Lumora.VideoChat"})
        EXPECT_EQ(permissions.at(never), false) << never;
}

// A name that holds a direction override is refused where it is set, and one that an older server took is
// shown on the parent's page with the override made plain, so that it turns no text around it.
TEST_F(AccountPages, ANameWithADirectionOverrideIsRefusedAndAStoredOneIsShownSafely) {
    const auto [token, childId] = AskParent("parent@example.org");
    for (const char* name : {"Kid\u202Egnp", "K\u200Bid", "Kid\u2066x"})
        EXPECT_EQ(Call("UpdateProfile", {{"DisplayName", name}}, token).at("HubErrorCode"), 1) << name;
    {
        Server::Database database(Server.Store(), {});
        for (const std::string& row : database.Read("SELECT json_array(id, profile) FROM hub_accounts")) {
            const Json::Value read = Json::Parse(row);
            const std::string profile = Strings::Replace(read.at(1).as_string(), "\"DisplayName\":\"Kid\"",
                                                         "\"DisplayName\":\"Kid\u202Egnp.exe\"");
            database.Read("UPDATE hub_accounts SET profile = ? WHERE id = ?",
                          {profile, std::string(read.at(0).as_string())});
        }
    }
    const std::string page = Open(PathOf(MailedLink("parent@example.org"))).Body;
    EXPECT_THAT(page, HasSubstr("Kid\uFFFDgnp.exe"));
    EXPECT_THAT(page, Not(HasSubstr("\u202E")));
}

// A parent's address is mailed as any other: one spelt in mixed scripts, which no honest person types, is
// refused wherever a child names it, and nothing is mailed to it.
TEST_F(AccountPages, AParentsAddressInMixedScriptsIsRefusedAndMailedNothing) {
    const std::string mixed = "parent@m\u0430ilbox.example"; // A Cyrillic a among Latin letters.
    EXPECT_EQ(AsksForParent(AMinor(), mixed).at("HubErrorCode"), 1);
    const auto [token, childId] = AskParent("parent@example.org");
    EXPECT_EQ(Consent("UpdateParentEmail", {{"ChildId", childId}, {"ParentEmail", mixed}}, token).Status,
              400);
    Server::Database database(Server.Store(), {});
    EXPECT_TRUE(Server::Outbox(database, true).List(mixed).empty());
}

TEST_F(AccountPages, ANewParentAddressVoidsTheLinksMailedToTheOldOne) {
    const auto [token, childId] = AskParent("first@example.org");
    const std::string old = PathOf(MailedLink("first@example.org"));
    const WireReply update =
        Consent("UpdateParentEmail", {{"ChildId", childId}, {"ParentEmail", "second@example.org"}}, token);
    EXPECT_EQ(update.Parsed().at("Success"), true);

    EXPECT_EQ(Open(old).Status, 404);
    const WireReply sent = Landed(old, "Lumora.AccountCreation=yes&Lumora.Friends=yes");
    EXPECT_EQ(sent.Status, 404);
    EXPECT_THAT(sent.Body, HasSubstr("The choices that you sent were not saved."));
    EXPECT_EQ(PermissionsOf(token).at("Lumora.Friends"), false);
    EXPECT_EQ(Submit(PathOf(MailedLink("second@example.org")), "Lumora.Friends=yes").Status, 303);
    EXPECT_EQ(PermissionsOf(token).at("Lumora.Friends"), true);
}

// Whatever became of a form, the browser is sent on to a page that says so, and Back finds a page, never a
// form to send again. These are the forms whose links had stopped being live by the time they were sent.
TEST_F(AccountPages, AFormSentWithALinkThatIsNoLongerLiveIsRedirectedToAPageThatSaysWhatItDidNotDo) {
    SignInByMail(Server, "ada@example.org", "Ada");
    SignInByMail(Server, "cy@example.org", "Cy");
    const std::string replaced = ResetLink("ada@example.org");
    ResetLink("ada@example.org");
    const std::string outlived = ResetLink("cy@example.org");
    const auto [token, childId] = AskParent("parent@example.org");
    const std::string consent = PathOf(MailedLink("parent@example.org"));
    ASSERT_EQ(Consent("ResendParentPermissionsEmail", {{"ChildId", childId}}, token).Parsed().at("Success"),
              true);
    // A held password's page, its link used by the first copy; the second is sent with a wrong password.
    const std::string held = HeldPasswordLink("bob@example.org", "bob's password");
    ASSERT_EQ(Submit(held, "password=bob%27s+password").Status, 303);
    Clock::Advance(TimeSpan::FromMinutes(61)); // Past a reset link's hour.

    const struct {
        const char* Name;
        std::string Path, Fields;
        int Status;
        const char* Says;
    } kForms[] = {
        {"a reset link that a newer mail replaced", replaced, kFields, 404,
         "The password that you sent was not set."},
        {"a reset page left open past its hour", outlived, kFields, 404,
         "The password that you sent was not set."},
        {"a parent's page after the child asked for the mail again", consent, "Lumora.Friends=yes", 404,
         "The choices that you sent were not saved."},
        {"a second copy of a confirmation, with a wrong password", held, "password=not+bobs", 409,
         "What you sent just now was <b>not checked</b>"},
    };
    for (const auto& form : kForms) {
        SCOPED_TRACE(form.Name);
        const WireReply landed = Landed(form.Path, form.Fields);
        EXPECT_EQ(landed.Status, form.Status);
        EXPECT_THAT(landed.Body, HasSubstr(form.Says));
        EXPECT_THAT(landed.Body, Not(HasSubstr("is confirmed")));
    }
    EXPECT_EQ(PermissionsOf(token).at("Lumora.Friends"), false);
}

// A copy of the parent's page that Back brings back, or one left open in another window, shows the choices
// of its time. Sent, it would silently undo what was saved since: it is refused, with the choices of now.
TEST_F(AccountPages, AParentsFormFromAnOlderPageIsRefusedWithTheChoicesAsTheyAreNow) {
    const auto [token, childId] = AskParent("parent@example.org");
    const std::string link = PathOf(MailedLink("parent@example.org"));
    const std::string older = FormKeyOf(Server, link); // The page as the first window shows it.
    ASSERT_EQ(Submit(link, "Lumora.AccountCreation=yes&Lumora.Friends=yes").Status, 303); // Another window.

    WireClient browser(Server.Url());
    browser.Headers["Content-Type"] = "application/x-www-form-urlencoded";
    const WireReply sent = browser.Send("POST", "/account/consent", older + "&Lumora.AccountCreation=yes");
    ASSERT_EQ(sent.Status, 303);
    const WireReply shown = Open(*sent.Headers.Find("location"));
    EXPECT_EQ(shown.Status, 409);
    EXPECT_THAT(shown.Body, HasSubstr("What you sent was not saved"));
    EXPECT_THAT(shown.Body, HasSubstr("name=\"Lumora.Friends\" value=\"yes\" checked"));
    EXPECT_EQ(PermissionsOf(token).at("Lumora.Friends"), true);
    // The page never has the browser fill its boxes in from an older visit.
    EXPECT_THAT(shown.Body, HasSubstr("action=\"/account/consent\" autocomplete=\"off\""));

    // The older page's choices, sent again once they are the record's, undo nothing: a second press saves.
    const WireReply again =
        browser.Send("POST", "/account/consent", older + "&Lumora.AccountCreation=yes&Lumora.Friends=yes");
    EXPECT_THAT(*again.Headers.Find("location"), HasSubstr("&saved=1"));
}

// The wait after too many wrong passwords is the server's to tell, and the page tells it.
TEST_F(AccountPages, TheConfirmationPageSaysHowLongTooManyWrongPasswordsWait) {
    const std::string link = HeldPasswordLink("eve@example.org", "eves password");
    WireReply shown;
    for (int wrong = 0; wrong < 7 && shown.Body.find("Too many") == std::string::npos; ++wrong)
        shown = Landed(link, "password=not+eves");
    EXPECT_THAT(shown.Body,
                testing::ContainsRegex("Too many wrong passwords: try again in [0-9]+ seconds?\\."));
    // Reopened once the wait is over, it is the form as it always was.
    Clock::Advance(TimeSpan::FromMinutes(20));
    const WireReply later = Open(link + "&m=wait");
    EXPECT_EQ(later.Status, 200);
    EXPECT_THAT(later.Body, Not(HasSubstr("Too many")));
    EXPECT_THAT(later.Body, HasSubstr("name=\"password\""));
}

// Two presses of "Set the password", or of a confirmation, send the form twice, the second while the first
// is being worked out: both land on the page of what was done, since what the second sent is what is in
// force. A password that differs from the one in force is still told that it was not set.
TEST_F(AccountPages, ADoublePressLandsOnWhatWasDone) {
    SignInByMail(Server, "ada@example.org", "Ada");
    for (const char* address : {"cy@example.org", "dee@example.org"})
        Call("ResendVerificationEmail", {{"Language", "en"}},
             UnconfirmedAccount(Server, address, "cy's password", "Cy").Token);
    const struct {
        const char* Name;
        std::string Path, Fields, Done;
    } kForms[] = {
        {"a reset", ResetLink("ada@example.org"), kFields, "Your password is set"},
        {"a held password", HeldPasswordLink("bob@example.org", "bob's password"),
         "password=bob%27s+password", "Your address is confirmed"},
        {"an account's confirmation with its password", PathOf(MailedLink("cy@example.org")),
         "password=cy%27s+password", "Your address is confirmed"},
        {"an account's confirmation without one", PathOf(MailedLink("dee@example.org")),
         "password=", "Your address is confirmed"},
    };
    for (const auto& form : kForms) {
        SCOPED_TRACE(form.Name);
        WireReply presses[2];
        {
            std::vector<std::jthread> both;
            for (WireReply& press : presses)
                both.emplace_back([&] { press = Submit(form.Path, form.Fields); });
        }
        for (const WireReply& press : presses) {
            ASSERT_EQ(press.Status, 303);
            const WireReply shown = Open(*press.Headers.Find("location"));
            EXPECT_EQ(shown.Status, 200);
            EXPECT_THAT(shown.Body, HasSubstr(form.Done));
        }
    }
    const WireReply other = Landed(kForms[0].Path, "password=another+one+42&repeat=another+one+42");
    EXPECT_EQ(other.Status, 409);
    EXPECT_THAT(other.Body, HasSubstr("was <b>not set</b>"));
}

// A second password asked for one address mails a link that replaces the first's: the first link's page says
// so and confirms nothing, and the newest confirms its own password.
TEST_F(AccountPages, ANewerSignUpsMailReplacesTheOlderLink) {
    for (const char* address : {"bob@example.org", "cy@example.org"}) {
        SCOPED_TRACE(address);
        if (std::string_view(address) == "cy@example.org")
            SignInByMail(Server, address, "Cy"); // An account that signs in by code.
        const std::string first = HeldPasswordLink(address, "the first one");
        const std::string second = HeldPasswordLink(address, "the second one");
        EXPECT_THAT(Open(first).Body, HasSubstr("A newer mail has replaced this link"));
        EXPECT_THAT(Landed(first, "password=the+first+one").Body, HasSubstr("was not confirmed"));
        EXPECT_THAT(Landed(second, "password=the+second+one").Body, HasSubstr("Your address is confirmed"));
        const auto signIn = [&](const char* password) {
            const Object email{{"Email", address}, {"Password", password}};
            return Call("PlayerContinuesWithProvider",
                        {{"PlayerContinuesWithProviderArgs",
                          Object{{"LoginProviderOption", "Email"}, {"ContinueWithEmailArgs", email}}}});
        };
        EXPECT_EQ(signIn("the second one").at("Status"), "OK");
        EXPECT_EQ(signIn("the first one").at("HubErrorCode"), 5);
    }
}

TEST_F(AccountPages, EveryPageIsHtmlThatCannotBeFramedLeaksNoReferrerAndIsNeverCached) {
    SignInByMail(Server, "ada@example.org", "Ada");
    const std::string reset = ResetLink("ada@example.org");
    WireClient elsewhere(Server.Url()); // A sandboxed frame on another site.
    elsewhere.Headers["Origin"] = "null";
    elsewhere.Headers["Sec-Fetch-Site"] = "cross-site";
    const struct {
        const char* Name;
        WireReply Reply;
        int Status;
        const char* Says;
    } kPages[] = {
        {"the server's own address", Open("/"), 200, "This is a Corvanta server"},
        {"the reset form", Open(reset), 200, "a•••@example.org"},
        {"a page that is not there", Open("/account/elsewhere"), 404, "no such page"},
        {"a link that was never sent", Open("/account/reset?c=" + std::string(64, 'a')), 404, "run out"},
        {"a form from another site",
         elsewhere.Send("POST", "/account/consent", "c=" + reset.substr(reset.find("c=") + 2)), 403,
         "another site"},
        {"a refused password", Landed(reset, "password=short&repeat=short"), 400, "6 to 128 characters"},
        {"the redirect after the form", Submit(reset, kFields), 303, ""},
        // What the router itself refuses, as a browser meets it.
        {"a method that the form does not take", WireClient(Server.Url()).Send("PUT", "/account/reset"), 405,
         "cannot be done"},
        {"a method that the server's address does not take", WireClient(Server.Url()).Send("DELETE", "/"),
         405, "cannot be done"},
        {"a form over 1 MB",
         WireClient(Server.Url()).Send("POST", "/account/verify", std::string(1100000, 'x')), 413,
         "too large"},
        {"the pages' folder", Open("/account"), 404, "no such page"},
        {"a browser's icon", Open("/favicon.ico"), 404, "no such page"},
        // HEAD is taken nowhere, and its refusal is the headers alone.
        {"HEAD of a page", WireClient(Server.Url()).Send("HEAD", reset), 405, ""},
        {"HEAD of the server's address", WireClient(Server.Url()).Send("HEAD", "/"), 405, ""},
    };
    for (const auto& page : kPages) {
        SCOPED_TRACE(page.Name);
        EXPECT_EQ(page.Reply.Status, page.Status);
        EXPECT_THAT(page.Reply.Body, HasSubstr(page.Says));
        const bool isHead = std::string_view(page.Name).starts_with("HEAD");
        if (isHead)
            EXPECT_EQ(page.Reply.Body, "");
        const auto header = [&](const char* name) {
            const std::string* value = page.Reply.Headers.Find(name);
            return value ? *value : "";
        };
        EXPECT_THAT(header("content-security-policy"), HasSubstr("frame-ancestors 'none'"));
        EXPECT_THAT(header("content-security-policy"), HasSubstr("default-src 'none'"));
        EXPECT_EQ(header("referrer-policy"), "no-referrer");
        EXPECT_EQ(header("x-content-type-options"), "nosniff");
        EXPECT_EQ(header("cache-control"), "no-store");
        // Each answer sets a cookie that scripts cannot read anew: a browser that keeps pages for Back lets
        // a page go once such a cookie has changed, with scripts off too.
        EXPECT_THAT(header("set-cookie"),
                    testing::MatchesRegex("corvanta-shown=[0-9a-f]{16}; Path=/; HttpOnly; "
                                          "SameSite=Strict"));
        // Each page asks for its icon, whose answer is not stored either: a browser keeps no page for Back
        // that has had such an answer, and so brings back no password typed into it.
        if (page.Status != 303 && !isHead) {
            EXPECT_THAT(page.Reply.Body, HasSubstr("<link rel=\"icon\" href=\"/favicon.ico\">"));
            EXPECT_THAT(header("content-security-policy"), HasSubstr("img-src 'self'"));
        }
        if (page.Status != 303 && !isHead) {
            EXPECT_THAT(header("content-type"), HasSubstr("text/html"));
            EXPECT_TRUE(page.Reply.Body.starts_with("<!DOCTYPE html>")) << page.Reply.Body.substr(0, 100);
            EXPECT_THAT(page.Reply.Body, Not(HasSubstr("ada@example.org")));
        }
    }

    // The policy lets the page's own style and script through, and only them: a browser would show the page
    // unstyled otherwise, and run no script that empties it of what was typed when Back brings it back.
    const std::string& body = kPages[0].Reply.Body;
    const auto inline_ = [&](const std::string& tag) {
        const size_t start = body.find("<" + tag + ">") + tag.size() + 2;
        return body.substr(start, body.find("</" + tag + ">") - start);
    };
    const std::string policy = *kPages[0].Reply.Headers.Find("content-security-policy");
    EXPECT_THAT(policy,
                HasSubstr("style-src 'sha256-" + Bytes::ToBase64(Bytes::Sha256(inline_("style"))) + "'"));
    EXPECT_THAT(policy,
                HasSubstr("script-src 'sha256-" + Bytes::ToBase64(Bytes::Sha256(inline_("script"))) + "'"));
    EXPECT_THAT(policy, Not(HasSubstr("unsafe")));
    EXPECT_THAT(inline_("script"), HasSubstr("pageshow"));
    EXPECT_THAT(inline_("script"), HasSubstr("persisted"));
    const auto cookie = [&] {
        const WireReply page = Open(reset);
        const std::string* value = page.Headers.Find("set-cookie");
        return value ? *value : "";
    };
    const std::string first = cookie();
    EXPECT_THAT(first, HasSubstr("corvanta-shown="));
    EXPECT_NE(first, cookie());
}

} // namespace
} // namespace Corvanta
