#pragma once

#include "multiplayer/records/GameSetupInformation.h"

#include <optional>

namespace Corvanta::LobbyExpiryValues {

inline constexpr TimeSpan DefaultOnlineExpiry = TimeSpan::FromMinutes(5);

/// How long a new lobby lives on the service; absent if it does not expire.
inline std::optional<TimeSpan> GetForGameInformation(const GameSetupInformation& setup) {
    if (GameSpeedExtensions::IsAsync(setup.TimerMode) || setup.IsOfflineMode() ||
        setup.GameMode == GameModeType::CompanionApp)
        return std::nullopt;
    return DefaultOnlineExpiry;
}

} // namespace Corvanta::LobbyExpiryValues
