#pragma once

#include "frontend/customisation/CustomisationReceivers.h"
#include "frontend/stack/PanelViewState.h"
#include "multiplayer/lobbies/LobbyPtr.h"
#include "multiplayer/records/GameSetupInformation.h"
#include "multiplayer/records/service/LobbyInfo.h"

namespace Corvanta {

class DataProvider;
class ICorvantaInput;
class IconBarManager;
class ILobbyManager;
class IPlayerCustomisationStorage;
class IPlayerNetworkIdManager;
class NotificationManager;
class PlayerAssetManager;
class SFXController;

/// How many seats a new public online game opens: from two up to the map's most. The map selection pushes
/// it and hands it the setup it built (`SetGameSetupInformation`); seat changes are written into that setup.
/// Before a lobby is made it offers to join an open one of the very same setup instead.
class SelectNumPlayersMenu : public PanelViewState<FrontEndViewStateType::SelectNumPlayersMenu>,
                             public ILocalCustomisationReceiver {
public:
    static constexpr int MinPlayers = 2;
    /// At most this many lobbies of the same setup are looked for.
    static constexpr int kExistingLobbyCount = 32;

    void Construct(Named<UITools::BindingManager, kType> ui, IPlayerNetworkIdManager& networkIds,
                   NotificationManager& notifications, DataProvider& data, SFXController& sfx,
                   IPlayerCustomisationStorage& customisation, PlayerAssetManager& assets,
                   ILobbyManager& lobbies, ICorvantaInput& input, IconBarManager& iconBar);

    void SetGameSetupInformation(const GameSetupInformation& setup, LobbyVisibility visibility);
    void SetCustomisationData(const CustomisationData& data) override;

    void OnEnter() override;
    void OnExit() override;
    void OnResume(FrontEndViewStateType resumedFrom) override;
    void OnBackButtonPressed() override;

    /// Looks for a lobby of the same setup first; returns at once.
    void OnConfirmButtonPressed();
    void AddPlayer();
    void RemovePlayer();
    void SetPlayerCount(int count);
    void ToggleSlot(UITools::BindingManager& slot);
    void OnEditPlayerButtonPressed();

    const GameSetupInformation& Setup() const { return m_GameSetupInformation; }

private:
    Task<> ConfirmAsync();
    Task<LobbyList> GetExistingLobbies();
    void ShowSameConfigurationPopup(LobbyPtr lobby);
    void CreateGame();
    void RefreshSlots();
    void OnPublicSlotSelected(bool isSelected, UITools::BindingManager& slot);
    void OnPlayerCardSelected(bool isSelected);
    bool IsConsoleController() const;

    GameSetupInformation m_GameSetupInformation;
    LobbyVisibility m_LobbyVisibility = LobbyVisibility::OpenToPublic;
    IPlayerNetworkIdManager* m_PlayerNetworkIdManager = nullptr;
    NotificationManager* m_NotificationManager = nullptr;
    DataProvider* m_DataProvider = nullptr;
    SFXController* m_SfxController = nullptr;
    IPlayerCustomisationStorage* m_PlayerCustomisationStorage = nullptr;
    PlayerAssetManager* m_PlayerAssetManager = nullptr;
    ILobbyManager* m_LobbyManager = nullptr;
    ICorvantaInput* m_Input = nullptr;
    IconBarManager* m_IconBarManager = nullptr;
    int m_MaxPlayers = 5;
};

} // namespace Corvanta
