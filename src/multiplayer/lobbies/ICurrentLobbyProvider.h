#pragma once

#include "multiplayer/lobbies/LobbyPtr.h"

#include <optional>
#include <string>

namespace Corvanta {

/// Holds the lobby that is being entered or played. It is never refreshed: newer records of it are in
/// the lobby manager's cache.
class ICurrentLobbyProvider {
public:
    virtual ~ICurrentLobbyProvider() = default;

    virtual LobbyPtr CurrentLobbyData() const = 0;
    virtual std::optional<std::string> CurrentGameId() const = 0;
    virtual void SetCurrentLobby(LobbyPtr lobby) = 0;

    /// Returns at once. The lobby stays current until its transport has taken note, and if that fails.
    virtual void LeaveLobby() = 0;
};

} // namespace Corvanta
