#pragma once

#include "rules/commands/GameCommand.h"

#include <memory>

namespace Corvanta {

/// A command with its place in a game. The first event has the id 0: the service takes an event only
/// when its id is the number of events that it already holds, and stored games are numbered so.
struct GameEventData {
    std::string GameId;
    std::string UserId;
    DateTime EventTime;
    std::shared_ptr<const Corvanta::GameCommand> GameCommand;
    int EventId = 0;

    std::string ToString() const {
        return std::to_string(EventId) + " " + EventTime.ToString("MM/dd/yyyy hh:mm:ss.fff") + ": " +
               GameCommand->ToString();
    }

    void DEBUG_SetFakeGameId(std::string gameId) { GameId = std::move(gameId); }
};

} // namespace Corvanta
