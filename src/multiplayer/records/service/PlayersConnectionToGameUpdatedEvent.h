#pragma once

#include <boost/describe.hpp>

#include <string>

namespace Corvanta::Plexor::Values {

/// Pushed by the service when a player connects to a game or drops out of it.
struct PlayersConnectionToGameUpdatedEvent {
    static constexpr std::string_view kJsonType =
        "Plexor.Values.PlayersConnectionToGameUpdatedEvent, Plexor.Client";

    std::string UserId, GameId;
    bool PlayerConnectedToGame = false;
};
BOOST_DESCRIBE_STRUCT(PlayersConnectionToGameUpdatedEvent, (), (UserId, GameId, PlayerConnectedToGame))

} // namespace Corvanta::Plexor::Values
