#include "app/storage/StorageManager.h"
#include "endgame/leaderboards/LeaderboardManager.h"
#include "endgame/leaderboards/LeaderboardStatsManager.h"
#include "engine/automation/Targets.h"
#include "frontend/MainMenuTest.h"

namespace Corvanta {
namespace {

TEST(RankProgress, IsTheWayFromTheRanksThresholdToTheNextOnesClampedAndNoneAtTheTop) {
    const std::vector<LeaderboardRank> ranks{{"Bronze", 0}, {"Silver", 100}, {"Gold", 250}};
    struct Case {
        std::string Rank;
        int Score;
        float Fraction;
        bool IsTop;
        std::string Next;
    };
    for (const Case& c : {Case{"Bronze", 50, 0.5f, false, "Silver"}, Case{"Silver", 175, 0.5f, false, "Gold"},
                          Case{"Silver", 400, 1, false, "Gold"}, Case{"Silver", 20, 0, false, "Gold"},
                          Case{"Gold", 999, 0, true, "Gold"}, Case{"Tin", 10, 0, false, ""}}) {
        const auto progress = LeaderboardManager::GetPercentageOnCurrentRank(c.Rank, c.Score, ranks);
        EXPECT_FLOAT_EQ(progress.Fraction, c.Fraction) << c.Rank << " " << c.Score;
        EXPECT_EQ(progress.IsTopRank, c.IsTop) << c.Rank;
        EXPECT_EQ(progress.Next.Name, c.Next) << c.Rank;
    }
}

/// The main menu's leaderboard parts, in an edition that has them and in one that has not.
class MainMenuLeaderboards : public MainMenuTest {
protected:
    void ToMainMenu(bool hasLeaderboards) {
        Edition edition = Edition::Desktop();
        edition.IsLeaderboardFeatureEnabled = hasLeaderboards;
        MainMenuTest::ToMainMenu(edition);
    }
};

// No edition has the leaderboards yet: a button for them would lead nowhere, so none shows.
TEST_F(MainMenuLeaderboards, ShowNoButtonWithoutTheFeatureAndNeverARankWhileSignedOut) {
    ToMainMenu(false);
    for (const char* id : {"LeaderboardButton", "LeaderboardProgressScreenButton"})
        EXPECT_FALSE(User.FindTarget(id)) << id;

    ToMainMenu(true);
    EXPECT_TRUE(User.FindTarget("LeaderboardButton"));
    EXPECT_FALSE(User.FindTarget("LeaderboardProgressScreenButton")) << "the rank is the hub's";
    User.Press("LeaderboardButton");
    ASSERT_TRUE(StepUntil([&] { return User.CurrentScreen() != "MainMenu"; }, 5));
    User.Key("Escape");
    EXPECT_TRUE(Reaches("MainMenu")) << User.CurrentScreen();
}

TEST_F(MainMenuLeaderboards, PendingScoresAreClearedOncePerInstallAndSeenSeasonsStayWithTheAccount) {
    ToMainMenu(true);
    StorageManager storage;
    storage.SetString("LeaderboardPendingScores", "[12]");
    Get<LeaderboardManager>().RunLeaderboardPendingStorageCheckAndCleardown();
    EXPECT_EQ(storage.GetString("LeaderboardPendingScores"), "");
    storage.SetString("LeaderboardPendingScores", "[13]");
    Get<LeaderboardManager>().RunLeaderboardPendingStorageCheckAndCleardown();
    EXPECT_EQ(storage.GetString("LeaderboardPendingScores"), "[13]");

    // A seen season belongs to the account's own save, so that accounts on one device never share it;
    // signed out there is none, and the device keeps nothing of it.
    Get<LeaderboardStatsManager>().RecordSeenSeasonEnd(3);
    ToMainMenu(true);
    EXPECT_FALSE(Get<LeaderboardStatsManager>().HaveSeenSeasonEnd(3).Result());
    EXPECT_EQ(StorageManager().GetString("LeaderboardSeenSeasonEnds"), "");
    EXPECT_EQ(StorageManager().GetString("LeaderboardPendingScores"), "[13]");
}

} // namespace
} // namespace Corvanta
