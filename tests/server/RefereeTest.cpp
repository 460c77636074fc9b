#include "core/time/Clock.h"
#include "rules/commands/CommandJson.h"
#include "rules/commands/CommandSeat.h"
#include "rules/commands/Commands.h"
#include "rules/queries/CityUtilities.h"
#include "rules/queries/RouteStateUtilities.h"
#include "rules/queries/TrainCardUtilities.h"
#include "rules/queries/TurnDeadlines.h"
#include "server/storage/Database.h"
#include "server/storage/StoredJson.h"
#include "support/server/TestServer.h"
#include "support/server/WireGame.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

/// Three players at a real game, and a socket of the third's that hears every push.
struct Referee : testing::Test {
    TestServer Server;
    WirePlayer Ann{Server.Url(), "ann"}, Bob{Server.Url(), "bob"}, Cid{Server.Url(), "cid"};
    WireGame Game{{&Ann, &Bob, &Cid}};
    std::unique_ptr<WireSocket> Heard = Cid.Listen(Game.Id());

    /// The current player's seat once its turn has begun, and the number of the next move.
    int ToOpenTurn(int next, const std::function<bool(const GameState&)>& also = {}) {
        return Game.PlayUntil(next, [&](const GameState& state) {
            return state.GamePhase == GamePhaseType::Turn &&
                   state.GameCommandsHistory().back().GameCommand->Name() == "TurnStartCommand" &&
                   (!also || also(state));
        });
    }

    WirePlayer& Other(PlayerIdType seat) {
        return Game.PlayerAt(seat == PlayerIdType::Player1 ? PlayerIdType::Player2 : PlayerIdType::Player1);
    }

    static std::string Write(const GameCommand& command) { return CommandJson::Write(command); }
};

TEST_F(Referee, TakesAWholeGameThatItsPlayersPlayByTheRules) {
    const int count = Game.PlayUntil(0, [](const GameState& state) { return state.IsGameOver; });
    EXPECT_EQ(Game.StoredCount(Bob), count);
    EXPECT_GT(count, 50);
}

TEST_F(Referee, RefusesEveryForgedMoveAndStoresAndTellsNothing) {
    const int next =
        ToOpenTurn(0, [](const GameState& state) { return !state.GetAllClaimedRoutes().empty(); });
    Heard->Drain();
    const GameState& state = Game.State();
    const PlayerIdType seat = state.CurrentPlayer();
    WirePlayer& mover = Game.PlayerAt(seat);
    WirePlayer& other = Other(seat);
    const PlayerIdType otherSeat = other.Id == Ann.Id ? PlayerIdType::Player1 : PlayerIdType::Player2;
    const Route taken = state.GetAllClaimedRoutes().front();
    const int length = state.RouteRow(taken.RouteId).TrackLength;
    // A free track, paid with cards that the player does not hold.
    const RouteRawData* free = nullptr;
    for (const auto& row : state.Routes().GetAllRouteRawData())
        if (state.GetTrackOwner({row->RouteId, RouteTrackType::Track1}) == PlayerIdType::Uninitialised &&
            row->TrackColour1 == TrainColourType::Grey && row->TrackLength >= 2)
            free = free ? free : row.get();
    ASSERT_NE(free, nullptr);
    const auto& hand = state.Player(seat).TrainCards;
    TrainColourType missing = TrainColourType::Red;
    for (const TrainColourType colour : {TrainColourType::Red, TrainColourType::Blue, TrainColourType::Green,
                                         TrainColourType::Yellow, TrainColourType::Black})
        if (std::ranges::count(hand, colour) < free->TrackLength)
            missing = colour;
    const CardsPaid notHeld(CardList(size_t(free->TrackLength), missing));
    const CardsPaid someCards(
        CardList(hand.begin(), hand.begin() + std::min<ptrdiff_t>(length, Count(hand))));
    const std::string draw = Write(DrawTrainCardFromDeckCommand(seat, state.TrainCardDeck.PeekTopCard(), 0));

    const struct {
        const char* name;
        WirePlayer& sender;
        int eventId;
        std::string data;
        bool isForAnother;
        const char* refusal;
    } cases[] = {
        {"a move in another member's name", other, next, draw, false, "another player's"},
        {"the same, sent in the seat's place", other, next, draw, true, "its time has not run out"},
        {"a move out of turn", other, next, Write(DrawTrainCardFromDeckCommand(otherSeat, {}, 0)), false,
         "rules"},
        {"a track already taken", mover, next,
         Write(ClaimRouteCommand(seat, taken, someCards, TrainColourType::Grey)), false, "rules"},
        {"cards not held", mover, next,
         Write(ClaimRouteCommand(seat, Route{free->RouteId, RouteTrackType::Track1}, notHeld, missing)),
         false, "rules"},
        {"a skipped number", mover, next + 1, draw, false, "event id is taken"},
        {"a repeated number", mover, next - 1, draw, false, "event id is taken"},
        {"a move that is no command", mover, next, R"({"$type":"Corvanta.PassTurnCommand, Corvanta","x":[)",
         false, "data"},
    };
    for (const auto& c : cases) {
        const WireReply reply = Game.Send(c.sender, c.eventId, c.data, c.isForAnother);
        EXPECT_NE(reply.Status, 200) << c.name;
        EXPECT_THAT(reply.Body, HasSubstr(c.refusal)) << c.name;
        EXPECT_EQ(Game.StoredCount(Ann), next) << c.name;
        EXPECT_THAT(Heard->Drain(), IsEmpty()) << c.name;
    }
    // The refusals left the game as it was.
    EXPECT_EQ(Game.Send(next).Status, 200);
}

