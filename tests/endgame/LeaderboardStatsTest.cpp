/*
 * Runs the statistics manager against a cloud that lives in memory, and checks what it writes back
 * and when. An update reads the account's save, changes the record and writes it whole, so the
 * tests watch above all that nothing already in the save is lost. The fake cloud can hold its
 * reads back, which lets several updates overlap on purpose. The last tests need no cloud: they
 * add games to a bare record and check the counts and averages.
 */
#include "endgame/leaderboards/LeaderboardManager.h"
#include "endgame/leaderboards/LeaderboardStatsManager.h"
#include "hub/core/cloudsave/LumoraCloudSaveProvider.h"
#include "rules/scoring/ScoreCalculator.h"
#include "support/Frames.h"
#include "support/game/SignedInBoards.h"
#include "support/rules/SmallGame.h"

#include <gtest/gtest.h>

namespace Corvanta {
namespace {

using namespace Lumora::Infrastructure::CloudSaveProvider;

/// The account's save as the hub hands it out, and every record written back, which becomes the save the
/// cloud hands out next. Reads can be held, to be answered with the save as it stands then.
struct FakeCloudSaves : ILumoraCloudSaveProvider, ILumoraCloudSaveStore {
    // What the next read gets. A write replaces only OnlineSave, so a cached copy or a failed-read
    // mark set by a test stays until the test changes it.
    GetCloudSavesResult Reply;
    std::vector<Json::Object> Written;
    bool HoldReads = false;
    // One promise for each read still waiting, in the order in which they were asked.
    std::vector<Promise<GetCloudSavesResult>> HeldReads;

    void Init(VLW::Hub::IHubProfileManager&) override {}
    Task<GetCloudSavesResult> GetCloudSaveForCurrentGameAsync(std::vector<VellowayHubGame>, int) override {
        if (!HoldReads)
            return CompletedTask(Reply);
        return HeldReads.emplace_back().GetTask();
    }
    Task<VLW::Hub::PlayerSavesCloudSaveResult> SetCloudSaveAsync(Json::Object data) override {
        Written.push_back(data);
        // The write is visible to the next read at once. An update that works from an older read
        // would therefore wipe out a change that can be seen here.
        Reply.OnlineSave = VLW::Hub::CloudSave{.Data = data};
        return CompletedTask(VLW::Hub::PlayerSavesCloudSaveResult{});
    }
    /// Answers the reads waiting now with the save as it stands now, as the cloud would have read it for
    /// each before any of them wrote; the reads they lead to wait for the next call.
    void AnswerReads() {
        // Copied first, because answering a read may let its update go on and write, which changes
        // Reply in the middle of the loop.
        const GetCloudSavesResult now = Reply;
        // The list is emptied before the first answer, so a read asked for by a continuation lands
        // in the new list and does not disturb the one being walked.
        for (const auto& read : std::exchange(HeldReads, {}))
            read.SetResult(now);
    }
};

// Cloud is declared before its two users. Members are destroyed in reverse order, so it outlives
// both of them.
struct LeaderboardStatistics : testing::Test, SignedInBoards {
    FakeCloudSaves Cloud;
    CloudSaveManager CloudSaves;
    LeaderboardStatsManager Stats;

    LeaderboardStatistics() {
        // The fake serves as both provider and store, so reads and writes meet in the same save.
        CloudSaves.Construct(Cloud, Cloud);
        Stats.Construct(Boards, CloudSaves);
    }

    // The hours tell one copy from another, and the 12 wins are a marker: a write that still has
    // them was built on the save and not on an empty record.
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
    // Recording is started without being awaited, so frames are run to let its read and write go
    // through.
    RunFrames(2);
    ASSERT_EQ(Cloud.Written.size(), 1u);
    const auto written = Json::FromValue<LeaderboardStats>(Json::Value(Cloud.Written[0]));
    EXPECT_EQ(written.TotalGamesWon, 12);
    EXPECT_GT(written.LastSaveTimeUTC, 0);

