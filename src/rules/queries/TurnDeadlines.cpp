/*
 * Works out deadlines as points in time from timestamps kept in the game state, reading no clock
 * and changing nothing. A decision counts from the turn's start, a turn's start from the last
 * action, and the first turn's start from the game's creation.
 */
#include "rules/queries/TurnDeadlines.h"

namespace Corvanta::TurnDeadlines {
namespace {

constexpr auto kFirstTurnStartGrace = TimeSpan::FromSeconds(15), kTurnStartGrace = TimeSpan::FromSeconds(10);
constexpr auto kAbsentPlayerTurnStartGrace = TimeSpan::FromSeconds(3);

} // namespace

bool IsTimed(const GameState& state) {
    return state.LobbyData && state.LobbyData->IsMultiplayer() && state.TimerMode() != GameSpeed::Unlimited;
}

// The smaller of the two wins: a cap of 20 s with 45 s in reserve gives 20 s, with 5 s in reserve
// 5 s.
TimeSpan ReserveForTurn(const PlayerGameState& player, const GameState& state, GameViewStateType viewState) {
    return std::min(state.GetMaxReserveTimeAllowedForState(viewState),
                    TimeSpan::FromSeconds(player.ReserveTime));
}

DateTime Decision(const GameState& state, PlayerIdType seat) {
    const GameViewStateType viewState = state.AfterUpdatesViewState;
    return state.GetTurnStartTimestamp() + state.GetMaxNormalTimeAllowedForState(viewState) +
           ReserveForTurn(state.Player(seat), state, viewState);
}

DateTime TurnStart(const GameState& state, PlayerIdType seat) {
    const bool isAbsent = state.Player(seat).ForcedMovesInRow > 0;
    return state.GetLastActionTimeStamp() + (isAbsent ? kAbsentPlayerTurnStartGrace : kTurnStartGrace);
}

DateTime FirstTurnStart(const GameState& state) {
    return state.GameCreatedCommandTimeStamp() + kFirstTurnStartGrace;
}

} // namespace Corvanta::TurnDeadlines
