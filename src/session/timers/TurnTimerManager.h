#pragma once

#include "core/Event.h"
#include "rules/state/GameState.h"
#include "session/timers/ITurnTimerView.h"

#include <set>

namespace Corvanta {

/// Counts a decision down in a timed game: first its normal time, then a slice of the player's reserve.
/// It goes by the server's clock, so that all devices agree on when a turn has expired.
class TurnTimerManager {
public:
    void Construct(GameState& gameState, ITurnTimerView& view);

    bool IsTimedGame() const;
    bool IsTimerRunning() const { return m_IsTimerRunning; }
    bool IsDefaultTimerFinished() const { return m_IsDefaultTimerFinished; }
    TurnTimerUIState CurrentTurnTimerState() const { return m_CurrentTurnTimerState; }
    /// The player whose decision is being timed.
    PlayerIdType TurnPlayerId() const { return m_TurnPlayerID; }
    /// Below zero once that part of the time is spent.
    TimeSpan NormalTimeLeft() const { return m_TurnAllowedTime - (Now() - m_TurnStart); }
    TimeSpan ReserveTimeLeft() const { return m_ReserveTimePerTurnAllowed + NormalTimeLeft(); }

    /// Starts timing a decision. `onFinished` runs once, when all its time is spent.
    void SetTurnTimerData(GameViewStateType viewState, PlayerIdType player, Action onFinished);

    /// The same for the current player, and only in a timed game.
    void ResetTurnTimerDataIfNeeded(GameViewStateType viewState, Action onFinished);
    void ResetTurnTimer();
    /// The player no longer plays in this game: nothing more is timed, so no time runs out to act on, and
    /// the clock leaves the screen.
    void StopForGood();

    /// Call it every frame.
    void UpdateTurnTimer();

    // These do nothing in an untimed game.
    void ShowTurnTimerUI(GameViewStateType viewState, PlayerIdType localPlayer);
    void HideTurnTimerUI();
    void UpdateAvatarQueueForInitialTickets(PlayerIdType localPlayer, GameViewStateType viewState);

    // Whether another device may act for a player.
    bool CheckForceMoveForPlayer(PlayerIdType player) const;
    bool CheckForceMoveForCurrentPlayer() const {
        return CheckForceMoveForPlayer(m_GameState->CurrentPlayer());
    }
    bool CheckForceStartTurn(PlayerIdType player) const;
    bool CheckInitialForceStartTurn() const;

    static TimeSpan GetReserveTimeAllowedForTurn(const PlayerGameState& player, const GameState& state,
                                                 GameViewStateType viewState);
    static TurnTimerAvatarDisplayStyle GetCurrentDisplayStyleForView(GameViewStateType viewState);
    /// Minutes and seconds under an hour, hours and minutes from then on.
    static std::string FormatForTimer(TimeSpan time);

    std::string DEBUG_GetData() const;

private:
    DateTime Now() const { return m_GameState->UtcNowWithServerOffset(); }

    void CountDownNormalTime();
    void CountDownReserveTime();
    void Alert(const std::string& soundId);
    void ReserveTimerFinished();

    GameState* m_GameState = nullptr;
    ITurnTimerView* m_HudView = nullptr;

    DateTime m_TurnStart;
    TimeSpan m_TurnAllowedTime, m_ReserveTimePerTurnAllowed, m_ReserveTimeTotalLeft;
    PlayerIdType m_TurnPlayerID = PlayerIdType::Uninitialised;
    int m_CurrentTurnNumber = -1;
    TurnTimerUIState m_CurrentTurnTimerState = TurnTimerUIState::Uninitialised;
    Action OnTimerFinished;
    bool m_IsTimerRunning = false, m_IsDefaultTimerFinished = false, m_CanPlaySfx = true, m_IsStopped = false;
    std::set<PlayerIdType> m_InitialPlayersReady;
};

} // namespace Corvanta
