/*
 * Carries a table from its creation or joining to the start of its game. CreateGame, DisplayLobby,
 * JoinLobby and the room code methods put a lobby into m_LobbyData, pass it to the current-lobby
 * provider and draw it. From then on OnUpdate polls online lobbies through RefreshLobby, which
 * replaces that snapshot, reacts to a closed table, a new host or a started game, and otherwise
 * runs the host's step. OnEnter resets the state and subscribes to the hub, and OnExit undoes it.
 * Much of the work resumes after an await, when the screen may be gone, so m_IsStateActive guards
 * many of the continuations.
 */
#include "frontend/lobby/GameLobbyUIMenu.h"

#include "app/analytics/CorvantaCrashReport.h"
#include "app/player/PlayerCustomisationStorage.h"
#include "app/settings/SettingsManager.h"
#include "app/switches/PlatformChecker.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/time/Clock.h"
#include "endgame/leaderboards/LeaderboardManager.h"
#include "frontend/lobby/LobbyBadWords.h"
#include "frontend/popups/MessagePopup.h"
#include "frontend/stack/FrontEndController.h"
#include "frontend/stack/IconBarManager.h"
#include "frontend/start/FrontEndLobbyHelper.h"
#include "frontend/start/LoadingPopup.h"
#include "hub/accounts/age/KwsPermissions.h"
#include "hub/social/friends/HubFriendsManager.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/lobbies/SPLobbySettingsManager.h"
#include "multiplayer/lobbies/disguised/DisguisedAILobbyManager.h"
#include "multiplayer/records/IPlayerNetworkIdManager.h"
#include "multiplayer/records/service/PlexorException.h"
#include "rules/content/DataProvider.h"
#include "ui/bindings/BindingManager.h"
#include "ui/input/ICorvantaInput.h"
#include "ui/platforms/Platform.h"

#include <fmt/format.h>

namespace Corvanta {

using Type = FrontEndViewStateType;
using namespace Plexor::Values::Lobby;

namespace {

// An exception_ptr can be told by type only by throwing it again. The pointer must hold an
// exception, as rethrowing an empty one is undefined. A full lobby and one that no longer waits
// for players count as ordinary outcomes, which ReportFailure answers with the full-lobby popup
// and no crash report.
bool IsLobbyUnavailable(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const LobbyFullException&) {
        return true;
    } catch (const LobbyNotWaitingForPlayersException&) {
        return true;
    } catch (...) {
        return false;
    }
}

// Gives the log a text for whatever was thrown; a type outside std::exception has no message and
// yields the fixed one. This pointer must not be empty either.
std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown error";
    }
}

} // namespace

void GameLobbyUIMenu::Construct(Named<UITools::BindingManager, kType> ui, ILobbyManager& lobbies,
                                ICurrentLobbyProvider& currentLobby, IPlayerNetworkIdManager& networkIds,
                                DataProvider& data, HubManager& hub, NotificationManager& notifications,
                                DisguisedAILobbyManager& disguisedPlayers, PlayerAssetManager& assets,
                                IPlayerCustomisationStorage& customisation, SFXController& sfx,
                                SPLobbySettingsManager& savedSeats, ICorvantaInput& input,
                                CorvantaCrashReport& crashReport, CorvantaAnalytics& analytics,
                                IconBarManager& iconBar, LeaderboardManager& leaderboards,
                                ILumoraPlatformIconProvider* platformIcons, SettingsManager& settings) {
    // The services are kept as plain pointers and not owned, so they have to outlive this screen.
    // The icon provider is the one taken as a pointer, and so the one that can be null.
    m_BindingManager = &ui.Value;
    m_LobbyManager = &lobbies;
    m_CurrentLobbyProvider = &currentLobby;
    m_PlayerNetworkIdManager = &networkIds;
    m_DataProvider = &data;
    m_HubManager = &hub;
    m_NotificationManager = &notifications;
    m_DisguisedAILobbyManager = &disguisedPlayers;
    m_PlayerAssetManager = &assets;
    m_PlayerCustomisationStorage = &customisation;
    m_SfxController = &sfx;
    m_SPLobbySettingsManager = &savedSeats;
    m_Input = &input;
    m_CrashReport = &crashReport;
    m_Analytics = &analytics;
    m_IconBarManager = &iconBar;
    m_LeaderboardManager = &leaderboards;
    m_PlatformIconProvider = platformIcons;
    m_SettingsManager = &settings;
}

bool GameLobbyUIMenu::IsControllerBuild() {
    return ScriptingDefineChecker::IsVlwUseController();
}

void GameLobbyUIMenu::CreateLobby(FrontEndController& controller, const GameSetupInformation& setup,
                                  LobbyVisibility visibility) {
    // The host of the phones' game watches from the spectator seat and leaves the player seats to them.
    controller.PushState<GameLobbyUIMenu>().CreateGame(setup, visibility,
                                                       setup.GameMode == GameModeType::CompanionApp);
}

