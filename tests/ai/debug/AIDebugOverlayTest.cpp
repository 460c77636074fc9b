/*
 * Tests the overlay that draws a computer player's reasoning on the board as paths, city pins and
 * card counts. Two tests play a real game, with ScriptedPlayer acting for the person, and check
 * what the computer's moves draw. The other two build an AIMoveExplanationData by hand and pass it
 * to DrawMove, which makes the expected paths and labels exact. Each test calls StartAgainst
 * first, because the overlay is looked up in the running game's scene.
 */
#include "ai/debug/AIDebugOverlay.h"

#include "ai/AIManager.h"
#include "app/libs/storage/PersistentStorage.h"
#include "core/time/Clock.h"
#include "rules/state/GameState.h"
#include "session/GameCommandManager.h"
#include "support/game/AppTest.h"
#include "support/game/ScriptedPlayer.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// The fixture reads the overlay through its own accessors and the names in its BindingManager, so
// renaming those objects breaks these tests.
class AIDebugOverlayTest : public AppTest {
protected:
    /// A game of the player against one computer player of that level, with the overlay switched on.
    void StartAgainst(AIPlayerType level) {
        LaunchToMenus();
        // The preference is stored before the game starts, so the overlay is already switched on
        // when the first move comes.
        PersistentStorage::SetInt("ShowAIOverlay", 1);
        StartLocalGame(GameModeType::Singleplayer, 2, "Brennor", level);
    }

    // Looks the overlay up afresh on each call and expects to find it, so it may only be called
    // once a game is running.
    AIDebugOverlay& Overlay() {
        return *SceneObject::FindInScenes("AIDebugOverlay").GetComponent<AIDebugOverlay>();
    }

    // Returns the text of every child in the label container. A city that ends several tickets
    // appears once, with its numbers joined by a comma.
    std::vector<std::string> PinLabels() {
        std::vector<std::string> labels;
        for (const SceneObject& label : Overlay()
                                            .Object()
                                            .GetComponent<UITools::BindingManager>()
                                            ->GetObject("TextObjsContainer")
                                            .Children())
            labels.push_back(label.PropertyAs<std::string>("text"));
        return labels;
    }

    // Does nothing unless the environment variable names a folder, so ordinary runs write no
    // files. The doubled braces are fmt's way of writing the literal braces of the JSON command.
    void Picture(std::string_view name) {
        if (const char* folder = std::getenv("CORVANTA_TEST_PICTURES")) // For a person to look at.
            User.Answer(fmt::format(R"({{"do":"screenshot","path":"{0}/{1}.png"}})", folder, name));
    }
};

TEST_F(AIDebugOverlayTest, AnExpertsMoveDrawsItsBestRouteForTwoSecondsAndLongerWhilePaused) {
    StartAgainst(AIPlayerType::Expert);
    ScriptedPlayer player(*this, User, 7);
    // Taken before play starts, to show later that the drawing came with a processed move and was
    // not there from the beginning.
    const int before = Get<GameCommandManager>().LastProcessedEventId;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The person's seat has to keep acting, or the game would wait at its turn and the
            // expert would not get to move.
            player.Act();
            return !Overlay().DrawnPaths().empty();
        },
        120));
    Picture("AIDebugOverlayExpert");
    EXPECT_GT(Get<GameCommandManager>().LastProcessedEventId, before);
    EXPECT_THAT(Overlay().SpawnedStuff(), Not(IsEmpty()));

    Overlay().SetIsPaused(true);
    // Five seconds is well past the normal two, so only the pause can be keeping the paths alive.
    Clock::Advance(TimeSpan::FromSeconds(5));
    Step(10);
    EXPECT_THAT(Overlay().DrawnPaths(), Not(IsEmpty())) << "a paused game keeps the drawing";
    Overlay().SetIsPaused(false);
    // The paused seconds count towards the drawing's time: one more second after the pause is
    // enough to clear it.
    Clock::Advance(TimeSpan::FromSeconds(1));
    Step(10);
    EXPECT_THAT(Overlay().DrawnPaths(), IsEmpty());
}

