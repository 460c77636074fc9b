#include "frontend/games/MyGamesController.h"

#include "app/assets/PlayerAssetManager.h"
#include "app/audio/SFXController.h"
#include "app/switches/PlatformChecker.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "core/Log.h"
#include "core/Texts.h"
#include "core/time/Clock.h"
#include "endgame/leaderboards/LeaderboardManager.h"
#include "engine/text/Localisation.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollList.h"
#include "hub/core/HubManager.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/notifications/LobbyNotificationsManager.h"
#include "multiplayer/offline/GameEventStorage.h"
#include "multiplayer/records/IPlayerNetworkIdManager.h"
#include "rules/content/DataProvider.h"
#include "tutorials/FTUEStorage.h"
#include "ui/bindings/BindCollection.h"
#include "ui/bindings/Binders.h"
#include "ui/bindings/BindingManager.h"
#include "ui/input/CorvantaInputManager.h"
#include "ui/input/ICorvantaInput.h"
#include "ui/platforms/Platform.h"

namespace Corvanta {

using Tabs = MyGamesController::Tabs;

namespace {

struct TabBinding {
    Tabs Tab;
    const char *Button, *SelectedState, *CountLabel, *CountParameter, *NotificationIcon;
    bool IsIconShown; ///< When its list is not empty.
};

constexpr TabBinding kTabs[] = {
    {Tabs::YourTurn, "YourTurnTab", "YourTurnSelectedState", "YourTurnTabLabel", "NumberOfGames",
     "YourTurnNotificationIcon", true},
    {Tabs::Waiting, "WaitingTab", "WaitingSelectedState", "WaitingTabLabel", "WaitingNumber",
     "WaitingNotificationIcon", false},
    {Tabs::Invites, "InvitesTab", "InvitesSelectedState", "InvitesTabLabel", "NumberOfInvites",
     "InvitesNotificationIcon", true},
    {Tabs::SinglePlayer, "SinglePlayerTab", "SinglePlayerSelectedState", "SinglePlayerTabLabel",
     "NumberOfGames", "SinglePlayerNotificationIcon", false},
};

constexpr const char* kRows = "GameContainer";

bool IsController() {
    return ScriptingDefineChecker::IsVlwUseController();
}

/// Rows answer a gamepad's selection, and the list scrolls after it.
bool FollowsSelection() {
    return IsController() || PlatformChecker::IsConsole();
}

/// The phone edition has no invitations and no games of its own.
bool IsTabShown(Tabs tab) {
    return !ScriptingDefineChecker::IsCompanionApp() || tab == Tabs::YourTurn || tab == Tabs::Waiting;
}

Tabs TabOfIndex(int index) {
    return static_cast<Tabs>(index);
}

} // namespace

void MyGamesController::Construct(LobbyNotificationsManager& notifications, DataProvider& data,
                                  PlayerAssetManager& assets, SFXController& sfx,
                                  ICurrentLobbyProvider& currentLobby, IPlayerNetworkIdManager& networkIds,
                                  VLW::Hub::HubManager& hub, FTUEStorage& tutorials, ICorvantaInput& input,
                                  CorvantaInputManager* gamepad) {
    m_LobbyNotificationsManager = &notifications;
    m_DataProvider = &data;
    m_PlayerAssetManager = &assets;
    m_SfxController = &sfx;
    m_CurrentLobbyProvider = &currentLobby;
    m_PlayerNetworkIdManager = &networkIds;
    m_HubManager = &hub;
    m_FtueStorage = &tutorials;
    m_Input = &input;
    m_Gamepad = gamepad;
}

void MyGamesController::Link(IMyGamesViewState& viewState, UITools::BindingManager& ui) {
    m_ViewState = &viewState;
    m_BindingManager = &ui;
}

bool MyGamesController::HasController() const {
    return IsController();
}

void MyGamesController::OnEnter() {
    if (!m_BindingManager) {
        Log::Warning("MyGamesController - There is no template to show the games in.");
        return;
    }
    m_LobbyNotificationsManager->OnNotificationCountUpdated.Add(this,
                                                                &MyGamesController::OnNewLobbyDataReceived);
    UI().ShowSceneObject("Panel", true);
    UI().SetButtonCallback("BackButton", [this] { m_ViewState->OnBackButtonPressed(); });
    UI().ShowSceneObject("BackButton", !(IsController() && PlatformChecker::IsConsole()));
    UI().ShowSceneObject("ConsoleLeftTrigger", IsController());
    UI().ShowSceneObject("ConsoleRightTrigger", IsController());
    for (const TabBinding& tab : kTabs)
        UI().SetButtonCallback(tab.Button, [this, tab = tab.Tab] { OnPressedTab(tab); });
    UI().ShowSceneObject("InvitesTab", !ScriptingDefineChecker::IsCompanionApp());
    UI().ShowSceneObject("SinglePlayerTab", !ScriptingDefineChecker::IsCompanionApp());
    UI().SetTextLocKey("SinglePlayerTabLabel", ScriptingDefineChecker::IsPassAndPlayEnabled()
                                                   ? LocKeys::MyGames::BUTTON_LOCAL_GAMES
                                                   : LocKeys::MyGames::BUTTON_SINGLE_PLAYER);
    ShowSelectedStates();
    ClearCounts();
    InitialFetch();
    if (IsController()) {
        m_CurrentTabIndex = 0;
        OnPressedTab(Tabs::YourTurn);
        RegisterActions();
        m_ScrollRect = UI().GetObject("ScrollRect").GetComponent<ScrollList>();
    }
}

void MyGamesController::OnExit() {
    if (!m_BindingManager)
        return;
    m_LobbyNotificationsManager->OnNotificationCountUpdated.Remove(
        this, &MyGamesController::OnNewLobbyDataReceived);
    UI().ShowSceneObject("Panel", false);
    if (IsController())
        UnregisterActions();
    StopAllTasks();
}

void MyGamesController::OnResume(FrontEndViewStateType resumedFrom) {
    if (resumedFrom != FrontEndViewStateType::GameLobbyUIMenu)
        return;
    UI().ShowSceneObject("Panel", true);
    UpdateDisplayedCounts();
    InitialFetch();
    OnPressedTab(TabOfIndex(m_CurrentTabIndex));
}

void MyGamesController::OnSuspend(FrontEndViewStateType suspendedBy) {
    if (suspendedBy == FrontEndViewStateType::GameLobbyUIMenu)
        UI().ShowSceneObject("Panel", false);
}

void MyGamesController::OnUpdate() {
    if (m_layoutDirty) {
        UI().RebuildLayout(kRows);
        m_layoutDirty = false;
    }
    if (!FollowsSelection() || m_ScrollLerpCurrentTime >= m_ScrollLerpDuration)
        return;
    if (m_ScrollRect) {
        Vector2 position = m_ScrollRect->NormalisedPosition();
        const float progress = std::clamp(m_ScrollLerpCurrentTime / m_ScrollLerpDuration, 0.0f, 1.0f);
        position.y += (m_ScrollRectTargetVerticalPosNormalized - position.y) * progress;
        m_ScrollRect->SetNormalisedPosition(position);
    }
    m_ScrollLerpCurrentTime += Time::DeltaTime();
}

Task<> MyGamesController::InitialFetch() {
    ClearRows();
    m_IsTabContentToBeRefreshed = true;
    if (ScriptingDefineChecker::IsCompanionApp())
        co_await m_LobbyNotificationsManager->UpdateCompanionAppGameCache();
    else
        co_await m_LobbyNotificationsManager->ForceImmediateRefresh();
    UpdateDisplayedCounts();
    // A list that opens empty while the games are on another tab looks as if they were lost.
    if (ListOf(m_currentTab).empty())
        if (const auto* tab = FindIf(kTabs, [&](const TabBinding& each) {
                return IsTabShown(each.Tab) && !ListOf(each.Tab).empty();
            })) {
            m_CurrentTabIndex = int(tab->Tab);
            co_await OnPressedTab(tab->Tab);
            co_return;
        }
    DisplayCachedLobbies(m_currentTab);
}

Task<> MyGamesController::OnPressedTab(Tabs tab) {
    m_IsTabContentToBeRefreshed = true;
    m_currentTab = tab;
    ShowSelectedStates();
    ClearRows();
    co_await UpdateLobbies();
}

void MyGamesController::ShowLocalGames() {
    OnPressedTab(Tabs::SinglePlayer);
}

Task<> MyGamesController::UpdateLobbies() {
    const Tabs tab = m_currentTab;
    co_await UpdateCache(tab);
    UpdateDisplayedCounts();
    DisplayCachedLobbies(m_currentTab);
}

Task<> MyGamesController::UpdateCache(Tabs tab) {
    m_PreviousCurrentTabLobbies = ListOf(tab);
    switch (tab) {
    case Tabs::YourTurn:
    case Tabs::Waiting: co_await m_LobbyNotificationsManager->UpdateOnlineGameCache(); break;
    case Tabs::Invites: co_await m_LobbyNotificationsManager->UpdateInviteCache(); break;
    case Tabs::SinglePlayer: co_await m_LobbyNotificationsManager->UpdateLocalGameCache(); break;
    }
    if (HasListChanged(*m_PreviousCurrentTabLobbies, ListOf(tab)))
        m_IsTabContentToBeRefreshed = true;
}

LobbyList MyGamesController::ListOf(Tabs tab) const {
    switch (tab) {
    case Tabs::YourTurn: return m_LobbyNotificationsManager->YourTurnGames();
    case Tabs::Waiting: return m_LobbyNotificationsManager->WaitingGames();
    case Tabs::Invites: return m_LobbyNotificationsManager->Invites();
    case Tabs::SinglePlayer: return m_LobbyNotificationsManager->LocalGames();
    }
    return {};
}

bool MyGamesController::HasListChanged(const LobbyList& before, const LobbyList& now) {
    return !std::ranges::equal(
        before, now, [](const LobbyPtr& a, const LobbyPtr& b) { return a && b && a->GameId == b->GameId; });
}

void MyGamesController::OnNewLobbyDataReceived() {
    if (!m_PreviousCurrentTabLobbies || HasListChanged(*m_PreviousCurrentTabLobbies, ListOf(m_currentTab)))
        m_IsTabContentToBeRefreshed = true;
    UpdateDisplayedCounts();
    DisplayCachedLobbies(m_currentTab);
}

void MyGamesController::ShowSelectedStates() {
    for (const TabBinding& tab : kTabs)
        UI().ShowSceneObject(tab.SelectedState, tab.Tab == m_currentTab);
}

void MyGamesController::ClearCounts() {
    for (const TabBinding& tab : kTabs) {
        UI().ShowSceneObject(tab.NotificationIcon, false);
        UI().SetTextLocParameter(tab.CountLabel, tab.CountParameter, "0");
    }
}

void MyGamesController::UpdateDisplayedCounts() {
    for (const TabBinding& tab : kTabs) {
        const int count = tab.Tab == Tabs::SinglePlayer ? m_LobbyNotificationsManager->LocalGamesCount()
                                                        : Count(ListOf(tab.Tab));
        UI().ShowSceneObject(tab.NotificationIcon, tab.IsIconShown && count > 0);
        UI().SetTextLocParameter(tab.CountLabel, tab.CountParameter, std::to_string(count));
    }
}

void MyGamesController::ClearRows() {
    m_Rows.clear();
    UI().GetCollectionBinding(kRows).RemoveAllChildren();
}

void MyGamesController::DisplayCachedLobbies(Tabs tab) {
    if (!m_IsTabContentToBeRefreshed)
        return;
    m_IsTabContentToBeRefreshed = false;
    ClearRows();
    const LobbyList lobbies = ListOf(tab);
    auto& rows = UI().GetCollectionBinding(kRows);
    for (int index = 0; index < Count(lobbies); ++index) {
        const LobbyPtr& lobby = lobbies[index];
        if (rows.IsChildExists(lobby->GameId)) {
            Log::Error("MyGamesController - A game is listed twice: " + lobby->GameId);
            continue;
        }
        UITools::BindingManager& row = rows.AddChild(lobby->GameId);
        m_Rows.emplace_back(lobby, row.GetObject("SelectGameButton"));
        FillRow(row, lobby, tab);
    }
    if (IsController())
        SetUpNavigation();
    ShowRowStates();
    m_layoutDirty = true;
}

void MyGamesController::FillRow(UITools::BindingManager& row, const LobbyPtr& lobby, Tabs tab) {
    const LobbyData& data = *lobby;
    // The local tab names its games by their lobbies too, not by their place in the list: a place moves up
    // when a game above it is resigned, and the same saved game would then go by another name.
    row.SetTextField("GameName", "");
    if (auto* platform = Platform::Get()) {
        const std::string rowId = data.GameId;
        data.ProfanityFilterDisplayName(*platform, WhileAlive(this, [this, rowId](std::string name) {
            auto& rows = UI().GetCollectionBinding(kRows);
            if (rows.IsChildExists(rowId))
                rows.GetChild(rowId).SetTextField("GameName", name);
        }));
    }
    if (const auto* map = m_DataProvider->m_Maps.GetMapData(data.LobbyRoomData.MapName)) {
        row.SetTextLocKey("MapName", map->DisplayNameLocKey);
        const std::string rowId = data.GameId;
        m_PlayerAssetManager->GetAsset<Sprite>(map->AssetName, WhileAlive(this, [this, rowId](Sprite sprite) {
                                                   auto& rows = UI().GetCollectionBinding(kRows);
                                                   if (rows.IsChildExists(rowId))
                                                       rows.GetChild(rowId).SetSprite("MapImage", sprite);
                                               }));
        row.RebuildLayout("MapNameLayout");
    }
    row.ShowSceneObject("PassAndPlayGroup", data.IsPassAndPlay());
    row.ShowSceneObject("CompanionAppGroup", data.IsCompanionApp());
    row.ShowSceneObject("RankedGameIcon",
                        ScriptingDefineChecker::IsLeaderboardFeatureEnabled() && IsRanked(data));
    // A guided game goes at the guide's pace, and has no timer to tell of.
    row.ShowSceneObject("TimerGroup", tab != Tabs::Invites && !data.IsPassAndPlay() &&
                                          !data.IsCompanionApp() && !IsTutorial(data.GameId));
    row.SetTextLocKey("TimerMode", GameSpeedExtensions::GetLocKey(data.LobbyRoomData.TimerMode));
    // The template's clock stands in for a timer mode that has no picture of its own.
    if (const std::string icon = GameSpeedExtensions::GetSpriteName(data.LobbyRoomData.TimerMode);
        PlayerAssetManager::AssetExistsSync<Sprite>(icon))
        row.SetSprite("TimerIcon", m_PlayerAssetManager->GetAssetSync<Sprite>(icon));
    row.SetTextField("TableCode",
                     data.LobbyRoomCode.empty()
                         ? ""
                         : Texts::Translate(LocKeys::Lobby::TEXT_TABLE_CODE, {{"Code", data.LobbyRoomCode}}));
    const int users = Count(data.UserData);
    row.SetTextField("PlayerCount", data.LobbyState == LobbyState::WaitingForPlayers
                                        ? fmt::format("{0}/{1}", users, data.LobbyRoomData.NumberOfPlayers)
                                        : std::to_string(users));
    row.SetTextLocKey("ContinueGameButtonText", tab == Tabs::Invites ? LocKeys::MyGames::BUTTON_JOIN
                                                                     : LocKeys::General::BUTTON_CONTINUE);
    FillPlayerIcon(row, data, tab);
    const bool isWaiting = tab == Tabs::Waiting && data.LobbyState == LobbyState::WaitingForPlayers;
    const bool isDamaged = data.IsLocal() && Plexor::Client::GameEventStorage::IsDamaged(data.GameId);
    row.ShowSceneObject("GameStatus", isWaiting || isDamaged);
    row.ShowSceneObject("GameStatusLabel", isWaiting || isDamaged);
    if (isWaiting || isDamaged)
        row.SetTextLocKey("GameStatusLabel",
                          isDamaged ? LocKeys::MyGames::TEXT_DAMAGED : LocKeys::MyGames::TEXT_WAITING);
    row.ShowSceneObject("TutorialIcon", IsTutorial(data.GameId));
    row.ShowSceneObject("CurrentGameDisabledState", m_CurrentLobbyProvider->CurrentGameId() == data.GameId);
    row.SetButtonCallback("SelectGameButton", [this, lobby] { SelectSlot(lobby); });
    row.SetButtonCallback("ContinueGameButton", [this, lobby] { ContinueGame(lobby); });
    row.SetButtonCallback("ResignButton", [this, lobby] { OnClickResign(lobby); });
}

void MyGamesController::FillPlayerIcon(UITools::BindingManager& row, const LobbyData& lobby, Tabs tab) {
    const bool hasIcon = tab != Tabs::Invites && !lobby.IsCompanionApp();
    row.ShowSceneObject("PlayerIconColour", hasIcon);
    if (!hasIcon)
        return;
    const auto id = m_PlayerNetworkIdManager->GetForGameMode(lobby);
    const LobbyUserData* seat = id ? lobby.GetPlayerData(*id) : nullptr;
    if (!seat)
        return;
    const auto& character =
        m_DataProvider->m_CosmeticData.GetCosmeticOrDefault(seat->CharacterId, CosmeticType::Character);
    for (const auto& [binding, suffix] :
         {std::pair{"PlayerIconCharacter", "_Base"}, std::pair{"PlayerIconCharacterOverlay", "_Colour"}})
        row.SetSprite(binding,
                      m_PlayerAssetManager->GetAssetSync<Sprite>("Character_" + character.UniqueId + suffix));
    if (const auto* colour =
            m_DataProvider->m_PlayerColourData.GetPlayerColourRawDataRawData(seat->ColourId)) {
        row.SetImageColourField("PlayerIconColour", colour->PortraitTintColour);
        row.SetImageColourField("PlayerIconCharacterColour", colour->PortraitTintColour);
    }
}

void MyGamesController::ShowRowStates() {
    const bool hasNotifications = m_currentTab == Tabs::YourTurn || m_currentTab == Tabs::Invites;
    auto& rows = UI().GetCollectionBinding(kRows);
    for (const auto& [lobby, button] : m_Rows) {
        const bool isSelected = m_CurrentSelectedLobby && m_CurrentSelectedLobby->GameId == lobby->GameId;
        auto& row = rows.GetChild(lobby->GameId);
        row.ShowSceneObject("SelectedState", isSelected && !IsController());
        row.ShowSceneObject("NotificationIcon", hasNotifications && !isSelected);
    }
}

void MyGamesController::SelectSlot(const LobbyPtr& lobby) {
    m_SfxController->Play("SFX_PrimaryButtonPress");
    Log::Info("MyGamesController - Selected " + lobby->ToString());
    if (m_CurrentLobbyProvider->CurrentGameId() == lobby->GameId)
        return;
    m_CurrentSelectedLobby = *lobby;
    ShowRowStates();
}

void MyGamesController::ContinueGame(const LobbyPtr& lobby) {
    m_SfxController->Play("SFX_PrimaryButtonPress");
    auto& rows = UI().GetCollectionBinding(kRows);
    if (rows.IsChildExists(lobby->GameId)) {
        rows.GetChild(lobby->GameId).ShowSceneObject("SelectedState", true);
        rows.GetChild(lobby->GameId).ShowSceneObject("NotificationIcon", false);
    }
    m_ViewState->OnClickContinue(lobby);
}

bool MyGamesController::IsTutorial(const std::string& gameId) const {
    return std::ranges::any_of(m_FtueStorage->Tutorials(),
                               [&](const auto& t) { return t.m_GameId == gameId; });
}

bool MyGamesController::IsRanked(const LobbyData& lobby) const {
    return !IsTutorial(lobby.GameId) &&
           LeaderboardManager::IsRankedLobbyGame(m_HubManager->IsHubLoggedIn(), lobby);
}

void MyGamesController::OnClickResign(const LobbyPtr& lobby) {
    m_SfxController->Play("SFX_Close");
    const bool willLoseStars = lobby->LobbyState != LobbyState::WaitingForPlayers && IsRanked(*lobby);
    m_ViewState->OnClickResign(lobby, willLoseStars,
                               WhileAlive(this, [this, lobby] { OnConfirmResign(lobby); }));
}

Task<> MyGamesController::OnConfirmResign(LobbyPtr lobby) {
    ClearRows();
    co_await m_LobbyNotificationsManager->ResignGame(lobby);
    if (m_CurrentSelectedLobby && m_CurrentSelectedLobby->GameId == lobby->GameId)
        m_CurrentSelectedLobby.reset();
    m_IsTabContentToBeRefreshed = true;
    DisplayCachedLobbies(m_currentTab);
    UpdateDisplayedCounts();
    if (IsController() && m_Rows.empty())
        m_CurrentSelectedLobby.reset();
}

void MyGamesController::ChangeTabBy(int step) {
    m_CurrentTabIndex = (m_CurrentTabIndex + step + 4) % 4;
    m_CurrentSelectedLobby.reset();
    OnPressedTab(TabOfIndex(m_CurrentTabIndex));
}

void MyGamesController::SetUpNavigation() {
    if (m_Rows.empty())
        return;
    const auto selectable = [&](int index) {
        return m_Rows[index].second ? m_Rows[index].second.GetComponent<Selectable>() : nullptr;
    };
    m_Input->SelectSceneObject(m_Rows.front().second);
    const int count = Count(m_Rows);
    if (count == 1)
        return;
    for (int index = 0; index < count; ++index) {
        Selectable* row = selectable(index);
        if (!row)
            continue;
        row->Links = {.Mode = Navigation::ModeType::Explicit,
                      .Up = index > ENTRIES_IN_ROW - 1 ? selectable(index - ENTRIES_IN_ROW) : nullptr,
                      .Down = index + ENTRIES_IN_ROW < count ? selectable(index + ENTRIES_IN_ROW) : nullptr,
                      .Left = index > 0 ? selectable(index - 1) : nullptr,
                      .Right = index + 1 < count ? selectable(index + 1) : nullptr};
    }
}

// The row that loses the selection is told first, so that the one that gains it scrolls from there.
void MyGamesController::OnSelectionChanged(SceneObject selected) {
    const int count = Count(m_Rows);
    const auto indexOf = [&](const auto& matches) {
        const auto row = std::ranges::find_if(m_Rows, matches);
        return row == m_Rows.end() ? -1 : static_cast<int>(row - m_Rows.begin());
    };
    const int gained = indexOf([&](const auto& row) { return row.second == selected; });
    const int lost =
        m_CurrentSelectedLobby
            ? indexOf([&](const auto& row) { return row.first->GameId == m_CurrentSelectedLobby->GameId; })
            : -1;
    if (lost >= 0 && lost != gained)
        OnRowSelected(false, m_Rows[lost].first, {lost, count});
    if (gained >= 0)
        OnRowSelected(true, m_Rows[gained].first, {gained, count});
}

void MyGamesController::OnRowSelected(bool isSelected, const LobbyPtr& lobby, RowPlace place) {
    if (!isSelected) {
        m_PreviousIndex = place.Index;
        return;
    }
    m_CurrentSelectedLobby = *lobby;
    const int column = place.Index % ENTRIES_IN_ROW;
    if (column != 0 && (place.Index - m_PreviousIndex) % ENTRIES_IN_ROW != 0)
        return;
    m_ScrollRectTargetVerticalPosNormalized =
        place.Count <= 1
            ? 1.0f
            : 1.0f - static_cast<float>(place.Index - column) / static_cast<float>(place.Count - 1);
    m_ScrollLerpCurrentTime = 0;
}

void MyGamesController::RegisterActions() {
    if (m_Gamepad) {
        m_Gamepad->RegisterActionCallback(QVTInputAction::MyGames_Back, this, [this](const InputContext&) {
            m_ViewState->OnBackButtonPressed();
        });
        m_Gamepad->RegisterActionCallback(QVTInputAction::MyGames_Delete, this, [this](const InputContext&) {
            if (m_CurrentSelectedLobby)
                OnClickResign(std::make_shared<LobbyData>(*m_CurrentSelectedLobby));
        });
        m_Gamepad->RegisterActionCallback(
            QVTInputAction::MyGames_PlayGame, this, [this](const InputContext&) {
                if (m_CurrentSelectedLobby)
                    ContinueGame(std::make_shared<LobbyData>(*m_CurrentSelectedLobby));
            });
        m_Gamepad->RegisterActionCallback(QVTInputAction::MyGames_ChangeTabsLeft, this,
                                          [this](const InputContext&) { ChangeTabBy(-1); });
        m_Gamepad->RegisterActionCallback(QVTInputAction::MyGames_ChangeTabsRight, this,
                                          [this](const InputContext&) { ChangeTabBy(1); });
        m_Gamepad->EventSystemSelectionChangedEvent.Add(this, &MyGamesController::OnSelectionChanged);
    }
}

void MyGamesController::UnregisterActions() {
    if (!m_Gamepad)
        return;
    for (const QVTInputAction action :
         {QVTInputAction::MyGames_Back, QVTInputAction::MyGames_Delete, QVTInputAction::MyGames_PlayGame,
          QVTInputAction::MyGames_ChangeTabsLeft, QVTInputAction::MyGames_ChangeTabsRight})
        m_Gamepad->UnregisterActionCallback(action, this);
    m_Gamepad->EventSystemSelectionChangedEvent.RemoveAll(this);
}

} // namespace Corvanta
