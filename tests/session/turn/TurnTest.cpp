/*
 * Drives a local game from the menus to the point where seat kMe may move, then gives turn tests
 * helpers to set cards, find routes and read the screen. OpenTurn comes first, because the other
 * helpers read the game state and views it brings up. PlayUntilMyTurn submits commands to the
 * session while StepUntil advances the game. LayOutTable and SetHand push state into the card
 * views directly, without a command.
 */
#include "session/turn/TurnTest.h"

#include "ai/AIManager.h"
#include "ai/LegalMoves.h"
#include "board/BoardView.h"
#include "board/CityNodeView.h"
#include "board/PositionBoardCamera.h"
#include "board/RouteView.h"
#include "board/ScreenPositioningService.h"
#include "hud/HudView.h"
#include "hud/cards/TrainCardView.h"
#include "hud/cards/hand/HandView.h"
#include "hud/cards/piles/TrainCardPilesView.h"
#include "hud/cards/piles/TrainDeckUI.h"
#include "hud/cards/themes/ThemeManager.h"
#include "hud/popups/TooltipUI.h"
#include "hud/tickets/DestinationCardsDeckView.h"
#include "rules/commands/Commands.h"
#include "rules/queries/RouteStateUtilities.h"
#include "session/GameCommandManager.h"
#include "session/GameManager.h"
#include "session/GameViewManager.h"
#include "support/rules/RandomMoves.h"

