/*
 * Runs the console commands that exist only while a game is on the table, and checks what they do
 * to the game state, the board, the overlay and the log. SetUp launches a development build,
 * starts a local game on the map that Map() names and waits for the in-game commands, so a derived
 * fixture changes the board by overriding Map(). Commands go through Console().Run, while
 * Manager() gives access to the overlay's lines and flags that no command returns. The static
 * helpers of InGameDebugManager are tested separately as plain functions, without launching the
 * app. Where a command starts an animation or other work that takes time, the test steps the game
 * on before it ends or looks at the result.
 */
#include "devtools/debugmanager/InGameDebugManager.h"

#include "ai/debug/AIDebugOverlay.h"
#include "board/BoardView.h"
#include "board/PositionBoardCamera.h"
#include "board/RouteView.h"
#include "board/extras/PostcardView.h"
#include "board/pins/MapPinViewManager.h"
#include "devtools/console/DeveloperConsole.h"
#include "engine/board/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Application.h"
#include "rules/content/DataProvider.h"
#include "rules/content/map/TurnTimerData.h"
#include "rules/queries/RouteStateUtilities.h"
#include "rules/state/GameState.h"
#include "rules/state/LocalPlayerManager.h"
#include "session/GameManager.h"
#include "session/timers/TurnTimerManager.h"
#include "support/game/AppTest.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class InGameDebugManagerTest : public AppTest {
protected:
    // Map() is virtual and is called here and not in a constructor, where an override in a derived
    // fixture would not be reached yet. The in-game commands appear only once the game scene is
    // up, hence the wait at the end.
    void SetUp() override {
        LaunchToMenus(Edition::Desktop().ForDevelopment());
        StartLocalGame(GameModeType::Singleplayer, 2, Map());
        ASSERT_TRUE(StepUntil([&] { return Console().Find("GiveLocalPlayerCards") != nullptr; }));
    }

    virtual std::string Map() const { return "Kettrim"; }
    DeveloperConsole& Console() { return Get<DeveloperConsole>(); }
    // Looks the component up in the scene on each call and dereferences it unchecked, so the game
    // scene must be loaded.
    InGameDebugManager& Manager() {
        return *Scenes::Find("GameScene").Root().GetComponentInChildren<InGameDebugManager>();
    }
    // Returns the live hand, not a copy, so each call shows what the last command did to it.
    CardList& Hand() {
        return Get<GameState>().GetPlayerGameState(Get<LocalPlayerManager>().PlayerId)->TrainCards;
    }
};

TEST_F(InGameDebugManagerTest, GivesCardsOnlyOfAColourNamedExactly) {
    const size_t before = Hand().size();
    // Names are matched with their case. A wrong one is logged as a warning and gives no cards,
    // but does not throw.
    Console().Run("GiveLocalPlayerCards red");
    EXPECT_THAT(Logged.Warnings, Contains("Failed to Parse red as train colour"));
    EXPECT_EQ(Hand().size(), before);
    Console().Run("GiveLocalPlayerCards Red");
    ASSERT_EQ(Hand().size(), before + 10);
    // New cards are added at the end of the hand, so the last ten are the ones just given.
    EXPECT_EQ(std::count(Hand().end() - 10, Hand().end(), TrainColourType::Red), 10);
    Console().Run("GiveLocalPlayerCardsNumbered 3 Blue");
    EXPECT_EQ(Hand().back(), TrainColourType::Blue);
    EXPECT_EQ(Hand().size(), before + 13);
    Console().Run("GiveLocalPlayerCardsEachColour"); // Every colour of the map's deck but the grey.
    // Nine colours at ten cards each make the 90. The 13 are the ten red and three blue cards from
    // before, so index before + 13 is the first card of this batch.
    ASSERT_EQ(Hand().size(), before + 13 + 90);
    EXPECT_EQ(Hand()[before + 13], TrainColourType::Rainbow);
    EXPECT_EQ(Hand().back(), TrainColourType::Black);
}

