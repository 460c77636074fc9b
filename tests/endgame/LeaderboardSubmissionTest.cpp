/*
 * Follows a finished game's result from the device to the leaderboards, in two settings. The first
 * runs a test server with real accounts and a game played to its end, and checks what the service
 * counts and what a device sees when boards are off or were read too early. The second scripts the
 * HTTP answers and counts the requests, to pin how often a score is sent, which failures are
 * repeated and what stays stored. Both build the same kind of pending score, which SubmitScore
 * sends with or without further attempts.
 */
#include "app/switches/Edition.h"
#include "core/time/Clock.h"
#include "endgame/leaderboards/LeaderboardCache.h"
#include "endgame/leaderboards/LeaderboardManager.h"
#include "hub/core/utils/PersistentDataManager.h"
#include "support/LogCapture.h"
#include "support/game/SignedInBoards.h"
#include "support/server/HubSignIn.h"
#include "support/server/WireGame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Corvanta {
namespace {

using Category = LeaderboardManager::LeaderboardCategory;
using Account = WirePlayer::HubAccount;
using VLW::Hub::Utils::PersistentDataManager;

/// One player's device: its hub, signed in as the account, and its leaderboard manager.
struct Device {
    // The hub gets its account and token before the manager is constructed on it. Hub is declared
    // before Boards, so it also outlives the manager that uses it.
    Device(TestServices& services, const Account& account) {
        Hub.Account.emplace().VellowayId = account.Id;
        Hub.AccountToken = account.Token;
        Boards.Construct(Hub, services.NetworkIds, nullptr);
    }

    FakeHub Hub;
    LeaderboardManager Boards;
};

/// A lobby of two people with friends, as the game holds it at the end: ann in seat 1, bo in seat 2.
LobbyData TwoSeats(const std::string& gameId, const std::string& ann, const std::string& bo) {
    LobbyData lobby;
    lobby.GameId = gameId;
    lobby.LobbyRoomData.GameMode = GameModeType::Multiplayer;
    lobby.LobbyVisibility = LobbyVisibility::InviteOnly;
    for (const auto& [id, seat] :
         {std::pair(ann, PlayerIdType::Player1), std::pair(bo, PlayerIdType::Player2)}) {
        LobbyUserData member;
        member.UserId = id;
        member.PlayerType = PlayerType::Human;
        member.PlayerIdType = seat;
        lobby.UserData.Add(id, member);
    }
    return lobby;
}

// Only seats 1 and 2 get a tally. A lobby with more seats than that has members without points.
OrderedMap<PlayerIdType, PlayerPointsTally> Points(int first, int second) {
    OrderedMap<PlayerIdType, PlayerPointsTally> points;
    points.Add(PlayerIdType::Player1, PlayerPointsTally(PlayerIdType::Player1, first, 0));
    points.Add(PlayerIdType::Player2, PlayerPointsTally(PlayerIdType::Player2, second, 0));
    return points;
}

// Each test gets a server of its own, so the scores and games of one test cannot reach the boards
// of another.
struct LeaderboardSubmissionAgainstServer : testing::Test {
    // The mode must be in the settings when the server is built, so it comes in through the
    // constructor, and a derived fixture can choose another.
    explicit LeaderboardSubmissionAgainstServer(Server::LeaderboardsMode mode = {})
        : Server([&] {
              Server::ServerSettings settings;
              settings.Leaderboards.Mode = mode;
              return settings;
          }()) {
        Services.UseServer(Server.Url());
    }

    /// A game of ann and bo on the multiplayer service, played to its end by its moves; `Played` holds it.
    std::string FinishedGame() {
        // Both references stay valid because Players is a deque: adding at its end moves no
        // element. With a vector, the second call could leave `owner` dangling.
        WirePlayer &owner = Players.emplace_back(Server.Url(), Ann),
                   &other = Players.emplace_back(Server.Url(), Bo);
        Played.emplace(std::vector{&owner, &other}, WireTable{.Speed = GameSpeed::Relaxed});
        Played->PlayUntil(0, [](const GameState& state) { return state.IsGameOver; });
        // The moves alone do not finish the game for the lobby; the owner reports it. Results are
        // sent for finished games, so this comes before the id is handed out.
        owner.Lobby("FinishesGame", {{"GameId", Played->Id()}});
        return Played->Id();
    }

    /// The final points of the game's seat, by the rules.
    int PointsOf(PlayerIdType seat) { return Played->State().FinalScores.at(seat).GetPointTotal(); }

