#include "endgame/leaderboards/LeaderboardStatsManager.h"

#include "app/logging/LoggingManager.h"
#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/data/JsonMapping.h"
#include "core/time/Clock.h"
#include "endgame/leaderboards/LeaderboardManager.h"
#include "hub/core/cloudsave/LumoraCloudSaveProvider.h"

namespace Corvanta {
namespace {

std::optional<LeaderboardStats> Parse(const VLW::Hub::CloudSave& save, std::string_view errorFormat) {
    try {
        return Json::FromValue<LeaderboardStats>(Json::Value(save.Data));
    } catch (const std::exception&) {
        Log::Error(fmt::format(fmt::runtime(errorFormat), Json::Serialize(Json::Value(save.Data))));
        return std::nullopt;
    }
}

int64_t FileTimeNow() {
    return Clock::UtcNow().Ticks - DateTime::FromDate(1601, 1, 1).Ticks;
}

} // namespace

void CloudSaveManager::Construct(
    Lumora::Infrastructure::CloudSaveProvider::ILumoraCloudSaveProvider& provider,
    Lumora::Infrastructure::CloudSaveProvider::ILumoraCloudSaveStore& store) {
    m_LumoraCloudSaveProvider = &provider;
    m_LumoraCloudSaveStore = &store;
}

Task<Saves> CloudSaveManager::Load() {
    const GetCloudSavesResult reply =
        co_await m_LumoraCloudSaveProvider->GetCloudSaveForCurrentGameAsync({}, TIMEOUT);
    Saves saves{.OnlineReadFailed = reply.OnlineReadFailed};
    if (reply.CachedSave)
        saves.CachedSave =
            Parse(*reply.CachedSave, "CloudSaveManager - Load - Unable to parse CachedSave {0}");
    if (reply.OnlineSave) {
        Log::Info("MetagameCloudSaveManager - Load - Found OnlineSave - Not showing data");
        saves.OnlineSave =
            Parse(*reply.OnlineSave, "MetagameCloudSaveManager - Load - Unable to parse OnlineSave {0}");
    }
    co_return saves;
}

Task<> CloudSaveManager::Save(LeaderboardStats stats) {
    co_await m_LumoraCloudSaveStore->SetCloudSaveAsync(Json::ToValue(stats).as_object());
}

void LeaderboardStatsManager::Construct(LeaderboardManager& leaderboardManager,
                                        CloudSaveManager& cloudSaveManager) {
    m_LeaderboardManager = &leaderboardManager;
    m_CloudSaveManager = &cloudSaveManager;
}

LeaderboardStats LeaderboardStatsManager::Choose(const Saves& saves) {
    if (saves.OnlineSave) {
        if (saves.CachedSave && saves.CachedSave->TotalHoursPlayed > saves.OnlineSave->TotalHoursPlayed)
            return *saves.CachedSave;
        return *saves.OnlineSave;
    }
    return saves.CachedSave.value_or(LeaderboardStats());
}

Task<LeaderboardStats> LeaderboardStatsManager::GetCurrentLeaderboardStats() {
    if (!m_LeaderboardManager->IsHubLoggedIn())
        co_return LeaderboardStats();
    try {
        co_return Choose(co_await m_CloudSaveManager->Load());
    } catch (const std::exception& error) {
        Log::Error("Problem loading cloud save");
        Log::Error(error.what());
        co_return LeaderboardStats();
    }
}

Task<std::optional<LeaderboardStats>> LeaderboardStatsManager::LoadForUpdate() {
    if (!m_LeaderboardManager->IsHubLoggedIn())
        co_return std::nullopt;
    try {
        const Saves saves = co_await m_CloudSaveManager->Load();
        if (saves.OnlineReadFailed && !saves.CachedSave) {
            Log::Warning("The statistics could not be read, so they are left as they are");
            co_return std::nullopt;
        }
        co_return Choose(saves);
    } catch (const std::exception& error) {
        Log::Error("Problem loading cloud save");
        Log::Error(error.what());
        co_return std::nullopt;
    }
}

void LeaderboardStatsManager::SaveLeaderboardStats(LeaderboardStats stats) {
    RunSave(std::move(stats));
}

Task<> LeaderboardStatsManager::RunSave(LeaderboardStats stats) {
    ++m_Saving;
    const double sinceLast = m_LastSaveTimeUTC < 0
                                 ? std::numeric_limits<double>::max()
                                 : double(FileTimeNow() - m_LastSaveTimeUTC) / TimeSpan::kTicksPerSecond;
    if (sinceLast < MinTimeBetweenSavesSeconds)
        co_await Delay(TimeSpan::FromSeconds(MinTimeBetweenSavesSeconds - sinceLast));
    m_LastSaveTimeUTC = stats.LastSaveTimeUTC = FileTimeNow();
    try {
        co_await m_CloudSaveManager->Save(std::move(stats));
    } catch (const std::exception& error) {
        Log::Error(std::string("The statistics could not be saved: ") + error.what());
    }
    --m_Saving;
}

Task<bool> LeaderboardStatsManager::HaveSeenSeasonEnd(int season) {
    const LeaderboardStats stats = co_await GetCurrentLeaderboardStats();
    const bool* seen = stats.SeenSeasonPopup.Find(season);
    co_return seen && *seen;
}

void LeaderboardStatsManager::RecordSeenSeasonEnd(int season) {
    RecordSeen(season);
}

Task<> LeaderboardStatsManager::RecordSeen(int season) {
    std::optional<LeaderboardStats> stats = co_await LoadForUpdate();
    if (!stats)
        co_return;
    stats->SeenSeasonPopup[season] = true;
    SaveLeaderboardStats(std::move(*stats));
    LoggingManager::Log(LogFlags::LeaderboardStatistics,
                        fmt::format("Leaderboard Season recording Seen {0}", season));
}

} // namespace Corvanta