TEST_F(InGameDebugManagerTest, TheOverlayShowsTheLinesThatAreSwitchedOn) {
    EXPECT_THAT(Manager().OverlayLines(), IsEmpty());
    // Switching on a single line does not switch on the overlay, whereas ShowTurnTimerData does
    // both.
    Console().Run("ShowTurnNumber true");
    EXPECT_THAT(Manager().OverlayLines(), IsEmpty()); // The overlay itself is still off.
    Console().Run("ShowTurnTimerData true");
    EXPECT_TRUE(Manager().m_ShowDebugGUI);
    EXPECT_THAT(Manager().OverlayLines(), Contains(testing::StartsWith("Timer Running: ")));
    // Turning the timer lines off leaves the overlay on, so the turn number asked for earlier is
    // now the only line to show.
    Console().Run("ShowTurnTimerData false");
    EXPECT_TRUE(Manager().m_ShowDebugGUI);
    EXPECT_THAT(Manager().OverlayLines(), ElementsAre(HasSubstr("Turn Start No ")));
}

TEST_F(InGameDebugManagerTest, LogsTheLobbysPlayersAndDrivesTheTablesViews) {
    Console().Run("LogCurrentUsersLobbyData");
    EXPECT_THAT(Logged.Lines, Contains(HasSubstr("Lobby Users Lobby Owner ")));
    EXPECT_THAT(Logged.Lines, Contains(HasSubstr("IsAI:true")));
    // These commands move views and return nothing to compare, so the test asks only that they
    // run, then steps on so that the movements they start are played as well.
    for (const char* line :
         {"SlideHandOut", "SlideHandIn", "ClearPlacedRoutes", "StopAllClaimedRouteHighlights",
          "ReshuffleDeck 3", "SlideOpponentPanelsOut", "SlideOpponentPanelsIn"})
        EXPECT_NO_THROW(Console().Run(line)) << line;
    Step(120);
}

TEST_F(InGameDebugManagerTest, TogglesTheComputerPlayersOverlay) {
    const bool before = AIDebugOverlay::IsShowingOverlays();
    Console().Run("AI_overlay");
    EXPECT_NE(AIDebugOverlay::IsShowingOverlays(), before);
    // The second run has to put the switch back as the test found it.
    Console().Run("AI_overlay");
    EXPECT_EQ(AIDebugOverlay::IsShowingOverlays(), before);
}

TEST_F(InGameDebugManagerTest, OffersTheRunningGamesFilesForSaving) {
    std::vector<std::string> names;
    for (const auto& file : Console().SaveFiles())
        names.push_back(file.Name);
    // The order matters too, since the checks below take NetworkGameEvents.txt by its index 3.
    EXPECT_THAT(names, ElementsAre("BuildMetadata.json", "LogFile.txt", "GameState.txt",
                                   "NetworkGameEvents.txt", "NetworkTraffic.txt"));
    EXPECT_THAT(Console().SaveFiles()[3].Content, HasSubstr("TEST_GAME"));
    EXPECT_TRUE(Console().SaveFiles()[3].IsJson);
}

// The list has nine colours and starts over after the last. With 11 cards, the tenth is Rainbow
// again and the eleventh Pink. Zero and negative counts give no cards.
TEST(InGameDebugManagerCardsTest, TheDiscardTestWalksTheCardColoursOverAgain) {
    using C = TrainColourType;
    const struct {
        int count;
        std::vector<C> cards;
    } cases[] = {{-1, {}},
                 {0, {}},
                 {3, {C::Rainbow, C::Pink, C::Blue}},
                 {11,
                  {C::Rainbow, C::Pink, C::Blue, C::Green, C::Yellow, C::Orange, C::Red, C::White, C::Black,
                   C::Rainbow, C::Pink}}};
    for (const auto& c : cases)
        EXPECT_EQ(InGameDebugManager::DiscardTestCards(c.count), c.cards) << c.count;
}

// Seats left out of a command arrive as Uninitialised. They are dropped wherever they stand, and
// the rest keep their order: a gap before Player4 and another before Player1 still give Player4,
// Player1.
TEST(InGameDebugManagerCardsTest, PanelCommandsPassOnlyTheSeatsGiven) {
    using P = PlayerIdType;
    EXPECT_THAT(InGameDebugManager::PanelSeats({P::Player2, P::Player3, P::Uninitialised, P::Uninitialised}),
                ElementsAre(P::Player2, P::Player3));
    EXPECT_THAT(InGameDebugManager::PanelSeats({P::Uninitialised, P::Player4, P::Uninitialised, P::Player1}),
                ElementsAre(P::Player4, P::Player1));
}

