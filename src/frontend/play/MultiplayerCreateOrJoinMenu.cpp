/*
 * Runs the first screen of online play, where each choice leads on to another screen. SetOnline or
 * SetLongDistanceMode, called after the push, stores the mode, shows or hides the button groups
 * and sets the texts; the create and join handlers later read that mode to pass it on to the map
 * selection or the game browser. A quick game fetches public lobbies and the player's score behind
 * a loading popup, then joins the nearest lobby that can be joined or opens a new public one. If
 * the fetching fails, it goes to the connect screen instead.
 */
#include "frontend/play/MultiplayerCreateOrJoinMenu.h"

#include "app/analytics/CorvantaAnalytics.h"
#include "app/libs/analytics/AnalyticsEvent.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "core/Log.h"
#include "core/data/Lists.h"
#include "core/data/Sorting.h"
#include "endgame/leaderboards/LeaderboardManager.h"
#include "frontend/browser/GameBrowser.h"
#include "frontend/lobby/GameLobbyUIMenu.h"
#include "frontend/maps/SelectMapMenu.h"
#include "frontend/play/PlayMenu.h"
#include "frontend/start/LoadingPopup.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/records/GameSetupInformation.h"
#include "ui/input/ICorvantaInput.h"
#include "ui/platforms/Platform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace Corvanta {

using Type = FrontEndViewStateType;

namespace {

bool IsController() {
    return ScriptingDefineChecker::IsVlwUseController();
}

/// The first map stands in for every new lobby that this menu opens; a quick game keeps it, friends choose
/// their own map once they are all in.
GameSetupInformation NewLobbySetup(GameSpeed timer) {
    return {.MapName = "Kettrim",
            .GameMode = GameModeType::Multiplayer,
            .NumberOfPlayers = 5,
            .TimerMode = timer};
}

// Covers what the filter of the quick game does not ask for, as that names only version and turn
// speed. A lobby without cross play passes only if it belongs to the running platform.
bool IsQuickGameJoinable(const LobbyData& lobby) {
    return lobby.LobbyVisibility == LobbyVisibility::OpenToPublic &&
           lobby.LobbyState == LobbyState::WaitingForPlayers && lobby.IsOnline() && !lobby.IsFull() &&
           (lobby.CrossPlayEnabled || lobby.LobbyPlatform == Platform::Running());
}

bool IsBlank(const std::string& text) {
    // The parameter is unsigned because isspace is undefined for negative values, which a plain
    // char can hold for non-ASCII letters. An empty text counts as blank too.
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c); });
}

} // namespace

void MultiplayerCreateOrJoinMenu::Construct(Named<UITools::BindingManager, kType> ui, ILobbyManager& lobbies,
                                            ICurrentLobbyProvider& currentLobby,
                                            IPlayerCustomisationStorage& customisation, DataProvider& data,
                                            CorvantaAnalytics& analytics, ICorvantaInput& input,
                                            LeaderboardManager& leaderboards) {
    PanelViewState::Construct(ui);
    m_LobbyManager = &lobbies;
    m_CurrentLobbyProvider = &currentLobby;
    m_PlayerCustomisationStorage = &customisation;
    m_DataProvider = &data;
    m_Analytics = &analytics;
    m_Input = &input;
    m_LeaderboardManager = &leaderboards;
}

void MultiplayerCreateOrJoinMenu::OnEnter() {
    PanelViewState::OnEnter();
    // A gamepad goes back with its own button.
    UI().ShowSceneObject("BackButton", !IsController());
    UI().SetButtonCallback("BackButton", [this] { OnBackButtonPressed(); });
    UI().SetButtonCallback("QuickGameButton", [this] { OnQuickGameButtonPressed(); });
    UI().SetButtonCallback("CreateNewGameButton", [this] { OnCreateNewGameButtonPressed(); });
    UI().SetButtonCallback("JoinGameButton", [this] { OnJoinGameButtonPressed(); });
    UI().SetButtonCallback("OnlineWithFriendsButton", [this] { OnOnlineWithFriendsPressed(); });
    UI().SetInputField("JoinGameInput", "");
    // The texts start out as those of online play; SetLongDistanceMode replaces them when it
    // follows the push.
    SetCreateJoinGameText(false);
    Log::Info("[VQA: CREATE OR JOIN MENU LOADED]");
    if (IsController()) {
        SelectFirstGameButton();
        RegisterAction(QVTInputAction::MultiplayerCreateOrJoinMenu_Back, [this] { OnBackButtonPressed(); });
    }
}

