#pragma once

#include "app/text/LocKeys.h"
#include "core/time/DateTime.h"
#include "frontend/stack/FrontEndViewState.h"
#include "multiplayer/lobbies/LobbyPtr.h"
#include "multiplayer/records/LobbyEnums.h"

namespace Corvanta::Plexor::Client {
class IOnlineMultiplayerWebsocket;
}

namespace Corvanta {

using Plexor::Client::IOnlineMultiplayerWebsocket;

class CorvantaAnalytics;
class DataProvider;
class ICurrentLobbyProvider;
class ILobbyManager;
class IPlayerNetworkIdManager;
class LobbyNotificationsManager;
class SceneLoader;
class SettingsManager;
class SFXController;
struct PreGameSceneSetupInfo;

/// Turns the current lobby into a running game: reports the start, makes sure an online or companion
/// game has its websocket and group, then clears the menus and loads the game. Without a channel it goes
/// back to the main menu with a popup. The back key does nothing here.
class StartGame : public FrontEndViewState {
public:
    static constexpr auto kType = FrontEndViewStateType::StartGame;
    FrontEndViewStateType m_StateType() const override { return kType; }
    bool BringOnTop() const override { return false; }

    static constexpr TimeSpan kReconnectWait = TimeSpan::FromMilliseconds(1000);

    void Construct(PreGameSceneSetupInfo& preGame, ICurrentLobbyProvider& currentLobby,
                   ILobbyManager& lobbies, SFXController& sfx, IOnlineMultiplayerWebsocket* websocket,
                   IPlayerNetworkIdManager& ids, CorvantaAnalytics& analytics, SettingsManager& settings,
                   DataProvider& data, SceneLoader& sceneLoader, LobbyNotificationsManager& notifications);

    void OnEnter() override;

    void SendStartGameAnalyticsEvent();
    Task<> ConnectToGame();
    Task<bool> EnsureConnectedToWebsocket(LobbyPtr lobby, GameModeType mode);
    void AbortWithErrorPopup(const std::string& title = LocKeys::PopUps::TEXT_DISCONNECTED_TITLE,
                             const std::string& body = LocKeys::PopUps::TEXT_DISCONNECTED_MERGED);

private:
    std::string CurrentGameId() const;

    PreGameSceneSetupInfo* m_PreGameSceneSetupInfo = nullptr;
    ICurrentLobbyProvider* m_CurrentLobbyProvider = nullptr;
    ILobbyManager* m_LobbyManager = nullptr;
    SFXController* m_SfxController = nullptr;
    IOnlineMultiplayerWebsocket* m_OnlineMultiplayerWebsocket = nullptr;
    IPlayerNetworkIdManager* m_PlayerNetworkIdManager = nullptr;
    CorvantaAnalytics* m_CorvantaAnalytics = nullptr;
    SettingsManager* m_SettingsManager = nullptr;
    DataProvider* m_DataProvider = nullptr;
    SceneLoader* m_SceneLoader = nullptr;
    LobbyNotificationsManager* m_notificationManager = nullptr;
};

} // namespace Corvanta
