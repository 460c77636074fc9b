/*
 * Draws on the board what a computer player was thinking when it made a move. Each executed event
 * reaches ShowMoveOverlay, which lets through those of computer players while the stored switch is
 * on; ShowMove then fetches the explanation from the AIManager, has it drawn and clears it after a
 * delay. Everything spawned is listed in `m_SpawnedStuff` so that Cleanup can remove it, and
 * `m_CurrentEventId` tells an older ShowMove that a newer one has taken over. The drawing helpers
 * throw when the board lacks something, and ShowMove catches that.
 */
#include "ai/debug/AIDebugOverlay.h"

#include "ai/AIManager.h"
#include "app/libs/storage/PersistentStorage.h"
#include "board/BoardSpace.h"
#include "board/BoardView.h"
#include "board/CityNodeView.h"
#include "board/RouteView.h"
#include "board/ScreenPositioningService.h"
#include "core/async/Wait.h"
#include "core/data/Sorting.h"
#include "core/data/Strings.h"
#include "core/time/Clock.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "rules/queries/RouteStateUtilities.h"
#include "session/GameCommandManager.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {

CORVANTA_COMPONENT(AIDebugOverlay)

namespace {

constexpr std::string_view kSwitchKey = "ShowAIOverlay";
constexpr TimeSpan kShownFor = TimeSpan::FromSeconds(2), kPausedStep = TimeSpan::FromMilliseconds(100);
// The scale is set to 0 or 1 here, so a threshold of 0.9 tells paused from running without
// comparing floats for equality.
constexpr float kRunningScale = 0.9f, kLabelRaise = 0.1f, kPathRaise = 0.05f, kLineThickness = 6;

constexpr Colour kInk{0.106f, 0.165f, 0.227f, 1}, kPaper{0.984f, 0.957f, 0.894f, 1};

/// The card colours as the boxes show them, each with a count text that reads on it.
const AIDebugOverlay::ColorKey kColorKeys[] = {
    {TrainColourType::Pink, {0.91f, 0.48f, 0.71f, 1}, kInk},
    {TrainColourType::White, {0.96f, 0.95f, 0.92f, 1}, kInk},
    {TrainColourType::Blue, {0.29f, 0.61f, 0.91f, 1}, kInk},
    {TrainColourType::Yellow, {0.95f, 0.82f, 0.19f, 1}, kInk},
    {TrainColourType::Orange, {0.96f, 0.58f, 0.18f, 1}, kInk},
    {TrainColourType::Black, {0.15f, 0.15f, 0.17f, 1}, kPaper},
    {TrainColourType::Red, {0.84f, 0.2f, 0.17f, 1}, kPaper},
    {TrainColourType::Green, {0.3f, 0.69f, 0.31f, 1}, kInk},
    {TrainColourType::Rainbow, {0.56f, 0.33f, 0.82f, 1}, kPaper},
};

// Enough for comparing distances, as squaring keeps their order, and it saves the square root.
float SquaredDistance(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    return glm::dot(d, d);
}

} // namespace

void AIDebugOverlay::Construct(ICurrentLobbyProvider& currentLobby, AIManager& aiManager,
                               BoardView& boardView, GameState& gameState,
                               ScreenPositioningService& screenPositioningService,
                               GameCommandManager& commandManager) {
    m_currentLobby = &currentLobby;
    m_AiManager = &aiManager;
    m_BoardView = &boardView;
    m_GameState = &gameState;
    m_ScreenPositioningService = &screenPositioningService;
    commandManager.OnEventExecuted.Add(this, &AIDebugOverlay::ShowMoveOverlay);
}

void AIDebugOverlay::ReadFields(const Fields&) {
    m_Binding = Object().GetComponent<UITools::BindingManager>();
}

// The last call also puts the time scale back to 1, so a pause left over from before does not
// carry on.
void AIDebugOverlay::Start() {
    for (const char* box : {"CardsHeldContainer", "CardsNeededContainer", "TextContainer"})
        m_Binding->ShowSceneObject(box, false);
    m_Binding->ShowSceneObject("TimeContainer", IsShowingOverlays());
    m_Binding->SetButtonCallback("PauseButton", [this] { TogglePause(); });
    m_Binding->SetButtonCallback("PlayButton", [this] { TogglePause(); });
    SetIsPaused(false);
}

// Off when there is no storage to ask, and off until somebody has switched it on.
bool AIDebugOverlay::IsShowingOverlays() {
    return PersistentStorage::HasHandler() && PersistentStorage::GetInt(kSwitchKey, 0) == 1;
}

void AIDebugOverlay::ToggleOverlay() {
    SetShowOverlay(!IsShowingOverlays());
}