TEST_F(InGameDebugManagerTest, FillsTheMapWithPinsAndPlacesTestRoutes) {
    Console().Run("FillMapWithPins");
    auto cities = Get<BoardView>().CityIds();
    auto pinned = Get<MapPinViewManager>().GetNodesWithPins();
    // The two lists come in orders of their own, so both are sorted. Comparing the sorted lists
    // also catches a city that is pinned twice or not at all.
    std::sort(cities.begin(), cities.end());
    std::sort(pinned.begin(), pinned.end());
    EXPECT_EQ(pinned, cities);
    for (const char* line :
         {"ReplaceOpponentPanels Player1 Player2 Player1", "ReorderOpponentPanels Player1 Player2 Player1",
          "ReplaceLocalPanel Player2", "ReplaceHand Player2", "SlideNewOpponentPanelIn Player2",
          "TestDiscardOpponentCardsAnim 11"})
        EXPECT_NO_THROW(Console().Run(line)) << line;
    std::string route;
    // Takes the first route whose id has no blank, because the console splits its line at blanks
    // and would read such an id as two arguments.
    for (const auto& row : Get<DataProvider>().m_RouteData->GetAllRouteRawData())
        if (route.empty() && row->RouteId.find(' ') == std::string::npos)
            route = row->RouteId;
    EXPECT_NO_THROW(Console().Run("PlaceRouteAndHighlight " + route + " Track1"));
    // Lets the panels, cards and highlights started above play on, so that a failure during their
    // animation falls within this test.
    Step(240);
}

// Seconds are padded to two digits and milliseconds to three, and the seconds do not roll over
// into minutes: 61500 ms becomes "61:500".
TEST(InGameDebugManagerChecksTest, WritesTheMandalaChecksTimeAsSecondsAndMilliseconds) {
    using std::chrono::milliseconds;
    const std::pair<milliseconds, const char*> cases[] = {{milliseconds(0), "00:000"},
                                                          {milliseconds(42), "00:042"},
                                                          {milliseconds(3042), "03:042"},
                                                          {milliseconds(61500), "61:500"}};
    for (const auto& [elapsed, text] : cases)
        EXPECT_EQ(InGameDebugManager::FormatMandalaCheckTime(elapsed), text) << elapsed.count();
}

TEST_F(InGameDebugManagerTest, ChecksTheSearchesOfTheRulesInTheLog) {
    Console().Run("TestHardMandalaCalculation");
    // The command reports a failed search as an error in the log and does not throw, so the log is
    // where it has to be looked for.
    EXPECT_THAT(Logged.Errors, Not(Contains(HasSubstr("No Route for"))));
    EXPECT_THAT(Logged.Lines,
                Contains(testing::MatchesRegex("Hardest mandala check took [0-9]+:[0-9]+ seconds")));

    const auto& routes = *Get<DataProvider>().m_RouteData;
    const auto& row = *routes.GetAllRouteRawData().front();
    // The cities are given in reverse to show that a route is found from either end. The result is
    // a pointer to the row in the data itself, or null when no row joins the two.
    EXPECT_EQ(InGameDebugManager::FindRoute(routes, row.CityId2, row.CityId1), &row);
    EXPECT_EQ(InGameDebugManager::FindRoute(routes, row.CityId1, "Nowhere"), nullptr);

    // The command is given sanitised names, and the log line uses them too. As the two cities are
    // joined by one route, the shortest path is just the pair.
    const auto city1 = RouteData::GetSanitisedNodeName(row.CityId1),
               city2 = RouteData::GetSanitisedNodeName(row.CityId2);
    Console().Run("TestShortestPath " + city1 + " " + city2 + " Player1");
    EXPECT_THAT(Logged.Lines, Contains("path from " + city1 + " to " + city2 + ": " + city1 + ", " + city2));

    Console().Run("LogCurrentUsersRankings");
    Step(5);
    EXPECT_THAT(Logged.Lines, Contains(fmt::format("LEADER_BOARD Lobby Users rankings seed {0}",
                                                   Get<GameState>().AIRNGSeed)));
}

