#pragma once

#include "core/Event.h"
#include "endgame/leaderboards/LeaderboardManager.h"
#include "rules/scoring/PlayerPointsTally.h"

namespace Corvanta {

/// The reveal of the final scores, category by category, before the victory screen.
// TODO: Animate the reveal of the scores; until then it is skipped and the victory screen comes at once.
class EndGameView {
public:
    using Tallies = OrderedMap<PlayerIdType, PlayerPointsTally>;
    using Rankings = std::vector<LeaderboardManager::LeaderboardRankScore>;

    void ShowEndGameView(const Tallies& finalScores, Action onComplete, const Rankings& rankings);

    /// From 1. Seats with equal points share a place, unless the tiebreaker tells them apart.
    static int GetPlayerPlace(PlayerIdType seat, const std::map<PlayerIdType, int>& scores,
                              const Tallies& tallies, bool isTiebreakerEnabled);
};

} // namespace Corvanta
