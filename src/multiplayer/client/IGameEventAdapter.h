#pragma once

#include "core/Event.h"
#include "multiplayer/client/ServiceRequests.h"

namespace Corvanta::Plexor::Client {

/// Where a game's moves live: on the service or on this device. It accepts only a game's next event id,
/// and every accepted move comes back through `OnGameEventReceived`, to its sender too.
class IGameEventAdapter : public Internal::IGameRequests {
public:
    Event<const NetworkGameEvent&> OnGameEventReceived;
    Event<const LobbyInfo&> OnLobbyInfoReceived;
};

class IOnlineGameEventAdapter : public IGameEventAdapter {};

class IOfflineGameEventAdapter : public IGameEventAdapter {
public:
    virtual void ClearAllLocalEvents() = 0;
    /// Reads the store again on next use, after something else rewrote it.
    virtual void ReloadStoredEvents() {}

    /// Deletes the game's stored moves.
    virtual void OnGameEnd(const std::string& gameId) = 0;
};

} // namespace Corvanta::Plexor::Client
