#pragma once

#include "app/switches/RunningPlatform.h"

#include <string>
#include <vector>

// What the achievements service is given, and keeps a player's progress in.

namespace Corvanta::VLW::Achievements {

struct Achievement {
    std::string Id, DisplayName, Description;
    std::string StatId;    ///< The statistic that counts towards it, if any.
    int MaxValue = 0;      ///< It is earned when the statistic reaches this.
    int MilestoneStep = 0; ///< Progress is reported at each multiple of this.
    bool Achieved = false;
    std::vector<RunningPlatform> Platforms;
    int PS4ID = -1, XboxID = -1;
};

struct AchievementStat {
    std::string Id, DisplayName;
    int Progress = 0;
};

} // namespace Corvanta::VLW::Achievements
