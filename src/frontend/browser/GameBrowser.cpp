/*
 * Lists the public multiplayer games that match the chosen filters and lets the player join or
 * continue one. A change of filter leads to FindLobbies, which waits for the service behind a
 * loading popup and hands the result to AddLobbiesToUI. Each listed game becomes a tile named by
 * its game id, and m_Tiles keeps the lobbies and their buttons in the same order for gamepad
 * navigation. While a search runs, m_FindLobbiesComplete is false and both going back and entering
 * a game are ignored. OnExit undoes what OnEnter registered.
 */
#include "frontend/browser/GameBrowser.h"

#include "app/analytics/CorvantaCrashReport.h"
#include "app/assets/PlayerAssetManager.h"
#include "app/switches/PlatformChecker.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "core/Log.h"
#include "core/Texts.h"
#include "core/async/TaskState.h"
#include "core/data/Lists.h"
#include "core/time/Clock.h"
#include "endgame/leaderboards/LeaderboardManager.h"
#include "engine/widgets/ScrollList.h"
#include "engine/widgets/Selectable.h"
#include "frontend/browser/GameLobbyFilterPopup.h"
#include "frontend/lobby/GameLobbyUIMenu.h"
#include "frontend/start/LoadingPopup.h"
#include "hub/core/HubManager.h"
#include "multiplayer/connection/IInternetConnectionManager.h"
#include "multiplayer/connection/MultiplayerConnectionHelper.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/records/GameSetupInformation.h"
#include "multiplayer/records/IPlayerNetworkIdManager.h"
#include "rules/content/DataProvider.h"
#include "ui/bindings/BindCollection.h"
#include "ui/bindings/BindingManager.h"
#include "ui/input/CorvantaInputManager.h"
#include "ui/input/ICorvantaInput.h"
#include "ui/platforms/Platform.h"

#include <fmt/format.h>

#include <algorithm>

