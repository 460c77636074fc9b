#pragma once

#include "endgame/EndGameView.h"

namespace Corvanta {

class GameOverViewState;

/// The winner, the places and the ways on: back to the menus, a look at the board, a rematch.
// TODO: Show the victory screen; until then it is skipped and the player goes straight back to the menus.
class VictoryScreenView {
public:
    Event<> OnMainMenuPressed;
    Event<bool> OnMapVisibilityChanged;

    void ShowVictoryScreen(const EndGameView::Tallies&, const EndGameView::Rankings&, GameOverViewState&) {
        OnMainMenuPressed();
    }
};

} // namespace Corvanta
