#include "engine/system/StoredSettings.h"
#include "frontend/MainMenuTest.h"
#include "frontend/stack/FrontEndController.h"
#include "hub/accounts/age/KWSExtensions.h"
#include "multiplayer/connection/MultiplayerConnectionHelper.h"
#include "support/game/TestServices.h"
#include "ui/platforms/Platform.h"

#include <gtest/gtest.h>

namespace Corvanta {
namespace {

TEST(OnlineAccess, NeedsANetworkAnAgeCheckAndPerhapsASignIn) {
    const struct {
        bool HasNetwork, IsAgeChecked, IsSignedIn, ChecksSignIn, IsAllowed, TriesToSignIn;
    } cases[] = {
        {false, true, true, false, false, false}, {true, false, false, true, false, false},
        {true, true, false, false, true, false},  {true, true, true, true, true, false},
        {true, true, false, true, false, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        TestServices services;
        services.Http.IsOnNetwork = test.HasNetwork;
        if (test.IsAgeChecked)
            KWSExtensions::SetAgeGateResultJson("{}");
        if (test.IsSignedIn)
            services.Hub.Account.emplace();

        FrontEndController frontEnd;
        MultiplayerConnectionHelper helper;
        helper.Construct(frontEnd, services.Hub);
        EXPECT_EQ(helper.CanAccessOnlineGames(test.ChecksSignIn).Result(), test.IsAllowed);
        EXPECT_EQ(services.Hub.HasAttemptedInitialLogin(), test.TriesToSignIn);
    }
}

/// A platform whose user may not play with others for their age.
class RestrictedPlatform : public Platform {
public:
    bool IsAgeRestricted() override { return true; }
};

using OnlineAccessOfTheMenus = MainMenuTest;

TEST_F(OnlineAccessOfTheMenus, AnAgeRestrictedPlayerIsToldSoWhereTheMenuAsks) {
    ToMainMenu();
    Platform::Init<RestrictedPlatform>({Get<StoredSettings>(), DataFolder.Path.string()});
    auto& helper = Get<MultiplayerConnectionHelper>();
    EXPECT_TRUE(helper.CanAccessOnlineGames(false).Result());
    EXPECT_EQ(User.CurrentScreen(), "MainMenu");

    EXPECT_FALSE(helper.CanAccessOnlineGames(false, true).Result());
    EXPECT_TRUE(Reaches("MessagePopup"));
    User.Key("Escape");
    EXPECT_TRUE(Reaches("MainMenu"));
}

} // namespace
} // namespace Corvanta