void GameLobbyUIMenu::OnEnter() {
    FrontEndViewState::OnEnter();
    // The fields of one visit are reset here, so that nothing of the previous table, such as its
    // ready marks or a half-run refresh, carries over to the next.
    m_StartingGame = false;
    m_HasLeftPreGameLobby = false;
    m_LobbyData = nullptr;
    m_LobbyDataPreviouslyDisplayedInUI.reset();
    m_IsStateActive = true;
    m_IsUpdating = false;
    m_IsAwaitingOnReadyPressResult = false;
    // RefreshLobby begins the automatic start only while the timer holds this value; a countdown
    // left over from an earlier table would block it.
    m_gameStartTimer = kNoCountdown;
    m_PrevPlayerIndex = -1;
    m_LobbyEnterTime = Clock::UtcNow();
    m_PlayerReadyStatuses.clear();
    m_SeatNameFields.clear();

    UI().ShowSceneObject("Panel", true);
    UI().ShowSceneObject("CreatingGamePanel", false);
    UI().ShowSceneObject("LobbyPanel", false);
    UI().SetTextField("GameNameText", "");
    UI().SetTextField("CountdownText", "");
    for (const char* id : {"MapText", "TimerModeText", "AllPlayersText", "QuitGameText"})
        UI().SetTextLocKey(id, "");
    UI().SetButtonInteractable("ConfirmButton", false);
    for (const char* id : {"InviteFriendButton", "MapRulesButton", "SendFriendRequestPopup",
                           "CompanionAppQRCodePrompt", "CompanionAppTooltip", "AddFriendPopup"})
        UI().ShowSceneObject(id, false);
    UI().SetButtonCallback("SendFriendRequestCloseButton",
                           [this] { UI().ShowSceneObject("SendFriendRequestPopup", false); });
    UI().SetTextField("DebugRoomCode", "");

    m_PlayerSlots = UI().GetObject("PlayerUIParent").GetComponentsInChildren<UITools::BindingManager>(true);
    // Seats are counted from 0 in the callbacks but from 1 in the row id: the first slot is
    // "Seat1" and its edit and remove buttons pass 0. Each lambda captures its own copy of `i`.
    for (int i = 0; i < std::ssize(m_PlayerSlots); ++i) {
        UITools::BindingManager& slot = *m_PlayerSlots[i];
        // Tells the seats' controls apart for whoever drives the screen from outside.
        slot.RowId = fmt::format("Seat{0}", i + 1);
        slot.Initialise();
        slot.SetButtonCallback("AddBotButton", [this] { OnAddBotPressed(); });
        slot.SetButtonCallback("AddPersonButton", [this] { OnAddPersonPressed(); });
        slot.ShowSceneObject("AddBotButton", false);
        slot.ShowSceneObject("AddPersonButton", false);
        slot.ShowSceneObject("CharacterPreview", false);
        slot.SetButtonCallback("EditPlayerButton", [this, i] { OnEditPlayerPressed(i); });
        slot.SetButtonCallback("RemovePlayerButton", [this, i] { OnDeletePlayerPressed(i); });
        SetPlayerSlotState(slot, PlayerSlotState::Disabled);
        if (IsControllerBuild())
            SetTriggerButtonTextFields(slot);
    }

    // Controller builds reach these functions through the actions registered further down, not
    // through buttons. Switch is the exception and has its confirm button wired as well.
    if (!IsControllerBuild() || PlatformChecker::IsSwitch())
        UI().SetButtonCallback("ConfirmButton", [this] { OnReadyButtonPressed(); });
    if (!IsControllerBuild()) {
        UI().SetButtonCallback("MapRulesButton", [this] { OnMapRulesButtonPressed(); });
        UI().SetButtonCallback("DiffRulesButton", [this] { OnDoubleRoutesButtonPressed(); });
        UI().SetButtonCallback("InviteFriendButton", [this] { OnInviteFriendButtonPressed(); });
        UI().SetButtonCallback("BackButton", [this] { OnQuitButtonButtonPressed(); });
        UI().SetButtonCallback("LeaveLobbyButton", [this] { OnQuitButtonButtonPressed(); });
        UI().SetButtonCallback("ResignButton", [this] { ShowResignPopup(); });
        UI().SetButtonCallback("QuitButton", [this] { ShowResignPopup(); });
    }
    UI().SetButtonCallback("EditGameNameButton", [this] { UI().SelectInputField("GameNameInputField"); });
    UI().SetInputFieldOnEndEditCallback("GameNameInputField",
                                        [this](const std::string& name) { OnEditGameName(name); });

    m_DisguisedAILobbyManager->LobbyInit();
    UI().RebuildLayout("GameSetupLayoutGroup");
    // Starting with a full timer makes the first update after a lobby arrives refresh it at once,
    // not a whole interval later.
    m_CurrentUpdateTimer = m_UpdateIntervalInSeconds;

    // All these subscriptions use `this` as their key, by which OnExit removes them. The handlers
    // check for a lobby because an event can arrive while the table is still being created or
    // joined.
    m_HubManager->OnFriendRequestsUpdated.Add(this, &GameLobbyUIMenu::OnFriendRequestsUpdated);
    // A seat's player who became a friend elsewhere is named as one once the hub answers.
    m_HubManager->OnFriendsListUpdate.Add(this, [this] {
        if (m_IsStateActive && m_LobbyData)
            SetPlayerSlots();
    });
    // Asked for only after the handlers are in place, so that they hear the answer.
    m_HubManager->RefreshFriends();
    m_LeaderboardManager->OnCacheRefreshed.Add(this, [this] {
        if (m_IsStateActive && m_LobbyData)
            SetLeaderboardSeasonUI();
    });
    UI().SetButtonCallback("AddFriendAcceptButton", [this] { AnswerFriendRequest(true); });
    UI().SetButtonCallback("AddFriendIgnoreButton", [this] { AnswerFriendRequest(false); });

    // Adding friends is allowed unless the hub holds child permissions that say otherwise, so an
    // account without any keeps the right.
    m_IsAllowedToAddFriends = true;
    m_CurrentPlayerIndex = 0;
    if (const auto child = m_HubManager->GetChildPermissions())
        m_IsAllowedToAddFriends =
            VLW::KWS::ChildPermissionsExtensions::CanAcceptFriendInvitesViaPublicLobbies(*child);

    if (IsControllerBuild()) {
        m_SelectedSeat = {};
        m_IconBarManager->OnBarSetUp.Add(this, &GameLobbyUIMenu::ConfigureIconBar);
        RegisterControllerActions();
    }
    Log::Info("[VQA: LOBBY SHOWING]");
}

