#pragma once

#include "session/viewstates/GameViewState.h"

namespace Corvanta {

class TurnTimerManager;

/// Another seat's turn: it waits for that seat's move. In a timed game, a seat that does not start its turn
/// in time has most likely lost its device, and every device that waits starts the turn for it.
class OpponentMakeMoveViewState : public GameViewState {
public:
    OpponentMakeMoveViewState() : GameViewState(GameViewStateType::OpponentMakeMove) {}
    void Construct(TurnTimerManager& turnTimer) { m_TurnTimerManager = &turnTimer; }

    void OnEnter() override;
    void Update() override;

private:
    Task<> ForceStartTurn(PlayerIdType player);

    TurnTimerManager* m_TurnTimerManager = nullptr;
    bool m_ForceMoved = false;
};

} // namespace Corvanta
