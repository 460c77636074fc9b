#pragma once

#include "rules/state/GameState.h"

namespace Corvanta {

/// The next command of a game that is created and not over, picked among those the move screens
/// would offer: ready signals and turn starts included. It leans towards claims, so that games end.
std::shared_ptr<GameCommand> ChooseRandomMove(const GameState& state, RandomNumberGenerator& chance,
                                              DateTime now);

/// The next command of a game drawn out as long as legal moves that change it can make it: every card is
/// drawn while one can be, from the deck first, tickets are drawn while there are any and the fewest kept,
/// stations are built, the shortest tracks are claimed, and a tunnel is paid for whenever the hand can (one
/// given up changes nothing but the discards, and could be tried again for ever).
std::shared_ptr<GameCommand> ChooseDrawnOutMove(const GameState& state, RandomNumberGenerator& chance,
                                                DateTime now);

} // namespace Corvanta