namespace Corvanta {

void TurnTest::OpenTurn(const std::string& mapId, Edition edition, GameModeType mode, int seatCount) {
    // Set before launch and game start, so code that reads the seed during either already sees 1.
    AIManager::Seed = 1;
    LaunchToMenus(edition);
    StartLocalGame(mode, seatCount, mapId);
    // The view setup below reads the map and turn order from the state, so it has to wait for that
    // data. A failed ASSERT_TRUE returns from OpenTurn only; the calling test keeps running unless
    // it checks for a fatal failure.
    ASSERT_TRUE(StepUntil([&] { return State().IsDataInitialised(); }));
    Get<ThemeManager>().LoadThemeAssetsForMap(State().GameMap);
    Get<HudView>().ShowHud(true);
    Get<HudView>().AddPlayers(State().PlayerTurnOrder, kMe, false);
    Get<BoardView>().SetMap(State().BaseMap);
    Get<PositionBoardCamera>().SetInteractionEnabled(true);
    ASSERT_TRUE(PlayUntilMyTurn());
}

bool TurnTest::PlayUntilMyTurn() {
    GameManager& session = Get<GameManager>();
    const bool isPassAndPlay = State().LobbyData->IsPassAndPlay();
    const auto isMyTurn = [&] {
        // State and view must agree: the state can reach MakeMove while the view manager is still
        // in an earlier state.
        return State().AfterUpdatesViewState == GameViewStateType::MakeMove &&
               State().CurrentPlayer() == kMe &&
               Get<GameViewManager>().CurrentViewState() == GameViewStateType::MakeMove;
    };
    // The predicate acts as well as tests: each call submits at most one command, then returns
    // false so that the game can step before the next look.
    return StepUntil(
        [&] {
            if (isMyTurn())
                return true;
            // The choices below depend on up-to-date state. With event 7 received but only 6
            // processed, a seat could look undone and be served twice.
            if (Get<GameCommandManager>().LastProcessedEventId < session.GetLastReceivedEventId())
                return false;
            // What the opening's and the turn start's states would send for this device.
            // In pass-and-play, that is for every person at the table.
            const auto waiting = [&](const PlayerIdDictionary<bool>& isDone) {
                // Gives the first unfinished seat in turn order, or Uninitialised if none is left.
                // Outside pass-and-play only kMe is considered, so other seats are simply waited
                // for.
                for (const PlayerIdType seat : State().PlayerTurnOrder)
                    if ((seat == kMe || isPassAndPlay) && !isDone.GetData(seat))
                        return seat;
                return PlayerIdType::Uninitialised;
            };
            const bool isOpening = State().AfterUpdatesViewState == GameViewStateType::ChooseInitialCards;
            if (State().GamePhase == GamePhaseType::ShowingPlayerOrder) {
                if (const PlayerIdType seat = waiting(State().IsReadyToPlay);
                    seat != PlayerIdType::Uninitialised)
                    session.SubmitGameCommand(
                        std::make_shared<InitialTurnStartCommand>(seat, "100001", DateTime()));
            } else if (isOpening) {
                if (const PlayerIdType seat = waiting(State().IsInitialTicketsChosen);
                    seat != PlayerIdType::Uninitialised)
                    session.SubmitGameCommand(LegalMoves::AnyDueMove(State(), seat));
            } else if (isPassAndPlay && State().CurrentPlayer() != kMe) {
                session.SubmitGameCommand(
                    ChooseRandomMove(State(), Chance, State().UtcNowWithServerOffset()));
            } else if (State().CurrentPlayer() == kMe &&
                       State().AfterUpdatesViewState == GameViewStateType::TurnIntro) {
                // The table views are filled before the command that leaves TurnIntro is
                // submitted.
                LayOutTable();
                session.SubmitGameCommand(
                    ChooseRandomMove(State(), Chance, State().UtcNowWithServerOffset()));
            }
            return false;
        },
        120);
}

void TurnTest::LayOutTable() {
    auto& hand = Get<HandView>();
    // Old cards are cleared before adding, so repeated calls do not pile up duplicates.
    hand.Reset();
    hand.ReplaceCardsInstant(Me().TrainCards);
    auto& piles = Get<TrainCardPilesView>();
    piles.ClearCards();
    // Piles count from 1 but the list from 0, so pile 1 shows FaceUpTrainCards[0]. An
    // Uninitialised slot leaves its pile empty without shifting later ones.
    for (int pile = 1; pile <= Count(State().FaceUpTrainCards); ++pile)
        if (const TrainColourType card = State().FaceUpTrainCards[pile - 1];
            card != TrainColourType::Uninitialised)
            piles.AddCardToPileInstant(pile, card, false);
    Get<TrainDeckUI>().Show(true);
    Get<TrainDeckUI>().SetCardCount(State().TrainCardDeck.GetNumCardsInDeck());
    Get<DestinationCardsDeckView>().InitCardDeck(State().DestinationCardDeck.GetNumCardsInDeck());
    Get<BoardView>().SetClaimedRoutes(State());
}

bool TurnTest::Executes(int eventCount) {
    // The count is a total, not an increment: after 5 events, pass 6 to wait for one more.
    return StepUntil([&] { return EventCount() >= eventCount; });
}

void TurnTest::SetHand(const CardList& cards) {
    Me().TrainCards = cards;
    Get<HandView>().Reset();
    Get<HandView>().ReplaceCardsInstant(cards);
    // The hand accepts input only before the first draw of the turn; with one card drawn it is
    // disabled.
    Get<HandView>().SetHandInteractable(State().NumCardsDrawnThisTurn == 0);
    Step();
}

Vector2 TurnTest::OnScreen(Vector3 point) {
    return Get<ScreenPositioningService>().GameToScreenPoint(point);
}

Vector2 TurnTest::RouteOnScreen(const Route& route) {
    return OnScreen(Get<BoardView>().GetRouteView(route)->LocatorMidPoint());
}

Vector2 TurnTest::CityOnScreen(const std::string& cityId) {
    return OnScreen(Get<BoardView>().GetCityData(cityId).CityLocator());
}

Vector2 TurnTest::StackOnScreen(TrainColourType colour) {
    // The card already reports a screen position, so OnScreen is not applied here.
    return Get<HandView>().GetCardView(colour).Object().ScreenPosition();
}

// Returns the first unclaimed match in table order, always as Track1. It throws when nothing
// matches, so callers never receive a placeholder route.
Route TurnTest::FindRoute(const std::function<bool(const RouteRawData&)>& matches) {
    for (const auto& row : State().Routes().GetAllRouteRawData()) {
        const Route route{row->RouteId, RouteTrackType::Track1};
        if (matches(*row) && !RouteStateUtilities::IsRouteClaimed(State(), route))
            return route;
    }
    throw std::out_of_range("The board has no such route");
}

bool TurnTest::IsShown(const Component& view, std::string_view id) {
    // An object under an inactive parent counts as not shown, even if it is active itself.
    return view.Object().GetComponent<BindingManager>()->GetObject(id).IsActiveInHierarchy();
}

std::string TurnTest::TooltipText() {
    auto& tooltip = Get<TooltipUI>();
    // Checking the panel first keeps text left in a hidden tooltip from being reported.
    if (!IsShown(tooltip, "Panel"))
        return {};
    return tooltip.UI().GetObject("TooltipTextLoc").GetComponent<Text>()->Value();
}

} // namespace Corvanta
