#pragma once

#include "core/data/OrderedMap.h"
#include "rules/Vocabulary.h"
#include "rules/scoring/EndGamePoints.h"

#include <memory>
#include <memory_resource>

namespace Corvanta {

BOOST_DEFINE_ENUM_CLASS(ScoreBarCategory, Carriages, Tickets, Bonuses)

namespace ScoreCalculator {

/// The tracks that a player's stations borrow, and the tickets that only they complete.
struct StationScoreData {
    std::vector<Route> StationRouteAssignments;
    std::vector<std::string> CompletedTickets;
};

} // namespace ScoreCalculator

/// Where the lines of the final scores are kept: the memory of those let go serves the next, so that a game
/// is scored without asking for any once as many lines have been scored before. A line is let go by
/// whichever thread holds it last, so the pool is shared and never destroyed.
std::pmr::memory_resource& EndGamePointsMemory();

/// One player's final score, line by line.
struct PlayerPointsTally {
    PlayerPointsTally(PlayerIdType seat, int basePoints, int longestRouteLength)
        : PlayerId(seat), BasePoints(basePoints), LongestRouteLength(longestRouteLength) {}

    PlayerIdType PlayerId;
    int BasePoints; ///< Scored during play.
    std::vector<std::shared_ptr<const EndGamePoints>> Points;
    int LongestRouteLength;
    ScoreCalculator::StationScoreData StationScoreData;
    OrderedMap<ScoreBarCategory, int> ScoreBarValues; ///< Filled by the score screen as it reveals the lines.

    template <std::derived_from<EndGamePoints> Line>
    void Add(Line line) {
        Points.push_back(std::allocate_shared<Line>(
            std::pmr::polymorphic_allocator<Line>(&EndGamePointsMemory()), std::move(line)));
    }

    /// The total stops at 0 after every line, so lost tickets cannot eat the bonuses that follow them.
    int GetPointTotal() const {
        int total = BasePoints;
        for (const auto& line : Points)
            total = std::max(0, total + line->Change);
        return total;
    }

    int GetScoreForCategory(ScoreBarCategory category) const {
        const int* value = ScoreBarValues.Find(category);
        return value ? *value : 0;
    }
    void SetScoreForCategory(ScoreBarCategory category, int value) { ScoreBarValues[category] = value; }
};

} // namespace Corvanta
