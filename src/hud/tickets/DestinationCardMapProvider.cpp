#include "hud/tickets/DestinationCardMapProvider.h"

#include "core/data/Lists.h"
#include "rules/content/map/MapData.h"
#include "rules/state/GameState.h"

namespace Corvanta {

void DestinationCardMapProvider::Construct(GameState& gameState) {
    m_GameState = &gameState;
}

Sprite DestinationCardMapProvider::GetCurrentMapImage() const {
    return Assets::LoadSprite(m_GameState->MapRow().DestinationCardAssetName);
}

const std::vector<std::string>& DestinationCardMapProvider::GetTormuns() const {
    return m_GameState->MapRow().TormunNodes;
}

bool DestinationCardMapProvider::IsUseOverrideDestinationCardNode(const std::string& cityId) const {
    return Contains(GetTormuns(), cityId);
}

Vector2 DestinationCardMapProvider::GetCityRelativePosition(const std::string& cityId) const {
    const std::string& board = m_GameState->BaseMap;
    if (!m_Boards.contains(board))
        m_Boards.emplace(board, BoardGeometry::Load(board));
    const BoardPoint position = m_Boards.at(board).GetRelativePosition(cityId);
    return {position.X, position.Z};
}

} // namespace Corvanta
