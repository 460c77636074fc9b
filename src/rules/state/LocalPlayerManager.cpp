/*
 * Answers questions about the local player from the game's lobby data. `Construct` must run first,
 * and both objects must outlive this one, as only their addresses are kept.
 */
#include "rules/state/LocalPlayerManager.h"

#include "multiplayer/records/IPlayerNetworkIdManager.h"
#include "rules/state/GameState.h"

namespace Corvanta {

void LocalPlayerManager::Construct(GameState& gameState, IPlayerNetworkIdManager& networkIds) {
    m_GameState = &gameState;
    m_NetworkIds = &networkIds;
}

const LobbyUserData* LocalPlayerManager::PlayerData() const {
    const auto& lobby = m_GameState->LobbyData;
    return lobby ? lobby->GetPlayerData(PlayerId) : nullptr;
}

bool LocalPlayerManager::IsLobbyOwner() const {
    const auto& lobby = m_GameState->LobbyData;
    // Without a lobby or a network id the answer is false.
    const auto userId = lobby ? m_NetworkIds->GetForGameMode(*lobby) : std::nullopt;
    return userId && lobby->IsPlayerLobbyOwner(*userId);
}

} // namespace Corvanta
