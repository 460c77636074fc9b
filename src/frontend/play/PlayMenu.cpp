/*
 * Runs the play menu, where most presses start a checked flow that ends in another screen. Local
 * flows first count the saved games of their mode; online flows ask the connection helper for
 * access and then count the player's online games. One static flag lets a single flow run at a
 * time, including those that LocalGameModesMenu starts through the static methods here. An online
 * or long distance press that gets no access is remembered in a member flag and repeated when the
 * login event fires.
 */
#include "frontend/play/PlayMenu.h"

#include "app/HelperMethods.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "core/Log.h"
#include "core/ScopeExit.h"
#include "core/async/Wait.h"
#include "core/data/Lists.h"
#include "frontend/games/MyGamesMenuFrontEnd.h"
#include "frontend/maps/SelectMapMenu.h"
#include "frontend/play/MultiplayerCreateOrJoinMenu.h"
#include "frontend/popups/MessagePopup.h"
#include "frontend/start/FrontEndLobbyHelper.h"
#include "frontend/start/LoadingPopup.h"
#include "hub/core/HubManager.h"
#include "multiplayer/connection/MultiplayerConnectionHelper.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/records/LobbyData.h"
#include "tutorials/FTUEStorage.h"
#include "ui/input/ICorvantaInput.h"

#include <fmt/format.h>

#include <array>

