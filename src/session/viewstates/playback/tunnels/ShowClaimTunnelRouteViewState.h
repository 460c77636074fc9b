#pragma once

#include "session/viewstates/playback/PlaybackViewState.h"

namespace Corvanta {

class BoardView;
class ToastManager;
class TunnelDrawCardsView;

/// The answer to a tunnel's cost: paid, it goes on as a claim; given up, the turn ends.
class ShowClaimTunnelRouteViewState : public PlaybackViewState {
public:
    ShowClaimTunnelRouteViewState() : PlaybackViewState(GameViewStateType::ShowClaimTunnelRoute) {}
    void Construct(ToastManager& toasts, TunnelDrawCardsView& tunnelCards, AIThinkingTime& thinkingTime,
                   CorvantaAnalytics& analytics, TurnTimerManager& turnTimer, BoardView& board);

    void OnEnter() override;

private:
    Task<> ShowAnswer();
    void OnShowClaimTunnelRouteCompleteCB();
    void HandleTunnelDeclined();

    ToastManager* m_ToastManager = nullptr;
    TunnelDrawCardsView* m_TunnelDrawCardsView = nullptr;
    BoardView* m_BoardView = nullptr;
};

} // namespace Corvanta
