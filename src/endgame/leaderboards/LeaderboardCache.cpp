/*
 * Starts the leaderboard requests through the manager and keeps their tasks by category, so that a
 * reader gets a stored task or a logged miss. A refresh stamps its time and player, requests
 * statuses and overviews, and uses each finished overview to ask for that board's top entries. The
 * signed-in player's rows and statistics follow, and OnCacheRefreshed fires last. The player's
 * part can also be refilled or cleared alone, and a submitted game edits the stored ranking row in
 * place.
 */
#include "endgame/leaderboards/LeaderboardCache.h"

#include "app/logging/LoggingManager.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "core/async/Wait.h"
#include "core/data/Enum.h"
#include "core/time/Clock.h"

#include <algorithm>

namespace Corvanta {
namespace {

void LogLine(std::string_view message) {
    LoggingManager::Log(LogFlags::Leaderboard, message);
}

template <typename Map>
std::optional<typename Map::mapped_type>
Find(const Map& map, LeaderboardManager::LeaderboardCategory category, std::string_view missLine) {
    if (const auto found = map.find(category); found != map.end())
        return found->second;
    LogLine(fmt::format("{0} {1}", missLine, ToString(category)));
    return std::nullopt;
}

} // namespace

// The service answers a signed-out device's reads with an error, so a refresh made before a sign-in holds
// nothing that the account may keep for the next twenty seconds.
bool LeaderboardManager::LeaderboardCache::RefreshCache() {
    // Both conditions must hold for a skip. After a refresh at 12:00:00, the same player's call at
    // 12:00:19 is skipped and one at 12:00:20 runs, while another player's call runs at once.
    if ((Clock::UtcNow() - lastRefresh).TotalSeconds() < RefreshMaxTimeSeconds &&
        m_LeaderboardManager.GetPlayerID() == lastRefreshPlayerID) {
        LogLine("LEADER_BOARD skipping cache refresh");
        return false;
    }
    RefreshCacheNow();
    return true;
}

void LeaderboardManager::LeaderboardCache::RefreshCacheNow() {
    const Task<> refresh = RunRefresh();
    // An unexpected failure ends the refresh where it happened; what is stored stays.
    refresh.OnDone([refresh] {
        if (refresh.IsFailed())
            LoggingManager::LogException(refresh.Exception());
    });
}

Task<> LeaderboardManager::LeaderboardCache::RunRefresh() {
    // The stamps are set before the first wait, so a second RefreshCache call during this refresh
    // is already held back.
    lastRefresh = Clock::UtcNow();
    lastRefreshPlayerID = m_LeaderboardManager.GetPlayerID();
    LogLine("LEADER_BOARD refreshing cache playerID " + m_LeaderboardManager.GetPlayerID());
    m_LeaderboardMainStatus = m_LeaderboardManager.GetLeaderboardMainStatus();
    for (const Category category : m_LeaderboardIDs) {
        m_LeaderboardOverviewDict.insert_or_assign(category,
                                                   m_LeaderboardManager.GetLeaderboardOverviewData(category));
        m_LeaderboardStatusDict.insert_or_assign(category,
                                                 m_LeaderboardManager.GetLeaderboardStatus(category));
    }
    // The first loop has started each board's requests side by side, so this one merely waits for
    // the overviews in turn. Top entries need NumEntries from the overview, hence the second pass.
    for (const Category category : m_LeaderboardIDs) {
        // A copy of the task is awaited because another refresh may replace the map's entry during
        // the wait.
        const Stored<LeaderboardOverviewResponse> overviewTask = m_LeaderboardOverviewDict.at(category);
        const LeaderboardReply<LeaderboardOverviewResponse> overview = co_await overviewTask;
        // A null overview leaves the board's earlier top entries, if there are some, in place.
        if (overview)
            m_TopEntriesDict.insert_or_assign(category, m_LeaderboardManager.GetLeaderboardTopFewEntriesData(
                                                            category, overview->NumEntries));
    }
    RefreshUserSpecificCache();
    // Listeners hear this once the overviews have ended and the other requests have been started;
    // top entries and the player's rows may still be in flight.
    OnCacheRefreshed();
}

void LeaderboardManager::LeaderboardCache::RefreshUserSpecificCache() {
    if (!ScriptingDefineChecker::IsLeaderboardFeatureEnabled())
        return;
    m_userCacheID = m_LeaderboardManager.GetPlayerID();
    if (m_userCacheID->empty())
        return;
    LogLine("LEADER_BOARD_CACHE refreshing user cache " + *m_userCacheID);
    for (const Category category : m_LeaderboardIDs) {
        m_LocalEntriesDict.insert_or_assign(category,
                                            m_LeaderboardManager.GetLocalAreaData(category, std::nullopt));
        m_PlayerRankingDict.insert_or_assign(category,
                                             m_LeaderboardManager.GetPlayerCurrentRankingData(
                                                 category, m_LeaderboardManager.GetPlayerID(), std::nullopt));
    }
    m_LeaderboardBackendStats = m_LeaderboardManager.GetBackendStats();
}

void LeaderboardManager::LeaderboardCache::RefreshCacheForLoginChange(const std::string& accountId) {
    // An unset ID differs from every string, so the first login calls the refill. The refill reads
    // the player from the manager and not from accountId, so the manager must know the new account
    // by now.
    if (m_userCacheID != accountId)
        RefreshUserSpecificCache();
}

void LeaderboardManager::LeaderboardCache::ClearUserSpecificData() {
    // The empty ID makes the next login differ, even one by the same account, so its rows are
    // fetched again.
    m_userCacheID = "";
    m_LocalEntriesDict.clear();
    m_PlayerRankingDict.clear();
}

auto LeaderboardManager::LeaderboardCache::GetLeaderboardOverviewData(Category category) const
    -> std::optional<Stored<LeaderboardOverviewResponse>> {
    return Find(m_LeaderboardOverviewDict, category, "LEADER_BOARD cache miss on GetLeaderboardOverviewData");
}

auto LeaderboardManager::LeaderboardCache::GetLeaderboardStatus(Category category) const
    -> std::optional<Stored<LeaderboardStatusResponse>> {
    return Find(m_LeaderboardStatusDict, category, "LEADER_BOARD cache miss on GetLeaderboardStatus");
}

auto LeaderboardManager::LeaderboardCache::GetLeaderboardStatus() const
    -> std::optional<Stored<LeaderboardStatusResponse>> {
    if (!m_LeaderboardMainStatus)
        LogLine("LEADER_BOARD cache miss on GetLeaderboardMainStatus");
    return m_LeaderboardMainStatus;
}

auto LeaderboardManager::LeaderboardCache::GetLeaderboardTopFewEntriesData(Category category) const
    -> std::optional<Stored<LeaderboardResponse>> {
    return Find(m_TopEntriesDict, category, "LEADER_BOARD cache miss on GetLeaderboardTopFewEntriesData");
}

auto LeaderboardManager::LeaderboardCache::GetLocalAreaData(Category category) const
    -> std::optional<Stored<LeaderboardResponse>> {
    return Find(m_LocalEntriesDict, category, "LEADER_BOARD cache miss on GetLocalAreaData");
}

auto LeaderboardManager::LeaderboardCache::GetPlayerCurrentRankingData(Category category) const
    -> std::optional<Stored<LeaderboardResponseItem>> {
    return Find(m_PlayerRankingDict, category, "LEADER_BOARD cache miss on GetPlayerCurrentRankingData");
}

// Waits for the requests stored at the moment of the call; one stored later is not waited for.
Task<> LeaderboardManager::LeaderboardCache::IsCacheUpdating() const {
    std::vector<Task<>> pending;
    for (const auto& [category, task] : m_PlayerRankingDict)
        pending.push_back(WithoutResult(task));
    for (const auto& [category, task] : m_LocalEntriesDict)
        pending.push_back(WithoutResult(task));
    return WhenAll(std::move(pending));
}

void LeaderboardManager::LeaderboardCache::UpdatePlayerRankingCache(const LeaderboardChange& change,
                                                                    int gameMode) {
    // The mode's number is used directly as a category, so both enums must agree on these two
    // values.
    if (gameMode != int(GameModeType::Singleplayer) && gameMode != int(GameModeType::Multiplayer))
        return;
    const auto category = Category(gameMode);
    const auto found = m_PlayerRankingDict.find(category);
    // The order matters: the result is read only from a task that has succeeded, and even then it
    // can be null. A row still in flight is therefore not updated.
    if (found == m_PlayerRankingDict.end() || !found->second.IsSucceeded() || !found->second.Result()) {
        LoggingManager::LogWarning(LogFlags::Leaderboard, "Updating leaderboard Cache failed");
        return;
    }
    LogLine(fmt::format("Updating leaderboard response item  category {0}", ToString(category)));
    UpdateLeaderboardResponseItemFromScoreChange(change, *found->second.Result());
}

void LeaderboardManager::LeaderboardCache::UpdateLeaderboardResponseItemFromScoreChange(
    const LeaderboardChange& change, LeaderboardResponseItem& row) {
    // The new score is built from the change alone, so a start of 40 and a change of -3 give 37
    // whatever the row held, and applying the same change twice gives the same row.
    const int score = change.StartingScore + change.ScoreChange;
    LogLine(fmt::format("Updating leaderboard response item from score change - Old Score {0} - {1}",
                        row.Score, row.Ranking) +
            fmt::format("New Score {0} - {1}", score, change.UpdatedRank));
    row.Ranking = change.UpdatedRank;
    row.Score = score;
    row.Position = change.UpdatedPosition;
    row.GamesPlayedSinceReset = change.GamesPlayed;
}

void LeaderboardManager::LeaderboardCache::AddRankingListToCache(Category category,
                                                                 std::vector<LeaderboardRank> ranks) {
    // Each stored list has rising thresholds, whatever order the caller used; entries with equal
    // thresholds may land in either order.
    std::ranges::sort(ranks, {}, &LeaderboardRank::Threshold);
    m_LeaderboardRankListDictionary.insert_or_assign(category, std::move(ranks));
}

} // namespace Corvanta
