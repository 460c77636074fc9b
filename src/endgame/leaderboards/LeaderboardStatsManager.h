#pragma once

#include "core/async/Task.h"

namespace Corvanta {

/// What the player has seen of the leaderboards: so far, which seasons' end has been shown.
class LeaderboardStatsManager {
public:
    Task<bool> HaveSeenSeasonEnd(int season) const;
    void RecordSeenSeasonEnd(int season);
};

} // namespace Corvanta
