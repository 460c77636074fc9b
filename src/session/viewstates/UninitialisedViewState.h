#pragma once

#include "session/viewstates/GameViewState.h"

namespace Corvanta {

class IGameTable;
class InGameConnectionManager;
class InGameFTUE;

/// Creates the game. That is the lobby owner's job; should that device be slow, the others step in one
/// after another, and the service keeps the first.
class UninitialisedViewState : public GameViewState {
public:
    static constexpr float RoundRobinDelay = 3, RoundRobinInterval = 1;

    UninitialisedViewState() : GameViewState(GameViewStateType::Uninitialised) {}
    void Construct(InGameFTUE& inGameFtue, IGameTable* table, InGameConnectionManager* connectionManager);

    void OnEnter() override;
    void Update() override;
    void OnExit() override;

private:
    Task<> SendCreateGameCommand();

    InGameFTUE* m_InGameFtue = nullptr;
    IGameTable* m_Table = nullptr;
    InGameConnectionManager* m_InGameConnectionManager = nullptr;
    float m_ForceStartTimer = 0;
};

} // namespace Corvanta
