#pragma once

#include "rules/TrainColourType.h"
#include "rules/state/InlineList.h"

#include <vector>

namespace Corvanta {

/// A hand, a payment or a pile. Order matters: every search takes the first match.
using CardList = std::vector<TrainColourType>;

/// No track of any board is longer than this, so no claim pays more cards.
inline constexpr int kLongestTrack = 8;

/// The cards of one move, held in place by its command.
using CardsPaid = InlineList<TrainColourType, kLongestTrack>;

inline constexpr int kFaceUpCardCount = 5;

/// With more locomotives than this, the face-up cards are dealt anew.
inline constexpr int kMaxFaceUpLocos = 2;

/// The cards that are not locomotives, in the order in which searches try them.
inline constexpr TrainColourType kCardColours[] = {
    TrainColourType::Pink,   TrainColourType::Blue, TrainColourType::Green, TrainColourType::Yellow,
    TrainColourType::Orange, TrainColourType::Red,  TrainColourType::White, TrainColourType::Black,
};

} // namespace Corvanta
