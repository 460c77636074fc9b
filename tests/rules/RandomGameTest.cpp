/*
 * Plays whole games of random moves on each map and checks the state after each of them.
 * Invariants compares cards, tickets, carriages, scores and track owners with what the game began
 * with or with a second way of working them out. Finished games are rebuilt from their events,
 * with and without a trip through JSON, and must come out the same. Mutator spoils recorded
 * commands, which TryOnACopy plays on copies of the state, so the game under test stays on its
 * recorded course. The last tests cover deep copies and JSON copies.
 */
#include "core/data/Json.h"
#include "rules/commands/CommandJson.h"
#include "rules/queries/DestinationTicketUtilities.h"
#include "rules/queries/GameStateUtilities.h"
#include "rules/queries/RouteStateUtilities.h"
#include "support/LogCapture.h"
#include "support/SoakPlan.h"
#include "support/rules/RandomMoves.h"
#include "support/rules/TestGame.h"

#include <gmock/gmock.h>

#include <set>

namespace Corvanta {
namespace {

using Tickets = std::vector<std::string>;

// Takes its argument by value, so the caller's container keeps its order.
auto Sorted(auto items) {
    std::ranges::sort(items);
    return items;
}

// Gathers the train cards from wherever they can lie, sorted so that two states compare equal
// however their cards are spread.
CardList AllTrainCards(const GameState& state) {
    CardList cards = state.DiscardedTrainCards;
    Append(cards, state.TrainCardDeck.Cards());
    Append(cards, state.FaceUpTrainCards);
    // The tunnel cards count only while the tunnel is open; at other times the rest of the places
    // must already add up to the full deck.
    if (state.IsTunnelOpen)
        Append(cards, state.TunnelDrawCards);
    for (const PlayerIdType seat : state.PlayerTurnOrder)
        Append(cards, state.Player(seat).TrainCards);
    // These entries stand for no card, and their number may change during a game.
    std::erase(cards, TrainColourType::Uninitialised);
    return Sorted(cards);
}

/// Checks what must hold after every move, against what the game began with.
class Invariants {
public:
    // Notes the cards and tickets of a game that has just been created; the state is held by
    // reference and must outlive this object.
    explicit Invariants(const GameState& state)
        : m_State(state), m_Cards(AllTrainCards(state)), m_Tickets(AllTickets()) {}

    void Check() {
        // Has to come first, because AllTickets counts the burnt tickets among the rest. It looks
        // only at the latest event, so Check must run once after each one: a skipped event loses
        // its burnt tickets and a repeated one adds them twice.
        NoteBurntTickets();
        EXPECT_EQ(AllTrainCards(m_State), m_Cards);
        EXPECT_EQ(AllTickets(), m_Tickets);
        for (const PlayerIdType seat : m_State.PlayerTurnOrder)
            CheckCarriagesAndScore(m_State.Player(seat));

        CheckTrackOwners();
        const auto claimed = m_State.GetAllClaimedRoutes();
        if (!claimed.empty())
            EXPECT_EQ(m_State.ClaimedRoutesHash(), HashOf(claimed));
        if (m_State.AfterUpdatesViewState == GameViewStateType::TurnIntro && !claimed.empty()) {
            EXPECT_EQ(Distinct(claimed), claimed);
            CheckCompletedTickets(m_State.ActingPlayerId);
        }
    }

private:
    /// The table of owners, read by row, agrees with the players' lists, searched by name.
    void CheckTrackOwners() const {
        // The first seat in turn order whose list holds the track is its owner. A track on no list
        // must have no owner in the table either.
        for (const auto& [route, row] : m_State.Routes().GetAllTracks()) {
            PlayerIdType owner = PlayerIdType::Uninitialised;
            for (const PlayerIdType seat : m_State.PlayerTurnOrder)
                if (owner == PlayerIdType::Uninitialised &&
                    Contains(m_State.Player(seat).ClaimedRoutes, route))
                    owner = seat;
            EXPECT_EQ(m_State.GetTrackOwner(row, route.Track), owner) << route.RouteId;
        }
    }

    // Burnt, undrawn, held and offered tickets together must always give the same list as at the
    // start.
    Tickets AllTickets() const {
        Tickets tickets(m_Burnt.begin(), m_Burnt.end());
        Append(tickets, m_State.DestinationCardDeck.Cards());
        for (const PlayerIdType seat : m_State.PlayerTurnOrder) {
            Append(tickets, m_State.Player(seat).DestinationCardIds);
            Append(tickets, m_State.Player(seat).DrawnDestinationCardIds);
        }
        return Sorted(tickets);
    }

