#pragma once

#include "core/data/Lists.h"
#include "rules/Vocabulary.h"

namespace Corvanta {

using Seats = std::vector<PlayerIdType>;

/// The turn order, rotated to start `offset` places after the local player. A spectator gets it as it is.
inline Seats GetReorderedPlayerIDsForOffsetFromLocalPlayer(Seats seats, PlayerIdType localPlayer,
                                                           int offset) {
    if (localPlayer != PlayerIdType::Spectator && !seats.empty())
        std::ranges::rotate(seats, seats.begin() +
                                       (IndexOf(seats, localPlayer) + offset + Count(seats)) % Count(seats));
    return seats;
}

/// It ends with the local player.
inline Seats GetHudPanelOrder(const Seats& seats, PlayerIdType localPlayer) {
    return GetReorderedPlayerIDsForOffsetFromLocalPlayer(seats, localPlayer, 1);
}

inline Seats GetTurnTimerOrder(const Seats& seats, PlayerIdType localPlayer) {
    return GetReorderedPlayerIDsForOffsetFromLocalPlayer(seats, localPlayer, 0);
}

/// The stations that each player starts with.
inline constexpr int kStationsPerPlayer = 3;

} // namespace Corvanta
