#pragma once

#include "core/data/Json.h"
#include "core/data/OrderedMap.h"
#include "multiplayer/records/leaderboards/LeaderboardRecords.h"

namespace Corvanta {

/// An entry of a usage table.
struct NameCount {
    std::string Name;
    int Count = 0;
};

/// The signed-in account's own history of play: the whole of this game's hub cloud save.
struct LeaderboardStats {
    using Counts = OrderedMap<std::string, int>;

    /// The entry used most; of equals, the one added first. An empty table gives an empty name and -1.
    static NameCount GetMostCommonlyUsed(const Counts& counts) {
        NameCount best{"", -1};
        for (const auto& [name, count] : counts)
            if (count > best.Count)
                best = {name, count};
        return best;
    }
    int GetTotalGamesPlayed() const {
        int total = 0;
        for (const auto& [mode, count] : GameModePlayedTimes)
            total += count;
        return total;
    }
    double GetTicketCompletionRate() const {
        return AllTicketsChosenCount < 1 ? 0 : double(TotalTicketsCompleted) / AllTicketsChosenCount;
    }
    /// A half goes to the even neighbour.
    int GetAverageTicketsCompletedPerGame() const;
    NameCount GetMostCommonlyVisitedCity() const { return GetMostCommonlyUsed(CityVisitCounts); }
    NameCount GetFavouriteCharacter() const { return GetMostCommonlyUsed(CharacterUsageCounts); }
    NameCount GetFavouriteColour() const { return GetMostCommonlyUsed(ColourUsageCounts); }
    NameCount GetFavouriteMap() const { return GetMostCommonlyUsed(MapUsageCounts); }
    NameCount GetFavouriteLocomotive() const { return GetMostCommonlyUsed(LocomotiveUsageCounts); }
    NameCount GetFavouriteCarriage() const { return GetMostCommonlyUsed(CarriageUsageCounts); }
    NameCount GetMostCommonlyPlayedGameMode() const { return GetMostCommonlyUsed(GameModePlayedTimes); }
    NameCount GetFavouriteTicket() const { return GetMostCommonlyUsed(MapTicketCompletionCounts); }

    double TotalHoursPlayed = 0;
    int TotalTicketsCompleted = 0;
    int TotalGamesWon = 0;
    int TotalGamesPlayedMP = 0;
    int TotalGamesPlayedSP = 0;
    int TotalGamesWonMP = 0;
    int TotalGamesWonSP = 0;
    Counts GameModePlayedTimes; ///< By game mode name; only games of a lobby that can be ranked.
    Counts TicketCompletionCounts;
    Counts MapTicketCompletionCounts; ///< By map name, ":", ticket id.
    int AllTicketsChosenCount = 0;
    Counts CityVisitCounts;
    int LongestRouteCount = 0;
    double LongestRouteCurrentAverage = 0;
    Counts CharacterUsageCounts;
    Counts ColourUsageCounts;
    Counts MapUsageCounts;
    Counts LocomotiveUsageCounts;
    Counts CarriageUsageCounts;
    double AverageScore = 0;
    int AverageScoreCount = 0;
    Counts MapHighScores;
    std::optional<Lumora::Cloud::Shared::Application::VellowayLeaderboards::LeaderboardStatisticsResponse>
        BackendStatistics;
    OrderedMap<int, bool> SeenSeasonPopup; ///< Seasons whose end has been shown.
    int64_t LastSaveTimeUTC = 0;           ///< A file time: 100 ns steps since 1601 in UTC.
};
BOOST_DESCRIBE_STRUCT(LeaderboardStats, (),
                      (TotalHoursPlayed, TotalTicketsCompleted, TotalGamesWon, TotalGamesPlayedMP,
                       TotalGamesPlayedSP, TotalGamesWonMP, TotalGamesWonSP, GameModePlayedTimes,
                       TicketCompletionCounts, MapTicketCompletionCounts, AllTicketsChosenCount,
                       CityVisitCounts, LongestRouteCount, LongestRouteCurrentAverage, CharacterUsageCounts,
                       ColourUsageCounts, MapUsageCounts, LocomotiveUsageCounts, CarriageUsageCounts,
                       AverageScore, AverageScoreCount, MapHighScores, BackendStatistics, SeenSeasonPopup,
                       LastSaveTimeUTC))

} // namespace Corvanta
