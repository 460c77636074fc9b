/*
 * Calls go through HubAPIManager to a fake network, and the tests compare the request that leaves,
 * the value or error that comes back and the state left behind. Arguments become named JSON
 * members, the stored token is put in, and the reply is read into a struct or turned into an
 * exception. The token provider is the state the calls share: replies write or clear it and later
 * requests carry it. The rest covers the stored installation id and the choice of environment
 * settings.
 */
#include "app/config/ServiceAddresses.h"
#include "hub/core/cloud/HubAPIManager.h"
#include "hub/core/utils/PersistentDataManager.h"
#include "hub/core/values/HubError.h"
#include "support/LogCapture.h"
#include "support/game/TestServices.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using namespace VLW::Hub;

struct Reply {
    std::string DisplayName;
    int Count = 0;
};
// Reflection sees just the members listed here, so a new one has to be added to this list too.
BOOST_DESCRIBE_STRUCT(Reply, (), (DisplayName, Count))

struct HubTransport : testing::Test, TestServices {
    HubTransport() {
        PersistentDataManager::SetSecretsFolder(Folder.Path);
        HubAPIManager::Initialise(Environments, Tokens, Tokens, Client);
    }

    template <typename T = Reply>
    T Call(std::string function, HubArgs args = {}, bool requiresAuthentication = true) {
        return Await(
            HubAPIManager::SendRequestAsync<T>(std::move(function), std::move(args), requiresAuthentication));
    }

    // Turns the outcome of a call into one number that a table can hold: the hub's own code, -1
    // for another exception and -2 when nothing was thrown. The negative values keep those two
    // apart from a hub error with code 0, which a reply without a status gives.
    int FailureCode(const std::function<void()>& call) {
        try {
            call();
        } catch (const HubErrorException& error) {
            return int(error.HubError.HubErrorCode);
        } catch (...) {
            return -1;
        }
        return -2;
    }

    LumoraCloudEnvironmentSettingsProvider Environments{HubEnvironmentProvider{}};
    LumoraCloudTokenProvider Tokens;
    HubAPIClient Client;
};

TEST_F(HubTransport, ACallCarriesTheTokenTheFiveHeadersAndItsMembersByName) {
    Tokens.SetToken("stored-token");
    Http.AlwaysAnswer(200, R"({"Status":"OK","displayname":"Ada","Count":2,"Extra":true})");
    LogCapture log;
    // Three ways a member changes on its way out: the caller's Token loses to the stored one but
    // keeps its place in front, an empty optional is dropped with a warning, and an enum is
    // written by name.
    const Reply reply = Call("UpdateProfile", HubArgs()
                                                  .Add("Token", std::string("the caller's"))
                                                  .Add("Email", std::optional<std::string>())
                                                  .Add("Platform", DevicePlatform::Android));
    EXPECT_EQ(reply.DisplayName, "Ada"); // Found whatever its case.
    EXPECT_EQ(reply.Count, 2);
    ASSERT_EQ(Http.Requests.size(), 1u);
    const HttpRequest& request = Http.Requests[0];
    EXPECT_EQ(request.Url, ServiceAddresses::ServerUrl() + "/api/UpdateProfile");
    EXPECT_EQ(request.Method, "POST");
    EXPECT_EQ(request.Body, R"({"Token":"stored-token","Platform":"Android"})"); // Replaced where it stood.
    EXPECT_THAT(log.Warnings, testing::Contains("HubAPIClient: WARNING - Ignoring [Email] as it is null."));
    for (const char* header : {"VellowayHubClientVersion", "VellowayHubGameVersion", "LumoraInstallationId",
                               "DevicePlatform", "VellowayHubGame"})
        EXPECT_TRUE(request.Headers.contains(header)) << header;
    EXPECT_EQ(*request.Headers.Find("VellowayHubGame"), "Corvanta");
    EXPECT_THAT(*request.Headers.Find("LumoraInstallationId"), testing::MatchesRegex("[0-9a-f]{32}"));
    // The token travels in the body, so a log line that printed the body would give it away.
    for (const auto& line : log.Lines)
        EXPECT_THAT(line, testing::Not(testing::HasSubstr("stored-token")));
}

TEST_F(HubTransport, WithoutATokenAProtectedCallFailsAtOnceAndSendsNothing) {
    LogCapture log;
    EXPECT_EQ(FailureCode([&] { Call("GetFriends"); }), int(HubErrorType::NotLoggedIntoLumora));
    EXPECT_TRUE(Http.Requests.empty());
    EXPECT_THAT(log.Lines, testing::Contains("HubAPIManager::SendRequestAsync: GetFriends"));

    Http.AlwaysAnswer(200, R"({"Status":"OK"})");
    // Without the demand for authentication the call goes out, still with a Token member, though
    // an empty one. It is request 0 because the refused call left none.
    Call("AppChecksEmailState", {}, false);
    EXPECT_EQ(Http.Requests[0].Body, R"({"Token":""})");
}

