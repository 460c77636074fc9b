/*
 * Runs the profile provider against a fake HTTP client, to pin down when it asks the service and
 * for which ids, and checks how a server profile becomes the hub's own. The fixture installs a
 * responder that builds its answer from the ids in the request body, so the tests set up no
 * replies. They then read the recorded requests back, and a request's index counts from the start
 * of its test.
 */
#include "hub/accounts/profile/PublicProfileProvider.h"
#include "hub/core/cloud/HubAPIManager.h"
#include "hub/core/utils/PersistentDataManager.h"
#include "support/LogCapture.h"
#include "support/game/TestServices.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using namespace VLW::Hub;

struct PublicProfilesTest : testing::Test, TestServices {
    // Bases and members are complete before this body runs, so the environments, tokens and client
    // exist when Initialise receives them.
    PublicProfilesTest() {
        PersistentDataManager::SetSecretsFolder(Folder.Path);
        HubAPIManager::Initialise(Environments, Tokens, Tokens, Client);
        Tokens.SetToken("t");
        // The id "unknown" is left out of the list while the status stays OK: a missing player is
        // an absent entry, not a failed request. Asked for "a" and "unknown", it returns one
        // profile, "Player a".
        Http.Respond = [](const HttpRequest& request) {
            const Json::Value body = Json::Parse(request.Body);
            Json::Array profiles;
            for (const auto& id : body.at("PlayerRequestsPublicProfilesArgs").at("VellowayIds").as_array())
                if (id.as_string() != "unknown")
                    profiles.push_back(Json::Object{
                        {"VellowayId", id}, {"DisplayName", "Player " + std::string(id.as_string())}});
            return HttpResponse{
                .Status = 200,
                .Body = Json::Serialize(Json::Object{{"Status", "OK"}, {"PublicProfiles", profiles}})};
        };
    }

    // Keeps the ids exactly as sent, neither sorted nor made unique, so the expectations also
    // catch a changed order or a repeated id.
    std::vector<std::string> Asked(size_t request) {
        std::vector<std::string> ids;
        const Json::Value body = Json::Parse(Http.Requests.at(request).Body);
        for (const auto& id : body.at("PlayerRequestsPublicProfilesArgs").at("VellowayIds").as_array())
            ids.emplace_back(id.as_string());
        return ids;
    }

    LumoraCloudEnvironmentSettingsProvider Environments{HubEnvironmentProvider{}};
    LumoraCloudTokenProvider Tokens;
    HubAPIClient Client;
    PublicProfileProvider Profiles;
};

TEST_F(PublicProfilesTest, AskOnceForEveryIdUnlessTheCacheHoldsThemAll) {
    EXPECT_EQ(Await(Profiles.GetPublicProfilesAsync({"a", "b", "a"}, false)).Keys(),
              (std::vector<std::string>{"a", "b"}));
    EXPECT_THAT(Asked(0), testing::ElementsAre("a", "b"));
    // The same two ids in another order are both cached, so the count stays at one.
    Await(Profiles.GetPublicProfilesAsync({"b", "a"}, false));
    EXPECT_EQ(Http.Requests.size(), 1u);
    Await(Profiles.GetPublicProfilesAsync({"a", "c"}, false));
    EXPECT_THAT(Asked(1), testing::ElementsAre("a", "c")); // One missing: all go.
    // "a" has been fetched twice by now, so only the clearing explains a third request.
    Profiles.ClearCache();
    Await(Profiles.GetPublicProfilesAsync({"a"}, false));
    EXPECT_EQ(Http.Requests.size(), 3u);
    EXPECT_TRUE(Await(Profiles.GetPublicProfilesAsync({}, false)).empty());
}

TEST_F(PublicProfilesTest, AnUnknownPlayerIsNoneWithAWarning) {
    // Must exist before the call whose warning it is to catch.
    LogCapture log;
    EXPECT_EQ(Await(Profiles.GetPublicProfileAsync("unknown", false)), std::nullopt);
    EXPECT_THAT(log.Warnings,
                testing::Contains(testing::HasSubstr("Could not find profile for VellowayId [unknown]")));
}

TEST(HubPlayerProfiles, AreTheServersProfileWithoutItsLogins) {
    Lumora::Cloud::Shared::Domain::Values::PlayerProfile server{
        .VellowayId = "v", .FriendCode = "ABCD2345", .IsEmailVerified = true};
    server.PlatformLoginInfo[VellowayHubGame::Corvanta] = {
        DevicePlatformInfo{DevicePlatform::Linux_Standalone, "n"}};
    HubPlayerProfile profile = Lumora::Cloud::Shared::Domain::Values::ToHubPlayerProfile(server);
    EXPECT_EQ(profile.FriendCode, "ABCD2345");
    EXPECT_TRUE(profile.IsEmailVerified);
    EXPECT_FALSE(profile.HasParentalPermissions());
    // The server value above was given no public profile, yet the checks below dereference one, so
    // it has to exist once the setters have run.
    profile.SetPublicDisplayName("Ada");
    profile.SetAvatar("DEFAULT_USER");
    EXPECT_EQ(profile.PublicProfile->DisplayName, "Ada");
    EXPECT_EQ(profile.PublicProfile->Avatar, "DEFAULT_USER");
}

} // namespace
} // namespace Corvanta