namespace Corvanta {

using Type = FrontEndViewStateType;
using Tabs = GameLobbyFilterPopup::Tabs;

namespace {

// The tiles in this collection and the entries of m_Tiles are cleared together, so that an index
// or id does not lead to a tile of an earlier search.
constexpr const char* kTiles = "GamesList";

bool IsController() {
    return ScriptingDefineChecker::IsVlwUseController();
}

/// Those of another platform are listed only when their host allows players from everywhere.
bool IsListed(const LobbyData& lobby) {
    return lobby.ValidateLobby() && !lobby.IsFull() &&
           (lobby.CrossPlayEnabled || lobby.LobbyPlatform == Platform::Running());
}

} // namespace

// Takes the addresses of the services, so they must outlive this state, and has to run before the
// other methods use them.
void GameBrowser::Construct(Named<UITools::BindingManager, kType> ui, HubManager& hub, ILobbyManager& lobbies,
                            IPlayerNetworkIdManager& networkIds, DataProvider& data,
                            PlayerAssetManager& assets, ICorvantaInput& input,
                            IInternetConnectionManager& internet, CorvantaCrashReport& crashReport,
                            MultiplayerConnectionHelper& connection) {
    PanelViewState::Construct(ui);
    m_HubManager = &hub;
    m_LobbyManager = &lobbies;
    m_PlayerNetworkIdManager = &networkIds;
    m_DataProvider = &data;
    m_PlayerAssetManager = &assets;
    m_Input = &input;
    m_InternetConnectionManager = &internet;
    m_CrashReportHandler = &crashReport;
    m_MultiplayerConnectionHelper = &connection;
}

// This is wider than IsController, since it also holds on consoles. It decides about input actions
// and scrolling, whereas the layout of the tiles depends on IsController alone.
bool GameBrowser::IsNavigatedByController() const {
    return IsController() || PlatformChecker::IsConsole();
}

// Wires up the buttons and empties the list but starts no search. That is left to SetOnlineMode,
// SetLongDistanceMode or SetFilter, which set the filters first.
void GameBrowser::OnEnter() {
    PanelViewState::OnEnter();
    UI().SetButtonCallback("BackButton", [this] { OnBackButtonPressed(); });
    UI().SetTextField("TitleText", "Multiplayer Lobby");
    // With a controller the Back action registered below does the button's work.
    UI().ShowSceneObject("BackButton", !IsNavigatedByController());
    UI().SetButtonCallback("RefreshButton", [this] { FindLobbies(); });
    UI().SetButtonCallback("ClearFiltersButton", [this] { ClearFilters(); });
    UI().SetButtonCallback("MapFilterButton", [this] { OpenFilterPopup(int(Tabs::Maps)); });
    UI().SetButtonCallback("TimerFilterButton", [this] { OpenFilterPopup(int(Tabs::Timers)); });
    UI().SetButtonCallback("PlayerCountFilterButton", [this] { OpenFilterPopup(int(Tabs::PlayerCounts)); });
    UI().GetCollectionBinding(kTiles).RemoveAllChildren();
    m_Tiles.clear();
    Log::Info("[VQA: GAME BROWSER SHOWING]");
    if (IsNavigatedByController()) {
        RegisterAction(QVTInputAction::GameBrowser_Back, [this] { OnBackButtonPressed(); });
        RegisterAction(QVTInputAction::GameBrowser_Refresh, [this] { FindLobbies(); });
        RegisterAction(QVTInputAction::GameBrowser_Clear, [this] { ClearFilters(); });
        RegisterAction(QVTInputAction::GameBrowser_Filters, [this] { OpenFilterPopup(int(Tabs::Maps)); });
        // OnUpdate needs this list under the same condition, so the two checks must stay alike.
        m_ScrollRect = UI().GetObject("ScrollRect").GetComponent<ScrollList>();
        if (CorvantaInputManager* gamepad = Controller().Gamepad())
            gamepad->EventSystemSelectionChangedEvent.Add(this, &GameBrowser::OnSelectionChanged);
    }
}

// Replaces the speeds and leaves the chosen maps and player counts as they were.
void GameBrowser::SetOnlineMode() {
    m_selectedSpeeds = GameSpeedExtensions::m_OnlineGameSpeeds;
    RefreshFilterLabels();
    FindLobbies();
}

void GameBrowser::SetLongDistanceMode() {
    m_selectedSpeeds = GameSpeedExtensions::m_LongDistanceGameSpeeds;
    RefreshFilterLabels();
    FindLobbies();
}

// An empty list sets no limit of its own: no speeds means any speed, and no maps means all the
// maps in the game's data.
void GameBrowser::SetFilter(std::vector<std::string> maps, std::vector<GameSpeed> speeds,
                            std::vector<int> counts) {
    m_selectedMaps = std::move(maps);
    m_selectedSpeeds = std::move(speeds);
    m_selectedPlayerCounts = std::move(counts);
    RefreshFilterLabels();
    FindLobbies();
}

// This also drops the speeds that SetOnlineMode or SetLongDistanceMode put in, so the next search
// covers online and long-distance games alike.
void GameBrowser::ClearFilters() {
    m_selectedMaps.clear();
    m_selectedSpeeds.clear();
    m_selectedPlayerCounts.clear();
    RefreshFilterLabels();
    FindLobbies();
}

// The popup starts from the present choice, so opening it on one tab does not lose what was chosen
// on the others.
void GameBrowser::OpenFilterPopup(int tab) {
    auto& popup = Controller().PushState<GameLobbyFilterPopup>();
    popup.SetFilters(m_selectedMaps, m_selectedSpeeds, m_selectedPlayerCounts);
    popup.SwitchTab(Tabs(tab));
}

void GameBrowser::RefreshFilterLabels() {
    UI().SetTextField("MapFilterText",
                      GameLobbyFilterPopup::GetMapsFilterString(*m_DataProvider, m_selectedMaps));
    UI().SetTextField("TimerFilterText", GameLobbyFilterPopup::GetSpeedsFilterString(m_selectedSpeeds));
    // If there is no such sprite, the icon shown before stays.
    if (const std::string icon = GameSpeedExtensions::GetSpriteName(m_selectedSpeeds);
        PlayerAssetManager::AssetExistsSync<Sprite>(icon))
        UI().SetSprite("TimerFilterIcon", m_PlayerAssetManager->GetAssetSync<Sprite>(icon));
    UI().SetTextField("PlayerCountFilterText",
                      GameLobbyFilterPopup::GetPlayerCountsFilterString(m_selectedPlayerCounts));
}

// Runs one search from the popup to the tiles. Each outcome, be it a result, a cancellation or a
// failure, sets m_FindLobbiesComplete again before anything else is done about it.
Task<> GameBrowser::FindLobbies() {
    m_FindLobbiesComplete = false;
    UI().ShowSceneObject("StatusTextTitle", false);
    LobbyFilter filter;
    // Games made by another multiplayer version are not asked for.
    filter.AddVersionFilter({GameSetupInformation::CurrentMultiplayerVersion});
    // Without a choice the ids of all known maps are sent, so the service is not asked for games
    // on maps that this build has no data for.
    filter.AddMapFilter(m_selectedMaps.empty() ? m_DataProvider->m_Maps.GetAllMapIds() : m_selectedMaps);
    if (!m_selectedSpeeds.empty())
        filter.AddGameSpeedFilter(m_selectedSpeeds);
    if (!m_selectedPlayerCounts.empty())
        filter.AddPlayerCountFilter(m_selectedPlayerCounts);
    FrontEndController& controller = Controller();
    controller.PushState<LoadingPopup>().SetLoadingText(LocKeys::PopUps::TEXT_SEARCHING_FOR_GAMES);

    // The handlers just note what happened; the reaction follows after the flag is set, in one
    // place for both.
    bool isCancelled = false;
    std::exception_ptr failure;
    try {
        // A missing connection takes the same path as a cancelled request and ends in the main
        // menu below.
        if (!m_InternetConnectionManager->InternetReachable())
            throw OperationCancelledException();
        LobbyList lobbies = co_await m_LobbyManager->GetMultiplayerPublicLobbiesAsync(kMaxResults, filter);
        // The popup goes before the tiles are built, and by its type, since this state did not
        // keep a reference to it.
        controller.PopState(Type::LoadingPopup);
        // The lobby that the service lists last is shown first.
        std::ranges::reverse(lobbies);
        AddLobbiesToUI(lobbies);
    } catch (const OperationCancelledException&) {
        isCancelled = true;
    } catch (...) {
        failure = std::current_exception();
    }
    m_FindLobbiesComplete = true;
    if (isCancelled) {
        // A request cancelled while the connection holds closes just the popup, and the tiles of
        // the last search stay. The popup is removed only if it is on top, so that no other state
        // is closed in its place.
        if (!m_InternetConnectionManager->InternetReachable())
            ReturnToMainMenu();
        else if (controller.TopStateType() == Type::LoadingPopup)
            controller.PopState(Type::LoadingPopup);
    } else if (failure) {
        // The service cannot be reached or gave nonsense: the browser has nothing to show, so the player
        // starts again from the main menu.
        m_CrashReportHandler->LogException(failure);
        ReturnToMainMenu();
    }
}

void GameBrowser::ReturnToMainMenu() {
    // The reference is taken first, so nothing after ClearStack has to go through this state.
    FrontEndController& controller = Controller();
    controller.ClearStack();
    controller.PushState(Type::MainMenu);
}

// Replaces the tiles with those of a new search. The old ones are removed even when the result is
// empty, so the message does not appear over outdated games.
void GameBrowser::AddLobbiesToUI(const LobbyList& lobbies) {
    if (lobbies.empty()) {
        UI().ShowSceneObject("StatusTextTitle", true);
        UI().SetTextLocKey("StatusTextTitle", LocKeys::JoinGame::TEXT_NO_GAME);
        UI().SetTextLocKey("StatusTextBody", LocKeys::JoinGame::TEXT_NO_GAME_DESCRIPTION);
    } else {
        UI().ShowSceneObject("StatusTextTitle", false);
    }
    UI().GetCollectionBinding(kTiles).RemoveAllChildren();
    m_Tiles.clear();
    // Without a network id the string is empty, and AddLobbyTile then treats the player as a
    // member of no game.
    const std::string playerId =
        m_PlayerNetworkIdManager->GetForGameMode(GameModeType::Multiplayer).value_or("");
    m_Total = Count(lobbies);
    // The tiles are named by their game, so a game that the service lists twice gets one tile.
    for (const LobbyPtr& lobby : lobbies)
        if (lobby && IsListed(*lobby) && !UI().GetCollectionBinding(kTiles).IsChildExists(lobby->GameId))
            AddLobbyTile(lobby, playerId);
    UI().RebuildLayout(kTiles);
    // The links need the complete list, so they are set after the last tile is in.
    if (IsController())
        SetUpGridNavigation();
}

// Fills one tile and appends it to m_Tiles. The name and the map picture may arrive later, so
// their callbacks keep the tile's id and look the tile up again instead of holding a reference: a
// new search may have removed it by then.
void GameBrowser::AddLobbyTile(const LobbyPtr& lobby, const std::string& playerId) {
    const LobbyData& data = *lobby;
    const std::string tileId = data.GameId;
    UITools::BindingManager& tile = UI().GetCollectionBinding(kTiles).AddChild(tileId);
    // With a pointer one button selects the tile and another enters the game. With a controller
    // the whole tile is the button that enters.
    if (!IsController())
        tile.SetButtonCallback("SelectGameButton", [this, tileId] { OnSelectLobby(tileId); });
    // The name stays blank until the filter has answered, so an unfiltered name is not shown in
    // the meantime.
    tile.SetTextField("GameName", "");
    if (auto* platform = Platform::Get())
        data.ProfanityFilterDisplayName(*platform, WhileAlive(this, [this, tileId](std::string name) {
            auto& tiles = UI().GetCollectionBinding(kTiles);
            if (tiles.IsChildExists(tileId))
                tiles.GetChild(tileId).SetTextField("GameName", name);
        }));
    // For a map that the data does not know, the name and picture are left as the template has
    // them.
    if (const auto* map = m_DataProvider->m_Maps.GetMapData(data.LobbyRoomData.MapName)) {
        tile.SetTextLocKey("MapName", map->DisplayNameLocKey);
        m_PlayerAssetManager->GetAsset<Sprite>(map->AssetName,
                                               WhileAlive(this, [this, tileId](Sprite sprite) {
                                                   auto& tiles = UI().GetCollectionBinding(kTiles);
                                                   if (tiles.IsChildExists(tileId))
                                                       tiles.GetChild(tileId).SetSprite("MapImage", sprite);
                                               }));
        // The name has just changed, so the layout around it is worked out again.
        tile.RebuildLayout("MapNameLayout");
    }
    tile.ShowSceneObject("PassAndPlayGroup", data.IsPassAndPlay());
    tile.ShowSceneObject("RankedGameIcon",
                         ScriptingDefineChecker::IsLeaderboardFeatureEnabled() &&
                             LeaderboardManager::IsRankedLobbyGame(m_HubManager->IsHubLoggedIn(), data));
    tile.SetTextLocKey("TimerMode", GameSpeedExtensions::GetLocKey(data.LobbyRoomData.TimerMode));
    if (const std::string icon = GameSpeedExtensions::GetSpriteName(data.LobbyRoomData.TimerMode);
        PlayerAssetManager::AssetExistsSync<Sprite>(icon))
        tile.SetSprite("TimerIcon", m_PlayerAssetManager->GetAssetSync<Sprite>(icon));
    // A game without a code gets an empty text rather than a label with nothing behind it.
    tile.SetTextField(
        "TableCode", data.LobbyRoomCode.empty()
                         ? ""
                         : Texts::Translate(LocKeys::Lobby::TEXT_TABLE_CODE, {{"Code", data.LobbyRoomCode}}));
    // Two players in a game for four read "2/4".
    tile.SetTextField("PlayerCount",
                      fmt::format("{0}/{1}", Count(data.UserIds), data.LobbyRoomData.NumberOfPlayers));
    // The check for an empty id keeps a player without one from matching an empty entry in the
    // list.
    const bool isMember = !playerId.empty() && Contains(data.UserIds, playerId);
    tile.SetTextLocKey("ContinueGameButtonText",
                       isMember ? LocKeys::General::BUTTON_CONTINUE : LocKeys::GameModes::BUTTON_JOIN_GAME);
    const char* enterButton = IsController() ? "GameButton" : "ContinueGameButton";
    tile.SetButtonCallback(enterButton, [this, lobby] { OnEnterGame(lobby); });
    // A member may go back into the game in any case; others need it to be public and to have a
    // free seat.
    tile.SetButtonInteractable("ContinueGameButton", isMember || (data.IsPublic() && !data.IsFull()));
    tile.ShowSceneObject("SelectedState", false);
    tile.ShowSceneObject("ResignButton", false);
    tile.ShowSceneObject("NotificationIcon", false);
    // The object stored is the one that takes the selection, so OnSelectionChanged can find the
    // tile by comparing with it.
    m_Tiles.emplace_back(lobby, tile.GetObject(IsController() ? "GameButton" : "SelectGameButton"));
}

// Goes through all the tiles, so marking one also unmarks the one before. With a controller no
// tile is marked here.
void GameBrowser::OnSelectLobby(const std::string& gameId) {
    auto& tiles = UI().GetCollectionBinding(kTiles);
    for (const std::string& id : tiles.GetAllChildIds())
        tiles.GetChild(id).ShowSceneObject("SelectedState", !IsController() && id == gameId);
    if (const LobbyPtr cached = m_LobbyManager->GetCachedLobbyData(gameId))
        Log::Info(fmt::format("GameBrowser: selected {0}, {1}/{2} players", cached->GameId,
                              Count(cached->UserIds), cached->LobbyRoomData.NumberOfPlayers));
}

// Opens the lobby, unless a controller is in use and there is no connection. In that case the
// stack is rebuilt with the connection screen on top of the main menu.
void GameBrowser::OnEnterGame(const LobbyPtr& lobby) {
    if (!m_FindLobbiesComplete)
        return;
    FrontEndController& controller = Controller();
    if (m_MultiplayerConnectionHelper->HasInternetConnection() || !IsController()) {
        controller.PushState<GameLobbyUIMenu>().JoinLobby(lobby);
        return;
    }
    controller.ClearStack();
    controller.PushState(Type::MainMenu);
    controller.PushState(Type::Connect);
}

// Ignored during a search, as this state must still be there when the result comes in.
void GameBrowser::OnBackButtonPressed() {
    if (!m_FindLobbiesComplete)
        return;
    PanelViewState::OnBackButtonPressed();
    Close();
}

void GameBrowser::OnResume(FrontEndViewStateType resumedFrom) {
    PanelViewState::OnResume(resumedFrom);
    // The state above had the selection, so the gamepad needs a tile to start from again.
    if (IsController() && !m_Tiles.empty())
        m_Input->SelectSceneObject(m_Tiles.front().second);
    // Back from a lobby the list is searched again even when it is empty, with a gamepad too: the games
    // open now are not those of the last search.
    if (resumedFrom == Type::GameLobbyUIMenu)
        FindLobbies();
}

// The callbacks hold this state, so the actions and the selection event are released under the
// same condition under which OnEnter registered them.
void GameBrowser::OnExit() {
    PanelViewState::OnExit();
    UI().GetCollectionBinding(kTiles).RemoveAllChildren();
    m_Tiles.clear();
    UI().ShowSceneObject("StatusTextTitle", false);
    if (IsNavigatedByController()) {
        UnregisterAction(QVTInputAction::GameBrowser_Back);
        UnregisterAction(QVTInputAction::GameBrowser_Refresh);
        UnregisterAction(QVTInputAction::GameBrowser_Clear);
        UnregisterAction(QVTInputAction::GameBrowser_Filters);
        if (CorvantaInputManager* gamepad = Controller().Gamepad())
            gamepad->EventSystemSelectionChangedEvent.RemoveAll(this);
    }
}

// Links the tiles into a grid by their index in m_Tiles and selects the first. Their order there
// must therefore match the order on the screen.
void GameBrowser::SetUpGridNavigation() {
    if (m_Tiles.empty())
        return;
    m_Input->SelectSceneObject(m_Tiles.front().second);
    const int count = Count(m_Tiles);
    // A single tile has nowhere to lead to.
    if (count == 1)
        return;
    // Gives null for an index outside the list or a tile without a Selectable, and a null link
    // means that the move leads nowhere.
    const auto selectable = [&](int index) -> Selectable* {
        return index >= 0 && index < count && m_Tiles[index].second
                   ? m_Tiles[index].second.GetComponent<Selectable>()
                   : nullptr;
    };
    // In Explicit mode a move follows these links without searching the screen. If a row held
    // three, tile 4 of seven would lead up to 1, left to 3 and right to 5, but not down, as there
    // is no tile 7. Left and right also cross the ends of rows: from 2 a move right leads to 3.
    for (int index = 0; index < count; ++index)
        if (Selectable* tile = selectable(index))
            tile->Links = {.Mode = Navigation::ModeType::Explicit,
                           .Up = index >= ENTRIES_IN_ROW ? selectable(index - ENTRIES_IN_ROW) : nullptr,
                           .Down = selectable(index + ENTRIES_IN_ROW),
                           .Left = selectable(index - 1),
                           .Right = selectable(index + 1)};
}

// The tile that loses the selection is told first, so that the one that gains it scrolls from there.
void GameBrowser::OnSelectionChanged(SceneObject selected) {
    const auto indexOf = [&](const auto& matches) {
        const auto found = std::ranges::find_if(m_Tiles, matches);
        return found == m_Tiles.end() ? -1 : int(found - m_Tiles.begin());
    };
    const int gained = indexOf([&](const auto& tile) { return tile.second == selected; });
    // After a new search the lobby remembered here may have no tile any more. The index is then -1
    // and no loss is reported.
    const int lost = m_CurrentlySelectedLobby
                         ? indexOf([&](const auto& tile) { return tile.first == m_CurrentlySelectedLobby; })
                         : -1;
    if (lost >= 0 && lost != gained)
        OnLobbySelected(false, m_Tiles[lost].first, lost, m_Total);
    // When the selection goes to something other than a tile, the last lobby stays remembered and
    // the list does not scroll.
    if (gained >= 0)
        OnLobbySelected(true, m_Tiles[gained].first, gained, m_Total);
}

// Scrolls when the selection enters another row. The tile that loses the selection leaves its
// index in m_PreviousIndex, and the one that gains it compares rows with that. If a row held
// three, going from 2 to 3 would scroll, while going from 3 to 4 would not.
void GameBrowser::OnLobbySelected(bool isSelected, const LobbyPtr& lobby, int index, int total) {
    if (!isSelected) {
        m_PreviousIndex = index;
        return;
    }
    // Read before the next line overwrites it.
    const int before = m_PreviousIndex;
    m_PreviousIndex = m_CurrentlySelectedLobbyIndex;
    m_CurrentlySelectedLobby = lobby;
    m_CurrentlySelectedLobbyIndex = index;
    const int row = index / ENTRIES_IN_ROW;
    if (row == before / ENTRIES_IN_ROW)
        return;
    // The index of the last row, counted from 0. With three to a row, a total of 7 gives 2, while
    // 6 gives 2 - 1 = 1, because the last row is exactly full.
    const int lastRow = total / ENTRIES_IN_ROW - (total % ENTRIES_IN_ROW == 0 ? 1 : 0);
    // The position is 1 at the top and 0 at the bottom, so row 1 with a last row of 2 gives 0.5.
    // With a single row the division by zero is avoided and the list stays at the top.
    m_Scroller.ScrollTo(lastRow <= 0 ? 1.0f : std::clamp(1.0f - float(row) / float(lastRow), 0.0f, 1.0f));
}

// OnLobbySelected just sets the target; the list is moved here, frame by frame.
void GameBrowser::OnUpdate() {
    if (IsNavigatedByController())
        m_Scroller.Update(m_ScrollRect);
}

} // namespace Corvanta
