/*
 * Checks signing in by password, by code and by polling a code, along with the request's JSON and
 * the reading of a token's payload. The fixture links a token store, an API client and the e-mail
 * provider, so a sign-in runs through the request and reply handling while the HTTP answer is
 * scripted. Outcomes arrive in callbacks some frames later, so the tests run frames first and then
 * look at the outcome and at the requests sent.
 */
#include "core/ScopeExit.h"
#include "hub/accounts/age/KWSExtensions.h"
#include "hub/accounts/login/EmailLoginProvider.h"
#include "hub/accounts/login/JwtPayloadExtractor.h"
#include "hub/accounts/login/RemoteLoginProvider.h"
#include "hub/core/cloud/HubAPIManager.h"
#include "hub/core/utils/PersistentDataManager.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/game/TestServices.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using namespace VLW::Hub;

struct EmailLogin : testing::Test, TestServices {
    EmailLogin() {
        PersistentDataManager::SetSecretsFolder(Folder.Path);
        // Members are built before the constructor's body runs, so all that is handed over here
        // already exists.
        HubAPIManager::Initialise(Environments, Tokens, Tokens, Client);
    }

    /// "profile v" or "error N", once the attempt has ended.
    std::string SignIn(std::optional<std::string> password, std::optional<std::string> code) {
        // Empty until a callback runs, so it doubles as the signal that the attempt has ended. The
        // callbacks write to it by reference and therefore have to run before this method returns.
        std::string outcome;
        auto args = PlayerContinuesWithProviderArgs::CreateForEmail({.Email = "ada@example.org",
                                                                     .Password = std::move(password),
                                                                     .RemoteLoginCode = std::move(code)});
        Provider.ContinueWithProvider(
            args,
            [&](std::optional<HubPlayerProfile> profile) { outcome = "profile " + profile->VellowayId; },
            [&](HubError error) { outcome = "error " + std::to_string(int(error.HubErrorCode)); });
        RunUntil([&] { return !outcome.empty(); });
        return outcome;
    }

    // Takes what follows the last slash of the newest URL, which is the hub function asked for. At
    // least one request must have been sent.
    std::string LastFunction() const {
        const std::string& url = Http.Requests.back().Url;
        return url.substr(url.rfind('/') + 1);
    }

    LumoraCloudEnvironmentSettingsProvider Environments{HubEnvironmentProvider{}};
    LumoraCloudTokenProvider Tokens;
    HubAPIClient Client;
    // Declared after the token store it takes, since members are built in the order of their
    // declaration.
    EmailLoginProvider Provider{Tokens};
};

TEST_F(EmailLogin, SignsInWithAPasswordOrACodeAndReportsTheServicesRefusal) {
    const std::string signedIn = R"({"Status":"OK","PlayerProfile":{"VellowayId":"v"},"Token":"t"})";
    // Success takes an OK status and a token: the OK reply without a token ends as error 1, and a
    // body that cannot be parsed as error 8. A refusal by the service keeps its own number, here
    // 5.
    const struct {
        std::string reply;
        std::optional<std::string> password, code;
        std::string outcome, function;
    } cases[] = {
        {signedIn, "secret", std::nullopt, "profile v", "PlayerContinuesWithProvider"},
        {R"({"Status":"Error","HubErrorCode":5,"ErrorMessage":"Wrong password"})", "wrong", std::nullopt,
         "error 5", "PlayerContinuesWithProvider"},
        {signedIn, "secret", "ABC234", "profile v", "PlayerEntersEmailRemoteLoginCode"}, // The code wins.
        {R"({"Status":"OK","PlayerProfile":{"VellowayId":"v"}})", std::nullopt, "ABC234", "error 1",
         "PlayerEntersEmailRemoteLoginCode"},
        {"not JSON", "secret", std::nullopt, "error 8", "PlayerContinuesWithProvider"},
    };
    for (const auto& [reply, password, code, outcome, function] : cases) {
        Http.AlwaysAnswer(200, reply);
        EXPECT_EQ(SignIn(password, code), outcome) << reply;
        EXPECT_EQ(LastFunction(), function);
        // The provider is shared by the rows, so the refusal in the second row also shows that a
        // failed attempt ends the login left by the first.
        EXPECT_EQ(Provider.IsLoggedIn(), outcome.starts_with("profile"));
        // When both are given, the password must not travel along with the code.
        if (code)
            EXPECT_THAT(Http.Requests.back().Body, testing::Not(testing::HasSubstr("secret")));
    }
}

