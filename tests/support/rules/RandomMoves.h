#pragma once

#include "rules/state/GameState.h"

namespace Corvanta {

/// The next command of a game that is created and not over, picked among those the move screens
/// would offer: ready signals and turn starts included. It leans towards claims, so that games end.
std::shared_ptr<GameCommand> ChooseRandomMove(const GameState& state, RandomNumberGenerator& chance,
                                              DateTime now);

} // namespace Corvanta