    /// What this device sends for the game, as the game-over flow builds it.
    static LeaderboardManager::PendingScore ResultOf(const LeaderboardManager& boards, const LobbyData& lobby,
                                                     PlayerIdType me, int annPoints, int boPoints) {
        // Each device sends the points of both players, not just its own. `me` only tells which
        // seat is the sender's.
        const auto points = Points(annPoints, boPoints);
        return LeaderboardManager::CreatePendingScoreSubmission(
            lobby.GameId, LeaderboardManager::LumoraGameModeForState(lobby),
            boards.GetPlayerResultsFromCurrentGameState(lobby, &points, me));
    }

    TestServer Server;
    TestServices Services;
    std::deque<WirePlayer> Players;
    // Empty until FinishedGame has run, so PointsOf may be called only after it.
    std::optional<WireGame> Played;
    // Members are initialised in the order of their declaration. The sign-ins need a running
    // server, so both accounts must stay below Server.
    const Account Ann = SignInByMail(Server, "ann@example.org", "ann");
    const Account Bo = SignInByMail(Server, "bo@example.org", "bo");
};

TEST_F(LeaderboardSubmissionAgainstServer, AGameSentByBothPlayersCountsOnce) {
    // The game must be played first: the lobby carries its id, and the points below are read from
    // its final state.
    const LobbyData lobby = TwoSeats(FinishedGame(), Ann.Id, Bo.Id);
    // The shuffles of this table make it Ann's win.
    const int annPoints = PointsOf(PlayerIdType::Player1), boPoints = PointsOf(PlayerIdType::Player2);
    // The changes expected further down, 10 for Ann and 0 for Bo, hold only if Ann has won.
    // Stopping here tells a changed game from a fault in the counting.
    ASSERT_GT(annPoints, boPoints);
    Device ann(Services, Ann);
    const auto first = TestServices::Await(ann.Boards.SubmitScore(
        ResultOf(ann.Boards, lobby, PlayerIdType::Player1, annPoints, boPoints), true));
    ASSERT_NE(first, nullptr);

    Device bo(Services, Bo);
    const auto second = TestServices::Await(
        bo.Boards.SubmitScore(ResultOf(bo.Boards, lobby, PlayerIdType::Player2, annPoints, boPoints), true));
    ASSERT_NE(second, nullptr);
    // The second sender gets the same changes as the first. It is told what the game brought and
    // adds nothing to it.
    for (const auto& reply : {first, second}) {
        ASSERT_EQ(reply->LeaderboardChanges->size(), 2u);
        EXPECT_EQ(reply->LeaderboardChanges->at(0).VellowayId, Ann.Id);
        EXPECT_EQ(reply->LeaderboardChanges->at(0).ScoreChange, 10);
        EXPECT_EQ(reply->LeaderboardChanges->at(1).ScoreChange, 0);
    }
    const auto annRow = TestServices::Await(
        bo.Boards.GetPlayerCurrentRankingData(Category::Multiplayer, Ann.Id, std::nullopt));
    // Had the game been counted twice, the row would show 20 stars and two games.
    EXPECT_EQ(annRow->Score, 10);
    EXPECT_EQ(annRow->GamesPlayedSinceReset, 1);
}

// The boards read while the player was still signed out gave nothing; once signed in, the ranks that the
// game's end needs are asked again.
TEST_F(LeaderboardSubmissionAgainstServer, RanksReadBeforeTheSignInAreAskedAgainOnceSignedIn) {
    Edition::SetCurrent(Edition::Desktop());
    Device ann(Services, Ann);
    // The device is signed out after it was set up, so its cache makes its first requests without
    // an account or token.
    ann.Hub.Account.reset();
    ann.Hub.AccountToken.clear();
    ann.Boards.Cache().RefreshCacheNow();
    // The cache does hold a task for the overview, but one whose result is null. A cache that took
    // this for an answer would go on giving nothing after the sign-in.
    const auto before = ann.Boards.Cache().GetLeaderboardOverviewData(Category::Multiplayer);
    ASSERT_TRUE(before);
    EXPECT_EQ(TestServices::Await(*before), nullptr);

    // Same device and same cache, with no refresh in between: asking for the ranks must itself
    // lead to a new request.
    ann.Hub.Account.emplace().VellowayId = Ann.Id;
    ann.Hub.AccountToken = Ann.Token;
    const auto ranks = TestServices::Await(ann.Boards.GetRankingList(Category::Multiplayer));
    ASSERT_TRUE(ranks);
    ASSERT_FALSE(ranks->empty());
    // The list starts with the rank that needs no stars, so a new player has a rank too.
    EXPECT_EQ(ranks->front().Threshold, 0);
}

// The same server and accounts with the leaderboards switched off from the start.
struct LeaderboardsOffAgainstServer : LeaderboardSubmissionAgainstServer {
    LeaderboardsOffAgainstServer() : LeaderboardSubmissionAgainstServer(Server::LeaderboardsMode::Off) {}
};

// A lobby takes the player's stars from this row before it is created or joined.
TEST_F(LeaderboardsOffAgainstServer, ThePlayerStillHasARowOfNoStarsAndTheScreensGetNothing) {
    Device ann(Services, Ann);
    // With the boards off, this call still gives a row, with a score of 0, where the overview
    // below gives null. Code that reads the stars therefore needs no case of its own for boards
    // that are off.
    const auto row =
        TestServices::Await(ann.Boards.GetPlayerCurrentRankingDataFromCache(Category::Multiplayer));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Score, 0);
    EXPECT_EQ(TestServices::Await(ann.Boards.GetLeaderboardOverviewData(Category::Multiplayer)), nullptr);
    EXPECT_TRUE(ann.Boards.IsLeaderboardFeatureDisabled());
}

