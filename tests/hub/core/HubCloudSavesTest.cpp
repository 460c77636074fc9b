/*
 * Saves are written and read back through the provider over a fake network, to pin down what comes
 * from the cloud and what from the copy on the device. A read returns both side by side:
 * OnlineSave is the reply's version and CachedSave this device's own write, so the two can differ
 * without one replacing the other. The fixture sets up the folders and the API manager before the
 * first call, and a call needs a profile to go through at all.
 */
#include "app/libs/files/FileSystem.h"
#include "hub/accounts/profile/IHubProfileManager.h"
#include "hub/core/cloud/HubAPIManager.h"
#include "hub/core/cloudsave/LumoraCloudSaveProvider.h"
#include "hub/core/crypto/EncryptionKeyProvider.h"
#include "hub/core/crypto/LocalDataStore.h"
#include "hub/core/utils/PersistentDataManager.h"
#include "support/game/TestServices.h"
#include "support/hub/FakeHubAccounts.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using namespace VLW::Hub;
using Lumora::Crypto::EncryptionKeyProvider;
using Lumora::Infrastructure::CloudSaveProvider::CloudSaves;

struct SignedIn : FakeHubProfileManager {
    SignedIn() { Profile = HubPlayerProfile{.VellowayId = "account1"}; }
};

struct HubCloudSaves : testing::Test, TestServices {
    HubCloudSaves() {
        VLW::FileSystem::Application::persistentDataPath = Folder.Path.string();
        PersistentDataManager::SetSecretsFolder(Folder.Path);
        HubAPIManager::Initialise(Environments, Tokens, Tokens, Client);
        // With a token stored, requests get as far as the network, so the results depend on its
        // answer and not on a missing login.
        Tokens.SetToken("t");
        Saves.Init(Profile);
    }

    GetCloudSavesResult Read(std::vector<VellowayHubGame> others = {}) {
        return Await(Saves.GetCloudSaveForCurrentGameAsync(std::move(others), 5));
    }

    LumoraCloudEnvironmentSettingsProvider Environments{HubEnvironmentProvider{}};
    LumoraCloudTokenProvider Tokens;
    HubAPIClient Client;
    EncryptionKeyProvider Keys;
    // Members are built in declaration order. Local takes Keys and Saves takes Local, so this
    // order must stay.
    LocalDataStore Local{Keys};
    SignedIn Profile;
    LumoraCloudSaveProvider Saves{Local};
};

TEST_F(HubCloudSaves, AWriteOfflineIsKeptHereAndTheReadSaysTheCloudWasNotRead) {
    const auto written = Await(Saves.SetCloudSaveAsync(Json::Parse(R"({"b":1,"a":2})").as_object()));
    EXPECT_FALSE(written.CloudSave); // Not sent: the fake network refuses every request.
    const GetCloudSavesResult read = Read();
    EXPECT_TRUE(read.OnlineReadFailed);
    EXPECT_FALSE(read.OnlineSave);
    ASSERT_TRUE(read.CachedSave);
    // Members come back in the order written, b before a, not sorted.
    EXPECT_EQ(Json::Serialize(read.CachedSave->Data), R"({"b":1,"a":2})");
    EXPECT_EQ(read.CachedSave->DocumentId, "");
    EXPECT_TRUE(read.AdditionalSaves && read.AdditionalSaves->empty());
}

TEST_F(HubCloudSaves, AReadNeverReplacesTheCachedSaveOfThisGameButKeepsTheOthers) {
    Http.AlwaysAnswer(200, R"({"Status":"OK","CloudSave":{"id":"d1","Data":{"wins":1},"Game":"Corvanta"}})");
    Await(Saves.SetCloudSaveAsync(Json::Parse(R"({"wins":1})").as_object()));
    Http.Respond = [](const HttpRequest&) {
        return HttpResponse{
            .Status = 200,
            .Body = R"({"Status":"OK","CloudSaves":{"Corvanta":{"Data":{"wins":9},"Game":"Corvanta"},)"
                    R"("Tarnel":{"Data":{"x":1},"Game":"Tarnel"}}})"};
    };
    const GetCloudSavesResult read = Read({VellowayHubGame::Tarnel});
    EXPECT_FALSE(read.OnlineReadFailed);
    EXPECT_EQ(Json::Serialize(read.OnlineSave->Data), R"({"wins":9})");
    EXPECT_EQ(read.CachedSave->DocumentId, "d1"); // The cloud's confirmation of this device's write.
    EXPECT_EQ(read.AdditionalSaves->Keys(), std::vector{VellowayHubGame::Tarnel});

    // The cloud now names neither game, yet the write with 1 win and the Tarnel save from the read
    // before are both returned: an empty reply does not clear the copies.
    Http.AlwaysAnswer(200, R"({"Status":"OK","CloudSaves":{}})");
    const GetCloudSavesResult again = Read({VellowayHubGame::Tarnel});
    EXPECT_EQ(Json::Serialize(again.CachedSave->Data), R"({"wins":1})");
    EXPECT_EQ(again.AdditionalSaves->Keys(), std::vector{VellowayHubGame::Tarnel}); // From the copy here.
}

TEST_F(HubCloudSaves, NobodySignedInIsAHubError) {
    Profile.Profile.reset();
    EXPECT_THROW(Read(), HubErrorException);
    EXPECT_THROW(Await(Saves.SetCloudSaveAsync({})), HubErrorException);
    // A new profile makes reads possible again. With nothing written, the list of other saves is
    // absent, where after the offline write it was present but empty.
    Profile.Profile = HubPlayerProfile{.VellowayId = "account2"};
    const GetCloudSavesResult empty = Read();
    EXPECT_FALSE(empty.CachedSave);
    EXPECT_FALSE(empty.AdditionalSaves);
}

} // namespace
} // namespace Corvanta
