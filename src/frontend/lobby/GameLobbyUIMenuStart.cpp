// From waiting to playing, and out of the lobby again: the confirm button, the host's step with its
// countdown, leaving, the popups that abort, and the gamepad's actions.

#include "app/analytics/CorvantaAnalytics.h"
#include "app/analytics/CorvantaCrashReport.h"
#include "app/libs/analytics/AnalyticsEvent.h"
#include "app/switches/PlatformChecker.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "core/Log.h"
#include "core/time/Clock.h"
#include "endgame/leaderboards/LeaderboardManager.h"
#include "engine/input/Pointer.h"
#include "frontend/hub/InviteToGame.h"
#include "frontend/lobby/GameLobbyUIMenu.h"
#include "frontend/maps/SelectMapMenu.h"
#include "frontend/popups/CrossplayPopup.h"
#include "frontend/popups/MessagePopup.h"
#include "frontend/popups/RuleBookPopupFrontend.h"
#include "frontend/stack/FrontEndController.h"
#include "frontend/stack/IconBarManager.h"
#include "frontend/start/FrontEndLobbyHelper.h"
#include "frontend/start/LoadingPopup.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/lobbies/disguised/DisguisedAILobbyManager.h"
#include "rules/content/DataProvider.h"
#include "ui/bindings/BindingManager.h"
#include "ui/input/CorvantaInputManager.h"
#include "ui/input/ICorvantaInput.h"

#include <fmt/format.h>

