#pragma once

#include "core/Event.h"
#include "core/async/Task.h"
#include "core/time/DateTime.h"
#include "multiplayer/records/LobbyData.h"

#include <optional>

namespace Corvanta {

/// A player's row of a leaderboard.
struct LeaderboardResponseItem {
    int Score = 0;
    int Position = 0;
    std::string Ranking; ///< The name of the rank the score reaches.
    int GamesPlayedSinceReset = 0;
};

/// A board's season as the lobby shows it: its name and the time it has left.
struct LeaderboardOverviewData {
    std::string SeasonName;
    TimeSpan TimeLeft;
};

/// A rank of a leaderboard and the score from which it holds.
struct LeaderboardRank {
    std::string Name;
    int Threshold = 0;
};

// TODO: Fetch rankings and submit results. Until then no game is ranked and nobody has a rating.
class LeaderboardManager {
public:
    enum class LeaderboardCategory { Unknown, SinglePlayer, Multiplayer, SinglePlayerHoF, MultiplayerHoF };

    struct LeaderboardRankScore {
        Corvanta::PlayerIdType PlayerIdType;
    };

    /// Where a score stands between its rank and the next.
    struct RankProgress {
        LeaderboardRank Current, Next;
        float Fraction = 0; ///< Of the way from the current rank's threshold to the next one's; 0 at the top.
        bool IsTopRank = false;
    };

    /// Raised when the cached rankings have been fetched again.
    Event<> OnCacheRefreshed;
    /// The category the player looked at last.
    LeaderboardCategory m_CurrentCategoryPreference = LeaderboardCategory::Unknown;

    static bool IsRankedLobbyGame(bool /*isHubLoggedIn*/, const LobbyData&) { return false; }
    static bool IsRankedMatch(GameModeType, const LobbyData&) { return false; }
    bool IsLoggedInAndOnline() const { return IsHubLoggedIn() && IsOnline(); }
    bool IsHubLoggedIn() const { return false; }
    bool IsOnline() const { return false; }

    void RefreshCache() {}
    Task<std::optional<LeaderboardResponseItem>> GetPlayerCurrentRankingDataFromCache(LeaderboardCategory) {
        return CompletedTask(std::optional<LeaderboardResponseItem>());
    }
    /// The ranks of the category, lowest first.
    Task<std::optional<std::vector<LeaderboardRank>>> GetRankingList(LeaderboardCategory) {
        return CompletedTask(std::optional<std::vector<LeaderboardRank>>());
    }
    /// A season's row of the player; no season means the current one.
    Task<std::optional<LeaderboardResponseItem>> GetPlayerCurrentRankingData(LeaderboardCategory,
                                                                             std::optional<int> /*season*/) {
        return CompletedTask(std::optional<LeaderboardResponseItem>());
    }
    /// The season of the board, as last fetched; none before the first fetch.
    std::optional<LeaderboardOverviewData> GetLeaderboardOverviewDataFromCache(LeaderboardCategory) const {
        return std::nullopt;
    }
    /// The later of the two categories' current seasons; -1 while unknown.
    Task<int> GetCurrentSeasonNumber() { return CompletedTask(-1); }

    static RankProgress GetPercentageOnCurrentRank(const std::string& rankName, int score,
                                                   const std::vector<LeaderboardRank>& ranks);
    static bool TookPartInSeason(const std::optional<LeaderboardResponseItem>& result) {
        return result && result->GamesPlayedSinceReset > 0;
    }
    /// A failed request, in the form of its kind: the hub's with the caller's text, the others without.
    static void LogLeaderboardException(const std::exception_ptr& error, const std::string& hubContext);

    /// Once per install, forgets the scores that older versions kept to send later.
    void RunLeaderboardPendingStorageCheckAndCleardown();

    void ResignGame(const LobbyData&, PlayerIdType) {}
};

} // namespace Corvanta
