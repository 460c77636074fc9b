/*
 * Tests the computer players, from single decisions up to whole games. The decision tests hand an
 * AIContext its GameState and PlayerId, call RebuildGraph and then ask one utility function for a
 * choice. Others play games between personalities, or ask ComputerPlayers what to do after the
 * latest command in a game's history. The Simulation tests compare the one-line record that each
 * simulated game returns. Fixed seeds make decisions and games repeatable, so a change in the
 * number or order of random draws can change the expected values.
 */
#include "ai/LegalMoves.h"
#include "ai/decision/AIUtilityFunctionFactory.h"
#include "ai/simulation/Simulation.h"
#include "ai/simulation/SimulationAdapters.h"
#include "app/libs/storage/PersistentStorage.h"
#include "multiplayer/offline/OfflineMultiplayerWebsocket.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "support/game/ComputerGame.h"

#include <gmock/gmock.h>

#include <set>

namespace Corvanta {
namespace {

using testing::HasSubstr;

// Each offer is a weight and a rank. The reasoner looks for the highest rank that still has a
// choice of some weight, and only then do weights matter within that rank.
TEST(DualUtility, RankComesFirstAndLightChoicesNeverWin) {
    const auto winners = [](const std::vector<std::pair<float, int>>& offers) {
        AIContext context(1);
        const auto choices = Transform(offers, [](auto offer) -> Proposal {
            return std::make_shared<AIDrawChoice>(offer.first, offer.second, 0);
        });
        std::set<float> weights;
        // The hundred draws share one context, so its generator moves on between them and each
        // choice that can win gets many chances to turn up. A fresh context in the loop would
        // repeat the same draw.
        for (int i = 0; i < 100; ++i)
            if (const Proposal choice = AIDecisionMaker::DualUtilityReasoning(choices, context))
                weights.insert(choice->Weight);
        return weights;
    };
    // With equal ranks, 0.4 never wins beside 0.9 while 0.6 does, so a choice that is too light
    // against the best one is dropped before the draw and not merely made unlikely.
    EXPECT_EQ(winners({{0.9f, 0}, {0.4f, 0}, {0.6f, 0}}), (std::set{0.6f, 0.9f}));
    // Rank 2 has only a zero weight and is passed over. Rank 1 then wins with 0.01, although rank
    // 0 offers a full 1.
    EXPECT_EQ(winners({{1, 0}, {0.01f, 1}, {0, 2}}), std::set{0.01f});
    // When nothing has any weight the result is null, which the lambda skips, so the set stays
    // empty.
    EXPECT_EQ(winners({{0, 0}}), std::set<float>());
}

// Strategies name their utility functions as text in the packaged data, so a renamed or misspelt
// function would not show up at compile time.
TEST(UtilityFunctions, EveryNameInTheStrategyTableIsKnown) {
    const DataProvider provider = PackagedProvider();
    for (const char* strategy :
         {"Simple", "Obvious", "Advanced", "Advanced2", "Advanced3", "Fastplay", "Blocker"})
        for (const auto& name :
             provider.m_AIStrategiesData.GetAIStrategiesRawData(strategy)->UtilityFunctions)
            EXPECT_TRUE(AIUtilityFunctionFactory::Create(name)) << name;
    // An unknown name gives an empty result, which shows that the checks in the loop above can
    // fail at all.
    EXPECT_FALSE(AIUtilityFunctionFactory::Create("AIDisguisedClaimRoute"));
}

// Checks how many random draws the choice uses up, not which seat it targets. A second generator
// with the same seed makes the expected draws, and both must then stand at the same point of their
// sequence.
TEST(Blocker, ItsClaimFirstStrikesAllButOneSeatOffTheTurnOrderAtRandom) {
    TestGame game("Brennor", 3);
    game.PlayToFirstTurn();
    // With a hand that pays for anything, the claim needs no random track, so only the target draws.
    game.Player().TrainCards = CardList(20, TrainColourType::Rainbow);
    // Several seeds are tried, so that agreement does not rest on one lucky sequence.
    for (const int seed : {1, 2, 3, 4, 5, 6}) {
        AIContext context(seed);
        context.GameState = &game.State;
        context.PlayerId = game.Seat();
        context.RebuildGraph();
        ASSERT_TRUE(AIUtilityFunctionFactory::Create("AIBlockerClaimRoute")->GetChoice(context)) << seed;

        // Three seats are in the turn order. The first draw strikes one of three and the second
        // one of the two left, so one seat remains as the target.
        RandomNumberGenerator struckOff(seed);
        struckOff.Range(0, 3);
        struckOff.Range(0, 2);
        // The wide range makes a chance match very unlikely. One draw too many or too few inside
        // GetChoice would leave the two generators out of step here.
        EXPECT_EQ(context.RNG.Range(0, 1 << 30), struckOff.Range(0, 1 << 30)) << seed;
    }
}

TEST(Fastplay, AFullTieOfTwoFaceUpColoursGoesToTheLaterSlot) {
    // Brennor's two longest tracks are grey, so every colour on the table serves both alike, and red
    // and blue, two each, tie in every count; green lies there only once.
    using enum TrainColourType;
    // The expected slots fit a walk from slot 0 that moves on only to a card of another colour
    // that ties. For Red, Blue, Blue, Red it goes from 0 to 1, stays there at the second blue, and
    // ends at 3. In the last row only red comes twice, and its first slot is kept.
    const struct {
        std::vector<TrainColourType> table;
        int slot;
    } cases[] = {
        {{Red, Blue, Blue, Red, Green}, 3},
        {{Blue, Blue, Red, Red, Green}, 2},
        {{Red, Red, Blue, Blue, Green}, 2},
        {{Red, Green, Red, Blue, Orange}, 0},
    };
    for (const auto& [table, slot] : cases) {
        TestGame game("Brennor", 2);
        game.PlayToFirstTurn();
        // With an empty hand, only the cards on the table can tip the balance between colours.
        game.Player().TrainCards = {};
        game.State.FaceUpTrainCards = table;
        AIContext context(1);
        context.GameState = &game.State;
        context.PlayerId = game.Seat();
        context.RebuildGraph();
        // The cast gives null both when there is no choice and when the choice is of another kind,
        // so the assertion below covers both.
        const auto choice = std::dynamic_pointer_cast<const AIDrawChoice>(
            AIUtilityFunctionFactory::Create("AIFastplayDrawFromTable")->GetChoice(context));
        ASSERT_TRUE(choice) << testing::PrintToString(table);
        EXPECT_EQ(choice->TablePileIdx, slot) << testing::PrintToString(table);
    }
}

// An error while reading the claimable routes must end as a logged warning and an empty choice, so
// that the decision can carry on with other functions.
TEST(AdvancedClaims, ABoardThatCannotBeReadForTheLongestClaimableRouteLeavesTheDecisionToGoOn) {
    TestGame game("Brennor", 2);
    game.PlayToFirstTurn();
    AIContext context(1);
    context.GameState = &game.State;
    context.PlayerId = game.Seat();
    // The graph is built while the claims are still valid, before the unknown route is added
    // below.
    context.RebuildGraph();
    // Few carriages make it the end game; with no tickets nothing else is scored, and a claim of no row
    // makes the claimable routes unreadable.
    for (const PlayerIdType seat : game.State.PlayerTurnOrder)
        game.State.Player(seat).RemainingCarriageTokens = 3;
    game.Player().DestinationCardIds.clear();
    game.Player().ClaimedRoutes.push_back({"nowhere_noplace", RouteTrackType::Track1});

    // The capture has to exist before GetChoice runs, or the warning checked at the end would be
    // missed.
    LogCapture log;
    Proposal choice;
    EXPECT_NO_THROW(choice = AIUtilityFunctionFactory::Create("AIAdvancedClaimRoute")->GetChoice(context));
    EXPECT_FALSE(choice);
    // An empty choice could also come from a branch that never looks at the longest route. The
    // end-game flag shows that the intended state was reached.
    ASSERT_TRUE(context.IsEndGame);
    EXPECT_THAT(log.Warnings, testing::Contains(HasSubstr("nowhere_noplace")));
}

// The parameter is the list of strategies that one made-up personality plays with.
class Families : public testing::TestWithParam<std::vector<std::string>> {};

// Three seats share a personality that is added to the data for this test, so strategies can be
// tried in combinations of the test's own choosing.
TEST_P(Families, ThoseOfNoPersonalityAlsoPlayAGameWithMovesOfTheirOwn) {
    DataProvider provider = PackagedProvider();
    auto row = std::make_shared<AIPersonalityRawData>();
    // The table below asks for its players by this name, so the row must be processed before the
    // game is created.
    row->UniqueId = row->Personality = "Odd";
    row->Strategies = GetParam();
    provider.m_AIPersonalityData.ProcessAIPersonalityData({row});

    LogCapture log;
    ComputerGame game("Brennor", {"Odd", "Odd", "Odd"}, 5, provider);
    ASSERT_TRUE(game.Finish());
    EXPECT_THAT(log.Warnings, testing::Each(testing::Not(HasSubstr("would refuse"))));
    // Some warnings are tolerated, but they must number fewer than a third of the commands. With
    // 90 commands in the history, 29 warnings pass and 30 fail. More would mean that the
    // strategies too often had no move of their own.
    EXPECT_LT(log.Warnings.size(), game.State.GameCommandsHistory().size() / 3);
    // A game could also finish by drawing and passing alone, so a fair number of claims is asked
    // for as well.
    EXPECT_GT(game.State.GetAllClaimedRoutes().size(), 10u);
}

// Tests are named after the last strategy in their list, which makes the pair run as Advanced2.
// GoogleTest needs unique names, so two lists must not end in the same strategy.
INSTANTIATE_TEST_SUITE_P(, Families,
                         testing::Values(std::vector<std::string>{"Simple"},
                                         std::vector<std::string>{"Fastplay"},
                                         std::vector<std::string>{"Blocker"},
                                         std::vector<std::string>{"Advanced", "Advanced2"}),
                         [](const auto& test) { return test.param.back(); });

// The parameter is a map id from the packaged data, so a map added there is covered without a
// change here.
class EveryMap : public testing::TestWithParam<std::string> {};

TEST_P(EveryMap, TablesOfEveryKindAndSizeFinish) {
    const std::vector<std::string> kDifficulties{"Easy", "Medium", "Expert"};
    // One capture spans all the games of a map, and its warnings are checked once after the loops.
    LogCapture log;
    for (int seats = 2; seats <= PackagedProvider().m_Maps.GetMapData(GetParam())->MaxPlayerCount; ++seats) {
        // The bound is inclusive on purpose: kinds 0 to 2 seat one difficulty throughout, and kind
        // 3 is the mixed table. There, 2 - seat % 3 gives Expert, Medium, Easy and then Expert
        // again for a fourth seat.
        for (int kind = 0; kind <= Count(kDifficulties); ++kind) {
            std::vector<std::string> table;
            for (int seat = 0; seat < seats; ++seat)
                table.push_back(kDifficulties[kind < Count(kDifficulties) ? kind : 2 - seat % 3]);
            EXPECT_TRUE(ComputerGame(GetParam(), table, seats).Finish()) << testing::PrintToString(table);
        }
    }
    // A personality may be at a loss, but it never throws or proposes what the rules refuse.
    for (const std::string& warning : log.Warnings)
        if (warning.starts_with("[AI]"))
            EXPECT_THAT(warning, HasSubstr("it has no move"));
}

// The map id doubles as the test name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, EveryMap, testing::ValuesIn(PackagedProvider().m_Maps.GetAllMapIds()),
                         [](const auto& test) { return test.param; });

/// Seat 1 is the person on this device; the others are computer players.
struct GameWithComputers : TestGame {
    // Seats 2 and 3 are overwritten with computer players before the game is created, while seat 1
    // stays as MakeLobby filled it. The game starts through the same command as a real one, and a
    // refusal throws, so that no test runs on a state that was never set up.
    GameWithComputers() {
        LobbyData lobby = MakeLobby("Brennor", 3);
        for (int seat = 2; seat <= 3; ++seat) {
            const std::string id = fmt::format("user{0}", seat);
            lobby.UserData[id] = LobbyUserData::CreateAI(id, id, AIPlayerType::Easy, {}, PlayerIdType(seat));
        }
        if (!Play(CreateGameCommand(lobby, "Brennor", 1)))
            throw std::logic_error(State.ErrorDescription);
    }

