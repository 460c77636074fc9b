/*
 * Runs the map-choice screen: a carousel of maps over a globe, a turn timer picker, and the step
 * from the chosen map into a game. OnEnter resets the screen; the caller then names the mode,
 * picks one of the Set...Mode calls and, for a table of friends, hands over the lobby. Whether
 * m_LobbyData is set decides the path through Confirm: with a lobby, its room is updated and
 * started, otherwise a new setup is built from the map and timer. While a lobby is held, OnUpdate
 * polls it so that guests follow the host. Asynchronous work goes through Run, which logs
 * failures.
 */
#include "frontend/maps/SelectMapMenu.h"

#include "app/HelperMethods.h"
#include "app/audio/SFXController.h"
#include "app/libs/storage/PersistentStorage.h"
#include "app/settings/SettingsManager.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "core/Log.h"
#include "core/ScopeExit.h"
#include "core/data/Enum.h"
#include "core/data/Lists.h"
#include "core/time/Clock.h"
#include "endgame/leaderboards/LeaderboardManager.h"
#include "endgame/leaderboards/LeaderboardUtils.h"
#include "engine/text/Localisation.h"
#include "frontend/lobby/GameLobbyUIMenu.h"
#include "frontend/maps/GlobeManager.h"
#include "frontend/maps/ScrollView.h"
#include "frontend/play/SelectNumPlayersMenu.h"
#include "frontend/popups/RuleBookPopupFrontend.h"
#include "frontend/stack/IconBarManager.h"
#include "frontend/start/FrontEndLobbyHelper.h"
#include "frontend/start/LoadingPopup.h"
#include "hub/core/HubManager.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/records/IPlayerNetworkIdManager.h"
#include "multiplayer/records/LobbyData.h"
#include "rules/content/DataProvider.h"
#include "rules/state/GameViewStateType.h"
#include "tutorials/FrontEndFTUE.h"
#include "ui/components/DropdownSelect.h"
#include "ui/input/ICorvantaInput.h"

#include <fmt/format.h>