// Beyond the setting, this changes just the time box. A move that is already drawn stays until
// ShowMove clears it.
void AIDebugOverlay::SetShowOverlay(bool shouldShow) {
    PersistentStorage::SetInt(kSwitchKey, shouldShow ? 1 : 0);
    m_Binding->ShowSceneObject("TimeContainer", shouldShow);
}

void AIDebugOverlay::SetIsPaused(bool isPaused) {
    Time::SetScale(isPaused ? 0.0f : 1.0f);
    m_Binding->ShowSceneObject("PlayButton", isPaused);
    m_Binding->ShowSceneObject("PauseButton", !isPaused);
}

// At scale 1 the test is true and the game pauses; at 0 it is false and the game runs again.
void AIDebugOverlay::TogglePause() {
    SetIsPaused(Time::Scale() > kRunningScale);
}

void AIDebugOverlay::ShowMoveOverlay(const GameEventData& eventData) {
    if (!IsShowingOverlays())
        return;
    const LobbyPtr lobby = m_currentLobby->CurrentLobbyData();
    const LobbyUserData* user = lobby ? lobby->GetPlayerData(eventData.UserId) : nullptr;
    if (!user || !user->IsAI())
        return;
    ShowMove(eventData);
}

// The event is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle after the first wait.
Task<> AIDebugOverlay::ShowMove(GameEventData eventData) {
    const int eventId = eventData.EventId;
    m_CurrentEventId = eventId;
    // The caller does not await this task, so an exception has to be dealt with here. The catch
    // below also removes a drawing that was left half done.
    try {
        // This blocks until the computer players are idle. An event without an explanation yields
        // an empty one, and drawing that still clears the previous move.
        DrawMove(m_AiManager->GetMoveDebugData(eventId));
        co_await Delay(kShownFor);
        // Say event 8 comes one second after event 7. Drawing 8 has already removed the pieces of
        // 7, so when the wait for 7 ends it finds 8 here and leaves, rather than wiping the newer
        // drawing a second early.
        if (m_CurrentEventId != eventId)
            co_return;
        // Paused, the drawing stays for as long as it takes to read.
        while (Time::Scale() < kRunningScale)
            co_await Delay(kPausedStep);
        // Checked again, since another event may have been drawn during the pause loop.
        if (m_CurrentEventId == eventId)
            Cleanup(false);
    } catch (const std::exception& error) {
        Log::Error("AI debug overlay error. ");
        Log::Error(error.what());
        Cleanup(false);
    }
}

// The old pieces go first, and at once, so that two moves never overlap. The pins must come before
// the paths: DrawTicketPins throws on an unknown ticket, and DrawTicketPaths relies on that when
// it dereferences the row.
void AIDebugOverlay::DrawMove(const AIMoveExplanationData& explanation) {
    Cleanup(true);
    DrawTicketPins(explanation);
    if (explanation.Difficulty != AIPlayerType::Expert)
        DrawTicketPaths(explanation);
    DrawBestRoute(explanation);
    DrawCards("CardsHeld", explanation.CardsHeld);
    DrawCards("CardsNeeded", explanation.CardsNeeded);
    DrawText(explanation);
}

void AIDebugOverlay::Cleanup(bool immediate) {
    // Pieces go at the end of the frame anyway; at once only matters for what a test or the next drawing
    // sees.
    for (const SceneObject& piece : m_SpawnedStuff)
        if (piece) {
            if (immediate)
                piece.SetActive(false);
            piece.Destroy();
        }
    for (const char* box : {"CardsHeldContainer", "CardsNeededContainer", "TextContainer"})
        m_Binding->ShowSceneObject(box, false);
    m_SpawnedStuff.clear();
    m_DrawnPaths.clear();
}

Vector3 AIDebugOverlay::GetPointForNodeName(std::string_view nodeName) const {
    return m_BoardView->GetCityData(m_GameState->Routes().GetFullNodeName(nodeName)).CityLocator();
}

