#include "endgame/leaderboards/LeaderboardManager.h"
#include "endgame/leaderboards/LeaderboardStatsManager.h"
#include "hub/core/cloudsave/LumoraCloudSaveProvider.h"
#include "support/Frames.h"
#include "support/game/SignedInBoards.h"

#include <gtest/gtest.h>

namespace Corvanta {
namespace {

using namespace Lumora::Infrastructure::CloudSaveProvider;

/// The account's save as the hub hands it out, and every record written back.
struct FakeCloudSaves : ILumoraCloudSaveProvider, ILumoraCloudSaveStore {
    GetCloudSavesResult Reply;
    std::vector<Json::Object> Written;

    void Init(VLW::Hub::IHubProfileManager&) override {}
    Task<GetCloudSavesResult> GetCloudSaveForCurrentGameAsync(std::vector<VellowayHubGame>, int) override {
        return CompletedTask(Reply);
    }
    Task<VLW::Hub::PlayerSavesCloudSaveResult> SetCloudSaveAsync(Json::Object data) override {
        Written.push_back(data);
        return CompletedTask(VLW::Hub::PlayerSavesCloudSaveResult{});
    }
};

struct LeaderboardStatistics : testing::Test, SignedInBoards {
    FakeCloudSaves Cloud;
    CloudSaveManager CloudSaves;
    LeaderboardStatsManager Stats;

    LeaderboardStatistics() {
        CloudSaves.Construct(Cloud, Cloud);
        Stats.Construct(Boards, CloudSaves);
    }

    static VLW::Hub::CloudSave SaveOf(double hours) {
        LeaderboardStats stats;
        stats.TotalHoursPlayed = hours;
        stats.TotalGamesWon = 12;
        return {.Data = Json::ToValue(stats).as_object()};
    }
};

TEST_F(LeaderboardStatistics, ASeenSeasonIsKeptInTheAccountsSaveWithEverythingElse) {
    Cloud.Reply.OnlineSave = SaveOf(2);
    Stats.RecordSeenSeasonEnd(4);
    RunFrames(2);
    ASSERT_EQ(Cloud.Written.size(), 1u);
    const auto written = Json::FromValue<LeaderboardStats>(Json::Value(Cloud.Written[0]));
    EXPECT_EQ(written.TotalGamesWon, 12);
    EXPECT_GT(written.LastSaveTimeUTC, 0);

    Cloud.Reply.OnlineSave = VLW::Hub::CloudSave{.Data = Cloud.Written[0]};
    EXPECT_TRUE(TestServices::Await(Stats.HaveSeenSeasonEnd(4)));
    EXPECT_FALSE(TestServices::Await(Stats.HaveSeenSeasonEnd(3)));

    Hub.Account.reset();
    EXPECT_FALSE(TestServices::Await(Stats.HaveSeenSeasonEnd(4)));
}

TEST_F(LeaderboardStatistics, ACloudThatCouldNotBeReadIsNeverWrittenOverWithoutACopyHere) {
    Cloud.Reply.OnlineReadFailed = true;
    Stats.RecordSeenSeasonEnd(4);
    RunFrames(2);
    EXPECT_TRUE(Cloud.Written.empty());

    Cloud.Reply.CachedSave = SaveOf(1);
    Stats.RecordSeenSeasonEnd(4);
    RunFrames(2);
    EXPECT_EQ(Cloud.Written.size(), 1u);
}

TEST_F(LeaderboardStatistics, TheCopyWithMoreHoursWinsAndSavesComeThreeSecondsApart) {
    Cloud.Reply.OnlineSave = SaveOf(2);
    Cloud.Reply.CachedSave = SaveOf(5);
    EXPECT_EQ(TestServices::Await(Stats.GetCurrentLeaderboardStats()).TotalHoursPlayed, 5);

    Stats.SaveLeaderboardStats({});
    Stats.SaveLeaderboardStats({});
    RunFrames(1);
    EXPECT_EQ(Cloud.Written.size(), 1u);
    EXPECT_TRUE(Stats.IsSaving());
    RunSeconds(3.1);
    EXPECT_EQ(Cloud.Written.size(), 2u);
    EXPECT_FALSE(Stats.IsSaving());
}

TEST(LeaderboardGameStatistics, AGameAddsItsCountsAveragesAndTheMapsBestScore) {
    using Game = LeaderboardStatsManager::GamePlayed;
    LeaderboardStats stats;
    const Game first{.ModeName = "Singleplayer",
                     .MapName = "Kettrim",
                     .CharacterId = "C1",
                     .ColourId = "Red",
                     .LobbyMode = GameModeType::Singleplayer,
                     .IsRankedMode = true,
                     .IsWon = true,
                     .CompletedTickets = {"T1", "T2"},
                     .VisitedCities = {"Amble", "Harle"},
                     .TicketsHeld = 3,
                     .LongestRoute = 10,
                     .Points = 80};
    LeaderboardStatsManager::AddGame(stats, first);
    Game second = first;
    second.MapName = "Brennor";
    second.ModeName = "Multiplayer";
    second.LobbyMode = GameModeType::Multiplayer;
    second.IsWon = false;
    second.CompletedTickets = {"T1"};
    second.VisitedCities = {"Amble"};
    second.LongestRoute = 20;
    second.Points = 40;
    LeaderboardStatsManager::AddGame(stats, second);

    EXPECT_EQ(stats.TotalGamesPlayedSP, 1);
    EXPECT_EQ(stats.TotalGamesWonSP, 1);
    EXPECT_EQ(stats.TotalGamesPlayedMP, 1);
    EXPECT_EQ(stats.TotalGamesWonMP, 0);
    EXPECT_EQ(stats.TotalGamesWon, 1);
    EXPECT_EQ(stats.TotalTicketsCompleted, 3);
    EXPECT_EQ(stats.AllTicketsChosenCount, 6);
    // The same ticket on two maps counts twice, once under each.
    EXPECT_EQ(stats.MapTicketCompletionCounts.at("Kettrim:T1"), 1);
    EXPECT_EQ(stats.MapTicketCompletionCounts.at("Brennor:T1"), 1);
    EXPECT_EQ(stats.CityVisitCounts.at("Amble"), 2);
    EXPECT_DOUBLE_EQ(stats.LongestRouteCurrentAverage, 15);
    EXPECT_DOUBLE_EQ(stats.AverageScore, 60);
    EXPECT_EQ(stats.MapHighScores.at("Kettrim"), 80);
    EXPECT_EQ(stats.GetMostCommonlyPlayedGameMode().Name, "Singleplayer") << "ties keep the first";

    second.MapName = "Kettrim";
    LeaderboardStatsManager::AddGame(stats, second);
    EXPECT_EQ(stats.MapHighScores.at("Kettrim"), 80) << "a lower score keeps the best";
}

TEST(LeaderboardGameStatistics, TicketsPerGameRoundHalvesToEven) {
    const struct {
        int completed, games, expected;
    } cases[] = {{7, 2, 4}, {5, 2, 2}, {3, 0, 0}};
    for (const auto& test : cases) {
        LeaderboardStats stats;
        stats.TotalTicketsCompleted = test.completed;
        if (test.games > 0)
            stats.GameModePlayedTimes["Singleplayer"] = test.games;
        EXPECT_EQ(stats.GetAverageTicketsCompletedPerGame(), test.expected)
            << test.completed << "/" << test.games;
    }
}

} // namespace
} // namespace Corvanta
