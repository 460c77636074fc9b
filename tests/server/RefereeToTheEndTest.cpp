#include "rules/commands/CommandJson.h"
#include "rules/commands/Commands.h"
#include "server/SpentParts.h"
#include "server/multiplayer/Referee.h"
#include "support/server/TestServer.h"
#include "support/server/Wire.h"
#include "support/server/WireGame.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using testing::HasSubstr;

/// Three hub accounts at a live game, whose result counts on the leaderboards once its moves have ended it.
struct RefereeToTheEnd : testing::Test {
    TestServer Server;
    const WirePlayer::HubAccount Accounts[3] = {SignIn("ann"), SignIn("bo"), SignIn("cy")};
    WirePlayer Ann{Server.Url(), Accounts[0]}, Bo{Server.Url(), Accounts[1]}, Cy{Server.Url(), Accounts[2]};
    WireGame Game{{&Ann, &Bo, &Cy}, {.Speed = GameSpeed::Relaxed}};

    WirePlayer::HubAccount SignIn(const std::string& name) {
        return SignInByMail(Server.Url(), Server.Store(), name + "@example.org", name);
    }

    /// The result that the rules give the game played here, sent by its owner: "OK" once it counts.
    std::string CountTheResult() {
        Json::Array seats;
        for (const auto& [seat, tally] : Game.State().FinalScores)
            seats.push_back(Json::Object{{"BotRanking", 1},
                                         {"VellowayId", Accounts[size_t(seat) - 1].Id},
                                         {"Score", tally.GetPointTotal()}});
        const Json::Object result{{"GameId", Game.Id()},
                                  {"GameMode", 2},
                                  {"Scores", seats},
                                  {"LeaderboardResultLimit", 10},
                                  {"Token", Accounts[0].Token}};
        WireClient client(Server.Url());
        const WireReply reply =
            client.Send("POST", "/leaderboards/SubmitScoreQVTV2", Json::Serialize(result));
        EXPECT_EQ(reply.Status, 200) << reply.Body;
        const Json::Object parsed = reply.Parsed().as_object();
        return parsed.at("Status") == "OK" ? "OK" : Json::Serialize(parsed);
    }

    /// Each move before `next` sent again as move `next`: by its own sender, and by each other member as
    /// their own and in its seat's place. None is taken, but for the moves of the seat whose turn it is,
    /// which its player may make again.
    void ExpectEveryMoveAgainRefused(int next) {
        const GameState& state = Game.State();
        const bool isTurn = state.GamePhase == GamePhaseType::Turn && !state.IsGameOver;
        for (int move = 0; move < next; ++move)
            for (WirePlayer* sender : {&Ann, &Bo, &Cy})
                for (const bool isForAnother : {false, true}) {
                    const bool isOwnTurns = isTurn && Game.At(move).Seat == state.CurrentPlayer() &&
                                            sender == &Game.PlayerAt(state.CurrentPlayer());
                    if ((sender == Game.At(move).Sender && isForAnother) || (isOwnTurns && !isForAnother))
                        continue;
                    const WireReply reply = Game.Send(*sender, next, Game.At(move).Data, isForAnother);
                    ASSERT_NE(reply.Status, 200) << "move " << move << " again, from " << sender->Id;
                }
        EXPECT_EQ(Game.StoredCount(Ann), next);
    }
};