// The main menu refreshes the cache and may never look at the statistics: their refusal must not be left
// as a failed task that nobody awaits, and the statistics then read as none.
TEST_F(LeaderboardsOffAgainstServer, TheRefusedStatisticsAreSettledWhereTheyAreAsked) {
    Edition::SetCurrent(Edition::Desktop());
    // Created before the device and still alive after it, so that it also catches what is logged
    // while the device is destroyed.
    LogCapture logged;
    {
        Device ann(Services, Ann);
        ann.Boards.Cache().RefreshCacheNow();
        // The statistics are polled and not awaited, because awaiting them would hide the very
        // thing under test. Waiting until the task is done makes sure that the refusal has arrived
        // before the device goes.
        ASSERT_TRUE(TestServices::RunUntil([&] {
            const auto stats = ann.Boards.Cache().GetBackendStats();
            return stats && stats->IsDone();
        }));
        EXPECT_TRUE(ann.Boards.IsLeaderboardFeatureDisabled());
    }
    // Checked after the inner block, when the cache and its tasks are gone and a failure nobody
    // had looked at would have been reported.
    EXPECT_THAT(logged.Errors, testing::Not(testing::Contains(testing::HasSubstr("nobody awaited"))));
}

struct LeaderboardSubmission : testing::Test, SignedInBoards {
    int Submissions() const {
        // Counts by the end of the address, so other requests made by the same services do not
        // disturb the number.
        return int(std::ranges::count_if(Services.Http.Requests, [](const HttpRequest& request) {
            return request.Url.ends_with("/SubmitScoreQVTV2");
        }));
    }
};

TEST_F(LeaderboardSubmission, AServiceThatIsDownGetsExactlyThreeAttempts) {
    // A pending score is the game's id, its mode and one entry for each player: id, points and bot
    // ranking.
    const LeaderboardManager::PendingScore score{"g1", 2, {{"ann", 50, 1}, {"bo", 40, 1}}};
    const auto reply = TestServices::Await(Boards.SubmitScore(score, true));
    EXPECT_EQ(reply, nullptr);
    EXPECT_EQ(Submissions(), 3);
    // No answer came, so none is remembered for the game.
    EXPECT_FALSE(Boards.GetScoreResponseForGameID("g1"));

    // With `false` a failure is final after one attempt. The count runs on from the three above,
    // hence 4.
    TestServices::Await(Boards.SubmitScore(score, false));
    EXPECT_EQ(Submissions(), 4);
}

// The other player's device, a second behind this one, has not yet marked the game finished when this one
// sends the result, and the service refuses it until then. The next attempt waits long enough to count.
TEST_F(LeaderboardSubmission, AResultSentBeforeTheOtherDeviceHasFinishedTheGameCountsOnALaterAttempt) {
    // Measured on the clock since startup, which goes on while the reply is awaited and so brings
    // the moment about.
    const TimeSpan finishedAt = Clock::SinceStartup() + TimeSpan::FromSeconds(1);
    Services.Http.Respond = [&](const HttpRequest&) -> std::optional<HttpResponse> {
        // The refusal comes with HTTP status 200, and only the body says that it is an error. A
        // sender that looked at the HTTP status alone would take it for a success.
        if (Clock::SinceStartup() < finishedAt)
            return HttpResponse{
                .Status = 200,
                .Body =
                    R"({"Status":"Error","HubErrorCode":42,"LeaderboardErrorCode":"InvalidResultSubmission",)"
                    R"("HttpStatusCode":400,"ErrorMessage":"Only a finished game counts"})"};
        return HttpResponse{
            .Status = 200,
            .Body = R"({"Status":"OK","LeaderboardChanges":[{"VellowayId":"ann","ScoreChange":10}]})"};
    };
    const auto reply =
        TestServices::Await(Boards.SubmitScore({"g1", 6, {{"ann", 50, 1}, {"bo", 40, 1}}}, true));
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->LeaderboardChanges->front().ScoreChange, 10);
    // One refusal and one success. Attempts in quick succession would be spent within the first
    // second, so the pause between them has to reach past it.
    EXPECT_EQ(Submissions(), 2);
    EXPECT_GE(Clock::SinceStartup(), finishedAt);
}

