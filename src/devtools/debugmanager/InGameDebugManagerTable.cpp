// The commands that try the table's animations and marks on the running game: the HUD's panels swapped
// for other seats, the hand, the opponents' discards, route placing and pins.
#include "board/BoardView.h"
#include "board/claims/TrainPlacingView.h"
#include "board/pins/MapPinViewManager.h"
#include "core/Random.h"
#include "devtools/console/ConsoleCommands.h"
#include "devtools/console/DeveloperConsole.h"
#include "devtools/debugmanager/InGameDebugManager.h"
#include "engine/system/Application.h"
#include "hud/HudView.h"
#include "hud/cards/hand/HandView.h"
#include "multiplayer/offline/OfflineLobbyAdapter.h"
#include "rules/state/GameState.h"
#include "rules/state/LocalPlayerManager.h"
#include "session/GameManager.h"

namespace Corvanta {

namespace {

using Debug::Arg;

// Plays the table's animations with seats, cards and routes typed into the console, mostly by
// calling the HUD and the board's views directly. Where a panel or the hand is exchanged with a
// slide, the order is always the same: slide out, swap once that has finished, slide in. The
// callbacks that do this run after the command has returned, so they hold copies of their
// arguments. The views show the changes, while the game's state is read for cards and lobby data
// and is not written here.
constexpr int kCarriagesBeforeTestRoute = 20;

} // namespace

Seats InGameDebugManager::PanelSeats(std::initializer_list<PlayerIdType> seats) {
    Seats given;
    // The optional seats of the panel commands default to `Uninitialised`, so those left out drop
    // away here: Player2, Player3 and three defaults give a list of two.
    for (const PlayerIdType seat : seats)
        if (seat != PlayerIdType::Uninitialised)
            given.push_back(seat);
    return given;
}

std::vector<TrainColourType> InGameDebugManager::DiscardTestCards(int count) {
    std::vector<TrainColourType> cards;
    std::vector<TrainColourType> colours;
    // Grey and `Uninitialised` are values of the enum but not colours of a card, so they are left
    // out. The others keep the order in which the enum lists them.
    for (const auto& [colour, name] : EnumEntries<TrainColourType>())
        if (colour != TrainColourType::Uninitialised && colour != TrainColourType::Grey)
            colours.push_back(colour);
    // The remainder starts the colours again once they run out, so the card after the last colour
    // has the first one. A count of zero or less gives an empty list.
    for (int i = 0; i < count; ++i)
        cards.push_back(colours[size_t(i) % colours.size()]);
    return cards;
}

void InGameDebugManager::AddTableCommands(Debug::ConsoleCommands& commands) {
    using Seat = PlayerIdType;
    // One list of arguments serves both panel commands, and it is built afresh for each. The local
    // seat and two opponents must be given; the other three may be left out.
    const auto seatArgs = [] {
        return std::tuple{Arg<Seat>("localPlayer"),
                          Arg<Seat>("first"),
                          Arg<Seat>("second"),
                          Arg<Seat>("third", Seat::Uninitialised),
                          Arg<Seat>("fourth", Seat::Uninitialised),
                          Arg<Seat>("fifth", Seat::Uninitialised)};
    };
    const auto addSeatCommand = [&](const char* name, const char* description, bool isReordered) {
        // Unpacks the tuple so that its six entries become separate arguments of `Add`, in the
        // same order as the handler's parameters. A change to one list has to be made in the
        // other.
        std::apply(
            [&](auto... args) {
                // The handler is kept by the console and runs long after this method has ended, so
                // it copies `isReordered` and does not refer to this method's locals.
                commands.Add(
                    name, description,
                    [this, isReordered](Seat local, Seat first, Seat second, Seat third, Seat fourth,
                                        Seat fifth) {
                        m_Console->Hide();
                        const Seats seats = PanelSeats({first, second, third, fourth, fifth});
                        if (!isReordered)
                            return m_HudView->ReplacePlayers(seats, local, true);
                        // The swap waits until the panels are out, so that the exchange is not
                        // seen. The seats are copied into the callback because the handler's own
                        // locals are gone by then.
                        m_HudView->SlideOpponentPanels(SlideType::Out).OnDone([this, seats, local] {
                            m_HudView->ReplacePlayers(seats, local, true);
                            m_HudView->SlideOpponentPanels(SlideType::In);
                        });
                    },
                    args...);
            },
            seatArgs());
    };
    addSeatCommand("ReplaceOpponentPanels", "Replace Opponent Panels", false);
    addSeatCommand("ReorderOpponentPanels", "Reorder Opponent Panels", true);

    commands
        .Add(
            "SlideNewOpponentPanelIn", "Slide New Opponent Panel In",
            [this](Seat seat) {
                m_Console->Hide();
                m_HudView->SlideNewOpponentPanelIn(seat);
            },
            Arg<Seat>("playerIdType"))
        .Add(
            "ReplaceLocalPanel", "Replace Local Panel",
            [this](Seat seat) {
                m_Console->Hide();
                // The new seat goes in between the two slides, as with the opponents' panels
                // above.
                m_HudView->SlideLocalPanel(SlideType::Out).OnDone([this, seat] {
                    m_HudView->ReplaceLocalPlayerPanel(seat);
                    m_HudView->SlideLocalPanel(SlideType::In);
                });
            },
            Arg<Seat>("playerIdType"))
        .Add(
            "ReplaceHand", "Replace Hand",
            [this](Seat seat) {
                m_Console->Hide();
                View<HandView>().SlideOut(
                    [this, seat] {
                        // A seat that is not in the game leaves the cards as they were. The hand
                        // slides in either way, so a wrong seat does not leave it off the screen.
                        if (const auto* player = m_GameState->GetPlayerGameState(seat))
                            View<HandView>().ReplaceCardsInstant(player->TrainCards);
                        View<HandView>().SlideIn({}, false);
                    },
                    false);
            },
            Arg<Seat>("playerIdType"))
        .Add(
            "TestDiscardOpponentCardsAnim", "Test the DiscardCardsOpponent animation",
            [this](int cardsCount, Seat seat) {
                View<TrainPlacingView>().DiscardCardsOpponent(DiscardTestCards(cardsCount), seat, cardsCount);
                m_HudView->ShowCurrentOpponentPanel(seat);
                m_Console->Hide();
            },
            Arg<int>("cardsCount"), Arg<Seat>("playerIdType", Seat::Player2))
        .Add(
            "TestPlaceRoute", "Test Place Route",
            [this](std::string routeId, RouteTrackType track) {
                m_Console->Hide();
                TestPlaceRoute({routeId, track});
            },
            Arg<std::string>("routeId"), Arg<RouteTrackType>("routeTrackType"))
        .Add(
            "HighlightClaimedRoute", "Highlight Claimed Route",
            [this](std::string routeId, RouteTrackType track) {
                m_Console->Hide();
                View<TrainPlacingView>().HighlightClaimedRoute({routeId, track});
            },
            Arg<std::string>("routeId"), Arg<RouteTrackType>("routeTrackType"))
        .Add(
            "PlaceRouteAndHighlight", "Place Route And Highlight",
            [this](std::string routeId, RouteTrackType track) {
                m_Console->Hide();
                const Route route{routeId, track};
                // The highlight is started from the end of the placing, so the two animations run
                // one after the other. The callback takes its own copy of the route.
                TestPlaceRoute(route).OnDone(
                    [this, route] { View<TrainPlacingView>().HighlightClaimedRoute(route); });
            },
            Arg<std::string>("routeId"), Arg<RouteTrackType>("routeTrackType"))
        .Add("FillMapWithPins", "Add a pin on top of each city node", [this] { FillMapWithPins(); })
        .Add("CopyGameToClipboard", "Copies the game history to clipboard",
             [this] { CopyGameToClipboard(); });
}

Task<> InGameDebugManager::TestPlaceRoute(const Route& route) {
    // Returns the view's own task, so a caller that waits on it waits for the trains themselves.
    // The trains are placed as Player1's, whichever seat is local, and no claim is entered in the
    // game's state.
    return View<TrainPlacingView>().PlaceTrains(route, PlayerIdType::Player1, true,
                                                kCarriagesBeforeTestRoute);
}

void InGameDebugManager::FillMapWithPins() {
    m_Console->Hide();
    auto& pins = View<MapPinViewManager>();
    // Shape and colour are random numbers turned into enum values, which relies on both enums
    // counting up from 0 without gaps and on the upper bound being exclusive.
    for (const auto& city : View<BoardView>().CityIds())
        pins.CreatePin(city,
                       {MapPinType(Random::Range(0, MapPin::kShapeCount)),
                        MapPinColour(Random::Range(0, MapPin::kColourCount))},
                       false);
    // Comes after the loop, so that it covers the pins just created.
    pins.SetAllPinsActive(true);
}

Task<> InGameDebugManager::CopyGameToClipboard() {
    auto* lobbies = m_Container->TryResolve<Plexor::Client::IOfflineLobbyAdapter>();
    // The checks run from left to right, so the lobby data is known to exist before it is asked
    // whether the game is local. The adapter is looked up with `TryResolve` because a game may run
    // without one, and that ends in this message.
    if (!lobbies || !m_GameState->LobbyData || !m_GameState->LobbyData->IsLocal()) {
        Log::Error("No offline lobby running. Is this a single player game?");
        co_return;
    }
    // The events are read once this request has finished. The console hides last, so it stays open
    // when the command stops at the error above.
    co_await lobbies->PlayerRequestsLobbyAsync({m_GameState->LobbyData->GameId});
    Application::SetClipboard(m_GameManager->DEBUG_GetGameEventsList());
    m_Console->Hide();
}

} // namespace Corvanta
