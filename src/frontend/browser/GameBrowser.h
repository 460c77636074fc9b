#pragma once

#include "frontend/browser/RowScroller.h"
#include "frontend/stack/PanelViewState.h"
#include "multiplayer/lobbies/LobbyPtr.h"
#include "multiplayer/records/GameSpeed.h"

#include <string>
#include <vector>

namespace Corvanta {

class CorvantaCrashReport;
class DataProvider;
class ICorvantaInput;
class IInternetConnectionManager;
class ILobbyManager;
class IPlayerNetworkIdManager;
class MultiplayerConnectionHelper;
class PlayerAssetManager;

/// The open public games of other players, as tiles five to a row, filtered by map, timer and number of
/// players. The screen lives as long as the menus, so the map and count filters are kept between visits;
/// whoever opens it picks the mode (`SetOnlineMode` or `SetLongDistanceMode`), which sets the timer filter
/// and searches. Picking a tile opens its lobby.
class GameBrowser : public PanelViewState<FrontEndViewStateType::GameBrowser> {
public:
    static constexpr int ENTRIES_IN_ROW = 5;
    /// The service is asked for no more lobbies than this at once.
    static constexpr int kMaxResults = 32;

    void Construct(Named<UITools::BindingManager, kType> ui, HubManager& hub, ILobbyManager& lobbies,
                   IPlayerNetworkIdManager& networkIds, DataProvider& data, PlayerAssetManager& assets,
                   ICorvantaInput& input, IInternetConnectionManager& internet,
                   CorvantaCrashReport& crashReport, MultiplayerConnectionHelper& connection);

    void OnEnter() override;
    void OnResume(FrontEndViewStateType resumedFrom) override;
    void OnExit() override;
    void OnUpdate() override;
    void OnBackButtonPressed() override;

    void SetOnlineMode();
    void SetLongDistanceMode();
    void SetFilter(std::vector<std::string> maps, std::vector<GameSpeed> speeds, std::vector<int> counts);
    /// Each call searches with a loading popup of its own.
    Task<> FindLobbies();

    const std::vector<std::string>& SelectedMaps() const { return m_selectedMaps; }
    const std::vector<GameSpeed>& SelectedSpeeds() const { return m_selectedSpeeds; }
    const std::vector<int>& SelectedPlayerCounts() const { return m_selectedPlayerCounts; }
    bool IsSearchComplete() const { return m_FindLobbiesComplete; }

private:
    void ClearFilters();
    void OpenFilterPopup(int tab);
    void RefreshFilterLabels();
    void AddLobbiesToUI(const LobbyList& lobbies);
    void AddLobbyTile(const LobbyPtr& lobby, const std::string& playerId);
    void OnSelectLobby(const std::string& gameId);
    void OnEnterGame(const LobbyPtr& lobby);
    void SetUpGridNavigation();
    void OnSelectionChanged(SceneObject selected);
    void OnLobbySelected(bool isSelected, const LobbyPtr& lobby, int index, int total);
    void ReturnToMainMenu();
    bool IsNavigatedByController() const;

    HubManager* m_HubManager = nullptr;
    ILobbyManager* m_LobbyManager = nullptr;
    IPlayerNetworkIdManager* m_PlayerNetworkIdManager = nullptr;
    DataProvider* m_DataProvider = nullptr;
    PlayerAssetManager* m_PlayerAssetManager = nullptr;
    ICorvantaInput* m_Input = nullptr;
    IInternetConnectionManager* m_InternetConnectionManager = nullptr;
    CorvantaCrashReport* m_CrashReportHandler = nullptr;
    MultiplayerConnectionHelper* m_MultiplayerConnectionHelper = nullptr;

    std::vector<std::string> m_selectedMaps;
    std::vector<GameSpeed> m_selectedSpeeds;
    std::vector<int> m_selectedPlayerCounts;
    /// The tiles in the order they stand, each with its lobby and the button that a gamepad selects.
    std::vector<std::pair<LobbyPtr, SceneObject>> m_Tiles;
    int m_Total = 0;
    LobbyPtr m_CurrentlySelectedLobby;
    int m_CurrentlySelectedLobbyIndex = 0;
    int m_PreviousIndex = 0;
    ScrollList* m_ScrollRect = nullptr;
    RowScroller m_Scroller;
    bool m_FindLobbiesComplete = true;
};

} // namespace Corvanta
