#include "devtools/console/DeveloperConsole.h"
#include "endgame/leaderboards/LeaderboardViewState.h"
#include "engine/automation/VirtualInput.h"
#include "engine/text/Localisation.h"
#include "frontend/stack/FrontEndController.h"
#include "rules/content/DataProvider.h"
#include "support/game/OnlineAppTest.h"

namespace Corvanta {
namespace {

using testing::Contains;
using testing::Not;

// The ranks come from the service, so a developer sees the bar that a player at that rank would see.
class RankCommand : public OnlineAppTest {
protected:
    void SetUp() override { LaunchSignedIn(Edition::Desktop().ForDevelopment()); }

    DeveloperConsole& Console() { return Get<DeveloperConsole>(); }
};

TEST_F(RankCommand, ShowsTheRankAndStarsOnThePositionScreenOnly) {
    // Elsewhere the command does nothing.
    Console().Run("LeaderboardPositionScreenSetRank Multiplayer Gold 5");
    Step(30);
    EXPECT_FALSE(Shows("85"));

    Get<FrontEndController>().PushState(FrontEndViewStateType::LeaderboardProgressScreen);
    ASSERT_TRUE(Reaches("LeaderboardProgressScreen"));
    Step(30);
    const struct {
        const char* line;
        const char* stars; // the player's stars: the rank's threshold and those over it
        const char* from;  // the rank's threshold
        const char* to;    // the next rank's
    } cases[] = {
        {"LeaderboardPositionScreenSetRank Multiplayer Gold 5", "85", "80", "150"},
        {"LeaderboardPositionScreenSetRank Multiplayer Silver 12", "42", "30", "80"},
        {"LeaderboardPositionScreenSetRank", "40", "30", "80"},
    };
    for (const auto& c : cases) {
        Console().Run(c.line);
        EXPECT_TRUE(StepUntil([&] { return Shows(c.stars); }, 5)) << c.line;
        EXPECT_TRUE(Shows(c.from)) << c.line;
        EXPECT_TRUE(Shows(c.to)) << c.line;
    }
    Picture("RankCommand_Silver");

    // A rank that the service does not have would draw a bar no player can reach: it is refused.
    Console().Run("LeaderboardPositionScreenSetRank Multiplayer Tin 5");
    EXPECT_TRUE(StepUntil(
        [&] { return std::ranges::count(Logged.Warnings, "No rank Tin among the Multiplayer ranks") == 1; },
        5));
    Logged.Warnings.clear();
    EXPECT_TRUE(Shows("40"));
    EXPECT_FALSE(Shows("35"));
}

// From 40 % of the way from Silver to Gold, 30 % of that way more: 15 stars, to 65.
TEST_F(RankCommand, TheRankingCeremonyStartsAtTheGivenShareOfTheRank) {
    StartLocalGame(GameModeType::Singleplayer, 2, "Kettrim");
    ASSERT_TRUE(StepUntil([&] { return Console().Find("ShowLeaderboardRankingCeremony") != nullptr; }));
    Console().Run("ShowLeaderboardRankingCeremony 40 30 Silver");
    EXPECT_TRUE(StepUntil([&] { return Shows("+15"); }, 10));
    EXPECT_TRUE(Shows("65"));
    EXPECT_TRUE(Shows("30"));
    EXPECT_TRUE(Shows("80"));
    Picture("RankingCeremony_40_70");
}

// The statistics' best scores are made up for as many of the content's maps as asked, once the screen is the
// leaderboard's; elsewhere the command changes nothing.
TEST_F(RankCommand, TheMapCountMakesUpBestScoresForTheFirstMaps) {
    Console().Run("LeaderboardScreenSetMapCount 5");
    Get<FrontEndController>().PushState(FrontEndViewStateType::LeaderboardScreen);
    ASSERT_TRUE(Reaches("LeaderboardScreen"));
    auto& screen = dynamic_cast<LeaderboardViewState&>(*Get<FrontEndController>().PeekState());
    EXPECT_EQ(screen.m_DebugMapStatCount, -1) << "set before the screen was there";
    Console().Run("LeaderboardScreenSetMapCount 5");
    EXPECT_EQ(screen.m_DebugMapStatCount, 5);
    User.Press("StatisticsTabButton");
    const std::vector<std::string> maps = Get<DataProvider>().m_Maps.GetAllMapIds();
    const auto shownMaps = [&] {
        return std::ranges::count_if(maps, [&](const std::string& map) {
            return Shows(Localisation::Translate(Get<DataProvider>().m_Maps.GetDisplayLocKey(map)));
        });
    };
    Step(120);
    for (int turn = 0; turn < 6; ++turn) {
        VirtualInput::Mouse(DeviceEvent::Stroke::Move, {960, 700});
        VirtualInput::Wheel({960, 700}, -3);
        VirtualInput::Deliver();
        Step(5);
    }
    Picture("LeaderboardScreenSetMapCount_5");
    ASSERT_TRUE(StepUntil([&] { return shownMaps() >= 5; }, 20));
    for (int index = 0; index < 5; ++index)
        EXPECT_TRUE(Shows(Localisation::Translate(Get<DataProvider>().m_Maps.GetDisplayLocKey(maps[index]))))
            << maps[index];
}

} // namespace
} // namespace Corvanta
