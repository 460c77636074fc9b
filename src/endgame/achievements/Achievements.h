#pragma once

#include "rules/content/achievements/AchievementRecords.h"

#include <memory>

namespace Corvanta::VLW::Achievements {

/// Reports achievements to whatever the platform records them with. The static half forwards to every
/// installed handler, and each handler counts its own progress. With none, reports are dropped.
class Achievements {
public:
    virtual ~Achievements() = default;

    /// Replaces the handlers, and gives each the definitions afresh.
    static void Init(const std::vector<Achievement>& achievements,
                     const std::vector<AchievementStat>& achievementStats,
                     std::vector<std::shared_ptr<Achievements>> achievementHandlers);

    static void GainAchievement(const std::string& achievementId);
    static void ResetAchievementStatProgress(const std::string& achievementStatId);
    static void IncrementAchievementStatProgress(const std::string& achievementStatId, int increment);

    /// 0 without a handler, or for an unknown id.
    static int GetAchievementMaxValue(const std::string& achievementId);

protected:
    virtual void OnInit(std::vector<Achievement> achievements, std::vector<AchievementStat> achievementStats);
    virtual void OnGainAchievement(const std::string& achievementId);
    virtual void OnResetAchievementStatProgress(const std::string& achievementStatId);
    virtual void OnIncrementAchievementStatProgress(const std::string& achievementStatId, int increment);

    /// A milestone has been passed.
    virtual void NotifyAchievementStatProgress(const std::string& achievementId, int progress,
                                               int maxProgress) = 0;

    static bool IsAvailableOnPlatform(const Achievement& achievement);

    // Null if there is none.
    Achievement* GetAchievement(const std::string& achievementId);
    AchievementStat* GetAchievementStat(const std::string& achievementStatId);
    Achievement* GetAchievementForStat(const std::string& statId);

    std::vector<Achievement> m_Achievements;
    std::vector<AchievementStat> m_AchievementStats;
};

} // namespace Corvanta::VLW::Achievements