// Souvenirs are flags, so a seat can hold two at once. Seats without test souvenirs, and the
// uninitialised one, get None.
TEST(InGameDebugManagerScoresTest, GivesEachSeatItsTestSouvenirs) {
    using S = SouvenirType;
    const std::pair<PlayerIdType, S> cases[] = {{PlayerIdType::Player1, S::Blue},
                                                {PlayerIdType::Player2, S::Green},
                                                {PlayerIdType::Player3, S::Pink | S::Purple},
                                                {PlayerIdType::Player4, S::Orange | S::Yellow},
                                                {PlayerIdType::Player5, S::None},
                                                {PlayerIdType::Uninitialised, S::None}};
    for (const auto& [seat, souvenirs] : cases)
        EXPECT_EQ(InGameDebugManager::GetSouvenirForPlayer(seat), souvenirs) << ToString(seat);
}

TEST_F(InGameDebugManagerTest, TestScoresFillTheSeatsOfTheGameAndStopAtTheFirstEmptyOne) {
    Console().Run("UseDebugScores");
    EXPECT_TRUE(Manager().DEBUG_UseDebugPoints);
    Console().Run("UseDebugScores false");
    EXPECT_FALSE(Manager().DEBUG_UseDebugPoints);

    auto& state = Get<GameState>();
    // The game must have no third player, since an empty seat there is what makes the filling stop
    // after Player2.
    ASSERT_FALSE(state.GetPlayerGameState(PlayerIdType::Player3));
    const auto& tickets = Get<DataProvider>().m_DestinationCardData->GetAllDestinationCardRawData();
    ASSERT_GE(tickets.size(), 5u);
    // Sets the number of tickets by hand so that the halves below are known: two for the first
    // seat and three for the second.
    state.Player(PlayerIdType::Player1).DestinationCardIds = {tickets[0]->UniqueId, tickets[1]->UniqueId};
    state.Player(PlayerIdType::Player2).DestinationCardIds = {tickets[2]->UniqueId, tickets[3]->UniqueId,
                                                              tickets[4]->UniqueId};
    Manager().DEBUG_SetTestGameScores();
    EXPECT_THAT(Logged.Warnings, Contains("Using Test Game Scores"));
    EXPECT_THAT(Logged.Lines, Not(Contains(HasSubstr("Final Score player"))));
    // The first seat completes all of its tickets and the second half of them, rounded down. With
    // two and three tickets that makes 2 and 3 / 2 = 1 completed, which leaves 0 and 2
    // uncompleted.
    const struct {
        PlayerIdType seat;
        int basePoints;
        size_t completed;
    } cases[] = {
        {PlayerIdType::Player1, 46, state.Player(PlayerIdType::Player1).DestinationCardIds.size()},
        {PlayerIdType::Player2, 23, state.Player(PlayerIdType::Player2).DestinationCardIds.size() / 2}};
    for (const auto& c : cases) {
        const auto& player = state.Player(c.seat);
        const auto& tally = state.FinalScores.at(c.seat);
        EXPECT_EQ(tally.BasePoints, c.basePoints);
        EXPECT_EQ(player.CompletedDestinationCardIds.size(), c.completed);
        // The tally has one line per ticket, completed or not, among lines for other points.
        // Counting both kinds ties the score sheet to the player's completed list.
        int ticketLines = 0, uncompleted = 0;
        for (const auto& line : tally.Points)
            if (line->IsDestination()) {
                ++ticketLines;
                uncompleted += line->Source == EndGamePoints::PointsSource::UncompletedTickets;
            }
        EXPECT_EQ(size_t(ticketLines), player.DestinationCardIds.size());
        EXPECT_EQ(size_t(uncompleted), player.DestinationCardIds.size() - c.completed);
    }
}

// Kettrim has no souvenirs, so there is nothing to override and the commands must do nothing
// instead of failing.
TEST_F(InGameDebugManagerTest, SouvenirCommandsLeaveAMapWithoutSouvenirsAlone) {
    Console().Run("SouvenirFlood Pink");
    Console().Run("SouvenirReset");
    EXPECT_TRUE(Manager().m_SouvenirOverrides.empty());
}

// The same game on a map that does have souvenirs.
class InGameDebugManagerSouvenirTest : public InGameDebugManagerTest {
protected:
    std::string Map() const override { return "Rookhallow"; }
};

