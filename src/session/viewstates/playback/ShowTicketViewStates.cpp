#include "session/viewstates/playback/ShowTicketViewStates.h"

#include "app/text/LocKeys.h"
#include "board/BoardView.h"
#include "board/extras/MandalaView.h"
#include "board/extras/PostcardView.h"
#include "board/pins/MapPinManager.h"
#include "hud/HudView.h"
#include "hud/tickets/DestinationCardsDeckView.h"
#include "hud/tickets/DestinationCardsHandView.h"
#include "session/GameViewManager.h"

namespace Corvanta {

void ShowDrawDestinationTicketsViewState::Construct(DestinationCardsDeckView& ticketDeck, HudView& hud,
                                                    AIThinkingTime& thinkingTime,
                                                    TurnTimerManager& turnTimer) {
    Construct_Playback(thinkingTime, turnTimer);
    m_DestinationCardsDeckView = &ticketDeck;
    m_HudView = &hud;
}

void ShowDrawDestinationTicketsViewState::OnEnter() {
    GameViewState::OnEnter();
    m_IsBusy = true;
    ShowDraw();
}

Task<> ShowDrawDestinationTicketsViewState::ShowDraw() {
    co_await WaitForThinking();
    // The local player's draw is shown by the choice that follows.
    const PlayerIdType seat = ActingPlayer();
    if (!IsLocal(seat)) {
        if (OpponentPlayerPanelView* panel = m_HudView->GetOpponentPlayerPanel(seat))
            panel->ClearAllCards();
        co_await m_DestinationCardsDeckView->OpponentDrawFromDeck(
            Count(PlayerOf(seat).DrawnDestinationCardIds), seat);
    }
    OnShowDrawDestinationTicketsCompleteCB();
}

void ShowDrawDestinationTicketsViewState::OnShowDrawDestinationTicketsCompleteCB() {
    m_GameViewManager->SetViewState(m_GameState->AfterUpdatesViewState);
    m_IsBusy = false;
}

void ShowChooseDestinationTicketsViewState::Construct(DestinationCardsDeckView& ticketDeck, HudView& hud,
                                                      PostcardView& postcards, MapPinManager& pins,
                                                      DestinationCardsHandView& ticketHand,
                                                      AIThinkingTime& thinkingTime,
                                                      TurnTimerManager& turnTimer, BoardView& board,
                                                      MandalaView& mandalas, ToastManager& toasts) {
    Construct_Playback(thinkingTime, turnTimer);
    Construct_Toasts(toasts);
    m_DestinationCardsDeckView = &ticketDeck;
    m_HudView = &hud;
    m_PostcardView = &postcards;
    m_MapPinManager = &pins;
    m_DestinationCardsHandView = &ticketHand;
    m_BoardView = &board;
    m_MandalaView = &mandalas;
}

void ShowChooseDestinationTicketsViewState::OnEnter() {
    GameViewState::OnEnter();
    m_IsBusy = true;
    ShowChoice();
}

Task<> ShowChooseDestinationTicketsViewState::ShowChoice() {
    co_await WaitForThinking();
    const PlayerIdType seat = ActingPlayer();
    const PlayerGameState& player = PlayerOf(seat);
    if (IsLocal(seat)) {
        m_HudView->UpdateTicketsCount(player);
        co_await ShowLocalChoice(seat);
    } else {
        TellMove(seat, LocKeys::InGame::TEXT_TOAST_OPPONENT_KEEP_TICKETS,
                 {{"Number", std::to_string(Count(player.ChosenDestinationCardIds))}});
        m_HudView->UpdateTicketsCount(seat, Count(player.DestinationCardIds));
        co_await m_DestinationCardsDeckView->OpponentMoveCardsToDeck(
            Count(player.DiscardedDestinationCardIds), seat);
        if (OpponentPlayerPanelView* panel = m_HudView->GetOpponentPlayerPanel(seat))
            panel->AnimateHideCards();
    }
    m_DestinationCardsDeckView->ForceUpdateCardAmount(m_GameState->DestinationCardDeck.GetNumCardsInDeck());
    m_MapPinManager->SaveHighlightState();
    OnShowChooseDestinationTicketsCompleteCB();
}

Task<> ShowChooseDestinationTicketsViewState::ShowLocalChoice(PlayerIdType seat) {
    const PlayerGameState& player = PlayerOf(seat);
    co_await m_DestinationCardsDeckView->LocalPlayerMoveCardsDeck(
        m_DestinationCardsHandView->GetDiscardedCardViews(player.DiscardedDestinationCardIds), 0.1f);
    co_await m_DestinationCardsHandView->OnCardsChosen(player.ChosenDestinationCardIds);

    std::vector<std::string> completedOnDraw;
    for (const std::string& ticketId : player.CompletedDestinationCardIds)
        if (Contains(player.ChosenDestinationCardIds, ticketId))
            completedOnDraw.push_back(ticketId);
    if (!completedOnDraw.empty()) {
        m_HudView->SetCharacterPose(seat, AvatarPoseType::Celebration);
        for (size_t i = 0; i < completedOnDraw.size(); ++i) {
            co_await m_PostcardView->ShowPostcard(&m_GameState->TicketRow(completedOnDraw[i]), seat,
                                                  i + 1 == completedOnDraw.size(), true);
            m_MapPinManager->RemovePins(completedOnDraw[i]);
        }
        m_HudView->SetCharacterPose(seat, AvatarPoseType::Default);
        if (m_GameState->IsRuleEnabled(ExtraGameRuleType::MandalaBonus) &&
            m_GameState->GetPlayerMandalaCountChange(seat) > 0)
            co_await m_MandalaView->DoMandalaClaimSequence({},
                                                           m_GameState->GetPlayerLastTurnMandalaRoutes(seat));
    }
    m_BoardView->UpdateCityHighlights(player);
}

void ShowChooseDestinationTicketsViewState::OnShowChooseDestinationTicketsCompleteCB() {
    m_IsBusy = false;
    HudView* hud = m_HudView;
    m_DestinationCardsHandView->ShowCards(
        false, false, false, [hud] { hud->SetHudButtonsInteractable(true); },
        !m_GameState->LobbyData->IsPassAndPlay());
    m_GameViewManager->SetViewState(m_GameState->AfterUpdatesViewState);
}

} // namespace Corvanta
