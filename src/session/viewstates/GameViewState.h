#pragma once

#include "core/async/Task.h"
#include "rules/state/GameState.h"

namespace Corvanta {

class GameManager;
class GameViewManager;
class LocalPlayerManager;

/// One phase of a turn as the player sees it: it plays an event back, or takes a decision.
class IGameViewState {
public:
    virtual ~IGameViewState() = default;

    virtual GameViewStateType Type() const = 0;

    virtual void OnEnter() = 0;
    virtual void Update() = 0;
    virtual void OnExit() = 0;

    /// Follows `OnEnter` for a newly executed event, and comes alone if the state was already current.
    virtual void ShowGameStateUpdate() = 0;

    /// While the current state is busy, no further event is executed.
    virtual bool IsBusy() const = 0;

    /// Drops whatever the state is still playing back.
    virtual void Reset() = 0;
};

/// There is one instance of each for the whole game, so `OnEnter` must reset what belongs to one visit.
/// Its tasks outlive `OnExit`; a rebuild, a fatal error and the end of the scene stop them.
class GameViewState : public IGameViewState, public TaskOwner {
public:
    explicit GameViewState(GameViewStateType type) : m_Type(type) {}

    /// Called by the machine, so that a state's own `Construct` need not ask for these.
    void Construct_Base(GameState& gameState, GameManager& gameManager, GameViewManager& gameViewManager,
                        LocalPlayerManager& localPlayerManager);

    GameViewStateType Type() const final { return m_Type; }
    bool IsBusy() const final { return m_IsBusy; }

    void OnEnter() override;
    void Update() override {}
    void OnExit() override;
    void ShowGameStateUpdate() override;
    void Reset() override;

protected:
    PlayerIdType LocalPlayerId() const;
    bool IsCurrent() const;

    bool m_IsBusy = false;
    GameState* m_GameState = nullptr;
    GameManager* m_GameManager = nullptr;
    GameViewManager* m_GameViewManager = nullptr;
    LocalPlayerManager* m_LocalPlayerManager = nullptr;

private:
    GameViewStateType m_Type;
};

} // namespace Corvanta
