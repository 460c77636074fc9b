#pragma once

#include "multiplayer/records/LobbyData.h"

#include <optional>
#include <string>

namespace Corvanta {

/// Who the user of this device is in a lobby.
class IPlayerNetworkIdManager {
public:
    virtual ~IPlayerNetworkIdManager() = default;

    /// Absent when the user cannot play in that mode, such as online before signing in.
    virtual std::optional<std::string> GetForGameMode(GameModeType mode) = 0;
    std::optional<std::string> GetForGameMode(const LobbyData& lobby) {
        return GetForGameMode(lobby.LobbyRoomData.GameMode);
    }

    virtual std::string GetDisplayName() = 0;
    virtual void SetDisplayName(const std::string& name) = 0;
};

} // namespace Corvanta
