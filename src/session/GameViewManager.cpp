#include "session/GameViewManager.h"

#include "core/Log.h"
#include "core/async/Wait.h"
#include "rules/scoring/ScoreCalculator.h"
#include "rules/state/LocalPlayerManager.h"
#include "session/GameManager.h"
#include "session/IGameTable.h"
#include "session/viewstates/FatalErrorViewState.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {

using enum GameViewStateType;

void GameViewManager::Construct(GameManager& gameManager, GameState& gameState,
                                std::vector<GameViewState*> viewStates, IGameTable* table,
                                LocalPlayerManager& localPlayerManager, Container& container) {
    m_GameManager = &gameManager;
    m_GameState = &gameState;
    m_Table = table;
    m_LocalPlayerManager = &localPlayerManager;
    m_Container = &container;
    for (GameViewState* state : viewStates) {
        state->Construct_Base(gameState, gameManager, *this, localPlayerManager);
        m_GameViewStates[state->Type()] = state;
    }
}

void GameViewManager::Initialize() {
    BindDebugButtons();
    UpdateEveryFrame();
}

Task<> GameViewManager::UpdateEveryFrame() {
    while (true) {
        co_await NextFrame();
        try {
            if (IGameViewState* state = Find(m_CurrentGameViewState))
                state->Update();
        } catch (const std::exception& error) {
            Log::Mistake(fmt::format("The view state {0} failed: {1}", m_CurrentGameViewState, error.what()));
        }
    }
}

void GameViewManager::BindDebugButtons() {
    if (auto* debugUI = m_Container->TryResolve<UITools::BindingManager>("DebugUI")) {
        debugUI->SetButtonCallback("RefreshButton", WhileAlive(this, [this] { m_GameManager->Refresh(); }));
        debugUI->SetButtonCallback("EndGameButton", WhileAlive(this, [this] { EndGameEarly(); }));
    }
}

void GameViewManager::EndGameEarly() {
    ScoreCalculator::CalculateFinalScores(*m_GameState);
    m_GameState->AfterUpdatesViewState = GameOver;
    SetViewState(GameOver);
    m_GameManager->Refresh();
}

void GameViewManager::Reset() {
    m_CurrentGameViewState = Uninitialised;
    ApplyTheme();
}

PlayerIdType GameViewManager::GetLocalPlayer() const {
    return m_LocalPlayerManager->PlayerId;
}

bool GameViewManager::IsBusy() const {
    const IGameViewState* state = Find(m_CurrentGameViewState);
    return state && state->IsBusy();
}

void GameViewManager::Rebuild() {
    const GameViewStateType after = m_GameState->AfterUpdatesViewState;
    Log::Info(fmt::format("GameViewManager.Rebuild() - AfterState=={0}", after));
    // A game that has ended, or failed for good, is on its way out: redrawing the table would put the loading
    // panel over the scores or the error, and entering a turn state would take the player back into a game
    // that is over.
    if (m_CurrentGameViewState == FatalError || m_CurrentGameViewState == GameOver)
        return;

    // The redraw resets the hand, the piles and the board's highlights under the current state: a claim it
    // had begun, with the board dimmed around it, would be left standing over views that no longer hold it.
    // So the state is left and entered again, even when the replay ends in the same one, and every state's
    // playback still running is stopped, since it would move cards and trains that the redraw has already put
    // in place.
    ExitCurrent();
    StopPlayback();
    if (m_Table)
        m_Table->Rebuild();
    // A new game's first, empty fetch enters the waiting state, which is no step of the game's to remember.
    Enter(after, after != Uninitialised);
}

void GameViewManager::SetViewState(GameViewStateType type) {
    if (type == m_CurrentGameViewState || m_CurrentGameViewState == FatalError)
        return;
    ExitCurrent();
    Enter(type);
}

void GameViewManager::ShowGameStateUpdate() {
    SetViewState(m_GameState->ShowUpdatesViewState);
    if (IGameViewState* state = Find(m_CurrentGameViewState))
        state->ShowGameStateUpdate();
}

void GameViewManager::ShowFatalError(std::exception_ptr exception) {
    // The states are registered as the manager is built, so there is never a registry to build first.
    if (m_CurrentGameViewState == FatalError)
        return;
    ExitCurrent();
    StopPlayback();
    Enter(FatalError);
    if (auto* state = dynamic_cast<FatalErrorViewState*>(Find(FatalError)))
        state->SetException(exception);
}

IGameViewState* GameViewManager::Find(GameViewStateType type) const {
    return m_GameViewStates.contains(type) ? m_GameViewStates.at(type) : nullptr;
}

void GameViewManager::ExitCurrent() {
    if (IGameViewState* state = Find(m_CurrentGameViewState))
        state->OnExit();
}

void GameViewManager::Enter(GameViewStateType type, bool isRemembered) {
    m_CurrentGameViewState = type;
    if (IGameViewState* state = Find(type))
        state->OnEnter();
    else
        Log::Error(fmt::format("ERROR - GameViewState not found: {0}", type));
    if (isRemembered)
        m_ViewStateHistory.push_back(type);
    ApplyTheme();
}

void GameViewManager::StopPlayback() {
    for (const auto& [type, state] : m_GameViewStates)
        state->Reset();
}

void GameViewManager::ApplyTheme() {
    if (m_Table)
        m_Table->ApplyTheme();
}

} // namespace Corvanta