namespace Corvanta {

using Type = FrontEndViewStateType;

namespace {

// UnregisterControllerActions walks this list, so it has to name the same actions that
// RegisterControllerActions registers. An action registered there but left out here would keep its
// handler, and the this pointer in it, after the screen lets the gamepad go.
constexpr std::array kControllerActions{
    QVTInputAction::GameLobbyUIMenu_Back,
    QVTInputAction::Submit,
    QVTInputAction::GameLobbyUIMenu_Friends,
    QVTInputAction::GameLobbyUIMenu_RemoveBot,
    QVTInputAction::GameLobbyUIMenu_StartGame,
    QVTInputAction::GameLobbyUIMenu_ChangeDiffLeft,
    QVTInputAction::GameLobbyUIMenu_ChangeDiffRight,
    QVTInputAction::GameLobbyUIMenu_Customize,
};

// Seats are counted from 0 in code and from 1 in the names of the scene objects: index 0 gives
// "Player1".
std::string SlotButtonId(int index) {
    return fmt::format("Player{0}", index + 1);
}

} // namespace

// One button with three meanings: someone who is not in the lobby joins it, a guest reports ready,
// and the owner goes on to StartAsOwner. The awaiting flag keeps a second press out while a call
// to the service is under way, so each path that ends here has to lower it again.
Task<> GameLobbyUIMenu::OnReadyButtonPressed() {
    if (m_IsAwaitingOnReadyPressResult || m_StartingGame || !m_LobbyData)
        co_return;
    if (m_LobbyData->LobbyState == LobbyState::GameInProgress) {
        Log::Info("Game already in progress cannot change ready status");
        co_return;
    }
    m_IsAwaitingOnReadyPressResult = true;
    const std::string myId = MyId();
    const LobbyUserData* mine = m_LobbyData->GetPlayerData(myId);
    if (!mine && !m_LobbyData->IsSpectator(myId)) {
        // The flag goes down before JoinLobby runs, and the lobby is held in a local so that the
        // call does not depend on m_LobbyData staying the same.
        const LobbyPtr lobby = m_LobbyData;
        m_IsAwaitingOnReadyPressResult = false;
        co_await JoinLobby(lobby);
        co_return;
    }
    if (!IsPlayerLobbyOwner()) {
        // Ready goes one way here: a guest who is already ready gets no further, so ToggleReady
        // below only ever turns it on. A spectator has no seat data and stops here too.
        if (!mine || mine->IsReady) {
            m_IsAwaitingOnReadyPressResult = false;
            co_return;
        }
        UI().SetButtonInteractable("ConfirmButton", false);
        // The change is made on a copy. If the service refuses it, the lobby on screen still shows
        // the guest as not ready.
        LobbyUserData member = *mine;
        member.ToggleReady();
        Log::Info(fmt::format("Toggle Ready {0}", member.IsReady));
        std::exception_ptr failure;
        try {
            const LobbyPtr lobby =
                co_await m_LobbyManager->UpdateUserDataAsync(m_LobbyData->GameId, myId, member);
            // The screen may have been left during the wait, and the answer may be null; in both
            // cases the lobby held so far stays.
            if (lobby && m_IsStateActive)
                m_LobbyData = lobby;
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure)
            Log::Exception(failure);
        // Reached after success and failure alike, so a guest whose call failed can press again.
        m_IsAwaitingOnReadyPressResult = false;
        UI().SetButtonInteractable("ConfirmButton", true);
        // Once the guest is ready, the start action would do nothing more, so it is hidden along
        // with customisation. After a failure both stay for another try.
        if (IsControllerBuild() && !failure) {
            m_IconBarManager->ShowAction(QVTInputAction::GameLobbyUIMenu_Customize, false);
            m_IconBarManager->ShowAction(QVTInputAction::GameLobbyUIMenu_StartGame, false);
            m_IconBarManager->Rebuild();
        }
        UpdateUI();
        co_return;
    }
    co_await StartAsOwner();
}

// Reached from the confirm button and from the countdown. The countdown comes without the awaiting
// flag raised, so it is raised here, and every way out below lowers it.
Task<> GameLobbyUIMenu::StartAsOwner() {
    m_IsAwaitingOnReadyPressResult = true;
    if (!m_LobbyData->CanHostStartGame()) {
        m_IsAwaitingOnReadyPressResult = false;
        co_return;
    }
    // With friends the map is chosen only now: this screen is swapped for the map selection, which
    // receives the lobby. If that screen cannot be pushed, a new lobby screen is opened on the
    // same lobby, so the host does not lose the table.
    if (m_LobbyData->IsOnlineWithFriends()) {
        m_IsAwaitingOnReadyPressResult = false;
        const LobbyPtr lobby = m_LobbyData;
        FrontEndController& controller = Controller();
        controller.PopState(kType);
        auto* maps = dynamic_cast<SelectMapMenu*>(TryPushState(Type::SelectMapMenu));
        if (!maps) {
            controller.PushState<GameLobbyUIMenu>().SetLobbyData(lobby);
            co_return;
        }
        // Without the lobby the map selection would make a lobby of its own on Confirm.
        maps->SetGameModeType(GameModeType::Multiplayer, LobbyVisibility::InviteOnly);
        maps->SetLobbyData(lobby);
        maps->SetOnlineWithFriendsMode();
        co_return;
    }
    std::exception_ptr failure;
    LobbyPtr lobby;
    try {
        lobby = co_await m_LobbyManager->MarkGameAsStartedAsync(m_LobbyData->GameId);
    } catch (...) {
        failure = std::current_exception();
    }
    m_IsAwaitingOnReadyPressResult = false;
    // After an error the host stays in the lobby with the confirm button usable, and the start can
    // be tried again.
    if (failure) {
        Log::Exception(failure);
        UI().SetButtonInteractable("ConfirmButton", true);
        co_return;
    }
    // A host who left the screen during the call is not pulled into the game from here.
    if (!m_IsStateActive)
        co_return;
    if (lobby)
        m_LobbyData = lobby;
    // The answer is judged afresh instead of relying on the check made before the call: a null
    // lobby, a state other than GameInProgress, or a lobby the host may no longer start all end
    // here without a game.
    const bool isStarted =
        lobby && lobby->LobbyState == LobbyState::GameInProgress && lobby->CanHostStartGame();
    if (!isStarted) {
        Log::Error("Failed to mark game as started");
        co_return;
    }
    if (lobby->IsOnline())
        m_Analytics->LogEvent(
            AnalyticsEvent("StartLobbyTime")
                .AddParameter("TimeElapsed", (Clock::UtcNow() - lobby->CreationTime).ToString()));
    m_CurrentLobbyProvider->SetCurrentLobby(lobby);
    // Raised before the push and not lowered in this method, so later presses and the countdown
    // see that a start is under way.
    m_StartingGame = true;
    Controller().PushState(Type::StartGame);
}

// One step of the lobby's upkeep, with the time since the last one. Guests only redraw; the owner
// also runs the disguised players, sends changed player data and moves the countdown. An exception
// ends the step before AdvanceCountdown, so the countdown stands still for a step that failed.
Task<> GameLobbyUIMenu::RunHostManagementTasks(float stepSeconds) {
    if (!m_LobbyData)
        co_return;
    if (!IsPlayerLobbyOwner()) {
        UpdateUI();
        co_return;
    }
    std::exception_ptr failure;
    try {
        // The result is stored before UpdatePlayerData runs, because that method reads and changes
        // m_LobbyData.
        const LobbyPtr lobby = co_await m_DisguisedAILobbyManager->OnUpdate(stepSeconds, m_LobbyData);
        if (lobby && m_IsStateActive)
            m_LobbyData = lobby;
        co_await UpdatePlayerData(stepSeconds);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        Log::Exception(failure);
        co_return;
    }
    // Both waits above can outlast the screen, so its state is checked again before anything is
    // drawn.
    if (!m_IsStateActive || !m_LobbyData)
        co_return;
    AdvanceCountdown(stepSeconds);
    UpdateUI();
    // The seats may be as they were, but the time until computer players come is not.
    SetAllPlayersText();
}

// Changes are gathered in the user data of m_LobbyData first and then sent in a single call, which
// is left out when nothing changed. The service's answer then replaces the local lobby.
Task<> GameLobbyUIMenu::UpdatePlayerData(float stepSeconds) {
    if (!m_LobbyData)
        co_return;
    bool isChanged = TryUpdateUserColours(nullptr);
    // The call stands to the left of the || on purpose: with isChanged first, an earlier change
    // would short-circuit it and the characters would not be looked at in this step. The ready
    // loop below depends on the same order, so that each member receives its stepSeconds.
    if (m_LobbyData->IsCompanionApp())
        isChanged = TryGiveDistinctCharacters() || isChanged;
    // The first id is passed over, and ids without player data are skipped.
    for (int i = 1; i < std::ssize(m_LobbyData->UserIds); ++i)
        if (LobbyUserData* member = m_LobbyData->GetPlayerData(m_LobbyData->UserIds[i]))
            isChanged = m_DisguisedAILobbyManager->SetReadyStatus(stepSeconds, *member) || isChanged;
    if (!isChanged)
        co_return;
    const LobbyPtr lobby =
        co_await m_LobbyManager->UpdateAllUserDataAsync(m_LobbyData->GameId, m_LobbyData->UserData);
    if (lobby && m_IsStateActive)
        m_LobbyData = lobby;
}

// Runs down a timer that is already above zero, and drops it as soon as the lobby can no longer
// start by itself. What was left of it is not kept for later.
void GameLobbyUIMenu::AdvanceCountdown(float stepSeconds) {
    if (!m_LobbyData->CanAutoStart()) {
        m_gameStartTimer = kNoCountdown;
        return;
    }
    if (m_gameStartTimer <= 0)
        return;
    m_gameStartTimer -= stepSeconds;
    const float seconds = std::floor(m_gameStartTimer);
    // True only in the step that crosses a whole second, so the log and the ready text change once
    // a second and not each step. From 5.1 with a step of 0.25 the timer reaches 4.85: floor 4 is
    // below floor 5, so 4 is announced. The next step, to 4.6, stays silent.
    if (seconds < std::floor(m_gameStartTimer + stepSeconds)) {
        Log::Info(fmt::format("Auto start countdown {0}", static_cast<int>(seconds)));
        UpdateReadyStatus();
    }
    // The rounded-down value decides, so the start comes as soon as less than one second is left:
    // 1.1 minus 0.25 is 0.85, which rounds down to 0. The timer is cleared first so that the next
    // step does not start the game again, and a press or start already under way is not doubled.
    if (seconds <= 0) {
        m_gameStartTimer = kNoCountdown;
        if (!m_IsAwaitingOnReadyPressResult && !m_StartingGame)
            StartAsOwner();
    }
}

// A local lobby, or none, is left at once. Other lobbies ask first, except long-distance ones,
// where the player's ready state decides between giving up the seat and only closing the screen.
void GameLobbyUIMenu::OnQuitButtonButtonPressed() {
    if (!m_LobbyData || m_LobbyData->IsLocal()) {
        NavigateBackOutOfLobbyScreen();
        return;
    }
    // Leaving is ignored while a ready or start call is out, so the two requests do not overlap.
    if (m_IsAwaitingOnReadyPressResult)
        return;
    if (!m_LobbyData->IsLongDistance()) {
        ShowResignPopup();
        return;
    }
    if (m_LobbyData->LobbyState == LobbyState::GameInProgress) {
        Log::Info("Game already in progress cannot leave");
        return;
    }
    // In a long-distance lobby a player who is ready keeps the seat and merely goes back to the
    // menus. One who is not ready, or has no seat, resigns without being asked.
    const LobbyUserData* mine = GetMyLobbyUserData();
    if (!mine || !mine->IsReady)
        OnResignConfirmed();
    else
        NavigateBackOutOfLobbyScreen();
}

// The host is told who takes the table over (the first other person to have sat down, as the service
// chooses), or that it closes with nobody else at it.
void GameLobbyUIMenu::ShowResignPopup() {
    std::string body = LocKeys::PopUps::TEXT_RESIGN_GAME_LOBBY;
    TermParameters parameters;
    if (m_LobbyData && IsPlayerLobbyOwner()) {
        // The first match in the order of UserIds wins, since !heir shuts out the later ones. With
        // the host, a computer player, guest A and guest B in that order, A is named. A guest who
        // leaves sees the plain text and no heir.
        const LobbyUserData* heir = nullptr;
        for (const std::string& id : m_LobbyData->UserIds)
            if (const LobbyUserData* member = m_LobbyData->GetPlayerData(id);
                !heir && id != MyId() && member && member->IsHuman())
                heir = member;
        body = heir ? LocKeys::PopUps::TEXT_RESIGN_GAME_LOBBY_HOST
                    : LocKeys::PopUps::TEXT_RESIGN_GAME_LOBBY_CLOSES;
        if (heir)
            parameters["Heir"] = heir->GetDisplayName();
    }
    Controller()
        .PushState<MessagePopup>()
        .WithTitle(LocKeys::PopUps::TEXT_LEAVE_TABLE_TITLE)
        .WithBodyText(body, std::move(parameters))
        .WithCancelButton({})
        .WithConfirmButton([this] { OnResignConfirmed(); })
        .WithConfirmButtonLabel(LocKeys::PopUps::BUTTON_LEAVE_TABLE);
}

// ResignGame has to finish before the navigation, because it sets m_HasLeftPreGameLobby, which
// NavigateBackOutOfLobbyScreen reads. For a game in progress it is skipped, and the navigation
// alone leaves the lobby.
Task<> GameLobbyUIMenu::OnResignConfirmed() {
    UI().SetTextField("DebugRoomCode", "");
    if (m_LobbyData && m_LobbyData->LobbyState != LobbyState::GameInProgress)
        co_await ResignGame();
    NavigateBackOutOfLobbyScreen();
}

// Failures are logged and reported but not passed on, so the loading popup is taken down in either
// case and the caller can carry on leaving.
Task<> GameLobbyUIMenu::ResignGame() {
    if (!m_LobbyData)
        co_return;
    // Held in a local so that every step below speaks of the same lobby, even if m_LobbyData is
    // replaced during a wait.
    const LobbyPtr lobby = m_LobbyData;
    Controller().PushState<LoadingPopup>().SetLoadingText(LocKeys::PopUps::TEXT_LOADING);
    std::exception_ptr failure;
    try {
        if (lobby->IsCompanionApp()) {
            co_await m_LobbyManager->MarkGameAsFinishedAsync(lobby->GameId);
        } else {
            co_await m_LobbyManager->LeavePreGameLobby(lobby->GameId);
            // Set only once the leave call has returned without an exception. After a failure the
            // flag stays as it was, and the navigation then goes through LeaveLobby. A companion
            // app lobby is marked as finished instead and does not touch the flag.
            m_HasLeftPreGameLobby = lobby->LobbyState != LobbyState::GameInProgress;
        }
        // A game that never began has no result to resign from.
        if (ScriptingDefineChecker::IsLeaderboardScoreSubmissionEnabled() &&
            lobby->LobbyState == LobbyState::GameInProgress)
            m_LeaderboardManager->ResignGame(*lobby, lobby->GetLogicalPlayerId(MyId()));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        Log::Error("GameLobbyUIMenu: leaving the lobby failed");
        Log::Exception(failure);
        m_CrashReport->LogException(failure);
    }
    Controller().PopState(Type::LoadingPopup);
}

// The rulebook is popped before ResignGame puts its loading popup on the stack, since a PopState
// without a type takes whatever is on top. Unlike OnResignConfirmed, this does not navigate back
// afterwards.
Task<> GameLobbyUIMenu::CloseRulebookAndQuitGame() {
    Controller().PopState();
    co_await ResignGame();
}

void GameLobbyUIMenu::NavigateBackOutOfLobbyScreen() {
    const LobbyPtr lobby = m_LobbyData;
    if (lobby && lobby->LobbyRoomData.IsRematchGame()) {
        // Only a rematch left within kRematchFastQuitSeconds of entering the lobby is reported; a
        // longer stay logs nothing.
        const double seconds = (Clock::UtcNow() - m_LobbyEnterTime).TotalSeconds();
        if (seconds < kRematchFastQuitSeconds)
            m_Analytics->LogEvent(AnalyticsEvent("RematchFastQuit")
                                      .AddParameter("Time", seconds)
                                      .AddParameter("Mode", lobby->LobbyRoomData.GameMode));
    }
    // Out of a lobby that never began, as its host the lobby is gone: the connection is only forgotten.
    if (std::exchange(m_HasLeftPreGameLobby, false))
        m_CurrentLobbyProvider->SetCurrentLobby(nullptr);
    else
        m_CurrentLobbyProvider->LeaveLobby();
    FrontEndController& controller = Controller();
    // Online and long-distance lobbies take away only their own screen, and the main menu is
    // pushed when nothing is left beneath it. The other lobbies search the stack below for a
    // screen to return to.
    if (lobby && (lobby->IsOnline() || lobby->IsLongDistance())) {
        controller.PopState(kType);
        if (!controller.PeekState())
            controller.PushState(Type::MainMenu);
        return;
    }
    // The kind of lobby decides where going back may stop. With main menu, map selection and lobby
    // on the stack, a local lobby stops at the map selection after one pop.
    std::vector<Type> targets{Type::MyGamesMenu, Type::MainMenu};
    if (!lobby || lobby->IsLocal() || lobby->IsCompanionApp())
        targets.push_back(Type::SelectMapMenu);
    if (lobby && lobby->IsOnlineWithFriends())
        targets.insert(targets.end(), {Type::MultiplayerCreateOrJoinMenu, Type::PlayMenu});
    // The main menu is the root of the menus: going back never goes past it, nor leaves the stack empty.
    do {
        // The loop body runs at least once, so the lobby screen itself is gone before the first
        // comparison. When no screen lies beneath the current one, it is replaced rather than
        // popped.
        if (!controller.PeekPreviousState()) {
            Log::Error("LobbyMenu: Unexpected back path cleared the entire UI stack");
            controller.ReplaceState(Type::MainMenu);
            return;
        }
        controller.PopState();
    } while (!Contains(targets, controller.TopStateType()));
}

// An empty function means that the rulebook gets no way to quit the game. In a long-distance lobby
// this follows the same rule as the quit button: a player who is ready keeps the seat.
std::function<Task<>()> GameLobbyUIMenu::GetQuitGameFunc() {
    const LobbyUserData* mine = GetMyLobbyUserData();
    if (m_LobbyData && (m_LobbyData->IsOnline() || (m_LobbyData->IsLongDistance() && mine && !mine->IsReady)))
        return [this] { return CloseRulebookAndQuitGame(); };
    return {};
}

// Needs a lobby: m_LobbyData is read without a check, so callers test it first. The quit function
// is chosen on opening and reflects the player's ready state at that moment.
RuleBookPopupFrontend& GameLobbyUIMenu::OpenMapRules() {
    auto& rulebook = Controller().PushState<RuleBookPopupFrontend>();
    const MapRawData* map = m_DataProvider->m_Maps.GetMapData(m_LobbyData->LobbyRoomData.MapName);
    // A map with data opens the tab of its base map, so variants share one page; a name the data
    // does not know is used as the tab itself.
    rulebook.SwitchTab(map ? map->BaseMapId : m_LobbyData->LobbyRoomData.MapName);
    rulebook.SetOnPlayTutorialQuitGame(GetQuitGameFunc());
    return rulebook;
}

void GameLobbyUIMenu::OnMapRulesButtonPressed() {
    if (m_LobbyData)
        OpenMapRules().SnapToDiffRules();
}

// The chip is offered when this many players may take only one track of a double route: it opens the
// map's page where that is said.
void GameLobbyUIMenu::OnDoubleRoutesButtonPressed() {
    if (m_LobbyData)
        OpenMapRules().SnapToDoubleRoutes();
}

void GameLobbyUIMenu::OnInviteFriendButtonPressed() {
    if (!m_HubManager->IsHubLoggedIn())
        Log::Error("GameLobbyUIMenu: Player is not logged into lumora");
    // Where this edition has no invite screen, the result is null and the button has no further
    // effect.
    if (auto* invite = dynamic_cast<InviteToGame*>(TryPushState(Type::InviteToGamePopup)))
        invite->SetLobby(m_LobbyData);
}

// Turns the controller's out_of_range for an unknown screen into null; other exceptions pass
// through. Callers put the result through dynamic_cast, which keeps null as null, so one check
// covers both a missing screen and one of another type.
IFrontEndViewState* GameLobbyUIMenu::TryPushState(FrontEndViewStateType type) {
    try {
        return Controller().PushState(type);
    } catch (const std::out_of_range&) {
        Log::Warning("GameLobbyUIMenu: no screen " + ToString(type) + " in this edition");
        return nullptr;
    }
}

// The main menu goes in beneath the popup, so closing the popup leaves the player there.
// ClearStack removes this screen as well, which is why the controller is fetched first and no
// member is read afterwards.
void GameLobbyUIMenu::AbortWithPopup(const char* title, const char* body) {
    Log::Info("Error Popup from Game Lobby Menu");
    FrontEndController& controller = Controller();
    controller.ClearStack();
    controller.PushState(Type::MainMenu);
    controller.PushState<MessagePopup>()
        .WithTitle(title)
        .WithBodyText(body)
        .WithConfirmButton({})
        .WithConfirmButtonLabel(LocKeys::General::BUTTON_OK);
}

void GameLobbyUIMenu::AbortGameWithErrorPopup() {
    // Being signed out explains the lost connection better than the general text, so when the
    // helper shows its own message the disconnected popup is left out.
    if (FrontEndLobbyHelper::ShowSignedOutInstead(Controller(), *m_HubManager))
        return;
    AbortWithPopup(LocKeys::PopUps::TEXT_DISCONNECTED_TITLE, LocKeys::PopUps::TEXT_DISCONNECTED_MERGED);
}

void GameLobbyUIMenu::AbortGameFullLobbyPopup() {
    AbortWithPopup(LocKeys::PopUps::TEXT_FULL_LOBBY_TITLE, LocKeys::PopUps::TEXT_FULL_LOBBY_BODY);
}

void GameLobbyUIMenu::AbortGameCrossplayRequiredPopup() {
    FrontEndController& controller = Controller();
    controller.ClearStack();
    controller.PushState(Type::MainMenu);
    auto* popup = dynamic_cast<CrossplayPopup*>(TryPushState(Type::CrossplayPopup));
    // The fallback clears the stack again before building its own, so the main menu pushed above
    // does not end up there twice.
    if (!popup)
        return AbortGameWithErrorPopup();
    popup->ShowCrossplayRequiredPopup();
}

// Gamepads.

void GameLobbyUIMenu::RegisterControllerActions() {
    // The bar switches the gamepad to this screen's actions, and tells us when it is built.
    m_IconBarManager->SetUpNavBar(kType);
    RegisterAction(QVTInputAction::GameLobbyUIMenu_Back, [this] { OnQuitButtonButtonPressed(); });
    RegisterAction(QVTInputAction::Submit, [this] { OnSubmit(); });
    // The lobby is checked when the button is pressed and not at registration, since the handler
    // stays registered while the lobby may change.
    RegisterAction(QVTInputAction::GameLobbyUIMenu_Friends, [this] {
        if (m_LobbyData && m_LobbyData->IsOnlineWithFriends())
            OnInviteFriendButtonPressed();
    });
    RegisterAction(QVTInputAction::GameLobbyUIMenu_RemoveBot, [this] { OnRemoveBot(); });
    // The button bar offers a seat's customisation, and a new person around one table, on a button of its
    // own, which does what the confirm button does there.
    RegisterAction(QVTInputAction::GameLobbyUIMenu_Customize, [this] {
        // Outside pass and play an empty seat is ignored here. Without this condition OnSubmit
        // would add a computer player from a button meant for customising.
        if (m_LobbyData &&
            (m_LobbyData->IsPassAndPlay() || m_LobbyData->GetPlayerByIndex(m_CurrentPlayerIndex)))
            OnSubmit();
    });
    RegisterAction(QVTInputAction::GameLobbyUIMenu_StartGame, [this] { OnReadyButtonPressed(); });
    // Shared by both directions, -1 for left and 1 for right, and effective only for the owner on
    // an undisguised computer player. Each handler captures its own copy, because this local is
    // gone by the time a button is pressed.
    const auto changeDifficulty = [this](int direction) {
        if (!m_LobbyData)
            return;
        if (const LobbyUserData* seat = m_LobbyData->GetPlayerByIndex(m_CurrentPlayerIndex);
            seat && seat->IsAIAndNotDisguised() && IsPlayerLobbyOwner())
            OnAITypeChanged(direction, *seat, m_CurrentPlayerIndex);
    };
    RegisterAction(QVTInputAction::GameLobbyUIMenu_ChangeDiffLeft,
                   [changeDifficulty] { changeDifficulty(-1); });
    RegisterAction(QVTInputAction::GameLobbyUIMenu_ChangeDiffRight,
                   [changeDifficulty] { changeDifficulty(1); });
}

void GameLobbyUIMenu::UnregisterControllerActions() {
    for (const QVTInputAction action : kControllerActions)
        UnregisterAction(action);
    m_IconBarManager->ShowIconBar(false);
    if (CorvantaInputManager* gamepad = Controller().Gamepad())
        gamepad->ApplyFrontendInputActionMaps();
}

// Only the host fills an empty seat; anyone opens the customisation of a seat they may change, as a guest
// may their own.
void GameLobbyUIMenu::OnSubmit() {
    if (!m_LobbyData)
        return;
    const LobbyUserData* seat = m_LobbyData->GetPlayerByIndex(m_CurrentPlayerIndex);
    // On an empty seat, pass and play adds a person, while other lobbies add a computer player if
    // the host may do so.
    if (!seat) {
        if (!IsPlayerLobbyOwner())
            return;
        if (m_LobbyData->IsPassAndPlay())
            OnAddPersonPressed();
        else if (m_LobbyData->HostCanAddBots())
            OnAddBotPressed();
        return;
    }
    if (CanCustomise(seat)) {
        // Submit is released before the customisation opens, so presses made there do not come
        // back to this handler.
        UnregisterAction(QVTInputAction::Submit);
        OnEditPlayerPressed(m_CurrentPlayerIndex);
    }
}

// The action follows the labels OnSelectPassAndPlay gives it: on a taken seat it removes, on an
// empty one in pass and play it adds a computer player. The conditions in both methods have to
// change together.
void GameLobbyUIMenu::OnRemoveBot() {
    if (!m_LobbyData)
        return;
    const LobbyUserData* seat = m_LobbyData->GetPlayerByIndex(m_CurrentPlayerIndex);
    if (seat) {
        // In pass and play a person at index 0 or 1 cannot be removed, while one at index 2 or
        // above can. A computer player may be removed by the owner from any index.
        if ((seat->IsAIAndNotDisguised() && IsPlayerLobbyOwner()) ||
            (m_LobbyData->IsPassAndPlay() && m_CurrentPlayerIndex >= 2))
            OnDeletePlayerPressed(m_CurrentPlayerIndex);
    } else if (m_LobbyData->IsPassAndPlay()) {
        OnAddBotPressed();
    }
}

// A seat's button tells nobody when it is chosen, so the seat in focus is compared with the last one each
// frame, and the change is passed on as a deselection and a selection.
void GameLobbyUIMenu::TrackSelectedSeat() {
    const SceneObject selected = Selection::Current();
    if (selected == m_SelectedSeat)
        return;
    // Selection and deselection arrive in seat order, not in order of time: moving from the third
    // seat to the first reports the new seat before the old one. That works because
    // OnLobbyPlayerSelect ignores deselections.
    for (int i = 0; i < kSlotCount; ++i) {
        const SceneObject seat = UI().GetObject(SlotButtonId(i));
        // The test for an existing object keeps a missing seat from matching an empty
        // m_SelectedSeat.
        if (seat && seat == m_SelectedSeat)
            OnLobbyPlayerSelect(false, i);
        if (seat && seat == selected)
            OnLobbyPlayerSelect(true, i);
    }
    // Stored even when the focus is not on a seat, so coming back to the same seat counts as a new
    // selection.
    m_SelectedSeat = selected;
}

void GameLobbyUIMenu::OnLobbyPlayerSelect(bool isSelected, int index) {
    // As deselections end here, m_CurrentPlayerIndex keeps the last seat when the focus moves
    // elsewhere, and the gamepad actions go on applying to that seat.
    if (!isSelected || !m_LobbyData)
        return;
    m_CurrentPlayerIndex = index;
    const LobbyUserData* seat = m_LobbyData->GetPlayerByIndex(index);
    if (m_LobbyData->IsPassAndPlay()) {
        OnSelectPassAndPlay(seat);
        return;
    }
    if (seat) {
        m_IconBarManager->ShowAction(QVTInputAction::GameLobbyUIMenu_AddBot, false);
        m_IconBarManager->ShowAction(QVTInputAction::GameLobbyUIMenu_Customize, CanCustomise(seat));
        m_IconBarManager->ShowAction(QVTInputAction::GameLobbyUIMenu_RemoveBot,
                                     seat->IsAIAndNotDisguised() && !m_LobbyData->IsOnline() &&
                                         IsPlayerLobbyOwner());
    } else {
        m_IconBarManager->ShowAction(QVTInputAction::GameLobbyUIMenu_RemoveBot, false);
        m_IconBarManager->ShowAction(QVTInputAction::GameLobbyUIMenu_AddBot, CanAddBots());
        m_IconBarManager->ShowAction(QVTInputAction::GameLobbyUIMenu_Customize, false);
    }
    m_IconBarManager->Rebuild();
}

void GameLobbyUIMenu::OnSelectPassAndPlay(const LobbyUserData* seat) {
    IconBarManager& bar = *m_IconBarManager;
    bar.ShowAction(QVTInputAction::GameLobbyUIMenu_AddBot, false);
    // A null term hides the action and leaves its text untouched; any other term shows it under
    // that label.
    const auto offer = [&bar](QVTInputAction action, const char* term) {
        bar.ShowAction(action, term != nullptr);
        if (term)
            bar.SetButtonLocText(action, term);
    };
    if (!seat) {
        offer(QVTInputAction::GameLobbyUIMenu_Customize, "Console/Text/AddPlayer");
        offer(QVTInputAction::GameLobbyUIMenu_RemoveBot, "Console/Text/AddBot");
    } else if (seat->IsAIAndNotDisguised()) {
        offer(QVTInputAction::GameLobbyUIMenu_Customize, "Console/Text/Customize");
        offer(QVTInputAction::GameLobbyUIMenu_RemoveBot, "Console/Text/RemoveBot");
    } else if (m_CurrentPlayerIndex <= 1) {
        // A person in one of the first two seats can be customised but not removed, matching the
        // index limit in OnRemoveBot.
        offer(QVTInputAction::GameLobbyUIMenu_Customize, "Console/Text/Customize");
        offer(QVTInputAction::GameLobbyUIMenu_RemoveBot, nullptr);
    } else {
        offer(QVTInputAction::GameLobbyUIMenu_Customize, "Console/Text/Customize");
        offer(QVTInputAction::GameLobbyUIMenu_RemoveBot, "Console/Text/RemovePlayer");
    }
    bar.Rebuild();
}

// The links cover the seats active at this moment, so this has to run again when a seat appears or
// disappears. Hidden seats are stepped over: with the first, second and fourth active, right of
// the second is the fourth.
void GameLobbyUIMenu::LinkSeatButtons() {
    // A gamepad moves from seat to seat; what a seat offers is in the actions of the button bar.
    std::vector<Button*> seats;
    for (int i = 0; i < kSlotCount; ++i)
        if (auto* binder = UI().GetBinding<UITools::BindButton>(SlotButtonId(i));
            binder && binder->Object().IsActiveInHierarchy())
            seats.push_back(&binder->Widget());
    for (size_t i = 0; i < seats.size(); ++i) {
        Navigation& links = seats[i]->Links;
        // Replacing the whole value drops links set by an earlier run. The outer seats get null on
        // their open side, so the focus stops there and does not wrap around.
        links = {.Mode = Navigation::ModeType::Explicit};
        links.Left = i > 0 ? seats[i - 1] : nullptr;
        links.Right = i + 1 < seats.size() ? seats[i + 1] : nullptr;
    }
}

// Only moves the focus; m_CurrentPlayerIndex follows when TrackSelectedSeat next notices the
// change.
void GameLobbyUIMenu::SelectPlayer(int index) {
    m_Input->SelectSceneObject(UI().GetObject(SlotButtonId(index)));
    ConfigureIconBar();
}

// Hides what this kind of lobby or a guest cannot use, but shows nothing itself; the seat's own
// actions are shown by OnLobbyPlayerSelect. For a guest the start action is relabelled, as the
// same button reports ready.
void GameLobbyUIMenu::ConfigureIconBar() {
    if (!m_LobbyData)
        return;
    IconBarManager& bar = *m_IconBarManager;
    if (m_LobbyData->IsOnline())
        bar.ShowAction(QVTInputAction::GameLobbyUIMenu_RemoveBot, false);
    if (!m_LobbyData->IsOnlineWithFriends())
        bar.ShowAction(QVTInputAction::GameLobbyUIMenu_Friends, false);
    if (!IsPlayerLobbyOwner()) {
        bar.SetButtonLocText(QVTInputAction::GameLobbyUIMenu_StartGame, "Console/Text/ReadyUp");
        bar.ShowAction(QVTInputAction::GameLobbyUIMenu_RemoveBot, false);
    }
    bar.Rebuild();
}

void GameLobbyUIMenu::SetTriggerButtonTextFields(UITools::BindingManager& slot) {
    // On a platform without a case below both labels stay empty, which also wipes any text the
    // slot had before.
    const char *left = "", *right = "";
    if (PlatformChecker::IsGameCoreEnabled()) {
        left = "LB";
        right = "RB";
    } else if (PlatformChecker::IsPs()) {
        left = "L1";
        right = "R1";
    } else if (PlatformChecker::IsSwitch()) {
        left = "L";
        right = "R";
    }
    slot.SetTextField("LeftTriggerText", left);
    slot.SetTextField("RightTriggerText", right);
}

void GameLobbyUIMenu::SetSlotButtonsInteractable(bool isInteractable) {
    for (int i = 0; i < kSlotCount; ++i)
        UI().SetButtonInteractable(SlotButtonId(i), isInteractable);
}

} // namespace Corvanta