namespace Corvanta {

using Type = FrontEndViewStateType;

// Static because LocalGameModesMenu reaches LocalModeFlow without a PlayMenu object. Each flow
// tests it, sets it before its first co_await and clears it through a ScopeExit, so a second press
// during the wait returns at once and an exception still frees the buttons.
bool PlayMenu::m_AsyncFunctionCallInProgress = false;

namespace {

bool IsController() {
    return ScriptingDefineChecker::IsVlwUseController();
}

/// A lobby of friends who are invited by the host, who picks the map and the timer once they are in.
GameSetupInformation OnlineWithFriendsSetup() {
    return {.MapName = "Kettrim",
            .GameMode = GameModeType::Multiplayer,
            .NumberOfPlayers = 5,
            .TimerMode = GameSpeed::Normal};
}

} // namespace

void PlayMenu::Construct(Named<UITools::BindingManager, kType> ui, ILobbyManager& lobbies, FTUEStorage& ftue,
                         MultiplayerConnectionHelper& connection, ICorvantaInput& input) {
    PanelViewState::Construct(ui);
    m_LobbyManager = &lobbies;
    m_FTUEStorage = &ftue;
    m_ConnectionHelper = &connection;
    m_Input = &input;
}

// Ranges from 0 to 2, as each enabled mode adds one: with pass and play on and the companion app
// off it is 1 + 0 = 1. BindButtons picks the last entry of the menu by it, and
// MultiplayerCreateOrJoinMenu decides on its friends button.
int PlayMenu::GetEnabledLocalGameModesCount() {
    return int(IsPnPEnabled()) + int(IsCompanionAppEnabled());
}

bool PlayMenu::IsPnPEnabled() {
    return ScriptingDefineChecker::IsPassAndPlayEnabled();
}

bool PlayMenu::IsCompanionAppEnabled() {
    return ScriptingDefineChecker::IsCompanionAppEnabled();
}

void PlayMenu::OnEnter() {
    PanelViewState::OnEnter();
    // Comes before SetControllerNavigation, which reads the visibility and interactable state that
    // are set here.
    BindButtons();
    m_ConnectionHelper->OnLoggedIntoLumora.Add(this, &PlayMenu::TryAccessOnlineModes);
    // The flag outlives the menu, so it is cleared on entry; a value left over would make the
    // flows return without doing anything.
    m_AsyncFunctionCallInProgress = false;
    if (IsController()) {
        m_Input->SelectSceneObject(UI().GetObject("SinglePlayerButton"));
        RegisterAction(QVTInputAction::PlayMenu_Back, [this] { OnBackButtonPressed(); });
        UI().ShowSceneObject("BackButton", false);
        SetControllerNavigation();
    } else {
        UI().ShowSceneObject("BackButton", true);
        UI().SetButtonCallback("BackButton", [this] { OnBackButtonPressed(); });
    }
}

void PlayMenu::BindButtons() {
    // Online play goes through the hub, so its ways in hide while the hub has no screens.
    const bool hasOnline = !ScriptingDefineChecker::IsFeatureReduced() && HubManager::HasScreens();
    const bool hasAgeGateResult = m_ConnectionHelper->HasKWSRecord();
    const int localModes = GetEnabledLocalGameModesCount();

    UI().SetButtonCallback("SinglePlayerButton", [this] { Run(OnSinglePlayerPressed()); });
    for (const auto& [id, flow] : {std::pair{"OnlineButton", &PlayMenu::OnOnlinePressed},
                                   std::pair{"LongDistanceButton", &PlayMenu::OnLongDistancePressed}}) {
        UI().ShowSceneObject(id, hasOnline);
        UI().SetButtonInteractable(id, hasAgeGateResult);
        UI().SetButtonCallback(id, [this, flow] { Run((this->*flow)()); });
    }
    UI().SetButtonCallback("LongDistanceInfoButton", [this] { ShowLongDistanceInfoPopup(false); });

    // The number of local modes decides the last entry: 0 gives online with friends, if online
    // play is there, 1 gives the one enabled mode directly, and 2 gives the local button, which
    // opens LocalGameModesMenu.
    UI().ShowSceneObject("OnlineWithFriendsButtonContainer", localModes == 0 && hasOnline);
    UI().ShowSceneObject("OnlineWithFriendsButton", hasOnline);
    UI().SetButtonInteractable("OnlineWithFriendsButton", hasAgeGateResult);
    UI().SetButtonCallback("OnlineWithFriendsButton", [this] { Run(OnOnlineWithFriendsPressed()); });

    UI().ShowSceneObject("LocalButtonContainer", localModes == 2);
    UI().SetButtonCallback("LocalButton", [this] { OnLocalPressed(); });
    UI().ShowSceneObject("PassAndPlayButtonContainer", localModes == 1 && IsPnPEnabled());
    UI().SetButtonCallback("PassAndPlayButton", [this] { Run(OnPassAndPlayPressed()); });
    // Shown when phones are the only way to share a table, so it starts their flow.
    UI().ShowSceneObject("CompanionAppButtonContainer", localModes == 1 && IsCompanionAppEnabled());
    UI().SetButtonCallback("CompanionAppButton",
                           [this] { Run(CompanionAppButtonPressed(Controller(), *m_LobbyManager)); });
}

void PlayMenu::SetControllerNavigation() {
    const char* fourth = "OnlineWithFriendsButton";
    if (GetEnabledLocalGameModesCount() == 2)
        fourth = "LocalButton";
    else if (IsPnPEnabled())
        fourth = "PassAndPlayButton";
    else if (IsCompanionAppEnabled())
        fourth = "CompanionAppButton";
    // A button that waits for the age check takes no selection, so the chain steps over it.
    std::vector<Selectable*> chain;
    // The ids stand in the order a gamepad walks them. With a local mode enabled and both online
    // buttons still locked, the chain holds two entries, and single player links straight to the
    // fourth button.
    for (const char* id : {"SinglePlayerButton", "OnlineButton", "LongDistanceButton", fourth})
        if (auto* button = UI().GetBinding<UITools::BindButton>(id);
            button && UI().GetObject(id).IsActive() && button->Widget().IsInteractable())
            chain.push_back(&button->Widget());
    for (size_t index = 0; index < chain.size(); ++index)
        HelperMethods::SetButtonNavigation(*chain[index], index > 0 ? chain[index - 1] : nullptr,
                                           index + 1 < chain.size() ? chain[index + 1] : nullptr);
}

// Starts a flow from a button callback, which cannot await it. The callback holds a copy of the
// task to read its outcome, so a failure is logged instead of passing unseen, while a cancelled
// flow is left out of the log.
void PlayMenu::Run(Task<> flow) {
    flow.OnDone([flow] {
        if (const auto failure = flow.Exception(); failure && !flow.IsCancelled())
            Log::Exception(failure);
    });
}

Task<> PlayMenu::OnSinglePlayerPressed() {
    co_await LocalModeFlow(Controller(), GameModeType::Singleplayer, m_LobbyManager);
}

Task<> PlayMenu::OnPassAndPlayPressed() {
    co_await PassAndPlayButtonPressed(Controller(), *m_LobbyManager);
}

Task<> PlayMenu::PassAndPlayButtonPressed(FrontEndController& controller, ILobbyManager& lobbies) {
    return LocalModeFlow(controller, GameModeType::PassAndPlay, &lobbies);
}

Task<> PlayMenu::CompanionAppButtonPressed(FrontEndController& controller, ILobbyManager& lobbies) {
    return LocalModeFlow(controller, GameModeType::CompanionApp, &lobbies);
}

Task<> PlayMenu::LocalModeFlow(FrontEndController& controller, GameModeType mode, ILobbyManager* lobbies) {
    if (m_AsyncFunctionCallInProgress)
        co_return;
    m_AsyncFunctionCallInProgress = true;
    const ScopeExit clear([] { m_AsyncFunctionCallInProgress = false; });
    try {
        // The count comes before anything is opened. If it fails, the exception goes to the catch
        // below and neither the limit popup nor the next screen appears.
        if (co_await IsAtMaximumSinglePlayerGames(mode, controller, *lobbies)) {
            ShowMaximumGamesPopup(LocKeys::MyGames::TEXT_MAX_GAMES_MESSAGE_SINGLE_PLAYER, controller);
        } else if (mode == GameModeType::CompanionApp) {
            controller.PushState(Type::CompanionAppIntro);
        } else {
            auto& maps = controller.PushState<SelectMapMenu>();
            maps.SetGameModeType(mode, LobbyVisibility::InviteOnly);
            maps.SetLocalMode();
        }
    } catch (const std::exception& error) {
        Log::Error(fmt::format("PlayMenu - {0}", error.what()));
    }
}

Task<bool> PlayMenu::IsAtMaximumSinglePlayerGames(GameModeType mode, FrontEndController& controller,
                                                  ILobbyManager& lobbies) {
    return CountLocalGames(controller, mode, &lobbies);
}

Task<bool> PlayMenu::CountLocalGames(FrontEndController& controller, GameModeType mode,
                                     ILobbyManager* lobbies) {
    controller.PushState<LoadingPopup>().SetLoadingText(LocKeys::PopUps::TEXT_LOADING);
    // Takes the loading popup away however the coroutine ends, by a result or by an exception.
    const ScopeExit pop([&controller] { controller.PopState(Type::LoadingPopup); });
    try {
        Task<LobbyList> fetch = lobbies->GetSinglePlayerLobbiesAsync();
        // Waits for the longer of the two, so the popup stays for at least kMinimumLoadingTime and
        // does not just flash when the lobbies arrive at once.
        co_await WhenAll(fetch, Delay(kMinimumLoadingTime));
        // Null entries are passed over, and only games of the same mode count, so each local mode
        // has its own limit: saved pass and play games do not use up the places for single player.
        const auto count = std::ranges::count_if(fetch.Result(), [mode](const LobbyPtr& lobby) {
            return lobby && lobby->LobbyRoomData.GameMode == mode;
        });
        Log::Info(fmt::format("Current Lobby count {0} for type {1}", count, ToString(mode)));
        co_return count >= MAXIMUM_SINGLE_PLAYER_GAMES_COUNT;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("IsAtMaximumGames() - Exception: {{{0}}}", error.what()));
        // Thrown on so that a failed fetch is not mistaken for an answer; LocalModeFlow catches it
        // and opens nothing.
        throw;
    }
}