TEST_F(Referee, RefusesATicketThatWasNotOffered) {
    const int next = Game.PlayUntil(0, [](const GameState& state) {
        return state.GamePhase == GamePhaseType::ChoosingInitialDestinationCards &&
               !state.Player(PlayerIdType::Player2).DrawnDestinationCardIds.empty();
    });
    const GameState& state = Game.State();
    const auto& offered = state.Player(PlayerIdType::Player2).DrawnDestinationCardIds;
    ASSERT_FALSE(offered.empty());
    // A ticket of the map that the seat was not dealt.
    std::optional<Name> other;
    for (const PlayerIdType seat : {PlayerIdType::Player1, PlayerIdType::Player3})
        if (const auto& dealt = state.Player(seat).DrawnDestinationCardIds; !dealt.empty())
            other = dealt.front();
    ASSERT_TRUE(other);
    TicketChoice choice(offered);
    choice.back() = *other;

    const WireReply reply =
        Game.Send(Bob, next, Write(ChooseInitialDestinationTicketsCommand(PlayerIdType::Player2, choice)));
    EXPECT_EQ(reply.Status, 400);
    EXPECT_THAT(reply.Body, HasSubstr("rules"));
    EXPECT_EQ(Game.StoredCount(Bob), next);
}

/// Two players at a game on a map with tunnels and stations.
struct RefereeOfPayments : testing::Test {
    TestServer Server;
    WirePlayer Ann{Server.Url(), "ann"}, Bob{Server.Url(), "bob"};
    WireGame Game{{&Ann, &Bob}, {.Map = "Brennor"}};

    /// Sends `move` in the current seat's name as move `next`: it is refused, nothing is stored, and the
    /// game's own move is taken after it.
    void ExpectRefused(int next, const GameCommand& move) {
        const WireReply reply =
            Game.Send(Game.PlayerAt(Game.State().CurrentPlayer()), next, CommandJson::Write(move));
        EXPECT_EQ(reply.Status, 400);
        EXPECT_THAT(reply.Body, HasSubstr("rules"));
        EXPECT_EQ(Game.StoredCount(Ann), next);
        EXPECT_EQ(Game.Send(next).Status, 200);
    }
};

// A tunnel's tax is as many cards of the claim's colour or locomotives as the turned-up cards match.
TEST_F(RefereeOfPayments, RefusesATunnelTakenWithoutItsTax) {
    const int next = Game.PlayUntil(0, [](const GameState& state) {
        using namespace TrainCardUtilities;
        return state.IsGameOver ||
               (state.IsTunnelOpen &&
                GetTunnelTaxCount(GetSetColour(state.PlayedClaimCards), state.TunnelDrawCards) > 0);
    });
    ASSERT_TRUE(Game.State().IsTunnelOpen) << "the game should come to a taxed tunnel";
    ExpectRefused(next, ClaimTunnelRouteCommand(Game.State().CurrentPlayer(), true, CardList()));
}

