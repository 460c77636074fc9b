#pragma once

#include "endgame/leaderboards/LeaderboardManager.h"

namespace Corvanta {

/// The manager's memory of the boards: for each category the request of each kind of data that the screens
/// show, kept as a task, so that a screen that asks during a refresh shares the request in flight. Every
/// request is started through the manager, which completes it with null on failure.
class LeaderboardManager::LeaderboardCache : public TaskOwner {
public:
    using Category = LeaderboardCategory;
    template <typename T>
    using Stored = Task<LeaderboardReply<T>>;
    using Rankings = Task<std::vector<LeaderboardRankScore>>;

    static constexpr float RefreshMaxTimeSeconds = 20.0f;

    explicit LeaderboardCache(LeaderboardManager& manager) : m_LeaderboardManager(manager) {}

    /// A full refresh unless one started less than 20 seconds ago.
    bool RefreshCache();
    void RefreshCacheNow();
    /// Refills the player's part when another account signed in.
    void RefreshCacheForLoginChange(const std::string& accountId);
    void RefreshUserSpecificCache();
    void ClearUserSpecificData();

    // These never start a request: a miss is null.
    std::optional<Stored<LeaderboardOverviewResponse>> GetLeaderboardOverviewData(Category category) const;
    std::optional<Stored<LeaderboardStatusResponse>> GetLeaderboardStatus(Category category) const;
    std::optional<Stored<LeaderboardStatusResponse>> GetLeaderboardStatus() const;
    std::optional<Stored<LeaderboardResponse>> GetLeaderboardTopFewEntriesData(Category category) const;
    std::optional<Stored<LeaderboardResponse>> GetLocalAreaData(Category category) const;
    std::optional<Stored<LeaderboardResponseItem>> GetPlayerCurrentRankingData(Category category) const;
    std::optional<Stored<LeaderboardStatisticsResponse>> GetBackendStats() const {
        return m_LeaderboardBackendStats;
    }

    /// Ends when every stored request for the player's rows has ended.
    Task<> IsCacheUpdating() const;

    /// Writes a submitted game's result into the player's stored row.
    void UpdatePlayerRankingCache(const LeaderboardChange& change, int gameMode);
    static void UpdateLeaderboardResponseItemFromScoreChange(const LeaderboardChange& change,
                                                             LeaderboardResponseItem& row);
    void AddRankingListToCache(Category category, std::vector<LeaderboardRank> ranks);

    std::optional<Rankings> OnlinePlayerRankings, SinglePlayerPlayerRankings;
    void SetOnlinerankings(Rankings rankings) { OnlinePlayerRankings = std::move(rankings); }
    void SetSPRankings(Rankings rankings) { SinglePlayerPlayerRankings = std::move(rankings); }

    Event<> OnCacheRefreshed;

private:
    Task<> RunRefresh();

    DateTime lastRefresh = DateTime::Min();
    /// Whose refresh that was: "" while signed out.
    std::string lastRefreshPlayerID;
    LeaderboardManager& m_LeaderboardManager;
    std::optional<std::string> m_userCacheID;
    std::map<Category, Stored<LeaderboardOverviewResponse>> m_LeaderboardOverviewDict;
    std::map<Category, Stored<LeaderboardStatusResponse>> m_LeaderboardStatusDict;
    std::optional<Stored<LeaderboardStatusResponse>> m_LeaderboardMainStatus;
    std::map<Category, Stored<LeaderboardResponse>> m_TopEntriesDict;
    std::map<Category, Stored<LeaderboardResponse>> m_LocalEntriesDict;
    std::map<Category, Stored<LeaderboardResponseItem>> m_PlayerRankingDict;
    std::map<Category, std::vector<LeaderboardRank>> m_LeaderboardRankListDictionary;
    std::optional<Stored<LeaderboardStatisticsResponse>> m_LeaderboardBackendStats;
    static constexpr std::array m_LeaderboardIDs{Category::Multiplayer, Category::SinglePlayer,
                                                 Category::MultiplayerHoF, Category::SinglePlayerHoF};
};

} // namespace Corvanta
