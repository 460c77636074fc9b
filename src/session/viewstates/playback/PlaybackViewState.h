#pragma once

#include "session/viewstates/GameViewState.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {

class AIThinkingTime;
class CorvantaAnalytics;
class ToastManager;
class TurnTimerManager;

/// Shows one executed event. It reads the state that the event has produced and never changes it; it is
/// busy from entry to completion, so that the session holds the next event back meanwhile.
///
/// A playback's routine belongs to the state and may still be animating after the state has handed over.
class PlaybackViewState : public GameViewState {
public:
    using GameViewState::GameViewState;

    /// In a timed game, a computer player who poses as a person keeps the turn timer running.
    void Update() override;

protected:
    void Construct_Playback(AIThinkingTime& thinkingTime, TurnTimerManager& turnTimer,
                            CorvantaAnalytics* analytics = nullptr);
    void Construct_Toasts(ToastManager& toasts) { m_ToastManager = &toasts; }

    PlayerIdType ActingPlayer() const { return m_GameState->ActingPlayerId; }
    bool IsLocal(PlayerIdType seat) const { return seat == LocalPlayerId(); }
    const PlayerGameState& PlayerOf(PlayerIdType seat) const { return m_GameState->Player(seat); }
    /// False on a companion player's phone, which shows another seat's move without its animation.
    bool AreOpponentAnimationsEnabled() const;

    /// The pause of a computer player who poses as a person, for this state.
    Task<> WaitForThinking() const;

    /// Says in the toast what another seat has done, with its name as "PlayerName", so that a move of the
    /// computer's is plain without opening its numbers. The player's own moves need no words.
    void TellMove(PlayerIdType seat, std::string_view term, TermParameters parameters = {}) const;

    /// Reports the local player's finished turn.
    void LogTurnComplete() const;

    /// The deck's count as it was before any refill; the deck shows only when it needed none and holds cards.
    void ShowTrainDeck(BindingManager& trainDeckUI) const;

    AIThinkingTime* m_AIThinkingTime = nullptr;
    TurnTimerManager* m_TurnTimerManager = nullptr;
    CorvantaAnalytics* m_Analytics = nullptr;
    ToastManager* m_ToastManager = nullptr;
};

} // namespace Corvanta
