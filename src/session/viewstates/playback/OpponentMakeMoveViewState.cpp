#include "session/viewstates/playback/OpponentMakeMoveViewState.h"

#include "app/text/LocKeys.h"
#include "core/Log.h"
#include "hud/popups/ToastManager.h"
#include "rules/commands/Commands.h"
#include "session/GameManager.h"
#include "session/timers/TurnTimerManager.h"

namespace Corvanta {

void OpponentMakeMoveViewState::OnEnter() {
    GameViewState::OnEnter();
    m_ForceMoved = false;
    m_IsBusy = false;
    Log::Info(fmt::format("OpponentMakeMove Last Action time {0}",
                          m_GameState->GetLastActionTimeStamp().ToString()));
    Log::Info(fmt::format("OpponentMakeMove OnEnter timestamp: {0}",
                          m_GameState->UtcNowWithServerOffset().ToString()));
    if (m_GameState->NumCardsDrawnThisTurn == 0)
        ShowWhoseTurn();
}

// The player's own turn says so in the toast; without a word here, the only sign of another's turn would
// be the frame round its panel. A computer's says that it is one, above all one that took an open seat at a
// public table under a person's name: the pause before its move is its thinking, not a person's.
void OpponentMakeMoveViewState::ShowWhoseTurn() {
    const LobbyPtr lobby = m_GameManager->LobbyData();
    const LobbyUserData* user = lobby ? lobby->GetPlayerData(m_GameState->CurrentPlayer()) : nullptr;
    if (user)
        m_ToastManager->ShowToast(user->IsAI() ? LocKeys::InGame::TEXT_TOAST_PLAYER_TURN_COMPUTER
                                               : LocKeys::InGame::TEXT_TOAST_PLAYER_TURN_OTHER,
                                  {{"PlayerName", user->GetDisplayName()}}, {}, kWhoseTurnSeconds);
}

void OpponentMakeMoveViewState::Update() {
    if (m_ForceMoved || !m_TurnTimerManager->IsTimedGame() || !m_Retry.IsDue())
        return;
    m_TurnTimerManager->HideTurnTimerUI();
    const PlayerIdType player = m_GameState->CurrentPlayer();
    if (!m_TurnTimerManager->CheckForceStartTurn(player))
        return;
    m_ForceMoved = true;
    Log::Warning(fmt::format("{0} took too long to register a TurnStartCommand, it can be due to their "
                             "PC/internet being slow (should be unlikely given the buffer) most likely they "
                             "have disconnected",
                             player));
    ForceStartTurn(player);
}

Task<> OpponentMakeMoveViewState::ForceStartTurn(PlayerIdType player) {
    // Every waiting device sends it; the service keeps the first.
    auto command = std::make_shared<TurnStartCommand>(player, m_GameState->UtcNowWithServerOffset());
    command->m_ForcedMove = true;
    if (!co_await m_GameManager->SubmitGameCommandForCurrentPlayerAsync(command)) {
        Log::Error("Force move failed, retrying");
        m_Retry.Refused();
        m_ForceMoved = false;
    }
}

} // namespace Corvanta