    // Compares the newest command in the history, so the history must not be empty.
    bool LastMoveIs(std::string_view name) const {
        return State.GameCommandsHistory().back().GameCommand->Name() == name;
    }
};

// The cards paid for a claim are added to UnshuffledTrains when a request is handled. This must
// happen once for each move, and only if the local seat belongs to a person.
TEST(ComputerPlayers, CountTheCardsOfEachMoveOnceAndOnlyWhereAPersonPlays) {
    GameWithComputers game;
    // The wait ends right after a claim, with no replenishing due, while the paid cards still lie
    // in PlayedClaimCards.
    game.PlayUntil([&] { return game.LastMoveIs("ClaimRouteCommand") && !game.State.IsReplenishNeeded; });
    const CardList paid = game.State.PlayedClaimCards;
    // With nothing paid, the comparisons below would hold without any counting.
    ASSERT_FALSE(paid.empty());

    // Neither an unset seat nor Player2, which is a computer, stands for a person on this device,
    // so nothing may be counted.
    for (const PlayerIdType local : {PlayerIdType::Uninitialised, PlayerIdType::Player2}) {
        ComputerPlayers elsewhere(game.Provider, 1);
        elsewhere.HandleUpdateAIRequest(game.State, local);
        EXPECT_TRUE(elsewhere.Context().UnshuffledTrains.empty()) << ToString(local);
    }

    // A new object has counted nothing yet, so its list must equal exactly this one payment.
    ComputerPlayers players(game.Provider, 1);
    players.HandleUpdateAIRequest(game.State, PlayerIdType::Player1);
    EXPECT_EQ(players.Context().UnshuffledTrains, paid);

    // A refused move leaves the last claim's cards in the state.
    ASSERT_FALSE(game.Play(DrawDestinationTicketsCommand(PlayerIdType::Uninitialised)));
    // The history has not grown since the last request, so there is no new move to answer. If the
    // cards were counted by what the state holds, they would now be in the list twice.
    EXPECT_TRUE(players.HandleUpdateAIRequest(game.State, PlayerIdType::Player1).empty());
    EXPECT_EQ(players.Context().UnshuffledTrains, paid);
}

// The explanation kept for a turn start must show the graph of the current claims.
TEST(ComputerPlayers, ExplainATurnStartWithTheBoardAsItWas) {
    GameWithComputers game;
    // Waits for the intro of a computer's turn on a board that already has a claim, so that the
    // graph has something to reflect.
    game.PlayUntil([&] {
        return game.State.AfterUpdatesViewState == GameViewStateType::TurnIntro &&
               game.Seat() != PlayerIdType::Player1 && !game.State.GetAllClaimedRoutes().empty();
    });
    ComputerPlayers players(game.Provider, 1);
    const auto moves = players.HandleUpdateAIRequest(game.State, PlayerIdType::Player1);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0]->Name(), "TurnStartCommand");
    // The returned command is not in the history yet. Its explanation is therefore filed under the
    // next id: after event 41 it is looked up as 42.
    const int eventId = game.State.GameCommandsHistory().back().EventId + 1;
    // Comparing addresses shows that the explanation shares the context's graph and holds no copy
    // of it.
    EXPECT_EQ(players.Context().MoveExplanations.at(eventId).Graph.get(), &players.Context().RoutesGraph());
    EXPECT_EQ(players.Context().RoutesGraph().Hash, game.State.ClaimedRoutesHash());
}

