#include "endgame/leaderboards/LeaderboardStatsManager.h"

#include "app/storage/StorageManager.h"
#include "core/data/Lists.h"

namespace Corvanta {
namespace {

constexpr std::string_view kSeenSeasonEndsKey = "LeaderboardSeenSeasonEnds";

} // namespace

Task<bool> LeaderboardStatsManager::HaveSeenSeasonEnd(int season) const {
    return CompletedTask(
        Contains(StorageManager().GetStringArray(kSeenSeasonEndsKey), std::to_string(season)));
}

void LeaderboardStatsManager::RecordSeenSeasonEnd(int season) {
    StorageManager storage;
    std::vector<std::string> seen = storage.GetStringArray(kSeenSeasonEndsKey);
    if (!Contains(seen, std::to_string(season)))
        seen.push_back(std::to_string(season));
    storage.SetStringArray(kSeenSeasonEndsKey, seen);
}

} // namespace Corvanta
