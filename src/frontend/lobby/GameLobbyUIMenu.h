#pragma once

#include "core/Container.h"
#include "core/time/DateTime.h"
#include "frontend/customisation/CustomisationReceivers.h"
#include "frontend/stack/FrontEndViewState.h"
#include "hub/core/HubManager.h"
#include "multiplayer/lobbies/LobbyPtr.h"
#include "multiplayer/records/LobbyData.h"

#include <array>
#include <limits>
#include <optional>
#include <set>

namespace Corvanta {

class CorvantaAnalytics;
class CorvantaCrashReport;
class DataProvider;
class DisguisedAILobbyManager;
class ICorvantaInput;
class ICurrentLobbyProvider;
class IconBarManager;
class ILobbyManager;
class ILumoraPlatformIconProvider;
class IPlayerCustomisationStorage;
class IPlayerNetworkIdManager;
class LeaderboardManager;
class NotificationManager;
class PlayerAssetManager;
class RuleBookPopupFrontend;
class SettingsManager;
class SFXController;
class SPLobbySettingsManager;

/// The lobby of every kind of game before it starts: five seats, the game's setup, and the button that
/// readies or starts. Whoever sets a game up pushes the screen and then calls one of the opening
/// operations (`CreateGame`, `DisplayLobby`, `JoinLobby`, the two room-code joins or `SetLobbyData`); they
/// return before the lobby is there, and the screen fills itself in when it arrives.
///
/// Online lobbies are asked for once a second while the screen is on top. Local ones change only by the
/// host's own edits. The lobby itself lives in the lobby manager's cache; the screen holds the latest copy
/// that any request gave it, so the request that ends last is what shows.
///
/// Its work is in four files: the opening operations and the refresh (here), the drawing
/// (GameLobbyUIMenuDrawing.cpp), the seats (GameLobbyUIMenuSeats.cpp), and starting and leaving
/// (GameLobbyUIMenuStart.cpp).
class GameLobbyUIMenu : public FrontEndViewState, public ILobbyCustomisationReceiver {
public:
    static constexpr auto kType = FrontEndViewStateType::GameLobbyUIMenu;
    FrontEndViewStateType m_StateType() const override { return kType; }

    enum class PlayerSlotState { Disabled, Waiting, Active, Pending };

    static constexpr int ROOM_CODE_LENGTH = 6, ROOM_CODE_LENGTH_MIN = 5;
    static constexpr float m_GameStartDelayInSeconds = 7.0f, m_UpdateIntervalInSeconds = 1.0f;
    static constexpr float kNoCountdown = std::numeric_limits<float>::lowest();
    static constexpr int kSlotCount = 5;
    /// A rematch lobby left sooner than this counts as a quick quit.
    static constexpr double kRematchFastQuitSeconds = 5.0;

    void Construct(Named<UITools::BindingManager, kType> ui, ILobbyManager& lobbies,
                   ICurrentLobbyProvider& currentLobby, IPlayerNetworkIdManager& networkIds,
                   DataProvider& data, HubManager& hub, NotificationManager& notifications,
                   DisguisedAILobbyManager& disguisedPlayers, PlayerAssetManager& assets,
                   IPlayerCustomisationStorage& customisation, SFXController& sfx,
                   SPLobbySettingsManager& savedSeats, ICorvantaInput& input,
                   CorvantaCrashReport& crashReport, CorvantaAnalytics& analytics, IconBarManager& iconBar,
                   LeaderboardManager& leaderboards, ILumoraPlatformIconProvider* platformIcons,
                   SettingsManager& settings);

    // Opening a lobby; call exactly one, after the push.
    static void CreateLobby(FrontEndController& controller, const GameSetupInformation& setup,
                            LobbyVisibility visibility);
    Task<> CreateGame(GameSetupInformation setup, LobbyVisibility visibility, bool isHostSpectator);
    Task<> DisplayLobby(LobbyPtr lobby);
    Task<> JoinLobby(LobbyPtr lobby);
    Task<> JoinLobbyByRoomCode(std::string roomCode);
    Task<> JoinLobbyAsSpectatorByRoomCode(std::string roomCode);
    /// Shows a lobby again, as map selection does when its host goes back; nothing is asked.
    void SetLobbyData(LobbyPtr lobby);
    /// What the customisation screen confirmed for a member.
    Task<> SetCustomisationData(std::string playerId, CustomisationData customisation, int index) override;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void OnSuspend(FrontEndViewStateType suspendedBy) override;
    void OnResume(FrontEndViewStateType resumedFrom) override;
    void OnBackButtonPressed() override;