    void NoteBurntTickets() {
        const GameCommand* latest = m_State.GameCommandsHistory().back().GameCommand.get();
        const auto burn = [&](PlayerIdType seat) {
            for (const std::string& id : m_State.Player(seat).DiscardedDestinationCardIds)
                m_Burnt.insert(id);
        };
        // Two kinds of choice can take tickets out of the game: the initial one under a rule that
        // can be switched on, and later ones on the two maps named below. For other commands both
        // casts give null and nothing is noted.
        if (const auto* initial = dynamic_cast<const ChooseInitialDestinationTicketsCommand*>(latest))
            if (m_State.IsRuleEnabled(ExtraGameRuleType::BurnUnusedInitialTickets))
                burn(initial->m_PlayerId);
        if (const auto* choice = dynamic_cast<const ChooseDestinationTicketsCommand*>(latest))
            if (m_State.GameMap == "Yarrowin" || m_State.GameMap == "Grisvald")
                burn(choice->m_PlayerId);
    }

    void CheckCarriagesAndScore(const PlayerGameState& player) const {
        // Adds the carriages on the board to those left, which must give the map's initial number.
        // A track of length 4 with a discard count of 1 accounts for 5 carriages and earns 2
        // points on top of the route's score. Ticket points have no part in this score, even when
        // the game is over.
        int carriages = player.RemainingCarriageTokens, score = 0;
        for (const Route& route : player.ClaimedRoutes) {
            const RouteRawData& row = m_State.RouteRow(route.RouteId);
            carriages += row.TrackLength + row.GetDiscardCount(route.Track);
            score += RouteStateUtilities::GetRouteScore(m_State, route.RouteId) +
                     2 * row.GetDiscardCount(route.Track);
        }
        EXPECT_GE(player.RemainingCarriageTokens, 0);
        EXPECT_EQ(carriages, m_State.MapRow().InitialCarriageCount);
        EXPECT_EQ(score, player.Score);
    }

    // The graph searches share no code with the quick test that marks tickets.
    void CheckCompletedTickets(PlayerIdType seat) const {
        using namespace DestinationTicketUtilities;
        const PlayerGameState& player = m_State.Player(seat);
        for (const std::string& id : player.DestinationCardIds) {
            // A ticket must be marked as complete exactly when the search finds routes that
            // connect it.
            const bool isComplete = Contains(player.CompletedDestinationCardIds, id);
            EXPECT_EQ(isComplete, !GetDestinationTicketRoutes(m_State, seat, id).empty()) << id;
            // The loop that the search fills in is not used; only its answer is compared.
            if (RouteIds loop; isComplete && m_State.IsRuleEnabled(ExtraGameRuleType::MandalaBonus))
                EXPECT_EQ(Contains(player.DestinationsWithMandala, id),
                          IsDestinationTicketWithMandala(m_State, seat, id, loop));
        }
    }

    static int HashOf(const std::vector<Route>& routes) {
        // Letters go to the two lanes in turn, and each lane is multiplied by 33 before the letter
        // is mixed in. For "ab" the first lane becomes 5381 * 33 ^ 97 = 177604 and the second 5381
        // * 33 ^ 98 = 177607. Unsigned arithmetic lets overflow wrap. The ids are joined without a
        // separator, so the order of the claims changes the result.
        uint32_t lanes[] = {5381, 5381};
        for (int i = 0; const char letter : Strings::Join(Transform(routes, &Route::RouteId), "")) {
            lanes[i] = lanes[i] * 33 ^ letter;
            i = 1 - i;
        }
        return static_cast<int>(lanes[0] + lanes[1] * 1566083941);
    }

