/*
 * Runs the Google and Apple browser sign-ins from the first request to the callback, with two
 * fakes in place of the network: Site answers the web requests and Service the hub's calls. A
 * consent request reaches Site, which passes its state to Script.Poll and stores the result as the
 * hub's poll reply. An answer with a matching state and a code leads to a token exchange on Site
 * and then to the hub's own sign-in. Tests therefore set Script.Poll before they call Start, then
 * let time pass and read Outcome. The last test swaps both fakes for real clients and a server.
 */
#include "app/config/ServiceAddresses.h"
#include "app/libs/storage/PersistentStorage.h"
#include "app/libs/web/WebRequest.h"
#include "engine/net/Http.h"
#include "engine/net/NetworkPump.h"
#include "hub/accounts/login/oauth/OAuthLoginProviders.h"
#include "support/game/FakeHttpClient.h"
#include "support/hub/SignInUITest.h"
#include "support/server/TestServer.h"

namespace Corvanta {
namespace {

using namespace VLW::Hub;
using namespace VLW::Hub::LoginProvider::OAuth;

/// What the auth site and the hub's poll answer, as the test scripts them.
struct ScriptedSite {
    /// The poll's reply, given the state that the consent request carried.
    std::function<std::string(const std::string& state)> Poll = [](const std::string&) {
        // This reply carries neither state nor code, so the sign-in goes on waiting until it is
        // cancelled or times out.
        return std::string(kOk);
    };
    std::string State;
};

struct WebSignIn : SignInUITest {
    WebSignIn() {
        WebRequest::Init(Site);
        HubAPIManager::Initialise(Environments, Tokens, Tokens, Checked);
        // Requests are told apart by the end of their address. The poll's reply has to be built
        // here, as the state is not known before the consent request brings it. Script.Poll runs
        // once per consent request, so one reply serves the whole wait.
        Site.Respond = [this](const HttpRequest& request) -> std::optional<HttpResponse> {
            const Json::Value body = Json::Parse(request.Body);
            if (request.Url.ends_with("OAuthUrl")) {
                Script.State = std::string(body.at("State").get_string());
                Service.Replies["AppPollsOAuthResponse"] = Script.Poll(Script.State);
                return HttpResponse{.Status = 200, .Body = R"({"url":"https://consent.example.org/?a b"})"};
            }
            if (request.Url.ends_with("AuthToken"))
                return HttpResponse{
                    .Status = 200,
                    .Body = R"({"AccessToken":"access","RefreshToken":"refresh","IdToken":"id"})"};
            // Anything else fails with a type that the app has no error for, which is what the
            // silent sign-in's refresh receives.
            return HttpResponse{.Status = 500, .Body = R"({"$type":"nothing we know"})"};
        };
        Service.Replies["PlayerContinuesWithGoogleOAuth"] =
            R"({"Status":"OK","Token":"hub","GoogleUserId":"g-1","PlayerProfile":{"VellowayId":"ada"}})";
        Service.Replies["PlayerContinuesWithAppleOAuth"] =
            R"({"Status":"OK","Token":"hub","AppleUserId":"a-1","PlayerProfile":{"VellowayId":"ada"}})";
        OpenSignedOut();
    }
    // Runs before Site is destroyed, so WebRequest is not left with a client that is gone.
    ~WebSignIn() override { WebRequest::Reset(); }

    /// Starts the sign-in of `provider`; the outcome arrives in `Outcome`.
    void Start(ILoginProvider& provider) {
        // An outcome left from an earlier sign-in would otherwise pass for this one's.
        Outcome.reset();
        provider.ContinueWithProvider(
            {},
            [this](std::optional<HubPlayerProfile> profile) { Outcome = "ok " + profile.value().VellowayId; },
            [this](HubError error) {
                // The code comes first, as in "39 Polling server for Google OAuth timeout
                // reached", so a test can compare the whole text or just the two digits.
                Outcome = fmt::format("{0} {1}", int(error.HubErrorCode), error.ErrorMessage);
            });
        Step();
    }
    // Counts over the whole life of the fixture, since Site.Requests is not cleared between
    // sign-ins.
    int Exchanges() const {
        return int(std::ranges::count_if(Site.Requests,
                                         [](const HttpRequest& r) { return r.Url.ends_with("AuthToken"); }));
    }
    ILumoraPopup& Popup() const { return *Popups.LumoraPopup(); }

    FakeHttpClient Site;
    CheckedCloud Checked{Service};
    ScriptedSite Script;
    GoogleOAuthLoginProvider Google{Popups, Environments};
    AppleOAuthLoginProvider Apple{Popups, Environments};
    std::optional<std::string> Outcome;
};

// Builds a poll reply such as {"Status":"OK","State":"s","AuthCode":"code","Error":""}; doubled
// braces print as one. The values go in unescaped, so a double quote in an argument would break
// the JSON.
std::string Answer(std::string_view state, std::string_view code, std::string_view error = "") {
    return fmt::format(R"({{"Status":"OK","State":"{0}","AuthCode":"{1}","Error":"{2}"}})", state, code,
                       error);
}

TEST_F(WebSignIn, EveryEndingOfTheBrowsersSignInIsReportedAsItsProvidersError) {
    struct Provider {
        ILoginProvider& Login;
        const char* Name;
        // The codes differ by provider. A refusal in the browser is reported with Cancelled too,
        // and a wrong state with TimedOut.
        int Cancelled, TimedOut;
    };
    for (const auto& [login, name, cancelled, timedOut] :
         {Provider{Google, "Google", 33, 39}, Provider{Apple, "Apple", 25, 46}}) {
        SCOPED_TRACE(name);

        // Cancelled ten seconds into the wait: no popup after it.
        Script.Poll = [](const std::string&) { return std::string(kOk); };
        Start(login);
        EXPECT_EQ(Popup().PopupName(), fmt::format("WaitingFor{0}OAuthConsentPopup", name));
        StepSeconds(10);
        EXPECT_FALSE(Outcome);
        User.Press("CancelButton");
        Step();
        EXPECT_EQ(Outcome.value_or("").substr(0, 2), std::to_string(cancelled));
        EXPECT_FALSE(Popup().IsOpen());

        // No answer within the minute.
        Start(login);
        // The limit is bracketed: 59 seconds must not reach it, and two more must pass it.
        StepSeconds(59);
        EXPECT_FALSE(Outcome);
        StepSeconds(2);
        EXPECT_EQ(Outcome, fmt::format("{0} Polling server for {1} OAuth timeout reached", timedOut, name));
        EXPECT_EQ(Popup().PopupName(), "OAuthTimeoutPopup");
        Popup().Close();

        // An answer for another sign-in: nothing is exchanged.
        Script.Poll = [](const std::string&) { return Answer("someone else's", "code"); };
        // The poll ignores the state it is given and answers with a fixed one, so the sign-in
        // fails although a code is present.
        Start(login);
        StepSeconds(3);
        EXPECT_EQ(Outcome, fmt::format("{0} Invalid state on authorisation consent", timedOut));
        EXPECT_EQ(Popup().PopupName(), "OAuthFailedPopup");
        // The count is cumulative, so zero here also means that the cancelled and timed-out
        // sign-ins before it exchanged nothing.
        EXPECT_EQ(Exchanges(), 0);
        Popup().Close();

        // A refusal in the browser ends the wait at once.
        Script.Poll = [](const std::string& state) { return Answer(state, "", "access_denied"); };
        // The state matches this time, so it is the error field that ends the sign-in.
        Start(login);
        StepSeconds(3);
        EXPECT_EQ(Outcome.value_or("").substr(0, 2), std::to_string(cancelled));
        EXPECT_FALSE(Popup().IsOpen());
    }
}

TEST_F(WebSignIn, ASignInKeepsTheTokensAsSecretsAndTheHubsLogoutErasesThem) {
    Script.Poll = [](const std::string& state) { return Answer(state, "code"); };
    for (ILoginProvider* login : std::initializer_list<ILoginProvider*>{&Google, &Apple}) {
        Start(*login);
        StepSeconds(3);
        EXPECT_EQ(Outcome, "ok ada");
        EXPECT_TRUE(login->IsLoggedIn());
    }
    EXPECT_EQ(Exchanges(), 2);
    EXPECT_TRUE(Google.IsAuthenticatedWithProviderAsync().Result());
    // The nonce of the consent request is the exchange's and the hub's.
    const Json::Value consent = Json::Parse(Site.Requests.at(Site.Requests.size() - 2).Body);
    // Polls and hub calls go to Service, so the last two requests on Site are Apple's own: its
    // consent request, then its exchange.
    const Json::Value exchange = Json::Parse(Site.Requests.back().Body);
    EXPECT_EQ(consent.at("Nonce"), exchange.at("Nonce"));
    // The hub's sign-in is the last call on Service. The nonce is searched for in the body's text,
    // wherever its field sits.
    EXPECT_NE(
        Json::Serialize(*Service.Requests.back().Body).find(std::string(exchange.at("Nonce").get_string())),
        std::string::npos);

    for (const char* key :
         {OAuthConsts::GOOGLE_OAUTH_ACCESS_TOKEN_KEY, OAuthConsts::APPLE_OAUTH_REFRESH_TOKEN_KEY}) {
        // The first letter picks the expected value: the Google key holds the access token, the
        // Apple key the refresh token. PersistentDataManager can read both while PersistentStorage
        // has no such key.
        EXPECT_EQ(PersistentDataManager::GetString(key, ""), key[0] == 'G' ? "access" : "refresh");
        EXPECT_FALSE(VLW::Storage::PersistentStorage::HasKey(key)) << "in the clear: " << key;
    }
    OAuthConsts::ClearAll();
    for (const char* key : OAuthConsts::All)
        EXPECT_FALSE(PersistentDataManager::HasKey(key)) << key;

    // The Apple token of an account that signed out must not sign the next silent sign-in in to it.
    PersistentDataManager::SetString(OAuthConsts::APPLE_OAUTH_JWT_TOKEN, "kept");
    // The token is put back after ClearAll, so its absence below is the work of Logout alone.
    Apple.Logout();
    EXPECT_FALSE(PersistentDataManager::HasKey(OAuthConsts::APPLE_OAUTH_JWT_TOKEN));
    EXPECT_FALSE(Google.IsLoggedIn() && Apple.IsLoggedIn());
}

// The refresh or the hub call failing otherwise than with a hub error still ends the silent sign-in.
TEST_F(WebSignIn, ASilentSignInAlwaysEndsInOneOfItsCallbacks) {
    for (ILoginProvider* login : std::initializer_list<ILoginProvider*>{&Google, &Apple}) {
        // If neither callback ran, Outcome would stay empty and the comparison with "8" would
        // fail.
        Outcome.reset();
        login->LoginSilently([this](std::optional<HubPlayerProfile>) { Outcome = "ok"; },
                             [this](HubError error) { Outcome = std::to_string(int(error.HubErrorCode)); });
        StepSeconds(1);
        EXPECT_EQ(Outcome, "8"); // The refresh's reply names no error that the app knows.
        EXPECT_FALSE(login->IsLoggedIn());
    }
}

// The browser is handed the consent address escaped; one that the site escaped already is left as it is.
TEST_F(WebSignIn, TheConsentAddressIsKeptEscapedOnce) {
    OAuthRequestHelper helper(Environments);
    struct Case {
        const char *Sent, *Kept;
    };
    // A raw space becomes %20, while a %20 that is already there does not turn into %2520. The
    // ampersand is kept as a separator, the angle brackets are escaped, and the accented letter
    // goes out as its two UTF-8 bytes, C3 and A9.
    for (const auto& [sent, kept] : {
             Case{"https://consent.example.org/?a b", "https://consent.example.org/?a%20b"},
             Case{"https://consent.example.org/?a%20b&c=<d>", "https://consent.example.org/?a%20b&c=%3Cd%3E"},
             Case{"https://consent.example.org/?n=\u00e9", "https://consent.example.org/?n=%C3%A9"},
         }) {
        SCOPED_TRACE(sent);
        // Replaces the fixture's answers, so both requests below receive this address whatever
        // they ask for. The captured pointer refers to a literal and stays valid after the loop
        // moves on.
        Site.Respond = [sent](const HttpRequest&) -> std::optional<HttpResponse> {
            return HttpResponse{.Status = 200, .Body = fmt::format(R"({{"Url":"{0}"}})", sent)};
        };
        const auto google = helper.GetGoogleOAuthUrl({"app", "state"});
        const auto apple = helper.GetAppleOAuthUrl({"app", "state", "nonce"});
        ASSERT_TRUE(StepUntil([&] { return google.IsDone() && apple.IsDone(); }));
        EXPECT_EQ(google.Result().Url, kept);
        EXPECT_EQ(apple.Result().Url, kept);
    }
    // Apple's address is requested after Google's in each round, so it is the last request on
    // Site.
    EXPECT_TRUE(Site.Requests.back().Url.ends_with("/GetAppleOAuthUrl"));
}

TEST_F(WebSignIn, NeitherIsOfferedAndOurServerRefusesWebSignIn) {
    EXPECT_FALSE(Google.Available());
    EXPECT_FALSE(Apple.Available());
    const TestServer server;
    const std::unique_ptr<IHttpClient> http = CreateHttpClient();
    HubAPIClient realClient;
    NetworkPump::Start();
    // From here on neither fake is asked: web requests use the real client, and the hub's calls go
    // through realClient to the server's address.
    WebRequest::Init(*http);
    ServiceAddresses::SetServerUrl(server.Url());
    HubAPIManager::Initialise(Environments, Tokens, Tokens, realClient);
    // Result rethrows the task's failure, so reaching the line after it means that the server
    // accepted the sign-in. A failed ASSERT leaves only this lambda, and the test goes on with the
    // next call.
    const auto expectRefused = [&](const auto& task) {
        ASSERT_TRUE(StepUntil([&] { return task.IsDone(); }));
        try {
            task.Result();
            ADD_FAILURE() << "signed in";
        } catch (const HubErrorException& error) {
            EXPECT_EQ(int(error.HubError.HubErrorCode), 22);
            EXPECT_EQ(error.HubError.ErrorMessage, "Web sign-in is not offered by this server");
        }
    };
    expectRefused(HubAPIManager::PlayerContinuesWithGoogleOAuth({}));
    expectRefused(HubAPIManager::AppPollsOAuthResponseAsync({.State = "s"}));
    // The server's address is shared by the whole program, so it is put back for the tests that
    // follow.
    ServiceAddresses::Reset();
}

} // namespace
} // namespace Corvanta