namespace Corvanta {

using Type = FrontEndViewStateType;
using VLW::Storage::PersistentStorage;
using LeaderboardCategory = LeaderboardManager::LeaderboardCategory;

namespace {

bool IsController() {
    return ScriptingDefineChecker::IsVlwUseController();
}

// The shortest gap between two polls of the lobby, measured from the start of one to the start of
// the next.
constexpr auto kPollInterval = TimeSpan::FromSeconds(1);
// The map's id is appended, so Kettrim is stored under SEEN_BOARD_Kettrim.
constexpr const char* kSeenBoardKey = "SEEN_BOARD_";

} // namespace

// Only the addresses of the services are kept, so each of them must outlive the menu.
void SelectMapMenu::Construct(Named<UITools::BindingManager, kType> ui, ILobbyManager& lobbies,
                              ICurrentLobbyProvider& currentLobby, IPlayerNetworkIdManager& networkIds,
                              DataProvider& data, SFXController& sfx, ICorvantaInput& input,
                              LeaderboardManager& leaderboards, IconBarManager& iconBar,
                              SettingsManager& settings, HubManager& hub, FrontEndFTUE& ftue) {
    PanelViewState::Construct(ui);
    m_LobbyManager = &lobbies;
    m_CurrentLobbyProvider = &currentLobby;
    m_PlayerNetworkIdManager = &networkIds;
    m_DataProvider = &data;
    m_SFXController = &sfx;
    m_Input = &input;
    m_LeaderboardManager = &leaderboards;
    m_IconBarManager = &iconBar;
    m_SettingsManager = &settings;
    m_HubManager = &hub;
    m_FrontEndFTUE = &ftue;
}

void SelectMapMenu::OnEnter() {
    PanelViewState::OnEnter();
    // A lobby of friends is handed over after the push; one left from an earlier visit whose start failed
    // must not be started again by the next confirmation.
    m_LobbyData.reset();
    const SceneObject root = UI().Object();
    m_GlobeManager = root.GetComponentInChildren<GlobeManager>(true);
    if (m_GlobeManager)
        m_GlobeManager->Show(true);
    // The gamepad's position starts at the first map, in step with the SelectCell(0) at the end of
    // RebuildScroller.
    m_CurrentMapIndex = 0;
    // A provisional list, so that the dropdown can be filled below; the Set...Mode calls with a
    // timer list put their own in its place.
    m_CurrentGameSpeeds = GameSpeedExtensions::m_OnlineGameSpeeds;

    m_ScrollView = root.GetComponentInChildren<ScrollView>(true);
    // Both callbacks capture this menu, so OnExit empties them again before the menu goes away.
    m_ScrollView->OnBaseMapChanged = [this](const SelectMapCellData& cell) { OnBaseMapChanged(cell); };
    m_ScrollView->OnPlayPressed = [this](const SelectMapCellData&) { Run(Confirm()); };

    UI().SetButtonCallback("BackButton", [this] { OnBackButtonPressed(); });
    UI().SetButtonCallback("ConfirmButton", [this] { Run(Confirm()); });
    UI().SetTextLocKey("ConfirmButtonText", LocKeys::SelectMap::BUTTON_NEXT);
    UI().SetButtonInteractable("ConfirmButton", true);

    const SceneObject timer = UI().GetObject("TimerSelect");
    m_TimerDropdownSelect = timer ? timer.GetComponentInChildren<DropdownSelect>(true) : nullptr;
    m_TimerDropdownSelect->OnValueChanged = [this](const SelectOption& option) { OnTimerChanged(option); };
    UpdateTimerDropdownValues();

    UI().ShowSceneObject("LeftTrigger", IsController());
    UI().ShowSceneObject("RightTrigger", IsController());
    // No lobby is held at this point, so no map is ruled out by its player count; SetLobbyData
    // rebuilds the list once the number of players is known.
    RebuildScroller();

    UI().SetButtonCallback("Rules", [this] {
        if (const MapRawData* map = m_ScrollView->GetCurrentSelectedMapData())
            ShowMapRules(map->UniqueId);
    });
    UI().SetButtonCallback("SimplifiedMapButton", [this] { ToggleSimplifiedMap(); });
    UI().ShowSceneObject("SimplifiedMapSelectedState", m_SettingsManager->IsSimplifiedMap());
    m_SFXController->FadeOutSfx("SFX_MainMenuAmbience", kAmbienceFadeSeconds, false);

    const bool isController = IsController();
    UI().ShowSceneObject("BackButton", !isController);
    UI().ShowSceneObject("ConfirmButton", !isController);
    UI().ShowSceneObject("RulesButton", !isController);
    UI().ShowSceneObject("LumoraSignInIcon", false);
    if (isController) {
        RegisterControllerActions();
        // Signing in is offered only to players who are not logged in. OnResume takes the action
        // away again once a login has succeeded.
        if (!m_HubManager->IsHubLoggedIn() && ScriptingDefineChecker::IsLeaderboardFeatureEnabled()) {
            RegisterAction(QVTInputAction::SelectMapMenu_Lumora,
                           [this] { Controller().PushState(Type::Lumora); });
            UI().ShowSceneObject("LumoraSignInIcon", true);
            HelperMethods::BindControllerAction(UI(), "LumoraSignInIcon",
                                                QVTInputAction::SelectMapMenu_Lumora);
        }
    }
    // Both panels stay hidden until SetGameModeType runs DisplayLeaderboardUser, because the
    // category depends on the mode and the visibility.
    UI().ShowSceneObject("LeaderboardPanelSignIn", false);
    UI().ShowSceneObject("LeaderboardPanel", false);
    m_IconBarManager->ShowAction(QVTInputAction::SelectMapMenu_ChangeTimer,
                                 ShowChangeTimerAction(m_GameModeType));
    Log::Info("[VQA: MAP SELECT SHOWING]");
}

// Each action registered here must also be in the list of UnregisterControllerActions, which
// OnExit uses to take them all back.
void SelectMapMenu::RegisterControllerActions() {
    RegisterAction(QVTInputAction::SelectMapMenu_Back, [this] { OnBackButtonPressed(); });
    RegisterAction(QVTInputAction::SelectMapMenu_Play, [this] { Run(Confirm()); });
    RegisterAction(QVTInputAction::SelectMapMenu_MapRules, [this] {
        if (const MapRawData* map = m_ScrollView->GetCurrentSelectedMapData())
            ShowMapRules(map->UniqueId);
    });
    RegisterAction(QVTInputAction::SelectMapMenu_ChangeTimer, [this] {
        // The dropdown is hidden in the modes without a timer, and the button must not open its
        // list there.
        if (m_TimerDropdownSelect && UI().GetObject("TimerSelect").IsActiveInHierarchy())
            m_TimerDropdownSelect->ToggleOptions();
    });
    // Although named after the timer, these two actions step through the variants of the current
    // map.
    RegisterAction(QVTInputAction::SelectMapMenu_ChangeTimerLeft, [this] { HandleExpansionSelected(-1); });
    RegisterAction(QVTInputAction::SelectMapMenu_ChangeTimerRight, [this] { HandleExpansionSelected(1); });
    RegisterAction(QVTInputAction::SelectMapMenu_ScrollDown, [this] { ScrollBy(1); });
    RegisterAction(QVTInputAction::SelectMapMenu_ScrollUp, [this] { ScrollBy(-1); });
    RegisterAction(QVTInputAction::SelectMapMenu_SimpleMapToggle, [this] { ToggleSimplifiedMap(); });
}

void SelectMapMenu::UnregisterControllerActions() {
    using enum QVTInputAction;
    // SelectMapMenu_Lumora belongs in this list although OnEnter, not RegisterControllerActions,
    // registers it.
    for (const QVTInputAction action :
         {SelectMapMenu_Back, SelectMapMenu_Play, SelectMapMenu_MapRules, SelectMapMenu_ChangeTimer,
          SelectMapMenu_ChangeTimerLeft, SelectMapMenu_ChangeTimerRight, SelectMapMenu_ScrollDown,
          SelectMapMenu_ScrollUp, SelectMapMenu_SimpleMapToggle, SelectMapMenu_Lumora})
        UnregisterAction(action);
}

// With the timer's list open the gamepad steps through it; otherwise through the maps.
void SelectMapMenu::ScrollBy(int direction) {
    if (m_TimerDropdownSelect && m_TimerDropdownSelect->IsOpen()) {
        m_TimerDropdownSelect->MoveOptionInDirection(direction);
        return;
    }
    const int next = m_CurrentMapIndex + direction;
    // The list does not wrap round: with five maps, a step down from index 4 gives 5 and is
    // ignored, as is a step up from 0.
    if (next < 0 || next >= Count(m_BaseMapsList))
        return;
    m_CurrentMapIndex = next;
    m_ScrollView->ScrollTo(next, kControllerScrollSeconds);
}

void SelectMapMenu::HandleExpansionSelected(int direction) {
    m_ScrollView->TryMoveExpansionSelect(direction);
}

// Builds the carousel from the data provider's maps in a single pass, hanging each variant under
// its base map. It reads m_LobbyData for the player count, so the lobby must be stored before the
// call, and it puts the selection back on the first map.
void SelectMapMenu::RebuildScroller() {
    m_BaseMapsList.clear();
    // Without a lobby the count is 0, which every map with a maximum of 0 or more satisfies.
    const int users = m_LobbyData ? Count(m_LobbyData->UserIds) : 0;
    const bool simplified = m_SettingsManager->IsSimplifiedMap();
    for (const auto& map : m_DataProvider->m_Maps.GetAllMaps()) {
        if (ScriptingDefineChecker::IsFeatureReduced() && map->UniqueId != "Kettrim")
            continue;
        // For a base map the index is its place in m_BaseMapsList, as the count is taken just
        // before it is appended; OnBaseMapChanged relies on that. A map for 4 in a lobby of 5
        // stays in the list but is marked as not fitting.
        SelectMapCellData cell(Count(m_BaseMapsList), *map, map->MaxPlayerCount >= users);
        cell.ShowSimplifiedMap = simplified;
        if (map->BaseMapId == map->UniqueId) {
            m_BaseMapsList.push_back(std::move(cell));
            continue;
        }
        // Every entry searched is a base map, whose BaseMapId is its own id, so at most the one
        // this variant names can match if ids are unique.
        const auto base = std::ranges::find_if(m_BaseMapsList, [&](const SelectMapCellData& entry) {
            return entry.MapRawData.BaseMapId == map->BaseMapId;
        });
        // A variant listed before its base map has nowhere to go, and is left out.
        if (base == m_BaseMapsList.end())
            Log::Warning(fmt::format("SelectMapMenu - No base map for {0}", map->UniqueId));
        else
            base->Expansions.push_back(std::move(cell));
    }
    m_ScrollView->UpdateData(m_BaseMapsList);
    m_ScrollView->SelectCell(0);
}

// Turns m_CurrentGameSpeeds into dropdown options. That list must be set first, and the options
// must be rebuilt whenever it changes, because an option refers to its speed by position only.
void SelectMapMenu::UpdateTimerDropdownValues() {
    if (!m_TimerDropdownSelect)
        return;
    std::vector<SelectOption> options;
    for (int index = 0; index < Count(m_CurrentGameSpeeds); ++index) {
        const GameSpeed speed = m_CurrentGameSpeeds[size_t(index)];
        const TurnTimerData& timers = m_DataProvider->m_TurnTimerData;
        const int reserve = timers.GetTotalReserveTime(speed);
        // The value is the position in m_CurrentGameSpeeds written as text; OnTimerChanged parses
        // it back into an index.
        SelectOption option{.LocKey = GameSpeedExtensions::GetLocKey(speed), .Value = std::to_string(index)};
        if (speed == GameSpeed::OneDay || speed == GameSpeed::TwoDays) {
            // The day speeds keep no reserve: the time that a turn may take is what tells them apart.
            const TermParameters hours{
                {"Hours", std::to_string(timers.GetTurnTime(speed, GameViewStateType::MakeMove) / 3600)}};
            option.ValueNameLong = Localisation::Translate(LocKeys::JoinGame::TEXT_TURN_TIMER_HOURS, hours);
            option.ValueNameShort =
                Localisation::Translate(LocKeys::JoinGame::TEXT_TURN_TIMER_HOURS_SHORT, hours);
        } else if (speed == GameSpeed::Unlimited) {
            option.ValueNameLong = option.ValueNameShort = "∞";
            UI().SetTextLocKey("ReserveText", LocKeys::JoinGame::TEXT_TURN_TIMER_UNLIMITED);
        } else {
            // The minutes are the whole game's reserve, which the list says; the button has room for less.
            const TermParameters minutes{{"Minutes", std::to_string(reserve / 60)}};
            option.ValueNameLong =
                Localisation::Translate(LocKeys::JoinGame::TEXT_TURN_TIMER_RESERVE, minutes);
            option.ValueNameShort =
                Localisation::Translate(LocKeys::JoinGame::TEXT_TURN_TIMER_RESERVE_SHORT, minutes);
        }
        options.push_back(std::move(option));
    }
    m_TimerDropdownSelect->SetupOptions(std::move(options), m_ModeString);
}

void SelectMapMenu::OnTimerChanged(const SelectOption& option) {
    OnAdjustTimer(HelperMethods::ParseToInt(option.Value), true);
}

// Makes the speed at this position the chosen one. An index outside the current list leaves the
// choice as it was, and the click is heard only when the caller wants it and the speed really
// changes.
void SelectMapMenu::OnAdjustTimer(int index, bool playSfx) {
    if (index < 0 || index >= Count(m_CurrentGameSpeeds))
        return;
    const GameSpeed speed = m_CurrentGameSpeeds[size_t(index)];
    if (playSfx && speed != m_GameSpeed)
        m_SFXController->Play("SFX_PrimaryButtonPress");
    m_GameSpeed = speed;
}

void SelectMapMenu::SetGameModeType(GameModeType mode, LobbyVisibility visibility) {
    // Both fields must be set before DisplayLeaderboardUser starts, since it derives the
    // leaderboard category from them. Confirm later uses them to choose how the game is created.
    m_GameModeType = mode;
    m_LobbyVisibility = visibility;
    m_IconBarManager->ShowAction(QVTInputAction::SelectMapMenu_ChangeTimer, ShowChangeTimerAction(mode));
    Run(DisplayLeaderboardUser());
}

// The three modes without the action are the same ones for which Confirm creates the lobby
// directly; a mode not named here gets the action.
bool SelectMapMenu::ShowChangeTimerAction(GameModeType mode) {
    switch (mode) {
    case GameModeType::Singleplayer:
    case GameModeType::PassAndPlay:
    case GameModeType::CompanionApp: return false;
    default: return true;
    }
}

void SelectMapMenu::SetLocalMode() {
    m_CurrentGameSpeeds = GameSpeedExtensions::m_SinglePlayerGameSpeeds;
    m_ModeString = "SP";
    UpdateTimerDropdownValues();
    // Set after the dropdown is filled, so that Unlimited stands whatever the list may have
    // selected while it was being set up.
    m_GameSpeed = GameSpeed::Unlimited;
    UI().ShowSceneObject("TimerSelect", false);
    UI().ShowSceneObject("CompanionAppQRCodePrompt", false);
}

void SelectMapMenu::SetOnlineMode() {
    // The last argument is a position in the list: this mode starts at its second speed, the
    // long-distance one at its first.
    SetTimedMode(GameSpeedExtensions::m_OnlineGameSpeeds, "MP", 1);
}

void SelectMapMenu::SetLongDistanceMode() {
    SetTimedMode(GameSpeedExtensions::m_LongDistanceGameSpeeds, "ASYNC", 0);
}

// A friends' table comes here from its lobby, whose timer is the one to keep unless the host picks another;
// one that has none of these starts at steady turns.
void SelectMapMenu::SetOnlineWithFriendsMode() {
    const auto& speeds = GameSpeedExtensions::m_OnlineWithFriendsGameSpeeds;
    // The lobby must already have been handed over through SetLobbyData for its timer to be found.
    // Without a lobby the result is -1, and the position of Normal is used instead.
    const int shown = m_LobbyData ? IndexOf(speeds, m_LobbyData->LobbyRoomData.TimerMode) : -1;
    SetTimedMode(speeds, "OWF", shown >= 0 ? shown : IndexOf(speeds, GameSpeed::Normal));
}

// Whatever was remembered for the mode, it starts at its default timer.
void SelectMapMenu::SetTimedMode(const std::vector<GameSpeed>& speeds, std::string modeString,
                                 int defaultEntry) {
    // The list comes first, because both the dropdown's options and OnAdjustTimer look up their
    // index in it.
    m_CurrentGameSpeeds = speeds;
    m_ModeString = std::move(modeString);
    UpdateTimerDropdownValues();
    const char* labels[] = {"GameModeOne", "GameModeTwo", "GameModeThree"};
    const char* icons[] = {"TimerIconOne", "TimerIconTwo", "TimerIconThree"};
    // There are three labels, so a longer list is cut off after its third speed and a shorter one
    // leaves the remaining labels untouched.
    for (size_t entry = 0; entry < 3 && entry < speeds.size(); ++entry)
        UI().SetTextLocKey(labels[entry], GameSpeedExtensions::GetLocKey(speeds[entry]));
    OnAdjustTimer(1, false);
    // Bounds-checked, so a default that is not in the list throws here. With the speed already in
    // place, a change reported by the SelectOption call below finds the same speed and plays no
    // click.
    m_GameSpeed = speeds.at(size_t(defaultEntry));
    const std::string icon = GameSpeedExtensions::GetSpriteName(m_GameSpeed);
    // A speed without an icon gets an empty sprite instead of an attempt to load one that does not
    // exist.
    const Sprite sprite = Assets::HasSprite(icon) ? Assets::LoadSprite(icon) : Sprite{};
    for (const char* id : icons)
        UI().SetSprite(id, sprite);
    if (m_TimerDropdownSelect)
        m_TimerDropdownSelect->SelectOption(defaultEntry);
    UI().SetSliderValue("TimerSlider", float(defaultEntry));
    OnAdjustTimer(defaultEntry, false);
    UI().ShowSceneObject("TimerSelect", true);
    UI().ShowSceneObject("CompanionAppQRCodePrompt", false);
}

// A game around one table has no turn timer, whatever the list of an earlier visit held.
void SelectMapMenu::SetCompanionAppMode() {
    m_GameSpeed = GameSpeed::Unlimited;
    UI().ShowSceneObject("TimerSelect", false);
    UI().ShowSceneObject("CompanionAppQRCodePrompt", true);
    FrontEndLobbyHelper::ShowCompanionServer(UI(), LocKeys::SelectMap::TEXT_SCAN_TO_JOIN);
}

// Takes over a lobby, or a newer state of it. The button now starts the game rather than leading
// on, and is enabled only for the lobby's owner; a null lobby disables it.
void SelectMapMenu::SetLobbyData(LobbyPtr lobby) {
    m_LobbyData = std::move(lobby);
    UI().SetTextLocKey("ConfirmButtonText", LocKeys::Lobby::BUTTON_START_GAME);
    UI().SetButtonInteractable("ConfirmButton", m_LobbyData && IsPlayerLobbyOwner(*m_LobbyData));
    // Restarts the interval, so the first poll comes more than a second after this state was
    // received.
    m_LastUpdateStamp = Clock::UtcNow();
    RebuildScroller();
}

bool SelectMapMenu::IsPlayerLobbyOwner(const Corvanta::LobbyData& lobby) const {
    // The player's id depends on the lobby's game mode. A player without one counts as a guest.
    const auto id = m_PlayerNetworkIdManager->GetForGameMode(lobby);
    return id && *id == lobby.LobbyOwnerId;
}

// Describes a new game from the selected map, the mode and the timer. The player count is the
// map's maximum.
GameSetupInformation SelectMapMenu::BuildSetup(const MapRawData& map) const {
    return {.MapName = map.UniqueId,
            .GameMode = m_GameModeType,
            .NumberOfPlayers = map.MaxPlayerCount,
            .TimerMode = m_GameSpeed,
            .MaxSpectatorsAllowed = m_GameModeType == GameModeType::CompanionApp ? 1 : 0};
}

// Shared by the confirm button, the carousel's play button and the gamepad. It returns without
// starting anything if the tutorial prompt takes over, no map is selected, or the lobby has more
// players than the map allows.
Task<> SelectMapMenu::Confirm() {
    if (!ScriptingDefineChecker::IsDisableFTUE() && !ScriptingDefineChecker::IsVlwUseController() &&
        co_await m_FrontEndFTUE->TryPromptTutorial(m_SelectedBaseMapID, GetQuitGameFunc(false)))
        co_return;
    // Read after the prompt has been awaited, so it is the map selected now rather than the one at
    // the time of the press.
    const MapRawData* selected = m_ScrollView->GetCurrentSelectedMapData();
    if (!selected)
        co_return;
    const MapRawData* map = m_DataProvider->m_Maps.GetMapData(selected->UniqueId);
    if (!map)
        co_return;
    if (m_LobbyData) {
        if (!m_LobbyData->UserIds.empty() && map->MaxPlayerCount < Count(m_LobbyData->UserIds))
            co_return;
        // Starts from a copy of the room's settings, so that everything except timer, map and
        // player count stays as the lobby had it.
        GameSetupInformation setup = m_LobbyData->LobbyRoomData;
        setup.TimerMode = m_GameSpeed;
        setup.MapName = map->UniqueId;
        setup.NumberOfPlayers = map->MaxPlayerCount;
        co_await StartOnlineWithFriendsGame(setup);
        co_return;
    }
    const GameSetupInformation setup = BuildSetup(*map);
    switch (m_GameModeType) {
    case GameModeType::Singleplayer:
    case GameModeType::PassAndPlay:
    case GameModeType::CompanionApp:
        FrontEndLobbyHelper::CreateLobby(Controller(), setup, m_LobbyVisibility);
        break;
    default:
        Controller().PushState<SelectNumPlayersMenu>().SetGameSetupInformation(setup, m_LobbyVisibility);
        m_SettingsManager->SaveAppliedSettings();
        break;
    }
}

// Starts the lobby's game in two server calls: the room gets its map and size first, and only if
// the reply confirms them is the game marked as started.
Task<> SelectMapMenu::StartOnlineWithFriendsGame(GameSetupInformation setup) {
    LobbyPtr lobby = co_await m_LobbyManager->UpdateLobbyRoomDataAsync(m_LobbyData->GameId, setup);
    if (!lobby)
        co_return;
    m_LobbyData = lobby;
    // Players may join between the check in Confirm and this reply. If a fifth has joined a room
    // just set to 4, the start is called off, and SetLobbyData rebuilds the carousel for the new
    // number.
    if (Count(lobby->UserIds) > lobby->LobbyRoomData.NumberOfPlayers) {
        Log::Error("Someone has snuck in while we were setting the max player count");
        SetLobbyData(m_LobbyData);
        co_return;
    }
    // The reply carries the room as it now stands; a different map in it means that the update did
    // not take effect.
    if (lobby->LobbyRoomData.MapName != setup.MapName) {
        Log::Error("Failed to update lobby room data");
        co_return;
    }
    LobbyPtr started = co_await m_LobbyManager->MarkGameAsStartedAsync(lobby->GameId);
    m_LobbyData = started;
    if (started && started->LobbyState == LobbyState::GameInProgress) {
        // The current lobby is set before the StartGame state is pushed, so that it is already
        // there when that state begins.
        m_CurrentLobbyProvider->SetCurrentLobby(started);
        Controller().PushState(Type::StartGame);
    } else {
        Log::Error("Failed to mark game as started");
    }
}

void SelectMapMenu::ShowMapRules(const std::string& mapId) {
    auto* rules = dynamic_cast<RuleBookPopupFrontend*>(Controller().PushState(Type::RulebookPopup));
    if (!rules)
        return;
    rules->SwitchTab(mapId);
    // The function is empty without a lobby of friends, and the rule book then gets no quit
    // handler.
    if (auto quit = GetQuitGameFunc(true))
        rules->SetOnPlayTutorialQuitGame(std::move(quit));
}

// Gives the tutorial a way to leave the friends' lobby, or an empty function when there is none to
// leave. The lobby itself is not captured: ResignGame looks at m_LobbyData again when called, as
// it may be gone by then.
std::function<Task<>()> SelectMapMenu::GetQuitGameFunc(bool isRulebookOpen) {
    if (!m_LobbyData || !m_LobbyData->IsOnlineWithFriends())
        return {};
    return [this, isRulebookOpen]() -> Task<> {
        if (isRulebookOpen)
            Controller().PopState();
        return ResignGame();
    };
}

Task<> SelectMapMenu::ResignGame() {
    if (!m_LobbyData)
        co_return;
    Controller().PushState<LoadingPopup>().SetLoadingText(LocKeys::PopUps::TEXT_LOADING);
    // Removes the popup however the function ends, including by an exception that is not caught
    // below.
    const ScopeExit pop([this] { Controller().PopState(Type::LoadingPopup); });
    try {
        co_await m_LobbyManager->LeavePreGameLobby(m_LobbyData->GameId);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[GameLobbyUIMenu] {0}", error.what()));
    }
}

void SelectMapMenu::OnUpdate() {
    PanelViewState::OnUpdate();
    // m_IsPolling keeps polls from overlapping: if one takes 2.5 seconds, the next starts at the
    // first update after it has finished.
    if (!m_LobbyData || m_IsPolling || Clock::UtcNow() - m_LastUpdateStamp <= kPollInterval)
        return;
    m_LastUpdateStamp = Clock::UtcNow();
    Run(PollLobby());
}

// A guest follows the host's choice, and goes on to the game once the host has started it.
Task<> SelectMapMenu::PollLobby() {
    m_IsPolling = true;
    // Also runs when the refresh throws; otherwise the flag would stay set and no further poll
    // would start.
    const ScopeExit done([this] { m_IsPolling = false; });
    if (!IsPlayerLobbyOwner(*m_LobbyData))
        if (LobbyPtr refreshed = co_await m_LobbyManager->RefreshLobbyAsync(m_LobbyData->GameId))
            m_LobbyData = refreshed;
    // Checked again after the wait, because going back in the meantime gives the lobby away and
    // empties the field.
    if (!m_LobbyData)
        co_return;
    // For a variant the two ids differ on every poll, as the selected id is that of a base map;
    // TurnGlobeTo then finds the base unchanged and returns.
    if (m_LobbyData->LobbyRoomData.MapName != m_SelectedBaseMapID)
        TurnGlobeTo(m_LobbyData->LobbyRoomData.MapName);
    if (m_LobbyData->LobbyState == LobbyState::GameInProgress) {
        // Dropping the lobby stops OnUpdate from polling, so StartGame is not pushed a second
        // time.
        m_LobbyData.reset();
        Controller().PushState(Type::StartGame);
    }
}

void SelectMapMenu::OnBaseMapChanged(const SelectMapCellData& cell) {
    // Keeps the gamepad's position in line when the carousel was moved by other means, so the next
    // ScrollBy starts from the map shown.
    m_CurrentMapIndex = cell.Index;
    TurnGlobeTo(cell.MapRawData.UniqueId);
}

// Accepts a base map or a variant and turns to the base map's position. An unknown id or an
// unchanged base does nothing.
void SelectMapMenu::TurnGlobeTo(const std::string& mapId) {
    const MapRawData* map =
        m_DataProvider->m_Maps.HasMap(mapId) ? m_DataProvider->m_Maps.GetMapData(mapId) : nullptr;
    if (!map || map->BaseMapId == m_SelectedBaseMapID)
        return;
    // Recorded even if the base map has no matching MapPositions name or there is no globe, since
    // Confirm passes it to the tutorial prompt.
    m_SelectedBaseMapID = map->BaseMapId;
    if (const auto position = TryParseEnum<MapPositions>(map->BaseMapId); position && m_GlobeManager)
        m_GlobeManager->RotateGlobe(*position);
}

void SelectMapMenu::ToggleSimplifiedMap() {
    const bool isOn = !m_SettingsManager->IsSimplifiedMap();
    // Stored before the cells are changed, so a later RebuildScroller starts from the new value
    // too.
    m_SettingsManager->SetSimplifiedMap(isOn);
    UI().ShowSceneObject("SimplifiedMapSelectedState", isOn);
    for (SelectMapCellData& cell : m_BaseMapsList)
        cell.ShowSimplifiedMap = isOn;
    m_ScrollView->UpdateData(m_BaseMapsList);
    m_SFXController->Play("SFX_PrimaryButtonPress");
}

// Shows the player's score and rank, the invitation to sign in, or neither. Singleplayer and
// public multiplayer have a category; a private multiplayer game stays at Unknown, which hides
// both panels.
Task<> SelectMapMenu::DisplayLeaderboardUser() {
    if (!ScriptingDefineChecker::IsLeaderboardFeatureEnabled())
        co_return;
    const bool isLoggedIn = m_HubManager->IsHubLoggedIn();
    UI().ShowSceneObject("LeaderboardPanelSignIn", !isLoggedIn);
    UI().SetButtonCallback("LumoraButton", [this] { Controller().PushState(Type::Lumora); });
    LeaderboardCategory category = LeaderboardCategory::Unknown;
    if (m_GameModeType == GameModeType::Singleplayer)
        category = LeaderboardCategory::SinglePlayer;
    else if (m_GameModeType == GameModeType::Multiplayer &&
             m_LobbyVisibility == LobbyVisibility::OpenToPublic)
        category = LeaderboardCategory::Multiplayer;
    if (isLoggedIn && category != LeaderboardCategory::Unknown) {
        const auto ranking = co_await m_LeaderboardManager->GetPlayerCurrentRankingDataFromCache(category);
        if (!ranking) {
            Log::Info(
                fmt::format("LEADER_BOARD No player ranking data for leaderboardID {0}", int(category)));
            co_return;
        }
        UI().ShowSceneObject("LeaderboardPanel", true);
        UI().SetTextField("LeaderboardStarCount", std::to_string(ranking->Score));
        LeaderboardUtils::SetLeaderRankSprite(UI(), ranking->Ranking);
        co_return;
    }
    UI().ShowSceneObject("LeaderboardPanelSignIn", !isLoggedIn && category != LeaderboardCategory::Unknown);
    UI().ShowSceneObject("LeaderboardPanel", false);
}

// Starts work that nobody waits for. The callback holds its own copy of the task to read the
// exception from; a cancelled task is not reported as a failure.
void SelectMapMenu::Run(Task<> task) {
    task.OnDone([task] {
        if (const auto failure = task.Exception(); failure && !task.IsCancelled())
            Log::Exception(failure);
    });
}

void SelectMapMenu::OnSuspend(FrontEndViewStateType suspendedBy) {
    PanelViewState::OnSuspend(suspendedBy);
    // States listed as transparent leave the menu visible beneath them, so the panel, globe and
    // sound stay as they are.
    if (std::ranges::find(m_TransparentViewStates, suspendedBy) != m_TransparentViewStates.end())
        return;
    UI().ShowSceneObject("Panel", false);
    if (m_GlobeManager)
        m_GlobeManager->Show(false);
    m_SFXController->FadeInSfx("SFX_MainMenuAmbience", kAmbienceFadeSeconds);
}

void SelectMapMenu::OnResume(FrontEndViewStateType resumedFrom) {
    PanelViewState::OnResume(resumedFrom);
    UI().ShowSceneObject("Panel", true);
    if (m_GlobeManager)
        m_GlobeManager->Show(true);
    m_SFXController->FadeOutSfx("SFX_MainMenuAmbience", kAmbienceFadeSeconds, false);
    m_IconBarManager->ShowAction(QVTInputAction::SelectMapMenu_ChangeTimer,
                                 ShowChangeTimerAction(m_GameModeType));
    if (IsController() && m_HubManager->IsHubLoggedIn())
        UnregisterAction(QVTInputAction::SelectMapMenu_Lumora);
    // The login may have changed in the state that was on top, so the leaderboard panels are
    // worked out anew.
    Run(DisplayLeaderboardUser());
}

void SelectMapMenu::OnBackButtonPressed() {
    PanelViewState::OnBackButtonPressed();
    Close();
    if (m_LobbyData) {
        // Going back returns the friends' lobby to its own menu. With the field empty, OnUpdate
        // stops polling and a refresh still under way ends at its null check.
        Controller().PushState<GameLobbyUIMenu>().SetLobbyData(std::move(m_LobbyData));
        m_LobbyData.reset();
    }
}

void SelectMapMenu::OnExit() {
    PanelViewState::OnExit();
    if (m_GlobeManager)
        m_GlobeManager->Show(false);
    if (m_ScrollView) {
        m_ScrollView->OnBaseMapChanged = {};
        m_ScrollView->OnPlayPressed = {};
    }
    // Leaving the menu marks every id the provider lists as seen, whether or not the player
    // scrolled to it.
    for (const std::string& mapId : m_DataProvider->m_Maps.GetAllMapIds())
        PersistentStorage::SetInt(kSeenBoardKey + mapId, 1);
    if (IsController())
        UnregisterControllerActions();
    m_SFXController->FadeInSfx("SFX_MainMenuAmbience", kAmbienceFadeSeconds);
}

} // namespace Corvanta