Task<> PlayMenu::OnOnlinePressed() {
    if (m_AsyncFunctionCallInProgress)
        co_return;
    m_AsyncFunctionCallInProgress = true;
    const ScopeExit clear([] { m_AsyncFunctionCallInProgress = false; });
    if (co_await CanAccessOnlineGames()) {
        Controller().PushState<MultiplayerCreateOrJoinMenu>().SetOnline();
    } else {
        m_IsAccessingOnline = true;
    }
}

Task<> PlayMenu::OnLongDistancePressed() {
    if (m_AsyncFunctionCallInProgress)
        co_return;
    m_AsyncFunctionCallInProgress = true;
    const ScopeExit clear([] { m_AsyncFunctionCallInProgress = false; });
    if (!co_await CanAccessOnlineGames())
        m_IsAccessingAsync = true;
    else if (m_FTUEStorage->SeenLongDistancePopup())
        GoToCreateOrJoinLongDistance();
    else
        ShowLongDistanceInfoPopup(true);
}

Task<> PlayMenu::OnOnlineWithFriendsPressed() {
    if (m_AsyncFunctionCallInProgress)
        co_return;
    m_AsyncFunctionCallInProgress = true;
    const ScopeExit clear([] { m_AsyncFunctionCallInProgress = false; });
    // Opens the friends' lobby directly, without MultiplayerCreateOrJoinMenu in between. No flag
    // is set when access is missing, so a later login does not repeat this flow.
    if (co_await CanAccessOnlineGames())
        FrontEndLobbyHelper::CreateLobby(Controller(), OnlineWithFriendsSetup(), LobbyVisibility::InviteOnly);
}

