#pragma once

#include "core/Event.h"
#include "rules/commands/GameEventData.h"

namespace Corvanta {

class AIManager;
class GameState;
class GameViewManager;

/// The one road by which events change the game state. It tells the computer players and the views, and
/// leaves it to `GameManager` which event is next.
class GameCommandManager {
public:
    int LastProcessedEventId = -1;

    /// Raised before the computer players or the views hear of the event. The debug overlay listens.
    Event<const GameEventData&> OnEventExecuted;

    void Construct(GameViewManager& gameViewManager, GameState& gameState, AIManager& aiManager);

    void Reset();
    bool IsBusy() const;

    /// A refused event counts as executed.
    void HandleGameCommand(const GameEventData& event);

    /// `onStateRebuilt` may still adjust the state before anybody else sees it.
    void Rebuild(const std::vector<GameEventData>& events, const Action& onStateRebuilt = {});

    void HandleFatalError(std::exception_ptr exception);

private:
    GameViewManager* m_GameViewManager = nullptr;
    GameState* m_GameState = nullptr;
    AIManager* m_AIManager = nullptr;
};

} // namespace Corvanta
