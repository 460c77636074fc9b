/*
 * Passes the pause menu's requests and questions on to the camera, the board, the claim panel, the
 * pass-and-play view or the HUD, and keeps no state of its own.
 */
#include "hud/PauseMenuTable.h"

#include "board/BoardView.h"
#include "board/PositionBoardCamera.h"
#include "board/claims/SelectedRouteView.h"
#include "hud/HudView.h"
#include "hud/overlays/PassAndPlayView.h"

namespace Corvanta {

void PauseMenuTable::SetBoardBlocked(bool isBlocked) {
    m_Camera.SetBlockingUi(isBlocked);
}

void PauseMenuTable::ToggleSimplifiedMap(bool isOn) {
    m_BoardView.ToggleSimplifiedMap(isOn);
}

bool PauseMenuTable::IsClaimPanelShown() {
    return m_SelectedRouteView.IsShown();
}

SceneObject PauseMenuTable::GetPassAndPlayButton() {
    return m_PassAndPlayView.IsShown() ? m_PassAndPlayView.GetConfirmButtonObject() : SceneObject();
}

SceneObject PauseMenuTable::GetTopTicketButton() {
    // The top ticket counts only while the drawer is open; otherwise the empty object tells the
    // menu that there is nothing to select.
    return m_HudView.IsDestinationCardHandOpen() ? m_HudView.GetTopDestinationHandViewCardButton()
                                                 : SceneObject();
}

SceneObject PauseMenuTable::GetTicketsButton() {
    return m_HudView.GetDestinationCardsButton()->Object();
}

} // namespace Corvanta
