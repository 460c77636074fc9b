/*
 * Declares the map selection screen, a stack state that keeps its choices in its own members: base
 * map, turn timer, game mode, lobby visibility and, for a hosted table, the lobby. A mode type and
 * then one of the mode variants shape it after the push, and PlayMenu and
 * MultiplayerCreateOrJoinMenu both drive it that way. The services come in through Construct as
 * references and have plain pointers here, so the screen owns none of them. Longer work, such as
 * confirming or starting a game with friends, is declared as coroutines.
 */
#pragma once

#include "core/time/DateTime.h"
#include "frontend/maps/SelectMapCellData.h"
#include "frontend/stack/PanelViewState.h"
#include "hub/core/HubManager.h"
#include "multiplayer/lobbies/LobbyPtr.h"
#include "multiplayer/records/GameSetupInformation.h"
#include "multiplayer/records/service/LobbyInfo.h"

namespace Corvanta {

// Forward declarations are enough for types that appear here only behind pointers and references.
// Types held by value, such as DateTime and LobbyPtr, need their full headers above.
class DataProvider;
class FrontEndFTUE;
class DropdownSelect;
class GlobeManager;

class ICorvantaInput;
class ICurrentLobbyProvider;
class IconBarManager;
class ILobbyManager;
class IPlayerNetworkIdManager;
class LeaderboardManager;
class ScrollView;
class SettingsManager;
class SFXController;
struct SelectOption;

/// Where a new game gets its map and, online, its turn timer; and where the host of a lobby of friends
/// chooses the map and timer of its game and starts it. It is pushed first and then given its mode:
///
///     auto& maps = controller.PushState<SelectMapMenu>();
///     maps.SetGameModeType(GameModeType::Singleplayer, LobbyVisibility::InviteOnly);
///     maps.SetLocalMode();
class SelectMapMenu : public PanelViewState<FrontEndViewStateType::SelectMapMenu> {
public:
    /// Screens that may cover it without hiding it.
    static constexpr std::array m_TransparentViewStates = {FrontEndViewStateType::RulebookPopup,
                                                           FrontEndViewStateType::FTUEPopup};
    static constexpr float kAmbienceFadeSeconds = 1;
    static constexpr float kControllerScrollSeconds = 0.5f;

    void Construct(Named<UITools::BindingManager, kType> ui, ILobbyManager& lobbies,
                   ICurrentLobbyProvider& currentLobby, IPlayerNetworkIdManager& networkIds,
                   DataProvider& data, SFXController& sfx, ICorvantaInput& input,
                   LeaderboardManager& leaderboards, IconBarManager& iconBar, SettingsManager& settings,
                   HubManager& hub, FrontEndFTUE& ftue);

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void OnSuspend(FrontEndViewStateType suspendedBy) override;
    void OnResume(FrontEndViewStateType resumedFrom) override;
    void OnBackButtonPressed() override;

    // The caller names the mode here because SetLocalMode takes no argument and yet serves single
    // player as well as pass and play. New online games pass Multiplayer with OpenToPublic, while
    // local ones pass their own mode with InviteOnly.
    void SetGameModeType(GameModeType mode, LobbyVisibility visibility);
    static bool ShowChangeTimerAction(GameModeType mode);
    void SetLocalMode();
    void SetOnlineMode();
    void SetLongDistanceMode();
    void SetOnlineWithFriendsMode();
    void SetCompanionAppMode();
    void SetLobbyData(LobbyPtr lobby);

    Task<> Confirm();
    void ShowMapRules(const std::string& mapId);
    /// What a tutorial started from here must do first: a host of friends leaves their lobby.
    std::function<Task<>()> GetQuitGameFunc(bool isRulebookOpen);
    Task<> ResignGame();
    void HandleExpansionSelected(int direction);

    // What the screen holds, for whoever checks it.
    GameSpeed SelectedGameSpeed() const { return m_GameSpeed; }
    // This and CurrentGameSpeeds return references to the screen's own members, so a caller that
    // needs the value after the screen is gone has to copy it. The lobby pointer can be null.
    const LobbyPtr& CurrentLobby() const { return m_LobbyData; }
    const std::vector<GameSpeed>& CurrentGameSpeeds() const { return m_CurrentGameSpeeds; }

private:
    void RebuildScroller();
    void UpdateTimerDropdownValues();
    void OnTimerChanged(const SelectOption& option);
    void OnAdjustTimer(int index, bool playSfx);
    void SetTimedMode(const std::vector<GameSpeed>& speeds, std::string modeString, int defaultEntry);
    void OnBaseMapChanged(const SelectMapCellData& cell);
    void TurnGlobeTo(const std::string& mapId);
    void ToggleSimplifiedMap();
    void RegisterControllerActions();
    void UnregisterControllerActions();
    void ScrollBy(int direction);
    bool IsPlayerLobbyOwner(const Corvanta::LobbyData& lobby) const;
    GameSetupInformation BuildSetup(const MapRawData& map) const;
    // The setup is taken by value so that the coroutine keeps its own copy while it is suspended;
    // a reference could be left dangling once the caller's object is gone.
    Task<> StartOnlineWithFriendsGame(GameSetupInformation setup);
    Task<> PollLobby();
    Task<> DisplayLeaderboardUser();
    void Run(Task<> task);

    std::string m_SelectedBaseMapID;
    // Until SetGameModeType is called, the screen stands as an invite-only single player game at
    // normal speed.
    GameSpeed m_GameSpeed = GameSpeed::Normal;
    GameModeType m_GameModeType = GameModeType::Singleplayer;
    LobbyVisibility m_LobbyVisibility = LobbyVisibility::InviteOnly;
    std::vector<GameSpeed> m_CurrentGameSpeeds;
    std::string m_ModeString;
    LobbyPtr m_LobbyData;
    DateTime m_LastUpdateStamp;
    std::vector<SelectMapCellData> m_BaseMapsList;
    int m_CurrentMapIndex = 0;
    // These three start as null and, unlike the services below, are not among the parameters of
    // Construct.
    DropdownSelect* m_TimerDropdownSelect = nullptr;
    ScrollView* m_ScrollView = nullptr;
    GlobeManager* m_GlobeManager = nullptr;
    bool m_IsPolling = false;

    ILobbyManager* m_LobbyManager = nullptr;
    ICurrentLobbyProvider* m_CurrentLobbyProvider = nullptr;
    IPlayerNetworkIdManager* m_PlayerNetworkIdManager = nullptr;
    DataProvider* m_DataProvider = nullptr;
    SFXController* m_SFXController = nullptr;
    ICorvantaInput* m_Input = nullptr;
    LeaderboardManager* m_LeaderboardManager = nullptr;
    IconBarManager* m_IconBarManager = nullptr;
    SettingsManager* m_SettingsManager = nullptr;
    HubManager* m_HubManager = nullptr;
    FrontEndFTUE* m_FrontEndFTUE = nullptr;
};

} // namespace Corvanta