TEST_F(InGameDebugManagerSouvenirTest, FloodsEveryCityWithTheGivenSouvenirAndPutsTheGamesBack) {
    Console().Run("SouvenirFlood Pink");
    const auto& cities = Get<GameState>().Routes().GetAllCityIds();
    const auto& flood = Manager().m_SouvenirOverrides;
    // With equal sizes and an entry found for each city, the overrides cover exactly the cities of
    // the board. It must stop the test on failure, as at() would throw on a missing one.
    ASSERT_EQ(flood.size(), cities.size());
    for (const auto& city : cities)
        EXPECT_EQ(flood.at(city), (SouvenirPile{SouvenirType::Pink, 3})) << city;
    // A copy, taken while the flood is showing. The flood lives in the manager's overrides, so
    // clearing it must leave the piles in the game state as they are.
    const auto piles = Get<GameState>().SouvenirPiles;
    Console().Run("SouvenirReset");
    EXPECT_EQ(Get<GameState>().SouvenirPiles, piles);
    for (const char* line : {"Souvenir_TestOpponentPlacement", "Souvenir_StartSequence", "SouvenirUITest"})
        EXPECT_NO_THROW(Console().Run(line)) << line;
    Step(240);
}

class InGameDebugManagerPostcardTest : public InGameDebugManagerTest {
protected:
    std::string Map() const override { return "Grisvald"; }
    // Returns the local player's live list of claimed routes. A caller that wants to compare later
    // has to copy it first.
    std::vector<Route>& Claimed() {
        return Get<GameState>().Player(Get<LocalPlayerManager>().PlayerId).ClaimedRoutes;
    }
};

TEST_F(InGameDebugManagerPostcardTest, ClaimsTheWayToTheCountryWhileThePostcardShowsAndTakesItBack) {
    // The second argument is the new connection and must be a country. The first may be None, as
    // one of the cases below has it.
    Console().Run("PostcardCountryTest Drevland None false");
    EXPECT_THAT(Logged.Errors, Contains("new connection can't be None"));

    // The counts are lower bounds, because the way to a country may take more than one route. The
    // last case names two countries and so needs at least two routes.
    const struct {
        const char* line;
        size_t fewestClaimed;
    } cases[] = {{"PostcardCityTest Ilmara false", 1},
                 {"PostcardCountryTest None Orvenia true", 1},
                 {"PostcardCountryTest Drevland Ilmara false", 2}};
    for (const auto& c : cases) {
        // `auto` drops the reference, so this is a copy that stays as it was while the command
        // changes the list.
        const auto before = Claimed();
        Console().Run(c.line);
        Step(1);
        EXPECT_GE(Claimed().size(), before.size() + c.fewestClaimed) << c.line;
        // The routes claimed for the show must be real ones of this board, since other views look
        // them up by id.
        for (const auto& route : Claimed())
            EXPECT_TRUE(Get<GameState>().Routes().IsRouteIdValid(route.RouteId))
                << c.line << ": " << route.RouteId;
        // The claims are taken back once the postcard is done. Waiting for the very same list also
        // means that the next case starts from a clean hand of routes.
        ASSERT_TRUE(StepUntil([&] { return Claimed() == before; })) << c.line;
    }
}

// The default map has no countries to connect, so the command must claim nothing.
TEST_F(InGameDebugManagerTest, PostcardTestsLeaveABoardWithoutCountriesAlone) {
    const auto before = Get<GameState>().Player(Get<LocalPlayerManager>().PlayerId).ClaimedRoutes;
    Console().Run("PostcardCityTest Ilmara false");
    EXPECT_EQ(Get<GameState>().Player(Get<LocalPlayerManager>().PlayerId).ClaimedRoutes, before);
}

TEST_F(InGameDebugManagerTest, TheOverlaysLinesComeInTheirOrderWithTheSeatsNames) {
    for (const char* line : {"ShowDebugGUI true", "ShowCurrentPlayer true", "ShowTurnNumber true",
                             "ShowCurrentViewState true", "ShowInitialPlayersReady true"})
        Console().Run(line);
    const auto& state = Get<GameState>();
    const auto lines = Manager().OverlayLines();
    // Two lines come first, then one for each seat in turn order, then the current and the acting
    // player. With three seats that would be seven lines, the current player's at index 5. The
    // size has to be right before the lines are indexed.
    ASSERT_EQ(lines.size(), 2 + state.PlayerTurnOrder.size() + 2);
    EXPECT_THAT(lines[0], testing::StartsWith("GameViewState "));
    EXPECT_THAT(lines[1], testing::StartsWith("Turn Start No "));
    EXPECT_THAT(lines[2], HasSubstr(" - Initial Tickets Ready "));
    const PlayerIdType current = state.CurrentPlayer();
    EXPECT_EQ(lines[lines.size() - 2], "Current Player " + ToString(current) + " - " +
                                           state.LobbyData->GetPlayerData(current)->DisplayName);
    EXPECT_THAT(lines.back(), testing::StartsWith("Acting Player "));

    Console().Run("ShowRecentNetworkCommands true");
    EXPECT_THAT(Manager().OverlayLines(), Contains(testing::StartsWith("GameCommand Last Processed ")));
}

