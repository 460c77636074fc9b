/*
 * Gives the pause menu one interface to the table, so that it can block the board or find a button
 * to select without knowing the views behind it.
 */
#pragma once

#include "hud/menus/IPauseMenuTable.h"

namespace Corvanta {

// Forward declarations are enough for references, and spare those who include this header the
// views' own headers.
class BoardView;
class HudView;
class PassAndPlayView;
class PositionBoardCamera;
class SelectedRouteView;

class PauseMenuTable : public IPauseMenuTable {
public:
    PauseMenuTable(BoardView& board, PositionBoardCamera& camera, SelectedRouteView& claimPanel,
                   PassAndPlayView& passAndPlay, HudView& hud)
        : m_BoardView(board),
          m_Camera(camera),
          m_SelectedRouteView(claimPanel),
          m_PassAndPlayView(passAndPlay),
          m_HudView(hud) {}

    void SetBoardBlocked(bool isBlocked) override;
    void ToggleSimplifiedMap(bool isOn) override;
    bool IsClaimPanelShown() override;
    SceneObject GetPassAndPlayButton() override;
    SceneObject GetTopTicketButton() override;
    SceneObject GetTicketsButton() override;

private:
    // Held by reference and not owned, so each of these has to outlive this object.
    BoardView& m_BoardView;
    PositionBoardCamera& m_Camera;
    SelectedRouteView& m_SelectedRouteView;
    PassAndPlayView& m_PassAndPlayView;
    HudView& m_HudView;
};

} // namespace Corvanta
