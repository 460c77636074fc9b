#pragma once

#include "rules/state/GameState.h"

namespace Corvanta {

/// The achievements and statistics that a finished game earns.
// TODO: Award achievements and record statistics; until then a game earns none.
class AchievementManager {
public:
    void CheckForGameFinishedAchievementsAndStats(const GameState&, PlayerIdType) {}
};

} // namespace Corvanta
