/*
 * Sets up small games and checks what they score: the lines and totals of the final score, the
 * tickets that a route completes, and the order of events in a turn. Each test gives tickets and
 * routes to a SmallGame, runs a calculation on its State and checks the outcome. The last test
 * also starts a preview in the background and runs posted work until it is done.
 */
#include "core/async/Scheduler.h"
#include "rules/queries/DestinationTicketUtilities.h"
#include "rules/scoring/ScoreCalculator.h"
#include "support/rules/SmallGame.h"

namespace Corvanta {
namespace {

using namespace DestinationTicketUtilities;
using namespace testing;
using enum PlayerIdType;

// Gives each score line as text, such as "Stations 12". Call CalculateFinalScores first, since
// this reads the FinalScores it leaves in the state.
std::vector<std::string> LinesOf(const GameState& state, PlayerIdType seat) {
    return Transform(state.FinalScores.at(seat).Points,
                     [](const auto& line) { return fmt::format("{0} {1}", line->Source, line->Change); });
}

TEST(FinalScore, ALostTicketCannotEatALaterBonus) {
    SmallGame game;
    game.Own(Player1, {"a_b", "a_c", "a_d"});
    // Plain addition would give 10 - 25 + 10 = -5. The expected total of 10 shows that the running
    // score stops at 0 before the bonus is added.
    game.Player().Score = 10;
    game.Player().DestinationCardIds = {"AN"};
    ScoreCalculator::CalculateFinalScores(game.State);

    EXPECT_THAT(LinesOf(game.State, Player1), ElementsAre("UncompletedTickets -25", "LongestRouteTicket 10"));
    EXPECT_EQ(game.State.FinalScores.at(Player1).GetPointTotal(), 10);
    EXPECT_EQ(game.State.FinalScores.at(Player1).LongestRouteLength, 9);
    EXPECT_THAT(LinesOf(game.State, Player2), IsEmpty());
}

TEST(FinalScore, EachMapAwardsItsOwnBonusesAndTiesShareThem) {
    using Lines = std::vector<std::string>;
    const struct {
        const char* Map;
        Lines First, Second;
    } cases[] = {
        {"Kettrim_Tormuns", {"CompletedTickets 8"}, {}},
        {"Kettrim_Ulbrand",
         {"CompletedTickets 8", "LongestRouteTicket 10", "GlobetrotterBonus 15"},
         {"LongestRouteTicket 10"}},
        {"Brennor_Tormuns", {"CompletedTickets 8", "Stations 12"}, {"Stations 12"}},
        {"Dunmarrow",
         {"CompletedTickets 8", "LongestRouteTicket 10", "MandalaBonus 2"},
         {"LongestRouteTicket 10"}},
        {"Eskervale", {"CompletedTickets 8"}, {"ExplorerBonus 12"}},
        {"Rookhallow", {"CompletedTickets 8", "Souvenirs 3"}, {"Souvenirs 0"}},
    };
    for (const auto& [map, first, second] : cases) {
        SmallGame game(map, 2);
        game.Player().DestinationCardIds = {"AE"};
        game.Player().Souvenirs = SouvenirType::All;
        // Each player owns a closed loop of four routes, so the longest routes tie and both
        // players get the 10. Player1's loop also joins A to E by two separate ways, which earns
        // the MandalaBonus.
        game.Own(Player1, {"a_b", "b_e", "c_e", "a_c"});
        game.Own(Player2, {"f_g", "f_h", "h_i", "g_i"});
        // A fifth route puts Player2 ahead where this rule applies, and that row expects the bonus
        // for Player2 alone.
        if (game.State.IsRuleEnabled(ExtraGameRuleType::ExplorerBonus))
            game.Own(Player2, {"i_j"});
        ScoreCalculator::CalculateFinalScores(game.State);
        EXPECT_EQ(LinesOf(game.State, Player1), first) << map;
        EXPECT_EQ(LinesOf(game.State, Player2), second) << map;
    }
}

TEST(FinalScore, AStationBorrowsTheFirstTrackThatRescuesTheMostPoints) {
    SmallGame game("Brennor_Tormuns");
    game.Player().DestinationCardIds = {"BD", "BC", "A abroad"};
    game.Player().ClaimedStations = {"N", "A", "Norland West"};
    game.Own(Player1, {"a_b"});
    game.Own(Player2, {"a_c", "a_d", "b_norlandwest"});
    EXPECT_THAT(GenerateAllPossibleStationAssignments(game.State, Player1),
                AllOf(SizeIs(3), Each(SizeIs(2))));

    ScoreCalculator::CalculateFinalScores(game.State);
    // BC and BD are worth 8 each and both need the station at A, which can borrow a_c or a_d but
    // not both. The tie goes to a_c, so BC is completed and BD is lost. "A abroad" still costs its
    // 3 points, although b_norlandwest belongs to the other player and ends at a station.
    EXPECT_THAT(LinesOf(game.State, Player1),
                ElementsAre("CompletedTickets 8", "UncompletedTickets -8", "UncompletedTickets -3"));
    EXPECT_THAT(game.Player().CompletedDestinationCardIds, ElementsAre("BC"));
    EXPECT_EQ(game.State.FinalScores.at(Player1).StationScoreData.StationRouteAssignments[0].RouteId, "a_c");
}

TEST(Tickets, ACountryTicketIsWorthItsBestCountryAndReportsEachImprovement) {
    SmallGame game;
    game.Player().DestinationCardIds = {"Norland abroad", "A abroad"};
    // Takes the route before asking what it completed. An absent result becomes an empty list.
    const auto completedBy = [&](const std::string& routeId) {
        game.Own(Player1, {routeId});
        const auto rows =
            game.State.GetDestinationsCompletedByRoute(Player1, {routeId, RouteTrackType::Track1});
        return Transform(rows.value_or(TicketRows()), &DestinationCardRawData::UniqueId);
    };

    game.Own(Player1, {"d_norlandeast", "a_b", "c_suland"});
    EXPECT_THAT(completedBy("b_norlandwest"), ElementsAre("A abroad"));
    EXPECT_EQ(GetPointsForCompletedTickets(game.State, Player1), 3);
    // a_c links Suland to the network: "A abroad", counted at 3 so far, improves, and "Norland
    // abroad" is completed for the first time. The later a_d adds Norland East, which improves
    // neither, so nothing is reported.
    EXPECT_THAT(completedBy("a_c"), ElementsAre("A abroad", "Norland abroad"));
    EXPECT_EQ(GetPointsForCompletedTickets(game.State, Player1), 7 + 9);
    EXPECT_THAT(GetDestinationTicketRoutes(game.State, Player1, "Norland abroad"),
                ElementsAre("norlandwest", "b", "a", "c", "suland"));
    EXPECT_THAT(completedBy("a_d"), IsEmpty());
}

TEST(Tickets, ACompletionIsListedBeforeItsClaim) {
    SmallGame game;
    game.Player().DestinationCardIds = {"AE"};
    game.Own(Player1, {"a_b"});
    game.State.AddGameHistoryEvent(ChooseInitialDestinationCardsGameHistory(Player2, {}));
    ASSERT_TRUE(game.Claim("b_e", {TrainColourType::Red}));
    ASSERT_TRUE(game.Claim("c_e", {TrainColourType::Red}));
    EXPECT_THAT(Transform(game.State.GetLastTurnEventsForPlayerInOrder(Player1), &GameHistoryEntry::Type),
                ElementsAre(EventType::CompletedDestinationTicket, EventType::ClaimRoute));
}

TEST(Mandala, IsPreviewedInTheBackgroundAndRunsThereAndBack) {
    SmallGame game("Dunmarrow");
    game.Player().DestinationCardIds = {"AE"};
    game.Own(Player1, {"a_b", "b_e", "a_c"});
    const auto preview = GetMandalaCompletionsForRoute(game.State, Player1, game.State.RouteRow("c_e"));

    // The state changes while the preview may still be running. Its result must be the loop all
    // the same: from A through C to E, and back through B.
    game.Own(Player1, {"c_e"});
    const auto loop = ElementsAre("a_c", "c_e", "b_e", "a_b");
    EXPECT_THAT(Transform(game.State.GetPlayerLastTurnMandalaRoutes(Player1).at("AE"), &Route::RouteId),
                loop);
    EXPECT_EQ(game.State.GetPlayerMandalaCountChange(Player1), 1);
    game.Own(Player1, {"a_d"});
    EXPECT_EQ(game.State.GetPlayerMandalaCountChange(Player1), 0);

    // Result is read straight after this loop, so the preview has to be finished by then.
    while (preview.IsRunning())
        Scheduler::RunPosted();
    EXPECT_THAT(preview.Result().mandalaRoute, loop);
}

} // namespace
} // namespace Corvanta