    Cloud.Reply.OnlineSave = VLW::Hub::CloudSave{.Data = Cloud.Written[0]};
    EXPECT_TRUE(TestServices::Await(Stats.HaveSeenSeasonEnd(4)));
    // Seasons are marked one by one: having seen the end of season 4 says nothing of season 3.
    EXPECT_FALSE(TestServices::Await(Stats.HaveSeenSeasonEnd(3)));

    // Without an account the answer is no, although the save in the fake still has the mark.
    Hub.Account.reset();
    EXPECT_FALSE(TestServices::Await(Stats.HaveSeenSeasonEnd(4)));
}

TEST_F(LeaderboardStatistics, ACloudThatCouldNotBeReadIsNeverWrittenOverWithoutACopyHere) {
    // With no online save and no copy here, the true record is unknown. Writing would put a nearly
    // empty one in its place, so nothing may be sent.
    Cloud.Reply.OnlineReadFailed = true;
    Stats.RecordSeenSeasonEnd(4);
    RunFrames(2);
    EXPECT_TRUE(Cloud.Written.empty());

    // The online read still fails, but now there is a copy to build on, and the same call does
    // write.
    Cloud.Reply.CachedSave = SaveOf(1);
    Stats.RecordSeenSeasonEnd(4);
    RunFrames(2);
    EXPECT_EQ(Cloud.Written.size(), 1u);
}

TEST_F(LeaderboardStatistics, TheCopyWithMoreHoursWinsAndSavesComeThreeSecondsApart) {
    Cloud.Reply.OnlineSave = SaveOf(2);
    Cloud.Reply.CachedSave = SaveOf(5);
    // Online has 2 hours and the cached copy 5, so the cached one is taken as the further
    // advanced.
    EXPECT_EQ(TestServices::Await(Stats.GetCurrentLeaderboardStats()).TotalHoursPlayed, 5);

    Stats.SaveLeaderboardStats({});
    Stats.SaveLeaderboardStats({});
    // The first save goes out within a frame. The second waits its turn, and IsSaving stays true
    // as long as it is pending.
    RunFrames(1);
    EXPECT_EQ(Cloud.Written.size(), 1u);
    EXPECT_TRUE(Stats.IsSaving());
    RunSeconds(3.1);
    EXPECT_EQ(Cloud.Written.size(), 2u);
    EXPECT_FALSE(Stats.IsSaving());
}

// A game can end, play time fall due and a season's end be recorded while another of them still waits for
// the cloud. Each changes the record it read and writes it whole; none may write over another's change.
TEST_F(LeaderboardStatistics, UpdatesThatOverlapKeepEachOthersChanges) {
    SmallGame game("Kettrim", 2);
    game.State.LobbyData->LobbyRoomData.MapName = "Kettrim";
    game.State.LobbyData->LobbyRoomData.GameMode = GameModeType::Singleplayer;
    ScoreCalculator::CalculateFinalScores(game.State);
    // Kept by name so that one set of updates can be started in different orders. None of them is
    // awaited.
    const std::map<std::string, std::function<void()>> updates = {
        {"game",
         [&] {
             Stats.UpdateAndSaveLeaderboardStatsForGame(game.State, GameModeType::Singleplayer,
                                                        PlayerIdType::Player1);
         }},
        {"time", [&] { Stats.UpdateTimePlayed(1800); }},
        {"season", [&] { Stats.RecordSeenSeasonEnd(4); }},
    };
    for (const auto& order : {std::vector<std::string>{"season", "time", "game"},
                              std::vector<std::string>{"game", "time", "season"}}) {
        SCOPED_TRACE(order.front() + " first");
        // Each order starts again from the same save of 2 hours and 12 wins, so the expected
        // values below are the same for both.
        Cloud.Reply.OnlineSave = SaveOf(2);
        Cloud.HoldReads = true;
        for (const std::string& update : order)
            updates.at(update)();
        // The cloud answers within a frame, quicker than the spacing between saves.
        for (int frame = 0; frame < 60 * 12; ++frame) {
            // The loop runs 720 frames, twelve seconds at sixty a second, which leaves room for
            // three saves spaced three seconds apart. Reads are answered anew in each frame, as an
            // update may ask for its read only after an earlier one is done.
            Cloud.AnswerReads();
            RunFrames(1);
        }
        EXPECT_TRUE(Cloud.HeldReads.empty());
        EXPECT_FALSE(Stats.IsSaving());

        const auto kept = Json::FromValue<LeaderboardStats>(Json::Value(Cloud.Reply.OnlineSave->Data));
        // 2 hours from the save and 1800 seconds, half an hour, make 2.5.
        EXPECT_DOUBLE_EQ(kept.TotalHoursPlayed, 2.5);
        EXPECT_EQ(kept.TotalGamesPlayedSP, 1);
        const int* mapGames = kept.MapUsageCounts.Find("Kettrim");
        EXPECT_TRUE(mapGames && *mapGames == 1);
        const bool* seen = kept.SeenSeasonPopup.Find(4);
        EXPECT_TRUE(seen && *seen);
        // The game played here may be a win or not. Taking its singleplayer wins away leaves the
        // 12 from the save in either case.
        EXPECT_EQ(kept.TotalGamesWon - kept.TotalGamesWonSP, 12) << "the record's own counts stay";
    }
}

TEST(LeaderboardGameStatistics, AGameAddsItsCountsAveragesAndTheMapsBestScore) {
    using Game = LeaderboardStatsManager::GamePlayed;
    LeaderboardStats stats;
    const Game first{.ModeName = "Singleplayer",
                     .MapName = "Kettrim",
                     .MapId = "kettrim_1",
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
    // A copy, so whatever is not set below stays as in the first game, among it the three tickets
    // held.
    Game second = first;
    second.MapName = "Brennor";
    second.MapId = "brennor_1";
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
    // Two tickets completed in the first game and one in the second make 3, while the count of
    // chosen tickets takes all those held, 3 + 3 = 6.
    EXPECT_EQ(stats.TotalTicketsCompleted, 3);
    EXPECT_EQ(stats.AllTicketsChosenCount, 6);
    // The same ticket on two maps counts twice, once under each.
    EXPECT_EQ(stats.MapTicketCompletionCounts.at("Kettrim:T1"), 1);
    EXPECT_EQ(stats.MapTicketCompletionCounts.at("Brennor:T1"), 1);
    EXPECT_EQ(stats.CityVisitCounts.at("Amble"), 2);
    // Plain averages over both games: routes (10 + 20) / 2 = 15, scores (80 + 40) / 2 = 60.
    EXPECT_DOUBLE_EQ(stats.LongestRouteCurrentAverage, 15);
    EXPECT_DOUBLE_EQ(stats.AverageScore, 60);
    EXPECT_EQ(stats.MapHighScores.at("kettrim_1"), 80) << "best scores go by the game's map id";
    EXPECT_EQ(stats.GetMostCommonlyPlayedGameMode().Name, "Singleplayer") << "ties keep the first";

    // Back on the first map with 40 points, below its best of 80.
    second.MapName = "Kettrim";
    second.MapId = "kettrim_1";
    LeaderboardStatsManager::AddGame(stats, second);
    EXPECT_EQ(stats.MapHighScores.at("kettrim_1"), 80) << "a lower score keeps the best";
}

TEST(LeaderboardGameStatistics, TicketsPerGameRoundHalvesToEven) {
    const struct {
        // 7 / 2 = 3.5 goes to 4 and 5 / 2 = 2.5 goes to 2. Rounding halves up would give 3 for the
        // second, so that case tells the two ways apart.
        int completed, games, expected;
    } cases[] = {{7, 2, 4}, {5, 2, 2}, {3, 0, 0}};
    for (const auto& test : cases) {
        LeaderboardStats stats;
        stats.TotalTicketsCompleted = test.completed;
        // The number of games is taken from the times each mode was played. Without an entry there
        // are no games, and the average must be 0 instead of a division by zero.
        if (test.games > 0)
            stats.GameModePlayedTimes["Singleplayer"] = test.games;
        EXPECT_EQ(stats.GetAverageTicketsCompletedPerGame(), test.expected)
            << test.completed << "/" << test.games;
    }
}

} // namespace
} // namespace Corvanta