// The lines that begin with `prefix`, without it.
std::vector<std::string> LinesAfter(const std::vector<std::string>& lines, std::string_view prefix) {
    // Keeps the order of the lines and may find none or several: with the prefix "Timer State: ",
    // the line "Timer State: Normal" gives "Normal".
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (line.starts_with(prefix))
            found.push_back(line.substr(prefix.size()));
    return found;
}

TEST_F(InGameDebugManagerTest, TheTurnTimerLinesFollowTheTimedPlayersTime) {
    Console().Run("ShowTurnTimerData true");
    const auto& state = Get<GameState>();
    const PlayerIdType seat = state.CurrentPlayer();
    auto& timer = Get<TurnTimerManager>();
    // No clock has been set yet, and the line says "none" for both counts. They become numbers
    // only after the call below starts the timer for this seat.
    EXPECT_THAT(LinesAfter(Manager().OverlayLines(), "Normal Left "), ElementsAre("none Reserve none"));
    timer.SetTurnTimerData(GameViewStateType::MakeMove, seat, {});

    const auto before = Manager().OverlayLines();
    EXPECT_THAT(LinesAfter(before, "Timer Running: "), ElementsAre("true"));
    EXPECT_THAT(LinesAfter(before, "Timer State: "), ElementsAre("Normal"));
    EXPECT_THAT(LinesAfter(before, "TurnTimer Current Player "),
                ElementsAre(state.LobbyData->GetPlayerData(seat)->DisplayName));
    std::vector<std::string> reserves;
    // This game's seats have no limit on their reserve, which the line says in words.
    for (const auto& [userId, user] : state.LobbyData->UserData) {
        // The wording expected next holds only for an unlimited reserve, so the test stops here if
        // the game is set up otherwise.
        ASSERT_EQ(state.Player(user.PlayerIdType).ReserveTime, TurnTimerData::kUnlimited);
        reserves.push_back(fmt::format("Player {0} - {1} + Total Reserve unlimited",
                                       ToString(user.PlayerIdType), user.DisplayName));
    }
    std::vector<std::string> shown;
    std::ranges::copy_if(before, std::back_inserter(shown), [](const std::string& line) {
        return line.find(" + Total Reserve ") != std::string::npos;
    });
    // Compares whole lists, so the lines must also come in the order of the lobby's users, without
    // extra ones.
    EXPECT_EQ(shown, reserves);

    // Two seconds later both counts are two seconds lower, to the hundredth.
    const auto normalAndReserve = [&](const std::vector<std::string>& lines) {
        const auto left = LinesAfter(lines, "Normal Left ");
        EXPECT_EQ(left.size(), 1u);
        const size_t reserve = left.at(0).find(" Reserve ");
        return std::pair(std::stod(left.at(0).substr(0, reserve)), std::stod(left.at(0).substr(reserve + 9)));
    };
    const auto [normal, reserve] = normalAndReserve(before);
    Step(120);
    const auto [normalLater, reserveLater] = normalAndReserve(Manager().OverlayLines());
    // The numbers are read from rounded text, so the difference may be off by a hundredth or so on
    // either reading.
    EXPECT_NEAR(normal - normalLater, 2.0, 0.02);
    EXPECT_NEAR(reserve - reserveLater, 2.0, 0.02);
}