TEST_F(LeaderboardSubmission, AReplyWithoutChangesIsAFailureThatIsNotTriedAgain) {
    // The service says OK but names no changes. It has answered, so asking again would bring
    // nothing new, unlike a service that is down.
    Services.Http.AlwaysAnswer(200, R"({"Status":"OK","LeaderboardChanges":[]})");
    EXPECT_EQ(TestServices::Await(Boards.SubmitScore({"g1", 2, {}}, true)), nullptr);
    EXPECT_EQ(Submissions(), 1);
    // The answer is remembered for the game even though the caller gets null.
    EXPECT_TRUE(Boards.GetScoreResponseForGameID("g1"));
}

TEST_F(LeaderboardSubmission, KeptScoresThatFailStayKeptInTheirOrder) {
    // The first score will be accepted and the second refused. A success before a failure shows
    // that only the score that went through is taken off the list.
    LeaderboardManager::SavePendingScoreList(
        {{"sent", 1, {{"ann", 30, 1}}}, {"refused", 6, {{"ann", 20, 1}}}});
    Services.Http.Respond = [](const HttpRequest& request) -> std::optional<HttpResponse> {
        // The quoted id in the body tells the two submissions apart.
        if (request.Body.find("\"sent\"") != std::string::npos)
            return HttpResponse{.Status = 200,
                                .Body = R"({"Status":"OK","LeaderboardChanges":[{"VellowayId":"ann"}]})"};
        return HttpResponse{.Status = 503};
    };
    // The result is the number of scores that were accepted, not the number tried.
    EXPECT_EQ(TestServices::Await(Boards.SendAnyPendingScores()), 1);
    const auto kept = Boards.GetPendingScoresFromStorage();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].GameId, "refused");
    // The stored text is compared as it stands, since kept scores are read back from it. A renamed
    // field would leave those already stored on a device unreadable.
    EXPECT_EQ(
        PersistentDataManager::GetString(LeaderboardManager::LeaderboardPendingScoresKey, ""),
        R"([{"GameId":"refused","CorvantaGameMode":6,"PlayerResults":[{"VellowayId":"ann","Score":20,"BotRanking":1}]}])");
}

TEST_F(LeaderboardSubmission, SeatsAreSentAsWhatTheyAreAndByWhoHeldThemFirst) {
    // Seat 1 stands in the lobby under a device id but goes out as "ann": the sender's own seat,
    // Player1 here, is named by the signed-in account.
    LobbyData lobby = TwoSeats("g1", "ann-device-id", "bo");
    LobbyUserData expert =
        LobbyUserData::CreateAI("AI_3", "Kit", AIPlayerType::Expert, {}, PlayerIdType::Player3);
    // To the players a disguised bot passes for a person, but the service must be told that it is
    // a bot, here an Expert sent as Hard.
    expert.PlayerType = PlayerType::DisguisedAI;
    LobbyUserData standIn =
        LobbyUserData::CreateAI("AI_4", "Moss", AIPlayerType::Easy, {}, PlayerIdType::Player4);
    // This bot took over the seat of someone who left. The result goes under "cy" and is ranked as
    // a resigned human, whatever the strength of the bot.
    standIn.ReplacedUserId = "cy";
    lobby.UserData.Add("AI_3", expert);
    lobby.UserData.Add("AI_4", standIn);
    // Seats 3 and 4 have no tally, so both are expected with 0 points and must still be in the
    // list.
    const auto points = Points(50, 40);

    const auto results = Boards.GetPlayerResultsFromCurrentGameState(lobby, &points, PlayerIdType::Player1);
    ASSERT_EQ(results.size(), 4u);
    const std::vector<std::tuple<std::string, int, CorvantaBotRanking>> expected{
        {"ann", 50, CorvantaBotRanking::HumanPlayer},
        {"bo", 40, CorvantaBotRanking::HumanPlayer},
        {"AI_3", 0, CorvantaBotRanking::Hard},
        {"cy", 0, CorvantaBotRanking::ResignedHumanPlayer}};
    // The results are compared by position, so they have to come in the order in which the members
    // were added to the lobby.
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(results[i].VellowayId, std::get<0>(expected[i]));
        EXPECT_EQ(results[i].Score, std::get<1>(expected[i]));
        EXPECT_EQ(results[i].BotRanking, std::get<2>(expected[i]));
    }
}

} // namespace
} // namespace Corvanta
