#pragma once

#include "core/time/DateTime.h"

#include <string>
#include <vector>

namespace Corvanta {

/// How far a player has followed one game.
struct PlayerData {
    std::string PlayerId, GameId;
    DateTime LatestProcessedEventTime;
};

struct PlayerDataArray {
    std::vector<Corvanta::PlayerData> PlayerData;
};

} // namespace Corvanta
