/*
 * Takes a local player's id, credentials, name and look through sign-ins, editions and kills. The
 * tests change the current Edition and Hub.Account and ask the same NetworkIds again, so its
 * answers must follow them at the time of the call. What is kept goes through Storage to Store,
 * where dropping the unsaved part shows what would outlast a killed process.
 */
#include "app/player/PlayerCustomisationStorage.h"
#include "app/switches/Edition.h"
#include "core/data/Bytes.h"
#include "rules/content/DataProvider.h"
#include "support/LogCapture.h"
#include "support/game/TestServices.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using enum GameModeType;
using testing::MatchesRegex;

struct LocalPlayer : testing::Test, TestServices {
    // Drops what was not saved and builds a new manager on the same Storage, so it can know just
    // what had reached the store.
    PlayerNetworkIdManager AfterAKill() {
        Store->LoseUnsaved();
        return {Names, Hub, Storage, Hub};
    }
};

TEST_F(LocalPlayer, TheIdFollowsModeEditionAndAccount) {
    const std::string companionId = NetworkIds.GetForGameMode(CompanionApp).value();
    EXPECT_THAT(companionId, MatchesRegex("COMPANION_APP_[-0-9a-f]{36}"));

    // On a phone the account is not used even when signed in: Multiplayer then has no id, and
    // CompanionApp gives the same generated id as before.
    const struct {
        bool isPhone, isSignedIn;
        GameModeType mode;
        std::optional<std::string> id;
    } cases[] = {
        {false, true, Singleplayer, "LOCAL_PLAYER"}, {false, false, PassAndPlay, "LOCAL_PLAYER"},
        {false, false, Multiplayer, std::nullopt},   {false, true, Multiplayer, "account"},
        {false, true, CompanionApp, "account"},      {false, false, CompanionApp, companionId},
        {true, true, Multiplayer, std::nullopt},     {true, true, CompanionApp, companionId},
    };
    for (const auto& [isPhone, isSignedIn, mode, id] : cases) {
        Edition::SetCurrent(isPhone ? Edition::Companion() : Edition::Desktop());
        Hub.Account = isSignedIn ? HubManager::Profile({"account"}) : std::nullopt;
        EXPECT_EQ(NetworkIds.GetForGameMode(mode), id) << isPhone << isSignedIn << ToString(mode);
    }
}

TEST_F(LocalPlayer, TheCompanionIdAndItsSecretSurviveAKillUnlessRenewalIsForced) {
    const LogCapture log;
    const std::string id = NetworkIds.GetForGameMode(CompanionApp).value(),
                      header = NetworkIds.GetAuthorization();
    const std::string secret = Storage.GetString("COMPANION_APP_SECRET");
    EXPECT_EQ(secret.size(), 64u);
    EXPECT_EQ(header, "Basic " + Bytes::ToBase64(id + ":" + secret));
    // The test has not called Save here, so equal headers mean that the id and the secret were
    // saved when they were made.
    EXPECT_EQ(AfterAKill().GetAuthorization(), header);

    Storage.SetBool(PlayerNetworkIdManager::kForceNewCompanionIdKey, true);
    // The flag must be saved, or AfterAKill would drop it and the old id would come back.
    Storage.Save();
    PlayerNetworkIdManager renewed = AfterAKill();
    const auto newId = renewed.GetForGameMode(CompanionApp);
    EXPECT_NE(newId, id);
    // Asking again gives the new id, so the flag forces one renewal and not one at each call.
    EXPECT_EQ(renewed.GetForGameMode(CompanionApp), newId);
    EXPECT_NE(Storage.GetString("COMPANION_APP_SECRET"), secret);
    EXPECT_THAT(log.Lines, testing::Each(testing::Not(testing::HasSubstr(secret))));
}

TEST_F(LocalPlayer, TheHubAccountIsProvedByItsTokenAndTheCompanionIdBySecret) {
    const LogCapture log;
    const std::string basic = NetworkIds.GetAuthorization();
    Hub.AccountToken = "token-of-the-account";
    const struct {
        bool isPhone, isSignedIn;
        bool isBearer;
    } cases[] = {
        {false, true, true},
        {false, false, false},
        {true, true, false},
    };
    for (const auto& [isPhone, isSignedIn, isBearer] : cases) {
        Edition::SetCurrent(isPhone ? Edition::Companion() : Edition::Desktop());
        Hub.Account = isSignedIn ? HubManager::Profile({"account"}) : std::nullopt;
        EXPECT_EQ(NetworkIds.GetAuthorization(), isBearer ? "Bearer token-of-the-account" : basic)
            << isPhone << isSignedIn;
    }
    // Signed in, but the token is gone: the account cannot be proved, so the device proves itself.
    Edition::SetCurrent(Edition::Desktop());
    Hub.AccountToken.clear();
    EXPECT_EQ(NetworkIds.GetAuthorization(), basic);
    EXPECT_THAT(log.Lines, testing::Each(testing::Not(testing::HasSubstr("token-of-the-account"))));
}

TEST_F(LocalPlayer, TheFirstNameIsGeneratedAndKeptAndListenersMayAskForIt) {
    std::vector<std::string> heard;
    // The listener reads the name back while it is being told of it. The generated name must be in
    // place by then, or asking would start another generation; heard holds it once.
    PlayerName.OnPlayerNameChanged.Add(nullptr,
                                       [&](std::string) { heard.push_back(PlayerName.PlayerName()); });
    const std::string generated = PlayerName.PlayerName();
    EXPECT_THAT(generated, MatchesRegex("[A-Z][a-z]+[A-Z][a-z]+[0-9]{3}"));
    EXPECT_EQ(Store->Saved.at("PlayerName"), generated);

    PlayerName.SetPlayerName("Ada");
    EXPECT_THAT(heard, testing::ElementsAre(generated, "Ada"));
}

TEST_F(LocalPlayer, TheHubsNameHoldsOnlyWhileSignedIn) {
    NetworkIds.SetDisplayName("Offline");
    Hub.Account = {.VellowayId = "account", .DisplayName = "Online"};
    NetworkIds.SetDisplayName("Ignored");
    EXPECT_EQ(NetworkIds.GetDisplayName(), "Online");
    Hub.Account.reset();
    // The name set while signed in was not kept for later: signing out brings back Offline, not
    // Ignored.
    EXPECT_EQ(NetworkIds.GetDisplayName(), "Offline");
}

TEST_F(LocalPlayer, TheLookIsSavedAndADamagedOneFallsBack) {
    DataProvider tables;
    PlayerCustomisationStorage looks(Storage, tables);
    const CustomisationData chosen{"Ada", "Red", "A", "B", "C"}, fallback{.ColourId = "Blue"};
    EXPECT_EQ(looks.Load(fallback), fallback);
    looks.Save(chosen);
    // Save must write through, since the unsaved part is dropped before loading.
    Store->LoseUnsaved();
    EXPECT_EQ(looks.Load(fallback), chosen);
    // Text cut off inside a key cannot be parsed, so Load returns the fallback.
    Storage.SetString("QVT.PlayerCustomisation", "{\"Colour");
    EXPECT_EQ(looks.Load(fallback), fallback);
}

} // namespace
} // namespace Corvanta