// A station costs one card more than the last, all of one colour or locomotives.
TEST_F(RefereeOfPayments, RefusesAStationThatIsNotPaidFor) {
    const int next = Game.PlayUntil(0, [](const GameState& state) {
        return state.GamePhase == GamePhaseType::Turn &&
               state.GameCommandsHistory().back().GameCommand->Name() == "TurnStartCommand";
    });
    const PlayerIdType seat = Game.State().CurrentPlayer();
    const auto cities = CityUtilities::GetAllClaimableStations(Game.State(), seat);
    ASSERT_FALSE(cities.empty());
    ExpectRefused(next, BuildStationCommand(seat, cities.front(), CardList()));
}

// At a table of four, where both tracks of a double route may be taken, nobody takes both.
TEST(RefereeOfDoubleRoutes, RefusesTheSecondTrackToItsFirstsOwner) {
    TestServer server;
    WirePlayer ann(server.Url(), "ann"), bob(server.Url(), "bob");
    WireGame game({&ann, &bob}, {.Computers = 3, .Map = "Brennor"});
    std::optional<ClaimRouteCommand> second;
    const int next = game.PlayUntil(0, [&](const GameState& state) {
        if (state.IsGameOver)
            return true;
        if (state.GamePhase != GamePhaseType::Turn ||
            state.GameCommandsHistory().back().GameCommand->Name() != "TurnStartCommand")
            return false;
        const PlayerIdType seat = state.CurrentPlayer();
        for (const Route& owned : state.Player(seat).ClaimedRoutes) {
            const Route other{owned.RouteId, owned.Track == RouteTrackType::Track1 ? RouteTrackType::Track2
                                                                                   : RouteTrackType::Track1};
            if (!RouteStateUtilities::IsValidRoute(state, other) ||
                RouteStateUtilities::GetRouteClaimFailureReason(state, other, seat,
                                                                TrainColourType::Uninitialised) !=
                    RouteClaimFailureType::AlreadyOwnOneOfPair)
                continue;
            for (const TrainColourType colour : state.Player(seat).TrainCards)
                if (CardList cards;
                    RouteStateUtilities::GetBestCardsForRouteClaim(state, other, colour, seat, cards))
                    second.emplace(seat, other, cards, colour);
        }
        return second.has_value();
    });
    ASSERT_TRUE(second) << "the game should come to a seat that could pay for its second track";

    const WireReply reply =
        game.Send(game.PlayerAt(second->m_ClaimingPlayerId), next, CommandJson::Write(*second));
    EXPECT_EQ(reply.Status, 400);
    EXPECT_THAT(reply.Body, HasSubstr("rules"));
    EXPECT_EQ(game.StoredCount(ann), next);
    EXPECT_EQ(game.Send(next).Status, 200);
}

// A game that an older server stored, which checked nothing, is taken as it was stored, a move that the
// rules refuse among its rows, by a server that starts afresh; the checks start with the next move.
TEST_F(Referee, TakesAnOlderStoresMovesAsStoredAndChecksTheNext) {
    const int next = ToOpenTurn(0);
    const PlayerIdType seat = Game.State().CurrentPlayer();
    const std::string outOfTurn = Write(DrawTrainCardFromDeckCommand(
        seat == PlayerIdType::Player1 ? PlayerIdType::Player2 : PlayerIdType::Player1, {}, 0));
    Server.Stop();
    {
        // As an older server, which checked nothing, would have stored it.
        Server::Database database(Server.Store(), [](const std::function<void()>&) {});
        auto event = Json::Read<NetworkGameEvent>(
            database.Read("SELECT json FROM game_events WHERE game_id = ? AND event_id = 0", {Game.Id()})
                .at(0));
        event.EventId = next;
        event.Data = outOfTurn;
        database.Write("INSERT INTO game_events VALUES (?, ?, ?)",
                       {Game.Id(), int64_t(next), Server::StoredJson::Write(event)});
        database.Flush();
    }
    Server.Start();
    for (WirePlayer* player : {&Ann, &Bob, &Cid})
        player->Reconnect();

    EXPECT_EQ(Game.Send(Other(seat), next + 1, outOfTurn).Status, 400);
    EXPECT_EQ(Game.Send(Game.PlayerAt(seat), next + 1, Game.At(next).Data).Status, 200);
    EXPECT_EQ(Game.StoredCount(Ann), next + 2);
}