void PlayMenu::GoToCreateOrJoinLongDistance() {
    Controller().PushState<MultiplayerCreateOrJoinMenu>().SetLongDistanceMode();
}

void PlayMenu::OnLocalPressed() {
    Controller().PushState(Type::LocalGameModesMenu);
}

// False covers three cases: the connection helper denies access, the player is at the limit of
// online games, or fetching those games failed. The last two put up a popup or the connect screen
// here, so callers add no message of their own. An exception from the helper's check lies outside
// the try and goes on to the caller.
Task<bool> PlayMenu::CanAccessOnlineGames() {
    if (!co_await m_ConnectionHelper->CanAccessOnlineGames(true))
        co_return false;
    try {
        if (co_await IsAtMaximumOnlineGames()) {
            ShowMaximumGamesPopup(LocKeys::MyGames::TEXT_MAX_GAMES_MESSAGE, Controller());
            co_return false;
        }
        co_return true;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("PlayMenu - {0}", error.what()));
        Controller().PushState(Type::Connect);
        co_return false;
    }
}

Task<bool> PlayMenu::IsAtMaximumOnlineGames() {
    Controller().PushState<LoadingPopup>().SetLoadingText(LocKeys::PopUps::TEXT_LOADING);
    const ScopeExit pop([this] { Controller().PopState(Type::LoadingPopup); });
    Task<LobbyList> fetch = m_LobbyManager->GetAllMyOnlineLobbiesAsync(GameModeType::Multiplayer);
    co_await WhenAll(fetch, Delay(kMinimumLoadingTime));
    co_return Count(fetch.Result()) >= MAXIMUM_GAMES_COUNT;
}

// Starts at most one flow for each login, online before long distance. The flag is cleared before
// the flow runs, so that the flow can set it anew if access is missing once more; clearing it
// afterwards could wipe that.
void PlayMenu::TryAccessOnlineModes() {
    if (m_IsAccessingOnline) {
        m_IsAccessingOnline = false;
        Run(OnOnlinePressed());
    } else if (m_IsAccessingAsync) {
        m_IsAccessingAsync = false;
        Run(OnLongDistancePressed());
    }
}

