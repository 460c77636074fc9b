#include "frontend/stack/FrontEndController.h"
#include "hub/accounts/age/KWSExtensions.h"
#include "multiplayer/connection/MultiplayerConnectionHelper.h"
#include "support/game/TestServices.h"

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

} // namespace
} // namespace Corvanta
