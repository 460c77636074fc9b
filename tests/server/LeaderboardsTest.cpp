#include "core/Random.h"
#include "core/data/Lists.h"
#include "core/time/Clock.h"
#include "rules/scoring/Placing.h"
#include "server/leaderboards/Standings.h"
#include "server/storage/Database.h"
#include "support/LogCapture.h"
#include "support/server/FuzzRounds.h"
#include "support/server/TestServer.h"
#include "support/server/Wire.h"
#include "support/server/WireGame.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

namespace Corvanta {
namespace {

using Json::Array;
using Json::Object;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kSolo = "corvanta_singleplayer";
constexpr const char* kOnline = "corvanta_multiplayer";

Server::ServerSettings WithBoards(Server::LeaderboardSettings boards) {
    Server::ServerSettings settings;
    settings.Leaderboards = boards;
    return settings;
}

/// The leaderboard service on the wire, as the game's client calls it, with accounts of the hub.
struct Leaderboards : testing::Test {
    explicit Leaderboards(Server::LeaderboardSettings boards = {}) : Server(WithBoards(boards)) {}

    TestServer Server;
    WireClient Client{Server.Url()};
    const WirePlayer::HubAccount Ann = SignIn("ann"), Bo = SignIn("bo");

    WirePlayer::HubAccount SignIn(const std::string& name) {
        return SignInByMail(Server.Url(), Server.Store(), name + "@example.org", name);
    }

    Object Call(const std::string& endpoint, const WirePlayer::HubAccount& caller, Object body = {}) {
        body["Token"] = caller.Token;
        return Send(endpoint, body);
    }

    Object Send(const std::string& endpoint, const Object& body) {
        const WireReply reply = Client.Send("POST", "/leaderboards/" + endpoint, Json::Serialize(body));
        EXPECT_EQ(reply.Status, 200) << endpoint << ": " << reply.Body;
        return reply.Parsed().as_object();
    }

    /// "OK", the leaderboard error's name, or the hub error's number.
    static std::string OutcomeOf(const Object& reply) {
        if (reply.at("Status") == "OK")
            return "OK";
        if (reply.at("HubErrorCode") != 42)
            return fmt::format("hub {0}", reply.at("HubErrorCode").as_int64());
        return std::string(reply.at("LeaderboardErrorCode").as_string());
    }

    static Object Seat(const std::string& id, int score, int ranking = 1) {
        return {{"BotRanking", ranking}, {"VellowayId", id}, {"Score", score}};
    }

    static Object Result(const std::string& game, int mode, Array scores) {
        return {{"GameId", game},
                {"GameMode", mode},
                {"Scores", std::move(scores)},
                {"LeaderboardResultLimit", 10}};
    }

    /// The result that the rules give a single-player game of the player, sent with its moves.
    static Object SoloResult(const WirePlayer::HubAccount& player, const SoloGame& game) {
        return game.Result(player.Id);
    }

    /// The first seed from `from` whose single-player game its player, at the first seat, wins on points
    /// alone.
    static int WinningSeed(const std::string& gameId, int computers, int from = 1) {
        for (int seed = from;; ++seed) {
            const std::vector<int> scores = SoloGame(gameId, computers, seed).Scores();
            if (std::ranges::count_if(scores, [&](int score) { return score >= scores.front(); }) == 1)
                return seed;
        }
    }

    /// A game id stands for the same play each time, and each id for a play of its own, since a play
    /// counts once.
    SoloGame& WonSoloGame(const std::string& gameId, int computers = 1) {
        auto [seed, isNew] = SoloSeeds.try_emplace({gameId, computers}, 0);
        if (isNew) {
            seed->second = WinningSeed(gameId, computers, NextSoloSeed);
            NextSoloSeed = seed->second + 1;
        }
        return SoloGames.emplace_back(gameId, computers, seed->second);
    }

    /// A single-player game that the player wins against one computer player, sent as the rules give it.
    Object Solo(const WirePlayer::HubAccount& player, const std::string& gameId) {
        return Call("SubmitScoreQVTV2", player, SoloResult(player, WonSoloGame(gameId)));
    }

    Object Row(const WirePlayer::HubAccount& caller, const std::string& player, Object args = {}) {
        args.emplace("LeaderboardId", kOnline);
        args["PlayerId"] = player;
        return Call("LeaderboardPlayerPosition", caller, args);
    }

    /// A lobby of these accounts, each in the next seat, that has begun.
    std::string StartedGame(const std::vector<WirePlayer::HubAccount>& accounts, Object setUp = {}) {
        WirePlayer owner(Server.Url(), accounts.front());
        const std::string game =
            owner.Create({{"UserData", Object{{"PlayerIdType", 1}}}, {"LobbyData", std::move(setUp)}});
        for (int seat = 1; seat < Count(accounts); ++seat)
            EXPECT_EQ(WirePlayer(Server.Url(), accounts[seat])
                          .Join(game, {{"UserData", Object{{"PlayerIdType", seat + 1}}}})
                          .Status,
                      200);
        owner.Lobby("StartsGame", {{"GameId", game}});
        return game;
    }

    /// A live game of these accounts, each in the next seat, that has begun; its moves are played by
    /// `PlayToTheEnd`.
    WireGame& StartedLiveGame(const std::vector<WirePlayer::HubAccount>& accounts,
                              WireTable table = {.Speed = GameSpeed::Relaxed}) {
        std::vector<WirePlayer*> players;
        for (const auto& account : accounts)
            players.push_back(&Players.emplace_back(Server.Url(), account));
        return Games.emplace_back(players, table);
    }

    static void PlayToTheEnd(WireGame& game) {
        game.PlayOn([](const GameState& state) { return state.IsGameOver; });
    }

    /// A live game played to its end, which its first player wins on points alone and its last player
    /// marks finished. A table whose shuffles give another winner is left unplayed.
    std::string FinishedGame(const std::vector<WirePlayer::HubAccount>& accounts) {
        for (int seed = 1;; ++seed) {
            WireGame& game = StartedLiveGame(accounts, {.Speed = GameSpeed::Relaxed, .Seed = seed});
            game.Prepare([](const GameState& state) { return state.IsGameOver; });
            const std::vector<int> scores = ScoresOf(game.Id());
            if (std::ranges::count_if(scores, [&](int score) { return score >= scores.front(); }) != 1)
                continue;
            PlayToTheEnd(game);
            WirePlayer(Server.Url(), accounts.back()).Lobby("FinishesGame", {{"GameId", game.Id()}});
            return game.Id();
        }
    }

    /// The final scores that the rules give the game played here, seat by seat from the first.
    std::vector<int> ScoresOf(const std::string& gameId) {
        WireGame& game = *std::ranges::find_if(Games, [&](WireGame& each) { return each.Id() == gameId; });
        return Transform(game.State().FinalScores.Values(),
                         [](const PlayerPointsTally& tally) { return tally.GetPointTotal(); });
    }

    /// The result that the rules give a game of these accounts, each in the next seat.
    Object RulesResult(const std::string& gameId, const std::vector<WirePlayer::HubAccount>& accounts,
                       int mode = 2) {
        const std::vector<int> scores = ScoresOf(gameId);
        Array seats;
        for (size_t seat = 0; seat < accounts.size(); ++seat)
            seats.push_back(Seat(accounts[seat].Id, scores.at(seat)));
        return Result(gameId, mode, std::move(seats));
    }

    std::deque<WirePlayer> Players;
    std::deque<WireGame> Games;
    std::deque<SoloGame> SoloGames;
    /// The seed of each won game's id and computer players, and the first that none has taken yet.
    std::map<std::pair<std::string, int>, int> SoloSeeds;
    int NextSoloSeed = 1;

