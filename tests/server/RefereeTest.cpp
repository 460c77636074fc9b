#include "core/data/Guid.h"
#include "core/time/Clock.h"
#include "multiplayer/records/service/Requests.h"
#include "rules/commands/CommandJson.h"
#include "rules/commands/CommandSeat.h"
#include "rules/commands/Commands.h"
#include "rules/queries/CityUtilities.h"
#include "rules/queries/DestinationTicketUtilities.h"
#include "rules/queries/GameStateUtilities.h"
#include "rules/queries/RouteStateUtilities.h"
#include "rules/queries/TrainCardUtilities.h"
#include "rules/queries/TurnDeadlines.h"
#include "server/MovesAsRead.h"
#include "server/SpentParts.h"
#include "server/multiplayer/GameEvents.h"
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
    // Another person's turn than the owner's, whose device plays only the computer players' seats here.
    const int next = ToOpenTurn(0, [](const GameState& state) {
        return !state.GetAllClaimedRoutes().empty() && state.CurrentPlayer() != PlayerIdType::Player1;
    });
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
        {"the owner's move in another person's seat", other, next, draw, false, "another player's"},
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
        {"a move that carries 900 kB beside its command", mover, next,
         draw.substr(0, draw.size() - 1) + R"(,"x":")" + std::string(900'000, 'x') + "\"}", false, "at most"},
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
    const std::string startAgain = Write(TurnStartCommand(seat, Clock::UtcNow()));
    Server.Stop();
    {
        // As an older server, which checked nothing, would have stored them: a move that the rules refuse,
        // and a turn's start again, which they take.
        Server::Database database(Server.Store(), [](const std::function<void()>&) {});
        auto event = Json::Read<NetworkGameEvent>(
            database.Read("SELECT json FROM game_events WHERE game_id = ? AND event_id = 0", {Game.Id()})
                .at(0));
        for (const auto& [eventId, data] : {std::pair(next, outOfTurn), std::pair(next + 1, startAgain)}) {
            event.EventId = eventId;
            event.Data = data;
            database.Write("INSERT INTO game_events VALUES (?, ?, ?)",
                           {Game.Id(), int64_t(eventId), Server::StoredJson::Write(event)});
        }
        database.Flush();
    }
    Server.Start();
    for (WirePlayer* player : {&Ann, &Bob, &Cid})
        player->Reconnect();

    EXPECT_EQ(Game.Send(Other(seat), next + 2, outOfTurn).Status, 400);
    EXPECT_EQ(Game.Send(Game.PlayerAt(seat), next + 2, startAgain).Outcome(), "ConflictingGameEventId");
    EXPECT_EQ(Game.Send(Game.PlayerAt(seat), next + 2, Game.At(next).Data).Status, 200);
    EXPECT_EQ(Game.StoredCount(Ann), next + 3);
}

// A move that the rules take but that leaves the game as it was is not stored, nor told, however often it
// comes: each would be played by every device for nothing and fill the game. Sent again by a device's flow or
// timer after the game had it, it is answered as a move already made, which a device takes as routine.
TEST_F(Referee, StoresNoMoveThatLeavesTheGameAsItWas) {
    const int next = ToOpenTurn(0);
    Heard->Drain();
    const auto first = [&](const char* name, PlayerIdType seat) {
        for (int eventId = 0; eventId < next; ++eventId)
            if (Game.State().GameCommandsHistory().at(size_t(eventId)).GameCommand->Name() == name &&
                SeatOfCommand(*Game.State().GameCommandsHistory().at(size_t(eventId)).GameCommand,
                              Game.State()) == seat)
                return Game.At(eventId).Data;
        throw std::logic_error(std::string("The game has no ") + name);
    };
    const LobbyUserData record = *Game.State().LobbyData->UserData.Find(Bob.Id);
    const struct {
        const char* name;
        WirePlayer& sender;
        std::string data;
        const char* outcome;
    } cases[] = {
        {"a member's own readiness again", Bob, first("InitialTurnStartCommand", PlayerIdType::Player2),
         "ConflictingGameEventId"},
        {"the owner's readiness again", Ann, first("InitialTurnStartCommand", PlayerIdType::Player1),
         "ConflictingGameEventId"},
        {"a member's first tickets again", Bob,
         first("ChooseInitialDestinationTicketsCommand", PlayerIdType::Player2), "ConflictingGameEventId"},
        {"a record as the game holds it", Ann, Write(UpdatePlayerStatusCommand(record)),
         "ConflictingGameEventId"},
        {"the creation again", Ann, Game.At(0).Data, "Plexor"},
    };
    for (const auto& c : cases)
        for (int time = 0; time < 3; ++time) {
            EXPECT_EQ(Game.Send(c.sender, next, c.data).Outcome(), c.outcome) << c.name;
            EXPECT_EQ(Game.StoredCount(Ann), next) << c.name;
        }
    EXPECT_THAT(Heard->Drain(), IsEmpty());
    EXPECT_EQ(Game.Send(next).Status, 200);
}

// A pass ends a turn, and a round of passes the game: so none is taken while its seat has a move. Its own
// player is refused; another member, whose move in its place is not due, is answered as by a move already
// made, as an honest device's late timer is; and nothing is stored or heard of either.
TEST_F(Referee, TakesNoPassWhileItsSeatHasAMove) {
    const int next = ToOpenTurn(0);
    const PlayerIdType seat = Game.State().CurrentPlayer();
    Heard->Drain();
    const WireReply own = Game.Send(Game.PlayerAt(seat), next, Write(PassTurnCommand()));
    EXPECT_EQ(own.Status, 400);
    EXPECT_THAT(own.Body, HasSubstr("valid moves available"));
    EXPECT_EQ(Game.Send(Other(seat), next, Write(PassTurnCommand()), true).Outcome(),
              "ConflictingGameEventId");
    EXPECT_EQ(Game.StoredCount(Ann), next);
    EXPECT_THAT(Heard->Drain(), IsEmpty());
    EXPECT_EQ(Game.Send(next).Status, 200);
}

// A turn starts once, when it is its seat's, and nothing of it is played before its start: the rules would
// take a start in another seat's turn, a draw or tickets before the start, and the first tickets' choice
// while the turn order is shown; a start sent again is answered as a move already made.
TEST_F(Referee, StartsATurnOnceInItsSeatsTurnAndTakesNothingOfItBefore) {
    const auto expectRefused = [&](const char* name, WirePlayer& sender, int eventId, const std::string& data,
                                   const char* refusal) {
        const WireReply reply = Game.Send(sender, eventId, data);
        EXPECT_NE(reply.Status, 200) << name;
        EXPECT_THAT(reply.Outcome() + ": " + reply.Body, HasSubstr(refusal)) << name;
        EXPECT_EQ(Game.StoredCount(Ann), eventId) << name;
    };
    ASSERT_EQ(Game.Send(0).Status, 200);
    expectRefused("the first tickets while the turn order is shown", Bob, 1,
                  Write(ChooseInitialDestinationTicketsCommand(
                      PlayerIdType::Player2,
                      TicketChoice(Game.State().Player(PlayerIdType::Player2).DrawnDestinationCardIds))),
                  "once every seat is ready");

    const int next = Game.PlayUntil(1, [](const GameState& state) {
        return state.GamePhase == GamePhaseType::Turn && state.TurnStartCount > 0 &&
               !state.IsReadyToPlay.GetData(state.CurrentPlayer()) &&
               state.CurrentPlayer() != PlayerIdType::Player1;
    });
    const GameState& state = Game.State();
    const PlayerIdType seat = state.CurrentPlayer();
    WirePlayer& mover = Game.PlayerAt(seat);
    const struct {
        const char* name;
        WirePlayer& sender;
        std::string data;
        const char* refusal;
    } beforeTheStart[] = {
        {"a card before the turn's start", mover,
         Write(DrawTrainCardFromDeckCommand(seat, state.TrainCardDeck.PeekTopCard(),
                                            Count(state.Player(seat).TrainCards))),
         "has not started"},
        {"tickets before the turn's start", mover, Write(DrawDestinationTicketsCommand(seat)),
         "has not started"},
        {"a start in another seat's turn", Ann,
         Write(TurnStartCommand(PlayerIdType::Player1, Clock::UtcNow())), "not the turn"},
    };
    for (const auto& c : beforeTheStart)
        expectRefused(c.name, c.sender, next, c.data, c.refusal);

    ASSERT_EQ(Game.Send(next).Status, 200);
    expectRefused("the turn's start again", mover, next + 1, Write(TurnStartCommand(seat, Clock::UtcNow())),
                  "ConflictingGameEventId");
}

