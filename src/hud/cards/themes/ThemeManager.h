#pragma once

#include "core/io/Files.h"
#include "hud/cards/themes/Theme.h"
#include "rules/content/presentation/OverrideConfig.h"

namespace Corvanta {

class GameState;

/// Chooses the look of a game's cards: the map's own, unless a dated override is in force.
class ThemeManager {
public:
    static constexpr std::string_view OVERRIDES_PATH = "ThemeOverrides";

    /// Holds one JSON file for each override; they count in the order of their names.
    Files::Path OverridesFolder = Files::AssetsFolder() / OVERRIDES_PATH;

    void Construct(GameState& gameState);

    /// Puts the theme into the game state. Throws if the map or the theme is unknown.
    void LoadThemeAssetsForMap(const std::string& mapId);
    /// Empty if no override is in force now.
    std::string CheckForThemeIdOverride(const std::string& mapId) const;

private:
    void Initialise();

    GameState* m_GameState = nullptr;
    std::vector<OverrideConfig> m_Overrides;
    bool m_IsInitialised = false;
};

} // namespace Corvanta