TEST_F(InGameDebugManagerTest, OffersTheBoardsOwnSwitches) {
    // The switch works through the drawing's opacity, which goes to 0 and back to 1, so the board
    // stays in the scene while it is hidden.
    const SceneObject drawing = Get<Camera>().Board();
    Console().Run("ShowMeshRenderers false");
    EXPECT_EQ(drawing.PropertyAs<float>("opacity"), 0);
    Console().Run("ShowMeshRenderers true");
    EXPECT_EQ(drawing.PropertyAs<float>("opacity"), 1);

    auto& camera = Get<PositionBoardCamera>();
    // Read before the command runs, because the log line names the old value next to the new one.
    const float pushPanPow = camera.CameraPushPanPow;
    Console().Run("CameraPushPanPow 3.5");
    EXPECT_EQ(camera.CameraPushPanPow, 3.5f);
    EXPECT_THAT(Logged.Lines, Contains(fmt::format("CameraPushPanPow is now 3.5 (was {0})", pushPanPow)));

    // The search for the track under a tap draws what it measured only while the switch is on.
    auto& board = Get<BoardView>();
    std::vector<Route> candidates;
    // The board's route views are named after their colliders. Names that do not convert to a
    // route are passed over, and the search below needs at least one that does.
    for (const RouteView* view : board.RoutesParent().GetComponentsInChildren<RouteView>()) {
        Route route;
        if (RouteStateUtilities::ConvertColliderIdToRoute(Get<DataProvider>(), view->Object().Name(), route))
            candidates.push_back(route);
    }
    ASSERT_FALSE(candidates.empty());
    // Runs one search and counts the children of the pins' parent afterwards, which is where the
    // search puts the lines it draws.
    const auto searchLines = [&] {
        Route route;
        board.GetRouteUnderCursor({10, 10}, candidates, route);
        return board.PinsParent().Children().size();
    };
    const size_t pins = board.PinsParent().Children().size();
    // With the switch off a search must add nothing, so the count equals the one taken just
    // before.
    EXPECT_EQ(searchLines(), pins);
    Console().Run("RouteSelectionDebug true");
    EXPECT_GT(searchLines(), pins);
    Console().Run("RouteSelectionDebug false");

    // Opened on purpose: showing a postcard has to close the console, which would prove nothing if
    // it were closed already.
    Console().Show();
    const SceneObject postcards = Get<PostcardView>().Object();
    const size_t shown = postcards.Children().size();
    Console().Run("ShowPostcardAtIndex 0");
    EXPECT_FALSE(Console().IsVisible());
    // The postcard is added some frames later, so its parent is polled for a new child.
    EXPECT_TRUE(StepUntil([&] { return postcards.Children().size() > shown; }));
}

TEST_F(InGameDebugManagerTest, TheRankingCeremoniesAskForASignedInPlayer) {
    for (const char* line :
         {"ShowLeaderboardRankingCeremony 40 30 Silver", "ShowLeaderboardRankingCeremonyAsync",
          "ShowLeaderboardRankingCeremonyDownTime"}) {
        // Cleared for each command, as otherwise the first one's warning would satisfy the check
        // for the others.
        Logged.Warnings.clear();
        Console().Run(line);
        // The commands may reach the sign-in check only after some frames, so the warning is
        // looked for after a short run of them.
        Step(30);
        EXPECT_THAT(
            Logged.Warnings,
            Contains("The ranking ceremony needs a player signed in to the hub, whose ranks it shows"))
            << line;
    }
}

TEST_F(InGameDebugManagerTest, TheDebugPanelHidesTheOverlay) {
    Console().Run("ShowTurnTimerData true");
    // The panel follows the switches when a frame is run, not at once, so a step is needed after
    // each command.
    Step(1);
    auto& overlay = *Scenes::Find("GameScene")
                         .Root()
                         .GetComponentInChildren<InGameDebugManager>()
                         ->Object()
                         .GetComponentInChildren<UITools::BindingManager>(true);
    EXPECT_TRUE(overlay.GetObject("Panel").IsActive());
    Console().Run("ShowDebugPanel false");
    Step(1);
    EXPECT_FALSE(overlay.GetObject("Panel").IsActive());
}

TEST_F(InGameDebugManagerTest, CopiesALocalGamesEventsToTheClipboard) {
    // Emptied first so that text left on the clipboard from before cannot pass for the game's
    // events.
    Application::SetClipboard("");
    Console().Run("CopyGameToClipboard");
    Step(5);
    EXPECT_EQ(Application::Clipboard(), Get<GameManager>().DEBUG_GetGameEventsList());
    // The lobby's game id must appear in the text, which an empty list of events on both sides
    // would not give.
    EXPECT_THAT(Application::Clipboard(), HasSubstr(Get<GameState>().LobbyData->GameId));
}

} // namespace
} // namespace Corvanta
