/*
 * Fans each static report out to a shared list of handlers and supplies the default handling they
 * inherit: private copies of the achievements and stats, on which progress is added up. The static
 * calls do nothing until Init has filled that list. An increment reaches each handler's stat
 * first, and from there may lead to a milestone notice and to OnGainAchievement for the
 * achievements tied to that stat.
 */
#include "endgame/achievements/Achievements.h"

#include "core/Log.h"
#include "core/data/Lists.h"
#include "core/data/Strings.h"
#include "ui/platforms/Platform.h"

namespace Corvanta::VLW::Achievements {
namespace {

std::vector<std::shared_ptr<Achievements>> s_AchievementHandlers;

} // namespace

void Achievements::Init(const std::vector<Achievement>& achievements,
                        const std::vector<AchievementStat>& achievementStats,
                        std::vector<std::shared_ptr<Achievements>> achievementHandlers) {
    s_AchievementHandlers = std::move(achievementHandlers);
    // OnInit takes its lists by value, so each handler counts on its own copy and one handler's
    // progress cannot alter another's.
    for (const auto& handler : s_AchievementHandlers)
        handler->OnInit(achievements, achievementStats);
}

void Achievements::GainAchievement(const std::string& achievementId) {
    for (const auto& handler : s_AchievementHandlers)
        handler->OnGainAchievement(achievementId);
}

void Achievements::ResetAchievementStatProgress(const std::string& achievementStatId) {
    for (const auto& handler : s_AchievementHandlers)
        handler->OnResetAchievementStatProgress(achievementStatId);
}

void Achievements::IncrementAchievementStatProgress(const std::string& achievementStatId, int increment) {
    for (const auto& handler : s_AchievementHandlers)
        handler->OnIncrementAchievementStatProgress(achievementStatId, increment);
}

int Achievements::GetAchievementMaxValue(const std::string& achievementId) {
    const Achievement* achievement = s_AchievementHandlers.empty()
                                         ? nullptr
                                         : s_AchievementHandlers.front()->GetAchievement(achievementId);
    return achievement ? achievement->MaxValue : 0;
}

// Replaces whatever progress was held before; counting resumes from the Progress and Achieved
// values in the new lists.
void Achievements::OnInit(std::vector<Achievement> achievements,
                          std::vector<AchievementStat> achievementStats) {
    m_Achievements = std::move(achievements);
    m_AchievementStats = std::move(achievementStats);
}

void Achievements::OnGainAchievement(const std::string& achievementId) {
    if (Achievement* achievement = GetAchievement(achievementId))
        achievement->Achieved = true;
    else
        Log::Error("Achievement " + achievementId + " unknown");
}

// Clears the count alone: achievements already marked stay marked, and an unknown id is passed
// over without a log entry.
void Achievements::OnResetAchievementStatProgress(const std::string& achievementStatId) {
    if (AchievementStat* stat = GetAchievementStat(achievementStatId))
        stat->Progress = 0;
}

void Achievements::OnIncrementAchievementStatProgress(const std::string& achievementStatId, int increment) {
    AchievementStat* stat = GetAchievementStat(achievementStatId);
    if (!stat)
        return Log::Error("AchievementStat " + achievementStatId + " unknown");
    const int before = stat->Progress, progress = stat->Progress += increment;

    for (const Achievement& achievement : m_Achievements) {
        if (achievement.StatId != achievementStatId)
            continue;
        // The step test comes first so that a step of 0 never divides. Integer division detects a
        // crossing: with step 10, going from 8 to 13 gives 1 > 0 and notifies, 13 to 17 gives 1 >
        // 1 and does not, and 8 to 35 notifies once.
        if (const int step = achievement.MilestoneStep; step >= 1 && progress / step > before / step)
            NotifyAchievementStatProgress(achievement.Id, progress, achievement.MaxValue);
        // Runs again on each later increment at or past the maximum, so an override of
        // OnGainAchievement has to tolerate repeats.
        if (progress >= achievement.MaxValue)
            OnGainAchievement(achievement.Id);
    }
}

bool Achievements::IsAvailableOnPlatform(const Achievement& achievement) {
    const bool isAvailable = Contains(achievement.Platforms, Platform::Running());
    if (!isAvailable)
        Log::Info(fmt::format("Achievements: achievement {0} is not available on platform {1}",
                              achievement.Id, Platform::Running()));
    return isAvailable;
}

// The pointer leads into m_Achievements, so it must not be kept across another OnInit.
Achievement* Achievements::GetAchievement(const std::string& achievementId) {
    return FindIf(m_Achievements, [&](const Achievement& each) { return each.Id == achievementId; });
}

AchievementStat* Achievements::GetAchievementStat(const std::string& achievementStatId) {
    return FindIf(m_AchievementStats,
                  [&](const AchievementStat& each) { return each.Id == achievementStatId; });
}

Achievement* Achievements::GetAchievementForStat(const std::string& statId) {
    return FindIf(m_Achievements, [&](const Achievement& each) { return each.StatId == statId; });
}

} // namespace Corvanta::VLW::Achievements
