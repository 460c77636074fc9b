#pragma once

#include "engine/scene/SceneObject.h"

namespace Corvanta {

/// What the pause menu needs of the board and the HUD that lie under it.
class IPauseMenuTable {
public:
    virtual ~IPauseMenuTable() = default;

    virtual void SetBoardBlocked(bool isBlocked) = 0;
    virtual void ToggleSimplifiedMap(bool isOn) = 0;
    virtual bool IsClaimPanelShown() = 0;

    /// Empty unless the pass-and-play overlay is shown.
    virtual SceneObject GetPassAndPlayButton() = 0;
    /// Empty unless the ticket drawer is open.
    virtual SceneObject GetTopTicketButton() = 0;
    virtual SceneObject GetTicketsButton() = 0;
};

} // namespace Corvanta
