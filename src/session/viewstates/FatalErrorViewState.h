#pragma once

#include "session/viewstates/GameViewState.h"

namespace Corvanta::Plexor::Client {
class IOnlineGameEventAdapter;
}

namespace Corvanta {

class CorvantaCrashReport;
class ICurrentLobbyProvider;
class IGameExit;

/// Leaves a game that cannot go on. The front end explains why.
class FatalErrorViewState : public GameViewState {
public:
    FatalErrorViewState(IGameExit& exit, Plexor::Client::IOnlineGameEventAdapter& onlineGameEventAdapter,
                        ICurrentLobbyProvider& currentLobbyProvider, CorvantaCrashReport& crashReport)
        : GameViewState(GameViewStateType::FatalError),
          m_Exit(exit),
          m_OnlineGameEventAdapter(onlineGameEventAdapter),
          m_CurrentLobbyProvider(currentLobbyProvider),
          m_CrashReport(crashReport) {}

    void OnEnter() override;

    /// A player who was leaving anyway is told nothing.
    void SetException(std::exception_ptr exception);

private:
    IGameExit& m_Exit;
    Plexor::Client::IOnlineGameEventAdapter& m_OnlineGameEventAdapter;
    ICurrentLobbyProvider& m_CurrentLobbyProvider;
    CorvantaCrashReport& m_CrashReport;
    bool m_IsQuitRequested = false;
};

} // namespace Corvanta
