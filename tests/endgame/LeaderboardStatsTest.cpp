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

} // namespace
} // namespace Corvanta
