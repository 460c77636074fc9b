#pragma once

#include "multiplayer/records/leaderboards/LeaderboardRecords.h"

namespace Corvanta {

struct LobbyData;

/// The game mode that a lobby's result names on the leaderboards: a device sends it, and the server
/// compares it with the lobby that it keeps.
Lumora::Cloud::Shared::Application::VellowayLeaderboards::CorvantaGameMode
ResultModeOf(const LobbyData& lobby);

} // namespace Corvanta
