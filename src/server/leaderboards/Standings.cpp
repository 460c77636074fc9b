/*
 * Turns a finished game into leaderboard progress: scores become places, a place becomes stars,
 * and `AfterGame` adds the stars to a standing and settles its rank and grace. The lookups rely on
 * one fixed table whose thresholds ascend. The season arithmetic stands apart, working only from a
 * start and a length.
 */
#include "server/leaderboards/Standings.h"

#include <algorithm>

namespace Corvanta::Server {

const std::vector<LeaderboardRank>& Ranks() {
    static const std::vector<LeaderboardRank> ranks{
        {"Bronze", 0, 0},     {"Silver", 30, 3},   {"Gold", 80, 3},
        {"Platinum", 150, 3}, {"Emerald", 240, 3}, {"Sapphire", 350, 3},
    };
    return ranks;
}

int RankIndex(std::string_view name) {
    const auto& ranks = Ranks();
    const auto found = std::ranges::find(ranks, name, &LeaderboardRank::Name);
    return found == ranks.end() ? 0 : int(found - ranks.begin());
}

const LeaderboardRank& RankFor(int stars) {
    const auto& ranks = Ranks();
    const auto above = std::ranges::find_if(ranks, [&](const auto& rank) { return rank.Threshold > stars; });
    // For 100 stars the first higher threshold is Platinum's, so the step back gives Gold. From
    // the end it gives Sapphire, and negative stars still give Bronze.
    return *std::prev(above == ranks.begin() ? std::next(above) : above);
}

std::vector<int> PlacesOf(const std::vector<int>& scores) {
    std::vector<int> places;
    for (const int score : scores)
        places.push_back(1 + int(std::ranges::count_if(scores, [&](int other) { return other > score; })));
    return places;
}

int StarsForPlace(int place, int seats) {
    if (seats < 2)
        return 0;
    const int numerator = 10 * (seats + 1 - 2 * place), denominator = seats - 1;
    // Rounds the quotient half to even, with the remainder taken towards minus infinity.
    int quotient = numerator / denominator, remainder = numerator % denominator;
    if (remainder < 0) {
        --quotient;
        remainder += denominator;
    }
    // Place 2 of 9 is 60 / 8, 7 remainder 4: a tie on an odd quotient, so 8. Place 4 is 20 / 8, a
    // tie on an even one, so it stays 2.
    if (2 * remainder > denominator || (2 * remainder == denominator && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

Standing AfterGame(const Standing& before, int stars) {
    const LeaderboardRank& held = Ranks().at(RankIndex(before.Rank));
    const int floor = before.Grace > 0 ? held.Threshold : 0;
    Standing after{.Stars = std::max(before.Stars + stars, floor),
                   .Rank = held.Name,
                   .Grace = std::max(before.Grace - 1, 0)};
    const LeaderboardRank& reached = RankFor(after.Stars);
    // Bronze at 28 earning 5 reaches 33: Silver, with 3 games of grace. A drop can only happen
    // once grace was already 0, as the floor holds the stars at the threshold until then.
    if (reached.Threshold > held.Threshold)
        after.Grace = reached.GracePeriod;
    if (reached.Threshold != held.Threshold)
        after.Rank = reached.Name;
    return after;
}

int SeasonCalendar::SeasonAt(DateTime now) const {
    const TimeSpan cycle = TimeSpan::FromDays(Days + 1);
    // With 28 days the cycle is 29: day 28 is still season 1, in its break, and day 29 opens
    // season 2.
    return now < Start ? 1 : 1 + int((now - Start).Ticks / cycle.Ticks);
}

DateTime SeasonCalendar::EndOf(int season) const {
    return Start + TimeSpan::FromDays(double(season - 1) * (Days + 1) + Days);
}

DateTime SeasonCalendar::ResetAfter(int season) const {
    return Start + TimeSpan::FromDays(double(season) * (Days + 1));
}

} // namespace Corvanta::Server