// Every source of cards and tickets is emptied and the carriages are taken away, so drawing and
// claiming both drop out. A source left filled would offer an earlier move than the station.
TEST(LegalMoves, WithNothingLeftToTakeAStationIsBuiltAndOnlyThenComesAPass) {
    TestGame game("Brennor", 2);
    game.PlayToFirstTurn();
    GameState& state = game.State;
    state.TrainCardDeck = {};
    state.DestinationCardDeck = {};
    state.DiscardedTrainCards.clear();
    // The slots are blanked and not removed, so the row keeps its length.
    std::ranges::fill(state.FaceUpTrainCards, TrainColourType::Uninitialised);
    game.Player().RemainingCarriageTokens = 0;

    // One card is enough to build the station here. Once the hand is empty too, passing is the
    // only move left.
    game.Player().TrainCards = {TrainColourType::Red};
    EXPECT_EQ(LegalMoves::AnyTurnMove(state)->Name(), "BuildStationCommand");
    game.Player().TrainCards = {};
    EXPECT_EQ(LegalMoves::AnyTurnMove(state)->Name(), "PassTurnCommand");
}

// Covers the files written beside the returned lines, and the two ways in which a run yields no
// game.
TEST(Simulation, RecordsEachGameAndTalliesTheWinners) {
    const TemporaryFolder folder;
    Simulation simulation(folder.Path / "new");
    // The unset entry in the middle is skipped: two players take part, which is why the pattern
    // below allows only Player1 and Player2 as winners.
    Simulation::SimulationSettings settings{
        .Seed = 3, .AIPlayerTypes = {AIPlayerType::Easy, AIPlayerType::Uninitialised, AIPlayerType::Expert}};
    std::string lines;
    for (int game = 0; game < 2; ++game) {
        const auto [isFinished, line] = simulation.SimulateGame(settings);
        ASSERT_TRUE(isFinished);
        // Each player gives a level and seven numbers, which may be negative. The winner, the
        // winner's score and the seconds follow.
        EXPECT_THAT(line, testing::MatchesRegex("((Easy|Expert)(,-?[0-9]+){7},){2}Player[12],[0-9]+,[0-9]+"));
        lines += line + "\n";
    }
    // The file holds both lines in the order played, so a later game appends and does not
    // overwrite.
    EXPECT_EQ(Files::Read(folder.Path / "new/results.txt"), lines);
    EXPECT_THAT(Files::Read(folder.Path / "new/routes.txt"), testing::ContainsRegex("^[a-z]+_[a-z]+,[12]\n"));

    // With no time allowed, the run reports the time-out in its line and does not throw.
    settings.Timeout = 0;
    EXPECT_EQ(simulation.SimulateGame(settings).Line, "timed out after 0s");
    // The time limit is still zero, so an unknown map must be noticed before the time-out is
    // reported.
    settings.MapName = "Nowhere";
    EXPECT_THROW(simulation.SimulateGame(settings), std::invalid_argument);
}