void MultiplayerCreateOrJoinMenu::SetOnline() {
    m_Mode = Mode::Online;
    UI().ShowSceneObject("MatchmakingGameButtonContainer", true);
    // PlayMenu shows its own button for friends when no local mode is enabled, so this one appears
    // only in the opposite case and the choice is not offered on both screens.
    UI().ShowSceneObject("OnlineWithFriendsButtonContainer", PlayMenu::GetEnabledLocalGameModesCount() > 0);
    UI().ShowSceneObject("OnlineIcon", true);
    UI().ShowSceneObject("AsyncIcon", false);
    SetCreateJoinGameText(false);
    if (IsController())
        SelectFirstGameButton();
}

void MultiplayerCreateOrJoinMenu::SetLongDistanceMode() {
    m_Mode = Mode::LongDistance;
    UI().ShowSceneObject("MatchmakingGameButtonContainer", false);
    UI().ShowSceneObject("OnlineWithFriendsButtonContainer", false);
    UI().ShowSceneObject("OnlineIcon", false);
    UI().ShowSceneObject("AsyncIcon", true);
    SetCreateJoinGameText(true);
    // The quick game group has just been hidden, so the selection goes to the join button, the
    // same choice that SelectFirstGameButton makes on resume.
    if (IsController())
        m_Input->SelectSceneObject(UI().GetObject("JoinGameButton"));
}

void MultiplayerCreateOrJoinMenu::SetCreateJoinGameText(bool isLongDistance) {
    UI().SetTextLocKey("CreateOrJoinTitle", isLongDistance
                                                ? LocKeys::GameModes::TEXT_ONLINE_MODE_LONG_DISTANCE
                                                : LocKeys::GameModes::TEXT_ONLINE_MODE_ONLINE);
    UI().SetTextLocKey("CreateGameDescText", isLongDistance
                                                 ? LocKeys::GameModes::TEXT_CREATE_GAME_LONG_DISTANCE
                                                 : LocKeys::GameModes::TEXT_CREATE_GAME);
    UI().SetTextLocKey("JoinGameDescText", isLongDistance ? LocKeys::GameModes::TEXT_JOIN_GAME_LONG_DISTANCE
                                                          : LocKeys::GameModes::TEXT_JOIN_GAME);
}

void MultiplayerCreateOrJoinMenu::SelectFirstGameButton() {
    // Reads the state of the container rather than m_Mode, so a call that follows a mode change
    // must come after the container was shown or hidden. Online play selects the quick game
    // button, long distance the join button.
    const bool hasQuickGame = UI().GetObject("MatchmakingGameButtonContainer").IsActive();
    m_Input->SelectSceneObject(UI().GetObject(hasQuickGame ? "QuickGameButton" : "JoinGameButton"));
}

void MultiplayerCreateOrJoinMenu::OnCreateNewGameButtonPressed() {
    m_Analytics->LogEvent(AnalyticsEvent("JoinMPGameMethod").AddParameter("Method", "CreateGameJoin"));
    auto& maps = Controller().PushState<SelectMapMenu>();
    // Both modes open a public multiplayer game; only the call that follows tells live play from
    // long distance.
    maps.SetGameModeType(GameModeType::Multiplayer, LobbyVisibility::OpenToPublic);
    if (m_Mode == Mode::LongDistance)
        maps.SetLongDistanceMode();
    else
        maps.SetOnlineMode();
}

void MultiplayerCreateOrJoinMenu::OnJoinGameButtonPressed() {
    const std::string roomCode = UI().GetInputField("JoinGameInput").value_or("");
    // Spaces alone count as no code and lead to the browser; any other text is taken as a room
    // code.
    if (IsBlank(roomCode)) {
        auto& browser = Controller().PushState<GameBrowser>();
        if (m_Mode == Mode::LongDistance)
            browser.SetLongDistanceMode();
        else
            browser.SetOnlineMode();
    } else {
        Controller().PushState<GameLobbyUIMenu>().JoinLobbyByRoomCode(roomCode);
    }
    m_Analytics->LogEvent(AnalyticsEvent("JoinMPGameMethod").AddParameter("Method", "OnlineLobbySearchJoin"));
}

void MultiplayerCreateOrJoinMenu::OnOnlineWithFriendsPressed() {
    // The table opens on the first map at steady turns, which its lobby shows; the host may choose others
    // once everyone is in.
    Controller().PushState<GameLobbyUIMenu>().CreateGame(NewLobbySetup(GameSpeed::Normal),
                                                         LobbyVisibility::InviteOnly, false);
}