// Besides hiding the panels and undoing the subscriptions, this lowers m_IsStateActive and drops
// the lobby. Calls still under way cannot be stopped here; they find these two changed when they
// resume, and RefreshLobby, SendGameName and ShowIncomingFriendRequest then discard their answers.
void GameLobbyUIMenu::OnExit() {
    FrontEndViewState::OnExit();
    for (const char* id : {"Panel", "CreatingGamePanel", "LobbyPanel", "ResignGamePanel", "AddFriendPopup"})
        UI().ShowSceneObject(id, false);
    m_HubManager->OnFriendRequestsUpdated.RemoveAll(this);
    m_HubManager->OnFriendsListUpdate.RemoveAll(this);
    m_LeaderboardManager->OnCacheRefreshed.RemoveAll(this);
    if (IsControllerBuild()) {
        UnregisterControllerActions();
        m_IconBarManager->OnBarSetUp.RemoveAll(this);
    }
    // Forgetting the sender lets a request that is still unseen be asked again at the next table.
    m_FriendRequestSenderId.clear();
    m_IsStateActive = false;
    m_LobbyData = nullptr;
}

void GameLobbyUIMenu::OnSuspend(FrontEndViewStateType suspendedBy) {
    FrontEndViewState::OnSuspend(suspendedBy);
    // While another screen covers this one its controller actions must not act on the lobby
    // underneath. The hub subscriptions stay, and OnResume registers the actions again.
    if (IsControllerBuild())
        UnregisterControllerActions();
}

void GameLobbyUIMenu::OnResume(FrontEndViewStateType resumedFrom) {
    FrontEndViewState::OnResume(resumedFrom);
    if (resumedFrom != Type::PlayerCustomisation)
        UpdateUI();
    if (IsControllerBuild() || PlatformChecker::IsConsole()) {
        m_Input->SelectSceneObject(UI().GetObject("Player1"));
        SetSlotButtonsInteractable(true);
        RegisterControllerActions();
    }
}

void GameLobbyUIMenu::OnBackButtonPressed() {
    FrontEndViewState::OnBackButtonPressed();
    OnQuitButtonButtonPressed();
}

std::string GameLobbyUIMenu::NewRoomCode() {
    // The number is padded with zeros to five digits behind a leading 2, so 42 becomes "200042"
    // and 99999 becomes "299999".
    return fmt::format("2{0:05d}", Random::Range(0, 100000));
}

// The setup is taken by value because it is changed below and because a reference could dangle
// once the coroutine suspends. After the lobby exists, a single-player table gets its saved AI
// seats back and a pass-and-play table its first guest, and only then is it drawn.
Task<> GameLobbyUIMenu::CreateGame(GameSetupInformation setup, LobbyVisibility visibility,
                                   bool isHostSpectator) {
    UI().ShowSceneObject("CreatingGamePanel", true);
    UI().ShowSceneObject("ConfirmGameSetupPanel", false);
    const bool isCompanion = setup.GameMode == GameModeType::CompanionApp;
    // The phones' game has no turn timer, whatever the last game had.
    if (isCompanion)
        setup.TimerMode = GameSpeed::Normal;
    const std::string roomCode = isCompanion ? NewRoomCode() : "";
    // The exception is carried out of its handler so that a throw and a null lobby end in the same
    // branch. Only a throw has something to give the crash report.
    std::exception_ptr failure;
    try {
        m_LobbyData = co_await m_LobbyManager->CreateGameAsync(
            setup, visibility, m_PlayerCustomisationStorage->Load(), roomCode, isHostSpectator);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure || !m_LobbyData) {
        Log::Error("GameLobbyUIMenu: " + (failure ? Describe(failure) : "no lobby was created"));
        if (failure)
            m_CrashReport->LogException(failure);
        AbortGameWithErrorPopup();
        co_return;
    }
    m_CurrentLobbyProvider->SetCurrentLobby(m_LobbyData);
    if (m_LobbyData->IsSinglePlayer()) {
        if (IsControllerBuild())
            m_IconBarManager->ShowAction(QVTInputAction::GameLobbyUIMenu_Friends, false);
        const MapRawData* map = m_DataProvider->m_Maps.GetMapData(m_LobbyData->LobbyRoomData.MapName);
        // Every call returns a new lobby, so the seats are counted afresh in each round. With a
        // map for 5 players and only the host seated, at most four saved seats come back. The
        // limit applies when the map's data is found.
        for (const auto& saved : m_SPLobbySettingsManager->SavedSettings()) {
            if (map && Count(m_LobbyData->UserData) >= map->MaxPlayerCount)
                break;
            m_LobbyData = co_await m_LobbyManager->AddAIPlayer(m_LobbyData->GameId, saved.Type, false,
                                                               saved.CustomisationData);
        }
    } else if (m_LobbyData->IsPassAndPlay()) {
        m_LobbyData = co_await m_LobbyManager->AddGuest(m_LobbyData->GameId, false);
    }
    // The player may have left during the awaits above, and a table drawn then would cover
    // whatever screen came next.
    if (m_IsStateActive)
        SetupUIForCreatedGame();
}

