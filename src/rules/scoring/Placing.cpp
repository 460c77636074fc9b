/*
 * Ranks the seats of a finished game by comparing them in pairs. The later criteria are consulted
 * only on a tie, and a place is found by counting the seats ahead, so nothing is sorted.
 */
#include "rules/scoring/Placing.h"

#include "rules/scoring/EndGamePoints.h"

#include <algorithm>

namespace Corvanta::Placing {
namespace {

// Tickets completed through stations count too, as their lines carry the same source.
int CompletedTickets(const PlayerPointsTally& tally) {
    return int(std::ranges::count_if(tally.Points, [](const auto& line) {
        return line->Source == EndGamePoints::PointsSource::CompletedTickets;
    }));
}

int Sign(int value) {
    return (value > 0) - (value < 0);
}

} // namespace

int Compare(PlayerIdType seat1, PlayerIdType seat2, const Scores& scores, const Tallies& tallies,
            bool isTiebreakerEnabled) {
    // Seat 2 minus seat 1: 120 against 110 gives Sign(-10), so -1 and seat 1 leads. The tallies
    // are not looked up unless the scores tie with the tiebreaker on.
    if (const int byScore = Sign(scores.at(seat2) - scores.at(seat1)); byScore != 0 || !isTiebreakerEnabled)
        return byScore;
    const PlayerPointsTally &tally1 = tallies.at(seat1), &tally2 = tallies.at(seat2);
    if (const int byTickets = Sign(CompletedTickets(tally2) - CompletedTickets(tally1)); byTickets != 0)
        return byTickets;
    return Sign(tally2.LongestRouteLength - tally1.LongestRouteLength);
}

int PlaceOf(PlayerIdType seat, const Scores& scores, const Tallies& tallies, bool isTiebreakerEnabled) {
    int place = 1;
    for (const auto& [other, score] : scores)
        place += other != seat && Compare(seat, other, scores, tallies, isTiebreakerEnabled) > 0;
    return place;
}

} // namespace Corvanta::Placing