    // The start and the host's step, which the countdown and the seat edits drive too.
    Task<> OnReadyButtonPressed();
    Task<> RunHostManagementTasks(float stepSeconds);
    Task<> OnResignConfirmed();
    Task<> ResignGame();
    Task<> CloseRulebookAndQuitGame();

    // The seats.
    Task<> OnAddBotPressed();
    Task<LobbyPtr> EditSeats(Task<LobbyPtr> edit);
    Task<> OnAddPersonPressed();
    /// Around one table, the name that a person typed over their seat's.
    Task<> RenameSeat(std::string userId, std::string text);
    Task<> OnDeletePlayerPressed(int index);
    Task<> OnAITypeChanged(int direction, LobbyUserData member, int slot);
    bool TryUpdateUserColours(const LobbyUserData* updated);
    /// At a phones' table, a seat whose character an earlier seat already shows is given one that no seat
    /// shows, so that each phone's player has a picture of their own. Tells whether any seat changed.
    bool TryGiveDistinctCharacters();
    /// Selects that seat's slot, as the gamepad would.
    void SelectPlayer(int index);

    /// Whether the table on screen asks about friend requests in its own popup, so that nothing else needs
    /// to.
    bool AsksAboutFriendRequests() const {
        return m_IsStateActive && !IsControllerBuild() && m_IsAllowedToAddFriends;
    }

    // For tests and the invite screen.
    const LobbyPtr& Lobby() const { return m_LobbyData; }
    float GameStartTimer() const { return m_gameStartTimer; }
    bool IsStartingGame() const { return m_StartingGame; }

private:
    static bool IsControllerBuild();

    // Opening and refreshing.
    Task<> RefreshLobby();
    Task<LobbyPtr> ClearRematchPendingFlag(LobbyPtr lobby);
    void ShowJoinedLobby(bool selectOwnSeat);
    Task<std::optional<LobbyPtr>> AwaitLobbyCall(std::function<Task<LobbyPtr>()> call,
                                                 std::string loadingText = {});
    void ShowLobbyJoinedByRoomCode(const LobbyPtr& lobby);
    void SetupUIForCreatedGame();
    void RefreshGameNameInputField();
    void OnEditGameName(const std::string& name);
    Task<> SendGameName(GameSetupInformation setup);
    void SetPlayersAsMet();
    void ReportFailure(const std::exception_ptr& error);
    void ReportRefreshFailure(const std::exception_ptr& error);
    static std::string NewRoomCode();

    // Friend requests.
    void OnFriendRequestsUpdated(const HubManager::FriendRequests& sent,
                                 const HubManager::FriendRequests& received);
    Task<> ShowIncomingFriendRequest(VLW::Hub::FriendRequest request);
    void AnswerFriendRequest(bool accept);
    Task<> RefreshFriendsAtTheTable();
    void OnAddFriendButtonPressed(const LobbyUserData& member);
    void OnSendFriendRequestButtonPressed(const LobbyUserData& member);

    // Drawing.
    void UpdateUI();
    bool LobbyInfoRequiresUIUpdate() const;
    void SetPlayerSlots();
    void SetPlayerSlotState(UITools::BindingManager& slot, PlayerSlotState state);
    Task<> SetPlayerSlotData(Weak<UITools::BindingManager> slot, LobbyPtr lobby, LobbyUserData member,
                             int index, int humanCount);
    void FinishPlayerSlotData(UITools::BindingManager& slot, const LobbyData& lobby,
                              const LobbyUserData& member, int index, int humanCount, const Sprite& icon);
    void UpdateReadyStatus();
    void SetUIVisibility();
    void SetLeaderboardSeasonUI();
    std::string GetAllPlayersLocKey() const;
    /// What the lobby waits for, under the seats; for the host of a public live lobby, how long until
    /// computer players take the seats that nobody else has.
    void SetAllPlayersText();
    std::optional<float> SecondsUntilComputersFill() const;
    const LobbyUserData* GetMyLobbyUserData() const;
    std::string MyId() const;
    bool IsPlayerLobbyOwner() const;
    bool IsPlayerLobbyOwner(std::string_view userId) const;
    bool CanAddBots() const;
    bool CanCustomise(const LobbyUserData* seat) const;

