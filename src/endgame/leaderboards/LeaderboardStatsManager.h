#pragma once

#include "core/async/Task.h"
#include "endgame/leaderboards/LeaderboardStats.h"
#include "multiplayer/records/LobbyEnums.h"
#include "multiplayer/records/PlayerIdType.h"

namespace Corvanta::Lumora::Infrastructure::CloudSaveProvider {
class ILumoraCloudSaveProvider;
class ILumoraCloudSaveStore;
} // namespace Corvanta::Lumora::Infrastructure::CloudSaveProvider

namespace Corvanta {

class GameState;
class LeaderboardManager;

/// The account's statistics as the device and the cloud hold them. A copy that cannot be read is none.
struct Saves {
    std::optional<LeaderboardStats> CachedSave, OnlineSave;
    /// The cloud could not be read, so an absent online save says nothing about the account.
    bool OnlineReadFailed = false;
};

/// Reads and writes the statistics through the hub's cloud saves.
class CloudSaveManager : public TaskOwner {
public:
    static constexpr int TIMEOUT = 5;

    void Construct(Lumora::Infrastructure::CloudSaveProvider::ILumoraCloudSaveProvider& provider,
                   Lumora::Infrastructure::CloudSaveProvider::ILumoraCloudSaveStore& store);

    Task<Saves> Load();
    Task<> Save(LeaderboardStats stats);

private:
    Lumora::Infrastructure::CloudSaveProvider::ILumoraCloudSaveProvider* m_LumoraCloudSaveProvider = nullptr;
    Lumora::Infrastructure::CloudSaveProvider::ILumoraCloudSaveStore* m_LumoraCloudSaveStore = nullptr;
};

/// What the player has done in ranked play, and which seasons' end they have seen, kept in the account's
/// cloud save so that each account on a device has its own.
class LeaderboardStatsManager : public TaskOwner {
public:
    static constexpr double MinTimeBetweenSavesSeconds = 3.0;

    void Construct(LeaderboardManager& leaderboardManager, CloudSaveManager& cloudSaveManager);

    /// Never fails: an empty record while signed out or when nothing can be read.
    Task<LeaderboardStats> GetCurrentLeaderboardStats();
    /// At least three seconds after the last save; the caller does not wait.
    void SaveLeaderboardStats(LeaderboardStats stats);
    bool IsSaving() const { return m_Saving > 0; }

    // TODO: Keep the account's game statistics in its cloud save; until then a game adds nothing to them.
    void UpdateAndSaveLeaderboardStatsForGame(const GameState&, GameModeType, PlayerIdType) {}

    Task<bool> HaveSeenSeasonEnd(int season);
    void RecordSeenSeasonEnd(int season);

private:
    /// The record to change and write back; none when the cloud could not be read and this device has
    /// no copy, since writing then would put a near-empty record over the account's.
    Task<std::optional<LeaderboardStats>> LoadForUpdate();
    Task<> RunSave(LeaderboardStats stats);
    Task<> RecordSeen(int season);
    static LeaderboardStats Choose(const Saves& saves);

    LeaderboardManager* m_LeaderboardManager = nullptr;
    CloudSaveManager* m_CloudSaveManager = nullptr;
    int64_t m_LastSaveTimeUTC = -1;
    int m_Saving = 0;
};

} // namespace Corvanta