// Every device forces an overdue seat's move: the server takes one once the seat's time has run out by its
// own clock, counted from when it took the turn's start, whatever time the devices' moves name.
TEST(RefereeOfTimers, TakesAForcedMoveOnceTheSeatsTimeHasRunOutByTheServersClock) {
    TestServer server;
    WirePlayer ann(server.Url(), "ann"), bob(server.Url(), "bob");
    WireGame game({&ann, &bob}, {.Speed = GameSpeed::Relaxed});
    const int next = game.PlayUntil(0, [](const GameState& state) {
        return state.GamePhase == GamePhaseType::Turn &&
               state.GameCommandsHistory().back().GameCommand->Name() == "TurnStartCommand";
    });
    const GameState& state = game.State();
    const PlayerIdType seat = state.CurrentPlayer();
    WirePlayer& other = &game.PlayerAt(seat) == &ann ? bob : ann;
    const TimeSpan allowance = TurnDeadlines::Decision(state, seat) - state.GetTurnStartTimestamp();
    const std::string forced = game.At(next).Data;

    Clock::Advance(allowance - TimeSpan::FromSeconds(1));
    EXPECT_EQ(game.Send(other, next, forced, true).Outcome(), "ConflictingGameEventId");
    EXPECT_EQ(game.Send(other, next, forced, false).Status, 400) << "sent as its own";
    Clock::Advance(TimeSpan::FromSeconds(2));
    EXPECT_EQ(game.Send(other, next, forced, true).Status, 200);
    EXPECT_EQ(game.StoredCount(ann), next + 1);
}

// Every device runs the computer players and sends their moves; only the owner's are taken, and the
// others are turned away as a move already made, which a device takes as routine.
TEST(RefereeOfComputers, TakesAComputerPlayersMoveFromTheOwnersDeviceAlone) {
    TestServer server;
    WirePlayer ann(server.Url(), "ann"), bob(server.Url(), "bob");
    WireGame game({&ann, &bob}, {.Computers = 1});
    int next = 0;
    for (;; ++next) {
        game.At(next);
        if (SeatOfCommand(*game.State().GameCommandsHistory().at(size_t(next)).GameCommand, game.State()) ==
            PlayerIdType::Player3)
            break;
        ASSERT_EQ(game.Send(next).Status, 200) << next;
    }
    const std::string move = game.At(next).Data;
    EXPECT_EQ(game.Send(bob, next, move, true).Outcome(), "ConflictingGameEventId");
    EXPECT_EQ(game.Send(bob, next, move, false).Status, 400);
    EXPECT_EQ(game.StoredCount(bob), next);
    EXPECT_EQ(game.Send(ann, next, move, true).Status, 200);
}

/// The lobby's writes once its game has begun.
struct RefereeOfLobbies : testing::Test {
    TestServer Server;
    WirePlayer Ann{Server.Url(), "ann"}, Bob{Server.Url(), "bob"}, Cid{Server.Url(), "cid"};

    static Json::Object Seat(WirePlayer& player, PlayerIdType seat) {
        return Json::ToValue(LobbyUserData{player.Id, player.Id, seat, PlayerType::Human}).as_object();
    }
    static Json::Object HandOver(WirePlayer& player) {
        return {{"UserId", player.Id}, {"AiId", "AI_for_" + player.Id}, {"AiUserData", Json::Object()}};
    }
    static Json::Object In(const WireGame& game, Json::Object args) {
        args["GameId"] = game.Id();
        return args;
    }
};

