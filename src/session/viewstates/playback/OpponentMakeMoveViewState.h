#pragma once

#include "session/timers/ForcedMoveRetry.h"
#include "session/viewstates/GameViewState.h"

namespace Corvanta {

class ToastManager;
class TurnTimerManager;

/// Another seat's turn: it names the seat and waits for its move. In a timed game, a seat that does not start
/// its turn in time has most likely lost its device, and every device that waits starts the turn for it.
class OpponentMakeMoveViewState : public GameViewState {
public:
    /// Toasts queue, so the name is shown for a while and not until closed: it must not hold up the toasts
    /// of the move that follows.
    static constexpr float kWhoseTurnSeconds = 2.5f;

    OpponentMakeMoveViewState() : GameViewState(GameViewStateType::OpponentMakeMove) {}
    void Construct(TurnTimerManager& turnTimer, ToastManager& toastManager) {
        m_TurnTimerManager = &turnTimer;
        m_ToastManager = &toastManager;
    }

    void OnEnter() override;
    void Update() override;

private:
    Task<> ForceStartTurn(PlayerIdType player);
    void ShowWhoseTurn();

    TurnTimerManager* m_TurnTimerManager = nullptr;
    ToastManager* m_ToastManager = nullptr;
    bool m_ForceMoved = false;
    ForcedMoveRetry m_Retry;
};

} // namespace Corvanta