// No parent's permission covers news or pushes: once the age check has found a minor, a password's sign-in
// opts in to neither, whatever was chosen, as every provider's does. Nobody is asked about pushes as they
// sign in, and this build has none: a grown-up's news follow the choice, and pushes stay off.
TEST_F(EmailLogin, AMinorsSignInOptsInToNeitherNewsNorPushes) {
    Http.AlwaysAnswer(200, R"({"Status":"OK","PlayerProfile":{"VellowayId":"v"},"Token":"t"})");
    // Reads the flags from the body last sent and not from the arguments, so changes made on the
    // way to the service are seen.
    const auto optIns = [&] {
        const Json::Value sent = Json::Parse(Http.Requests.back().Body).at("PlayerContinuesWithProviderArgs");
        return std::pair(sent.at("MarketingOptIn").as_bool(), sent.at("PushNotificationOptIn").as_bool());
    };
    auto args =
        PlayerContinuesWithProviderArgs::CreateForEmail({.Email = "ada@example.org", .Password = "secret"});
    // The same arguments serve all three requests, so the different flags come from the stored age
    // result and not from the caller.
    args.MarketingOptIn = true;
    // With no callbacks given, the arrival of the request is what the test waits for.
    Provider.ContinueWithProvider(args, {}, {});
    ASSERT_TRUE(RunUntil([&] { return !Http.Requests.empty(); }));
    EXPECT_EQ(optIns(), std::pair(true, false));

    VLW::KWS::KWSExtensions::SetAgeGateResultJson(
        R"({"Country":"GB","ConsentAgeForCountry":13,"Age":10,"IsMinor":true})");
    // The age result is static and would make a minor of the player in later tests. The scope
    // guard clears it even when an assertion leaves the test early.
    const ScopeExit adult([] { VLW::KWS::KWSExtensions::SetAgeGateResultJson("{}"); });
    Provider.ContinueWithProvider(args, {}, {});
    ASSERT_TRUE(RunUntil([&] { return Http.Requests.size() == 2; }));
    EXPECT_EQ(optIns(), std::pair(false, false));
    // This call goes round the e-mail provider, so the opt-ins are cleared without its help.
    Await(HubAPIManager::PlayerContinuesWithGoogleOAuth(args));
    EXPECT_EQ(optIns(), std::pair(false, false));
}

TEST_F(EmailLogin, RefusesWhatCanSignNobodyInWithoutAsking) {
    Http.AlwaysAnswer(200, R"({"Status":"OK","PlayerProfile":{"VellowayId":"v"},"Token":"t"})");
    // A good sign-in comes first, so that the refusal after it has a login it could disturb.
    EXPECT_EQ(SignIn("secret", std::nullopt), "profile v");
    EXPECT_EQ(SignIn(std::nullopt, std::nullopt), "error 1");
    EXPECT_TRUE(Provider.IsLoggedIn()); // Refused before any request: left as it was.
    EXPECT_EQ(Http.Requests.size(), 1u);
}

TEST_F(EmailLogin, ASilentSignInWithoutATokenFailsAtOnceAndKeepsWhatIsStored) {
    std::string outcome;
    Provider.LoginSilently({}, [&](HubError error) { outcome = std::to_string(int(error.HubErrorCode)); });
    RunUntil([&] { return !outcome.empty(); });
    EXPECT_EQ(outcome, "8");
    // With no token stored there is nothing to offer the service, so the error comes without a
    // request.
    EXPECT_TRUE(Http.Requests.empty());
    EXPECT_FALSE(Await(Provider.IsAuthenticatedWithProviderAsync()));
}

