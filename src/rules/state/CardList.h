#pragma once

#include "rules/TrainColourType.h"

#include <vector>

namespace Corvanta {

/// A hand, a payment or a pile. Order matters: every search takes the first match.
using CardList = std::vector<TrainColourType>;

inline constexpr int kFaceUpCardCount = 5;

/// With more locomotives than this, the face-up cards are dealt anew.
inline constexpr int kMaxFaceUpLocos = 2;

/// The cards that are not locomotives, in the order in which searches try them.
inline constexpr TrainColourType kCardColours[] = {
    TrainColourType::Pink,   TrainColourType::Blue, TrainColourType::Green, TrainColourType::Yellow,
    TrainColourType::Orange, TrainColourType::Red,  TrainColourType::White, TrainColourType::Black,
};

} // namespace Corvanta
