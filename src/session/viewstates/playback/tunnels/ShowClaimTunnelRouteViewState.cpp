#include "session/viewstates/playback/tunnels/ShowClaimTunnelRouteViewState.h"

#include "app/text/LocKeys.h"
#include "board/BoardView.h"
#include "board/claims/TunnelDrawCardsView.h"
#include "hud/popups/ToastManager.h"
#include "multiplayer/records/PlayerUtilities.h"
#include "session/GameViewManager.h"

namespace Corvanta {

void ShowClaimTunnelRouteViewState::Construct(ToastManager& toasts, TunnelDrawCardsView& tunnelCards,
                                              AIThinkingTime& thinkingTime, CorvantaAnalytics& analytics,
                                              TurnTimerManager& turnTimer, BoardView& board) {
    Construct_Playback(thinkingTime, turnTimer, &analytics);
    m_ToastManager = &toasts;
    m_TunnelDrawCardsView = &tunnelCards;
    m_BoardView = &board;
}

void ShowClaimTunnelRouteViewState::OnEnter() {
    GameViewState::OnEnter();
    m_IsBusy = true;
    ShowAnswer();
}

Task<> ShowClaimTunnelRouteViewState::ShowAnswer() {
    co_await WaitForThinking();
    // The cards go to the discards, which is where the turned cards end in the rules too.
    co_await m_TunnelDrawCardsView->DiscardCards();
    m_TunnelDrawCardsView->Hide();
    if (m_GameState->IsClaimingTunnel)
        OnShowClaimTunnelRouteCompleteCB();
    else
        HandleTunnelDeclined();
}

void ShowClaimTunnelRouteViewState::OnShowClaimTunnelRouteCompleteCB() {
    if (IsLocal(ActingPlayer()))
        LogTurnComplete();
    m_IsBusy = false;
    m_GameViewManager->SetViewState(GameViewStateType::ShowClaimRoute);
}

void ShowClaimTunnelRouteViewState::HandleTunnelDeclined() {
    const PlayerIdType claimer = ActingPlayer();
    if (m_GameState->IsAbleToPayTunnelTax) {
        const LobbyUserData* user = m_GameState->LobbyData->GetPlayerData(claimer);
        TermParameters parameters;
        parameters.Add("Player", user ? PlayerUtilities::GetDisplayName(IsLocal(claimer), *user) : "");
        m_ToastManager->ShowToast(std::string(LocKeys::InGame::TEXT_TOAST_TUNNEL_COST_DECLINED) +
                                      (IsLocal(claimer) ? "_You" : ""),
                                  std::move(parameters), {}, 3);
    }
    m_BoardView->ShowRouteSelected({}, false);
    m_IsBusy = false;
    m_GameViewManager->SetViewState(GameViewStateType::TurnContinued);
}

} // namespace Corvanta
