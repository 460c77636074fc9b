/*
 * Plays back a claimed route and a built station. Entering either state marks it busy and starts a
 * coroutine that waits out the thinking pause, names the move in a toast, animates it step by
 * step, and finally clears the busy flag and picks the next state. The game state already holds
 * the result of the move, so the code adds back what was paid wherever an animation needs the
 * earlier count. A phone that does not animate other seats' moves waits for a matching duration
 * instead.
 */
#include "session/viewstates/playback/ShowClaimViewStates.h"

#include "app/text/LocKeys.h"
#include "board/BoardView.h"
#include "board/CityNodeView.h"
#include "board/claims/StationPlacingView.h"
#include "board/claims/TrainPlacingView.h"
#include "board/extras/MandalaView.h"
#include "board/extras/PostcardView.h"
#include "board/extras/SouvenirView.h"
#include "board/pins/MapPinManager.h"
#include "core/Log.h"
#include "core/async/Wait.h"
#include "hud/HudView.h"
#include "hud/cards/hand/HandView.h"
#include "hud/tickets/DestinationCardsHandView.h"
#include "rules/queries/RouteStateUtilities.h"
#include "session/GameViewManager.h"
#include "tutorials/InGameFTUE.h"

namespace Corvanta {

void ShowClaimRouteViewState::Construct(HandView& hand, HudView& hud, DestinationCardsHandView& ticketHand,
                                        TrainPlacingView& trains, BoardView& board, PostcardView& postcards,
                                        MapPinManager& pins, AIThinkingTime& thinkingTime, InGameFTUE& ftue,
                                        CorvantaAnalytics& analytics, TurnTimerManager& turnTimer,
                                        MandalaView& mandalas, SouvenirView& souvenirs,
                                        ToastManager& toasts) {
    Construct_Playback(thinkingTime, turnTimer, &analytics);
    Construct_Toasts(toasts);
    m_HandView = &hand;
    m_HudView = &hud;
    m_DestinationCardsHandView = &ticketHand;
    m_TrainPlacingView = &trains;
    m_BoardView = &board;
    m_PostcardView = &postcards;
    m_MapPinManager = &pins;
    m_InGameFTUE = &ftue;
    m_MandalaView = &mandalas;
    m_SouvenirView = &souvenirs;
}

void ShowClaimRouteViewState::OnEnter() {
    GameViewState::OnEnter();
    // Set before the routine starts, because the routine keeps references into the game state
    // across its waits and relies on the next event being held back until it ends.
    m_IsBusy = true;
    ShowClaim();
}

// The order of the awaits is the order the viewer sees: cards leave, trains arrive, tickets
// complete, carriages are given up, and the souvenir comes last. Ticket, mandala and tutorial
// steps run for the local seat alone.
Task<> ShowClaimRouteViewState::ShowClaim() {
    co_await WaitForThinking();
    const PlayerIdType seat = ActingPlayer();
    const bool isLocal = IsLocal(seat);
    const Route route = m_GameState->ClaimedRoute.value();
    const RouteView* routeView = m_BoardView->GetRouteView(route);
    const PlayerGameState& player = PlayerOf(seat);
    const RouteRawData& row = m_GameState->RouteRow(route.RouteId);
    const int points = RouteStateUtilities::GetRouteScore(*m_GameState, route.RouteId);
    TellMove(seat,
             points == 1 ? LocKeys::InGame::TEXT_TOAST_OPPONENT_CLAIM_ROUTE_ONE
                         : LocKeys::InGame::TEXT_TOAST_OPPONENT_CLAIM_ROUTE,
             {{"City1", row.CityId1}, {"City2", row.CityId2}, {"Points", std::to_string(points)}});
    // Another seat's track is lit while its trains arrive, so that the eye finds it on a full board.
    if (!isLocal)
        m_BoardView->ShowRouteSelected(route, true);

    co_await ShowCardsPaid(seat, isLocal);
    // The local hand has let the cards go: its count goes with them, not after the trains have arrived.
    if (isLocal)
        m_HudView->UpdateTrainCardsCount(seat, Count(player.TrainCards));

    // One train for each locator of the route's view. Without a view the count is 0, and the
    // travel time passed with the score is the one for no trains.
    const int trainCount = routeView ? Count(routeView->Locators()) : 0;
    m_HudView->UpdateScore(seat, player.Score,
                           RouteStateUtilities::GetRouteScore(*m_GameState, route.RouteId),
                           m_TrainPlacingView->GetTotalTravelTime(trainCount));
    // What the claim took from the carriages: the track, and on a mountain the carriages given up with it.
    // The cards paid tell neither for a taxed tunnel nor for combined cards.
    const int carriagesBefore = player.RemainingCarriageTokens +
                                m_GameState->RouteRow(route.RouteId).TrackLength +
                                player.LastTurnCarriagesDiscarded;
    // The state has already taken the carriages away, so the starting count is rebuilt: 37 left, a
    // track of 4 and 2 given up make 43.
    co_await m_TrainPlacingView->PlaceTrains(route, seat, isLocal, carriagesBefore);
    co_await m_BoardView->FadeOutRoute(*m_GameState, route);
    if (!isLocal)
        m_BoardView->ShowRouteSelected(route, false);

    if (isLocal) {
        co_await m_InGameFTUE->TryShowKettrimRoutesPopup();
        co_await ShowTicketsCompleted(seat);
        // Needs both the rule and a gain from this claim; mandalas from earlier turns do not start
        // the sequence again.
        if (m_GameState->IsRuleEnabled(ExtraGameRuleType::MandalaBonus) &&
            m_GameState->GetPlayerMandalaCountChange(seat) > 0)
            co_await m_MandalaView->DoMandalaClaimSequence(route,
                                                           m_GameState->GetPlayerLastTurnMandalaRoutes(seat));
    }

    if (m_GameState->IsRuleEnabled(ExtraGameRuleType::MountainRoutes) &&
        player.LastTurnCarriagesDiscarded > 0) {
        if (AreOpponentAnimationsEnabled())
            co_await m_HudView->AnimateTrainDiscardForPlayer(seat, player.LastTurnCarriagesDiscarded);
        else
            co_await WaitForSeconds(m_HudView->GetTrainDiscardDuration(seat));
    }
    // For another seat this is the first update of the card count, after its cards have been seen
    // leaving. For the local seat it repeats the value set earlier.
    m_HudView->UpdateTrainCardsCount(seat, Count(player.TrainCards));
    m_HudView->UpdateTrainCount(seat, player.RemainingCarriageTokens);

    co_await TryShowSouvenirClaim(isLocal);
    OnShowClaimRouteCompleteCB(isLocal);
}

// Shows the payment in one of three ways: another seat's cards fly off or their duration is waited
// out, the local hand discards its cards, or nothing is shown when a souvenir came with the claim.
Task<> ShowClaimRouteViewState::ShowCardsPaid(PlayerIdType seat, bool isLocal) {
    const CardList played = m_GameState->PlayedClaimCards;
    if (!isLocal) {
        // The hand in the state is already without the paid cards: 5 held now and 3 paid means the
        // animation starts from 8.
        const int handBefore = Count(PlayerOf(seat).TrainCards) + Count(played);
        if (AreOpponentAnimationsEnabled())
            co_await m_TrainPlacingView->DiscardCardsOpponent(played, seat, handBefore);
        else
            co_await WaitForSeconds(m_TrainPlacingView->GetOpponentDiscardCardsTotalDuration(Count(played)));
    } else if (!m_GameState->ClaimedSouvenirNode || m_GameState->ClaimedSouvenirNode->empty()) {
        // With a souvenir, the turn has shown the cards leaving while the souvenir was chosen.
        co_await m_HandView->ShowCardsBeingDiscarded(m_GameState->SelectedCard, played);
    }
}

// Goes through the tickets that this route has completed, one postcard at a time, and clears each
// ticket's pins and city marks once its postcard has been awaited. Returning early when there are
// none leaves the character's pose untouched.
Task<> ShowClaimRouteViewState::ShowTicketsCompleted(PlayerIdType seat) {
    const PlayerGameState& player = PlayerOf(seat);
    const TicketRows completed =
        m_GameState->GetDestinationsCompletedByRoute(seat, *m_GameState->ClaimedRoute).value_or(TicketRows{});
    if (completed.empty())
        co_return;
    // The state already counts the tickets completed by this claim, so equal sizes mean that none
    // is left open. With 3 held and 2 completed this is false, and the popup after the last
    // postcard is skipped.
    const bool isAllComplete = player.CompletedDestinationCardIds.size() == player.DestinationCardIds.size();
    const TicketRows incomplete =
        m_GameState->GetDestinationCardDataByIds(player.GetIncompleteDestinationCardIds());

    m_HudView->SetCharacterPose(seat, AvatarPoseType::Celebration);
    for (size_t i = 0; i < completed.size(); ++i) {
        const DestinationCardRawData& ticket = *completed[i];
        const bool isLast = i + 1 == completed.size();
        co_await m_PostcardView->ShowPostcard(&ticket, seat, isLast, false);
        m_MapPinManager->SetPinsActiveForTicket(ticket.UniqueId, false, false);
        UpdateTicketEnds(ticket, incomplete);
        std::string queued;
        // Looks for a queued ticket, given the completed ones, after each postcard. The ticket
        // panel is refreshed only when one is found.
        if (m_MapPinManager->TryGetQueuedTicket(player.CompletedDestinationCardIds, queued)) {
            m_MapPinManager->GetPinForTicket(queued);
            m_DestinationCardsHandView->UpdateCards();
        }
        if (isAllComplete && isLast)
            co_await m_InGameFTUE->TryShowKettrimTicketsCompletedPopup();
    }
    m_HudView->UpdateTicketsCount(player);
    co_await m_InGameFTUE->TryShowDunmarrowCompleteTicketsHint();
    // Undoes the celebration pose, so any new way out of this method after the pose is set must
    // restore it too.
    m_HudView->SetCharacterPose(seat, AvatarPoseType::Default);
}

// A city keeps its mark while another open ticket still needs it. If A to B is completed and B to
// C is open, A loses its mark and glow and B keeps both.
void ShowClaimRouteViewState::UpdateTicketEnds(const DestinationCardRawData& ticket,
                                               const TicketRows& incomplete) {
    std::vector<std::string> ends{ticket.CityId1};
    // A ticket that leads to countries has a single city to clear, its first.
    if (!ticket.ConnectsToCountries())
        ends.push_back(ticket.CityId2);
    for (const std::string& cityId : ends) {
        const bool isStillDestination = std::ranges::any_of(
            incomplete, [&](const DestinationCardRawData* open) { return open->LinksToCity(cityId); });
        CityNodeView& city = m_BoardView->GetCityData(cityId);
        city.SetIsDestination(isStillDestination);
        city.SetHighlightGlow(isStillDestination);
    }
}

Task<> ShowClaimRouteViewState::TryShowSouvenirClaim(bool isLocal) {
    // A missing value and an empty name both mean that no souvenir was taken, the same test that
    // ShowCardsPaid makes.
    if (!m_GameState->ClaimedSouvenirNode || m_GameState->ClaimedSouvenirNode->empty())
        co_return;
    const std::string cityId = *m_GameState->ClaimedSouvenirNode;
    const PlayerIdType seat = ActingPlayer();
    const SouvenirPile* pile = m_GameState->SouvenirPiles.Find(cityId);
    if (!pile) {
        // The rules keep an emptied pile, so a valid claim always finds it.
        Log::Mistake("The souvenir of " + cityId + " was taken from no pile");
        co_return;
    }
    // The pile gets its new size before the animation plays. The size can be 0, as an emptied pile
    // is kept.
    m_BoardView->GetCityData(cityId).SetSouvenirPile(pile->SouvenirType, pile->PileSize);
    if (isLocal || AreOpponentAnimationsEnabled())
        co_await m_SouvenirView->ShowSouvenirClaimAnimation(seat, cityId);
    else
        co_await WaitForSeconds(m_SouvenirView->SouvenirClaimDuration());
    // Counted after the animation or its wait, so the number does not rise before the souvenir has
    // been seen to move.
    m_HudView->UpdatePlayerSouvenirCount(seat);
    if (isLocal && m_DestinationCardsHandView->IsPanelOpen())
        m_DestinationCardsHandView->UpdateSouvenirCollection(PlayerOf(seat).Souvenirs);
    // The hint follows the viewer's own souvenirs: it comes once one of theirs has been collected.
    if (isLocal)
        co_await m_InGameFTUE->TryShowRookhallowClaimSouvenirsHint();
}

// The busy flag is cleared and the turn is logged before the change of state, which comes last.
void ShowClaimRouteViewState::OnShowClaimRouteCompleteCB(bool isLocal) {
    m_IsBusy = false;
    if (isLocal)
        LogTurnComplete();
    m_GameViewManager->SetViewState(GameViewStateType::TurnContinued);
}

void ShowBuildStationViewState::Construct(HandView& hand, HudView& hud, StationPlacingView& stations,
                                          DestinationCardsHandView& ticketHand, AIThinkingTime& thinkingTime,
                                          TurnTimerManager& turnTimer, ToastManager& toasts) {
    // No analytics are passed, so LogTurnComplete would do nothing in this state.
    Construct_Playback(thinkingTime, turnTimer);
    Construct_Toasts(toasts);
    m_HandView = &hand;
    m_HudView = &hud;
    m_StationPlacingView = &stations;
    m_DestinationCardsHandView = &ticketHand;
}

void ShowBuildStationViewState::OnEnter() {
    GameViewState::OnEnter();
    m_IsBusy = true;
    ShowStation();
}

Task<> ShowBuildStationViewState::ShowStation() {
    co_await WaitForThinking();
    const PlayerIdType seat = ActingPlayer();
    const bool isLocal = IsLocal(seat);
    const PlayerGameState& player = PlayerOf(seat);
    const std::string cityId = m_GameState->ClaimedStation;
    TellMove(seat, LocKeys::InGame::TEXT_TOAST_OPPONENT_BUILD_STATION, {{"City", cityId}});
    // The local hand drops the paid cards at once, without a discard animation, and the ticket
    // panel and station count are refreshed before the station is placed.
    if (isLocal) {
        for (const TrainColourType card : m_GameState->PlayedClaimCards)
            m_HandView->RemoveCard(card);
        m_DestinationCardsHandView->UpdateCards();
        m_HudView->UpdateStationsCount(player);
    }
    m_HudView->UpdateTrainCardsCount(seat, Count(player.TrainCards));
    // A phone that skips other seats' animations waits for the placing time first and then puts
    // the station down, so it does not appear early. The local player's own station is animated
    // even there.
    if (!isLocal && !AreOpponentAnimationsEnabled()) {
        co_await WaitForSeconds(m_StationPlacingView->TotalPlacingTime());
        m_StationPlacingView->PlaceStationInstant(cityId, seat);
    } else {
        co_await m_StationPlacingView->PlaceStation(cityId, seat, isLocal);
    }
    OnShowBuildStationCompleteCB();
}

void ShowBuildStationViewState::OnShowBuildStationCompleteCB() {
    m_IsBusy = false;
    // Unlike a claim, which goes on to TurnContinued, the next state here is read from the game
    // state.
    m_GameViewManager->SetViewState(m_GameState->AfterUpdatesViewState);
}

} // namespace Corvanta
