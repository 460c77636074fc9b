/*
 * Holds what the view states share: pointers to the game, log lines for the steps of a visit, and
 * the busy flag. Construct_Base must run before LocalPlayerId or IsCurrent, which follow those
 * pointers unchecked.
 */
#include "session/viewstates/GameViewState.h"

#include "core/Log.h"
#include "rules/state/LocalPlayerManager.h"
#include "session/GameViewManager.h"

namespace Corvanta {

void GameViewState::Construct_Base(GameState& gameState, GameManager& gameManager,
                                   GameViewManager& gameViewManager, LocalPlayerManager& localPlayerManager) {
    m_GameState = &gameState;
    m_GameManager = &gameManager;
    m_GameViewManager = &gameViewManager;
    m_LocalPlayerManager = &localPlayerManager;
}

void GameViewState::OnEnter() {
    Log::Info(fmt::format("OnEnter({0})", m_Type));
}

void GameViewState::OnExit() {
    Log::Info(fmt::format("OnExit({0})", m_Type));
}

void GameViewState::ShowGameStateUpdate() {
    Log::Info(fmt::format("ShowGameStateUpdate({0})", m_Type));
}

// A stopped task can no longer clear the busy flag at its own end, so it is cleared here.
void GameViewState::Reset() {
    StopAllTasks();
    m_IsBusy = false;
}

PlayerIdType GameViewState::LocalPlayerId() const {
    return m_LocalPlayerManager->PlayerId;
}

bool GameViewState::IsCurrent() const {
    return m_GameViewManager->CurrentViewState() == m_Type;
}

} // namespace Corvanta
