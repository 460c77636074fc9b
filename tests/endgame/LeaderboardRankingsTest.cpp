/*
 * Checks how ratings become ranks, from the manager's lookup and lobby rows through the refresh
 * timing of its cache to the text that numbers are shown as. The fixture signs in as "me" and
 * answers requests with one overview, which supplies the thresholds for the rank lookups. Ranks
 * for disguised computer players are drawn from a seeded generator, so the test checks bands and
 * repeatability instead of fixed values. The last two tests call static functions and need no
 * fixture.
 */
#include "endgame/leaderboards/LeaderboardCache.h"
#include "endgame/leaderboards/LeaderboardManager.h"
#include "endgame/leaderboards/LeaderboardUtils.h"
#include "support/Frames.h"
#include "support/game/SignedInBoards.h"

#include <gtest/gtest.h>

namespace Corvanta {
namespace {

using Category = LeaderboardManager::LeaderboardCategory;
using RankScore = LeaderboardManager::LeaderboardRankScore;

/// A board whose ranks arrive out of order, as nothing promises otherwise.
constexpr const char* kOverview =
    R"({"Status":"OK","NumEntries":3,"Rankings":[{"Name":"Gold","Threshold":100},{"Name":"Bronze","Threshold":0},)"
    R"({"Name":"Silver","Threshold":50},{"Name":"Platinum","Threshold":150},{"Name":"Emerald","Threshold":200},)"
    R"({"Name":"Sapphire","Threshold":260}]})";

struct LeaderboardRankings : testing::Test, SignedInBoards {
    LeaderboardRankings() : SignedInBoards("me") { Services.Http.AlwaysAnswer(200, kOverview); }

    static LobbyUserData Member(const std::string& id, PlayerType type, PlayerIdType seat, int rating = -1,
                                AIPlayerType difficulty = AIPlayerType::Uninitialised) {
        LobbyUserData member;
        member.UserId = id;
        member.PlayerType = type;
        member.PlayerIdType = seat;
        member.PlayerRating = rating;
        member.AIPlayerType = difficulty;
        return member;
    }