    static std::vector<int> Field(const Array& changes, std::string_view name) {
        return Transform(changes, [&](const Json::Value& change) { return int(change.at(name).as_int64()); });
    }
};

TEST(LeaderboardStars, PlacesEarnEvenStepsHalfToEvenAndRanksHoldThroughTheirGrace) {
    using Server::StarsForPlace;
    const std::vector<std::pair<int, std::vector<int>>> games{
        {1, {0}},
        {2, {10, -10}},
        {3, {10, 0, -10}},
        {4, {10, 3, -3, -10}},
        {5, {10, 5, 0, -5, -10}},
        {9, {10, 8, 5, 2, 0, -2, -5, -8, -10}},
    };
    for (const auto& [seats, stars] : games)
        for (int place = 1; place <= seats; ++place)
            EXPECT_EQ(StarsForPlace(place, seats), stars[place - 1]) << place << " of " << seats;
    EXPECT_THAT(Server::PlacesOf({50, 80, 50, 20}), ElementsAre(2, 1, 2, 4));

    // Never below 0; a higher rank, once reached, holds for its three games of grace and no longer.
    Server::Standing standing;
    const auto play = [&](int stars) {
        standing = Server::AfterGame(standing, stars);
        return std::tuple(standing.Stars, standing.Rank, standing.Grace);
    };
    EXPECT_EQ(play(-10), std::tuple(0, "Bronze", 0));
    standing.Stars = 25;
    EXPECT_EQ(play(10), std::tuple(35, "Silver", 3));
    EXPECT_EQ(play(-10), std::tuple(30, "Silver", 2));
    EXPECT_EQ(play(-10), std::tuple(30, "Silver", 1));
    EXPECT_EQ(play(-10), std::tuple(30, "Silver", 0));
    EXPECT_EQ(play(-10), std::tuple(20, "Bronze", 0));
    standing.Stars = 345;
    standing.Rank = "Emerald";
    EXPECT_EQ(play(10), std::tuple(355, "Sapphire", 3));
}

TEST(LeaderboardStars, SeasonsRunTheirDaysThenBreakForADay) {
    const DateTime start = DateTime::FromDate(2025, 1, 6);
    const Server::SeasonCalendar calendar{start, 28};
    EXPECT_EQ(calendar.SeasonAt(start - TimeSpan::FromDays(3)), 1);
    EXPECT_EQ(calendar.EndOf(1), DateTime::FromDate(2025, 2, 3));
    EXPECT_EQ(calendar.ResetAfter(1), DateTime::FromDate(2025, 2, 4));
    EXPECT_FALSE(calendar.IsInBreak(DateTime::FromDate(2025, 2, 2, 23)));
    EXPECT_TRUE(calendar.IsInBreak(DateTime::FromDate(2025, 2, 3, 1)));
    EXPECT_EQ(calendar.SeasonAt(DateTime::FromDate(2025, 2, 3, 23)), 1);
    EXPECT_EQ(calendar.SeasonAt(DateTime::FromDate(2025, 2, 4)), 2);
    EXPECT_FALSE(calendar.IsInBreak(DateTime::FromDate(2025, 2, 4)));
}

TEST_F(Leaderboards, ALiveGameCountsOnceForEachAccountWhoeverSendsItAndHowOften) {
    const LogCapture log;
    const WirePlayer::HubAccount third = SignIn("cy");
    const std::string game = FinishedGame({Ann, Bo});
    const std::vector<int> points = ScoresOf(game);
    const int annPoints = points[0], boPoints = points[1];
    const Object result = RulesResult(game, {Ann, Bo});

    // Refused, and the stars unmoved.
    Object stranger = result;
    stranger["Scores"] = Array{Seat(Ann.Id, annPoints), Seat(third.Id, boPoints)};
    EXPECT_EQ(OutcomeOf(Call("SubmitScoreQVTV2", third, result)), "InvalidResultSubmission");
    EXPECT_EQ(OutcomeOf(Call("SubmitScoreQVTV2", Ann, stranger)), "InvalidResultSubmission");
    EXPECT_EQ(OutcomeOf(Send("SubmitScoreQVTV2", result)), "hub 9");
    EXPECT_EQ(OutcomeOf(Call("SubmitScoreQVTV2", {Ann.Id, "forged"}, result)), "hub 2");
    EXPECT_EQ(OutcomeOf(Row(Ann, Ann.Id)), "UserNotFound");

    const Object first = Call("SubmitScoreQVTV2", Ann, result);
    ASSERT_EQ(OutcomeOf(first), "OK") << first;
    const Array changes = first.at("LeaderboardChanges").as_array();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].at("VellowayId").as_string(), Ann.Id);
    EXPECT_EQ(Field(changes, "ScoreChange"), (std::vector{10, 0}));
    EXPECT_EQ(Field(changes, "GamesPlayed"), (std::vector{1, 1}));
    EXPECT_EQ(Field(changes, "PreviousPosition"), (std::vector{1, 1}));
    EXPECT_EQ(Field(changes, "UpdatedPosition"), (std::vector{1, 2}));
    EXPECT_EQ(Field(changes, "TieBreakerChange"), (std::vector{1, 0}));
    EXPECT_EQ(changes[0].at("DidWin"), true);
    EXPECT_EQ(changes[1].at("PreviousRank"), "Bronze");
    EXPECT_EQ(changes[0].at("UpdatedRank"), "Bronze");
    const Object info = changes[0].at("LeaderboardInfo").as_object();
    EXPECT_EQ(info.at("LeaderboardId"), kOnline);
    EXPECT_EQ(info.at("Version"), 18); // 2026-06-01 is in the eighteenth season from 2025-01-06
    EXPECT_TRUE(info.at("Timestamp").as_string().ends_with("Z"));
    const Array top = first.at("UpdatedLeaderboard").at("Items").as_array();
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].at("DisplayName"), "ann");
    EXPECT_EQ(top[0].at("Position"), 1);
    EXPECT_EQ(top[1].at("Score"), 0);

    // The other player and a retry hear the same, and nothing moves again.
    EXPECT_EQ(Call("SubmitScoreQVTV2", Bo, result).at("LeaderboardChanges"), changes);
    EXPECT_EQ(Call("SubmitScoreQVTV2", Ann, result).at("LeaderboardChanges"), changes);
    // What the result says is compared, the reply's length and the order of its seats aside: one that says
    // otherwise is refused and noted.
    const struct {
        const char* What;
        Array Scores;
        int Limit;
        bool Differs;
    } later[] = {
        {"another score", {Seat(Ann.Id, annPoints - 1), Seat(Bo.Id, boPoints)}, 10, true},
        {"another winner", {Seat(Ann.Id, boPoints), Seat(Bo.Id, annPoints)}, 10, true},
        {"a seat of another kind", {Seat(Ann.Id, annPoints), Seat(Bo.Id, boPoints, 2)}, 10, true},
        {"another seat's id", {Seat(Ann.Id, annPoints), Seat(Bo.Id + "x", boPoints)}, 10, true},
        {"a seat fewer", {Seat(Ann.Id, annPoints)}, 10, true},
        {"the seats in another order", {Seat(Bo.Id, boPoints), Seat(Ann.Id, annPoints)}, 10, false},
        {"a longer reply", {Seat(Ann.Id, annPoints), Seat(Bo.Id, boPoints)}, 50, false},
    };
    for (const auto& each : later) {
        Object differing = result;
        differing["Scores"] = each.Scores;
        differing["LeaderboardResultLimit"] = each.Limit;
        // The log says a text again only once a minute has passed.
        Clock::Advance(TimeSpan::FromMinutes(2));
        const size_t before = log.Errors.size();
        const Object reply = Call("SubmitScoreQVTV2", Bo, differing);
        const std::vector<std::string> noted(log.Errors.begin() + std::ptrdiff_t(before), log.Errors.end());
        if (each.Differs) {
            EXPECT_EQ(OutcomeOf(reply), "InvalidResultSubmission") << each.What;
            EXPECT_THAT(noted,
                        ElementsAre("A later result of a game differs from the one counted, and is refused"))
                << each.What;
        } else {
            EXPECT_EQ(reply.at("LeaderboardChanges"), changes) << each.What;
            EXPECT_THAT(noted, IsEmpty()) << each.What;
        }
    }
    const Object own = Call("SubmitScoreQVT", Bo, result);
    EXPECT_EQ(own.at("LeaderboardChange"), changes[1]);

    const Object ann = Row(Bo, Ann.Id), bo = Row(Ann, Bo.Id);
    EXPECT_EQ(ann.at("Score"), 10);
    EXPECT_EQ(ann.at("Ranking"), "Bronze");
    EXPECT_EQ(ann.at("GamesPlayedSinceReset"), 1);
    EXPECT_EQ(ann.at("TieBreakerValue"), 1);
    EXPECT_EQ(ann.at("Position"), 1);
    EXPECT_EQ(bo.at("Score"), 0);
    EXPECT_EQ(bo.at("GamesPlayed"), 1);
    EXPECT_EQ(bo.at("Position"), 2);
}

