#pragma once

#include "engine/scene/Assets.h"
#include "rules/content/BoardGeometry.h"

namespace Corvanta {

class GameState;

/// What tickets need to know about the map that is being played.
class DestinationCardMapProvider {
public:
    void Construct(GameState& gameState);

    Sprite GetCurrentMapImage() const;
    /// The map's great cities, which tickets mark with a star.
    const std::vector<std::string>& GetTormuns() const;
    bool IsUseOverrideDestinationCardNode(const std::string& cityId) const;
    /// From 0 to 1 across the board.
    Vector2 GetCityRelativePosition(const std::string& cityId) const;

private:
    GameState* m_GameState = nullptr;
    mutable std::map<std::string, BoardGeometry> m_Boards;
};

} // namespace Corvanta