    // A new generator is built from the seed on each call, so two calls with the same seed draw
    // from the same starting state.
    std::vector<RankScore> Rankings(const LobbyData& lobby, int seed) {
        return TestServices::Await(Boards.GetRankingsForLobbyPlayers(Category::Multiplayer, lobby,
                                                                     RandomNumberGenerator(seed), true));
    }
};

TEST_F(LeaderboardRankings, ARatingOnAThresholdHasTheRankThatStartsThere) {
    // In order the thresholds are 0, 50, 100, 150, 200 and 260. So 99 is still Silver, 100 is
    // already Gold, and 900 stays in Sapphire, the last rank.
    for (const auto& [stars, rank] : std::vector<std::pair<int, std::string>>{
             {0, "Bronze"}, {75, "Silver"}, {99, "Silver"}, {100, "Gold"}, {900, "Sapphire"}})
        EXPECT_EQ(TestServices::Await(Boards.GetMultiplayerRankingForScore(stars)), rank) << stars;
}

TEST_F(LeaderboardRankings, DisguisedComputerPlayersDrawTheSameRanksFromTheSameSeedWithinTheirBand) {
    LobbyData lobby;
    lobby.LobbyRoomData.GameMode = GameModeType::Multiplayer;
    lobby.UserData.Add("bo", Member("bo", PlayerType::Human, PlayerIdType::Player2, 100));
    lobby.UserData.Add(
        "AI_1", Member("AI_1", PlayerType::DisguisedAI, PlayerIdType::Player3, -1, AIPlayerType::Expert));
    lobby.UserData.Add(
        "AI_2", Member("AI_2", PlayerType::DisguisedAI, PlayerIdType::Player4, -1, AIPlayerType::Easy));
    lobby.UserData.Add("AI_3",
                       Member("AI_3", PlayerType::AI, PlayerIdType::Player5, -1, AIPlayerType::Medium));

    const std::vector<RankScore> start = Rankings(lobby, 7);
    // Four members give three rows: AI_3 is openly a computer player and gets none.
    ASSERT_EQ(start.size(), 3u);
    EXPECT_EQ(start[0].Rank, "Gold");
    EXPECT_EQ(start[0].Score, 100);
    EXPECT_EQ(start[1].PlayerIdType, PlayerIdType::Player3);
    // Expert draws from the two highest ranks. Emerald ends at 259 because Sapphire starts at 260;
    // Sapphire has no next threshold, so its scores are capped at 460.
    EXPECT_TRUE(start[1].Rank == "Emerald"
                    ? start[1].Score >= 200 && start[1].Score <= 259
                    : start[1].Rank == "Sapphire" && start[1].Score >= 260 && start[1].Score <= 460)
        << start[1].Rank << " " << start[1].Score;
    // Easy stays in the two lowest ranks, so its score is at most 99, one below Gold.
    EXPECT_TRUE(start[2].Rank == "Bronze"
                    ? start[2].Score <= 49
                    : start[2].Rank == "Silver" && start[2].Score >= 50 && start[2].Score <= 99)
        << start[2].Rank << " " << start[2].Score;

    const std::vector<RankScore> end = Rankings(lobby, 7);
    for (size_t i = 0; i < start.size(); ++i) {
        EXPECT_EQ(end[i].Rank, start[i].Rank);
        EXPECT_EQ(end[i].Score, start[i].Score);
    }
}

TEST_F(LeaderboardRankings, TheScoresOfAGameReplaceWhatThePeopleWereShownWith) {
    const OrderedMap<std::string, LobbyUserData> users{
        {"LOCAL_PLAYER", Member("LOCAL_PLAYER", PlayerType::Human, PlayerIdType::Player1)},
        {"bo", Member("bo", PlayerType::Human, PlayerIdType::Player2)},
        {"AI_1", Member("AI_1", PlayerType::DisguisedAI, PlayerIdType::Player3)}};
    // The local player is keyed LOCAL_PLAYER in the lobby but "me" here and in the reply, so the
    // update has to match the two.
    std::vector<RankScore> shown{{"me", "Gold", 120, PlayerIdType::Player1},
                                 {"bo", "Gold", 110, PlayerIdType::Player2},
                                 {"AI_1", "Silver", 60, PlayerIdType::Player3}};
    ScoreSubmissionResponseMultiple reply;
    reply.LeaderboardChanges.emplace();
    reply.LeaderboardChanges->push_back({.VellowayId = "me", .StartingScore = 90, .PreviousRank = "Silver"});

    LeaderboardManager::AddOrUpdateScoreForPlayersFromScoreResult(reply, users, shown, Boards);
    ASSERT_EQ(shown.size(), 3u);
    // The replaced row ends up last, which moves bo to the front, so a row's index does not
    // survive the update. The new row has the score and rank from before the game, 90 and Silver.
    // bo is not in the reply and keeps 110.
    EXPECT_EQ(shown.back().PlayerIdType, PlayerIdType::Player1);
    EXPECT_EQ(shown.back().Score, 90);
    EXPECT_EQ(shown.back().Rank, "Silver");
    EXPECT_EQ(shown[0].UserID, "bo");
    EXPECT_EQ(shown[0].Score, 110);
}

TEST_F(LeaderboardRankings, EveryoneWhoLooksLikeAPersonNeedsAnEntry) {
    LobbyData lobby;
    lobby.UserData.Add("bo", Member("bo", PlayerType::Human, PlayerIdType::Player1));
    lobby.UserData.Add("AI_1", Member("AI_1", PlayerType::DisguisedAI, PlayerIdType::Player2));
    lobby.UserData.Add("AI_2", Member("AI_2", PlayerType::AI, PlayerIdType::Player3));
    const RankScore bo{"bo", "Gold", 100, PlayerIdType::Player1};
    const RankScore disguised{"AI_1", "Silver", 60, PlayerIdType::Player2};

    EXPECT_FALSE(LeaderboardUtils::HaveRankForAllHumanLikePlayers(lobby, std::nullopt));
    // bo alone is not enough, since AI_1 is disguised and passes for a person. AI_2 is a plain AI
    // and needs no entry.
    EXPECT_FALSE(LeaderboardUtils::HaveRankForAllHumanLikePlayers(lobby, std::vector{bo}));
    EXPECT_TRUE(LeaderboardUtils::HaveRankForAllHumanLikePlayers(lobby, std::vector{bo, disguised}));
}

TEST_F(LeaderboardRankings, RefreshesComeTwentySecondsApartAndLeaveThePlayersPartEmptyWhileTheFeatureIsOff) {
    auto& cache = Boards.Cache();
    // True means a refresh was started. The refused call at 5 seconds does not restart the wait,
    // so 20 seconds after the first refresh the next is allowed.
    EXPECT_TRUE(cache.RefreshCache());
    RunSeconds(5);
    EXPECT_FALSE(cache.RefreshCache());
    RunSeconds(15);
    EXPECT_TRUE(cache.RefreshCache());
    // A refresh made signed out holds only the service's refusals: signing in may refresh at once.
    Hub.Account.reset();
    // These 20 seconds make the signed-out refresh due by time alone, so the one a second after
    // signing in can only be allowed because of the sign-in.
    RunSeconds(20);
    EXPECT_TRUE(cache.RefreshCache());
    Hub.Account.emplace().VellowayId = "me";
    RunSeconds(1);
    EXPECT_TRUE(cache.RefreshCache());
    RunSeconds(1);
    EXPECT_FALSE(cache.RefreshCache());
    RunFrames(2);
    const auto overview = cache.GetLeaderboardOverviewData(Category::SinglePlayerHoF);
    ASSERT_TRUE(overview);
    ASSERT_TRUE(overview->IsSucceeded());
    EXPECT_EQ(overview->Result()->NumEntries, 3);
    EXPECT_TRUE(cache.GetLeaderboardTopFewEntriesData(Category::Multiplayer));
    // A caller has to expect this part to be empty although the others are filled.
    EXPECT_FALSE(cache.GetPlayerCurrentRankingData(Category::Multiplayer));
    EXPECT_TRUE(cache.IsCacheUpdating().IsDone());
}

TEST(LeaderboardCacheRows, AGamesChangeIsWrittenIntoThePlayersRow) {
    LeaderboardResponseItem row;
    row.Score = 30;
    row.DisplayName = "Ann";
    LeaderboardManager::LeaderboardCache::UpdateLeaderboardResponseItemFromScoreChange(
        {.StartingScore = 30,
         .ScoreChange = 4,
         .UpdatedPosition = 12,
         .UpdatedRank = "Silver",
         .GamesPlayed = 9},
        row);
    // 30 plus the change of 4. DisplayName is not part of the change and has to survive it.
    EXPECT_EQ(row.Score, 34);
    EXPECT_EQ(row.Position, 12);
    EXPECT_EQ(row.Ranking, "Silver");
    EXPECT_EQ(row.GamesPlayedSinceReset, 9);
    EXPECT_EQ(row.DisplayName, "Ann");
}

TEST(LeaderboardNumbers, StarsAreGroupedAndHalvesRoundToEven) {
    EXPECT_EQ(LeaderboardUtils::NumberToText(1234567), "1,234,567");
    EXPECT_EQ(LeaderboardUtils::NumberToText(-1234), "-1,234");
    EXPECT_EQ(LeaderboardUtils::NumberToText(999), "999");
    // A whole number gets no decimals, a floating-point one gets two.
    EXPECT_EQ(LeaderboardUtils::NumberToText(1234.5), "1,234.50");
    // A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. -0.4 rounds to zero and
    // must lose its sign.
    EXPECT_EQ(LeaderboardUtils::NumberToTextRounded(2.5), "2");
    EXPECT_EQ(LeaderboardUtils::NumberToTextRounded(3.5), "4");
    EXPECT_EQ(LeaderboardUtils::NumberToTextRounded(-0.4), "0");
}

} // namespace
} // namespace Corvanta
