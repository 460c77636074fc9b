/*
 * Takes the local player's route claim from picking a hand colour to sending a ClaimRouteCommand.
 * Picking a colour sets m_SelectedTrainCard and lights the routes it can pay for; a tapped route
 * is then checked and shown in a panel, which the player confirms or cancels. A card dropped on a
 * route goes through without the panel, unless a tutorial hint was shown or cards have to be
 * combined. The paths meet in HandleRouteChosen, which settles the cards, and in ClaimRoute, which
 * submits the command. The steps share m_SelectedTrainCard, m_SelectedRoute and
 * m_ClaimedSouvenirNode, so each must be set before the step that reads it and cleared only
 * afterwards.
 */
#include "ai/LegalMoves.h"
#include "app/audio/SFXController.h"
#include "app/switches/PlatformChecker.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "board/BoardDimmer.h"
#include "board/BoardView.h"
#include "board/PositionBoardCamera.h"
#include "board/RouteView.h"
#include "board/ScreenPositioningService.h"
#include "board/claims/SelectedRouteView.h"
#include "board/extras/SouvenirView.h"
#include "core/Log.h"
#include "hud/ClaimRoutePreview.h"
#include "hud/HudView.h"
#include "hud/cards/CardSymbol.h"
#include "hud/cards/TrainCardView.h"
#include "hud/cards/combine/CardCombineInfo.h"
#include "hud/cards/hand/HandView.h"
#include "hud/menus/PauseMenuView.h"
#include "hud/popups/ToastManager.h"
#include "hud/popups/TooltipUI.h"
#include "rules/commands/Commands.h"
#include "rules/queries/CityUtilities.h"
#include "rules/queries/DestinationTicketUtilities.h"
#include "rules/queries/RouteStateUtilities.h"
#include "rules/queries/TrainCardUtilities.h"
#include "session/GameManager.h"
#include "session/viewstates/turn/MakeMoveViewState.h"
#include "tutorials/InGameFTUE.h"

