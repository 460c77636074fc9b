#pragma once

#include "session/viewstates/GameViewState.h"

namespace Corvanta {

class CorvantaCrashReport;
class IGameTable;

/// Reports a move that the rules refused. The session then replays the game, and it goes on.
class ErrorViewState : public GameViewState {
public:
    ErrorViewState(CorvantaCrashReport& crashReport)
        : GameViewState(GameViewStateType::Error), m_CrashReport(crashReport) {}
    void Construct(IGameTable* table) { m_Table = table; }

    void OnEnter() override;

private:
    CorvantaCrashReport& m_CrashReport;
    IGameTable* m_Table = nullptr;
};

} // namespace Corvanta