void GameLobbyUIMenu::SetupUIForCreatedGame() {
    UpdateUI();
    UI().ShowSceneObject("LobbyPanel", true);
    UI().ShowSceneObject("CreatingGamePanel", false);
    RefreshGameNameInputField();
    SetUIVisibility();
    // Whoever creates the table starts on the first seat; ShowJoinedLobby looks up the seat of one
    // who joins.
    if (IsControllerBuild())
        SelectPlayer(0);
}

Task<> GameLobbyUIMenu::DisplayLobby(LobbyPtr lobby) {
    // A copy that does not list this player may be older than the joining, so it is fetched again
    // by its id. A player without a network id counts as not listed. Nothing is joined here.
    if (lobby && !lobby->IsPlayer(m_PlayerNetworkIdManager->GetForGameMode(*lobby).value_or(""))) {
        const std::optional<LobbyPtr> refreshed =
            co_await AwaitLobbyCall([&] { return m_LobbyManager->RefreshLobbyAsync(lobby->GameId); },
                                    LocKeys::JoinGame::TEXT_JOINING_GAME);
        // No value means that AwaitLobbyCall has already told the player of the failure. A value
        // that holds a null lobby has not been reported and goes on to the check below.
        if (!refreshed)
            co_return;
        lobby = *refreshed;
    }
    if (!lobby) {
        AbortGameWithErrorPopup();
        co_return;
    }
    m_LobbyData = lobby;
    m_CurrentLobbyProvider->SetCurrentLobby(lobby);
    ShowJoinedLobby(false);
}

// The block check and the cross-play check both come before the join call, so a refused player
// never takes a seat at the table. They also apply to someone who is already a member, for whom
// just the join call is left out.
Task<> GameLobbyUIMenu::JoinLobby(LobbyPtr lobby) {
    if (!lobby) {
        AbortGameWithErrorPopup();
        co_return;
    }
    co_await m_HubManager->CheckPlatformBlockListAsync();
    const std::string myId = m_PlayerNetworkIdManager->GetForGameMode(*lobby).value_or("");
    std::vector<std::string> others;
    // The player's own id is left out, so the platform is asked only about the others.
    for (const std::string& id : lobby->ConnectedPlayers)
        if (id != myId)
            others.push_back(id);
    bool isBlocked = false;
    if (Platform* platform = Platform::Get()) {
        // The platform answers through a callback, which the promise turns into something to
        // await. The lambda holds its own copy of the promise, and the coroutine stays here until
        // the callback has run. Without a platform nobody counts as blocked.
        const Promise<bool> answer;
        platform->NativeBlockedUserCheck(others, [answer](bool blocked) { answer.SetResult(blocked); });
        isBlocked = co_await answer.GetTask();
    }
    if (isBlocked) {
        Log::Info("User blocked popup");
        AbortGameWithErrorPopup();
        co_return;
    }
    const bool isUserCrossPlayOn = m_SettingsManager->IsCrossPlayOn();
    const bool isSamePlatform = Plexor::Values::RuntimePlatformExtensions::IsSamePlatformForCrossPlay(
        lobby->LobbyPlatform, Platform::Running());
    Log::Info(fmt::format("JoinLobby cross-play: lobby {0}, user {1}, same platform {2}",
                          lobby->CrossPlayEnabled, isUserCrossPlayOn, isSamePlatform));
    // Consoles alone are held to this. Lobby on and user off, or the reverse, is refused. Both on
    // passes on any platform. Both off passes only when the lobby's platform and this one count as
    // the same.
    if (PlatformChecker::IsConsole() &&
        (lobby->CrossPlayEnabled != isUserCrossPlayOn ||
         (!lobby->CrossPlayEnabled && !isUserCrossPlayOn && !isSamePlatform))) {
        AbortGameCrossplayRequiredPopup();
        co_return;
    }
    // A member who comes back to a table skips the call and keeps the lobby passed in. The lambda
    // borrows `lobby` by reference, so it may be reassigned only after the call has been awaited.
    if (!lobby->IsPlayer(myId)) {
        const std::optional<LobbyPtr> joined = co_await AwaitLobbyCall(
            [&] {
                return m_LobbyManager->JoinGameAsync(lobby->GameId, m_PlayerCustomisationStorage->Load());
            },
            LocKeys::JoinGame::TEXT_JOINING_GAME);
        if (!joined)
            co_return;
        lobby = *joined;
        if (!lobby) {
            AbortGameWithErrorPopup();
            co_return;
        }
    }
    m_LobbyData = lobby;
    m_CurrentLobbyProvider->SetCurrentLobby(lobby);
    SetPlayersAsMet();
    // A rematch seat is marked as pending until its player turns up. The mark is cleared before
    // the table is drawn, so the seats are drawn from the lobby that comes back.
    if (lobby->LobbyRoomData.IsRematchGame())
        m_LobbyData = co_await ClearRematchPendingFlag(lobby);
    ShowJoinedLobby(true);
}

