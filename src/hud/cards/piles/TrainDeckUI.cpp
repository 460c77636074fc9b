/*
 * Disables the draw button only on the local player's turn; otherwise the click blocker alone
 * stops clicks.
 */
#include "hud/cards/piles/TrainDeckUI.h"

namespace Corvanta {

CORVANTA_COMPONENT(TrainDeckUI)

void TrainDeckUI::SetDeckInteractable(bool isInteractable, bool isLocalPlayerTurn) {
    Bindings().SetButtonInteractable("DrawButton", isInteractable || !isLocalPlayerTurn);
    Bindings().ShowSceneObject("ClickBlocker", !isInteractable);
}

} // namespace Corvanta