// Tickets are numbered from 1 in the order of the explanation, and a city shared by several gets
// one pin with all their numbers. With ticket 1 from A to B and ticket 2 from A to C, the labels
// read "1,2" at A, "1" at B and "2" at C. A country ticket marks its first city and each of its
// countries.
void AIDebugOverlay::DrawTicketPins(const AIMoveExplanationData& explanation) {
    OrderedMap<std::string, std::vector<int>> ticketsAtCity;
    int number = 0;
    for (const TicketPath& ticket : explanation.CitiesForIncompleteTickets) {
        ++number;
        const DestinationCardRawData* row = m_GameState->Tickets().GetDestinationCardRawData(ticket.TicketId);
        if (!row)
            throw std::out_of_range("The board has no ticket " + ticket.TicketId);
        ticketsAtCity[row->CityId1].push_back(number);
        for (const std::string& end :
             row->ConnectsToCountries() ? row->Countries() : std::vector{row->CityId2})
            ticketsAtCity[end].push_back(number);
    }
    const SceneObject labels = m_Binding->GetObject("TextObjsContainer");
    for (const auto& [city, numbers] : ticketsAtCity) {
        const Vector3 position = m_BoardView->GetCityData(city).CityLocator();
        const SceneObject pin = Assets::LoadTemplate("AIDebugPin").Instantiate(m_BoardView->PinsParent());
        BoardSpace::Place(pin, {position, 0});
        const SceneObject label = Assets::LoadTemplate("AIDebugPinText").Instantiate(labels);
        // The pin belongs to the board and its text to the interface, so the position has to be
        // converted. The text is raised a little to stand clear of the pin.
        label.SetLocalPosition(
            m_ScreenPositioningService->GameToPointInUI(position + Vector3(0, kLabelRaise, 0), labels));
        label.SetProperty("text", Strings::Join(numbers, ","));
        m_SpawnedStuff.push_back(pin);
        m_SpawnedStuff.push_back(label);
    }
}

// Graph nodes carry sanitized names, which the board does not know. Any edge at the node leads to
// a route whose row has the real ids, and the end whose sanitized name matches is the one wanted.
std::string AIDebugOverlay::BoardIdOfNode(const AIMoveExplanationData& explanation,
                                          const std::string& node) const {
    const EdgeList& edges = explanation.Graph->GetEdges(node);
    if (edges.empty())
        throw std::out_of_range("No track reaches " + node);
    const RouteRawData& row =
        m_GameState->Routes().GetRouteRawData(edges.front()->NodeA, edges.front()->NodeB);
    return QVTGraph::SanitizeNodeName(row.CityId1) == node ? row.CityId1 : row.CityId2;
}

void AIDebugOverlay::DrawTicketPaths(const AIMoveExplanationData& explanation) {
    for (const TicketPath& ticket : explanation.CitiesForIncompleteTickets) {
        const NodePath& nodes = ticket.Path;
        if (nodes.empty())
            continue;
        const DestinationCardRawData& row =
            *m_GameState->Tickets().GetDestinationCardRawData(ticket.TicketId);
        // A country ticket can be met in several places, so its ends are taken from the path found
        // and not from the ticket's row.
        const bool isCountryTicket = row.ConnectsToCountries();
        const std::string start = isCountryTicket ? BoardIdOfNode(explanation, nodes.front()) : row.CityId1;
        const std::string end = isCountryTicket ? BoardIdOfNode(explanation, nodes.back()) : row.CityId2;
        // Each track adds its own two cities, so joints appear twice. For a path A, B, C with
        // three locators on each track, that is 1 + 5 + 5 + 1 = 12 points; the repeated ones give
        // segments of no length, which show as small squares under the line.
        std::vector<Vector3> points{m_BoardView->GetCityData(start).CityLocator()};
        for (std::size_t i = 0; i + 1 < nodes.size(); ++i)
            for (const Vector3 point : TrackPoints(explanation, nodes[i], nodes[i + 1], points.back()))
                points.push_back(point);
        points.push_back(m_BoardView->GetCityData(end).CityLocator());
        DrawPath(points);
    }
}

// Joins neighbouring pairs into one line for as long as they have routes. For P, Q, R, S with no
// route between Q and R, it draws one line from P to Q and another from R to S.
void AIDebugOverlay::DrawBestRoute(const AIMoveExplanationData& explanation) {
    const NodePath& route = explanation.ExpertBestRoute;
    std::vector<Vector3> points;
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
        const std::string& a = route[i];
        const std::string& b = route[i + 1];
        // The smaller name goes first, so both directions give the same id: "b" then "a" becomes
        // "a_b".
        const std::string routeId = a < b ? a + "_" + b : b + "_" + a;
        if (points.empty()) {
            points = TrackPoints(explanation, a, b, GetPointForNodeName(a));
        } else if (m_GameState->Routes().IsRouteIdValid(routeId)) {
            for (const Vector3 point : TrackPoints(explanation, a, b, points.back()))
                points.push_back(point);
        } else {
            // A pair without a route of its own breaks the line; the next pair starts afresh.
            DrawPath(points);
            points.clear();
        }
    }
    if (!points.empty())
        DrawPath(points);
}

