#pragma once

#include "multiplayer/records/leaderboards/LeaderboardRecords.h"

namespace Corvanta::Server {

namespace Leaderboards = Lumora::Cloud::Shared::Application::VellowayLeaderboards;
// Declared one by one: the game has records of the same names, and the server's headers meet them in tests.
using Leaderboards::CorvantaBotRanking;
using Leaderboards::CorvantaGameMode;
using Leaderboards::CorvantaPlayerResult;
using Leaderboards::IsAccountSeat;
using Leaderboards::IsComputerSeat;
using Leaderboards::kWire;
using Leaderboards::LeaderboardChange;
using Leaderboards::LeaderboardErrorCode;
using Leaderboards::LeaderboardException;
using Leaderboards::LeaderboardGameInfoResponse;
using Leaderboards::LeaderboardInfo;
using Leaderboards::LeaderboardOverviewResponse;
using Leaderboards::LeaderboardRank;
using Leaderboards::LeaderboardResponse;
using Leaderboards::LeaderboardResponseItem;
using Leaderboards::LeaderboardStatisticsResponse;
using Leaderboards::LeaderboardStatusResponse;
using Leaderboards::ScoreSubmissionResponse;
using Leaderboards::ScoreSubmissionResponseMultiple;
using Boards = VLW::Leaderboard::Client::Constants::LeaderboardIds::Corvanta;

/// The ranks of both boards, from the lowest threshold up.
const std::vector<LeaderboardRank>& Ranks();
/// Its place in `Ranks`; 0 for a name that is none of them.
int RankIndex(std::string_view name);
/// The highest rank that `stars` reach.
const LeaderboardRank& RankFor(int stars);

/// Each score's place from 1: ties share the better place.
std::vector<int> PlacesOf(const std::vector<int>& scores);

/// What a place earns in a game of `seats`: +10 for the first down to -10 for the last, in even steps,
/// rounded half to even. A game of one seat earns nothing.
int StarsForPlace(int place, int seats);

/// An account's stars and rank on a board this season.
struct Standing {
    int Stars = 0;
    std::string Rank = Ranks().front().Name;
    int Grace = 0; ///< Games left in which the stars cannot fall below the rank's threshold.
};

/// After a game that earned `stars`: never below 0, nor below the rank's threshold while in grace. A
/// higher rank reached starts its grace; every counted game takes one off.
Standing AfterGame(const Standing& before, int stars);

/// Seasons of `Days` days from `Start`, each followed by a day's break; the next begins at the reset.
struct SeasonCalendar {
    DateTime Start;
    int Days = 28;

    /// From 1; the season is still the last one during its break, and the first before the start.
    int SeasonAt(DateTime now) const;
    DateTime EndOf(int season) const;
    /// When the season after it begins.
    DateTime ResetAfter(int season) const;
    bool IsInBreak(DateTime now) const { return now >= EndOf(SeasonAt(now)); }
};

} // namespace Corvanta::Server
