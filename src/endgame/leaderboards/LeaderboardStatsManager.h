#pragma once

#include "core/async/Task.h"
#include "multiplayer/records/LobbyEnums.h"
#include "multiplayer/records/PlayerIdType.h"

namespace Corvanta {

/// What the player has seen of the leaderboards: so far, which seasons' end has been shown.
class GameState;

class LeaderboardStatsManager {
public:
    // TODO: Keep the account's game statistics in its cloud save; until then a game adds nothing to them.
    void UpdateAndSaveLeaderboardStatsForGame(const GameState&, GameModeType, PlayerIdType) {}

    Task<bool> HaveSeenSeasonEnd(int season) const;
    void RecordSeenSeasonEnd(int season);
};

} // namespace Corvanta
