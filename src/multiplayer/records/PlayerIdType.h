#pragma once

#include "core/data/Enum.h"

#include <cstdint>

namespace Corvanta {

/// A seat. Per-seat tables are indexed by this number, so they have seven slots.
enum class PlayerIdType : uint8_t {
    Uninitialised,
    Player1,
    Player2,
    Player3,
    Player4,
    Player5,
    Spectator,
    MAX_PLAYERS = Player5,
    COUNT = Spectator,
};
BOOST_DESCRIBE_ENUM(PlayerIdType, Uninitialised, Player1, Player2, Player3, Player4, Player5, Spectator)

} // namespace Corvanta
