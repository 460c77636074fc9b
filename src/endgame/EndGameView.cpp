#include "endgame/EndGameView.h"

namespace Corvanta {

void EndGameView::ShowEndGameView(const Tallies&, Action onComplete, const Rankings&) {
    Invoke(onComplete);
}

int EndGameView::GetPlayerPlace(PlayerIdType seat, const std::map<PlayerIdType, int>& scores,
                                const Tallies& tallies, bool isTiebreakerEnabled) {
    const auto isAhead = [&](PlayerIdType other) {
        if (scores.at(other) != scores.at(seat))
            return scores.at(other) > scores.at(seat);
        return isTiebreakerEnabled && tallies.Find(other) && tallies.Find(seat) &&
               tallies.at(other).LongestRouteLength > tallies.at(seat).LongestRouteLength;
    };
    int place = 1;
    for (const auto& [other, score] : scores)
        place += other != seat && isAhead(other);
    return place;
}

} // namespace Corvanta
