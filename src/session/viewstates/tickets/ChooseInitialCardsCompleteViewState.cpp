#include "session/viewstates/tickets/ChooseInitialCardsCompleteViewState.h"

#include "app/switches/ScriptingDefineChecker.h"
#include "board/BoardView.h"
#include "core/async/Wait.h"
#include "hud/HudView.h"
#include "hud/popups/ToastManager.h"
#include "hud/tickets/DestinationCardsDeckView.h"
#include "hud/tickets/DestinationCardsHandView.h"
#include "session/GameManager.h"
#include "session/GameViewManager.h"

namespace Corvanta {

void ChooseInitialCardsCompleteViewState::Construct(DestinationCardsDeckView& destinationCardsDeckView,
                                                    HudView& hudView, ToastManager& toastManager,
                                                    DestinationCardsHandView& destinationCardsHandUI,
                                                    BoardView& boardView) {
    m_DestinationCardsDeckView = &destinationCardsDeckView;
    m_HudView = &hudView;
    m_ToastManager = &toastManager;
    m_DestinationCardsHandUI = &destinationCardsHandUI;
    m_BoardView = &boardView;
}

void ChooseInitialCardsCompleteViewState::OnEnter() {
    GameViewState::OnEnter();
    m_IsBusy = true;
    m_ToastManager->ForceClose();
    PlayEndOfChoice();
}

Task<> ChooseInitialCardsCompleteViewState::PlayEndOfChoice() {
    const GameState& state = *m_GameState;
    const PlayerIdType local = LocalPlayerId();
    for (const PlayerIdType seat : state.PlayerTurnOrder)
        if (seat != local)
            m_HudView->SetOpponentStats(seat);
    // Every device counts its own seat's tickets, not only the first player's: on the others the counter
    // stayed at 0 whatever the seat kept.
    if (const PlayerGameState* player = state.GetPlayerGameState(local))
        m_HudView->UpdateTicketsCount(*player);
    m_HudView->SetCurrentTurnElements(false);

    // With a gamepad the local player's dealt cards lie on its panel too.
    const bool isLocalOnPanel = ScriptingDefineChecker::IsVlwUseController();
    std::vector<std::pair<int, PlayerIdType>> returns;
    for (const PlayerIdType seat : state.PlayerTurnOrder)
        if (seat != local || isLocalOnPanel)
            returns.emplace_back(Count(state.Player(seat).DiscardedDestinationCardIds), seat);

    if (state.IsRuleEnabled(ExtraGameRuleType::BurnUnusedInitialTickets))
        co_await BurnTickets(returns);
    else
        co_await ReturnTickets(returns);

    if (!m_GameManager->IsCompanionAppHost())
        if (const PlayerGameState* player = state.GetPlayerGameState(local))
            m_BoardView->UpdateCityHighlights(*player);
    co_await Delay(kPauseBeforeFirstTurn);
    OnDiscardCompleteCB();
}

Task<> ChooseInitialCardsCompleteViewState::ReturnTickets(std::vector<std::pair<int, PlayerIdType>> returns) {
    const PlayerIdType local = LocalPlayerId();
    if (const PlayerGameState* player = m_GameState->GetPlayerGameState(local))
        co_await m_DestinationCardsDeckView->LocalPlayerMoveCardsDeck(
            m_DestinationCardsHandUI->GetDiscardedCardViews(player->DiscardedDestinationCardIds),
            kReturnEndDelay);
    CloseCardView();
    std::vector<Task<>> flights;
    for (const auto& [count, seat] : returns)
        if (count != 0)
            flights.push_back(m_DestinationCardsDeckView->OpponentMoveCardsToDeck(count, seat));
    for (const auto& [count, seat] : returns)
        if (OpponentPlayerPanelView* panel = m_HudView->GetOpponentPlayerPanel(seat))
            panel->AnimateHideCards();
    co_await WhenAll(flights);
}

Task<> ChooseInitialCardsCompleteViewState::BurnTickets(std::vector<std::pair<int, PlayerIdType>> returns) {
    if (const PlayerGameState* player = m_GameState->GetPlayerGameState(LocalPlayerId()))
        co_await m_DestinationCardsDeckView->DiscardCards(
            returns, m_DestinationCardsHandUI->GetDiscardedCardViews(player->DiscardedDestinationCardIds));
    CloseCardView();
    for (const auto& [count, seat] : returns)
        if (OpponentPlayerPanelView* panel = m_HudView->GetOpponentPlayerPanel(seat))
            panel->AnimateHideCards();
}

void ChooseInitialCardsCompleteViewState::CloseCardView() {
    DestinationCardsHandView& drawer = *m_DestinationCardsHandUI;
    drawer.OnCardsChosen(drawer.GetSelectedDestinationIds());
    drawer.SetViewMode(ViewModeType::ReadOnly);
    drawer.ShowCards(false, false, false, {}, true);
    m_HudView->SetHudButtonsInteractable(true);
}

void ChooseInitialCardsCompleteViewState::OnDiscardCompleteCB() {
    m_DestinationCardsDeckView->ForceUpdateCardAmount(m_GameState->DestinationCardDeck.GetNumCardsInDeck());
    m_GameViewManager->SetViewState(m_GameState->AfterUpdatesViewState);
    m_IsBusy = false;
}

} // namespace Corvanta