TEST_F(RefereeOfLobbies, HandsASeatToTheComputerOnlyAsTheGamesAwayRulesAllow) {
    // Before the start, only the owner seats a computer in another's place.
    const std::string waiting = Ann.Create();
    ASSERT_EQ(Cid.Join(waiting).Status, 200);
    Json::Object early = HandOver(Ann);
    early["GameId"] = waiting;
    EXPECT_EQ(Cid.Call("LeavesGameAndReplaceWithAi", early).Status, 400);

    // Once it has begun, a player who is away may be handed over by the others, at a table with no time
    // limit as at a live one, since the game offers it at both.
    WireGame distant({&Ann, &Bob, &Cid});
    EXPECT_EQ(Bob.Call("LeavesGameAndReplaceWithAi", In(distant, HandOver(Cid))).Status, 200);
    EXPECT_EQ(Bob.Call("LeavesGameAndReplaceWithAi", In(distant, HandOver(Bob))).Status, 200);

    WireGame live({&Ann, &Bob, &Cid}, {.Speed = GameSpeed::Relaxed});
    EXPECT_EQ(Bob.Call("LeavesGameAndReplaceWithAi", In(live, HandOver(Ann))).Status, 200);
    // Who asked is kept, and the owner's seat took its owner's place with it.
    const auto record =
        Server::Database(Server.Store(), {}).Read("SELECT json FROM lobbies WHERE game_id = ?", {live.Id()});
    EXPECT_THAT(record.at(0), HasSubstr(R"("HandedOverBy":{"AI_for_)" + Ann.Id + R"(":")" + Bob.Id));
    EXPECT_EQ(
        Cid.Call("LeavesGameAndReplaceWithAi",
                 In(live, {{"UserId", "AI_for_" + Ann.Id}, {"AiId", "AI_2"}, {"AiUserData", Json::Object()}}))
            .Status,
        400);
}

// The referee reads the lobby's record again only when it has been written since the last move: a seat
// handed to the computer in the middle of the game is the owner's device's to play from its next move.
TEST_F(RefereeOfLobbies, FollowsASeatHandedToTheComputerBetweenTwoMoves) {
    WireGame game({&Ann, &Bob, &Cid});
    int next = 0;
    for (bool isPast = false;; ++next) {
        game.At(next);
        const auto seat =
            SeatOfCommand(*game.State().GameCommandsHistory().at(size_t(next)).GameCommand, game.State());
        isPast |= seat == PlayerIdType::Player1 && next > 5;
        if (isPast && seat == PlayerIdType::Player2)
            break;
        ASSERT_EQ(game.Send(next).Status, 200) << next;
    }
    Json::Object handOver = HandOver(Bob);
    handOver["AiUserData"] = Json::ToValue(LobbyUserData::CreateAI(
        "AI_for_" + Bob.Id, "Computer", AIPlayerType::Easy, {}, PlayerIdType::Player2));
    ASSERT_EQ(Bob.Call("LeavesGameAndReplaceWithAi", In(game, handOver)).Status, 200);
    const std::string move = game.At(next).Data;
    EXPECT_EQ(game.Send(Cid, next, move, true).Outcome(), "ConflictingGameEventId");
    EXPECT_EQ(game.Send(Ann, next, move, true).Status, 200);
}

TEST_F(RefereeOfLobbies, KeepsTheSetUpAndTheSeatsAsTheyWereOnceTheGameHasBegun) {
    const std::string waiting = Ann.Create();
    ASSERT_EQ(Bob.Join(waiting).Status, 200);
    EXPECT_EQ(
        Bob.Call("UpdatesLobbyData", {{"GameId", waiting}, {"LobbyData", Json::Object{{"MapName", "x"}}}})
            .Status,
        400);

    WireGame game({&Ann, &Bob}, {.Speed = GameSpeed::Relaxed});
    ASSERT_EQ(game.Send(0).Status, 200);
    auto setup = Ann.Lobby("RequestsLobby", In(game, {})).at("LobbyData").as_object();
    auto turn = setup;
    turn["CurrentPlayersTurnId"] = Bob.Id;
    setup["MapName"] = "Brennor";
    const struct {
        const char* name;
        WirePlayer& caller;
        const char* endpoint;
        Json::Object args;
        int status;
    } cases[] = {
        {"the owner changes the map", Ann, "UpdatesLobbyData", {{"LobbyData", setup}}, 400},
        {"a player takes another seat",
         Bob,
         "UpdatesUserData",
         {{"UserData", Seat(Bob, PlayerIdType::Player1)}},
         400},
        {"a player finishes the game", Bob, "FinishesGame", {}, 400},
        {"the owner finishes the game", Ann, "FinishesGame", {}, 400},
        {"a device tells whose turn it is", Bob, "UpdatesLobbyData", {{"LobbyData", turn}}, 200},
        {"a player's own progress",
         Bob,
         "UpdatesUserData",
         {{"UserData",
           [&] {
               auto seat = Seat(Bob, PlayerIdType::Player2);
               seat["LastProcessedEventId"] = 3;
               return seat;
           }()}},
         200},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.caller.Call(c.endpoint, In(game, c.args)).Status, c.status) << c.name;

    // Once the moves have ended it, anybody at the table may say so.
    game.PlayOn([](const GameState& state) { return state.IsGameOver; });
    EXPECT_EQ(Bob.Lobby("FinishesGame", In(game, {})).at("LobbyState"), 2);
}

} // namespace
} // namespace Corvanta
