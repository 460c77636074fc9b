/*
 * Checks how a game is matched to its row of application data, both in direct lookups and for the
 * running application, and that generated player names keep a fixed shape without unwanted
 * numbers.
 */
#include "app/config/PackagedSettings.h"
#include "core/ScopeExit.h"
#include "hub/core/apps/VellowayAppInfo.h"
#include "hub/core/names/RandomNameGenerator.h"

#include <boost/json.hpp>
#include <gmock/gmock.h>

namespace Corvanta {
namespace {

TEST(HubApps, RowsAreFoundByGameAndLinkToTheirApplication) {
    EXPECT_EQ(VellowayAppInfo::GetForGame(VellowayHubGame::Darrik2)->AppName, "Darrik");
    EXPECT_EQ(VellowayAppInfo::GetForGame(VellowayHubGame::Pruvik2)->WebStoreUrl, "Pruvik2");
    EXPECT_FALSE(VellowayAppInfo::GetForGame(VellowayHubGame::Unknown));
    // The value 7 has no row, and the lookup then gives nothing instead of a default.
    EXPECT_FALSE(VellowayAppInfo::GetForGame(VellowayHubGame(7)));
    // The JSON text [1] is the bytes 5B 31 5D, which are WzFd in Base64.
    EXPECT_EQ(VellowayAppInfo::CurrentApp()->GenerateAppSchemePayload(boost::json::parse("[1]")),
              "vlw-corvanta://WzFd");
}

TEST(HubApps, TheRunningApplicationIsTheRowOfItsPackagedGameAndAnUnsetGameIsUnknown) {
    const ScopeExit restore([] { PackagedSettings::Reset(); });
    EXPECT_EQ(VellowayAppInfo::CurrentApp()->AppName, "Corvanta");
    const struct {
        std::string HubGame, AppName;
    } cases[] = {{"Selnor", "Selnor"}, {"", "Vossel Mini"}, {"NoSuchGame", "Vossel Mini"}};
    // An empty and an unknown game name both end at the row of Vossel Mini, so CurrentApp still
    // has one to give.
    for (const auto& [hubGame, appName] : cases) {
        PackagedSettings settings = PackagedSettings::Current();
        settings.HubGame = hubGame;
        PackagedSettings::SetCurrent(settings);
        ASSERT_TRUE(VellowayAppInfo::CurrentApp()) << hubGame;
        EXPECT_EQ(VellowayAppInfo::CurrentApp()->AppName, appName) << hubGame;
    }
}

TEST(HubNames, AreTwoWordsAndAnInoffensiveNumber) {
    RandomNameGenerator names;
    const auto isWellFormed = testing::MatchesRegex("[A-Z][a-z]+[A-Z][a-z]+[0-9]{3}");
    const testing::Matcher<std::string> isFit =
        testing::AllOf(isWellFormed, testing::Not(testing::ContainsRegex("000|420|666")));
    // Rounds alternate between the two overloads. With evenly drawn digits about 9 of 3000 names
    // would hold a barred number, so a missing filter would hardly go unnoticed.
    for (int i = 0; i < 3000; ++i)
        ASSERT_THAT(i % 2 ? names.GenerateName() : names.GenerateName(VellowayHubGame::Selnor), isFit);
}

} // namespace
} // namespace Corvanta