TEST(SignInRequests, CarryOnlyTheChosenCredentialsAndTheComputedMembers) {
    const auto args = PlayerContinuesWithProviderArgs::CreateForEmail(
        ContinueWithEmailArgs::CreateFromEmailAndPassword("ada@example.org", "secret", "Login"));
    // The unset code is left out instead of being written as null, and the provider is written by
    // name. Language and device type depend on the machine, so the expected text asks the same
    // functions. The push opt-in is true here although the requests above send false: writing the
    // arguments alone does not apply the limits of a sign-in.
    EXPECT_EQ(Json::Write(args, {.EnumNames = true}),
              R"({"LoginProviderOption":"Email","ContinueWithEmailArgs":{"Email":"ada@example.org",)"
              R"("Password":"secret","Trace":"Login"},"MarketingOptIn":false,"PushNotificationOptIn":true,)"
              R"("Language":")" +
                  PlayerContinuesWithProviderArgs::Language() + R"(","DeviceType":")" +
                  PlayerContinuesWithProviderArgs::DeviceType() + R"("})");
}

} // namespace
} // namespace Corvanta

namespace Corvanta {
namespace {

using RemoteLogin = EmailLogin;

TEST_F(RemoteLogin, EachPollSignsInOnlyOnceTheCodeIsClaimed) {
    RemoteLoginProvider remote(Tokens);
    const auto poll = [&](std::string reply) {
        Http.AlwaysAnswer(200, std::move(reply));
        // Tells silence from a callback that brought no profile, which gives "none".
        std::string outcome = "nothing";
        remote.ContinueWithProvider(
            PlayerContinuesWithProviderArgs::CreateForRemoteLoginCode(
                ContinueWithRemoteLoginCodeArgs{"ABC234"}),
            [&](std::optional<HubPlayerProfile> profile) {
                outcome = profile ? "profile " + profile->VellowayId : "none";
            },
            [&](HubError error) { outcome = "error " + std::to_string(int(error.HubErrorCode)); });
        // A fixed number of frames, because an unclaimed code brings no callback that could be
        // waited for.
        RunFrames(5);
        return outcome;
    };
    EXPECT_EQ(poll(R"({"Status":"Error","HubErrorCode":3})"), "nothing"); // Unclaimed: no word at all.
    EXPECT_EQ(poll(R"({"Status":"OK","Token":""})"), "none");
    EXPECT_FALSE(remote.IsLoggedIn());
    // Unlike code 3, which means to keep polling, this one reaches the error callback.
    EXPECT_EQ(poll(R"({"Status":"Error","HubErrorCode":15})"), "error 15");
    // The profile stands under "HubPlayerProfile" in this reply, whereas the e-mail sign-in reads
    // "PlayerProfile".
    EXPECT_EQ(poll(R"({"Status":"OK","HubPlayerProfile":{"VellowayId":"v"},"Token":"t2"})"), "profile v");
    EXPECT_TRUE(remote.IsLoggedIn());
    // The token goes into the store that the fixture shares, replacing what was there.
    EXPECT_EQ(Tokens.Token(), "t2");
    EXPECT_THAT(Http.Requests.back().Body,
                testing::HasSubstr(R"({"AppPollsRemoteLoginCodeArgs":{"RemoteLoginCode":"ABC234"})"));
}

} // namespace
} // namespace Corvanta

namespace Corvanta {
namespace {

TEST(JwtPayloads, AreTheSecondPieceOrNothing) {
    // {"exp":1700000000,"sub":"ada"} in URL-safe Base64, without padding.
    const std::string token = "header.eyJleHAiOjE3MDAwMDAwMDAsInN1YiI6ImFkYSJ9.signature";
    EXPECT_EQ(VLW::Hub::JwtPayloadExtractor::Extract(token).at("sub").as_string(), "ada");
    // Capturing starts after the good token has been read, so the line looked for below comes from
    // the inputs without a second piece.
    LogCapture log;
    EXPECT_TRUE(VLW::Hub::JwtPayloadExtractor::Extract("one-piece").empty());
    EXPECT_TRUE(VLW::Hub::JwtPayloadExtractor::Extract("").empty());
    EXPECT_THAT(log.Lines,
                testing::Contains("JwtPayloadExtractor: Returning new JObject. JwtToken cannot be split"));
    // Only a missing piece gives an empty object. A second piece that is there but cannot be
    // decoded throws, so a caller has to expect both.
    EXPECT_ANY_THROW(VLW::Hub::JwtPayloadExtractor::Extract("a.!!!.c"));
}

} // namespace
} // namespace Corvanta