TEST_F(Leaderboards, AResultMustNameTheFinishedTablesSeatsAsTheyAre) {
    const WirePlayer::HubAccount cy = SignIn("cy");
    const std::string running = StartedGame({Ann, Bo});
    const std::string game = FinishedGame({Ann, Bo, cy});
    const std::string waiting =
        WirePlayer(Server.Url(), Ann).Create({{"UserData", Object{{"PlayerIdType", 1}}}});
    const Array seats{Seat(Ann.Id, 90), Seat(Bo.Id, 80), Seat(cy.Id, 70)};
    const struct {
        Object result;
        const char* outcome;
    } cases[] = {
        {Result(running, 2, {Seat(Ann.Id, 90), Seat(Bo.Id, 80)}), "InvalidResultSubmission"},
        {Result(waiting, 2, {Seat(Ann.Id, 90)}), "InvalidResultSubmission"},
        {Result("nowhere", 2, seats), "InvalidResultSubmission"},
        {Result(game, 2, {Seat(Ann.Id, 90), Seat(Bo.Id, 80)}), "InvalidResultSubmission"},
        {Result(game, 2, {Seat(Ann.Id, 90), Seat(Bo.Id, 80), Seat(cy.Id, 70, 4)}), "InvalidResultSubmission"},
        {Result(game, 2, {Seat(Ann.Id, 90), Seat(Bo.Id, 80), Seat(Bo.Id, 70)}), "InvalidResultSubmission"},
        {Result(game, 3, seats), "InvalidResultSubmission"},
        {Result(game, 1, seats), "InvalidResultSubmission"},
        {Result(game, 2, {}), "InvalidResultSubmission"},
        {{{"GameId", game}, {"GameMode", "six"}, {"Scores", seats}}, "Unknown"},
        {{{"GameId", game}, {"GameMode", 6}, {"Scores", Object()}}, "Unknown"},
    };
    for (const auto& [result, outcome] : cases)
        EXPECT_EQ(OutcomeOf(Call("SubmitScoreQVTV2", Ann, result)), outcome) << result;
    EXPECT_EQ(Call("LeaderboardRange", Ann, {{"LeaderboardId", kOnline}, {"Position", 0}, {"Limit", 10}})
                  .at("Items"),
              Array());
    // The rules' result under another mode than the table's (a friends' table) would fix the game, and the
    // true one would then be refused.
    for (const int otherMode : {6, 5, 1})
        EXPECT_EQ(OutcomeOf(Call("SubmitScoreQVTV2", cy, RulesResult(game, {Ann, Bo, cy}, otherMode))),
                  "InvalidResultSubmission")
            << otherMode;
    // Any member may send the result that the rules give, as five seats allow.
    const Object reply = Call("SubmitScoreQVTV2", cy, RulesResult(game, {Ann, Bo, cy}, 2));
    const auto places = Server::PlacesOf(ScoresOf(game));
    EXPECT_EQ(Field(reply.at("LeaderboardChanges").as_array(), "ScoreChange"),
              Transform(places, [](int place) { return std::max(0, Server::StarsForPlace(place, 3)); }));
}

// The server works out a game's result from its stored moves: a result that says otherwise, or one of a
// game that its moves have not ended, is refused and noted, and nothing of it is kept.
TEST_F(Leaderboards, AResultThatTheMovesDoNotGiveIsRefusedAndNothingCounts) {
    const LogCapture log;
    const std::string game = FinishedGame({Ann, Bo});
    const std::vector<int> points = ScoresOf(game);
    // A long-distance table's result is taken while it is in play.
    WireGame& unended = StartedLiveGame({Ann, Bo}, {.Speed = GameSpeed::OneDay});
    unended.PlayUntil(0, [](const GameState& state) { return state.TurnStartCount > 2; });
    const struct {
        const char* What;
        Object Result;
    } cases[] = {
        {"a higher score", Result(game, 2, {Seat(Ann.Id, points[0] + 1), Seat(Bo.Id, points[1])})},
        {"a loser's higher score", Result(game, 2, {Seat(Ann.Id, points[0]), Seat(Bo.Id, points[0] + 1)})},
        {"another winner", Result(game, 2, {Seat(Ann.Id, points[1]), Seat(Bo.Id, points[0])})},
        {"a game its moves have not ended", Result(unended.Id(), 2, {Seat(Ann.Id, 50), Seat(Bo.Id, 40)})},
    };
    for (const auto& [what, result] : cases) {
        Clock::Advance(TimeSpan::FromMinutes(2));
        const size_t before = log.Errors.size();
        EXPECT_EQ(OutcomeOf(Call("SubmitScoreQVTV2", Bo, result)), "InvalidResultSubmission") << what;
        EXPECT_EQ(log.Errors.size(), before + 1) << what;
    }
    EXPECT_EQ(OutcomeOf(Row(Ann, Ann.Id)), "UserNotFound");
    EXPECT_EQ(OutcomeOf(Row(Ann, Bo.Id)), "UserNotFound");
    const auto known =
        Call("GameInfo", Ann, {{"GameIds", Array{game, unended.Id()}}}).at("GameInfo").as_array();
    EXPECT_EQ(known[0].at("DoesExist"), false);
    EXPECT_EQ(known[1].at("DoesExist"), false);

    // The result that the moves give counts, its winner first.
    const Object counted = Call("SubmitScoreQVTV2", Bo, RulesResult(game, {Ann, Bo}));
    EXPECT_EQ(Field(counted.at("LeaderboardChanges").as_array(), "ScoreChange"), (std::vector{10, 0}));
}

// Nobody marks a long-distance game finished: at its end each player gives up the seat on the way out. Its
// result counts while the table is still in play, and the players' leaving changes nothing after it.
TEST_F(Leaderboards, ALongDistanceGameCountsWhileItsTableIsStillInPlay) {
    const struct {
        GameSpeed Timer;
        bool Counts;
    } tables[] = {{GameSpeed::Normal, false}, {GameSpeed::OneDay, true}, {GameSpeed::TwoDays, true}};
    for (const auto& [timer, counts] : tables) {
        WireGame& table = StartedLiveGame({Ann, Bo}, {.Speed = timer});
        PlayToTheEnd(table);
        const std::string& game = table.Id();
        const Object result = RulesResult(game, {Ann, Bo});
        const Array& scores = result.at("Scores").as_array();
        const Object reply = Call("SubmitScoreQVTV2", Bo, result);
        ASSERT_EQ(OutcomeOf(reply), counts ? "OK" : "InvalidResultSubmission") << int(timer);
        if (!counts)
            continue;
        const Array changes = reply.at("LeaderboardChanges").as_array();
        for (const auto& player : {Ann, Bo})
            EXPECT_EQ(Call("ResignGameQvt", player, Result(game, 2, scores)).at("LeaderboardChange"),
                      changes[player.Id == Ann.Id ? 0 : 1]);
    }
    EXPECT_EQ(Row(Ann, Ann.Id).at("GamesPlayed"), 2);
    EXPECT_EQ(Row(Ann, Bo.Id).at("GamesPlayed"), 2);
}