Task<> MultiplayerCreateOrJoinMenu::OnQuickGameButtonPressed() {
    FrontEndController& controller = Controller();
    controller.PushState<LoadingPopup>().SetLoadingText(LocKeys::PopUps::TEXT_LOADING);
    LobbyPtr chosen;
    try {
        LobbyFilter filter;
        filter.AddVersionFilter({GameSetupInformation::CurrentMultiplayerVersion});
        // Version and speed are narrowed in the request itself, so fewer of the limited number of
        // lobbies fetched are unsuitable. The other conditions are checked later by
        // IsQuickGameJoinable.
        filter.AddGameSpeedFilter(GameSpeedExtensions::m_OnlineGameSpeeds);
        LobbyList lobbies =
            co_await m_LobbyManager->GetMultiplayerPublicLobbiesAsync(kQuickGameLobbyCount, filter);
        m_Analytics->LogEvent(AnalyticsEvent("JoinMPGameMethod").AddParameter("Method", "QuickGameJoin"));
        const auto ranking = co_await m_LeaderboardManager->GetPlayerCurrentRankingDataFromCache(
            LeaderboardManager::LeaderboardCategory::Multiplayer);
        // A player without a ranking counts as 0, so the lobbies rated nearest to 0 come first for
        // them.
        const int score = ranking ? ranking->Score : 0;
        Log::Info(fmt::format("Looking for closest lobby to player ranking: {0}", score));
        chosen = PickQuickGameLobby(std::move(lobbies), score);
    } catch (const std::exception& error) {
        // Whatever went wrong, the player is told that the games could not be reached, and can try again.
        Log::Error(fmt::format("MultiplayerCreateOrJoinMenu: quick game failed: {0}", error.what()));
        // Another state may have come on top during the awaits, so the popup is popped only while
        // it is still the top one.
        if (controller.TopStateType() == Type::LoadingPopup)
            controller.PopState(Type::LoadingPopup);
        controller.PushState(Type::Connect);
        co_return;
    }
    // The popup has to go before the lobby screen is pushed, or it would stay in the stack beneath
    // that screen.
    if (controller.TopStateType() == Type::LoadingPopup)
        controller.PopState(Type::LoadingPopup);
    auto& lobbyScreen = controller.PushState<GameLobbyUIMenu>();
    if (chosen) {
        lobbyScreen.JoinLobby(chosen);
        co_return;
    }
    Log::Info("Multiplayer: No public lobbies found, creating a new game.");
    lobbyScreen.CreateGame(NewLobbySetup(GameSpeed::Normal), LobbyVisibility::OpenToPublic, false);
}

LobbyPtr MultiplayerCreateOrJoinMenu::PickQuickGameLobby(LobbyList lobbies, int playerScore) {
    // Null entries are removed first, because the distance, the log and the joinable check below
    // all dereference the lobby.
    std::erase(lobbies, nullptr);
    // With a score of 1200 and lobbies rated 1300, 1150 and 1250, the distances are 100, 50 and
    // 50, so the order becomes 1150, 1250, 1300. If the lobby at 1150 is full, the search below
    // moves on to 1250. Since the list is sorted, the first joinable lobby is also the nearest.
    const auto distance = [playerScore](const LobbyPtr& lobby) {
        return std::abs(lobby->GetAveragePlayerRating() - playerScore);
    };
    StableSort(lobbies, distance);
    for (const LobbyPtr& lobby : lobbies)
        Log::Info(fmt::format("Lobby Rankings: {0} - {1}", lobby->GameId, lobby->GetAveragePlayerRating()));
    const auto found =
        std::ranges::find_if(lobbies, [](const LobbyPtr& lobby) { return IsQuickGameJoinable(*lobby); });
    return found == lobbies.end() ? nullptr : *found;
}

void MultiplayerCreateOrJoinMenu::OnBackButtonPressed() {
    PanelViewState::OnBackButtonPressed();
    Close();
}

void MultiplayerCreateOrJoinMenu::OnSuspend(FrontEndViewStateType suspendedBy) {
    PanelViewState::OnSuspend(suspendedBy);
    // Hides the panel whatever state suspends the menu, where PlayMenu does so only for a list of
    // full screens.
    UI().ShowSceneObject("Panel", false);
}

void MultiplayerCreateOrJoinMenu::OnResume(FrontEndViewStateType resumedFrom) {
    PanelViewState::OnResume(resumedFrom);
    UI().ShowSceneObject("Panel", true);
    // Comes after the panel is shown again, so that the selected button is in view.
    if (IsController())
        SelectFirstGameButton();
}

void MultiplayerCreateOrJoinMenu::OnExit() {
    PanelViewState::OnExit();
    if (IsController())
        UnregisterAction(QVTInputAction::MultiplayerCreateOrJoinMenu_Back);
}

} // namespace Corvanta
