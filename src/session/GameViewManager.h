#pragma once

#include "core/Container.h"
#include "session/viewstates/GameViewState.h"

#include <map>

namespace Corvanta {

class IGameTable;

/// The view-state machine. The rules name, for every event, the state that shows it and the one that
/// follows; the machine enters the first, and each state moves on by itself.
class GameViewManager : public IInitializable, public TaskOwner {
public:
    void Construct(GameManager& gameManager, GameState& gameState, std::vector<GameViewState*> viewStates,
                   IGameTable* table, LocalPlayerManager& localPlayerManager, Container& container);
    void Initialize() override;

    /// Back to `Uninitialised`, with no state told.
    virtual void Reset();

    virtual bool IsLocalPlayer(PlayerIdType seat) const { return seat == GetLocalPlayer(); }
    PlayerIdType GetLocalPlayer() const;

    virtual bool IsBusy() const;

    /// Redraws every view, and enters afresh the state that follows the last event.
    virtual void Rebuild();

    /// Does nothing for the current state, or after a fatal error. A state may call it from `OnEnter`.
    virtual void SetViewState(GameViewStateType type);

    /// Shows the event that was just executed.
    virtual void ShowGameStateUpdate();

    /// Ends the game. Only the first error counts.
    void ShowFatalError(std::exception_ptr exception);

    GameViewStateType CurrentViewState() const { return m_CurrentGameViewState; }
    bool HasShownViewState(GameViewStateType type) const { return Contains(m_ViewStateHistory, type); }

private:
    Task<> UpdateEveryFrame();
    void BindDebugButtons();
    void EndGameEarly();

    IGameViewState* Find(GameViewStateType type) const;
    void ExitCurrent();
    void Enter(GameViewStateType type, bool isRemembered = true);
    void StopPlayback();
    void ApplyTheme();

    GameViewStateType m_CurrentGameViewState = GameViewStateType::Uninitialised;
    std::map<GameViewStateType, IGameViewState*> m_GameViewStates;
    std::vector<GameViewStateType> m_ViewStateHistory;

    GameManager* m_GameManager = nullptr;
    GameState* m_GameState = nullptr;
    IGameTable* m_Table = nullptr;
    LocalPlayerManager* m_LocalPlayerManager = nullptr;
    Container* m_Container = nullptr;
};

} // namespace Corvanta