// Every device forces an overdue seat's move: the server takes one once the seat's time has run out by its
// own clock, counted from when it took the turn's start, whatever time the devices' moves name; and only the
// move that the timer makes, a card from the deck while it has one, none of the player's own choices.
TEST(RefereeOfTimers, TakesTheTimersOwnMoveOnceTheSeatsTimeHasRunOutByTheServersClock) {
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
    const auto forced = [](auto command) {
        command.m_ForcedMove = true;
        return CommandJson::Write(command);
    };
    const DrawTrainCardFromDeckCommand draw(seat, state.TrainCardDeck.PeekTopCard(),
                                            Count(state.Player(seat).TrainCards));

    Clock::Advance(allowance - TimeSpan::FromSeconds(1));
    EXPECT_EQ(game.Send(other, next, forced(draw), true).Outcome(), "ConflictingGameEventId");
    EXPECT_EQ(game.Send(other, next, forced(draw), false).Status, 400) << "sent as its own";
    Clock::Advance(TimeSpan::FromSeconds(2));
    const struct {
        const char* name;
        std::string data;
    } freeMoves[] = {
        {"tickets", forced(DrawDestinationTicketsCommand(seat))},
        {"a card from the row", forced(DrawTrainCardFromPileCommand(seat, 1, 0))},
        {"the deck's card, not marked as forced", CommandJson::Write(draw)},
    };
    for (const auto& move : freeMoves) {
        const WireReply reply = game.Send(other, next, move.data, true);
        EXPECT_EQ(reply.Status, 400) << move.name;
        EXPECT_THAT(reply.Body, HasSubstr("only its timer's move")) << move.name;
    }
    EXPECT_EQ(game.StoredCount(ann), next);
    EXPECT_EQ(game.Send(other, next, forced(draw), true).Status, 200);
    EXPECT_EQ(game.StoredCount(ann), next + 1);
}

// A turn's time is the server's: a time that a move names far from the server's clock is replaced by the
// server's, in the move as it is stored and pushed, and so is a move's named ahead of it. A start named a
// year ahead then stalls nobody, and gives nobody the others' moves as soon as their own turns start.
TEST(RefereeOfTimers, TimesATurnByTheServersClockWhateverTimeItsMovesName) {
    TestServer server;
    WirePlayer ann(server.Url(), "ann"), bob(server.Url(), "bob");
    WireGame game({&ann, &bob}, {.Speed = GameSpeed::Relaxed});
    const auto heard = bob.Listen(game.Id());
    const int next = game.PlayUntil(0, [](const GameState& state) {
        return state.GamePhase == GamePhaseType::Turn && state.TurnStartCount > 0 &&
               !state.IsReadyToPlay.GetData(state.CurrentPlayer());
    });
    const PlayerIdType seat = game.State().CurrentPlayer();
    WirePlayer& cheat = game.PlayerAt(seat);
    WirePlayer& honest = &cheat == &ann ? bob : ann;
    const auto send = [&](int eventId, const std::string& data, DateTime named) {
        return cheat.Call("SubmitsGameEventV2",
                          {{"GameEvent", WireEvent(game.Id(), named, cheat.Id, data, eventId)}});
    };
    const auto stored = [&](int eventId) {
        return Json::Read<Plexor::Values::Game::GameEventListResult>(
                   ann.Call("RequestsGameEvents", {{"GameId", game.Id()}}).Body)
            .GameEvents.at(size_t(eventId));
    };
    heard->Drain();

    const DateTime now = Clock::UtcNow(), yearAhead = now + TimeSpan::FromDays(365);
    ASSERT_EQ(send(next, CommandJson::Write(TurnStartCommand(seat, yearAhead)), yearAhead).Status, 200);
    const NetworkGameEvent start = stored(next);
    EXPECT_EQ(start.TimestampUtc, now);
    EXPECT_EQ(std::dynamic_pointer_cast<TurnStartCommand>(CommandJson::Read(start.Data))->m_CommandTime, now);
    const auto pushed = heard->Drain();
    ASSERT_EQ(pushed.size(), 1U);
    EXPECT_EQ(Json::FromValue<DateTime>(pushed[0].at("TimestampUtc")), now);
    EXPECT_EQ(pushed[0].at("Data"), Json::Value(start.Data));
    const DateTime soon = now + TimeSpan::FromSeconds(4);
    game.At(next + 1);
    ASSERT_EQ(send(next + 1, game.At(next + 1).Data, soon).Status, 200);
    EXPECT_EQ(stored(next + 1).TimestampUtc, now) << "a move named later than the server took it";

    // The cheat takes his time; the other player's turn then starts, and her time has not run out.
    const GameState& state = game.State();
    Clock::Advance(TurnDeadlines::Decision(state, seat) - state.GetTurnStartTimestamp() +
                   TimeSpan::FromSeconds(1));
    const int other = game.PlayUntil(next + 2, [&](const GameState& played) {
        return played.CurrentPlayer() != seat &&
               played.GameCommandsHistory().back().GameCommand->Name() == "TurnStartCommand";
    });
    const PlayerIdType herSeat = state.CurrentPlayer();
    DrawTrainCardFromDeckCommand forced(herSeat, state.TrainCardDeck.PeekTopCard(),
                                        Count(state.Player(herSeat).TrainCards));
    forced.m_ForcedMove = true;
    EXPECT_EQ(game.Send(cheat, other, CommandJson::Write(forced), true).Outcome(), "ConflictingGameEventId");
    EXPECT_EQ(game.Send(honest, other, game.At(other).Data).Status, 200);
}