// Submitted events get their numbers from the store, counted from 0 for each game, whatever number
// they were sent with. Events pushed through the channel keep theirs.
TEST(Simulation, ItsEventStoreNumbersEventsAsTheyComeAndPassesOnThePushChannels) {
    Plexor::Client::OfflineMultiplayerWebsocket channel;
    Plexor::Client::SimulationGameEventAdapter events(channel);
    std::vector<std::pair<std::string, int>> raised;
    events.OnGameEventReceived.Add(
        nullptr, [&](const NetworkGameEvent& event) { raised.emplace_back(event.GameId, event.EventId); });

    // The ids sent as 7, 7 and 0 for game a become 0, 1 and 2. Game b has its own count, so its 3
    // becomes 0.
    for (const auto& [gameId, sentAs] : {std::pair{"a", 7}, {"a", 7}, {"b", 3}, {"a", 0}})
        events.PlayerSubmitsGameEventAsync({NetworkGameEvent{.GameId = gameId, .EventId = sentAs}}).Result();
    channel.OnNetworkGameEventMessageReceived(NetworkGameEvent{.GameId = "pushed", .EventId = 5});

    using Raised = std::pair<std::string, int>;
    EXPECT_THAT(raised, testing::ElementsAre(Raised{"a", 0}, Raised{"a", 1}, Raised{"b", 0}, Raised{"a", 2},
                                             Raised{"pushed", 5}));
    // Only the three events of game a come back, so b's event and the pushed one are kept apart
    // from them.
    EXPECT_EQ(events.PlayerRequestsGameEventsAsync({"a"}).Result().GameEvents.size(), 3u);
}