    // Members are initialised in this order, and m_Tickets must stay after the state and the burnt
    // tickets because AllTickets reads both.
    const GameState& m_State;
    std::multiset<std::string> m_Burnt;
    CardList m_Cards;
    Tickets m_Tickets;
};

// Uses several views of the state because none covers it all: the JSON, for one, leaves out the
// generator and the game history, so the history entries are compared separately by their debug
// text.
void ExpectSameGame(const GameState& actual, const GameState& expected) {
    const auto totals = [](const GameState& state) {
        return Transform(state.FinalScores.Values(), &PlayerPointsTally::GetPointTotal);
    };
    EXPECT_EQ(GameStateUtilities::DEBUG_DumpGameState(&actual),
              GameStateUtilities::DEBUG_DumpGameState(&expected));
    EXPECT_TRUE(static_cast<const GamePosition&>(actual) == expected);
    EXPECT_EQ(Json::Write(actual), Json::Write(expected));
    EXPECT_EQ(actual.ClaimedRoutesHash(), expected.ClaimedRoutesHash());
    EXPECT_EQ(totals(actual), totals(expected));
    // A rebuild in place fills the entries of the claims it had in their room.
    const auto entries = [](const GameState& state) {
        return Transform(state.DEBUG_GetGameHistory(),
                         [](const auto& entry) { return entry->GetDebugString(); });
    };
    EXPECT_EQ(entries(actual), entries(expected));
}

// Works on its own copy of the list and gives each event a newly read command, so the caller's
// events keep theirs. Ids and times do not pass through JSON.
std::vector<GameEventData> ThroughJson(std::vector<GameEventData> events) {
    for (GameEventData& event : events)
        event.GameCommand = CommandJson::Read(CommandJson::Write(*event.GameCommand));
    return events;
}

/// Changes one value somewhere in a command: to a wild one, or to one seen earlier in the game.
class Mutator {
public:
    explicit Mutator(int seed) : m_Chance(seed) {}

    std::string Mutate(const GameCommand& command) {
        Json::Value json = Json::Parse(CommandJson::Write(command));
        std::vector<Json::Value*> places;
        Collect(json, places);
        // Remembers the values as copies, because the pointers are good only as long as this JSON
        // value. Doing so before the change keeps the spoilt value out of the stock.
        for (const Json::Value* place : places)
            if (!Contains(m_Values, *place))
                m_Values.push_back(*place);

        Json::Value& target = *Pick(places);
        // The target's own value has just been stored, so there is always at least one of its kind
        // to pick.
        const auto alike =
            Filter(m_Values, [&](const Json::Value& value) { return value.kind() == target.kind(); });
        // The upper bound of Range is exclusive, so a filled array has its first item repeated
        // half the time. Otherwise the target becomes null once in six times, or else a known
        // value of its kind, which may happen to be the same one.
        if (Json::Array* items = target.if_array(); items && !items->empty() && m_Chance.Range(0, 2) == 0)
            items->push_back(Json::Value(items->front()));
        else
            target = m_Chance.Range(0, 6) == 0 ? Json::Value() : Pick(alike);
        return Json::Serialize(json);
    }

    template <typename T>
    T Pick(const std::vector<T>& items) {
        // The list must not be empty.
        return items[m_Chance.Range(0, Count(items))];
    }

private:
    // Lists the value itself, then everything inside it, so a whole object or array can be the
    // target as well as a single field. The type key is skipped, so the name of the command's type
    // is neither a target nor a value to pick.
    static void Collect(Json::Value& value, std::vector<Json::Value*>& places) {
        places.push_back(&value);
        if (Json::Array* items = value.if_array())
            for (Json::Value& item : *items)
                Collect(item, places);
        if (Json::Object* object = value.if_object())
            for (auto& member : *object)
                if (member.key() != Json::kTypeKey)
                    Collect(member.value(), places);
    }

