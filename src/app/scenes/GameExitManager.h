/*
 * Declares the object that screens and game code use to leave a game, and that remembers whether
 * leaving has begun. It works on services held by reference, which it does not own and which must
 * outlive it. ResignGame starts a task and returns at once, so its caller learns nothing of the
 * outcome.
 */
#pragma once

#include "core/async/Task.h"
#include "frontend/start/FrontEndSetupInformation.h"
#include "session/IGameExit.h"

namespace Corvanta::Plexor::Client {
class IOnlineGameEventAdapter;
}

namespace Corvanta {

class FTUEStorage;
class ICurrentLobbyProvider;
class ILobbyManager;
class LocalPlayerManager;
class OfflineGameMessageManager;
class SceneLoader;

/// The one way out of a running game.
class GameExitManager : public IGameExit, public TaskOwner {
public:
    GameExitManager(SceneLoader& sceneLoader, ILobbyManager& lobbyManager,
                    ICurrentLobbyProvider& currentLobby,
                    Plexor::Client::IOnlineGameEventAdapter& onlineAdapter,
                    FrontEndSetupInformation& setupInformation, LocalPlayerManager& localPlayer,
                    FTUEStorage& ftueStorage, OfflineGameMessageManager& offlineMessages)
        : m_SceneLoader(sceneLoader),
          m_LobbyManager(lobbyManager),
          m_CurrentLobbyProvider(currentLobby),
          m_OnlineGameEventAdapter(onlineAdapter),
          m_FrontEndSetupInformation(setupInformation),
          m_LocalPlayerManager(localPlayer),
          m_FtueStorage(ftueStorage),
          m_OfflineGameMessageManager(offlineMessages) {}

    // Turns true as soon as an exit or a resignation starts and is never reset, so one instance
    // serves for one exit.
    bool IsExitRequested() const override { return m_IsExitRequested; }

    /// Leaves the game as it stands, for that screen. A second request is ignored.
    void RequestExitGame(FrontEndViewStateType desired);
    void ExitToMainMenu() override { RequestExitGame(FrontEndViewStateType::MainMenu); }
    void SwitchGame(LobbyPtr lobby);
    void SwitchToNewGame(GameSetupInformation setup, LobbyVisibility visibility);

    /// Gives the game up and leaves. If giving up fails, the game is left all the same, and kept.
    void ResignGame() override { ResignAndExit(); }

    // Only stores the exception for the front end; leaving the game takes a separate call.
    void SetFatalInGameException(std::exception_ptr exception) override {
        m_FrontEndSetupInformation.FatalInGameException = exception;
    }

private:
    Task<> ResignAndExit();
    // Throws if giving up fails, which ResignAndExit catches. The id is taken by value so that the
    // coroutine has its own copy across its waits.
    Task<> Resign(std::string gameId);
    void ExitGameScene(FrontEndViewStateType desired);

    SceneLoader& m_SceneLoader;
    ILobbyManager& m_LobbyManager;
    ICurrentLobbyProvider& m_CurrentLobbyProvider;
    Plexor::Client::IOnlineGameEventAdapter& m_OnlineGameEventAdapter;
    FrontEndSetupInformation& m_FrontEndSetupInformation;
    LocalPlayerManager& m_LocalPlayerManager;
    FTUEStorage& m_FtueStorage;
    OfflineGameMessageManager& m_OfflineGameMessageManager;
    // During a resignation the first is true while the second is still false; the second follows
    // when the teardown begins.
    bool m_IsExitRequested = false, m_IsLeaving = false;
};

} // namespace Corvanta