TEST(Simulation, TheSameSeedPlaysTheSameGame) {
    const TemporaryFolder folder;
    const Simulation::SimulationSettings settings{
        .Seed = 5, .AIPlayerTypes = {AIPlayerType::Medium, AIPlayerType::Expert, AIPlayerType::Easy}};
    // All but the seconds that the game took.
    const auto play = [&](const char* name) {
        const std::string line = Simulation(folder.Path / name).SimulateGame(settings).Line;
        return line.substr(0, line.rfind(','));
    };
    // Each run has its own folder, so the second cannot pick up anything that the first wrote.
    EXPECT_EQ(play("first"), play("second"));
}

// The computer players' searches are made faster now and then: what they decide must not change with them.
// A change to how they play changes these lines, and only then may they be written anew.
TEST(Simulation, ASeedPlaysTheGameThatItAlwaysPlayed) {
    const TemporaryFolder folder;
    // Seats stand in the order of the list, and each level is followed by its score. In the first
    // line Expert has 92 against Easy's 91, so the second seat wins and the line ends in
    // Player2,92.
    const struct {
        std::string map;
        std::vector<AIPlayerType> seats;
        std::string line;
    } cases[] = {
        {"Kettrim",
         {AIPlayerType::Medium, AIPlayerType::Expert, AIPlayerType::Easy},
         "Medium,54,1,1,14,7,2,0,Expert,92,1,2,23,16,3,0,Easy,91,0,4,14,14,7,0,Player2,92"},
        {"Brennor",
         {AIPlayerType::Expert, AIPlayerType::Medium, AIPlayerType::Easy, AIPlayerType::Expert},
         "Expert,144,0,6,24,4,0,0,Medium,51,1,2,14,10,7,0,Easy,42,1,3,30,26,15,0,Expert,127,0,4,25,6,8,0,"
         "Player1,144"},
    };
    for (const auto& [map, seats, expected] : cases) {
        Simulation simulation(folder.Path / map);
        const std::string line =
            simulation.SimulateGame({.MapName = map, .Seed = 5, .AIPlayerTypes = seats}).Line;
        // The last field, the seconds taken, differs from run to run and is cut off at the last
        // comma.
        EXPECT_EQ(line.substr(0, line.rfind(',')), expected) << map;
        // Nothing of a simulated game is kept: its lobby stays in memory.
        EXPECT_EQ(PersistentStorage::GetString("Plexxor.LobbyKey"), "") << map;
    }
}

} // namespace
} // namespace Corvanta
