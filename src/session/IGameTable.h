#pragma once

#include <string>

namespace Corvanta {

/// All that the session itself asks of the board and the HUD. It is optional, so a game can run unseen.
class IGameTable {
public:
    virtual ~IGameTable() = default;

    virtual void LoadThemeAssetsForMap(const std::string& mapName) = 0;
    virtual void ApplyTheme() = 0;

    /// Redraws every view from the game state.
    virtual void Rebuild() = 0;

    virtual void SetCameraInteractionEnabled(bool isEnabled) = 0;
    virtual void ShowServerError(const std::string& errorMessage) = 0;
};

} // namespace Corvanta