// The server charges each seat at least the time that it saw the seat take, give or take a second: a turn's
// start names no time after the server took it, and no move a time more than a second before. A time out of
// those bounds is the server's, so a seat that names its starts late and its moves early saves nothing, and
// one that names its readiness early costs the others nothing of their first tickets; an honest device's
// times, within a second, are kept as it named them.
TEST(RefereeOfTimers, ChargesEachSeatAtLeastTheTimeThatTheServerSawItTake) {
    TestServer server;
    WirePlayer ann(server.Url(), "ann"), bob(server.Url(), "bob");
    WireGame game({&ann, &bob}, {.Speed = GameSpeed::Blitz});
    const auto storedAt = [&](int eventId) {
        return Json::Read<Plexor::Values::Game::GameEventListResult>(
                   ann.Call("RequestsGameEvents", {{"GameId", game.Id()}}).Body)
            .GameEvents.at(size_t(eventId));
    };
    const auto commandTime = [](const NetworkGameEvent& event) {
        const auto command = CommandJson::Read(event.Data);
        if (const auto* start = dynamic_cast<const TurnStartCommand*>(command.get()))
            return start->m_CommandTime;
        return dynamic_cast<const InitialTurnStartCommand&>(*command).m_CommandTime;
    };
    // Sends the move that the game here plays next, naming the time `offset` from the server's clock, and
    // gives the time stored.
    int next = 0;
    const auto send = [&](TimeSpan offset, bool isStart) {
        const WireGame::Move& move = game.At(next);
        const DateTime named = Clock::UtcNow() + offset;
        auto command = CommandJson::Read(move.Data);
        if (auto* start = dynamic_cast<TurnStartCommand*>(command.get()))
            start->m_CommandTime = named;
        else if (auto* first = dynamic_cast<InitialTurnStartCommand*>(command.get()))
            first->m_CommandTime = named;
        EXPECT_EQ(isStart, dynamic_cast<TurnStartCommand*>(command.get()) ||
                               dynamic_cast<InitialTurnStartCommand*>(command.get()))
            << command->ToString();
        const WireReply reply = move.Sender->Call(
            "SubmitsGameEventV2", {{"GameEvent", WireEvent(game.Id(), named, move.Sender->Id,
                                                           CommandJson::Write(*command), next)}});
        EXPECT_EQ(reply.Status, 200) << reply.Body;
        const NetworkGameEvent stored = storedAt(next++);
        if (isStart)
            EXPECT_EQ(commandTime(stored), stored.TimestampUtc);
        return stored.TimestampUtc - Clock::UtcNow();
    };
    const TimeSpan none, second = TimeSpan::FromSeconds(1);
    ASSERT_EQ(game.Send(next++).Status, 200);
    EXPECT_EQ(send(TimeSpan::FromSeconds(-4.9), true), none) << "a readiness named early";
    EXPECT_EQ(send(TimeSpan::FromSeconds(-0.5), true), TimeSpan::FromSeconds(-0.5))
        << "an honest readiness, half a second behind";
    next = game.PlayUntil(next, [](const GameState& state) {
        return state.GamePhase == GamePhaseType::Turn && state.TurnStartCount > 0 &&
               !state.IsReadyToPlay.GetData(state.CurrentPlayer());
    });
    Clock::Advance(second);
    const struct {
        const char* name;
        TimeSpan offset, stored;
    } starts[] =
        {
            {"a start named late", TimeSpan::FromSeconds(4.9), none},
            {"a start named just late", TimeSpan::FromMilliseconds(1), none},
            {"a start named early", TimeSpan::FromSeconds(-1.5), none},
            {"an honest start, a little behind", TimeSpan::FromSeconds(-0.9), TimeSpan::FromSeconds(-0.9)},
        },
      moves[] = {
          {"a move named early", TimeSpan::FromSeconds(-4.9), none},
          {"a move named a little early", TimeSpan::FromSeconds(-1.1), none},
          {"an honest move, a little behind", TimeSpan::FromSeconds(-0.9), TimeSpan::FromSeconds(-0.9)},
          {"a move named late, by a clock that runs ahead", TimeSpan::FromSeconds(3), none},
      };
    for (size_t index = 0; index < std::size(starts); ++index) {
        EXPECT_EQ(send(starts[index].offset, true), starts[index].stored) << starts[index].name;
        EXPECT_EQ(send(moves[index].offset, false), moves[index].stored) << moves[index].name;
        next = game.PlayUntil(next, [](const GameState& state) {
            return state.GamePhase == GamePhaseType::Turn &&
                   !state.IsReadyToPlay.GetData(state.CurrentPlayer());
        });
    }
}

