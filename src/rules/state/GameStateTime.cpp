/*
 * Keeps the game's idea of server time, charges slow turns to a player's reserve and reads times
 * from the command history. `UpdateTimestamp` and `ResyncServerTime` store clock readings, and
 * `UtcNowWithServerOffset` combines them without asking the clock itself.
 */
#include "core/time/Clock.h"
#include "rules/state/GameState.h"

namespace Corvanta {

void GameState::UpdateTimestamp() {
    m_LatestRealTimeSinceStartup = Clock::SinceStartup();
}

void GameState::ResyncServerTime(DateTime serverTime) {
    m_LatestLocalResyncTime = Clock::SinceStartup();
    m_LastServerTime = serverTime;
}

DateTime GameState::UtcNowWithServerOffset() const {
    // The time stands still between calls of `UpdateTimestamp`. A resync at 10 s and a timestamp
    // at 12.5 s give the server time plus 2500 ms.
    const TimeSpan sinceResync = m_LatestRealTimeSinceStartup - m_LatestLocalResyncTime;
    return m_LastServerTime + TimeSpan::FromMilliseconds(std::nearbyint(sinceResync.TotalMilliseconds()));
}

int GameState::GetMaxNormalSecondsAllowedForState(GameViewStateType viewState) const {
    return DataProvider->m_TurnTimerData.GetTurnTime(TimerMode(), viewState);
}

int GameState::GetMaxReserveSecondsAllowedForState(GameViewStateType viewState) const {
    return DataProvider->m_TurnTimerData.GetReserveTurnTime(TimerMode(), viewState);
}

TimeSpan GameState::GetMaxNormalTimeAllowedForState(GameViewStateType viewState) const {
    return {GetMaxNormalSecondsAllowedForState(viewState) * TimeSpan::kTicksPerSecond};
}

TimeSpan GameState::GetMaxReserveTimeAllowedForState(GameViewStateType viewState) const {
    return {GetMaxReserveSecondsAllowedForState(viewState) * TimeSpan::kTicksPerSecond};
}

void GameState::UpdateReserveTimerForPlayer(PlayerIdType seat, DateTime eventTime,
                                            GameViewStateType viewState) {
    PlayerGameState& player = Player(seat);
    // Whole seconds count, and a started second is dropped.
    const int64_t elapsed = (eventTime - player.TurnStartTime).Ticks / TimeSpan::kTicksPerSecond;
    const int64_t overtime = elapsed - GetMaxNormalSecondsAllowedForState(viewState);
    if (overtime <= 0)
        return;
    // The charge is limited by the allowance for the view state and by what the player has left.
    // With 42 s elapsed, 30 s normal, 20 s allowed and 8 s left, overtime is 12 and 8 is taken.
    const int64_t cap = std::min(GetMaxReserveSecondsAllowedForState(viewState), player.ReserveTime);
    if (const int64_t used = std::min(overtime, cap); used >= 1)
        player.SubtractReserveTime(static_cast<int>(used));
}

void GameState::UpdateReserveTimerForCurrentPlayer(DateTime eventTime, GameViewStateType viewState) {
    UpdateReserveTimerForPlayer(CurrentPlayer(), eventTime, viewState);
}

DateTime GameState::GetTurnStartTimestamp() const {
    DateTime latest;
    for (const PlayerIdType seat : PlayerTurnOrder)
        latest = std::max(latest, GetTurnStartTimestamp(seat));
    return latest;
}

DateTime GameState::GetLastActionTimeStamp() const {
    const auto& history = GameCommandsHistory();
    if (history.empty())
        throw std::logic_error("No event has been executed yet");
    return history.back().EventTime;
}

DateTime GameState::GameCreatedCommandTimeStamp() const {
    const auto& history = GameCommandsHistory();
    // With no command yet, the latest possible time stands in, where `GetLastActionTimeStamp`
    // throws.
    return history.empty() ? DateTime::Max() : history.front().EventTime;
}

int GameState::GetUniqueGameStateReference() const {
    const int64_t ticks = GameCommandsHistory().empty() ? 0 : GetLastActionTimeStamp().Ticks;
    // Folds the upper half of the ticks into the lower, so both affect the result: 0x200000005
    // gives 5 ^ 2 = 7.
    return static_cast<int>(ticks ^ (ticks >> 32));
}

} // namespace Corvanta