Task<LobbyPtr> GameLobbyUIMenu::ClearRematchPendingFlag(LobbyPtr lobby) {
    Log::Info("[Rematch] found rematch game " + lobby->GameId);
    const std::string myId = MyId();
    // `mine` points into the lobby, so the change is made on a copy and sent through the manager,
    // whose answer becomes the new lobby. Someone without an entry gets the lobby back as it was.
    const LobbyUserData* mine = lobby->GetPlayerData(myId);
    if (!mine)
        co_return lobby;
    LobbyUserData updated = *mine;
    updated.LobbyPendingOnly = false;
    co_return co_await m_LobbyManager->UpdateUserDataAsync(lobby->GameId, myId, updated);
}

Task<> GameLobbyUIMenu::JoinLobbyByRoomCode(std::string roomCode) {
    // No loading text is passed, so no loading popup appears. The lambda's reference to `roomCode`
    // holds because the parameter lives in this coroutine until the call is done.
    const std::optional<LobbyPtr> lobby = co_await AwaitLobbyCall([&] {
        return m_LobbyManager->JoinOnlineGameByRoomCodeAsync(roomCode, m_PlayerCustomisationStorage->Load(),
                                                             std::nullopt, false, GameModeType::Multiplayer);
    });
    if (lobby)
        ShowLobbyJoinedByRoomCode(*lobby);
}

Task<> GameLobbyUIMenu::JoinLobbyAsSpectatorByRoomCode(std::string roomCode) {
    const std::optional<LobbyPtr> lobby = co_await AwaitLobbyCall(
        [&] { return m_LobbyManager->JoinOnlineGameByRoomCodeAsSpectatorAsync(roomCode); });
    if (lobby)
        ShowLobbyJoinedByRoomCode(*lobby);
}

void GameLobbyUIMenu::ShowLobbyJoinedByRoomCode(const LobbyPtr& lobby) {
    if (!lobby) {
        AbortGameWithErrorPopup();
        return;
    }
    m_LobbyData = lobby;
    m_CurrentLobbyProvider->SetCurrentLobby(lobby);
    SetPlayersAsMet();
    ShowJoinedLobby(false);
}

// The call is made here, inside the guard, so that one that throws before it returns a task is reported
// like one whose task fails. The loading popup, when there is one, is gone before the failure is shown.
Task<std::optional<LobbyPtr>> GameLobbyUIMenu::AwaitLobbyCall(std::function<Task<LobbyPtr>()> call,
                                                              std::string loadingText) {
    if (!loadingText.empty())
        Controller().PushState<LoadingPopup>().SetLoadingText(loadingText);
    std::exception_ptr failure;
    LobbyPtr lobby;
    try {
        lobby = co_await call();
    } catch (...) {
        failure = std::current_exception();
    }
    // The test is the same as for the push above and runs after success and failure alike, so each
    // loading popup pushed here is also taken off.
    if (!loadingText.empty())
        Controller().PopState(Type::LoadingPopup);
    // Two results must be kept apart: no value is a failure that has been reported, while a value
    // may still hold a null lobby, which the callers have to check.
    if (failure) {
        ReportFailure(failure);
        co_return std::nullopt;
    }
    co_return lobby;
}

// Unlike the joining paths, this leaves the current-lobby provider and the name field as they are.
void GameLobbyUIMenu::SetLobbyData(LobbyPtr lobby) {
    m_LobbyData = std::move(lobby);
    SetUIVisibility();
    UI().ShowSceneObject("LobbyPanel", true);
    UpdateUI();
}

void GameLobbyUIMenu::ShowJoinedLobby(bool selectOwnSeat) {
    UI().ShowSceneObject("LobbyPanel", true);
    RefreshGameNameInputField();
    SetUIVisibility();
    UpdateUI();
    // Someone without a seat, such as a spectator, can have a negative index; -1 becomes 0 and
    // selects the first seat.
    if (selectOwnSeat && IsControllerBuild() && m_LobbyData)
        SelectPlayer(std::max(0, m_LobbyData->GetPlayerIndex(MyId())));
}

// The single exit for failed joins. Only unexpected errors reach the crash report.
void GameLobbyUIMenu::ReportFailure(const std::exception_ptr& error) {
    if (IsLobbyUnavailable(error)) {
        AbortGameFullLobbyPopup();
        return;
    }
    Log::Error("GameLobbyUIMenu: " + Describe(error));
    m_CrashReport->LogException(error);
    AbortGameWithErrorPopup();
}