    RandomNumberGenerator m_Chance;
    // Starts with these values and grows with every command mutated, so a value from one command
    // can turn up in another.
    std::vector<Json::Value> m_Values{-1,      0,  6,         10,   200,
                                      INT_MAX, "", "nowhere", true, "9999-12-31T23:59:59Z"};
};

/// Tells whether the command was refused.
bool TryOnACopy(const GameState& state, std::shared_ptr<const GameCommand> command, DateTime now) {
    SCOPED_TRACE(command->ToString());
    GameState copy = state.DeepCopy();
    // Only the copy receives the command, and a refusal shows as the Error view.
    copy.UpdateGameState({"game", "peer", now, command});
    if (copy.ShowUpdatesViewState != GameViewStateType::Error) {
        // Before the first event there is no lobby and so no set of cards to compare with.
        if (state.LobbyData)
            EXPECT_EQ(AllTrainCards(copy), AllTrainCards(state));
        // An accepted command must leave a game that can go on.
        RandomNumberGenerator chance(1);
        // Up to three random moves, from a fixed seed so that a failure can be repeated. Their
        // outcome is not checked; the game only has to get through them.
        for (int i = 0; i < 3 && copy.LobbyData && !copy.IsGameOver; ++i)
            copy.UpdateGameState({"game", "peer", now, ChooseRandomMove(copy, chance, now)});
        return false;
    }

    // A refusal may change the error text and the two views and nothing else, so these are put
    // back before the comparison.
    copy.ErrorDescription = state.ErrorDescription;
    copy.SetViewStates(state.ShowUpdatesViewState, state.AfterUpdatesViewState);
    EXPECT_TRUE(static_cast<const GamePosition&>(copy) == state);
    EXPECT_EQ(copy.DEBUG_GetGameHistory(), state.DEBUG_GetGameHistory());
    EXPECT_TRUE(state.LobbyData ? *copy.LobbyData == *state.LobbyData : !copy.LobbyData);
    return true;
}

class RandomGame : public testing::TestWithParam<const char*> {};

TEST_P(RandomGame, KeepsItsInvariantsAndReplaysFromJson) {
    const int maxSeats = PackagedProvider().m_Maps.GetMapData(GetParam())->MaxPlayerCount;
    for (int seats = 2; seats <= maxSeats; ++seats) {
        SCOPED_TRACE(fmt::format("{0} seats", seats));
        const LogCapture log;
        // The seed follows from the number of seats, so a failure comes back with the same moves.
        TestGame game(GetParam(), seats, 100 + seats);
        Invariants invariants(game.State);
        // The condition is also asked after each move, which makes it the place for the checks. It
        // stops at the first failure, so that one fault is not reported again for every later
        // move.
        game.PlayUntil([&] {
            invariants.Check();
            return game.State.IsGameOver || HasFailure();
        });
        EXPECT_EQ(game.State.AfterUpdatesViewState, GameViewStateType::GameOver);
        EXPECT_EQ(Count(game.State.FinalScores), seats);
        // The scoring finds the longest route by number, the views by name.
        for (const PlayerIdType seat : game.State.PlayerTurnOrder)
            EXPECT_EQ(DestinationTicketUtilities::GetLongestRouteLength(game.State, seat),
                      DestinationTicketUtilities::GetCarriageCount(
                          game.State, DestinationTicketUtilities::GetLongestRoute(game.State, seat)));

        // The peer begins empty and knows only the events, with commands read back from JSON. The
        // original is then rebuilt from its own history, over its old contents, and compared with
        // the peer.
        TestGame peer;
        peer.State.RebuildGameState(ThroughJson(game.State.GameCommandsHistory()));
        ExpectSameGame(peer.State, game.State);
        game.State.RebuildGameState(game.State.GameCommandsHistory());
        ExpectSameGame(game.State, peer.State);
        EXPECT_THAT(log.Errors, testing::IsEmpty());
    }
}

TEST_P(RandomGame, SurvivesMutatedAndMisplacedCommands) {
    // The soak runs it again and again, from seeds of its own.
    const SoakPlan plan = SoakPlan::FromEnvironment(1, 5);
    TestGame recorded(GetParam(), 3, int(plan.Seed));
    recorded.PlayToEnd();
    // These two commands follow the end of the game, so that the replay also attacks a finished
    // state.
    recorded.Play(UpdatePlayerStatusCommand(recorded.State.LobbyData->UserData.at("user2")));
    recorded.Play(CompanionAppShowVictoryScreenCommand());
    const auto& events = recorded.State.GameCommandsHistory();

    TestGame game;
    Mutator mutator(int(plan.Seed) + 2);
    int accepted = 0, refused = 0;
    const auto attempt = [&](const GameCommand& original, bool isMutated) {
        std::shared_ptr<const GameCommand> command;
        // A mutated command that cannot be read is dropped and counts neither as accepted nor as
        // refused. Any other exception is not caught and fails the test.
        try {
            command = CommandJson::Read(isMutated ? mutator.Mutate(original) : CommandJson::Write(original));
        } catch (const Json::Exception&) {
            return;
        }
        ++(TryOnACopy(game.State, command, game.Now) ? refused : accepted);
    };
    for (const GameEventData& event : events) {
        // The commands that carry lobby records have many more values, and come only once.
        const bool isRare = event.EventId == 0 || game.State.IsGameOver;
        for (int i = 0; i < (isRare ? 150 : 2); ++i) {
            attempt(*event.GameCommand, true);
            attempt(*mutator.Pick(events).GameCommand, i % 2 == 0);
        }
        attempt(PassTurnCommand(), false);
        // After the attempts on copies, the recorded command must still be accepted by the real
        // game.
        ASSERT_TRUE(game.Play(event.GameCommand));
        ASSERT_FALSE(HasFailure());
    }
    ExpectSameGame(game.State, recorded.State);
    // Guards against a run in which nearly all commands were unreadable or met the same fate.
    EXPECT_GT(accepted, 100);
    EXPECT_GT(refused, 100);
}

// The map's name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Maps, RandomGame,
                         testing::Values("Kettrim", "Kettrim_Ostrivel", "Kettrim_Tormuns", "Kettrim_Ulbrand",
                                         "Brennor", "Brennor_Pelgarin", "Brennor_Ulbrand", "Brennor_Tormuns",
                                         "Yarrowin", "Dunmarrow", "Eskervale", "Rookhallow", "Grisvald"),
                         [](const auto& info) { return std::string(info.param); });

TEST(GameStateCopy, ADeepCopyPlaysOnAlikeAndSharesNothing) {
    TestGame game("Brennor", 3);
    // Stops in the middle of a turn, after the first of its cards, so that the latest history
    // entry is one that the original will still add to.
    game.PlayUntil([&] {
        return game.State.TurnStartCount > 60 && game.State.NumCardsDrawnThisTurn == 1 &&
               game.State.AfterUpdatesViewState == GameViewStateType::MakeMove;
    });
    GameState copy = game.State.DeepCopy();
    const std::string before = GameStateUtilities::DEBUG_DumpGameState(&copy);
    ExpectSameGame(copy, game.State);

    // The events are shared until one side adds one, whichever side that is.
    const size_t heard = copy.GameCommandsHistory().size();
    GameState ahead = game.State.DeepCopy();
    // Whether or not this repeated event is accepted, it joins the history of the side that
    // received it and of no other.
    ahead.UpdateGameState(ahead.GameCommandsHistory().back());
    EXPECT_EQ(ahead.GameCommandsHistory().size(), heard + 1);
    EXPECT_EQ(game.State.GameCommandsHistory().size(), heard);

    game.PlayToEnd();
    EXPECT_EQ(copy.GameCommandsHistory().size(), heard);
    game.Play(UpdatePlayerStatusCommand(LobbyUserData{"user1", "Renamed", PlayerIdType::Player1}));
    // Loading another map into the original's provider must not reach the copy, whose dump is
    // compared next.
    game.Provider.InitializeMapSpecificData("Kettrim");
    EXPECT_EQ(GameStateUtilities::DEBUG_DumpGameState(&copy), before);
    EXPECT_EQ(copy.LobbyData->UserData.at("user1").DisplayName, "User 1");
    // The entry still shows the single card drawn before the copy was made, although the
    // original's turn went on.
    EXPECT_EQ(
        Count(dynamic_cast<const DrawCardsGameHistory&>(*copy.DEBUG_GetGameHistory().back()).DrawnTrainCards),
        1);

    // The copy catches up by taking the event at the index of its own history size. Each update
    // adds one event, so the loop ends when both have the same number, the renaming included.
    const auto& events = game.State.GameCommandsHistory();
    while (copy.GameCommandsHistory().size() < events.size())
        copy.UpdateGameState(events[copy.GameCommandsHistory().size()]);
    ExpectSameGame(copy, game.State);
}

TEST(GameStateCopy, AJsonCopyLosesOnlyTheGeneratorAndTheHistory) {
    TestGame game("Brennor", 3);
    game.PlayUntil([&] { return game.State.IsTunnelOpen; });
    auto copy = Json::Read<GameState>(Json::Write(game.State, {.WriteNulls = true}));
    // Neither the JSON nor this call brings over the generator or the history, as the next two
    // checks show.
    copy.CopyFrom(game.State);

    EXPECT_EQ(copy.RNG->Seed(), RandomNumberGenerator::kNoSeed);
    EXPECT_TRUE(copy.DEBUG_GetGameHistory().empty());
    // With the generator given back, no other difference in the position may remain.
    copy.RNG = game.State.RNG;
    EXPECT_TRUE(static_cast<const GamePosition&>(copy) == game.State);

    // Runs the command directly on the copy, without an event. The next player then found there
    // must be the one the untouched original already names.
    ClaimTunnelRouteCommand(game.Seat(), false, std::nullopt).Execute(copy, game.Now);
    EXPECT_EQ(GameStateUtilities::GetNextPlayerIdType(copy, GameStateUtilities::GetNextPlayerIds(copy)),
              game.State.GetNextPlayer());
}

} // namespace
} // namespace Corvanta
