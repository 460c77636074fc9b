#pragma once

#include "rules/scoring/PlayerPointsTally.h"

#include <map>

namespace Corvanta::Placing {

using Scores = std::map<PlayerIdType, int>;
using Tallies = OrderedMap<PlayerIdType, PlayerPointsTally>;

// More points first; with the tiebreaker, then more completed tickets, then the longer trail.

/// Negative when `seat1` ranks ahead, positive when `seat2` does: -1, 0 or 1.
int Compare(PlayerIdType seat1, PlayerIdType seat2, const Scores& scores, const Tallies& tallies,
            bool isTiebreakerEnabled);

/// From 1. Seats that compare equal share a place: 1, 1, 3.
int PlaceOf(PlayerIdType seat, const Scores& scores, const Tallies& tallies, bool isTiebreakerEnabled);

} // namespace Corvanta::Placing
