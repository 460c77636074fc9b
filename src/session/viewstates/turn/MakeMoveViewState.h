#pragma once

#include "session/viewstates/GameViewState.h"

namespace Corvanta {

/// The local player's turn: drawing, claiming, building a station, and the controls that lead there.
class MakeMoveViewState : public GameViewState {
public:
    /// How the gamepad moved the selection on the board in the last frame.
    enum class NavType : int { None = 0, CameraPanning = 1, FreeRoam = 2, SeekNearby = 3, QuickSnap = 4 };
    /// Where the gamepad's selection was off the board, to go back there.
    enum class NavState : int { CardHand = 0, DrawButton = 1, DrawPile = 2 };

    MakeMoveViewState() : GameViewState(GameViewStateType::MakeMove) {}
};

} // namespace Corvanta