// Pins carry the positions of the tickets in the explanation's list, so the tickets are chosen by
// which cities they share and not by fixed ids.
TEST_F(AIDebugOverlayTest, ACityThatEndsTwoTicketsHasOnePinWithBothNumbers) {
    StartAgainst(AIPlayerType::Medium);
    const GameState& state = Get<GameState>();
    // Tickets 1 and 3 share a city; ticket 2 lies elsewhere.
    const auto& rows = state.Tickets().GetAllDestinationCardRawData();
    const DestinationCardRawData* first = nullptr;
    const DestinationCardRawData* third = nullptr;
    const DestinationCardRawData* second = nullptr;
    // Finds two city tickets where the first city of one is the second city of the other. Their
    // remaining ends must differ, or both tickets would join the same two cities and there would
    // be one pin fewer. Tickets that lead to countries are left out.
    for (const auto& a : rows)
        for (const auto& b : rows)
            if (!first && !a->ConnectsToCountries() && !b->ConnectsToCountries() && a != b &&
                a->CityId1 == b->CityId2 && a->CityId2 != b->CityId1) {
                first = a.get();
                third = b.get();
            }
    ASSERT_TRUE(first && third);
    // The remaining ticket must touch none of the three cities in use. The other end of third
    // needs no check, as it is the first city of first.
    for (const auto& c : rows)
        if (!second && !c->ConnectsToCountries() && !c->LinksToCity(first->CityId1) &&
            !c->LinksToCity(first->CityId2) && !c->LinksToCity(third->CityId1))
            second = c.get();
    ASSERT_TRUE(second);

    AIMoveExplanationData explanation;
    explanation.Difficulty = AIPlayerType::Medium;
    // The order in this list gives the numbers 1, 2 and 3. The empty city lists mean that no path
    // is planned for these tickets.
    explanation.CitiesForIncompleteTickets = {
        {first->UniqueId, {}}, {second->UniqueId, {}}, {third->UniqueId, {}}};
    explanation.CardsHeld = {
        {TrainColourType::Red, 2}, {TrainColourType::Blue, 1}, {TrainColourType::Pink, 4}};
    explanation.TextExplanations = {"Keeps its red cards for the long route", "Draws for blue"};
    Overlay().DrawMove(explanation);
    Step();
    Picture("AIDebugOverlayPins");

    const std::vector<std::string> labels = PinLabels();
    // Three tickets have six ends, and the shared city joins two of them. The labels are therefore
    // 1, 3, 2, 2 and the joint one.
    EXPECT_EQ(labels.size(), 5u);
    EXPECT_EQ(std::ranges::count(labels, "1,3"), 1);
    EXPECT_THAT(labels, Contains("2"));
    EXPECT_THAT(Overlay().DrawnPaths(), IsEmpty()) << "no ticket had a planned path";
    EXPECT_THAT(VisibleTexts(), Contains("Keeps its red cards for the long route\nDraws for blue"));
    auto& binding = *Overlay().Object().GetComponent<UITools::BindingManager>();
    // The slots count from 0, so three colours held fill CardsHeld0 to CardsHeld2 and leave the
    // next one hidden. No needed cards were given, so that whole container is hidden too.
    EXPECT_TRUE(binding.GetObject("CardsHeld2").IsActiveInHierarchy());
    EXPECT_FALSE(binding.GetObject("CardsHeld3").IsActiveInHierarchy());
    EXPECT_FALSE(binding.GetObject("CardsNeededContainer").IsActiveInHierarchy());
}