// Whatever its members send again, out of its phase or for another seat, and however many records its owner
// sends, a game stores only what changes it and within each party's part of its bound: it can still be
// played to its end by its honest moves, finished, and its result counted.
TEST_F(RefereeToTheEnd, TakesNoMoveAgainOutOfPhaseOrForAnotherAndIsPlayedToItsEndAndCounted) {
    int next = Game.PlayUntil(0, [](const GameState& state) {
        return state.TurnStartCount > 6 &&
               state.GameCommandsHistory().back().GameCommand->Name() == "TurnStartCommand";
    });
    ExpectEveryMoveAgainRefused(next);

    // The owner's records fill the table's part, and no more.
    LobbyUserData record = *Game.State().LobbyData->UserData.Find(Bo.Id);
    const int firstRecord = next;
    for (;; ++next) {
        record.LastProcessedEventId = next;
        const WireReply reply = Game.Send(Ann, next, CommandJson::Write(UpdatePlayerStatusCommand(record)));
        if (reply.Status != 200) {
            EXPECT_THAT(reply.Body, HasSubstr("spent its part"));
            break;
        }
    }
    EXPECT_EQ(next - firstRecord, int(Server::Referee::kPartMoves));
    EXPECT_EQ(Game.Send(Bo, next, CommandJson::Write(UpdatePlayerStatusCommand(record))).Status, 400)
        << "a member's record";
    ASSERT_EQ(Game.Follow(), next);

    next = Game.PlayOn([](const GameState& state) { return state.IsGameOver; });
    EXPECT_LE(next, int(Server::Referee::kMaxMoves));
    ExpectEveryMoveAgainRefused(next);
    EXPECT_EQ(Cy.Lobby("FinishesGame", {{"GameId", Game.Id()}}).at("LobbyState"), 2);
    EXPECT_EQ(CountTheResult(), "OK");
}

// A member who pads every move of his with what the rules do not read, and makes another's turn starts in
// his place, too early and once overdue, stops nobody: the game is played to its end by its honest moves,
// finished, and its result counted.
TEST_F(RefereeToTheEnd, AMemberWhoPadsHisMovesAndForcesAnothersStopsNobody) {
    const int end = PlayWithAMemberWhoPadsAndForces(Game, Cy, Bo);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(Game.StoredCount(Ann), end);
    EXPECT_LT(Ann.Call("RequestsGameEvents", {{"GameId", Game.Id()}}).Body.size(), 400'000u)
        << "nothing of the padding is kept";
    EXPECT_EQ(Bo.Lobby("FinishesGame", {{"GameId", Game.Id()}}).at("LobbyState"), 2);
    EXPECT_EQ(CountTheResult(), "OK");
}

// Nobody is away from a game that its moves have ended: a seat handed to the computer then would count as
// its player's resignation, the winner's too, and the true result would no longer count. Another's hand-over
// is refused; a player's own resignation that crossed the last move is answered as routine, with the seats as
// they played.
TEST_F(RefereeToTheEnd, HandsNoSeatToTheComputerOnceTheMovesHaveEndedTheGame) {
    Game.PlayUntil(0, [](const GameState& state) { return state.IsGameOver; });
    const auto seats = [&] { return Ann.Lobby("RequestsLobby", {{"GameId", Game.Id()}}).at("UserData"); };
    const auto before = seats();
    for (auto [caller, handed, seat, status] : {std::tuple{&Bo, &Ann, 1, 400}, {&Cy, &Cy, 3, 200}}) {
        const WireReply reply = caller->Call(
            "LeavesGameAndReplaceWithAi",
            {{"GameId", Game.Id()},
             {"UserId", handed->Id},
             {"AiId", "AI_for_" + handed->Id},
             {"AiUserData",
              Json::Object{{"PlayerIdType", seat}, {"PlayerType", 2}, {"ReplacedUserId", handed->Id}}}});
        EXPECT_EQ(reply.Status, status) << handed->Id;
        if (status == 400)
            EXPECT_THAT(reply.Body, HasSubstr("moves have ended it")) << handed->Id;
        else
            EXPECT_EQ(reply.Parsed().at("LobbyInfo").at("UserData"), before) << "the seats as they played";
    }
    EXPECT_EQ(seats(), before);
    EXPECT_EQ(Bo.Lobby("FinishesGame", {{"GameId", Game.Id()}}).at("LobbyState"), 2);
    EXPECT_EQ(CountTheResult(), "OK");
}

} // namespace
} // namespace Corvanta