    // The seats' own actions.
    void OnEditPlayerPressed(int index);
    bool TryRetainUserColour(LobbyUserData& member, std::vector<std::string>& taken);
    void AfterSeatEdit(int index);

    // Starting and leaving.
    Task<> StartAsOwner();
    Task<> UpdatePlayerData(float stepSeconds);
    void AdvanceCountdown(float stepSeconds);
    void OnQuitButtonButtonPressed();
    void ShowResignPopup();
    void TellOfTheNewHost(const LobbyData& before, const LobbyData& now);
    void NavigateBackOutOfLobbyScreen();
    std::function<Task<>()> GetQuitGameFunc();
    void OnMapRulesButtonPressed();
    void OnDoubleRoutesButtonPressed();
    RuleBookPopupFrontend& OpenMapRules();
    void OnInviteFriendButtonPressed();
    /// Null, with a warning, for a screen that this edition does not have.
    IFrontEndViewState* TryPushState(FrontEndViewStateType type);
    void AbortGameWithErrorPopup();
    void AbortGameFullLobbyPopup();
    void AbortGameCrossplayRequiredPopup();
    void AbortWithPopup(const char* title, const char* body);

    // Gamepads.
    void RegisterControllerActions();
    void UnregisterControllerActions();
    void OnSubmit();
    void OnRemoveBot();
    void OnLobbyPlayerSelect(bool isSelected, int index);
    void OnSelectPassAndPlay(const LobbyUserData* seat);
    void LinkSeatButtons();
    void ConfigureIconBar();
    void SetTriggerButtonTextFields(UITools::BindingManager& slot);
    void TrackSelectedSeat();
    void SetSlotButtonsInteractable(bool isInteractable);

    ILobbyManager* m_LobbyManager = nullptr;
    ICurrentLobbyProvider* m_CurrentLobbyProvider = nullptr;
    IPlayerNetworkIdManager* m_PlayerNetworkIdManager = nullptr;
    DataProvider* m_DataProvider = nullptr;
    HubManager* m_HubManager = nullptr;
    NotificationManager* m_NotificationManager = nullptr;
    DisguisedAILobbyManager* m_DisguisedAILobbyManager = nullptr;
    PlayerAssetManager* m_PlayerAssetManager = nullptr;
    IPlayerCustomisationStorage* m_PlayerCustomisationStorage = nullptr;
    SFXController* m_SfxController = nullptr;
    SPLobbySettingsManager* m_SPLobbySettingsManager = nullptr;
    ICorvantaInput* m_Input = nullptr;
    CorvantaCrashReport* m_CrashReport = nullptr;
    CorvantaAnalytics* m_Analytics = nullptr;
    IconBarManager* m_IconBarManager = nullptr;
    LeaderboardManager* m_LeaderboardManager = nullptr;
    ILumoraPlatformIconProvider* m_PlatformIconProvider = nullptr;
    SettingsManager* m_SettingsManager = nullptr;

    LobbyPtr m_LobbyData;
    std::optional<LobbyData> m_LobbyDataPreviouslyDisplayedInUI;
    float m_gameStartTimer = kNoCountdown;
    float m_CurrentUpdateTimer = 0;
    bool m_IsUpdating = false;
    /// Friends and their requests are asked again every few refreshes of the lobby while others sit here.
    static constexpr int kFriendsRefreshEvery = 5;
    int m_FriendsRefreshCount = 0;
    bool m_IsStateActive = false;
    bool m_IsAllowedToAddFriends = true;
    bool m_IsAwaitingOnReadyPressResult = false;
    /// The service has let the player out of a lobby whose game never began: nothing is left to disconnect.
    bool m_HasLeftPreGameLobby = false;
    bool m_StartingGame = false;
    std::vector<UITools::BindingManager*> m_PlayerSlots;
    std::vector<bool> m_PlayerReadyStatuses;
    /// For each seat, whose name its field shows and which: a redraw leaves a name that is being typed.
    std::map<int, std::pair<std::string, std::string>> m_SeatNameFields;

    int m_CurrentPlayerIndex = 0;
    int m_PrevPlayerIndex = -1;
    DateTime m_LobbyEnterTime;
    /// The incoming request that the add-friend form shows.
    std::string m_FriendRequestSenderId;
    SceneObject m_SelectedSeat;
};

} // namespace Corvanta
