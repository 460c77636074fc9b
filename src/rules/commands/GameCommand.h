#pragma once

#include "core/time/DateTime.h"

#include <string>
#include <string_view>

namespace Corvanta {

class GameState;

/// One change to a game. Every device executes the same commands in the same order, so a command
/// uses nothing but its members, the state and the event's time.
///
/// It checks first and acts second. A refusal is no exception: it leaves a text in `ErrorDescription`,
/// asks for the `Error` view and changes nothing else.
class GameCommand {
public:
    virtual ~GameCommand() = default;

    /// The name of the class.
    virtual std::string_view Name() const = 0;

    /// The session compares these texts to hold back a move that was submitted twice.
    virtual std::string ToString() const { return std::string(Name()) + ": "; }

    virtual void Execute(GameState& state, DateTime eventTime) const = 0;

    /// Made for a player whose time ran out.
    bool m_ForcedMove = false;

protected:
    GameCommand() = default;
    GameCommand(const GameCommand&) = default;
    GameCommand& operator=(const GameCommand&) = default;
};

} // namespace Corvanta