// The best route is a list of cities, of which each neighbouring pair is drawn if a route joins
// it. A gap must split the drawing, not join cities across the board.
TEST_F(AIDebugOverlayTest, ABestRouteBreaksWhereAPairHasNoRouteAndOnlyAnExpertSkipsTheTicketPaths) {
    StartAgainst(AIPlayerType::Medium);
    const GameState& state = Get<GameState>();
    const auto& routes = state.Routes().GetAllRouteRawData();
    const RouteRawData& near = *routes.front();
    const RouteRawData* far = nullptr;
    auto graph = std::make_shared<QVTGraph>();
    const BoardRoute nearEdge = graph->AddEdge(BoardRoute(near, RouteTrackType::Track1));
    // Looks for a route that shares no city with near and has no route leading to it from near's
    // second city, so that the middle pair of the list is a true gap.
    for (const auto& row : routes) {
        BoardRoute edge(*row, RouteTrackType::Track1);
        // The names are brought to the graph's form first, because they are compared with those of
        // an edge that the graph returned.
        edge.NodeA = QVTGraph::SanitizeNodeName(edge.NodeA);
        edge.NodeB = QVTGraph::SanitizeNodeName(edge.NodeB);
        // A route id is made of its two cities in alphabetical order, so the pair has to be sorted
        // before the lookup.
        const std::string joint = nearEdge.NodeB < edge.NodeA ? nearEdge.NodeB + "_" + edge.NodeA
                                                              : edge.NodeA + "_" + nearEdge.NodeB;
        if (!far && edge.NodeA != nearEdge.NodeA && edge.NodeA != nearEdge.NodeB &&
            edge.NodeB != nearEdge.NodeA && edge.NodeB != nearEdge.NodeB &&
            !state.Routes().IsRouteIdValid(joint))
            far = row.get();
    }
    ASSERT_TRUE(far);
    const BoardRoute farEdge = graph->AddEdge(BoardRoute(*far, RouteTrackType::Track1));

    AIMoveExplanationData explanation;
    explanation.Graph = graph;
    // Gives three pairs: the near route, the gap and the far route. Two of them can be drawn.
    explanation.ExpertBestRoute = {nearEdge.NodeA, nearEdge.NodeB, farEdge.NodeA, farEdge.NodeB};
    const DestinationCardRawData* ticket = nullptr;
    for (const auto& row : state.Tickets().GetAllDestinationCardRawData())
        if (!ticket && !row->ConnectsToCountries())
            ticket = row.get();
    explanation.CitiesForIncompleteTickets = {{ticket->UniqueId, {nearEdge.NodeA, nearEdge.NodeB}}};

    // An expert's drawing holds the two pieces of the best route. Medium adds the path of the one
    // ticket, which makes three. Both levels draw onto the same overlay, so the second call must
    // also replace the first drawing, or five would be counted.
    for (const auto& [level, paths] :
         {std::pair{AIPlayerType::Expert, 2u}, std::pair{AIPlayerType::Medium, 3u}}) {
        explanation.Difficulty = level;
        Overlay().DrawMove(explanation);
        EXPECT_EQ(Overlay().DrawnPaths().size(), paths) << ToString(level);
    }
    // A path runs from a city over its track's locators to the other city, a little above the board.
    const std::vector<Vector3>& first = Overlay().DrawnPaths().back();
    // Two points would be a straight line between the cities, so more than two shows that the
    // locators in between are used.
    EXPECT_GT(first.size(), 2u);
    EXPECT_FLOAT_EQ(first.front().y, 0.05f);
}

TEST_F(AIDebugOverlayTest, SwitchedOffNothingIsDrawnForAComputersMove) {
    StartAgainst(AIPlayerType::Easy);
    // StartAgainst has just switched the overlay on, so this call is what turns it off for the
    // moves that follow.
    Overlay().SetShowOverlay(false);
    ScriptedPlayer player(*this, User, 3);
    const int start = Get<GameCommandManager>().LastProcessedEventId;
    ASSERT_TRUE(StepUntil(
        [&] {
            player.Act();
            // Waits for four more events, so that the check is not made on a game in which nothing
            // has happened yet.
            return Get<GameCommandManager>().LastProcessedEventId >= start + 4;
        },
        120));
    EXPECT_THAT(Overlay().SpawnedStuff(), IsEmpty());
    // The setting was stored as 1 at the start, so reading 0 shows that SetShowOverlay also stores
    // the choice.
    EXPECT_EQ(PersistentStorage::GetInt("ShowAIOverlay", 0), 0);
}

} // namespace
} // namespace Corvanta
