#pragma once

#include "core/time/DateTime.h"

#include <boost/describe.hpp>

#include <string>

namespace Corvanta::Plexor::Values::Game {

/// One move of a game on the wire.
struct NetworkGameEvent {
    static constexpr std::string_view kJsonType = "Plexor.Values.Game.NetworkGameEvent, Plexor.Client";

    std::string GameId;
    DateTime TimestampUtc;
    std::string UserId;
    std::string Data; ///< The command, as JSON text.
    int EventId = 0;

    void UpdateEventId(int eventId) { EventId = eventId; }
    bool operator==(const NetworkGameEvent&) const = default;
};
BOOST_DESCRIBE_STRUCT(NetworkGameEvent, (), (GameId, TimestampUtc, UserId, Data, EventId))

} // namespace Corvanta::Plexor::Values::Game

namespace Corvanta {
using Plexor::Values::Game::NetworkGameEvent;
}
