/*
 * Holds what the playback states share: the computer player's pause, the toast that names a move,
 * the turn's analytics and the deck display. The derived states call these helpers from their own
 * routines, while Update keeps the timer going alongside. Analytics and toasts are optional, and
 * the helpers that use them return early when they are absent.
 */
#include "session/viewstates/playback/PlaybackViewState.h"

#include "ai/AIThinkingTime.h"
#include "app/analytics/CorvantaAnalytics.h"
#include "hud/popups/ToastManager.h"
#include "session/GameManager.h"
#include "session/timers/TurnTimerManager.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {

void PlaybackViewState::Construct_Playback(AIThinkingTime& thinkingTime, TurnTimerManager& turnTimer,
                                           CorvantaAnalytics* analytics) {
    m_AIThinkingTime = &thinkingTime;
    m_TurnTimerManager = &turnTimer;
    m_Analytics = analytics;
}

void PlaybackViewState::Update() {
    if (m_TurnTimerManager->IsTimedGame() && m_GameState->IsActingPlayerDisguisedAI())
        m_TurnTimerManager->UpdateTurnTimer();
}

bool PlaybackViewState::AreOpponentAnimationsEnabled() const {
    return m_GameManager->AreOpponentAnimationsEnabled();
}

Task<> PlaybackViewState::WaitForThinking() const {
    return m_AIThinkingTime->WaitIfNeeded(Type());
}

void PlaybackViewState::TellMove(PlayerIdType seat, std::string_view term, TermParameters parameters) const {
    constexpr float kMoveToastSeconds = 3;
    const LobbyUserData* user =
        m_GameState->LobbyData ? m_GameState->LobbyData->GetPlayerData(seat) : nullptr;
    // Returning here also leaves an open toast alone, as the forced close comes after this test.
    // For a spectator no seat is local, so every seat's move is told.
    if (IsLocal(seat) || !m_ToastManager || !user)
        return;
    parameters["PlayerName"] = user->GetDisplayName();
    // The move replaces the word that the turn has begun, which named the same player.
    m_ToastManager->ForceClose();
    m_ToastManager->ShowToast(std::string(term), std::move(parameters), {}, kMoveToastSeconds);
}

void PlaybackViewState::LogTurnComplete() const {
    if (!m_Analytics)
        return;
    AnalyticsEvent event("TurnComplete");
    // Both times are on the server's clock, so a wrong device clock does not distort the length of
    // the turn.
    const TimeSpan taken = m_GameState->UtcNowWithServerOffset() - m_GameState->GetTurnStartTimestamp();
    event.AddParameter("TimeTaken", taken.ToString());
    event.AddParameter("TurnTimerSetting", m_GameState->TimerMode());
    m_Analytics->LogEvent(event);
}

void PlaybackViewState::ShowTrainDeck(BindingManager& trainDeckUI) const {
    trainDeckUI.SetTextField("TrainCardsCount", fmt::format("{0}", m_GameState->PreReplenishCardCount));
    // With 3 cards left before a refill and 40 discards to shuffle in, the text reads 3 but the
    // panel is hidden.
    trainDeckUI.ShowSceneObject("Panel", m_GameState->NumDiscardsToReplenish == 0 &&
                                             !m_GameState->TrainCardDeck.IsEmpty());
}

} // namespace Corvanta
