#pragma once

#include "frontend/customisation/CustomisationReceivers.h"
#include "frontend/stack/PanelViewState.h"
#include "multiplayer/lobbies/LobbyPtr.h"

namespace Corvanta {

class CorvantaCrashReport;
class DataProvider;
class ICurrentLobbyProvider;
class ILobbyManager;
class IPlayerNetworkIdManager;
class PlayerAvatarProvider;

/// The phone's waiting screen: its own seat and the room code, while it asks after the lobby once a second
/// until the host starts the game, which it then opens. The player may change the seat's look meanwhile.
class CompanionAppLobby : public PanelViewState<FrontEndViewStateType::CompanionAppLobby>,
                          public ILobbyCustomisationReceiver {
public:
    static constexpr float kRefreshIntervalSeconds = 1.0f;
    /// How far the portrait sits below its place, so that the seat's name fits beneath it.
    static constexpr float kPortraitOffsetY = -25;
    /// How far towards white the seat's colour is taken behind the portrait.
    static constexpr float kBackgroundLightening = 0.42f;

    void Construct(Named<UITools::BindingManager, kType> ui, IPlayerNetworkIdManager& networkIds,
                   ICurrentLobbyProvider& currentLobby, ILobbyManager& lobbies, DataProvider& data,
                   PlayerAvatarProvider& avatars, CorvantaCrashReport& crashReport);

    /// The lobby as last heard from the service.
    const LobbyPtr& Lobby() const { return m_LobbyData; }

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    void OnSettingsButtonPressed();
    void OnEditPlayerButtonPressed();
    /// A character that another seat holds is not taken from it: the seat keeps its own.
    Task<> SetCustomisationData(std::string userId, CustomisationData data, int playerSlotIndex) override;
    void OnQuitButtonPressed();
    Task<> OnQuitConfirmed();

private:
    Task<> RefreshLobby();
    void UpdatePlayerUi();
    std::string MyId() const;
    void NavigateBackToMainMenu();
    void AbortGameWithErrorPopup();
    Task<> ResignGame();

    IPlayerNetworkIdManager* m_PlayerNetworkIdManager = nullptr;
    ICurrentLobbyProvider* m_CurrentLobbyProvider = nullptr;
    ILobbyManager* m_LobbyManager = nullptr;
    DataProvider* m_DataProvider = nullptr;
    PlayerAvatarProvider* m_PlayerAvatarProvider = nullptr;
    CorvantaCrashReport* m_CrashReport = nullptr;

    LobbyPtr m_LobbyData;
    float m_CurrentUpdateTimer = 0;
    bool m_IsUpdating = false;
    /// Counts the visits, so that an answer that comes after the screen was left is dropped.
    int m_Visit = 0;
    bool m_IsEntered = false;
};

} // namespace Corvanta