// Gives the points of one track in travelling order: the city nearer to `from`, the locators, then
// the other city. Passing the last point drawn as `from` is what makes consecutive tracks join up.
std::vector<Vector3> AIDebugOverlay::TrackPoints(const AIMoveExplanationData& explanation,
                                                 const std::string& a, const std::string& b,
                                                 Vector3 from) const {
    const RouteRawData& row = m_GameState->Routes().GetRouteRawData(a, b);
    const Vector3 city1 = m_BoardView->GetCityData(row.CityId1).CityLocator();
    const Vector3 city2 = m_BoardView->GetCityData(row.CityId2).CityLocator();
    const bool isFirstNearer = SquaredDistance(city1, from) <= SquaredDistance(city2, from);
    const Vector3 nearer = isFirstNearer ? city1 : city2, farther = isFirstNearer ? city2 : city1;

    const EdgeList* edges = explanation.Graph->GetEdges(a, b);
    if (!edges || edges->empty())
        throw std::out_of_range(fmt::format("No track joins {0} and {1}", a, b));
    const RouteRawData& track = RouteStateUtilities::ConvertEdgeToRouteRaw(*m_GameState, edges->front()->Id);
    // A double route is drawn along its first track, whichever one the move concerned.
    const RouteView* view = m_BoardView->GetRouteView(Route{track.RouteId, RouteTrackType::Track1});
    if (!view)
        throw std::out_of_range("The board shows no track " + track.RouteId);
    std::vector<Vector3> locators;
    for (const BoardPose& locator : view->Locators())
        locators.push_back(locator.Position);
    // The view may list its locators from either end. Sorting by distance from the starting city
    // turns distances of 3, 1 and 2 into 1, 2 and 3.
    StableSort(locators, [&](Vector3 point) { return SquaredDistance(point, nearer); });

    std::vector<Vector3> points{nearer};
    points.insert(points.end(), locators.begin(), locators.end());
    points.push_back(farther);
    return points;
}

// The points are lifted slightly off the board, and the raised copy is kept until Cleanup. An
// empty list or a single point draws no segment; writing the bound as `i + 1 < size` avoids the
// unsigned wrap that `size - 1` would give on an empty list.
void AIDebugOverlay::DrawPath(const std::vector<Vector3>& points) {
    std::vector<Vector3> raised;
    for (const Vector3 point : points)
        raised.push_back(point + Vector3(0, kPathRaise, 0));
    for (std::size_t i = 0; i + 1 < raised.size(); ++i)
        DrawSegment(raised[i], raised[i + 1]);
    m_DrawnPaths.push_back(std::move(raised));
}

void AIDebugOverlay::DrawSegment(Vector3 from, Vector3 to) {
    const SceneObject line = Assets::LoadTemplate("AIDebugLine").Instantiate(m_BoardView->PinsParent());
    const Vector2 a = BoardSpace::ToLayer(from), b = BoardSpace::ToLayer(to);
    // The extra thickness adds half a width at either end, so that neighbouring segments overlap
    // at a bend. From (0, 0) to (30, 40) the length is 50, which gives a bar of 56 by 6, centred
    // on (15, 20) and turned by about 53 degrees.
    line.SetSize({glm::distance(a, b) + kLineThickness, kLineThickness});
    line.SetLocalPosition((a + b) / 2.0f);
    line.SetLocalRotation(glm::degrees(std::atan2(b.y - a.y, b.x - a.x)));
    m_SpawnedStuff.push_back(line);
}

// Fills a fixed row of slots whose ids are built from the box name, such as "CardsHeld0Colour" and
// "CardsHeld0Count". All slots are visited, so those left over from a longer list are hidden.
void AIDebugOverlay::DrawCards(std::string_view box, const ColourCounts& counts) {
    m_Binding->ShowSceneObject(fmt::format("{0}Container", box), !counts.empty());
    const auto entries = counts.Keys();
    for (int slot = 0; slot < kCardSlots; ++slot) {
        const std::string id = fmt::format("{0}{1}", box, slot);
        // Slots follow the order of the keys, so a colour with a count of 0 leaves a gap instead
        // of moving the others up. Colours beyond the last slot are not shown.
        const bool isShown = slot < static_cast<int>(entries.size()) && counts.at(entries[slot]) >= 1;
        m_Binding->ShowSceneObject(id, isShown);
        if (!isShown)
            continue;
        const TrainColourType colour = entries[slot];
        const auto* key = std::ranges::find(kColorKeys, colour, &ColorKey::ColorStr);
        const bool isKnown = key != std::end(kColorKeys);
        // A colour missing from the table gets a fully transparent box and count, so nothing is
        // seen in its slot.
        m_Binding->SetImageColourField(id + "Colour", isKnown ? key->Color : Colour{0, 0, 0, 0});
        m_Binding->SetTextField(id + "Count", std::to_string(counts.at(colour)));
        m_Binding->SetTextColor(id + "Count", isKnown ? key->FontColor : Colour{0, 0, 0, 0});
    }
}

void AIDebugOverlay::DrawText(const AIMoveExplanationData& explanation) {
    m_Binding->ShowSceneObject("TextContainer", !explanation.TextExplanations.empty());
    m_Binding->SetTextField("TextSummary", Strings::Join(explanation.TextExplanations, "\n"));
}

} // namespace Corvanta
