#pragma once

#include "rules/state/GameState.h"

/// When a seat's decision or turn start is overdue, so that any device may make it in the seat's place.
/// Every device's timers and the server count by these, each on the server's time.
namespace Corvanta::TurnDeadlines {

/// An online game with a timer.
bool IsTimed(const GameState& state);

/// The part of the seat's reserve that the decision of `viewState` may use.
TimeSpan ReserveForTurn(const PlayerGameState& player, const GameState& state, GameViewStateType viewState);

/// The end of the decision that the state waits for, from the latest start of a turn, for `seat`: the
/// decision's normal time and its share of the seat's reserve.
DateTime Decision(const GameState& state, PlayerIdType seat);

/// After the last move, a turn's start waits for its player 10 s, or 3 s for a player whose move was
/// forced the turn before.
DateTime TurnStart(const GameState& state, PlayerIdType seat);

/// The first turn's start, 15 s after the game was created.
DateTime FirstTurnStart(const GameState& state);

} // namespace Corvanta::TurnDeadlines
