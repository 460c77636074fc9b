#pragma once

#include "core/Event.h"
#include "core/async/Task.h"
#include "core/data/Lists.h"
#include "engine/scene/SceneObject.h"
#include "frontend/stack/FrontEndViewStateType.h"
#include "multiplayer/lobbies/LobbyPtr.h"
#include "multiplayer/records/LobbyData.h"

namespace Corvanta {

class CorvantaInputManager;
class DataProvider;
class FTUEStorage;
class ICorvantaInput;
class ICurrentLobbyProvider;
class IPlayerNetworkIdManager;
class LobbyNotificationsManager;
class PlayerAssetManager;
class SFXController;
class ScrollList;
namespace UITools {
class BindingManager;
}
namespace VLW::Hub {
class HubManager;
}

/// The screen that shows the list of the player's games, and answers its buttons.
class IMyGamesViewState {
public:
    virtual ~IMyGamesViewState() = default;

    virtual void OnBackButtonPressed() = 0;
    virtual void OnClickResign(LobbyPtr lobby, bool willLoseStars, Action confirmResign) = 0;
    virtual void OnClickContinue(LobbyPtr lobby) = 0;
};

/// The list of the player's games in four tabs, which the front end's screen and the in-game menu both
/// host. It shows the lists of `LobbyNotificationsManager` and refreshes them; its host decides what
/// continuing and resigning mean. The tab shown and the selected game survive between visits.
class MyGamesController : public TaskOwner {
public:
    enum class Tabs { YourTurn, Waiting, Invites, SinglePlayer };

    /// Rows in one line of the grid.
    static constexpr int ENTRIES_IN_ROW = 5;

    void Construct(LobbyNotificationsManager& notifications, DataProvider& data, PlayerAssetManager& assets,
                   SFXController& sfx, ICurrentLobbyProvider& currentLobby,
                   IPlayerNetworkIdManager& networkIds, VLW::Hub::HubManager& hub, FTUEStorage& tutorials,
                   ICorvantaInput& input, CorvantaInputManager* gamepad);

    /// The host, and the template that it shows the list in. Nothing shows before.
    void Link(IMyGamesViewState& viewState, UITools::BindingManager& ui);
    void Link(IMyGamesViewState& viewState) { m_ViewState = &viewState; }

    // The host's screen slots.
    void OnEnter();
    void OnExit();
    void OnResume(FrontEndViewStateType resumedFrom);
    void OnSuspend(FrontEndViewStateType suspendedBy);
    void OnUpdate();

    Task<> OnPressedTab(Tabs tab);
    void ShowLocalGames();
    /// Refreshes the list of the tab shown, then shows it.
    Task<> UpdateLobbies();
    Task<> OnConfirmResign(LobbyPtr lobby);

    Tabs CurrentTab() const { return m_currentTab; }
    const std::optional<LobbyData>& SelectedLobby() const { return m_CurrentSelectedLobby; }
    float ScrollTarget() const { return m_ScrollRectTargetVerticalPosNormalized; }
    /// The games listed, in their order.
    std::vector<std::string> RowIds() const {
        return Transform(m_Rows, [](const auto& row) { return row.first->GameId; });
    }

private:
    struct RowPlace {
        int Index = 0, Count = 0;
    };

    UITools::BindingManager& UI() const { return *m_BindingManager; }
    bool HasController() const;

    Task<> InitialFetch();
    Task<> UpdateCache(Tabs tab);
    LobbyList ListOf(Tabs tab) const;
    static bool HasListChanged(const LobbyList& before, const LobbyList& now);
    void OnNewLobbyDataReceived();
    void ShowSelectedStates();
    void ClearCounts();
    void UpdateDisplayedCounts();
    void ClearRows();
    void DisplayCachedLobbies(Tabs tab);
    void FillRow(UITools::BindingManager& row, const LobbyPtr& lobby, Tabs tab);
    /// Whether the game is one of the tutorials, which count for no ranking.
    bool IsTutorial(const std::string& gameId) const;
    /// Whether the game counts for the player's stars.
    bool IsRanked(const LobbyData& lobby) const;
    void FillPlayerIcon(UITools::BindingManager& row, const LobbyData& lobby, Tabs tab);
    void SelectSlot(const LobbyPtr& lobby);
    void ContinueGame(const LobbyPtr& lobby);
    void OnClickResign(const LobbyPtr& lobby);
    void ShowRowStates();
    void ChangeTabBy(int step);
    void SetUpNavigation();
    void OnRowSelected(bool isSelected, const LobbyPtr& lobby, RowPlace place);
    void OnSelectionChanged(SceneObject selected);
    void RegisterActions();
    void UnregisterActions();

    LobbyNotificationsManager* m_LobbyNotificationsManager = nullptr;
    DataProvider* m_DataProvider = nullptr;
    PlayerAssetManager* m_PlayerAssetManager = nullptr;
    SFXController* m_SfxController = nullptr;
    ICurrentLobbyProvider* m_CurrentLobbyProvider = nullptr;
    IPlayerNetworkIdManager* m_PlayerNetworkIdManager = nullptr;
    VLW::Hub::HubManager* m_HubManager = nullptr;
    FTUEStorage* m_FtueStorage = nullptr;
    ICorvantaInput* m_Input = nullptr;
    CorvantaInputManager* m_Gamepad = nullptr;
    UITools::BindingManager* m_BindingManager = nullptr;

    IMyGamesViewState* m_ViewState = nullptr;
    bool m_layoutDirty = false;
    Tabs m_currentTab = Tabs::YourTurn;
    bool m_IsTabContentToBeRefreshed = false;
    int m_CurrentTabIndex = 0;
    std::optional<LobbyData> m_CurrentSelectedLobby;
    std::optional<LobbyList> m_PreviousCurrentTabLobbies;
    ScrollList* m_ScrollRect = nullptr;
    int m_PreviousIndex = 0;
    float m_ScrollRectTargetVerticalPosNormalized = 1;
    float m_ScrollLerpDuration = 0.5f;
    float m_ScrollLerpCurrentTime = 0.5f;
    /// The rows shown, by game id, for the selection handler.
    std::vector<std::pair<LobbyPtr, SceneObject>> m_Rows;
};

} // namespace Corvanta
