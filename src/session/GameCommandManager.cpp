/*
 * Carries each event, or a whole history, first into the game state, then to the computer players
 * and last to the views, so the later ones read a state already up to date. LastProcessedEventId
 * is the cursor from which GameManager picks the next event.
 */
#include "session/GameCommandManager.h"

#include "ai/AIManager.h"
#include "ai/AutomateAIGames.h"
#include "core/Log.h"
#include "session/GameViewManager.h"

namespace Corvanta {

void GameCommandManager::Construct(GameViewManager& gameViewManager, GameState& gameState,
                                   AIManager& aiManager) {
    m_GameViewManager = &gameViewManager;
    m_GameState = &gameState;
    m_AIManager = &aiManager;
}

void GameCommandManager::Reset() {
    Log::Info("GameCommandManager.Reset()");
    m_GameState->Reset();
    m_AIManager->Reset();
    m_GameViewManager->Reset();
    // With -1, the next event looked for is 0.
    LastProcessedEventId = -1;
}

bool GameCommandManager::IsBusy() const {
    return m_GameViewManager->IsBusy();
}

void GameCommandManager::HandleGameCommand(const GameEventData& event) {
    m_GameState->UpdateGameState(event);
    OnEventExecuted(event);
    m_GameState->ResyncServerTime(event.EventTime);
    // Moved on before the computer players and views run, so an exception from them cannot make
    // the same event execute twice.
    LastProcessedEventId = event.EventId;

    m_AIManager->UpdateAI();
    if (AutomateAIGames::IsActive())
        m_AIManager->UpdateDebugStats();
    if (m_GameState->ShowUpdatesViewState != GameViewStateType::SkipViewUpdate)
        m_GameViewManager->ShowGameStateUpdate();
}

void GameCommandManager::Rebuild(const std::vector<GameEventData>& events, const Action& onStateRebuilt) {
    m_GameState->RebuildGameState(events);
    Invoke(onStateRebuilt);
    m_AIManager->RebuildAI(events);
    // The highest id counts, whatever the order of the list: ids 0, 1 and 2 give 2, and event 3
    // comes next.
    LastProcessedEventId =
        events.empty() ? -1 : std::ranges::max(events, {}, &GameEventData::EventId).EventId;
    Log::Info(fmt::format("LastProcessedEventId: {0} after rebuild", LastProcessedEventId));
    m_GameViewManager->Rebuild();
}

void GameCommandManager::HandleFatalError(std::exception_ptr exception) {
    m_GameViewManager->ShowFatalError(exception);
}

} // namespace Corvanta