void GameLobbyUIMenu::SetPlayersAsMet() {
    Platform* platform = Platform::Get();
    if (!platform || !m_LobbyData)
        return;
    // AI players and spectators are passed over, as are all calls when there is no platform. A
    // platform name that cannot be parsed is reported as the enum's zero value together with the
    // account id.
    for (const LobbyUserData& member : m_LobbyData->UserData.Values())
        if (member.IsHuman() && !member.IsSpectator())
            platform->MetPlayer(
                TryParseEnum<RunningPlatform>(member.PlayerPlatform).value_or(RunningPlatform{}),
                member.PlayerPlatformAccountId);
}

void GameLobbyUIMenu::OnUpdate() {
    FrontEndViewState::OnUpdate();
    if (IsControllerBuild())
        TrackSelectedSeat();
    // Local tables have no other machine that could change them, so they are never polled.
    if (!m_LobbyData || m_LobbyData->IsLocal())
        return;
    // Time is added even while an answer is awaited. With an interval of 3 seconds and an answer
    // that takes 4, the next refresh starts on the frame after the answer, and two refreshes never
    // overlap.
    m_CurrentUpdateTimer += Time::DeltaTime();
    if (m_CurrentUpdateTimer < m_UpdateIntervalInSeconds || m_IsUpdating)
        return;
    m_CurrentUpdateTimer = 0;
    m_IsUpdating = true;
    RefreshLobby();
    // The counter stands first in the condition, so it moves on with every poll, even when the
    // player sits alone. If the constant were 4, friends would be refreshed at the fourth, eighth
    // and twelfth poll, provided a second human is there.
    if ((m_FriendsRefreshCount = (m_FriendsRefreshCount + 1) % kFriendsRefreshEvery) == 0 &&
        m_LobbyData->HumanCount() > 1)
        RefreshFriendsAtTheTable();
}

// Whoever sits here may ask to be friends, and a parent may allow it meanwhile: neither would be heard of
// before the next table, since the hub has no way of its own to tell.
Task<> GameLobbyUIMenu::RefreshFriendsAtTheTable() {
    // The friends are asked for on every call. The rest concerns only a child who may not add
    // friends yet; for anybody else there is no permission to wait for.
    m_HubManager->RefreshFriends();
    if (m_IsAllowedToAddFriends || !m_HubManager->GetChildPermissions())
        co_return;
    const bool isChanged = co_await m_HubManager->TakeUpChildPermissions();
    if (!isChanged || !m_IsStateActive)
        co_return;
    if (const auto child = m_HubManager->GetChildPermissions())
        m_IsAllowedToAddFriends =
            VLW::KWS::ChildPermissionsExtensions::CanAcceptFriendInvitesViaPublicLobbies(*child);
    // The seats depend on the permission, so they are drawn again as soon as it changes.
    if (m_LobbyData)
        SetPlayerSlots();
}

Task<> GameLobbyUIMenu::RefreshLobby() {
    // Holding the old snapshot keeps it alive across the await, so the answer can be compared with
    // what was asked: the same table, the number of humans and the host.
    const LobbyPtr asked = m_LobbyData;
    const int humansBefore = asked->HumanCount();
    const std::string myId = MyId();
    LobbyPtr lobby;
    std::exception_ptr failure;
    try {
        lobby = co_await m_LobbyManager->RefreshLobbyAsync(asked->GameId);
    } catch (...) {
        failure = std::current_exception();
    }
    // Lowered before any of the returns below. If one of them left it up, OnUpdate would never
    // poll this table again.
    m_IsUpdating = false;
    // An answer for a lobby that is no longer on show must not start its game or clear the menus.
    if (!m_IsStateActive || !m_LobbyData || m_LobbyData->GameId != asked->GameId)
        co_return;
    if (failure) {
        ReportRefreshFailure(failure);
        co_return;
    }
    // An empty answer without an error changes nothing; the next poll asks again.
    if (!lobby)
        co_return;
    m_LobbyData = lobby;
    // A table ended before its start (all of a developer's games resigned at once, say) takes no more seats.
    if (lobby->LobbyState == LobbyState::GameFinished) {
        Log::Info("GameLobbyUIMenu: The table has closed: " + lobby->GameId);
        AbortWithPopup(LocKeys::Lobby::TITLE_TABLE_CLOSED, LocKeys::Lobby::TEXT_TABLE_CLOSED);
        co_return;
    }
    // While the table still waits for players, a snapshot without this player is let pass. Once it
    // has moved on, being neither player nor spectator means the seat is lost.
    if (!lobby->IsPlayer(myId) && !lobby->IsSpectator(myId) &&
        lobby->LobbyState != LobbyState::WaitingForPlayers) {
        Log::Error("Player is no longer in the lobby, they may have been kicked for not readying up");
        AbortGameWithErrorPopup();
        co_return;
    }
    if (lobby->HumanCount() > humansBefore)
        m_DisguisedAILobbyManager->OnNewHumanJoined();
    // Both conditions are needed: a host who hands the table over but keeps a seat has not left,
    // and no message is shown.
    if (lobby->LobbyOwnerId != asked->LobbyOwnerId && !lobby->IsPlayer(asked->LobbyOwnerId))
        TellOfTheNewHost(*asked, *lobby);
    // The test for no running countdown keeps later polls from setting the timer back to its full
    // delay each time.
    if (IsPlayerLobbyOwner() && lobby->CanAutoStart() && m_gameStartTimer == kNoCountdown) {
        Log::Info("Auto start countdown beginning");
        m_gameStartTimer = m_GameStartDelayInSeconds;
    }
    // The start-game screen covers this one from here on, and takes the lobby over: the host's step would
    // only draw a screen that nobody sees.
    if (lobby->LobbyState == LobbyState::GameInProgress && !m_StartingGame) {
        // Handed over before the push, so that the provider already holds this newest copy when
        // the next screen opens.
        m_CurrentLobbyProvider->SetCurrentLobby(lobby);
        Controller().PushState(Type::StartGame);
        co_return;
    }
    // Reached only when the table has neither closed nor gone over to the start screen, and the
    // player still belongs to it or it still waits.
    co_await RunHostManagementTasks(m_UpdateIntervalInSeconds);
}