// For a seat whose time has run out, another device chooses tickets only as every device's countdown does: of
// those drawn in a turn, the one worth fewest points; the first deal kept whole as the limit of long tickets
// allows.
TEST(RefereeOfTimers, KeepsForAnOverdueSeatOnlyTheCountdownsTicketAndTheFirstDealWhole) {
    TestServer server;
    WirePlayer ann(server.Url(), "ann"), bob(server.Url(), "bob");
    {
        WireGame game({&ann, &bob}, {.Speed = GameSpeed::Relaxed});
        ExpectTheCountdownsTicketTakenForAnOverdueSeat(game, {&ann});
    }
    WireGame game({&ann, &bob}, {.Speed = GameSpeed::Relaxed});
    const int next = game.PlayUntil(0, [](const GameState& state) {
        return state.GamePhase == GamePhaseType::ChoosingInitialDestinationCards &&
               !state.Player(PlayerIdType::Player2).DrawnDestinationCardIds.empty();
    });
    const auto dealt = DestinationTicketUtilities::GetDestinationTicketsForForcedMove(
        game.State(), game.State().Player(PlayerIdType::Player2));
    ASSERT_GT(dealt.size(), 1U);
    const auto choice = [](const std::vector<std::string>& tickets) {
        return CommandJson::Write(
            ChooseInitialDestinationTicketsCommand(PlayerIdType::Player2, TicketChoice(tickets)));
    };
    Clock::Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(game.Send(ann, next, choice({dealt.begin(), dealt.end() - 1}), true).Status, 400);
    EXPECT_EQ(game.Send(ann, next, choice(dealt), true).Status, 200);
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
    /// The seat handed to the computer, as every device asks for it: a computer player at that seat.
    static Json::Object HandOver(WirePlayer& player, PlayerIdType seat, PlayerType kind = PlayerType::AI) {
        return {{"UserId", player.Id},
                {"AiId", "AI_for_" + player.Id},
                {"AiUserData", Json::ToValue(LobbyUserData{"AI_for_" + player.Id, "Computer", seat, kind})}};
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
    Json::Object early = HandOver(Ann, PlayerIdType::Player1);
    early["GameId"] = waiting;
    EXPECT_EQ(Cid.Call("LeavesGameAndReplaceWithAi", early).Status, 400);

    // Once it has begun, a player who is away may be handed over by the others, at a table with no time
    // limit as at a live one, since the game offers it at both.
    WireGame distant({&Ann, &Bob, &Cid});
    EXPECT_EQ(
        Bob.Call("LeavesGameAndReplaceWithAi", In(distant, HandOver(Cid, PlayerIdType::Player3))).Status,
        200);
    EXPECT_EQ(
        Bob.Call("LeavesGameAndReplaceWithAi", In(distant, HandOver(Bob, PlayerIdType::Player2))).Status,
        200);

    WireGame live({&Ann, &Bob, &Cid}, {.Speed = GameSpeed::Relaxed});
    ASSERT_EQ(live.Send(0).Status, 200);
    EXPECT_EQ(Bob.Call("LeavesGameAndReplaceWithAi", In(live, HandOver(Ann, PlayerIdType::Player1))).Status,
              200);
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
    ASSERT_EQ(Bob.Call("LeavesGameAndReplaceWithAi", In(game, HandOver(Bob, PlayerIdType::Player2))).Status,
              200);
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

// A computer player takes the very seat that it is handed: at another, or none, or as a person, nobody would
// hold the seat, and every move in it would be refused for good.
TEST_F(RefereeOfLobbies, HandsASeatToTheComputerAtThatSeatAlone) {
    WireGame live({&Ann, &Bob, &Cid}, {.Speed = GameSpeed::Relaxed});
    ASSERT_EQ(live.Send(0).Status, 200);
    const auto seats = [&] { return Ann.Lobby("RequestsLobby", In(live, {})).at("UserData"); };
    const auto before = seats();
    const struct {
        const char* name;
        Json::Object args;
    } wrong[] = {
        {"another seat", HandOver(Cid, PlayerIdType::Player2)},
        {"no seat of the game", HandOver(Cid, PlayerIdType(9))},
        {"a person", HandOver(Cid, PlayerIdType::Player3, PlayerType::Human)},
    };
    for (const auto& c : wrong)
        EXPECT_EQ(Bob.Call("LeavesGameAndReplaceWithAi", In(live, c.args)).Status, 400) << c.name;
    EXPECT_EQ(seats(), before);
    ASSERT_EQ(Bob.Call("LeavesGameAndReplaceWithAi", In(live, HandOver(Cid, PlayerIdType::Player3))).Status,
              200);
    live.HandOver(PlayerIdType::Player3);
    // The seat's moves are the owner's device's, as a computer player's.
    EXPECT_GT(live.PlayOn([](const GameState& state) { return state.TurnStartCount > 2; }), 1);
}

// A game ends by its moves, and takes none after it has finished. Before, a long-distance game finishes
// only once its players have left it, at the word of the last; a phones' table at its shared screen's;
// a game with no time limit among friends, which is no long-distance game, never.
TEST_F(RefereeOfLobbies, FinishesAGameBeforeItsMovesEndItOnlyAsItsKindAllows) {
    WireGame friends({&Ann, &Bob, &Cid});
    WireGame phones({&Ann, &Bob, &Cid}, {.Mode = GameModeType::CompanionApp});
    WireGame distant({&Ann, &Bob, &Cid}, {.IsPublic = true});
    for (WireGame* game : {&friends, &phones, &distant})
        ASSERT_GT(game->PlayUntil(0, [](const GameState& state) { return state.TurnStartCount > 1; }), 0);
    const struct {
        const char* name;
        WirePlayer& caller;
        WireGame& game;
        int status;
    } cases[] = {
        {"a member, with no time limit among friends", Bob, friends, 400},
        {"the owner, with no time limit among friends", Ann, friends, 400},
        {"a phone at a phones' table", Bob, phones, 400},
        {"a long-distance player while others play on", Bob, distant, 400},
        {"the shared screen of a phones' table", Ann, phones, 200},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.caller.Call("FinishesGame", In(c.game, {})).Status, c.status) << c.name;
    EXPECT_EQ(phones.Send(phones.StoredCount(Ann)).Status, 400) << "a move after the finish";

    for (auto [player, seat] : {std::pair{&Ann, PlayerIdType::Player1}, {&Cid, PlayerIdType::Player3}})
        ASSERT_EQ(player->Call("LeavesGameAndReplaceWithAi", In(distant, HandOver(*player, seat))).Status,
                  200);
    EXPECT_EQ(Bob.Lobby("FinishesGame", In(distant, {})).at("LobbyState"), 2) << "the last player left";
}

// Before the start the owner seats the table; a member moves only to a seat that nobody holds.
TEST_F(RefereeOfLobbies, AMemberTakesNoSeatThatAnotherHoldsBeforeTheStart) {
    const std::string waiting = Ann.Create({{"UserData", Seat(Ann, PlayerIdType::Player1)}});
    ASSERT_EQ(Bob.Join(waiting, {{"UserData", Seat(Bob, PlayerIdType::Player2)}}).Status, 200);
    const Json::Object lobby{{"GameId", waiting}};
    const auto with = [&](Json::Object args) {
        args.insert(lobby.begin(), lobby.end());
        return args;
    };
    EXPECT_EQ(Bob.Call("UpdatesUserData", with({{"UserData", Seat(Bob, PlayerIdType::Player1)}})).Status,
              400);
    EXPECT_EQ(Bob.Call("UpdatesAllUserData",
                       with({{"UserId", Bob.Id},
                             {"UserData", Json::Object{{Bob.Id, Seat(Bob, PlayerIdType::Player1)}}}}))
                  .Status,
              400);
    EXPECT_EQ(Bob.Call("UpdatesUserData", with({{"UserData", Seat(Bob, PlayerIdType::Player3)}})).Status,
              200);
    EXPECT_EQ(Ann.Call("UpdatesUserData",
                       with({{"UserId", Bob.Id}, {"UserData", Seat(Bob, PlayerIdType::Player1)}}))
                  .Status,
              200)
        << "the owner seats anybody";
}

// A lobby takes no member's record that its game could not carry: its texts go into the creation, which holds
// them to the same bounds, and the table could never play. The honest creation built from the lobby is taken.
TEST_F(RefereeOfLobbies, TakesNoRecordThatTheGamesCreationWouldRefuse) {
    const auto record = [&](WirePlayer& player, PlayerIdType seat, const char* member, size_t length) {
        Json::Object seated = Seat(player, seat);
        seated[member] = std::string(length, 'x');
        return seated;
    };
    const GameSetupInformation setup{
        .MapName = "Kettrim", .GameMode = GameModeType::Multiplayer, .NumberOfPlayers = 2};
    const std::string waiting =
        Ann.Create({{"UserData", Seat(Ann, PlayerIdType::Player1)}, {"LobbyData", Json::ToValue(setup)}});
    const Json::Object lobby{{"GameId", waiting}};
    const auto with = [&](Json::Object args) {
        args.insert(lobby.begin(), lobby.end());
        return args;
    };
    const struct {
        const char* name;
        std::function<WireReply()> call;
    } tooLong[] = {
        {"a joining member's name",
         [&] {
             return Bob.Join(waiting, {{"UserData", record(Bob, PlayerIdType::Player2, "DisplayName", 100)}});
         }},
        {"a joining member's colour",
         [&] {
             return Bob.Join(waiting, {{"UserData", record(Bob, PlayerIdType::Player2, "ColourId", 65)}});
         }},
        {"a lobby's first record",
         [&] {
             return Cid.Call("CreatesLobby",
                             {{"LobbyOwnerId", Cid.Id},
                              {"UserData", record(Cid, PlayerIdType::Player1, "CharacterId", 65)},
                              {"LobbyData", Json::Object()},
                              {"LobbyVisibility", 1}});
         }},
        {"the owner's own record",
         [&] {
             return Ann.Call("UpdatesUserData",
                             with({{"UserData", record(Ann, PlayerIdType::Player1, "PlayerPlatform", 33)}}));
         }},
        {"every record at once",
         [&] {
             return Ann.Call("UpdatesAllUserData",
                             with({{"UserData", Json::Object{{Ann.Id, record(Ann, PlayerIdType::Player1,
                                                                             "RematchGameId", 65)}}}}));
         }},
        {"a computer player's record",
         [&] {
             return Ann.Join(waiting, {{"UserId", "AI_2"},
                                       {"UserData", Json::Object{{"PlayerIdType", 2},
                                                                 {"PlayerType", 2},
                                                                 {"DisplayName", std::string(65, 'c')}}}});
         }},
        {"a computer player's id",
         [&] {
             return Ann.Join(waiting, {{"UserId", "AI_" + std::string(62, '2')},
                                       {"UserData", Json::Object{{"PlayerIdType", 2}, {"PlayerType", 2}}}});
         }},
    };
    for (const auto& c : tooLong) {
        const WireReply reply = c.call();
        EXPECT_EQ(reply.Status, 400) << c.name;
        EXPECT_THAT(reply.Body, HasSubstr("at most")) << c.name;
    }

    ASSERT_EQ(Bob.Join(waiting, {{"UserData", record(Bob, PlayerIdType::Player2, "DisplayName", 64)}}).Status,
              200);
    const auto started = Ann.Lobby("StartsGame", lobby);
    const LobbyData table = LobbyData::FromLobbyInfo(Json::FromValue<LobbyInfo>(started));
    const WireReply creation =
        Ann.Call("SubmitsGameEventV2",
                 {{"GameEvent", WireEvent(waiting, Clock::UtcNow(), Ann.Id,
                                          CommandJson::Write(CreateGameCommand(table, "Kettrim", 3)), 0)}});
    EXPECT_EQ(creation.Status, 200) << creation.Body;
    const WireReply longId = Bob.Call(
        "LeavesGameAndReplaceWithAi",
        {{"GameId", waiting},
         {"UserId", Bob.Id},
         {"AiId", "AI_" + std::string(62, 'b')},
         {"AiUserData", Json::Object{{"PlayerIdType", 2}, {"PlayerType", 2}, {"ReplacedUserId", Bob.Id}}}});
    EXPECT_EQ(longId.Status, 400) << "a replacement's id";
    EXPECT_THAT(longId.Body, HasSubstr("id is at most 64"));
}

/// Three players at a game that has begun, and whose creation has not come yet.
struct RefereeOfCreation : testing::Test {
    TestServer Server;
    WirePlayer Ann{Server.Url(), "ann"}, Bob{Server.Url(), "bob"}, Cid{Server.Url(), "cid"};
    WireGame Game{{&Ann, &Bob, &Cid}};
    const std::string Honest = Game.At(0).Data;

    /// The owner's creation, changed.
    std::string Changed(const std::function<void(CreateGameCommand&, LobbyData&)>& change) const {
        auto creation = std::dynamic_pointer_cast<CreateGameCommand>(CommandJson::Read(Honest));
        change(*creation, *creation->m_LobbyData);
        return CommandJson::Write(*creation);
    }
};

// Only the owner's device creates the game at once; every other seat's in its turn of the round robin, as
// a move already made before; and whoever sends it, the creation is the lobby as it started.
TEST_F(RefereeOfCreation, TakesTheOwnersCreationOrAnotherSeatsInItsTurnAndOnlyAsTheLobbyStarted) {
    const struct {
        const char* name;
        std::string data;
    } forged[] = {
        {"a member more", Changed([](CreateGameCommand&, LobbyData& lobby) {
             lobby.UserIds.push_back("ghost");
             lobby.UserData.Add("ghost", {"ghost", "ghost", PlayerIdType::Player4, PlayerType::Human});
         })},
        {"a member less", Changed([&](CreateGameCommand&, LobbyData& lobby) {
             std::erase(lobby.UserIds, Cid.Id);
             lobby.UserData.erase(Cid.Id);
         })},
        {"a phones' table", Changed([](CreateGameCommand&, LobbyData& lobby) {
             lobby.LobbyRoomData.GameMode = GameModeType::CompanionApp;
         })},
        {"a timer", Changed([](CreateGameCommand&, LobbyData& lobby) {
             lobby.LobbyRoomData.TimerMode = GameSpeed::Blitz;
         })},
        {"another map", Changed([](CreateGameCommand& creation, LobbyData& lobby) {
             creation.m_Map = lobby.LobbyRoomData.MapName = "Brennor";
         })},
        {"another map than its lobby's",
         Changed([](CreateGameCommand& creation, LobbyData&) { creation.m_Map = "Brennor"; })},
        {"two seats swapped", Changed([&](CreateGameCommand&, LobbyData& lobby) {
             lobby.UserData.Find(Ann.Id)->PlayerIdType = PlayerIdType::Player2;
             lobby.UserData.Find(Bob.Id)->PlayerIdType = PlayerIdType::Player1;
         })},
        {"a person as a computer player", Changed([&](CreateGameCommand&, LobbyData& lobby) {
             lobby.UserData.Find(Cid.Id)->PlayerType = PlayerType::AI;
         })},
        {"the turn order", Changed([](CreateGameCommand& creation, LobbyData&) {
             creation.m_PlayerOrderOverride = std::vector{PlayerIdType::Player3};
         })},
    };
    const auto expectForged = [&](WirePlayer& sender) {
        for (const auto& c : forged) {
            const WireReply reply = Game.Send(sender, 0, c.data);
            EXPECT_EQ(reply.Status, 400) << c.name;
            EXPECT_THAT(reply.Body, HasSubstr("not the lobby as it started")) << c.name;
        }
    };
    // Before their turns, another seat's creation is turned away as a move already made.
    EXPECT_EQ(Game.Send(Bob, 0, Honest).Outcome(), "ConflictingGameEventId");
    EXPECT_EQ(Game.Send(Cid, 0, Honest, true).Outcome(), "ConflictingGameEventId");
    expectForged(Ann);
    Clock::Advance(TimeSpan::FromSeconds(5));
    EXPECT_EQ(Game.Send(Cid, 0, Honest).Outcome(), "ConflictingGameEventId") << "seat 3 waits 6 s";
    expectForged(Bob);
    EXPECT_EQ(Game.StoredCount(Ann), 0);

    // Seat 2's turn has come: its own seed is the game's.
    EXPECT_EQ(
        Game.Send(Bob, 0, Changed([](CreateGameCommand& creation, LobbyData&) { creation.m_GameSeed = 7; }))
            .Status,
        200);
    EXPECT_EQ(Game.Send(Ann, 0, Honest).Outcome(), "ConflictingGameEventId");
    EXPECT_EQ(Game.StoredCount(Ann), 1);
}

// A lobby that an older server started kept no copy of itself: its creation is held to the lobby as it is
// stored, and every seated person's turn to send it has come.
TEST_F(RefereeOfCreation, HoldsTheCreationOfALobbyStartedBeforeToTheLobbyAsStored) {
    Server.Stop();
    {
        Server::Database database(Server.Store(), [](const std::function<void()>&) {});
        auto record =
            Json::Parse(database.Read("SELECT json FROM lobbies WHERE game_id = ?", {Game.Id()}).at(0));
        ASSERT_TRUE(record.as_object().erase("StartedAs") && record.as_object().erase("StartedAt"));
        database.Write("UPDATE lobbies SET json = ? WHERE game_id = ?", {Json::Serialize(record), Game.Id()});
        database.Flush();
    }
    Server.Start();
    for (WirePlayer* player : {&Ann, &Bob, &Cid})
        player->Reconnect();

    const WireReply forged = Game.Send(Bob, 0, Changed([](CreateGameCommand&, LobbyData& lobby) {
                                           lobby.LobbyRoomData.TimerMode = GameSpeed::Blitz;
                                       }));
    EXPECT_EQ(forged.Status, 400);
    EXPECT_THAT(forged.Body, HasSubstr("not the lobby as it started"));
    EXPECT_EQ(Game.Send(Bob, 0, Honest).Status, 200);
}

// Who creates the game, when, and what it must be follow the lobby as it started, whoever is handed to the
// computer since: the owner, whose device creates it at once, is handed over by another only once she would
// be away, when the others' turns of the round robin begin; a member who hands her seat over then becomes
// the owner, but creates the game only in his own seat's turn; and the creation may name the seat handed
// over as its computer player, as every device that heard of it builds the creation.
TEST_F(RefereeOfCreation, FollowsTheLobbyAsItStartedWhoeverIsHandedToTheComputer) {
    LobbyUserData computer{"AI_ann", "Ann", PlayerIdType::Player1, PlayerType::DisguisedAI};
    computer.ReplacedUserId = Ann.Id;
    const auto handOver = [&] {
        return Bob.Call("LeavesGameAndReplaceWithAi", {{"GameId", Game.Id()},
                                                       {"UserId", Ann.Id},
                                                       {"AiId", computer.UserId},
                                                       {"AiUserData", Json::ToValue(computer)}});
    };
    const WireReply early = handOver();
    EXPECT_EQ(early.Status, 400);
    EXPECT_THAT(early.Body, HasSubstr("creates the game"));
    Clock::Advance(Server::kCreationDelay - TimeSpan::FromMilliseconds(1));
    EXPECT_EQ(handOver().Status, 400) << "the others' turns begin 3 s after the start";
    Clock::Advance(TimeSpan::FromMilliseconds(1));
    ASSERT_EQ(handOver().Status, 200);
    const std::string ownSeed =
        Changed([](CreateGameCommand& creation, LobbyData&) { creation.m_GameSeed = 7; });
    EXPECT_EQ(Game.Send(Bob, 0, ownSeed).Outcome(), "ConflictingGameEventId") << "seat 2 waits 5 s";

    // As the devices build it from the lobby as it is now.
    const std::string asNow = Changed([&](CreateGameCommand&, LobbyData& lobby) {
        OrderedMap<std::string, LobbyUserData> members;
        for (const auto& [userId, member] : lobby.UserData)
            members.Add(userId == Ann.Id ? computer.UserId : userId, userId == Ann.Id ? computer : member);
        lobby.UserData = members;
        std::ranges::replace(lobby.UserIds, Ann.Id, computer.UserId);
        lobby.LobbyOwnerId = Bob.Id;
    });
    Clock::Advance(TimeSpan::FromSeconds(2));
    EXPECT_EQ(Game.Send(Cid, 0, asNow).Outcome(), "ConflictingGameEventId") << "seat 3 waits 6 s";
    EXPECT_EQ(Game.Send(Bob, 0, asNow).Status, 200);
    EXPECT_EQ(Game.StoredCount(Bob), 1) << "a computer player's readiness is waited for by nobody";
}

// What is stored of a move, and pushed to the table, is who sent it and its command as the rules read it,
// whatever sender the event names.
TEST_F(Referee, StoresTheCallerAsTheSenderOfEveryMove) {
    Heard->Drain();
    const struct {
        int eventId;
        const char* endpoint;
        std::string named;
    } moves[] = {
        {0, "SubmitsGameEventForAnotherPlayer", Bob.Id},
        {1, "SubmitsGameEventForAnotherPlayer", "stranger"},
        {2, "SubmitsGameEventV2", ""},
    };
    std::vector<std::string> senders;
    for (const auto& move : moves) {
        const WireGame::Move& real = Game.At(move.eventId);
        senders.push_back(real.Sender->Id);
        const std::string named = move.named.empty() ? real.Sender->Id : move.named;
        Json::Object args{{"GameEvent", WireEvent(Game.Id(), real.Time, named, real.Data, move.eventId)}};
        args["SubmitterUserId"] = real.Sender->Id;
        ASSERT_EQ(real.Sender->Call(move.endpoint, args).Status, 200) << move.eventId;
    }
    const auto stored = Json::Read<Plexor::Values::Game::GameEventListResult>(
                            Cid.Call("RequestsGameEvents", {{"GameId", Game.Id()}}).Body)
                            .GameEvents;
    const auto pushed = Heard->Drain();
    ASSERT_EQ(stored.size(), std::size(moves));
    ASSERT_EQ(pushed.size(), std::size(moves));
    for (size_t i = 0; i < stored.size(); ++i) {
        EXPECT_EQ(stored[i].UserId, senders[i]) << i;
        EXPECT_EQ(pushed[i].at("UserId"), Json::Value(senders[i])) << i;
    }
}

// A refused move is undone on the game that the server keeps, which it does not play again from its rows: a
// flood of refusals costs no more than as many moves.
TEST_F(Referee, KeepsItsGameThroughARefusalWithoutPlayingItAgain) {
    const int next = ToOpenTurn(0);
    const PlayerIdType seat = Game.State().CurrentPlayer();
    for (int refused = 0; refused < 3; ++refused)
        ASSERT_EQ(Game.Send(Other(seat), next,
                            Write(DrawTrainCardFromDeckCommand(
                                seat == PlayerIdType::Player1 ? PlayerIdType::Player2 : PlayerIdType::Player1,
                                {}, 0)))
                      .Status,
                  400);
    // Played again from its rows, the game would not be one: its first row creates nothing now.
    {
        Server::Database database(Server.Store(), [](const std::function<void()>&) {});
        auto event = Json::Read<NetworkGameEvent>(
            database.Read("SELECT json FROM game_events WHERE game_id = ? AND event_id = 0", {Game.Id()})
                .at(0));
        event.Data = Write(PassTurnCommand());
        database.Write("UPDATE game_events SET json = ? WHERE game_id = ? AND event_id = 0",
                       {Server::StoredJson::Write(event), Game.Id()});
        database.Flush();
    }
    EXPECT_EQ(Game.Send(next).Status, 200);
}

// Every text of a member's record in a move is bounded as a lobby bounds it, in the creation's members and
// spectators as in a player's record, so that a move's record holds what it says and nothing more.
TEST(RefereeOfMoves, BoundsEveryTextOfTheRecordsInAMove) {
    TestServer server;
    WirePlayer ann(server.Url(), "ann"), bob(server.Url(), "bob");
    WireGame game({&ann, &bob});
    const auto changedCreation = [&](const std::function<void(LobbyData&)>& change) {
        auto creation = std::dynamic_pointer_cast<CreateGameCommand>(CommandJson::Read(game.At(0).Data));
        change(*creation->m_LobbyData);
        return CommandJson::Write(*creation);
    };
    for (const auto& [name, data] :
         {std::pair("a member's name", changedCreation([&](LobbyData& lobby) {
                        lobby.UserData.Find(bob.Id)->DisplayName =
                            std::string(Server::Referee::kMaxNameUnits + 1, 'n');
                    })),
          std::pair("a spectator's name", changedCreation([&](LobbyData& lobby) {
                        lobby.SpectatorsData.Add("watcher", {"watcher", std::string(100, 'w'),
                                                             PlayerIdType::Spectator, PlayerType::Human});
                    }))}) {
        const WireReply reply = game.Send(ann, 0, data);
        EXPECT_EQ(reply.Status, 400) << name;
        EXPECT_THAT(reply.Body, HasSubstr("DisplayName is at most 64")) << name;
    }
    ASSERT_EQ(game.Send(0).Status, 200);

    const LobbyUserData known = *game.State().LobbyData->UserData.Find(bob.Id);
    const struct {
        const char* member;
        std::string LobbyUserData::* text;
        int bound;
    } texts[] = {
        {"UserId", &LobbyUserData::UserId, Server::kMaxIdUnits},
        {"DisplayName", &LobbyUserData::DisplayName, Server::kMaxNameUnits},
        {"ColourId", &LobbyUserData::ColourId, Server::kMaxIdUnits},
        {"CharacterId", &LobbyUserData::CharacterId, Server::kMaxIdUnits},
        {"CarriageId", &LobbyUserData::CarriageId, Server::kMaxIdUnits},
        {"LocomotiveId", &LobbyUserData::LocomotiveId, Server::kMaxIdUnits},
        {"PlayerPlatform", &LobbyUserData::PlayerPlatform, Server::kMaxPlatformUnits},
        {"PlayerPlatformAccountId", &LobbyUserData::PlayerPlatformAccountId, Server::kMaxIdUnits},
        {"ReplacedUserId", &LobbyUserData::ReplacedUserId, Server::kMaxIdUnits},
        {"RematchGameId", &LobbyUserData::RematchGameId, Server::kMaxIdUnits},
    };
    LobbyUserData full = known;
    for (const auto& text : texts) {
        LobbyUserData record = known;
        // Counted in UTF-16 units, as a device counts them: each of these is two.
        std::string tooLong;
        for (int unit = 0; unit <= text.bound; unit += 2)
            tooLong += "\U0001F682";
        record.*text.text = Json::Parse("\"" + tooLong + "\"").as_string();
        const WireReply reply = game.Send(ann, 1, CommandJson::Write(UpdatePlayerStatusCommand(record)));
        EXPECT_EQ(reply.Status, 400) << text.member;
        EXPECT_THAT(reply.Body, HasSubstr(fmt::format("{0} is at most {1}", text.member, text.bound)))
            << text.member;
        if (std::string_view(text.member) != "UserId")
            full.*text.text = std::string(size_t(text.bound), 'x');
    }
    LobbyUserData stranger = known;
    stranger.UserId = "stranger";
    const WireReply nobody = game.Send(ann, 1, CommandJson::Write(UpdatePlayerStatusCommand(stranger)));
    EXPECT_EQ(nobody.Status, 400);
    EXPECT_THAT(nobody.Body, HasSubstr("of a member of the game")) << "a second holder of Bob's seat";
    EXPECT_EQ(game.StoredCount(ann), 1);
    EXPECT_EQ(game.Send(ann, 1, CommandJson::Write(UpdatePlayerStatusCommand(full))).Status, 200)
        << "every text at its bound";
}

/// Two players at a game that has begun, whose owner sends records of the members.
struct RefereeOfParts : testing::Test {
    TestServer Server;
    WirePlayer Ann{Server.Url(), "ann"}, Bob{Server.Url(), "bob"};
    WireGame Game{{&Ann, &Bob}, {.Speed = GameSpeed::Relaxed}};

    /// Sends the second seat's record, changed by `change` each time, in the owner's name from move `next` on
    /// until one is refused: gives the refusal, and sets `next` to the number after the last taken.
    static WireReply FloodRecords(WireGame& game, int& next,
                                  const std::function<void(LobbyUserData&, int)>& change) {
        WirePlayer& owner = game.PlayerAt(PlayerIdType::Player1);
        LobbyUserData record =
            *game.State().LobbyData->UserData.Find(game.PlayerAt(PlayerIdType::Player2).Id);
        for (int time = 0;; ++time, ++next) {
            change(record, time);
            const WireReply reply =
                game.Send(owner, next, CommandJson::Write(UpdatePlayerStatusCommand(record)));
            if (reply.Status != 200)
                return reply;
        }
    }
};

// The owner's records of the members are the table's own moves, which spend the table's part of the game's
// bound and no seat's: past it, they are refused, whether many small or fewer at their longest, and the
// seats play on; what the game holds, and so a fetch of it, stays bounded.
TEST_F(RefereeOfParts, SpendsTheTablesPartOnTheOwnersRecordsAndNoSeats) {
    const int played = Game.PlayUntil(0, [](const GameState& state) { return state.TurnStartCount > 0; });
    int next = played;
    const WireReply refused =
        FloodRecords(Game, next, [](LobbyUserData& record, int time) { record.LastProcessedEventId = time; });
    EXPECT_EQ(refused.Status, 400);
    EXPECT_THAT(refused.Body, HasSubstr("The table has spent its part of the game, 500 moves"));
    EXPECT_EQ(Game.StoredCount(Ann), next);
    EXPECT_EQ(next - played, int(Server::Referee::kPartMoves));
    // Worked out here from their first move, the seats' moves go on after the records.
    for (int move = played; move < played + 20; ++move)
        ASSERT_EQ(Game.Send(*Game.At(move).Sender, next++, Game.At(move).Data).Status, 200) << move;

    WireGame other({&Ann, &Bob}, {.Speed = GameSpeed::Relaxed, .Seed = 2});
    int otherNext = other.PlayUntil(0, [](const GameState& state) { return state.TurnStartCount > 0; });
    const int firstRecord = otherNext;
    const WireReply longest = FloodRecords(other, otherNext, [](LobbyUserData& record, int time) {
        for (std::string* text : {&record.DisplayName, &record.ColourId, &record.CharacterId,
                                  &record.CarriageId, &record.LocomotiveId, &record.PlayerPlatformAccountId,
                                  &record.ReplacedUserId, &record.RematchGameId})
            *text = fmt::format("{0:x<64}", time);
        record.PlayerPlatform = fmt::format("{0:x<32}", time);
    });
    EXPECT_THAT(longest.Body, HasSubstr("The table has spent its part"));
    EXPECT_LT(otherNext - firstRecord, int(Server::Referee::kPartMoves)) << "the text's part runs out first";
    const size_t fetched = Ann.Call("RequestsGameEvents", {{"GameId", other.Id()}}).Body.size();
    EXPECT_LT(fetched, Server::Referee::kPartText + 100'000);
}

// The table's part is the table's whoever owns it: a member who hands the owner's seat to the computer
// becomes the owner, and finds it spent; the game plays on, his device sending the computer player's moves.
TEST_F(RefereeOfParts, KeepsTheTablesPartSpentForAMemberWhoBecomesTheOwner) {
    int next = Game.PlayUntil(0, [](const GameState& state) { return state.TurnStartCount > 0; });
    ASSERT_EQ(
        FloodRecords(Game, next, [](LobbyUserData& record, int time) { record.LastProcessedEventId = time; })
            .Status,
        400);
    ASSERT_EQ(Game.Follow(), next);
    ASSERT_EQ(Bob.Call("LeavesGameAndReplaceWithAi",
                       {{"GameId", Game.Id()},
                        {"UserId", Ann.Id},
                        {"AiId", "AI_for_ann"},
                        {"AiUserData", Json::ToValue(LobbyUserData{"AI_for_ann", "Ann", PlayerIdType::Player1,
                                                                   PlayerType::DisguisedAI})}})
                  .Status,
              200);
    Game.HandOver(PlayerIdType::Player1);
    LobbyUserData record = *Game.State().LobbyData->UserData.Find(Bob.Id);
    record.LastProcessedEventId = -2;
    const WireReply reply = Game.Send(Bob, next, CommandJson::Write(UpdatePlayerStatusCommand(record)));
    EXPECT_EQ(reply.Status, 400);
    EXPECT_THAT(reply.Body, HasSubstr("The table has spent its part"));
    EXPECT_GT(Game.PlayOn([](const GameState& state) { return state.TurnStartCount > 6; }), next);
}

// A seat's moves spend its own part alone: once it is spent, as by moves that another server stored, the
// seat's own further moves are refused, the others' are taken, and the moves that keep the game going, the
// timer's own move that another member makes for the seat once it is overdue, draw on the reserve.
TEST_F(RefereeOfParts, RefusesOnlyTheSeatThatSpentItsPartAndKeepsTheGameGoing) {
    const int next = Game.PlayUntil(0, [](const GameState& state) {
        return state.GamePhase == GamePhaseType::Turn && state.CurrentPlayer() == PlayerIdType::Player1 &&
               state.GameCommandsHistory().back().GameCommand->Name() == "TurnStartCommand";
    });
    const int spent = int(Server::Referee::kPartMoves);
    StoreRefusedDraws(Server.Store(), Game.Id(), next, spent, Bob.Id, PlayerIdType::Player2);
    // The game here numbers its moves without those.
    int move = next;
    const auto sendOn = [&](WirePlayer& sender, const std::string& data, bool isForAnother = false) {
        return Game.Send(sender, move + spent, data, isForAnother);
    };
    for (; Game.At(move).Seat == PlayerIdType::Player1; ++move)
        ASSERT_EQ(sendOn(Ann, Game.At(move).Data).Status, 200) << move;
    const WireGame::Move& start = Game.At(move);
    ASSERT_EQ(start.Sender, &Bob);
    const WireReply refused = sendOn(Bob, start.Data);
    EXPECT_EQ(refused.Status, 400);
    EXPECT_THAT(refused.Body, HasSubstr("Seat Player2 has spent its part"));

    auto forced = std::dynamic_pointer_cast<TurnStartCommand>(CommandJson::Read(start.Data));
    forced->m_ForcedMove = true;
    EXPECT_EQ(sendOn(Ann, CommandJson::Write(*forced), true).Outcome(), "ConflictingGameEventId")
        << "not overdue yet";
    Clock::Advance(TimeSpan::FromMinutes(1));
    EXPECT_EQ(sendOn(Ann, CommandJson::Write(*forced), true).Status, 200);
    EXPECT_EQ(Game.StoredCount(Ann), move + spent + 1);
}

// What others make for a seat, the timer's move while its player is away and the computer's moves once he has
// handed it over, is charged to nothing of his own part.
TEST_F(RefereeOfParts, ChargesTheMovesMadeForASeatToNothingOfItsOwn) {
    WirePlayer ann(Server.Url(), "ann2"), bob(Server.Url(), "bob2");
    ExpectMovesMadeForASeatChargedToNothingOfItsOwn(Server.Store(), ann, bob);
}

// The victory screen of a phones' table keeps the game going to its end on the phones: the reserve takes it
// once the table's part is spent, and takes it once.
TEST_F(RefereeOfParts, ShowsAPhonesVictoryScreenOnceFromTheReserve) {
    WirePlayer cid(Server.Url(), "cid");
    ExpectTheVictoryScreenShownOnceFromTheReserve({&Ann, &Bob, &cid});
}

// A game that an older server filled, which counted no parts, holds no move past the whole bound of a game,
// by its number of moves or by its text: a fetch of its moves stays bounded.
TEST_F(RefereeOfParts, RefusesEveryMovePastTheWholeBoundOfAGameThatAnOlderServerFilled) {
    const int next = Game.PlayUntil(0, [](const GameState& state) {
        return state.GamePhase == GamePhaseType::Turn && state.CurrentPlayer() == PlayerIdType::Player1 &&
               state.GameCommandsHistory().back().GameCommand->Name() == "TurnStartCommand";
    });
    const std::string draw = CommandJson::Write(DrawTrainCardFromDeckCommand(PlayerIdType::Player2, {}, 0));
    const struct {
        const char* name;
        int rows;
        std::string data;
    } filled[] = {
        {"by its moves", int(Server::Referee::kMaxMoves) - next, draw},
        {"by its text", int(Server::Referee::kMaxGameText / 60'000) + 1,
         draw.substr(0, draw.size() - 1) + R"(,"x":")" + std::string(60'000, 'x') + "\"}"},
    };
    for (const auto& c : filled) {
        WireGame game({&Ann, &Bob}, {.Speed = GameSpeed::Relaxed});
        ASSERT_EQ(game.PlayUntil(0,
                                 [](const GameState& state) {
                                     return state.GamePhase == GamePhaseType::Turn &&
                                            state.CurrentPlayer() == PlayerIdType::Player1 &&
                                            state.GameCommandsHistory().back().GameCommand->Name() ==
                                                "TurnStartCommand";
                                 }),
                  next);
        {
            Server::Database database(Server.Store(), [](const std::function<void()>&) {});
            auto event = Json::Read<NetworkGameEvent>(
                database.Read("SELECT json FROM game_events WHERE game_id = ? AND event_id = 0", {game.Id()})
                    .at(0));
            event.UserId = Bob.Id;
            event.Data = c.data;
            for (int eventId = next; eventId < next + c.rows; ++eventId) {
                event.EventId = eventId;
                database.Write("INSERT INTO game_events VALUES (?, ?, ?)",
                               {game.Id(), int64_t(eventId), Server::StoredJson::Write(event)});
            }
            database.Flush();
        }
        const WireReply reply = game.Send(Ann, next + c.rows, game.At(next).Data);
        EXPECT_EQ(reply.Status, 400) << c.name;
        EXPECT_THAT(reply.Body,
                    HasSubstr(fmt::format("A game holds at most {0} moves", Server::Referee::kMaxMoves)))
            << c.name;
        EXPECT_EQ(game.StoredCount(Ann), next + c.rows) << c.name;
    }
}

// Whatever a sender adds to a move, what is stored is the rules' own writing of the move that they read.
TEST(RefereeOfMoves, StoresEachMoveAsTheRulesReadItWhateverItsSenderAdds) {
    TestServer server;
    WirePlayer ann(server.Url(), "ann"), bob(server.Url(), "bob"), cid(server.Url(), "cid"),
        dee(server.Url(), "dee"), eve(server.Url(), "eve");
    ExpectEveryMoveStoredAsTheRulesReadIt({&ann, &bob, &cid, &dee, &eve});
}

// The bound on a move's text is far above the largest real move, the creation of a table of five with every
// record filled to its longest, and a spectator besides.
TEST(RefereeOfMoves, BoundsAMoveFarAboveTheLargestRealOne) {
    const std::string longest(64, 'w');
    LobbyData lobby{.GameId = Guid::New(), .LobbyOwnerId = longest, .LobbyState = LobbyState::GameInProgress};
    lobby.LobbyRoomData = {.MapName = "Kettrim",
                           .GameMode = GameModeType::Multiplayer,
                           .NumberOfPlayers = 5,
                           .GameName = std::string(GameSetupInformation::MaxGameNameLength, 'n'),
                           .TimerMode = GameSpeed::Blitz,
                           .RematchPreviousGameID = Guid::New(),
                           .CurrentPlayersTurnId = longest + "," + longest + "," + longest + "," + longest};
    for (int seat = 1; seat <= 6; ++seat) {
        const std::string id = fmt::format("{0}{1}", longest, seat);
        LobbyUserData member{id,
                             longest,
                             PlayerIdType(seat),
                             PlayerType::Human,
                             AIPlayerType::Medium,
                             longest,
                             longest,
                             longest,
                             longest,
                             longest,
                             longest};
        member.ReplacedUserId = member.RematchGameId = longest;
        (seat <= 5 ? lobby.UserData : lobby.SpectatorsData).Add(id, member);
        if (seat <= 5)
            lobby.UserIds.push_back(id);
    }
    const size_t size = CommandJson::Write(CreateGameCommand(lobby, "Kettrim", INT_MIN)).size();
    std::cout << "the largest creation: " << size << " characters\n";
    EXPECT_LT(size * 4, Server::GameEvents::kMaxMoveSize);
}

} // namespace
} // namespace Corvanta