// Whenever a seat is handed to the computer, the game that the server keeps is the one that its stored moves
// give, which every device plays too: after a restart, which plays them again from the rows, the server
// takes every move that the devices make, which play on with the lobby as they last heard of it, to the
// game's end, and the result that the rules give counts.
TEST_F(Leaderboards, AGameWithASeatHandedOverAtAnyPointIsItsStoredMovesToItsEndAndItsResultCounts) {
    const WirePlayer::HubAccount cy = SignIn("cy");
    using Phase = GamePhaseType;
    const struct {
        const char* name;
        PlayerIdType seat;
        std::function<bool(const GameState&)> isDue; ///< None: before the game's creation.
    } cases[] = {
        {"before the creation", PlayerIdType::Player3, {}},
        {"while the turn order is shown", PlayerIdType::Player3,
         [](const GameState& state) {
             return state.GamePhase == Phase::ShowingPlayerOrder &&
                    state.IsReadyToPlay.GetData(PlayerIdType::Player1);
         }},
        {"in the ticket choice", PlayerIdType::Player3,
         [](const GameState& state) {
             return state.GamePhase == Phase::ChoosingInitialDestinationCards &&
                    !state.IsInitialTicketsChosen.GetData(PlayerIdType::Player3);
         }},
        {"in the middle of the game", PlayerIdType::Player3,
         [](const GameState& state) { return state.TurnStartCount > 6; }},
        {"the owner's, while the turn order is shown", PlayerIdType::Player1,
         [](const GameState& state) { return state.GamePhase == Phase::ShowingPlayerOrder; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool isOwner = c.seat == PlayerIdType::Player1;
        const WirePlayer::HubAccount &leaving = isOwner ? Ann : cy, &asker = isOwner ? Bo : Ann;
        WireGame& table = StartedLiveGame({Ann, Bo, cy});
        const std::string& game = table.Id();
        if (c.isDue)
            table.PlayUntil(0, c.isDue);
        ASSERT_EQ(
            WirePlayer(Server.Url(), asker)
                .Call("LeavesGameAndReplaceWithAi", {{"GameId", game},
                                                     {"UserId", leaving.Id},
                                                     {"AiId", "AI_" + leaving.Id},
                                                     {"AiUserData", Object{{"PlayerIdType", int(c.seat)},
                                                                           {"PlayerType", 3},
                                                                           {"ReplacedUserId", leaving.Id}}}})
                .Status,
            200)
            << c.name;
        table.HandOver(c.seat);
        if (!c.isDue) {
            // The owner's device creates the game as the lobby started.
            ASSERT_EQ(table.Send(0).Status, 200) << c.name;
            table.Follow();
        }
        const int turns = table.State().TurnStartCount + 2;
        table.PlayOn([&](const GameState& state) { return state.TurnStartCount > turns; });
        Server.Stop();
        Server.Start();
        Client.Reconnect();
        for (WirePlayer& player : Players)
            player.Reconnect();
        PlayToTheEnd(table);
        WirePlayer(Server.Url(), Bo).Lobby("FinishesGame", {{"GameId", game}});

        const std::vector<int> scores = ScoresOf(game);
        Array seats;
        for (const auto& [index, account] : {std::pair(0, Ann), std::pair(1, Bo), std::pair(2, cy)})
            seats.push_back(Seat(account.Id, scores[size_t(index)], account.Id == leaving.Id ? 2 : 1));
        const Object counted = Call("SubmitScoreQVTV2", Bo, Result(game, 2, seats));
        EXPECT_EQ(OutcomeOf(counted), "OK") << c.name << ": " << counted;
    }
}

TEST_F(Leaderboards, AResignationCountsLastOnceAndTheFinalResultSkipsIt) {
    const WirePlayer::HubAccount cy = SignIn("cy");
    const std::string waiting =
        WirePlayer(Server.Url(), Ann).Create({{"UserData", Object{{"PlayerIdType", 1}}}});
    const Object before = Call("ResignGameQvt", Ann, Result(waiting, 2, {Seat(Ann.Id, 0)}));
    EXPECT_EQ(OutcomeOf(before), "OK");
    EXPECT_FALSE(before.contains("LeaderboardChange"));

    // Cy leaves a game of three, and a computer player takes the seat.
    WireGame& table = StartedLiveGame({Ann, Bo, cy});
    const std::string& game = table.Id();
    table.PlayUntil(0, [](const GameState& state) { return state.TurnStartCount > 0; });
    const Object resign = Result(game, 2, {Seat(Ann.Id, 0), Seat(Bo.Id, 0), Seat(cy.Id, 0)});
    EXPECT_EQ(OutcomeOf(Call("ResignGameQvt", SignIn("di"), resign)), "InvalidResultSubmission");
    const Object resigned = Call("ResignGameQvt", cy, resign);
    EXPECT_EQ(resigned.at("LeaderboardChange").at("ScoreChange"), 0);
    EXPECT_EQ(resigned.at("LeaderboardChange").at("GamesPlayed"), 1);
    EXPECT_EQ(Call("ResignGameQvt", cy, resign).at("LeaderboardChange"), resigned.at("LeaderboardChange"));
    WirePlayer(Server.Url(), cy)
        .Lobby("LeavesGameAndReplaceWithAi",
               {{"GameId", game},
                {"UserId", cy.Id},
                {"AiId", "AI_cy"},
                {"AiUserData", Object{{"PlayerIdType", 3}, {"PlayerType", 2}, {"ReplacedUserId", cy.Id}}}});
    table.HandOver(PlayerIdType::Player3);
    PlayToTheEnd(table);
    WirePlayer(Server.Url(), Bo).Lobby("FinishesGame", {{"GameId", game}});

    // Cy has already counted, last, whatever the points say, and has left the table.
    const std::vector<int> scores = ScoresOf(game);
    const Object points =
        Result(game, 2, {Seat(Ann.Id, scores[0]), Seat(Bo.Id, scores[1]), Seat(cy.Id, scores[2], 2)});
    EXPECT_EQ(OutcomeOf(Call("SubmitScoreQVTV2", cy, points)), "InvalidResultSubmission");
    const Object final = Call("SubmitScoreQVTV2", Bo, points);
    ASSERT_EQ(OutcomeOf(final), "OK") << final;
    const Array changes = final.at("LeaderboardChanges").as_array();
    const auto places = Server::PlacesOf(scores);
    EXPECT_EQ(Field(changes, "ScoreChange"),
              (std::vector{std::max(0, Server::StarsForPlace(places[0], 3)),
                           std::max(0, Server::StarsForPlace(places[1], 3)), 0}));
    EXPECT_EQ(changes[2], resigned.at("LeaderboardChange"));
    for (const auto& player : {Ann, Bo, cy})
        EXPECT_EQ(Row(Ann, player.Id).at("GamesPlayed"), 1);

    // A single-player game has no lobby: the player counts last against the computers, once.
    const Object solo = Result("solo-1", 1, {Seat(Ann.Id, 0), Seat("AI_1", 0, 5)});
    const Object gaveUp = Call("ResignGameQvt", Ann, solo);
    EXPECT_EQ(gaveUp.at("LeaderboardChange").at("LeaderboardInfo").at("LeaderboardId"), kSolo);
    EXPECT_EQ(Call("ResignGameQvt", Ann, solo).at("LeaderboardChange"), gaveUp.at("LeaderboardChange"));
    EXPECT_EQ(Solo(Ann, "solo-1").at("LeaderboardChanges"), Array{gaveUp.at("LeaderboardChange")});
    EXPECT_EQ(Call("LeaderboardStatisticsForUser", Ann, {{"VellowayId", Ann.Id}, {"ClientGame", "Corvanta"}})
                  .at("Statistics")
                  .at(kSolo)
                  .at("GamesPlayed"),
              1);
}

TEST_F(Leaderboards, ASinglePlayerGameIsItsPlayersAgainstComputersOnly) {
    const Object won = SoloResult(Ann, WonSoloGame("s"));
    const auto withScores = [&](Array scores) {
        Object result = won;
        result["Scores"] = std::move(scores);
        return result;
    };
    const int points = int(won.at("Scores").at(0).at("Score").as_int64());
    const int computer = int(won.at("Scores").at(1).at("Score").as_int64());
    EXPECT_EQ(
        OutcomeOf(Call("SubmitScoreQVTV2", Ann, withScores({Seat(Ann.Id, points), Seat(Bo.Id, computer)}))),
        "InvalidResultSubmission");
    EXPECT_EQ(OutcomeOf(Call("SubmitScoreQVTV2", Bo, won)), "InvalidResultSubmission");
    EXPECT_EQ(OutcomeOf(Call("SubmitScoreQVTV2", Ann,
                             withScores({Seat(Ann.Id, points, 2), Seat("AI_1", computer, 4)}))),
              "InvalidResultSubmission");
    EXPECT_EQ(OutcomeOf(Call("SubmitScoreQVTV2", Ann, withScores({Seat(Ann.Id, points)}))),
              "InvalidResultSubmission");
    EXPECT_EQ(Call("SubmitScoreQVTV2", Ann, won).at("LeaderboardChanges").at(0).at("ScoreChange"), 10);
    // Another account cannot claim the game, nor hear of it.
    EXPECT_EQ(OutcomeOf(Solo(Bo, "s")), "InvalidResultSubmission");

    const auto known = Call("GameInfo", Ann, {{"GameIds", Array{"s", "unknown"}}}).at("GameInfo").as_array();
    EXPECT_EQ(known[0].at("DoesExist"), true);
    EXPECT_EQ(known[0].at("RecordedAt"), "2026-06-01T12:00:00Z");
    EXPECT_EQ(known[1].at("DoesExist"), false);
    EXPECT_EQ(Call("GameInfo", Bo, {{"GameIds", Array{"s"}}}).at("GameInfo").at(0).at("DoesExist"), false);
    EXPECT_EQ(OutcomeOf(Call("GameInfo", Bo, {{"GameIds", Array(101, "s")}})), "TooManyResultsRequested");
}

/// The moves with the first claim of a track sent twice, those after it numbered on.
Array WithAClaimRepeated(Array events) {
    const auto claim = std::ranges::find_if(events, [](const Json::Value& event) {
        return event.at("Data").as_string().find("ClaimRouteCommand") != std::string_view::npos;
    });
    const auto repeat = events.insert(std::next(claim), *claim);
    for (auto later = repeat; later != events.end(); ++later)
        later->as_object()["EventId"] = int(later - events.begin());
    return events;
}

// A single-player game is played on its device alone, which sends its moves with the result: the server
// plays them by the rules and counts the result only if they give it, seat by seat.
TEST_F(Leaderboards, ASinglePlayerResultCountsOnlyIfItsMovesGiveIt) {
    const LogCapture log;
    const Object truth = SoloResult(Ann, WonSoloGame("solo", 2));
    const Array events = truth.at("GameEvents").as_array();
    const auto score = [&](size_t seat) { return int(truth.at("Scores").at(seat).at("Score").as_int64()); };
    const auto scored = [&](std::initializer_list<int> points) {
        Object result = truth;
        Array& seats = result["Scores"].as_array();
        for (size_t seat = 0; seat < points.size(); ++seat)
            seats[seat].as_object()["Score"] = std::data(points)[seat];
        return result;
    };
    const auto moved = [&](Array moves) {
        Object result = truth;
        result["GameEvents"] = std::move(moves);
        return result;
    };
    Array cutShort(events.begin(), events.end() - std::ptrdiff_t(events.size() / 10));
    Array skipped = events;
    skipped[5].as_object()["EventId"] = 6;
    Object unsent = truth;
    unsent.erase("GameEvents");
    SoloGame& other = SoloGames.emplace_back("another", 2, 7);
    Object renamed = truth;
    renamed["Scores"].as_array()[2].as_object()["VellowayId"] = "AI_9";
    const struct {
        const char* What;
        Object Result;
    } cases[] = {
        {"a higher score", scored({score(0) + 1, score(1), score(2)})},
        {"another winner", scored({score(1), score(0), score(2)})},
        {"a computer player's other score", scored({score(0), score(1), score(2) - 1})},
        {"moves cut short", moved(std::move(cutShort))},
        {"a move that the rules refuse", moved(WithAClaimRepeated(events))},
        {"a skipped number", moved(std::move(skipped))},
        {"no moves", std::move(unsent)},
        {"an empty list of moves", moved({})},
        {"another game's moves", moved(other.Events())},
        {"a computer player the moves do not seat", std::move(renamed)},
    };
    for (const auto& [what, result] : cases) {
        Clock::Advance(TimeSpan::FromMinutes(2));
        const size_t before = log.Errors.size();
        EXPECT_EQ(OutcomeOf(Call("SubmitScoreQVTV2", Ann, result)), "InvalidResultSubmission") << what;
        EXPECT_EQ(log.Errors.size(), before + 1) << what;
    }
    EXPECT_EQ(OutcomeOf(Row(Ann, Ann.Id, {{"LeaderboardId", kSolo}})), "UserNotFound");
    EXPECT_EQ(Call("GameInfo", Ann, {{"GameIds", Array{"solo"}}}).at("GameInfo").at(0).at("DoesExist"),
              false);

    // The true result counts, and a retry hears the same; a later result that says otherwise is refused.
    const Object counted = Call("SubmitScoreQVTV2", Ann, truth);
    ASSERT_EQ(OutcomeOf(counted), "OK") << counted;
    EXPECT_EQ(Field(counted.at("LeaderboardChanges").as_array(), "ScoreChange"), (std::vector{10}));
    EXPECT_EQ(Call("SubmitScoreQVTV2", Ann, truth).at("LeaderboardChanges"),
              counted.at("LeaderboardChanges"));
    EXPECT_EQ(OutcomeOf(Call("SubmitScoreQVTV2", Ann, scored({score(0) + 1, score(1), score(2)}))),
              "InvalidResultSubmission");
    EXPECT_EQ(Row(Ann, Ann.Id, {{"LeaderboardId", kSolo}}).at("GamesPlayed"), 1);
}

// A won game's moves, sent again under a new id (which is in its creation, where a device may write any),
// are the same play: it counts once, for whoever sent it first, under the id it first came with.
TEST_F(Leaderboards, ASinglePlayerGamesPlayCountsOnceWhateverItsId) {
    const LogCapture log;
    const int seed = WinningSeed("first", 1);
    const Object first = SoloResult(Ann, SoloGames.emplace_back("first", 1, seed));
    const Object counted = Call("SubmitScoreQVTV2", Ann, first);
    ASSERT_EQ(OutcomeOf(counted), "OK") << counted;

    // Each one played later, so that its moves' times differ too.
    const auto replayed = [&](const std::string& gameId) {
        Clock::Advance(TimeSpan::FromMinutes(5));
        return SoloGames.emplace_back(gameId, 1, seed).Result(Ann.Id);
    };
    Object renamed = replayed("renamed");
    for (Json::Value& event : renamed["GameEvents"].as_array()) {
        Object& move = event.as_object();
        move["UserId"] = "phone-7";
        std::string data(move.at("Data").as_string());
        for (size_t at = 0; (at = data.find("local-player", at)) != std::string::npos;)
            data.replace(at, std::strlen("local-player"), "phone-7");
        move["Data"] = data;
    }
    Object reshaped = replayed("reshaped");
    for (Json::Value& event : reshaped["GameEvents"].as_array())
        event.as_object()["Data"] = Json::Serialize(Json::Parse(event.at("Data").as_string()), true);
    const struct {
        const char* What;
        const WirePlayer::HubAccount& Sender;
        Object Result;
    } refused[] = {
        {"the same play under a new id", Ann, replayed("again")},
        {"the same play from another account", Bo, SoloGames.emplace_back("bo's", 1, seed).Result(Bo.Id)},
        {"the same play with its player renamed", Ann, std::move(renamed)},
        {"the same play with its moves written otherwise", Ann, std::move(reshaped)},
    };
    for (const auto& [what, sender, result] : refused) {
        // Past the quiet log's window, so that each refusal is logged.
        Clock::Advance(TimeSpan::FromMinutes(2));
        const size_t before = log.Errors.size();
        EXPECT_EQ(OutcomeOf(Call("SubmitScoreQVTV2", sender, result)), "InvalidResultSubmission") << what;
        EXPECT_EQ(log.Errors.size(), before + 1) << what;
        EXPECT_EQ(Call("GameInfo", sender, {{"GameIds", Array{result.at("GameId")}}})
                      .at("GameInfo")
                      .at(0)
                      .at("DoesExist"),
                  false)
            << what;
    }
    EXPECT_EQ(Row(Ann, Ann.Id, {{"LeaderboardId", kSolo}}).at("GamesPlayed"), 1);
    EXPECT_EQ(OutcomeOf(Row(Bo, Bo.Id, {{"LeaderboardId", kSolo}})), "UserNotFound");

    // The first game's retry still hears what it counted, and another play counts.
    EXPECT_EQ(Call("SubmitScoreQVTV2", Ann, first).at("LeaderboardChanges"),
              counted.at("LeaderboardChanges"));
    const Object other =
        Call("SubmitScoreQVTV2", Ann, SoloResult(Ann, SoloGames.emplace_back("other", 1, seed + 1)));
    EXPECT_EQ(OutcomeOf(other), "OK") << other;
    EXPECT_EQ(Row(Ann, Ann.Id, {{"LeaderboardId", kSolo}}).at("GamesPlayed"), 2);
}

// Tied points are placed by the map's own tie-break where it has one, and tied seats otherwise share the
// better place, as the victory screen shows them.
TEST_F(Leaderboards, TiedPointsArePlacedByTheMapsTieBreakOrShareThePlace) {
    // The player's place by the rules, that of another seat of the same points, and the place by points
    // alone.
    struct Tie {
        int Place, Other, ByPoints;
    };
    const auto tieOf = [](SoloGame& game) -> std::optional<Tie> {
        const std::vector<int> scores = game.Scores();
        const auto other = std::ranges::find(scores.begin() + 1, scores.end(), scores.front());
        if (other == scores.end())
            return std::nullopt;
        const GameState& state = game.State();
        Placing::Scores points;
        for (const auto& [seat, tally] : state.FinalScores)
            points[seat] = tally.GetPointTotal();
        const auto placeOf = [&](PlayerIdType seat) {
            return Placing::PlaceOf(seat, points, state.FinalScores,
                                    state.IsRuleEnabled(ExtraGameRuleType::Tiebreaker));
        };
        return Tie{placeOf(PlayerIdType::Player1), placeOf(PlayerIdType(1 + int(other - scores.begin()))),
                   Server::PlacesOf(scores).front()};
    };
    // Only the first two places earn stars apart.
    const auto stars = [](int place) { return std::max(0, Server::StarsForPlace(place, 5)); };
    const struct {
        const char* Map;
        bool IsBroken; ///< The tie-break puts the player behind the other seat, or else they share a place.
        const char* Player;
    } cases[] = {{"Yarrowin", true, "cy"}, {"Yarrowin", false, "di"}, {"Kettrim", false, "ed"}};
    for (const auto& [map, isBroken, name] : cases) {
        const WirePlayer::HubAccount player = SignIn(name);
        const auto isSought = [&](const std::optional<Tie>& tie) {
            if (!tie || tie->ByPoints > 2)
                return false;
            return isBroken ? tie->Place > tie->Other && stars(tie->Place) != stars(tie->ByPoints)
                            : tie->Place == tie->Other;
        };
        std::optional<Tie> tie;
        SoloGame* game = nullptr;
        for (int seed = 1; seed < 400 && !isSought(tie); ++seed) {
            game = &SoloGames.emplace_back(fmt::format("{0}-{1}", map, seed), 4, seed, map);
            tie = tieOf(*game);
        }
        ASSERT_TRUE(isSought(tie)) << map << ": no such tie in 400 games";
        const Object reply = Call("SubmitScoreQVTV2", player, SoloResult(player, *game));
        ASSERT_EQ(OutcomeOf(reply), "OK") << map << ": " << reply;
        EXPECT_EQ(reply.at("LeaderboardChanges").at(0).at("ScoreChange"), stars(tie->Place)) << map;
        EXPECT_EQ(reply.at("LeaderboardChanges").at(0).at("DidWin"), tie->Place == 1) << map;
    }
}

TEST_F(Leaderboards, ReadsFindRowsAroundTheCallerInRangesAndInTheirOwnStatistics) {
    // Five players, who win 5, 4, 3, 2 and 1 games: e ahead of d and so on.
    std::vector<WirePlayer::HubAccount> players;
    for (int player = 0; player < 5; ++player) {
        players.push_back(SignIn(std::string(1, char('a' + player))));
        for (int win = 0; win < 5 - player; ++win)
            Solo(players.back(), fmt::format("{0}-{1}", player, win));
    }
    const auto ids = [](const Object& reply) {
        return Transform(reply.at("Items").as_array(),
                         [](const auto& item) { return std::string(item.at("DisplayName").as_string()); });
    };
    const auto near = [&](int who, int limit) {
        return ids(
            Call("LeaderboardNearPlayer", players[who],
                 {{"LeaderboardId", kSolo}, {"Limit", limit}, {"Season", nullptr}, {"HallOfFame", nullptr}}));
    };
    EXPECT_THAT(near(2, 3), ElementsAre("b", "c", "d"));
    EXPECT_THAT(near(0, 3), ElementsAre("a", "b", "c"));
    EXPECT_THAT(near(4, 2), ElementsAre("d", "e"));
    EXPECT_THAT(near(4, 500), ElementsAre("a", "b", "c", "d", "e"));
    EXPECT_THAT(ids(Call("LeaderboardNearPlayer", Ann, {{"LeaderboardId", kSolo}, {"Limit", 3}})), IsEmpty());

    const auto range = [&](int position, int limit) {
        return Call("LeaderboardRange", Ann,
                    {{"LeaderboardId", kSolo}, {"Position", position}, {"Limit", limit}});
    };
    EXPECT_THAT(ids(range(1, 2)), ElementsAre("b", "c"));
    EXPECT_EQ(range(1, 2).at("Items").at(0).at("Position"), 2);
    EXPECT_THAT(ids(range(4, 100)), ElementsAre("e"));
    EXPECT_THAT(ids(range(0, 0)), IsEmpty());
    EXPECT_EQ(OutcomeOf(range(0, 101)), "TooManyResultsRequested");
    EXPECT_EQ(OutcomeOf(range(0, -1)), "TooManyResultsRequested");
    EXPECT_EQ(
        OutcomeOf(Call("LeaderboardRange", Ann, {{"LeaderboardId", "chess"}, {"Position", 0}, {"Limit", 1}})),
        "LeaderboardNotFound");

    const Object overview = Call("Leaderboard", Ann, {{"LeaderboardId", kSolo}, {"HallOfFame", false}});
    EXPECT_EQ(overview.at("NumEntries"), 5);
    EXPECT_EQ(overview.at("NumPositions"), 5);
    EXPECT_EQ(overview.at("WillReset"), true);
    EXPECT_EQ(overview.at("Rankings").as_array().size(), 6u);
    EXPECT_EQ(overview.at("Rankings").at(1),
              (Object{{"Name", "Silver"}, {"Threshold", 30}, {"GracePeriod", 3}}));
    EXPECT_EQ(overview.at("PreviousSeasons").as_array().size(), 17u);

    const auto statistics = [&](const WirePlayer::HubAccount& caller, const std::string& id) {
        return Call("LeaderboardStatisticsForUser", caller, {{"VellowayId", id}, {"ClientGame", "Corvanta"}});
    };
    const Object mine = statistics(players[0], players[0].Id).at("Statistics").as_object();
    EXPECT_EQ(mine.at(kSolo), (Object{{"LeaderboardId", kSolo},
                                      {"HighestRankAchieved", "Silver"},
                                      {"MostStarsAchieved", 50},
                                      {"LongestWinStreak", 5},
                                      {"GamesWonSinceReset", 5},
                                      {"GamesWon", 5},
                                      {"GamesPlayed", 5}}));
    EXPECT_EQ(mine.at(kOnline).at("GamesPlayed"), 0);
    EXPECT_EQ(OutcomeOf(statistics(players[0], players[1].Id)), "UserNotFound");

    const Object status =
        Call("LeaderboardStatus", Ann, {{"LeaderboardId", kOnline}, {"HallOfFame", nullptr}});
    EXPECT_EQ(status, (Object{{"Status", "OK"}, {"HasStatus", false}, {"StatusMessage", ""}}));
    EXPECT_EQ(Call("LeaderboardStatusOverview", Ann).at("HasStatus"), false);
}

// The top in a result's reply is the board as a read of it gives it, after every game and every change of a
// name, and a later result of the same game gets the same changes as the first.
TEST_F(Leaderboards, AResultsTopIsTheBoardAsItIsNowWithTheNamesAsTheyAreNow) {
    const WirePlayer::HubAccount cy = SignIn("cy");
    const auto top = [&](const WirePlayer::HubAccount& caller) {
        return Call("LeaderboardRange", caller, {{"LeaderboardId", kOnline}, {"Position", 0}, {"Limit", 10}})
            .at("Items");
    };
    const auto names = [](const Json::Value& items) {
        return Transform(items.as_array(),
                         [](const auto& item) { return std::string(item.at("DisplayName").as_string()); });
    };
    const auto rename = [&](const WirePlayer::HubAccount& account, const std::string& name) {
        const Object reply =
            Client
                .Send("POST", "/api/UpdateProfile",
                      Json::Serialize(Object{{"Token", account.Token}, {"DisplayName", name}}))
                .Parsed()
                .as_object();
        ASSERT_EQ(reply.at("Status"), "OK") << reply;
    };

    const std::string first = FinishedGame({Ann, Bo});
    const Object firstResult = RulesResult(first, {Ann, Bo});
    const Object answer = Call("SubmitScoreQVTV2", Ann, firstResult);
    EXPECT_THAT(names(answer.at("UpdatedLeaderboard").at("Items")), ElementsAre("ann", "bo"));
    EXPECT_EQ(answer.at("UpdatedLeaderboard").at("Items"), top(Ann));

    rename(Ann, "Annika");
    const Object retry = Call("SubmitScoreQVTV2", Bo, firstResult);
    EXPECT_EQ(retry.at("LeaderboardChanges"), answer.at("LeaderboardChanges"));
    EXPECT_THAT(names(retry.at("UpdatedLeaderboard").at("Items")), ElementsAre("Annika", "bo"));
    EXPECT_EQ(retry.at("UpdatedLeaderboard").at("Items"), top(Bo));

    // Bo draws level with her, in whichever order the same moment and their ids give, and a newcomer joins
    // below; the single reply holds the same top.
    const std::string second = FinishedGame({Bo, cy});
    const Object secondResult = RulesResult(second, {Bo, cy});
    for (const auto& sender : {Bo, cy, Bo}) {
        const Object reply = Call("SubmitScoreQVTV2", sender, secondResult);
        EXPECT_THAT(names(reply.at("UpdatedLeaderboard").at("Items")),
                    testing::UnorderedElementsAre("Annika", "bo", "cy"));
        EXPECT_EQ(reply.at("UpdatedLeaderboard").at("Items"), top(sender));
    }
    const Object single = Call("SubmitScoreQVT", cy, secondResult);
    EXPECT_EQ(single.at("UpdatedLeaderboard").at("Items"), top(cy));
    EXPECT_EQ(single.at("LeaderboardChange").at("VellowayId"), Json::Value(cy.Id));

    rename(Bo, "Bodil");
    const Object renamed = Call("SubmitScoreQVTV2", cy, secondResult);
    EXPECT_THAT(names(renamed.at("UpdatedLeaderboard").at("Items")),
                testing::UnorderedElementsAre("Annika", "Bodil", "cy"));
    EXPECT_EQ(renamed.at("UpdatedLeaderboard").at("Items"), top(cy));
}

// A game's later results are answered from what its first counted, which an erased account leaves.
TEST_F(Leaderboards, ALaterResultAfterAnAccountIsDeletedLeavesOnlyItsChange) {
    const std::string game = FinishedGame({Ann, Bo});
    const Object result = RulesResult(game, {Ann, Bo});
    const Array changes = Call("SubmitScoreQVTV2", Bo, result).at("LeaderboardChanges").as_array();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(Call("SubmitScoreQVTV2", Ann, result).at("LeaderboardChanges"), changes);

    const WireReply deleted =
        Client.Send("POST", "/api/PlayerDeletesAccount", Json::Serialize(Object{{"Token", Ann.Token}}));
    ASSERT_EQ(deleted.Parsed().at("AccountDeleted"), true) << deleted.Body;
    const Object later = Call("SubmitScoreQVTV2", Bo, result);
    EXPECT_EQ(later.at("LeaderboardChanges"), Array{changes[1]});
    EXPECT_EQ(later.at("UpdatedLeaderboard").at("Items").as_array().size(), 1u);
}

// A token that a service has checked is refused by every service at once when it ends: signed out, or its
// account erased. The results of a game that an erased account played no longer count its seat.
TEST_F(Leaderboards, AnEndedTokenIsRefusedAtOnceAfterItWasChecked) {
    const WirePlayer::HubAccount cy = SignIn("cy");
    const std::string game = FinishedGame({Bo, cy});
    const auto outcomes = [&](const WirePlayer::HubAccount& caller) {
        return fmt::format("{0}, {1}", OutcomeOf(Call("LeaderboardStatusOverview", caller)),
                           WirePlayer(Server.Url(), caller).Call("RequestsPublicLobbies").Status);
    };
    for (const auto* caller : {&Ann, &Bo, &cy})
        EXPECT_EQ(outcomes(*caller), "OK, 200");

    const WireReply out =
        Client.Send("POST", "/api/PlayerLogsOut", Json::Serialize(Object{{"Token", Ann.Token}}));
    EXPECT_EQ(out.Status, 200) << out.Body;
    EXPECT_EQ(outcomes(Ann), "hub 2, 401");
    EXPECT_EQ(outcomes(Bo), "OK, 200");

    const WireReply deleted =
        Client.Send("POST", "/api/PlayerDeletesAccount", Json::Serialize(Object{{"Token", Bo.Token}}));
    ASSERT_EQ(deleted.Parsed().at("AccountDeleted"), true) << deleted.Body;
    EXPECT_EQ(outcomes(Bo), "hub 2, 401");
    EXPECT_EQ(outcomes(cy), "OK, 200");
    EXPECT_EQ(OutcomeOf(Call("SubmitScoreQVTV2", cy, RulesResult(game, {Bo, cy}))),
              "InvalidResultSubmission");
}

// A result's reply is put together from parts written apart: each game's changes once, when it counts, and
// the board's top once it changes. Its bytes are what its record writes, for the first result and the later
// ones, with a resignation among the changes, after a restart and after an account is erased.
TEST_F(Leaderboards, AResultsReplyIsTheBytesThatItsRecordWrites) {
    const WirePlayer::HubAccount cy = SignIn("cy");
    WireGame& table = StartedLiveGame({Ann, Bo, cy});
    const std::string& game = table.Id();
    ASSERT_EQ(OutcomeOf(Call("ResignGameQvt", cy,
                             Result(game, 2, {Seat(Ann.Id, 0), Seat(Bo.Id, 0), Seat(cy.Id, 0)}))),
              "OK");
    PlayToTheEnd(table);
    const Object result = RulesResult(game, {Ann, Bo, cy});
    WirePlayer(Server.Url(), Ann).Lobby("FinishesGame", {{"GameId", game}});
    const auto send = [&](const WirePlayer::HubAccount& sender) {
        Object body = result;
        body["Token"] = sender.Token;
        return Client.Send("POST", "/leaderboards/SubmitScoreQVTV2", Json::Serialize(body)).Body;
    };
    const auto changesOf = [](const std::string& reply) {
        return Json::Serialize(Json::Parse(reply).at("LeaderboardChanges"));
    };
    const auto expectAsWritten = [](const std::string& reply, const char* step) {
        const auto record = Json::Read<Server::ScoreSubmissionResponseMultiple>(reply);
        EXPECT_EQ(reply, Json::Write(record, Server::kWire)) << step;
        return record.LeaderboardChanges.value_or(std::vector<Server::LeaderboardChange>()).size();
    };

    const std::string first = send(Bo);
    EXPECT_EQ(expectAsWritten(first, "the first result"), 3u);
    const std::string later = send(Ann);
    EXPECT_EQ(expectAsWritten(later, "a later result"), 3u);
    EXPECT_EQ(changesOf(later), changesOf(first));

    Server.Stop();
    Server.Start();
    Client.Reconnect();
    const std::string restarted = send(cy);
    EXPECT_EQ(expectAsWritten(restarted, "after a restart"), 3u);
    EXPECT_EQ(changesOf(restarted), changesOf(first));

    const WireReply deleted =
        Client.Send("POST", "/api/PlayerDeletesAccount", Json::Serialize(Object{{"Token", Ann.Token}}));
    ASSERT_EQ(deleted.Parsed().at("AccountDeleted"), true) << deleted.Body;
    EXPECT_EQ(expectAsWritten(send(Bo), "after an erasure"), 2u);
}

struct LeaderboardSeasons : Leaderboards {
    // The season's last day has begun.
    LeaderboardSeasons() : Leaderboards({.SeasonStart = Clock::UtcNow() - TimeSpan::FromDays(27.5)}) {}
};

TEST_F(LeaderboardSeasons, TheBreakRefusesGamesAndTheResetAddsTheSeasonToTheHallOfFame) {
    Solo(Ann, "before");
    Solo(Ann, "again");
    Solo(Bo, "bo");
    const auto hall = [&](const WirePlayer::HubAccount& player) {
        return Call("LeaderboardPlayerPosition", Ann,
                    {{"LeaderboardId", kSolo}, {"PlayerId", player.Id}, {"HallOfFame", true}});
    };
    EXPECT_EQ(OutcomeOf(hall(Ann)), "UserNotFound");

    Clock::Advance(TimeSpan::FromHours(13));
    EXPECT_EQ(OutcomeOf(Solo(Ann, "late")), "SeasonEnded");
    EXPECT_EQ(OutcomeOf(Call("ResignGameQvt", Ann, Result("late", 1, {Seat(Ann.Id, 0), Seat("AI_1", 0, 3)}))),
              "SeasonEnded");
    const Object ended = Call("Leaderboard", Ann, {{"LeaderboardId", kSolo}});
    EXPECT_EQ(ended.at("CurrentSeason"), 1);
    EXPECT_LT(DateTime::TryParse(ended.at("SeasonEndDateTime").as_string()), Clock::UtcNow());
    EXPECT_GT(DateTime::TryParse(ended.at("NextResetDateTime").as_string()), Clock::UtcNow());
    EXPECT_TRUE(ended.at("NextResetDateTime").as_string().ends_with("Z"));

    Clock::Advance(TimeSpan::FromDays(1));
    const Object overview = Call("Leaderboard", Ann, {{"LeaderboardId", kSolo}});
    EXPECT_EQ(overview.at("CurrentSeason"), 2);
    EXPECT_EQ(overview.at("PreviousSeasons"), (Array{Object{{"SeasonNumber", 1}}}));
    EXPECT_EQ(overview.at("NumEntries"), 0);
    EXPECT_EQ(hall(Ann).at("Score"), 20);
    EXPECT_EQ(hall(Bo).at("Position"), 2);
    EXPECT_EQ(Call("Leaderboard", Ann, {{"LeaderboardId", kSolo}, {"HallOfFame", true}}).at("NumEntries"), 2);

    // Season 2 starts everybody at 0, and still reads season 1.
    const auto position = [&](Object args) {
        args["LeaderboardId"] = kSolo;
        args["PlayerId"] = Ann.Id;
        return Call("LeaderboardPlayerPosition", Bo, args);
    };
    EXPECT_EQ(OutcomeOf(position({})), "UserNotFound");
    const Object past = position({{"Season", 1}});
    EXPECT_EQ(past.at("Score"), 20);
    EXPECT_EQ(past.at("GamesPlayedSinceReset"), 2);
    EXPECT_EQ(OutcomeOf(position({{"Season", 3}})), "LeaderboardOutOfRange");
    EXPECT_EQ(Solo(Ann, "new").at("LeaderboardChanges").at(0).at("StartingScore"), 0);
    EXPECT_EQ(Call("LeaderboardNearPlayer", Bo, {{"LeaderboardId", kSolo}, {"Limit", 3}, {"Season", 1}})
                  .at("Items")
                  .as_array()
                  .size(),
              2u);

    // A restart adds nothing twice.
    Server.Stop();
    Server.Start();
    const Object body{
        {"Token", Bo.Token}, {"LeaderboardId", kSolo}, {"PlayerId", Ann.Id}, {"HallOfFame", true}};
    EXPECT_EQ(WireClient(Server.Url())
                  .Send("POST", "/leaderboards/LeaderboardPlayerPosition", Json::Serialize(body))
                  .Parsed()
                  .at("Score"),
              20);
}

struct LeaderboardsOff : Leaderboards {
    LeaderboardsOff() : Leaderboards({.Mode = Server::LeaderboardsMode::Off}) {}
};

TEST_F(LeaderboardsOff, EveryCallIsFeatureDisabledInA200) {
    const WireReply reply =
        Client.Send("POST", "/leaderboards/SubmitScoreQVTV2", Json::Serialize(Object{{"Token", Ann.Token}}));
    EXPECT_EQ(reply.Status, 200);
    EXPECT_EQ(reply.Parsed(), (Object{{"Status", "Error"},
                                      {"HubErrorCode", 42},
                                      {"ErrorMessage", "LEADERBOARD_FEATURE_DISABLED"},
                                      {"HttpStatusCode", 503},
                                      {"LeaderboardErrorCode", "FeatureDisabled"}}));
    EXPECT_EQ(OutcomeOf(Send("Leaderboard", {})), "FeatureDisabled");
}

struct LeaderboardsWithoutFame : Leaderboards {
    LeaderboardsWithoutFame() : Leaderboards({.Mode = Server::LeaderboardsMode::HallOfFameOff}) {}
};

TEST_F(LeaderboardsWithoutFame, OnlyTheHallOfFameIsDisabled) {
    EXPECT_EQ(OutcomeOf(Call("Leaderboard", Ann, {{"LeaderboardId", kSolo}, {"HallOfFame", true}})),
              "HoFDisabled");
    EXPECT_EQ(OutcomeOf(Call("Leaderboard", Ann, {{"LeaderboardId", kSolo}, {"HallOfFame", false}})), "OK");
}

TEST_F(Leaderboards, FuzzedBodiesGetErrorsOrARefusalAndNothingWorse) {
    const LogCapture log;
    const int rounds = FuzzRounds(1500);
    const auto pick = [](const auto& items) { return items[Random::Range(0, Count(items))]; };
    const std::string game = FinishedGame({Ann, Bo});
    const Array values{nullptr,
                       true,
                       -1,
                       0,
                       1,
                       6,
                       101,
                       1e99,
                       "",
                       "Corvanta",
                       kSolo,
                       kOnline,
                       game,
                       Ann.Id,
                       Ann.Token,
                       "\x01",
                       std::string(100'000, 'x'),
                       Array{Seat(Ann.Id, 5), Seat(Bo.Id, 3)},
                       Array{Seat(Ann.Id, 5), Seat("AI_1", 3, 4)},
                       Array{Seat(Ann.Id, 5), 7},
                       Array{game, 3},
                       Object(),
                       Object{{"VellowayId", Bo.Id}, {"Score", 1e10}}};
    const auto names = Strings::Split("Token LeaderboardId HallOfFame Season Limit Position PlayerId GameIds "
                                      "VellowayId ClientGame GameId GameMode Scores LeaderboardResultLimit",
                                      " ");
    const auto endpoints = Strings::Split("Leaderboard LeaderboardNearPlayer LeaderboardRange "
                                          "LeaderboardPlayerPosition GameInfo LeaderboardStatisticsForUser "
                                          "LeaderboardStatus LeaderboardStatusOverview SubmitScoreQVT "
                                          "SubmitScoreQVTV2 ResignGameQvt Nothing",
                                          " ");
    for (int round = 0; round < rounds; ++round) {
        Object body{{"Token", Random::Range(0, 8) ? Json::Value(Ann.Token) : pick(values)}};
        for (int changes = Random::Range(1, 6); changes > 0; --changes)
            body[pick(names)] = pick(values);
        const WireReply reply =
            Client.Send("POST", "/leaderboards/" + pick(endpoints), Json::Serialize(body));
        ASSERT_EQ(reply.Status, 200) << body;
        const Object answer = reply.Parsed().as_object();
        ASSERT_TRUE(answer.at("Status") == "OK" || answer.contains("HubErrorCode")) << reply.Body;
    }
    EXPECT_EQ(Client.Send("POST", "/leaderboards/Leaderboard", "[1]").Status, 400);
    EXPECT_EQ(Client.Send("POST", "/leaderboards/Leaderboard", "{").Status, 400);
    EXPECT_EQ(OutcomeOf(Call("Leaderboard", Ann, {{"LeaderboardId", kOnline}})), "OK");
    EXPECT_THAT(log.Errors, testing::Each("A later result of a game differs from the first, and is ignored"));
}

TEST(LeaderboardDurability, AFullDiskGivesADatabaseErrorAndNeverOk) {
    const TemporaryFolder folder;
    // A season of ten years, since the program runs on the machine's clock.
    const ServerProcess server(folder.Path, 0, RLIM_INFINITY, {"--season-days", "3650"});
    const auto ann = SignInByMail(server.Url(), folder.Path, "ann@example.org", "Ann");
    WireClient client(server.Url());
    const SoloGame game("solo", 1, Leaderboards::WinningSeed("solo", 1));
    const auto submit = [&] {
        Object body = Leaderboards::SoloResult(ann, game);
        body["Token"] = ann.Token;
        return client.Send("POST", "/leaderboards/SubmitScoreQVTV2", Json::Serialize(body));
    };
    const auto limitFiles = [&](rlim_t size) {
        const rlimit limit{size, RLIM_INFINITY};
        ASSERT_EQ(prlimit(server.Id(), RLIMIT_FSIZE, &limit, nullptr), 0);
    };

    limitFiles(1);
    const WireReply full = submit();
    EXPECT_EQ(full.Status, 200);
    EXPECT_EQ(full.Parsed().at("Status"), "Error");
    EXPECT_EQ(full.Parsed().at("LeaderboardErrorCode"), "DatabaseAccessError");

    limitFiles(RLIM_INFINITY);
    const auto counted = submit().Parsed();
    EXPECT_EQ(counted.at("LeaderboardChanges").at(0).at("ScoreChange"), 10) << counted;
    EXPECT_EQ(submit().Parsed().at("UpdatedLeaderboard").at("Items").at(0).at("Score"), 10);
}

} // namespace
} // namespace Corvanta

namespace Corvanta {
namespace {

// A deleted account's standing goes, and so do its seats at tables still waiting; a game under way keeps
// its seat, since every device relies on the number of seats.
TEST_F(Leaderboards, ADeletedAccountLeavesTheBoardsAndTheTablesStillWaiting) {
    ASSERT_EQ(OutcomeOf(Solo(Ann, "solo-1")), "OK");
    const std::string started = StartedGame({Ann, Bo});
    WirePlayer ann(Server.Url(), Ann), bo(Server.Url(), Bo);
    const std::string waiting = ann.Create({{"UserData", Object{{"PlayerIdType", 1}}}});
    ASSERT_EQ(bo.Join(waiting, {{"UserData", Object{{"PlayerIdType", 2}}}}).Status, 200);
    ASSERT_EQ(OutcomeOf(Row(Bo, Ann.Id, {{"LeaderboardId", kSolo}})), "OK");

    const WireReply deleted =
        Client.Send("POST", "/api/PlayerDeletesAccount", Json::Serialize(Object{{"Token", Ann.Token}}));
    ASSERT_EQ(deleted.Parsed().at("AccountDeleted"), true) << deleted.Body;

    EXPECT_EQ(OutcomeOf(Row(Bo, Ann.Id, {{"LeaderboardId", kSolo}})), "UserNotFound");
    {
        Server::Database database(Server.Store(), {});
        for (const char* sql : {"SELECT count(*) FROM leaderboard_rows WHERE account = ?",
                                "SELECT count(*) FROM leaderboard_totals WHERE account = ?",
                                "SELECT count(*) FROM leaderboard_counted WHERE account = ?",
                                "SELECT count(*) FROM leaderboard_games WHERE instr(result, ?) > 0"})
            EXPECT_EQ(database.Read(sql, {Ann.Id}).front(), "0") << sql;
    }
    const Object table = bo.Lobby("RequestsLobby", {{"GameId", waiting}});
    EXPECT_THAT(table.at("UserIds").as_array(), ElementsAre(Json::Value(Bo.Id)));
    EXPECT_EQ(table.at("LobbyOwnerId").as_string(), Bo.Id);
    EXPECT_EQ(bo.Lobby("RequestsLobby", {{"GameId", started}}).at("UserIds").as_array().size(), 2u);
}

} // namespace
} // namespace Corvanta