void PlayMenu::ShowLongDistanceInfoPopup(bool isOnTheWayIn) {
    MessagePopup& popup = Controller()
                              .PushState<MessagePopup>()
                              .WithTitle(LocKeys::GameModes::BUTTON_LONG_DISTANCE)
                              .WithBodyText(LocKeys::FTUE::TEXT_FTUE_LONG_DISTANCE);
    // On the way into the mode, OK goes on and Back stays here; asked for by the (i), the note is all
    // that was asked for, and OK only closes it.
    if (isOnTheWayIn)
        popup.WithCancelButton({})
            .WithCancelButtonLabel(LocKeys::General::BUTTON_BACK)
            .WithConfirmButton([this] { Run(OnLongDistancePressed()); });
    else
        popup.WithConfirmButton({});
    popup.WithConfirmButtonLabel(LocKeys::General::BUTTON_OK);
    // Besides sparing the player the note next time, this is what lets OK go on: the second run of
    // OnLongDistancePressed finds the note seen and opens the mode, where it would otherwise show
    // the popup again.
    m_FTUEStorage->SetSeenLongDistancePopup(true);
}

void PlayMenu::ShowMaximumGamesPopup(const std::string& messageKey, FrontEndController& controller) {
    // Static flows come here too, so the button captures the controller instead of a menu, and the
    // controller has to outlive the popup. ReplaceState puts My games in the popup's place.
    controller.PushState<MessagePopup>()
        .WithTitle(LocKeys::MyGames::TEXT_MAX_GAMES_TITLE)
        .WithBodyText(messageKey)
        .WithConfirmButton(
            [&controller] { controller.ReplaceState<MyGamesMenuFrontEnd>().ShowLocalGames(); });
}

// A screen of its own stands alone over the scenery: left in place under it, this menu would show through
// whenever that screen steps aside, as the map selection does for the hub's sheet, or as the limit of saved
// games uncovers it for an instant on the way to My games. Popups leave it in view.
void PlayMenu::OnSuspend(FrontEndViewStateType suspendedBy) {
    PanelViewState::OnSuspend(suspendedBy);
    // A screen missing from this list leaves the panel visible beneath it, so a new full screen
    // opened from here needs an entry.
    constexpr std::array kCoveringScreens = {Type::MyGamesMenu,          Type::SelectMapMenu,
                                             Type::LocalGameModesMenu,   Type::MultiplayerCreateOrJoinMenu,
                                             Type::SelectNumPlayersMenu, Type::GameLobbyUIMenu,
                                             Type::CompanionAppIntro};
    if (std::ranges::find(kCoveringScreens, suspendedBy) != kCoveringScreens.end())
        UI().ShowSceneObject("Panel", false);
}

void PlayMenu::OnResume(FrontEndViewStateType resumedFrom) {
    PanelViewState::OnResume(resumedFrom);
    UI().ShowSceneObject("Panel", true);
    // When the loading popup closes, this menu can resume while its flow is still running and
    // about to open another screen, so the selection is left alone in that case.
    if (!m_AsyncFunctionCallInProgress && IsController())
        m_Input->SelectSceneObject(UI().GetObject("SinglePlayerButton"));
}

void PlayMenu::OnExit() {
    PanelViewState::OnExit();
    // Undoes the subscription made in OnEnter; otherwise a login could still call a menu that has
    // been left.
    m_ConnectionHelper->OnLoggedIntoLumora.RemoveAll(this);
    if (IsController())
        UnregisterAction(QVTInputAction::PlayMenu_Back);
}

void PlayMenu::OnBackButtonPressed() {
    PanelViewState::OnBackButtonPressed();
    Close();
}

} // namespace Corvanta