// The host has left while the table waited: everybody is told who hosts it now, and the table's name, when
// it is the host's default one, follows the new host.
void GameLobbyUIMenu::TellOfTheNewHost(const LobbyData& before, const LobbyData& now) {
    // The leaver's name has to come from the old snapshot, as the new one no longer lists them. If
    // either host cannot be found, or the table no longer waits, nothing is announced.
    const LobbyUserData* leaver = before.LobbyOwner();
    const LobbyUserData* host = now.LobbyOwner();
    if (!leaver || !host || now.LobbyState != LobbyState::WaitingForPlayers)
        return;
    RefreshGameNameInputField();
    TermParameters parameters;
    parameters["Leaver"] = leaver->GetDisplayName();
    parameters["Host"] = host->GetDisplayName();
    Controller()
        .PushState<MessagePopup>()
        .WithTitle(LocKeys::Lobby::TEXT_HOST_LEFT_TITLE)
        .WithBodyText(IsPlayerLobbyOwner() ? LocKeys::Lobby::TEXT_HOST_LEFT_YOU
                                           : LocKeys::Lobby::TEXT_HOST_LEFT_OTHER,
                      std::move(parameters))
        .WithConfirmButton({})
        .WithConfirmButtonLabel(LocKeys::General::BUTTON_OK);
}

// Three outcomes: a cancelled refresh is only logged and the table stays on show; a lobby that no
// longer exists is logged and closes the screen; anything else goes to the crash report as well
// and closes the screen too.
void GameLobbyUIMenu::ReportRefreshFailure(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCancelledException&) {
        Log::Info("GameLobbyUIMenu: Refresh task was cancelled");
        return;
    } catch (const LobbyDoesNotExistException& exception) {
        Log::Error(std::string("GameLobbyUIMenu: ") + exception.what());
    } catch (...) {
        m_CrashReport->LogException(error);
    }
    AbortGameWithErrorPopup();
}

void GameLobbyUIMenu::RefreshGameNameInputField() {
    // Emptied first, so that the previous name does not stay on show while the filter is still at
    // work.
    UI().SetInputField("GameNameInputField", "");
    if (!m_LobbyData)
        return;
    Platform* platform = Platform::Get();
    if (!platform) {
        UI().SetInputField("GameNameInputField", m_LobbyData->LobbyRoomData.GameName);
        return;
    }
    // The filtered name arrives through a callback, possibly after the screen was left or given
    // another binding manager. Remembering the present one lets a late answer be dropped instead
    // of being written into the wrong field.
    UITools::BindingManager* ui = m_BindingManager;
    m_LobbyData->ProfanityFilterDisplayName(*platform, [this, ui](const std::string& name) {
        if (m_IsStateActive && ui == m_BindingManager)
            UI().SetInputField("GameNameInputField", name);
    });
}

void GameLobbyUIMenu::OnEditGameName(const std::string& name) {
    // Ending an edit without a change sends nothing. This also covers the field being left while
    // no lobby is known.
    if (!m_LobbyData || name == m_LobbyData->LobbyRoomData.GameName)
        return;
    if (const auto word = LobbyBadWords::FindInappropriateWord(name)) {
        Log::Info("GameLobbyUIMenu: inappropriate word in the game name: " + *word);
        // The refused name is replaced by the one the table still has, and nothing is sent.
        UI().SetInputField("GameNameInputField", m_LobbyData->LobbyRoomData.GameName);
        FrontEndLobbyHelper::ShowInappropriateName(Controller());
        return;
    }
    Log::Info("Game name changed to " + name);
    // The change is made on a copy; the lobby on show keeps its old name until the manager's
    // answer replaces it in SendGameName.
    GameSetupInformation setup = m_LobbyData->LobbyRoomData;
    setup.SetGameName(name);
    SendGameName(setup);
}

Task<> GameLobbyUIMenu::SendGameName(GameSetupInformation setup) {
    const LobbyPtr lobby = co_await m_LobbyManager->UpdateLobbyRoomDataAsync(m_LobbyData->GameId, setup);
    // The screen shows what the manager returned and not what was typed. With no lobby in the
    // answer, or after leaving, the snapshot stays untouched.
    if (lobby && m_IsStateActive) {
        m_LobbyData = lobby;
        UpdateUI();
    }
}