TEST_F(HubTransport, RepliesBecomeHubErrorsOnlyWhenTheyAnswerWithSuccess) {
    // The HTTP status outranks the body: the 500 holds a well-formed hub error with code 15, yet
    // gives -1. Under a 200 the body decides, and text that cannot be parsed is no hub error
    // either.
    const struct {
        int status;
        std::string body;
        int code;
    } cases[] = {
        {200, R"({"Status":"Error","HubErrorCode":17,"ErrorMessage":"No such code"})", 17},
        {200, R"({"DisplayName":"Ada"})", 0}, // No status is a failure all the same.
        {500, R"({"Status":"Error","HubErrorCode":15})", -1},
        {200, "not JSON", -1},
    };
    for (const auto& [status, body, code] : cases) {
        Http.AlwaysAnswer(status, body);
        EXPECT_EQ(FailureCode([&] { Call("AppChecksEmailState", {}, false); }), code) << body;
    }
    Http.AlwaysAnswer(200, R"({"Status":"OK"})");
    // The reply has no Count, so the member keeps its default.
    EXPECT_EQ(Call("AppChecksEmailState", {}, false).Count, 0);
}

TEST_F(HubTransport, TheInstallationIdIsMadeOnceAndAnEmptyOneReplaced) {
    PersistentDataManager::SetString(LumoraInstallationId::InstallationIdKey, "");
    const std::string made = LumoraInstallationId::InstallationId();
    EXPECT_THAT(made, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(LumoraInstallationId::InstallationId(), made);
    PersistentDataManager::Save(); // What the save scheduler does every two seconds.
    // Save has to come first, since this drops what was not saved; an id lost here would be
    // replaced by a different one at the next call.
    Store->LoseUnsaved();          // The program ends.
    EXPECT_EQ(LumoraInstallationId::InstallationId(), made);
    // The form is not checked on reading: text that is not 32 hexadecimal digits comes back
    // unchanged.
    PersistentDataManager::SetString(LumoraInstallationId::InstallationIdKey, "kept as it is");
    EXPECT_EQ(LumoraInstallationId::InstallationId(), "kept as it is");
}

TEST_F(HubTransport, AnUnknownEnvironmentFallsBackToDevelopmentOnce) {
    LumoraCloudEnvironmentSettingsProvider provider(HubEnvironmentProvider{.Environment = 7});
    LogCapture log;
    const auto& settings = provider.LumoraCloudEnvironmentSettings();
    // Equal addresses show that the settings are chosen once and kept. The single warning below
    // depends on it, as choosing again for environment 7 could warn again.
    EXPECT_EQ(&provider.LumoraCloudEnvironmentSettings(), &settings);
    EXPECT_EQ(settings.Environment(), LumoraCloudEnvironment::DEV);
    EXPECT_EQ(log.Warnings.size(), 1u);
    EXPECT_THAT(settings.AzureBaseURL(), testing::EndsWith("/api/"));
    const LumoraCloudEnvironmentSettingsProvider a(HubEnvironmentProvider{.Environment = 3}),
        b(HubEnvironmentProvider{.Environment = 4});
    EXPECT_EQ(const_cast<LumoraCloudEnvironmentSettingsProvider&>(a)
                  .LumoraCloudEnvironmentSettings()
                  .PhotonChatAppId(),
              const_cast<LumoraCloudEnvironmentSettingsProvider&>(b)
                  .LumoraCloudEnvironmentSettings()
                  .PhotonChatAppId());
}

} // namespace
} // namespace Corvanta

