#include "frontend/start/StartGame.h"

#include "app/analytics/CorvantaAnalytics.h"
#include "app/audio/SFXController.h"
#include "app/libs/analytics/AnalyticsEvent.h"
#include "app/scenes/PreGameSceneSetupInfo.h"
#include "app/scenes/SceneLoader.h"
#include "app/settings/SettingsManager.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "core/Log.h"
#include "core/async/Wait.h"
#include "frontend/popups/MessagePopup.h"
#include "frontend/stack/FrontEndController.h"
#include "frontend/stack/FrontEndViewStateManager.h"
#include "frontend/start/FrontEndSetupInformation.h"
#include "multiplayer/client/IMultiplayerWebsocket.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/notifications/LobbyNotificationsManager.h"
#include "multiplayer/records/IPlayerNetworkIdManager.h"
#include "rules/content/DataProvider.h"

namespace Corvanta {

void StartGame::Construct(PreGameSceneSetupInfo& preGame, ICurrentLobbyProvider& currentLobby,
                          ILobbyManager& lobbies, SFXController& sfx, IOnlineMultiplayerWebsocket* websocket,
                          IPlayerNetworkIdManager& ids, CorvantaAnalytics& analytics,
                          SettingsManager& settings, DataProvider& data, SceneLoader& sceneLoader,
                          LobbyNotificationsManager& notifications) {
    m_PreGameSceneSetupInfo = &preGame;
    m_CurrentLobbyProvider = &currentLobby;
    m_LobbyManager = &lobbies;
    m_SfxController = &sfx;
    m_OnlineMultiplayerWebsocket = websocket;
    m_PlayerNetworkIdManager = &ids;
    m_CorvantaAnalytics = &analytics;
    m_SettingsManager = &settings;
    m_DataProvider = &data;
    m_SceneLoader = &sceneLoader;
    m_notificationManager = &notifications;
}

void StartGame::OnEnter() {
    FrontEndViewState::OnEnter();
    m_SfxController->Play("SFX_GameStart");
    SendStartGameAnalyticsEvent();
    ConnectToGame();
}

std::string StartGame::CurrentGameId() const {
    return m_CurrentLobbyProvider->CurrentGameId().value_or("");
}

void StartGame::SendStartGameAnalyticsEvent() {
    const LobbyPtr lobby = m_LobbyManager->GetCachedLobbyData(CurrentGameId());
    if (!lobby)
        return;
    const std::string playerId = m_PlayerNetworkIdManager->GetForGameMode(*lobby).value_or("");
    const LobbyUserData* seat = lobby->GetPlayerData(playerId);
    if (!seat)
        return;
    const GameSetupInformation& setup = lobby->LobbyRoomData;
    std::vector<AIPlayerType> difficulties;
    // Every computer seat, disguised or not, as the end of the game counts them.
    for (const LobbyUserData& user : lobby->UserData.Values())
        if (user.IsAI())
            difficulties.push_back(user.AIPlayerType);
    AnalyticsEvent event("StartGame");
    event.AddParameter("GameId", lobby->GameId)
        .AddParameter("MapSelection", setup.MapName)
        .AddParameter("PlayerCount", setup.NumberOfPlayers)
        .AddParameter("GameMode", setup.GameMode)
        .AddParameter("GameSpeed", setup.TimerMode)
        .AddParameter("IsLobbyOwner", lobby->LobbyOwnerId == playerId)
        .AddParameter("CustomisationData", CustomisationData{.ColourId = seat->ColourId,
                                                             .CharacterId = seat->CharacterId,
                                                             .CarriageId = seat->CarriageId,
                                                             .LocomotiveId = seat->LocomotiveId})
        .AddParameter("ShowPlayerInfoSetting", m_SettingsManager->IsShowPlayerInfo())
        .AddParameter("SimplifiedMap", m_SettingsManager->IsSimplifiedMap())
        .AddParameter("AICount", static_cast<int>(difficulties.size()))
        .AddParameter("GameType", lobby->GetGameTypeString())
        .AddParameter("AIDifficulties", difficulties)
        .AddParameter("PlayerColour", seat->ColourId)
        .AddParameter("PlayerAvatar", seat->CharacterId)
        .AddParameter("PlayerCarriage", seat->CarriageId)
        .AddParameter("PlayerLocomotive", seat->LocomotiveId)
        .AddParameter("IsRematchGame", setup.IsRematchGame());
    m_CorvantaAnalytics->LogEvent(event);
}

Task<> StartGame::ConnectToGame() {
    LobbyPtr lobby = m_LobbyManager->GetCachedLobbyData(CurrentGameId());
    if (!lobby) {
        try {
            lobby = co_await m_LobbyManager->RefreshLobbyAsync(CurrentGameId());
        } catch (const std::exception& error) {
            Log::Warning(error.what());
        }
    }
    if (!lobby) {
        Log::Error("Failed to refresh lobby data!");
        AbortWithErrorPopup();
        co_return;
    }
    // A lobby may name a map that this version does not have: it cannot be played here, so the game's group
    // is not joined, and the player is told why rather than that the line dropped.
    const MapRawData* map = m_DataProvider->m_Maps.GetMapData(lobby->LobbyRoomData.MapName);
    if (!map) {
        AbortWithErrorPopup(LocKeys::PopUps::TEXT_MAP_MISSING_TITLE, LocKeys::PopUps::TEXT_MAP_MISSING_BODY);
        co_return;
    }
    const GameModeType mode = lobby->LobbyRoomData.GameMode;
    if (mode == GameModeType::Multiplayer || mode == GameModeType::CompanionApp) {
        if (!co_await EnsureConnectedToWebsocket(lobby, mode))
            co_return;
        m_LobbyManager->CancelAllRequests();
    }
    // The menus' tweens belong to their screens, and end with the scene.
    Controller().m_FrontEndViewStateManager().ClearStack();
    m_PreGameSceneSetupInfo->TargetScene = PreGameSetupTargetScene::GAME;
    m_PreGameSceneSetupInfo->Map = map->BaseMapId;
    if (!ScriptingDefineChecker::ShowInGameNotifications())
        m_notificationManager->DisableAutoRefresh();
    m_SceneLoader->LoadPreGameScene();
}

Task<bool> StartGame::EnsureConnectedToWebsocket(LobbyPtr lobby, GameModeType mode) {
    IOnlineMultiplayerWebsocket* websocket = m_OnlineMultiplayerWebsocket;
    if (websocket && !websocket->IsWebsocketConnected()) {
        const std::string id = m_PlayerNetworkIdManager->GetForGameMode(mode).value_or("");
        Log::Warning("StartGame Loading an online game without being connected to the websocket! Retrying "
                     "connection for user with ID " +
                     id + "...");
        co_await websocket->ConnectToWebsocketAsync(id);
        co_await Delay(kReconnectWait);
    }
    if (!websocket || !websocket->IsWebsocketConnected()) {
        Log::Error("StartGame Failed to connect to websocket!");
        AbortWithErrorPopup();
        co_return false;
    }
    if (co_await websocket->JoinGroupAsync(lobby->GameId))
        co_return true;
    Log::Error("StartGame Failed to join websocket group!");
    AbortWithErrorPopup();
    co_return false;
}

// The phone edition has no main menu of the full game: it goes back to its own.
void StartGame::AbortWithErrorPopup(const std::string& title, const std::string& body) {
    Log::Info("Error Popup from Start Game");
    FrontEndController& controller = Controller();
    controller.m_FrontEndViewStateManager().ClearStack();
    controller.PushState(FrontEndSetupInformation::EditionsMainMenu());
    controller.PushState<MessagePopup>()
        .WithTitle(title)
        .WithBodyText(body)
        .WithConfirmButton({})
        .WithConfirmButtonLabel(LocKeys::General::BUTTON_OK);
}

} // namespace Corvanta
