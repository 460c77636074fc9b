#pragma once

#include "rules/commands/GameCommand.h"
#include "rules/state/GameState.h"

#include <optional>

namespace Corvanta {

/// The seat that a command is made for, as it names it; the current player's for a pass, and none for
/// what the table sends rather than a seat (the creation, a record of a player, the phones' victory screen).
std::optional<PlayerIdType> SeatOfCommand(const GameCommand& command, const GameState& state);

} // namespace Corvanta
