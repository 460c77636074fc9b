#pragma once

#include "core/data/Enum.h"

#include <cstdint>

namespace Corvanta {

/// The colour of a card or a track. `Rainbow` is the locomotive. `Grey` is never a card: a grey track
/// takes any one colour.
BOOST_DEFINE_FIXED_ENUM_CLASS(TrainColourType, uint8_t, Uninitialised, Rainbow, Pink, Blue, Green, Yellow,
                              Orange, Red, White, Black, Grey)

} // namespace Corvanta