void GameLobbyUIMenu::OnFriendRequestsUpdated(const HubManager::FriendRequests& sent,
                                              const HubManager::FriendRequests& received) {
    Log::Info(fmt::format("{0} - OnUpdateFriendRequestLists - sentCount: {1}, receivedCount: {2}", TypeName(),
                          sent.size(), received.size()));
    // A request just sent takes its seat's add-friend button away, which only a drawing of the seats does.
    if (m_IsStateActive && m_LobbyData)
        SetPlayerSlots();
    // A child whose parent has not allowed friends from lobbies is not asked either. A request that the
    // player has seen in the hub already waits there, and is not asked again at every table.
    const auto unseen =
        std::ranges::find_if(received.rbegin(), received.rend(),
                             [](const VLW::Hub::FriendRequest& request) { return !request.IsRequestSeen; });
    // The search runs from the back of the list: of A unseen, B unseen and C seen, it picks B. One
    // request is asked about per update. Controller builds still get their seats redrawn above but
    // show no popup.
    if (unseen == received.rend() || IsControllerBuild() || !m_IsAllowedToAddFriends)
        return;
    ShowIncomingFriendRequest(*unseen);
}

// The request is taken by value, since the caller's list may change while the profile and icon are
// fetched. Several updates can arrive during that time, so the conditions are checked again after
// the awaits.
Task<> GameLobbyUIMenu::ShowIncomingFriendRequest(VLW::Hub::FriendRequest request) {
    const std::string senderId = request.FriendId;
    if (senderId == m_FriendRequestSenderId)
        co_return; // asked already
    const HubManager::Profile profile = co_await m_HubManager->GetPublicProfileAsync(senderId);
    Log::Info("AddFriend - profile of " + senderId + ": " + (profile ? profile->DisplayName : "none"));
    // Looked up only now because the two may have become friends while the profile was on its way.
    if (m_HubManager->IsFriend(senderId))
        co_return;
    const Sprite icon = co_await m_HubManager->GetPlatformIconForVellowayIdAsync(senderId);
    if (!m_IsStateActive)
        co_return;
    // Remembered only when the popup is really about to show. An attempt given up earlier
    // therefore does not stop the same sender from being asked about later.
    m_FriendRequestSenderId = senderId;
    // When no profile was found, the sender's id stands in for the name.
    UI().SetTextField("AddFriendName", profile ? profile->DisplayName : senderId);
    UI().ShowSceneObject("AddFriendMessage", !request.RequestMessage.empty());
    UI().SetTextField("AddFriendMessage",
                      request.RequestMessage.empty() ? "" : "\u201C" + request.RequestMessage + "\u201D");
    UI().ShowSceneObject("AddFriendPlatformIcon", static_cast<bool>(icon));
    if (icon)
        UI().SetSprite("AddFriendPlatformIcon", icon);
    // The picture comes later through a callback, and the popup does not wait for it. By then the
    // screen may have been left, hence the check.
    if (profile)
        m_HubManager->RequestAvatarUpdate(profile->Avatar, [this](const std::string&, const Sprite& avatar) {
            if (m_IsStateActive)
                UI().SetSprite("AddFriendAvatar", avatar);
        });
    UI().ShowSceneObject("AddFriendPopup", true);
    UI().GetObject("AddFriendPopup").SetAsLastSibling();
}

// "Not now" is no refusal: the request waits in the hub to be answered later, and as seen the tables ask it
// no more.
void GameLobbyUIMenu::AnswerFriendRequest(bool accept) {
    // Taking the id and clearing it in one step means that a second press finds no sender and only
    // hides the popup.
    const std::string senderId = std::exchange(m_FriendRequestSenderId, "");
    Log::Info((accept ? "AddFriend - Accepted: " : "AddFriend - Not now: ") + senderId);
    UI().ShowSceneObject("AddFriendPopup", false);
    if (senderId.empty())
        return;
    if (accept)
        m_HubManager->AcceptFriendRequest(senderId, true);
    else
        m_HubManager->FriendsManager().MarkFriendRequestAsSeen(senderId);
}

void GameLobbyUIMenu::OnAddFriendButtonPressed(const LobbyUserData& member) {
    UI().SetTextField("SendFriendRequestName", member.GetDisplayName());
    UI().SetInputField("SendFriendRequestMessage", "");
    // The button gets a new callback at every opening, so the request goes to the member chosen
    // last. The member is captured by value because the reference may not last until the button is
    // pressed.
    UI().SetButtonCallback("SendFriendRequestSendButton",
                           [this, member] { OnSendFriendRequestButtonPressed(member); });
    UI().ShowSceneObject("SendFriendRequestPopup", true);
}

void GameLobbyUIMenu::OnSendFriendRequestButtonPressed(const LobbyUserData& member) {
    UI().ShowSceneObject("SendFriendRequestPopup", false);
    // The popup closes in any case, but a request goes out only if friends are allowed and the
    // seat belongs to a human. An AI player's seat thus behaves like any other on screen, and
    // nothing is sent.
    if (!m_IsAllowedToAddFriends || !member.IsHuman())
        return;
    m_HubManager->AddFriendByVellowayId(member.UserId,
                                        UI().GetInputField("SendFriendRequestMessage").value_or(""));
}

} // namespace Corvanta