namespace Corvanta {

namespace {

// Durations are in seconds, as the tooltip and toast calls take them.
constexpr float kShortMessage = 3;
// Nearly 28 hours, so in practice the message stays until something hides it or force-closes it.
constexpr float kUntilClosed = 100000;

/// The colours that a grey track may be paid in, in the order in which ties are settled.
constexpr TrainColourType kClaimColours[] = {
    TrainColourType::Pink,   TrainColourType::Blue, TrainColourType::Green, TrainColourType::Yellow,
    TrainColourType::Orange, TrainColourType::Red,  TrainColourType::White, TrainColourType::Black};

/// The refusals of a tap or a drop that the player is told of, with whether the text names the cards.
struct Refusal {
    // A localisation key, not the text itself; the tooltip looks the text up and fills in its
    // parameters.
    const char* Term;
    // When false, IsClaimRouteValid passes an empty parameter set instead of the claim's numbers.
    bool HasParameters;
};

// Covers only the refusals whose text needs no further choice. Too few trains, too few cards and
// success are handled by IsClaimRouteValid itself, since those need another check or a singular
// and plural form.
std::optional<Refusal> RefusalFor(RouteClaimFailureType reason) {
    switch (reason) {
    // A taken track says so too: a tap or a drop on it that did nothing at all left the player guessing.
    case RouteClaimFailureType::AlreadyClaimed:
        return Refusal{LocKeys::InGame::TEXT_TOOLTIP_ROUTE_ALREADY_CLAIMED, false};
    case RouteClaimFailureType::AlreadyOwnOneOfPair:
        return Refusal{LocKeys::InGame::TEXT_TOOLTIP_CANNOT_CLAIM_DUAL_ROUTE, false};
    case RouteClaimFailureType::InsufficientLocosForFerry:
        return Refusal{LocKeys::InGame::TEXT_TOOLTIP_FERRY_CANT_AFFORD, true};
    case RouteClaimFailureType::WrongColour:
        return Refusal{LocKeys::InGame::TEXT_TOOLTIP_WRONG_COLOUR_FOR_CLAIM_ROUTE, false};
    case RouteClaimFailureType::RainbowNotAllowed:
        return Refusal{LocKeys::InGame::TEXT_TOOLTIP_RAINBOW_NOT_ALLOWED_TO_CLAIM_ROUTE, false};
    // The player gets no tooltip for these reasons; IsClaimRouteValid still logs them and refuses
    // the claim.
    default: return std::nullopt;
    }
}

} // namespace

// Looks the stack up afresh from the selected colour, so the answer changes as soon as
// SetSelectedCard runs. Callers that need the old stack must fetch it before they change or clear
// the colour, and each must cope with null.
TrainCardView* MakeMoveViewState::SelectedStack() const {
    if (m_SelectedTrainCard == TrainColourType::Uninitialised)
        return nullptr;
    // The hand throws when it has no view for the colour. That is treated like having no
    // selection, so callers have a single case to test.
    try {
        return &m_HandView->GetCardView(m_SelectedTrainCard);
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

// The result can be null, and callers test it before they ask for the route's midpoint.
RouteView* MakeMoveViewState::ViewOf(const Route& route) const {
    return m_BoardView->GetRouteView(route);
}

void MakeMoveViewState::ShowTooltip(std::string_view term, Vector2 screenPosition,
                                    const TermParameters& parameters) {
    m_TooltipUI->Show(term, screenPosition, parameters, kShortMessage);
}

// Converts the route's midpoint to a screen point once, at the time of the call. A route without a
// view shows no tooltip.
void MakeMoveViewState::ShowTooltipAtRoute(std::string_view term, const Route& route, float seconds,
                                           const TermParameters& parameters) {
    if (RouteView* view = ViewOf(route))
        m_TooltipUI->Show(term, m_ScreenPositioningService->GameToScreenPoint(view->LocatorMidPoint()),
                          parameters, seconds);
}

TermParameters MakeMoveViewState::ClaimParameters(const Route& route, const RouteRawData& row) const {
    // The refusal says how many cards are missing, and "one more card" for a single one: the route's
    // locomotives alone would tell a player with too few cards nothing about what to draw.
    const int missing = RouteStateUtilities::GetMissingCardCount(
        row, row.GetTrackColour(route.Track), LocalPlayer().TrainCards, m_SelectedTrainCard);
    // These names are the placeholders that the localised texts use, and NotEnoughCardsTerm reads
    // "Missing" back, so renaming one here means changing its readers as well. Both the symbol and
    // the missing count depend on the selected colour, which must therefore be set first.
    return {{"Number", std::to_string(row.LocoCount)},
            {"Symbol", CardSymbolText(m_SelectedTrainCard)},
            {"Missing", std::to_string(missing)}};
}

// Compares the formatted text, not a number: "1" picks the singular and "0" or "2" the plural. The
// parameters must come from ClaimParameters, because "Missing" has to be present.
const char* MakeMoveViewState::NotEnoughCardsTerm(const TermParameters& parameters) {
    return parameters.at("Missing") == "1" ? LocKeys::InGame::TEXT_TOOLTIP_NOT_ENOUGH_CARDS_TO_CLAIM_ROUTE_ONE
                                           : LocKeys::InGame::TEXT_TOOLTIP_NOT_ENOUGH_CARDS_TO_CLAIM_ROUTE;
}

// The one place here where the selected colour changes, which keeps the hand's own display in step
// with it. Passing Uninitialised deselects.
void MakeMoveViewState::SetSelectedCard(TrainColourType colour, bool playSound) {
    m_SelectedTrainCard = colour;
    // Clearing the selection leaves the last real colour in place. OnSelectedRouteCancelCB needs
    // it to return the gamepad's focus to the stack the player came from, after the selection
    // itself has gone.
    if (colour != TrainColourType::Uninitialised)
        m_LastSelectedTrainCard = colour;
    m_HandView->SetSelectedCard(colour);
    if (playSound)
        m_SfxController->Play(colour == TrainColourType::Uninitialised ? "SFX_TrainCardInHandUnselected"
                                                                       : "SFX_TrainCardInHandSelected",
                              1, false);
}

void MakeMoveViewState::StopTrainCardUnselectedSfx() {
    m_SfxController->Stop("SFX_TrainCardInHandUnselected");
}

// Forgets the target of the claim but not the card colour, so a new colour or route can be chosen
// straight afterwards. Clearing the mandala flag lets its tooltip appear again for the next
// choice.
void MakeMoveViewState::ResetSelectedRouteOrStation() {
    m_SelectedRoute.reset();
    m_SelectedStationId.reset();
    m_HasTriggeredMandalaTooltip = false;
    m_ClaimedSouvenirNode.reset();
}

// A click on another colour switches to it. A second click on the same colour deselects it with
// mouse or touch, but keeps it selected on a controller. With Red selected, clicking Red puts the
// routes and the indicator out, while clicking Blue moves both to Blue.
void MakeMoveViewState::OnHandCardClickedCB(TrainColourType colour) {
    ResetSelectedRouteOrStation();
    m_TooltipUI->Hide();
    // Must be worked out before ShowClaimableRoutes, which makes the clicked colour the selected
    // one; compared afterwards, the two would be equal and the indicator below would be wrong.
    const bool isOtherColour = colour != m_SelectedTrainCard;
    const bool usesController = ScriptingDefineChecker::IsVlwUseController();
    if (isOtherColour) {
        ShowClaimableRoutes(colour);
    } else if (!usesController) {
        HideClaimableRoutes();
        ShowYourTurnToast();
    }
    m_HandView->HideClaimHighlights();
    m_HandView->ShowCardSelectionIndicator(colour, isOtherColour || usesController);
    if (usesController)
        m_PreviousNavState = {NavState::DrawButton, 0};
}

// Moves the whole board display from the previous colour to the new one: old panel and preview
// away, new stack marked, payable routes lit. It also fills the cached route list from which the
// prompt and the highlights are taken.
void MakeMoveViewState::ShowClaimableRoutes(TrainColourType colour) {
    if (ScriptingDefineChecker::IsVlwUseController()) {
        m_Input->SelectSceneObject({});
        Selection::Set({});
    }
    // Runs before SetSelectedCard, while SelectedStack still finds the old colour. The old stack
    // may be carried by the claim panel, so it is told to follow its place in the hand again
    // before the panel is hidden.
    if (TrainCardView* previous = SelectedStack()) {
        previous->SetFollowLocator(true);
        m_HandView->ShowCardSelectionIndicator(m_SelectedTrainCard, false);
        m_SelectedRouteView->HideUI();
        m_ClaimRoutePreview->HidePreview();
    }
    m_Dimmer->SetBoardDim(true);
    SetSelectedCard(colour, true);
    m_HandView->ShowCardSelectionIndicator(colour, true);
    m_BoardView->ResetSelectionHighlights();
    m_SouvenirView->Clear();

    m_cachedCurrentAvailableRoutesForDragAction =
        RouteStateUtilities::GetAllClaimableRoutesForPlayerAndCard(*m_GameState, LocalPlayerId(), colour);
    // A colour that pays for no route lights nothing, and the prompt must not send the player looking.
    m_ToastManager->ForceClose();
    m_ToastManager->ShowToast(m_cachedCurrentAvailableRoutesForDragAction.empty()
                                  ? LocKeys::InGame::TEXT_TOAST_CLAIM_ROUTE_NONE_FOR_COLOUR
                              : PlatformChecker::IsMobile() ? LocKeys::InGame::TEXT_TOAST_CLAIM_ROUTE_TAP
                                                            : LocKeys::InGame::TEXT_TOAST_CLAIM_ROUTE_CLICK,
                              {}, {}, kShortMessage);
    // Goes through every route and not just the payable ones, so that each of the others is
    // explicitly switched off.
    for (const Route& route : RouteStateUtilities::GetAllRoutes(*m_GameState))
        m_BoardView->ShowRouteHighlight(route, Contains(m_cachedCurrentAvailableRoutesForDragAction, route));
}

// Undoes ShowClaimableRoutes. It clears m_SelectedTrainCard, so anything that needs SelectedStack
// has to run before it. The chosen route or station is left alone; ResetSelectedRouteOrStation
// clears those.
void MakeMoveViewState::HideClaimableRoutes() {
    SetSelectedCard(TrainColourType::Uninitialised, true);
    m_BoardView->ResetSelectionHighlights();
    m_Dimmer->SetBoardDim(false);
    m_SelectedRouteView->HideUI();
    m_ClaimRoutePreview->HidePreview();
}

// A tap on a route, or the gamepad's choice of one. A refused route changes nothing beyond the
// hand's highlights and a tooltip. An accepted one gets its preview, then any tutorial hint, and
// only after that hint the panel, so the two do not compete for the screen.
Task<> MakeMoveViewState::OnRouteClickedCB(Route route, PointerEvent pointer) {
    if (m_PauseMenuView->IsPauseMenuOpen())
        co_return;
    Log::Info(fmt::format("OnRouteClickedCB: {0} {1}", route.RouteId, route.Track));
    // A board tap is always new; only the gamepad's selection can repeat the route already chosen.
    if (ScriptingDefineChecker::IsVlwUseController() && m_SelectedRoute && *m_SelectedRoute == route)
        co_return;
    m_HandView->HideClaimHighlights();
    if (!IsClaimRouteValid(route, pointer.Position))
        co_return;

    m_BoardView->ShowRouteSelected(route, false);
    m_BoardView->ShowRouteSelected(route, true);
    m_SfxController->Play("SFX_CardPointerRouteHover", 1, true);
    const RouteRawData& row = m_GameState->RouteRow(route.RouteId);
    m_ClaimRoutePreview->ShowPreview(LocalPlayerId(), row.TrackLength);
    co_await TryShowRouteClaimFTUE(row);
    // The route was chosen over a city: confirming it must not build a station.
    m_IsChoosingStation = false;
    m_BoardView->HideStationSelectors();
    HandleRouteChosenWhenClicking(route);
    // HandleRouteChosenWhenClicking is not awaited, so the station is forgotten without waiting
    // for the panel to finish moving in.
    m_SelectedStationId.reset();
}

// Says whether the selected colour can pay for the route, and tells the player why not at the
// pointer. The order matters: with no colour selected there is nothing to check, and too few
// trains is reported before anything about cards, as drawing more cards would not help.
bool MakeMoveViewState::IsClaimRouteValid(const Route& route, Vector2 pointerPosition) {
    if (m_SelectedTrainCard == TrainColourType::Uninitialised) {
        ShowTooltip(LocKeys::InGame::TEXT_TOOLTIP_ROUTE_CLAIM_INSTRUCTIONS, pointerPosition);
        return false;
    }
    const RouteClaimFailureType reason = RouteStateUtilities::GetRouteClaimFailureReason(
        *m_GameState, route, LocalPlayerId(), m_SelectedTrainCard);
    if (reason == RouteClaimFailureType::InsufficientTokens) {
        ShowTooltip(LocKeys::InGame::TEXT_TOOLTIP_NOT_ENOUGH_TRAINS_TO_CLAIM_ROUTE, pointerPosition);
        return false;
    }
    const TermParameters parameters = ClaimParameters(route, m_GameState->RouteRow(route.RouteId));
    if (reason == RouteClaimFailureType::Success) {
        CardList cards;
        // The rules allowing the claim is not enough: a concrete set of cards must also be found
        // in the hand. If none is, the refusal reads as too few cards.
        if (RouteStateUtilities::GetBestCardsForRouteClaim(*m_GameState, route, m_SelectedTrainCard,
                                                           LocalPlayerId(), cards))
            return true;
        ShowTooltip(NotEnoughCardsTerm(parameters), pointerPosition, parameters);
        return false;
    }
    if (reason == RouteClaimFailureType::InsufficientTrainCards)
        ShowTooltip(NotEnoughCardsTerm(parameters), pointerPosition, parameters);
    else if (const auto refusal = RefusalFor(reason))
        ShowTooltip(refusal->Term, pointerPosition, refusal->HasParameters ? parameters : TermParameters{});
    // A map whose locomotives pay only for some tracks says so at the first claim that they cannot pay for,
    // and not only once one is drawn: a hand may be dealt them.
    if (reason == RouteClaimFailureType::RainbowNotAllowed)
        m_InGameFtue->TryShowLocomotiveHint();
    else
        Log::Info(fmt::format("IsClaimRouteValid({0}) == {1}", route.RouteId, reason));
    return false;
}

// Called before a panel starts to move. The token belongs to the new source, so one taken for an
// earlier panel must not be used for this one.
CancellationToken MakeMoveViewState::RenewPanelCancellation() {
    if (m_SelectedRouteViewShowUICancelTokenSource &&
        !m_SelectedRouteViewShowUICancelTokenSource->IsCancellationRequested())
        m_SelectedRouteViewShowUICancelTokenSource.reset();
    m_SelectedRouteViewShowUICancelTokenSource.emplace();
    return m_SelectedRouteViewShowUICancelTokenSource->Token();
}

// Also runs as the panel's completion callback. Resetting an empty optional does nothing, so it
// may be called when the source has already gone.
void MakeMoveViewState::TryDisposeSelectedRouteShowUICancelTokenSource() {
    m_SelectedRouteViewShowUICancelTokenSource.reset();
}

// Opens the panel on the route so that the player can confirm the claim or, where the track allows
// it, combine cards. Drops that showed a hint or need combining come here too, so it works out the
// cards itself and does not rely on the tap's checks.
Task<> MakeMoveViewState::HandleRouteChosenWhenClicking(Route route) {
    const RouteRawData& row = m_GameState->RouteRow(route.RouteId);
    CardList cards;
    RouteStateUtilities::GetBestCardsForRouteClaim(*m_GameState, route, m_SelectedTrainCard, LocalPlayerId(),
                                                   cards);
    TrainCardView* stack = SelectedStack();
    if (!stack)
        co_return;
    stack->SetCardSelected(false);
    // The panel carries the stack from here on. If it still followed its place in the hand, the
    // two would pull it in different directions; cancelling or picking another colour hands it
    // back.
    stack->SetFollowLocator(false);
    // The route is chosen: the prompt to choose one would stand over the box that comes.
    m_ToastManager->ForceClose();
    const CancellationToken cancellation = RenewPanelCancellation();
    TryShowMountainRoutePreview(route, row);
    RouteView* view = ViewOf(route);
    const Vector3 point = view ? view->LocatorMidPoint() : Vector3{};
    // The panel holds this callback while it moves, which may outlast the state, hence WhileAlive.
    const Action onMoved = WhileAlive(this, [this] { TryDisposeSelectedRouteShowUICancelTokenSource(); });

    // Set before the panel arrives, so that it follows its route from the first frame.
    m_SelectedRoute = route;
    if (row.IsCardCombiningAllowed()) {
        ShowCombineHelpMessages(cards, route, row);
        co_await m_SelectedRouteView->ShowUICombine(point, *stack, route, row, LocalPlayer(), cancellation,
                                                    onMoved);
        // The button for adding cards is offered only when the panel has combine information and
        // that says cards can be added; a missing info object counts as no.
        if (ScriptingDefineChecker::IsVlwUseController())
            EnableControllerAddCardsButton(m_SelectedRouteView->CardCombineInfo() &&
                                           m_SelectedRouteView->CardCombineInfo()->CanCombineCards());
    } else {
        co_await m_SelectedRouteView->ShowUI(point, stack, cards, true, cancellation, onMoved);
        const int locos = TrainCardUtilities::GetRainbowCount(cards);
        // Splits the payment in two for the hand: three red cards and one locomotive give 4 - 1 =
        // 3 coloured and 1 locomotive.
        m_HandView->SetClaimHighlights(m_SelectedTrainCard, TrainCardUtilities::GetSetColour(cards),
                                       Count(cards) - locos, locos);
    }
    m_SelectedRoute = route;
    TryShowMandalaHighlight(route);
    TryHighlightSouvenirsForRoute(row);
}

// Picks the hint that belongs to the kind of track. The result says whether a hint was really
// shown, and HandleRouteChosenWhenDragging relies on it to decide if the drop still needs a
// confirmation.
Task<bool> MakeMoveViewState::TryShowRouteClaimFTUE(const RouteRawData& row) {
    switch (row.TrackType) {
    case SpecialTrackType::Normal: return m_InGameFtue->TryShowRouteClaimedPopup();
    case SpecialTrackType::Ferry: return m_InGameFtue->TryShowFerriesHint();
    case SpecialTrackType::Tunnel: return m_InGameFtue->TryShowTunnelsHint();
    case SpecialTrackType::Sub4ForColour: return m_InGameFtue->TryShowYarrowinSpecialRouteHint();
    case SpecialTrackType::FerrySub3ForLoco: return m_InGameFtue->TryShowYarrowinFerriesHint();
    case SpecialTrackType::MountainRoute: return m_InGameFtue->TryShowMountainRouteHint();
    default: return CompletedTask(false);
    }
}

// Tells whether the hand falls short of a plain payment on the two kinds of track that accept
// substitutes. Other tracks never need combining.
bool MakeMoveViewState::IsCardCombiningNeeded(TrainColourType colour, const Route& route,
                                              const RouteRawData& row) const {
    const CardList& hand = LocalPlayer().TrainCards;
    switch (row.TrackType) {
    case SpecialTrackType::FerrySub3ForLoco: {
        // Locomotives beyond the required ones may fill the coloured spaces. A track of length 6
        // with 2 locomotives leaves 4 spaces: a hand of 3 locomotives and 3 red has 1 spare, and 1
        // + 3 covers them, so no combining. With only 2 red, 1 + 2 is less than 4, so it is
        // needed.
        const int spare = TrainCardUtilities::GetRainbowCount(hand) - row.LocoCount;
        if (spare < 0)
            return true;
        const int rest = row.TrackLength - row.LocoCount;
        if (rest < 1)
            return false;
        // Locomotives have no colour of their own to count, so the colour the track would be paid
        // in is used instead.
        if (colour == TrainColourType::Rainbow)
            colour = GetColourForRouteClaim(route, row);
        return spare + TrainCardUtilities::GetTrainCardCountByColour(hand, colour, false) < rest;
    }
    case SpecialTrackType::Sub4ForColour:
        // Unlike the ferry above, no spare locomotives are added: the colour's own count must
        // reach the full length. Three cards for a length of 4 means combining.
        return TrainCardUtilities::GetTrainCardCountByColour(hand, colour, false) < row.TrackLength;
    default: return false;
    }
}

// A coloured track dictates its colour. A grey one takes the colour the player holds most of, and
// Uninitialised comes back when none of the eight is held.
TrainColourType MakeMoveViewState::GetColourForRouteClaim(const Route& route, const RouteRawData& row) const {
    const TrainColourType trackColour = row.GetTrackColour(route.Track);
    if (trackColour != TrainColourType::Grey)
        return trackColour;
    TrainColourType best = TrainColourType::Uninitialised;
    int bestCount = 0;
    for (const TrainColourType colour : kClaimColours)
        if (const int count =
                TrainCardUtilities::GetTrainCardCountByColour(LocalPlayer().TrainCards, colour, false);
            count > bestCount) {
            // Only a strictly larger count replaces the best so far, so ties go to the earlier
            // entry of kClaimColours: with 3 pink and 3 blue the answer is Pink.
            best = colour;
            bestCount = count;
        }
    return best;
}

// True when the cards hold two different colours, locomotives aside. Red, Rainbow, Red is false;
// Red, Rainbow, Blue is true. An empty set or one of locomotives alone is false.
bool MakeMoveViewState::ClaimRequiresCombine(const CardList& cards) {
    std::optional<TrainColourType> first;
    for (const TrainColourType card : cards) {
        if (card == TrainColourType::Rainbow)
            continue;
        if (first && *first != card)
            return true;
        first = card;
    }
    return false;
}

// Chooses its texts from the cards found automatically, before the player has changed anything in
// the panel. Only a mixed payment also gets the toast. Both messages stay up until closed, as the
// player may take long over the panel.
void MakeMoveViewState::ShowCombineHelpMessages(const CardList& cards, const Route& route,
                                                const RouteRawData& row) {
    const TermParameters parameters = ClaimParameters(route, row);
    const bool isFerry = row.TrackType == SpecialTrackType::FerrySub3ForLoco;
    std::string_view tooltip;
    if (ClaimRequiresCombine(cards)) {
        m_ToastManager->ForceClose();
        m_ToastManager->ShowToast(LocKeys::InGame::TEXT_TOAST_YARROWIN_CARD_COMBINE_ACTION_NEEDED, {}, {},
                                  kUntilClosed);
        tooltip = isFerry ? LocKeys::InGame::TEXT_TOOLTIP_YARROWIN_CARD_COMBINE_NOT_ENOUGH_LOCOS
                          : LocKeys::InGame::TEXT_TOOLTIP_YARROWIN_CARD_COMBINE_NOT_ENOUGH_TRAIN_CARDS;
    } else {
        tooltip = isFerry ? LocKeys::InGame::TEXT_TOOLTIP_YARROWIN_CARD_COMBINE_ENOUGH_LOCOS
                          : LocKeys::InGame::TEXT_TOOLTIP_YARROWIN_CARD_COMBINE_ENOUGH_TRAIN_CARDS;
    }
    ShowTooltipAtRoute(tooltip, route, kUntilClosed, parameters);
}

// The panel serves stations and routes alike, so this decides which one is being confirmed. A
// station wins only if station choice is on and a city is set, which is why OnRouteClickedCB
// switches station choice off.
void MakeMoveViewState::OnSelectedRouteConfirmCB() {
    if (m_PauseMenuView->IsPauseMenuOpen())
        return;
    Log::Info("OnSelectedRouteConfirmCB");
    m_IsRouteSelectionView = false;
    if (m_IsChoosingStation && m_SelectedStationId)
        HandleStationChosen(*m_SelectedStationId);
    else if (m_SelectedRoute && m_IsSouvenirRuleEnabled)
        HandleSouvenirSelection(*m_SelectedRoute);
    else if (m_SelectedRoute)
        HandleRouteChosen(*m_SelectedRoute);
    if (ScriptingDefineChecker::IsVlwUseController() && SelectedStack())
        if (Selectable* tickets = m_HudView->GetDestinationCardsButton())
            Selection::Set(tickets->Object());
}

// Puts the turn back to where no colour, route or station is chosen, and on a controller gives the
// focus a sensible place to go.
void MakeMoveViewState::OnSelectedRouteCancelCB() {
    const bool usesController = ScriptingDefineChecker::IsVlwUseController();
    if (m_IsChoosingStation) {
        m_BoardView->HideStationSelectors();
        m_IsChoosingStation = false;
        if (usesController)
            m_GamepadIsSelectingRouteOrCity = false;
    }
    ResetSelectedRouteOrStation();
    m_BoardView->ShowRouteSelected({}, false);
    // The claim panel took the stack from its place in the hand to carry it; left so, a cancelled claim
    // would leave the stack standing where the panel was.
    if (TrainCardView* stack = SelectedStack())
        stack->SetFollowLocator(true);
    // Comes after the stack has been released, because it clears the selected colour and
    // SelectedStack would then find nothing.
    HideClaimableRoutes();
    m_TooltipUI->Hide();
    m_SelectedRouteView->HideUI();
    m_ClaimRoutePreview->HidePreview();
    m_HandView->HideClaimHighlights();
    m_IsRouteSelectionView = false;

    // Mouse and touch have no focus to restore, and without an earlier colour there is no stack to
    // go back to.
    if (!usesController || m_LastSelectedTrainCard == TrainColourType::Uninitialised)
        return;
    TrainCardView* target = nullptr;
    try {
        TrainCardView& last = m_HandView->GetCardView(m_LastSelectedTrainCard);
        // The last colour may no longer be in the hand. The focus then goes to the nearest stack
        // that still holds cards, and failing that to the tickets button.
        target = Contains(LocalPlayer().TrainCards, m_LastSelectedTrainCard)
                     ? &last
                     : m_HandView->TryGetNearestHeldCard(m_LastSelectedTrainCard);
    } catch (const std::out_of_range&) {
        return;
    }
    if (target)
        Selection::Set(target->GetCardButton().Object());
    else if (Selectable* tickets = m_HudView->GetDestinationCardsButton())
        Selection::Set(tickets->Object());
}

// A drop counts as its own confirmation, so the claim normally goes ahead at once. It falls back
// to the panel when cards must be combined, or when a hint was shown and the player should see the
// route again after reading it.
Task<> MakeMoveViewState::HandleRouteChosenWhenDragging(Route route) {
    const RouteRawData& row = m_GameState->RouteRow(route.RouteId);
    TrainCardView* stack = SelectedStack();
    // Holds the stack where it was dropped while the hint is open; it follows the hand again once
    // the hint has been dealt with.
    if (stack)
        stack->SetFollowLocator(false);
    const bool isHintShown = co_await TryShowRouteClaimFTUE(row);
    if (stack)
        stack->SetFollowLocator(true);
    const bool needsCombining =
        row.IsCardCombiningAllowed() && IsCardCombiningNeeded(m_SelectedTrainCard, route, row);
    if (isHintShown || needsCombining)
        HandleRouteChosenWhenClicking(route);
    else if (m_IsSouvenirRuleEnabled)
        HandleSouvenirSelection(route);
    else
        HandleRouteChosen(route);
}

// Settles which city's souvenir comes with the route before the claim is sent. With none to take
// the claim goes on at once, with one it is taken automatically, and with two the player is asked.
void MakeMoveViewState::HandleSouvenirSelection(Route route) {
    m_IsChoosingASouvenir = true;
    const RouteRawData& row = m_GameState->RouteRow(route.RouteId);
    const PlayerGameState& player = LocalPlayer();
    const bool canTakeFirst = m_GameState->CanClaimSouvenirFromPile(player, row.CityId1);
    const bool canTakeSecond = m_GameState->CanClaimSouvenirFromPile(player, row.CityId2);

    // The route is captured by value because the choice may come long after this method has
    // returned. The city must be stored before HandleRouteChosen, since ClaimRoute copies it into
    // the command and then clears it.
    const auto onChoice = [this, route](std::optional<std::string> city) {
        m_SouvenirView->OnChoiceMade(city.value_or(std::string()));
        m_ClaimedSouvenirNode = std::move(city);
        HandleRouteChosen(route);
        m_PositionBoardCamera->SetInteractionEnabled(true);
        m_IsChoosingASouvenir = false;
    };
    if (!canTakeFirst && !canTakeSecond)
        return onChoice(std::nullopt);

    // The claim is under way: its controls and subscriptions go, and the state stays current.
    HideUI();
    OnExit();
    m_SouvenirView->ShowSouvenirsForRoute(player, route.RouteId);
    m_SouvenirView->HighlightSouvenirsForRoute(row);
    m_BoardView->ShowRouteHighlight(route, true);

    // Handed to the discard display as its completion, so the souvenir is settled after the cards
    // have been shown. The row is captured as a copy, which keeps it independent of the reference
    // above.
    Action completion = WhileAlive(this, [this, onChoice, row, canTakeFirst, canTakeSecond] {
        if (canTakeFirst && canTakeSecond) {
            m_Dimmer->SetBoardDim(true);
            // The camera stays locked while the player picks a city; onChoice unlocks it.
            m_PositionBoardCamera->SetInteractionEnabled(false);
            m_SouvenirView->SetupSouvenirButtons(
                row, WhileAlive(this, [onChoice](std::string city) { onChoice(std::move(city)); }));
        } else {
            onChoice(canTakeFirst ? row.CityId1 : row.CityId2);
        }
    });
    if (m_SelectedTrainCard == TrainColourType::Uninitialised) {
        m_BoardView->ResetSelectionHighlights();
        m_SouvenirView->Clear();
        return;
    }
    if (const auto reason = RouteStateUtilities::GetRouteClaimFailureReason(
            *m_GameState, route, LocalPlayerId(), TrainColourType::Uninitialised);
        reason != RouteClaimFailureType::Success)
        return Log::Warning(fmt::format("HandleRouteChosen: Route claim failed: {0}", reason));
    CardList cards;
    RouteStateUtilities::GetBestCardsForRouteClaim(*m_GameState, route, m_SelectedTrainCard, LocalPlayerId(),
                                                   cards);
    m_HandView->ShowCardsBeingDiscarded(m_SelectedTrainCard, cards, std::move(completion));
}

// The last step before the command: rechecks the route against the current game and settles the
// cards. If the claim is refused or no cards can be found, nothing is sent.
void MakeMoveViewState::HandleRouteChosen(Route route) {
    if (m_SelectedTrainCard == TrainColourType::Uninitialised)
        return m_BoardView->ResetSelectionHighlights();
    m_SelectedRoute = route;
    // Asked without a colour, unlike the check in IsClaimRouteValid; the cards are left to the
    // branches below.
    const auto reason = RouteStateUtilities::GetRouteClaimFailureReason(*m_GameState, route, LocalPlayerId(),
                                                                        TrainColourType::Uninitialised);
    if (reason != RouteClaimFailureType::Success) {
        Log::Warning(fmt::format("HandleRouteChosen: Route claim failed: {0}", reason));
    } else if (CardList cards; m_SelectedRouteView->TryGetCardsSelectedForCombine(cards)) {
        ClaimRoute(route, cards);
    } else if (RouteStateUtilities::GetBestCardsForRouteClaim(*m_GameState, route, m_SelectedTrainCard,
                                                              LocalPlayerId(), cards)) {
        ClaimRoute(route, cards);
    }
    // Clearing a selection plays this sound, which would be out of place when the player has just
    // made a claim.
    StopTrainCardUnselectedSfx();
}

// Builds the command from the current colour and souvenir city, so both must still be set on
// entry. The submission is not awaited: the controls go at once while the command is on its way.
void MakeMoveViewState::ClaimRoute(const Route& route, const CardList& cards) {
    Log::Info(fmt::format("ROUTE CLAIMED! {0} {1}", route.RouteId, route.Track));
    // Hints, animations and the souvenir choice can all take time before this point, so the turn
    // is checked again just before sending.
    if (!IsLocalPlayerTurn())
        return Log::Error("ERROR - ClaimRoute called when it's not the local player's turn");
    SubmitGameCommand(std::make_shared<ClaimRouteCommand>(LocalPlayerId(), route, cards, m_SelectedTrainCard,
                                                          m_ClaimedSouvenirNode));
    HideUI();
    if (m_IsSouvenirRuleEnabled && m_ClaimedSouvenirNode && !m_ClaimedSouvenirNode->empty()) {
        m_SouvenirView->TryShow2DSouvenirForNode(*m_ClaimedSouvenirNode, true);
        m_SouvenirView->TryHighlightIcon(*m_ClaimedSouvenirNode);
    }
    // Cleared once the command has its own value, so that the city cannot be carried into a later
    // claim.
    m_ClaimedSouvenirNode.reset();
}

// Finishes a claim the player had begun, without asking anything more. False means there was no
// colour, no route or no permitted claim, and the caller has to find another move; true means the
// claim was taken over here.
bool MakeMoveViewState::TryCompleteRouteClaim() {
    if (m_SelectedTrainCard == TrainColourType::Uninitialised || !m_SelectedRoute ||
        RouteStateUtilities::GetRouteClaimFailureReason(*m_GameState, *m_SelectedRoute, LocalPlayerId(),
                                                        TrainColourType::Uninitialised) !=
            RouteClaimFailureType::Success)
        return false;
    CardList cards;
    RouteStateUtilities::GetBestCardsForRouteClaim(*m_GameState, *m_SelectedRoute, m_SelectedTrainCard,
                                                   LocalPlayerId(), cards);
    // The souvenir is picked by LegalMoves instead of the player, since nobody is asked on this
    // path.
    m_ClaimedSouvenirNode = LegalMoves::GetClaimableSouvenirNode(*m_GameState, *m_SelectedRoute);
    if (!m_ClaimedSouvenirNode) {
        HandleRouteChosen(*m_SelectedRoute);
        return true;
    }
    HideUI();
    OnExit();
    // `OnExit` forgets the selection, which the discard's end still needs.
    m_HandView->ShowCardsBeingDiscarded(
        m_SelectedTrainCard, cards,
        WhileAlive(this, [this, route = *m_SelectedRoute] { HandleRouteChosen(route); }));
    return true;
}

// Looks up whether the chosen route completes a mandala and, if so, lights the player's routes
// that form it. It does nothing unless m_DoMandalaChecks is set.
Task<> MakeMoveViewState::TryShowMandalaHighlight(Route route) {
    if (!m_DoMandalaChecks)
        co_return;
    const RouteRawData& row = m_GameState->RouteRow(route.RouteId);
    const MandalaCheckResult result = co_await DestinationTicketUtilities::GetMandalaCompletionsForRoute(
        *m_GameState, LocalPlayerId(), row);
    if (!result.IsComplete) {
        m_HasTriggeredMandalaTooltip = false;
        m_TooltipUI->Hide();
        co_return;
    }
    std::vector<Route> wheel;
    // Turns route ids into routes with the track the player owns, which the board needs to light
    // the right one of a pair. Ids that the player has not claimed are skipped.
    for (const std::string& routeId : result.mandalaRoute)
        for (const Route& claimed : LocalPlayer().ClaimedRoutes)
            if (claimed.RouteId == routeId) {
                wheel.push_back(Route{claimed.RouteId, claimed.Track});
                break;
            }
    m_BoardView->SetMandalaHighlight(wheel);
    // Repeated calls for the same choice refresh the highlight without showing the tooltip again.
    // An incomplete result or a reset selection arms it once more.
    if (!m_HasTriggeredMandalaTooltip) {
        ShowTooltipAtRoute(LocKeys::InGame::TEXT_TOOLTIP_DUNMARROW_MANDALA, route, kShortMessage);
        m_HasTriggeredMandalaTooltip = true;
    }
}

// Needs both the rule and a mountain track. The preview then shows how many trains the claim
// discards and the points they bring, next to the usual preview of the track's length.
void MakeMoveViewState::TryShowMountainRoutePreview(const Route& route, const RouteRawData& row) {
    if (!m_GameState->IsRuleEnabled(ExtraGameRuleType::MountainRoutes) ||
        row.TrackType != SpecialTrackType::MountainRoute)
        return;
    const int count = row.GetDiscardCount(route.Track);
    TryShowMountainRouteTooltip(route);
    m_ClaimRoutePreview->ShowDiscardTrains(LocalPlayerId(), count,
                                           GameState::GetPointsForMountainDiscard(count));
}

void MakeMoveViewState::TryShowMountainRouteTooltip(const Route& route) {
    // Once a game: the player has understood it by then.
    if (m_HasTriggeredMountainTooltip)
        return;
    ShowTooltipAtRoute(LocKeys::InGame::TEXT_TOOLTIP_ESKERVALE_MOUNTAIN_ROUTE, route, kShortMessage);
    m_HasTriggeredMountainTooltip = true;
}

void MakeMoveViewState::TryHighlightSouvenirsForRoute(const RouteRawData& row) {
    if (m_IsSouvenirRuleEnabled)
        m_SouvenirView->HighlightSouvenirsForRoute(row);
}

// Keeps the open panel on its target as the view moves. It is skipped during a drag, when the
// stack belongs to the pointer, and without a selected colour. A chosen route takes precedence
// over a station.
void MakeMoveViewState::SetSelectedRouteViewPosition() {
    if (m_IsDraggingCard || m_SelectedTrainCard == TrainColourType::Uninitialised)
        return;
    Vector3 point{};
    if (m_SelectedRoute) {
        RouteView* view = ViewOf(*m_SelectedRoute);
        if (!view)
            return;
        point = view->LocatorMidPoint();
    } else if (m_SelectedStationId) {
        point = m_BoardView->GetCityData(*m_SelectedStationId).CityLocator();
    } else {
        return;
    }
    m_SelectedRouteView->UpdateCardPositionInstant(point, SelectedStack());
}

// Tries the route first and the city only if the route cannot be claimed or paid for. The payment
// is worked out from m_SelectedTrainCard, while the dragged colour only decides how the counts are
// laid out in the hand.
void MakeMoveViewState::ShowClaimCardPreview(TrainColourType dragged, const std::optional<Route>& route,
                                             const std::optional<std::string>& city) {
    int locos = 0, coloured = 0;
    TrainColourType colour = TrainColourType::Uninitialised;
    bool isFound = false;
    CardList cards;
    if (route && RouteStateUtilities::IsRouteClaimableByPlayer(*m_GameState, *route, LocalPlayerId()) &&
        RouteStateUtilities::GetBestCardsForRouteClaim(*m_GameState, *route, m_SelectedTrainCard,
                                                       LocalPlayerId(), cards)) {
        const RouteRawData& row = m_GameState->RouteRow(route->RouteId);
        const CardList& hand = LocalPlayer().TrainCards;
        // On these tracks other cards may stand in for the main colour, so the split comes from
        // the rule's own result and not from counting one set.
        if (row.TrackType == SpecialTrackType::FerrySub3ForLoco ||
            row.TrackType == SpecialTrackType::Sub4ForColour) {
            const bool isFerry = row.TrackType == SpecialTrackType::FerrySub3ForLoco;
            const SubstitutionRouteResult result =
                isFerry ? RouteStateUtilities::IsValidCardsForFerrySub3Route(*route, row, hand,
                                                                             m_SelectedTrainCard, true)
                        : RouteStateUtilities::IsValidCardsForSub4Route(*route, row, hand,
                                                                        m_SelectedTrainCard, true);
            locos = isFerry ? result.LocomotivesUsed : 0;
            colour = result.BaseColour;
            coloured = result.BaseCardsUsed;
        } else {
            locos = TrainCardUtilities::GetRainbowCount(cards);
            coloured = Count(cards) - locos;
            colour = TrainCardUtilities::GetSetColour(cards);
        }
        m_ClaimRoutePreview->ShowPreview(LocalPlayerId(), row.TrackLength);
        isFound = true;
    } else if (city) {
        const auto stationCards =
            CityUtilities::GetBestCardsForStationClaim(*m_GameState, LocalPlayerId(), m_SelectedTrainCard);
        if (!stationCards)
            return; // The preview stays as it was.
        locos = TrainCardUtilities::GetRainbowCount(*stationCards);
        coloured = Count(*stationCards) - locos;
        colour = TrainCardUtilities::GetSetColour(*stationCards);
        m_ClaimRoutePreview->ShowPreview(LocalPlayerId(), Count(*stationCards));
        isFound = true;
    }
    // With no target the counts are still zero, so the two calls below also clear what an earlier
    // target left in the hand.
    if (!isFound)
        m_ClaimRoutePreview->HidePreview();
    // The dragged stack's count comes first. For three red cards and one locomotive, dragging Red
    // gives Red 3 and Rainbow 1, while dragging the locomotives gives Rainbow 1 and Red 3.
    if (dragged != TrainColourType::Rainbow)
        m_HandView->SetTrainCounts(dragged, coloured, TrainColourType::Rainbow, locos);
    else
        m_HandView->SetTrainCounts(dragged, locos, colour, coloured);
    m_HandView->SetClaimHighlights(dragged, colour, coloured, locos);
}

} // namespace Corvanta
