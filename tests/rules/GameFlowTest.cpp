/*
 * Plays short games through commands and reads the resulting state, to pin the rules for creating
 * a game, starting and ending turns, charging time, rebuilding from the history and handling
 * souvenirs. Play returns whether a command was accepted. A TestGame made without arguments holds
 * no game until it plays a CreateGameCommand, while one made with a map name already has its game.
 * Several tests set fields of the state by hand between commands, to reach a situation without
 * playing up to it.
 */
#include "core/time/Clock.h"
#include "multiplayer/records/IPlayerNetworkIdManager.h"
#include "rules/graph/QVTGraphUtils.h"
#include "rules/queries/GameStateUtilities.h"
#include "rules/state/LocalPlayerManager.h"
#include "support/LogCapture.h"
#include "support/rules/SmallGame.h"

#include <cmath>
#include <map>

namespace Corvanta {
namespace {

using namespace testing;
using enum PlayerIdType;
using View = GameViewStateType;
using Seats = std::vector<PlayerIdType>;

// The end of the vector is the top of the deck, and the cards come back in the order they are
// lifted: two taken from {a, b, c, d} give {d, c} and leave {a, b}. The count must not exceed the
// deck's size, or the iterator runs past the beginning and the new size wraps around.
template <typename T>
std::vector<T> TakeFromTop(std::vector<T>& deck, int count) {
    std::vector<T> taken(deck.rbegin(), deck.rbegin() + count);
    deck.resize(deck.size() - count);
    return taken;
}

// Repeats the creation by hand with a second generator of the same seed. Each shuffle takes one
// number, so a draw added, dropped or moved would change everything dealt after it for that seed.
TEST(CreateGame, DrawsFromTheGeneratorInAFixedOrder) {
    const DataProvider provider = SmallGame::MakeProvider("Brennor");
    int reshuffles = 0;
    for (int seed = 0; seed < 200; ++seed) {
        const TestGame game("Brennor", 3, seed, provider);
        Seats seats{Player1, Player2, Player3};
        std::vector<std::string> tickets, longTickets;
        for (const auto& row : game.State.Tickets().GetAllDestinationCardRawData())
            (row->CardType == DestinationCardType::Long ? longTickets : tickets).push_back(row->UniqueId);
        // The result of a shuffle depends on the order it starts from, so the deck must be built
        // as the game builds it: 14 rainbow cards, then 12 of each colour in the order of
        // kCardColours.
        CardList cards(14, TrainColourType::Rainbow);
        for (const TrainColourType colour : kCardColours)
            cards.insert(cards.end(), 12, colour);

        RandomNumberGenerator random(seed);
        // The first number is stored as AIRNGSeed and shuffles nothing, but it has to be drawn
        // here too, or the two generators fall out of step.
        ASSERT_EQ(game.State.AIRNGSeed, random.Next());
        Shuffle(seats, random.Next());
        Shuffle(tickets, random.Next());
        Shuffle(cards, random.Next());
        ASSERT_EQ(game.State.PlayerTurnOrder, seats);
        // Each seat gets its four cards in one go, in the shuffled turn order, rather than one
        // card per round.
        for (const PlayerIdType seat : seats)
            ASSERT_EQ(game.State.Player(seat).TrainCards, TakeFromTop(cards, 4));
        // The next five cards are judged while still on the deck. As long as three or more are
        // rainbow, the whole remaining deck, without the dealt hands, is shuffled again with a new
        // number; two rainbows may stay.
        for (; std::count(cards.end() - 5, cards.end(), TrainColourType::Rainbow) >= 3; ++reshuffles)
            Shuffle(cards, random.Next());
        ASSERT_EQ(game.State.FaceUpTrainCards, TakeFromTop(cards, 5));
        // This number is drawn after the reshuffles, so the order of the long tickets depends on
        // how many of them the cards needed.
        Shuffle(longTickets, random.Next());
        for (const PlayerIdType seat : seats) {
            // An offer is one long ticket followed by three regular ones, four places in all.
            auto dealt = TakeFromTop(longTickets, 1);
            Append(dealt, TakeFromTop(tickets, 3));
            ASSERT_EQ(game.State.Player(seat).DrawnDestinationCardIds, dealt);
        }
        // Equal generators show that the creation drew nothing beyond the numbers used here.
        ASSERT_EQ(*game.State.RNG, random);
    }
    // If none of the 200 seeds had needed a reshuffle, the loop for it would have gone untested.
    EXPECT_GT(reshuffles, 0);
}

// A device seeds its game with the clock's ticks, cut to 32 bits. Over an evening of games started seconds or
// minutes apart, every ticket comes to every place of an offer about as often as any other: none is held to
// one place. (Small seeds, 0 and up, which no device uses, deal the long ticket unevenly: the generator's
// first draws follow a small seed closely, and its sequence is fixed by the games already stored.)
TEST(CreateGame, EveryTicketComesToEveryPlaceOfTheOfferAlike) {
    constexpr int kGames = 2400;
    const DataProvider provider = PackagedProvider();
    const DateTime evening = DateTime::FromDate(2026, 12, 30, 19);
    // The cast keeps the low 32 bits of the tick count, so a seed can be negative.
    const struct {
        const char* seeds;
        std::function<int(int)> seed;
    } runs[] = {
        {"the clock, 7 s apart",
         [&](int game) { return static_cast<int32_t>((evening + TimeSpan::FromSeconds(7.0 * game)).Ticks); }},
        {"the clock, 3 min 10.5 s apart",
         [&](int game) {
             return static_cast<int32_t>((evening + TimeSpan::FromSeconds(190.5 * game)).Ticks);
         }},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.seeds);
        std::map<std::pair<size_t, std::string>, int> counts;
        size_t places = 0, tickets = 0;
        for (int game = 0; game < kGames; ++game) {
            const TestGame dealt("Kettrim", 2, run.seed(game), provider);
            // One offer is counted per game, that of the first player in turn order, so the counts
            // of any one place add up to kGames.
            const auto& offer =
                dealt.State.Player(dealt.State.PlayerTurnOrder.front()).DrawnDestinationCardIds;
            places = offer.size();
            tickets = dealt.State.Tickets().GetAllDestinationCardRawData().size();
            for (size_t place = 0; place < offer.size(); ++place)
                ++counts[{place, offer[place]}];
        }
        ASSERT_GT(places, 2u);
        // The first place holds a long ticket, from a pile of its own; the others come from the regular pile.
        std::map<size_t, int> kinds;
        // Counts the different tickets seen in each place, which the next loop takes as the number
        // of equally likely outcomes.
        for (const auto& [key, count] : counts)
            ++kinds[key.first];
        for (const auto& [key, count] : counts) {
            // With 30 tickets seen in a place, each is expected 2400 / 30 = 80 times. The binomial
            // spread is then sqrt(80 * 29 / 30), about 8.8, and counts from 37 to 123 pass.
            const double expected = double(kGames) / kinds.at(key.first);
            const double spread = std::sqrt(expected * (1 - 1.0 / kinds.at(key.first)));
            EXPECT_NEAR(count, expected, 5 * spread) << key.second << " in place " << key.first + 1;
        }
        // A ticket that never reaches a place has no entry in counts, so the loop above cannot
        // notice it; this lower bound does. The first place is left out because it is not filled
        // from the regular pile.
        for (size_t place = 1; place < places; ++place)
            EXPECT_GE(kinds.at(place), int(tickets) / 2)
                << "place " << place + 1 << " draws from few tickets";
    }
}

// Player5 has no seat in this lobby of three and is dropped from the order, and Player3, whom the
// override does not name, follows the named seats. The given cards become a hand in the order
// listed.
TEST(CreateGame, ATutorialFixesTheFirstSeatsAndCards) {
    const CardList top{TrainColourType::Red, TrainColourType::Rainbow, TrainColourType::Blue,
                       TrainColourType::Red};
    TestGame game;
    ASSERT_TRUE(game.Play(CreateGameCommand(TestGame::MakeLobby("Kettrim", 3), "Kettrim", 9,
                                            Seats{Player2, Player5, Player1}, top)));
    EXPECT_THAT(game.State.PlayerTurnOrder, ElementsAre(Player2, Player1, Player3));
    EXPECT_EQ(game.Player().TrainCards, top);
}

TEST(CreateGame, ABadOneIsRefusedAndLeavesNoGame) {
    // Each fault goes into a fresh command, so faults never add up. They cover a missing lobby,
    // map names that cannot be used, a timer mode cast from a number, an empty user list, two
    // users on one seat, a user seated as spectator, and an order that names a seat twice.
    const std::function<void(CreateGameCommand&)> faults[] = {
        [](auto& command) { command.m_LobbyData.reset(); },
        [](auto& command) { command.m_Map = "Atlantis"; },
        [](auto& command) { command.m_LobbyData->LobbyRoomData.MapName = ""; },
        [](auto& command) { command.m_LobbyData->LobbyRoomData.TimerMode = GameSpeed(77); },
        [](auto& command) { command.m_LobbyData->UserData.clear(); },
        [](auto& command) { command.m_LobbyData->UserData.at("user2").PlayerIdType = Player1; },
        [](auto& command) { command.m_LobbyData->UserData.at("user2").PlayerIdType = Spectator; },
        [](auto& command) { command.m_PlayerOrderOverride = Seats{Player1, Player1}; },
    };
    for (const auto& fault : faults) {
        TestGame game;
        CreateGameCommand command(TestGame::MakeLobby("Kettrim", 2), "Kettrim", 1);
        fault(command);
        EXPECT_FALSE(game.Play(command));
        EXPECT_THAT(game.State.ErrorDescription, StartsWith("A game cannot be created"));
        EXPECT_FALSE(game.State.IsDataInitialised());
    }
}

TEST(CreateGame, ForgetsThePathsOfTheLastGame) {
    // The cache is reached through static functions and so outlives a game. Its key is an
    // algorithm, a player, a board and two cities, which can recur in the next game, and a path
    // left behind would then be found again.
    const QVTGraph board(0);
    QVTGraphUtils::ResetCache();
    QVTGraphUtils::CacheRoute(AlgorithmType::Shortest, "Player1", board, "a", "b", {"a", "b"});
    // Making the game is the only step between storing the path and looking for it, so it must be
    // the creation that clears the cache.
    const TestGame game("Kettrim", 2);
    EXPECT_FALSE(QVTGraphUtils::GetCachedRoute(AlgorithmType::Shortest, "Player1", board, "a", "b"));
}

TEST(GameFlow, PlayWaitsForEveryHumanAndTheCompanionHost) {
    TestGame game;
    LobbyData lobby = TestGame::MakeLobby("Kettrim", 3);
    lobby.LobbyRoomData.GameMode = GameModeType::CompanionApp;
    lobby.UserData.at("user2").PlayerType = PlayerType::AI;
    game.Play(CreateGameCommand(lobby, "Kettrim", 1));
    // The result tells whether the signal was accepted, which is not the same as whether play has
    // begun.
    const auto signal = [&](PlayerIdType seat) {
        return game.Play(InitialTurnStartCommand(seat, "100001", game.Now));
    };

    // Player4 has no seat here and is refused, while a repeated signal from Player1 is accepted.
    // The computer player user2 is not waited for, so only user3 is still named.
    EXPECT_FALSE(signal(Player4));
    EXPECT_TRUE(signal(Player1) && signal(Player1));
    EXPECT_EQ(GameStateUtilities::GetNextPlayerIds(game.State), "user3");
    EXPECT_TRUE(signal(Player3));
    EXPECT_EQ(game.State.GamePhase, GamePhaseType::ShowingPlayerOrder);

    // Both humans have signalled, yet the phase has not moved on; the spectator's signal, which
    // stands for the companion host, is still due. The time is noted before it is sent, because
    // Player2's turn is expected to start at that moment.
    const DateTime start = game.Now;
    EXPECT_TRUE(signal(Spectator) && signal(Player2));
    EXPECT_EQ(game.State.AfterUpdatesViewState, View::ChooseInitialCards);
    EXPECT_EQ(game.State.GetTurnStartTimestamp(Player2), start);
    EXPECT_THAT(game.State.IsReadyToPlay.GetAllData(),
                ElementsAre(false, false, false, false, false, false, true));
}

TEST(GameFlow, WhoeverBeginsTheLastRoundPlaysOnceMoreAndLast) {
    SmallGame game("Kettrim", 3);
    game.ExpectRefusal(CompanionAppShowVictoryScreenCommand(), "before the game is over");
    game.ExpectRefusal(TurnStartCommand(Player2, game.Now), "when it is Player1's turn");
    // Player1 ends a turn with three carriages and that does not begin the last round; Player2's
    // claim, starting from five, does. Player3's empty stock, met after that, neither restarts the
    // round nor shortens it.
    game.Player().RemainingCarriageTokens = 3;
    game.State.Player(Player2).RemainingCarriageTokens = 5;
    game.State.Player(Player3).RemainingCarriageTokens = 0;

    Seats played;
    // The limit of ten turns ends the loop if the game never finishes.
    while (!game.State.IsGameOver && played.size() < 10) {
        played.push_back(game.Seat());
        game.StartTurn();
        // The second turn, Player2's, claims a route with three red cards; the others draw two
        // cards blind, which uses no carriages.
        ASSERT_TRUE(played.size() == 2 ? game.Claim("a_b", CardList(3, TrainColourType::Red))
                                       : game.DrawBlind() && game.DrawBlind());
    }
    EXPECT_THAT(played, ElementsAre(Player1, Player2, Player3, Player1, Player2));
    // The view of the last draw is still to be shown before the final one.
    EXPECT_THAT(game.Views(), Pair(View::ShowDrawTrainCardFromDeck, View::GameOver));
    EXPECT_EQ(GameStateUtilities::GetNextPlayerIds(game.State), "user1,user2,user3");

    game.ExpectRefusal(DrawDestinationTicketsCommand(Player2), "The game is over");
    EXPECT_TRUE(game.Play(CompanionAppShowVictoryScreenCommand()));
    EXPECT_THAT(game.Views(), Pair(View::SkipViewUpdate, View::GameOver));
}

// Each call plays one turn of Player1 and returns the count of forced moves after it.
TEST(GameFlow, OnlyTurnsBothStartedAndEndedByForceCountInARow) {
    SmallGame game("Kettrim", 2);
    const auto playTurn = [&](bool isStartForced, bool isMoveForced) {
        // The turn passes on after each move, so the index is set back to let Player1 start again.
        game.State.CurrentPlayerIndex = 0;
        // A rainbow card taken from the face-up row uses up the turn, so a single draw also ends
        // it.
        game.State.FaceUpTrainCards[0] = TrainColourType::Rainbow;
        TurnStartCommand start(Player1, game.Now);
        DrawTrainCardFromPileCommand move(Player1, 1, 0);
        start.m_ForcedMove = isStartForced;
        move.m_ForcedMove = isMoveForced;
        EXPECT_TRUE(game.Play(start) && game.Play(move));
        return game.State.Player(Player1).ForcedMovesInRow;
    };
    // A braced list is evaluated from left to right, so the turns run in the order written. Two
    // fully forced turns count 1 and 2, a free start sets the count to 0, the next forced turn
    // begins again at 1, and a free move clears it once more.
    const std::vector counts{playTurn(true, true), playTurn(true, true), playTurn(false, true),
                             playTurn(true, true), playTurn(true, false)};
    EXPECT_THAT(counts, ElementsAre(1, 2, 0, 1, 0));
}

TEST(GameFlow, OvertimeIsChargedToTheReserveUpToTheDecisionsShare) {
    // The rows give overtime, reserve and what is left. Ending 10 seconds early costs nothing,
    // 10.9 seconds over cost 10 whole ones, and 500 cost no more than the share of 40, or the 5
    // that remain. The first row fixes the type of the others, and its decimal point makes the
    // overtime a double.
    for (const auto& [overtime, reserve, left] :
         {std::tuple(-10., 100, 100), {10.9, 100, 90}, {500, 100, 60}, {500, 5, 0}, {500, -5, -5}}) {
        SmallGame game;
        game.State.LobbyData->LobbyRoomData.TimerMode = GameSpeed::Normal;
        ASSERT_EQ(game.State.GetMaxReserveSecondsAllowedForState(View::MakeMove), 40);
        game.Player().ReserveTime = reserve;
        // The move comes exactly this much after the normal time has run out; a negative overtime
        // puts it before that.
        game.Now = game.Player().TurnStartTime + game.State.GetMaxNormalTimeAllowedForState(View::MakeMove) +
                   TimeSpan::FromSeconds(overtime);
        const LogCapture log;
        game.DrawBlind();
        EXPECT_EQ(game.Player().ReserveTime, left);
        // A reserve below nothing leaves nothing to charge, rather than a charge to refuse.
        EXPECT_THAT(log.Errors, IsEmpty());
    }
}

TEST(GameFlow, TheServersTimeMovesOnlyWithTimestamps) {
    GameState state;
    const DateTime server = DateTime::FromDate(2030, 1, 1);
    state.UpdateTimestamp();
    state.ResyncServerTime(server);
    // The clock moves on, but the state's time stays where it was until the next UpdateTimestamp.
    // That one takes over whole milliseconds, so 1500.4 count as 1500.
    Clock::Advance(TimeSpan::FromMilliseconds(1500.4));
    EXPECT_EQ(state.UtcNowWithServerOffset(), server);
    state.UpdateTimestamp();
    EXPECT_EQ(state.UtcNowWithServerOffset(), server + TimeSpan::FromMilliseconds(1500));
}

TEST(GameFlow, AStatusUpdateKeepsEverySeatFilledAndScored) {
    SmallGame game("Kettrim", 2);
    LobbyUserData user = game.State.LobbyData->UserData.at("user1");
    // Made while the record still carries its own seat, since the lines below change that seat to
    // get refusals.
    const auto replacement = LobbyUserData::CreateReplacementAI(user, false, "computer");
    game.ExpectRefusal(UpdatePlayerStatusCommand(), "needs a user record");
    user.PlayerIdType = Player3;
    game.ExpectRefusal(UpdatePlayerStatusCommand(user), "Player3 is not a seat");
    user.PlayerIdType = Player2;
    game.ExpectRefusal(UpdatePlayerStatusCommand(user), "cannot move");

    game.Play(UpdatePlayerStatusCommand(replacement));
    EXPECT_TRUE(game.State.LobbyData->IsPlayer("computer"));
    // Set by hand, this makes the current turn the last one, so ending it leads straight to the
    // scoring. Both seats must have a score although a computer has replaced the user on one of
    // them.
    game.State.FinalTurnPlayer = Player1;
    game.State.EndTurn(false);
    EXPECT_THAT(game.State.FinalScores.Keys(), ElementsAre(Player1, Player2));

    // The first event must not have changed along with the lobby.
    game.State.RebuildGameState(game.State.GameCommandsHistory());
    // The final turn above was set on the state and not played as a command, so the rebuilt game
    // knows nothing of it and is still in an ordinary turn.
    EXPECT_EQ(game.State.GamePhase, GamePhaseType::Turn);
}

// Refused commands stay in the history and are refused again on a rebuild. Here event 6 is the
// refused pass, 7 the accepted draw of tickets and 8 the second creation.
TEST(Rebuild, GoesOnAfterRefusalsAndEndsOnViewsThatCanBeShown) {
    TestGame game("Kettrim", 2);
    game.PlayToFirstTurn();
    const auto created = game.State.GameCommandsHistory().front().GameCommand;
    EXPECT_FALSE(game.Play(PassTurnCommand()));
    EXPECT_TRUE(game.Play(DrawDestinationTicketsCommand(game.Seat())));
    game.Play(created);
    // The duplicate creation leaves the live state with nothing to show. After the rebuild the
    // views come from event 7 instead, the last one that was accepted.
    EXPECT_EQ(game.State.AfterUpdatesViewState, View::SkipViewUpdate);

    const LogCapture log;
    game.State.RebuildGameState(game.State.GameCommandsHistory());
    EXPECT_EQ(game.State.ShowUpdatesViewState, View::ShowDrawDestinationTickets);
    EXPECT_EQ(game.State.AfterUpdatesViewState, View::ChooseDestinationTickets);
    EXPECT_THAT(log.Errors,
                ElementsAre(StartsWith("Error during rebuild [6]: Player"),
                            "Error during rebuild [8]: WARNING - Duplicate CreateGameCommand received"));

    // Standard error is off in tests; a listener still hears each event, with its time of day.
    const auto executed =
        Filter(log.Lines, [](const std::string& line) { return line.starts_with("Executing "); });
    // Refused events get their line as well, so the numbers match exactly.
    EXPECT_EQ(Count(executed), Count(game.State.GameCommandsHistory()));
    EXPECT_THAT(executed, Each(MatchesRegex("Executing [A-Za-z]+ \\[[0-9]+\\] [0-9]{2}:[0-9]{2}:[0-9]{2}")));
}

TEST(Souvenirs, ThePilesDependOnTheSeatsAndTheLastTwoPlayersAddOneEach) {
    // The last value is the turn-order index of whoever places the second pile. Four seats, for
    // example, start with piles of three and leave two unplaced piles of two.
    for (const auto& [seats, size, secondPlacer] : {std::tuple(4, 3, 2), {3, 2, 1}, {2, 2, 1}}) {
        TestGame game("Rookhallow", seats);
        const GameState& state = game.State;
        EXPECT_THAT(Transform(state.SouvenirPiles.Values(), &SouvenirPile::PileSize),
                    ElementsAreArray(std::vector(5, size)));
        EXPECT_THAT(state.UnplacedSouvenirPiles, ElementsAre(SouvenirPile{SouvenirType::Red, size - 1},
                                                             SouvenirPile{SouvenirType::Green, size - 1}));

        game.PlayUntil([&] { return state.GamePhase == GamePhaseType::PlaceSouvenirTokens; });
        // Taken once, before anything is placed. Placing on free[0] leaves free[1] unoccupied for
        // the second pile.
        const auto free = Filter(state.Routes().GetAllCityIds(),
                                 [&](const std::string& id) { return !state.SouvenirPiles.contains(id); });
        const auto place = [&](int index, const std::string& city, SouvenirType kind) {
            return game.Play(PlaceSouvenirCommand(state.PlayerTurnOrder[index], city, kind));
        };
        // Placing begins with the last seat in turn order, so the first seat is refused. The next
        // three attempts come from the right seat but name a kind that is not waiting to be placed
        // or a city that cannot take it; none of them may use up the placement that follows.
        EXPECT_FALSE(place(0, free[0], SouvenirType::Red));
        EXPECT_FALSE(place(seats - 1, free[0], SouvenirType::Blue));
        EXPECT_FALSE(place(seats - 1, "Duskmere", SouvenirType::Red));
        EXPECT_FALSE(place(seats - 1, "Nowhere", SouvenirType::Red));
        ASSERT_TRUE(place(seats - 1, free[0], SouvenirType::Red));
        EXPECT_EQ(state.AfterUpdatesViewState, View::PlacingSouvenirs);

        // Red has just been placed and cannot be placed again, so only green is left.
        EXPECT_FALSE(place(secondPlacer, free[1], SouvenirType::Red));
        ASSERT_TRUE(place(secondPlacer, free[1], SouvenirType::Green));
        EXPECT_EQ(std::pair(state.ShowUpdatesViewState, state.AfterUpdatesViewState),
                  std::pair(View::PlacingSouvenirs, View::TurnIntro));
        EXPECT_EQ(state.SouvenirPiles.at(free[1]).PileSize, seats - 1);
        EXPECT_EQ(state.GetPreviousSouvenirPlacingPlayer(), state.PlayerTurnOrder[secondPlacer]);
        EXPECT_EQ(state.CurrentPlayerIndex, 0);
    }
}

// The player already holds blue, and the claimed route is b_e. A has no pile, the pile at C is
// empty, and the one at E is blue, so these are refused; B offers a red one.
TEST(Souvenirs, AClaimTakesOneOfAKindThatThePlayerLacks) {
    SmallGame game("Rookhallow");
    game.State.SouvenirPiles = {
        {"B", {SouvenirType::Red, 1}}, {"E", {SouvenirType::Blue, 2}}, {"C", {SouvenirType::Pink, 0}}};
    game.Player().Souvenirs = SouvenirType::Blue;
    const CardList cards = game.Player().TrainCards = {TrainColourType::Red};
    const auto claim = [&](const char* city) {
        return ClaimRouteCommand(Player1, Route{"b_e", RouteTrackType::Track1}, cards, cards[0], city);
    };

    for (const char* city : {"A", "C", "E"})
        game.ExpectRefusal(claim(city), "cannot take a souvenir");
    ASSERT_TRUE(game.Play(claim("B")));
    // Souvenirs are flags in one value, so the new kind must be added to blue and not replace it.
    EXPECT_EQ(game.State.Player(Player1).Souvenirs, SouvenirType::Blue | SouvenirType::Red);
    EXPECT_EQ(game.State.SouvenirPiles.at("B").PileSize, 0);
}

TEST(LocalPlayerManager, OwnsTheLobbyOnlyUnderTheOwnersId) {
    struct : IPlayerNetworkIdManager {
        std::optional<std::string> Id;
        std::optional<std::string> GetForGameMode(GameModeType) override { return Id; }
        std::string GetDisplayName() override { return ""; }
        void SetDisplayName(const std::string&) override {}
    } ids;
    TestGame game("Kettrim", 2);
    LocalPlayerManager local;
    // Called once, before the id is set and the game is reset. Both changes must still show in the
    // answers, so ownership has to be worked out anew on each call.
    local.Construct(game.State, ids);
    EXPECT_FALSE(local.IsLobbyOwner());
    ids.Id = "user1";
    EXPECT_TRUE(local.IsLobbyOwner());
    game.State.Reset();
    EXPECT_FALSE(local.IsLobbyOwner());
}

} // namespace
} // namespace Corvanta
