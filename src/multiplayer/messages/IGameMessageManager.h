#pragma once

#include "core/Event.h"
#include "core/async/Task.h"
#include "rules/commands/GameEventData.h"

#include <vector>

namespace Corvanta {

/// The road that a game's moves travel, whether the game is local or online.
class IGameMessageManager {
public:
    virtual ~IGameMessageManager() = default;

    /// Every accepted move of every game, with its game's id. That includes this device's own moves.
    Event<const std::string&, const GameEventData&> OnGameEventReceived;

    /// Fails with `ConflictingGameEventIdException` unless the event's id is its game's next one.
    virtual Task<> SendGameCommandAsync(GameEventData gameEvent) = 0;
    virtual Task<> SendGameCommandForAnotherPlayerAsync(std::string submitterUserId,
                                                        GameEventData gameEvent) = 0;

    /// All the game's moves, by id. A local game's are there at once. The task fails if a move cannot be
    /// read or the request fails, and is cancelled by a time-out; retrying is up to the caller.
    virtual Task<std::vector<GameEventData>> GetEvents(std::string gameId) = 0;
};

} // namespace Corvanta
