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
    /// Between the map's id and the ticket's in the counts of completed tickets, which the statistics page
    /// splits again.
    static constexpr char MapToRouteDelimiter = ':';

    void Construct(LeaderboardManager& leaderboardManager, CloudSaveManager& cloudSaveManager);

    /// Never fails: an empty record while signed out or when nothing can be read.
    Task<LeaderboardStats> GetCurrentLeaderboardStats();
    /// At least three seconds after the last save; the caller does not wait.
    void SaveLeaderboardStats(LeaderboardStats stats);
    bool IsSaving() const { return m_Saving > 0; }

    /// Adds a finished game of the player's to the record and saves it; the caller does not wait.
    void UpdateAndSaveLeaderboardStatsForGame(const GameState& gameState, GameModeType mode,
                                              PlayerIdType player);
    /// Adds play time; the caller does not wait.
    void UpdateTimePlayed(double seconds);
    /// The service's statistics, or the copy in the record when the service gives none.
    Task<std::optional<
        Lumora::Cloud::Shared::Application::VellowayLeaderboards::LeaderboardStatisticsResponse>>
    GetBackendStats();
    /// One finished game as the record counts it, read from the game at its end.
    struct GamePlayed {
        std::string ModeName, MapName;
        std::string MapId; ///< The game's own map, under which its best score is kept.
        std::string CharacterId, ColourId, LocomotiveId, CarriageId;
        GameModeType LobbyMode = GameModeType::Uninitialised;
        bool IsRankedMode = false, IsWon = false;
        std::vector<std::string> CompletedTickets, VisitedCities;
        int TicketsHeld = 0, LongestRoute = 0, Points = 0;
    };
    static GamePlayed ReadGame(const GameState& gameState, GameModeType mode, PlayerIdType player);
    static void AddGame(LeaderboardStats& stats, const GamePlayed& game);

    Task<bool> HaveSeenSeasonEnd(int season);
    void RecordSeenSeasonEnd(int season);

private:
    /// The record to change and write back; none when the cloud could not be read and this device has
    /// no copy, since writing then would put a near-empty record over the account's.
    Task<std::optional<LeaderboardStats>> LoadForUpdate();
    Task<> RunSave(LeaderboardStats stats);
    /// Reads the record, changes it and writes it back, once the update before has written its own: updates
    /// that overlap (a game's end and play time falling due) each start from what the last one wrote, so
    /// none writes over another's change.
    void Update(std::function<void(LeaderboardStats&)> change);
    Task<> RunUpdate(Task<> previous, std::function<void(LeaderboardStats&)> change);
    static LeaderboardStats Choose(const Saves& saves);

    LeaderboardManager* m_LeaderboardManager = nullptr;
    CloudSaveManager* m_CloudSaveManager = nullptr;
    int64_t m_LastSaveTimeUTC = -1;
    int m_Saving = 0;
    Task<> m_LastUpdate; ///< The update that the next one waits for.
};

} // namespace Corvanta
