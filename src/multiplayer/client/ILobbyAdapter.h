#pragma once

#include "multiplayer/client/ServiceRequests.h"

namespace Corvanta::Plexor::Client {

/// Where lobbies live: on the service or on this device. Both answer alike, except that looking up an
/// unknown lobby fails online and gives none offline.
class ILobbyAdapter : public Internal::ILobbyRequests {};

class IOnlineLobbyAdapter : public ILobbyAdapter {};

class IOfflineLobbyAdapter : public ILobbyAdapter {
public:
    virtual void ClearAllLocalLobbies() = 0;
    /// Reads the store again on next use, after something else rewrote it.
    virtual void ReloadStoredLobbies() {}
};

} // namespace Corvanta::Plexor::Client
