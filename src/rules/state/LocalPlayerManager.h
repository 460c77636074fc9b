#pragma once

#include "multiplayer/records/PlayerIdType.h"

namespace Corvanta {

class GameState;
class IPlayerNetworkIdManager;
struct LobbyUserData;

/// Which seat this device plays.
class LocalPlayerManager {
public:
    void Construct(GameState& gameState, IPlayerNetworkIdManager& networkIds);

    /// Set by the session. A companion host is the `Spectator`.
    PlayerIdType PlayerId = PlayerIdType::Uninitialised;

    /// Null without a lobby or a seat in it.
    const LobbyUserData* PlayerData() const;

    bool IsLocalPlayer(PlayerIdType seat) const { return seat == PlayerId; }
    bool IsSpectator() const { return PlayerId == PlayerIdType::Spectator; }
    bool IsLobbyOwner() const;

private:
    const GameState* m_GameState = nullptr;
    IPlayerNetworkIdManager* m_NetworkIds = nullptr;
};

} // namespace Corvanta