namespace Corvanta {
namespace {

using HubFunctions = HubTransport;

// HubFunctions is another name for HubTransport, so these tests run on the same fixture. A
// successful login overwrites the stored token with the reply's, even when there is none; after a
// failure the second argument of LoginWithTokenAsync decides whether the stored token goes.
TEST_F(HubFunctions, ALoginWritesTheRepliesTokenAndAFailedOneClearsItOnlyWhenAsked) {
    Http.AlwaysAnswer(200, R"({"Status":"OK","PlayerProfile":{"VellowayId":"v1"},"Token":"t1"})");
    const auto result = Await(HubAPIManager::PlayerContinuesWithGoogleOAuth({}));
    EXPECT_EQ(result.Profile->VellowayId, "v1");
    EXPECT_EQ(result.GoogleUserId, std::nullopt);
    EXPECT_EQ(Tokens.Token(), "t1");
    Http.AlwaysAnswer(
        200, R"({"Status":"OK","PlayerProfile":{"VellowayId":"v1"},"Token":"t1","XboxPartnerXUID":"x9"})");
    EXPECT_EQ(Await(HubAPIManager::PlayerContinuesWithXboxAsync({})).XboxPartnerXUID, "x9");

    Http.AlwaysAnswer(200, R"({"Status":"OK","PlayerProfile":{"VellowayId":"v1"}})");
    EXPECT_EQ(Await(HubAPIManager::LoginWithTokenAsync("ignored", false))->VellowayId, "v1");
    EXPECT_EQ(Tokens.Token(), ""); // A reply without a token leaves none.

    // Set anew because the login before emptied it. The same refusal, code 2, then runs with
    // false, which leaves t2 in place, and with true, which clears it.
    Tokens.SetToken("t2");
    Http.AlwaysAnswer(200, R"({"Status":"Error","HubErrorCode":2})");
    EXPECT_EQ(FailureCode([&] { Await(HubAPIManager::LoginWithTokenAsync("t2", false)); }), 2);
    EXPECT_EQ(Tokens.Token(), "t2");
    EXPECT_EQ(FailureCode([&] { Await(HubAPIManager::LoginWithTokenAsync("t2", true)); }), 2);
    EXPECT_EQ(Tokens.Token(), "");
}

// Unlike a login, a code reply with an empty token leaves the stored one alone.
TEST_F(HubFunctions, CodeRepliesStoreOnlyATokenThatIsThere) {
    Tokens.SetToken("kept");
    Http.AlwaysAnswer(200, R"({"Status":"OK","Token":""})");
    Await(HubAPIManager::AppPollsRemoteLoginCodeAsync({"ABC234"}));
    Await(HubAPIManager::PlayerEntersEmailRemoteLoginCodeAsync({}));
    EXPECT_EQ(Tokens.Token(), "kept");
    Http.AlwaysAnswer(200, R"({"Status":"OK","Token":"new"})");
    Await(HubAPIManager::PlayerEntersEmailRemoteLoginCodeAsync({}));
    EXPECT_EQ(Tokens.Token(), "new");
    // The argument struct is a single member named after its type, with default values written
    // out. The token is still the old one, as this request left before its reply stored the new.
    EXPECT_EQ(
        Http.Requests.back().Body,
        R"({"PlayerEntersEmailRemoteLoginCodeArgs":{"Email":"","RemoteLoginCode":"","DisplayName":"",)"
        R"("MarketingOptIn":false,"PushNotificationOptIn":false,"Language":"","DeviceType":""},"Token":"kept"})");
}

TEST_F(HubFunctions, BodiesCarryWhatEachFunctionNames) {
    Tokens.SetToken("t");
    Http.AlwaysAnswer(200, R"({"Status":"OK"})");
    HubPlayerProfile profile{.PushNotificationsOptIn = true};
    profile.PublicProfile =
        PublicProfileSummaryData{.VellowayId = "v", .Avatar = "DEFAULT_USER", .DisplayName = "Ada"};
    // With false, InitialUpdate is left out altogether rather than sent as false. The public
    // profile's VellowayId is not sent either.
    Await(HubAPIManager::UpdatePlayerProfileAsync(profile, false));
    EXPECT_EQ(Http.Requests.back().Body,
              R"({"Avatar":"DEFAULT_USER","DisplayName":"Ada","PushNotificationsOptIn":true,"Token":"t"})");
    Await(HubAPIManager::UpdatePlayerProfileAsync(profile, true));
    EXPECT_THAT(Http.Requests.back().Body, testing::HasSubstr(R"("InitialUpdate":true)"));

    Await(HubAPIManager::SendPushNotificationAsync({}, "Hello", "Your turn", {}));
    EXPECT_EQ(Http.Requests.size(), 2u); // No recipients: nothing sent.
    // The data map is first serialised to text and then sent as a string, hence the escaped
    // quotes: whoever reads it has to parse twice.
    Await(HubAPIManager::SendPushNotificationAsync({"v2"}, "Hello", "Your turn", {{{"Game", "g1"}}}));
    EXPECT_THAT(Http.Requests.back().Body,
                testing::HasSubstr(R"("Data":{"PushNotificationData":"{\"Game\":\"g1\"}"})"));

    Http.AlwaysAnswer(
        200, R"({"Status":"OK","Friend":{"FriendId":"f"},"RequestId":"r","FriendRequestState":"Accepted"})");
    const auto outcome = Await(HubAPIManager::HandleFriendRequestAsync("r", true));
    EXPECT_FALSE(outcome.Friend); // Without a new friend's id, no friend.
    EXPECT_EQ(outcome.FriendRequestState, Values::FriendRequestState::Accepted);
    // The reply set above is still in force and has neither list. Missing friends give an empty
    // optional while missing groups throw, so callers have to handle the two differently.
    EXPECT_EQ(Await(HubAPIManager::RequestFriendsListAsync()), std::nullopt);
    EXPECT_ANY_THROW(Await(HubAPIManager::RequestGroupsListAsync()));

    // A permission is granted only when the reply says so.
    const struct {
        const char* Reply;
        bool IsGranted;
    } permissions[] = {{R"({"Status":"OK","HasPermission":true})", true},
                       {R"({"Status":"OK","HasPermission":false})", false},
                       {R"({"Status":"OK"})", false}};
    for (const auto& [reply, isGranted] : permissions) {
        Http.AlwaysAnswer(200, reply);
        EXPECT_EQ(Await(HubAPIManager::CheckUserAccountPermission({.VellowayId = "v", .Permission = "chat"})),
                  isGranted)
            << reply;
        EXPECT_THAT(Http.Requests.back().Body,
                    testing::HasSubstr(R"("CheckUserAccountPermissionArgs":{"VellowayId":"v")"));
    }
}

} // namespace
} // namespace Corvanta
