#include "frontend/browser/GameLobbyFilterPopup.h"

#include "app/HelperMethods.h"
#include "app/assets/PlayerAssetManager.h"
#include "app/audio/SFXController.h"
#include "app/switches/PlatformChecker.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "core/data/Lists.h"
#include "core/time/Clock.h"
#include "engine/text/Localisation.h"
#include "engine/widgets/ScrollList.h"
#include "engine/widgets/Selectable.h"
#include "frontend/browser/GameBrowser.h"
#include "rules/content/DataProvider.h"
#include "ui/bindings/BindCollection.h"
#include "ui/bindings/BindingManager.h"
#include "ui/input/CorvantaInputManager.h"
#include "ui/input/ICorvantaInput.h"

#include <algorithm>

namespace Corvanta {

using Tabs = GameLobbyFilterPopup::Tabs;

namespace {

bool IsController() {
    return ScriptingDefineChecker::IsVlwUseController();
}

struct TabBinding {
    Tabs Tab;
    const char *Button, *Page, *SelectedState, *Collection;
};

constexpr TabBinding kTabs[] = {
    {Tabs::Maps, "MapTabButton", "MapPage", "MapSelectedState", "MapCollection"},
    {Tabs::Timers, "TimerTabButton", "TimerPage", "TimerSelectedState", "TimerCollection"},
    {Tabs::PlayerCounts, "PlayerCountTabButton", "PlayerCountPage", "PlayerCountSelectedState",
     "PlayerCountCollection"},
};

const TabBinding& BindingOf(Tabs tab) {
    for (const TabBinding& binding : kTabs)
        if (binding.Tab == tab)
            return binding;
    throw std::out_of_range("No filter tab " + std::to_string(int(tab)));
}

std::string PlayerCountId(int count) {
    return "Players_" + std::to_string(count);
}

std::string TimerPicture(GameSpeed speed) {
    return GameSpeedExtensions::GetSpriteName(speed);
}

} // namespace

void GameLobbyFilterPopup::Construct(Named<UITools::BindingManager, kType> ui, DataProvider& data,
                                     PlayerAssetManager& assets, SFXController& sfx, ICorvantaInput& input) {
    PanelViewState::Construct(ui);
    m_DataProvider = &data;
    m_PlayerAssetManager = &assets;
    m_SfxController = &sfx;
    m_Input = &input;
}

std::string GameLobbyFilterPopup::GetFilterString(const std::vector<std::string>& texts, int optionCount) {
    if (texts.empty() || Count(texts) == optionCount)
        return Localisation::Translate(LocKeys::JoinGame::TEXT_ANY);
    if (texts.size() > 2)
        return Localisation::Translate(
            LocKeys::JoinGame::TEXT_MORE_FILTERS,
            {{"FirstChoice", texts.front()}, {"NumOthers", std::to_string(texts.size() - 1)}});
    return texts.size() == 1 ? texts.front() : texts[0] + ", " + texts[1];
}

std::vector<GameSpeed> GameLobbyFilterPopup::GetGameSpeeds() {
    return {GameSpeed::Blitz,  GameSpeed::Normal,  GameSpeed::Relaxed,
            GameSpeed::OneDay, GameSpeed::TwoDays, GameSpeed::Unlimited};
}

std::vector<int> GameLobbyFilterPopup::GetPlayerCountOptions() {
    return {2, 3, 4, 5};
}

std::string GameLobbyFilterPopup::GetMapsFilterString(const DataProvider& data,
                                                      const std::vector<std::string>& mapIds) {
    std::vector<std::string> names;
    for (const std::string& mapId : mapIds)
        names.push_back(data.m_Maps.GetDisplayName(mapId));
    return GetFilterString(names, data.m_Maps.GetNumMaps());
}

std::string GameLobbyFilterPopup::GetSpeedsFilterString(const std::vector<GameSpeed>& speeds) {
    std::vector<std::string> names;
    for (GameSpeed speed : speeds)
        names.push_back(Localisation::Translate(GameSpeedExtensions::GetLocKey(speed)));
    return GetFilterString(names, Count(GetGameSpeeds()));
}

std::string GameLobbyFilterPopup::GetPlayerCountsFilterString(const std::vector<int>& counts) {
    std::vector<std::string> names;
    for (int count : counts)
        names.push_back(Localisation::Translate(LocKeys::JoinGame::TEXT_NUMBER_OF_PLAYERS,
                                                {{"NumberOfPlayers", std::to_string(count)}}));
    return GetFilterString(names, Count(GetPlayerCountOptions()));
}

void GameLobbyFilterPopup::OnEnter() {
    PanelViewState::OnEnter();
    const bool hasButtons = !(IsController() && PlatformChecker::IsConsole());
    UI().ShowSceneObject("CloseButton", hasButtons);
    UI().ShowSceneObject("ConfirmButton", hasButtons);
    UI().SetButtonCallback("CloseButton", [this] { OnBackButtonPressed(); });
    UI().SetButtonCallback("ConfirmButton", [this] { OnConfirmButtonPressed(); });
    UI().SetButtonCallback("ClearFilterButton", [this] { OnClearFilterPressed(); });
    for (const TabBinding& tab : kTabs)
        UI().SetButtonCallback(tab.Button, [this, which = tab.Tab] { SwitchTab(which); });
    RebuildMapFilters();
    RebuildTimerFilters();
    RebuildPlayerCountFilters();
    RefreshFilterLabels();
    if (IsController()) {
        RegisterControllerActions();
        m_Input->SelectSceneObject(UI().GetObject("MapTabButton"));
        m_ScrollRect = UI().GetObject("ScrollRect").GetComponent<ScrollList>();
    }
    if (CorvantaInputManager* gamepad = Controller().Gamepad(); gamepad && IsNavigatedByController())
        gamepad->EventSystemSelectionChangedEvent.Add(this, [this](SceneObject selected) {
            for (const TabBinding& tab : kTabs)
                if (UI().GetObject(tab.Button) == selected)
                    m_CurrentSelection = tab.Tab;
            if (m_CurrentTab != Tabs::Maps)
                return;
            auto& maps = UI().GetCollectionBinding("MapCollection");
            const auto ids = maps.GetAllChildIds();
            for (int index = 0; index < Count(ids); ++index)
                if (maps.GetChild(ids[index]).GetObject("SelectMapButton") == selected)
                    OnMapSelectionChanged(true, index, Count(ids));
        });
}

bool GameLobbyFilterPopup::IsNavigatedByController() const {
    return IsController() || PlatformChecker::IsConsole();
}

void GameLobbyFilterPopup::RebuildMapFilters() {
    auto& maps = UI().GetCollectionBinding("MapCollection");
    maps.RemoveAllChildren();
    for (const auto& row : m_DataProvider->m_Maps.GetAllMaps()) {
        const MapRawData& map = *row;
        UITools::BindingManager& child = maps.AddChild(map.UniqueId);
        child.SetTextLocKey("MapName", map.DisplayNameLocKey);
        child.ShowSceneObject("SelectedState", Contains(m_selectedMapIDs, map.UniqueId));
        const std::string mapId = map.UniqueId;
        m_PlayerAssetManager->GetAsset<Sprite>(map.AssetName, WhileAlive(this, [this, mapId](Sprite sprite) {
                                                   auto& children =
                                                       UI().GetCollectionBinding("MapCollection");
                                                   if (children.IsChildExists(mapId))
                                                       children.GetChild(mapId).SetSprite("MapImage", sprite);
                                               }));
        child.SetButtonCallback("SelectMapButton", [this, mapId] { ToggleMap(mapId); });
        child.ShowSceneObject("LockedState", false);
    }
}

void GameLobbyFilterPopup::RebuildTimerFilters() {
    auto& timers = UI().GetCollectionBinding("TimerCollection");
    timers.RemoveAllChildren();
    for (GameSpeed speed : GetGameSpeeds()) {
        UITools::BindingManager& child = timers.AddChild(ToString(speed));
        child.SetTextLocKey("TimerModeName", GameSpeedExtensions::GetLocKey(speed));
        if (PlayerAssetManager::AssetExistsSync<Sprite>(TimerPicture(speed)))
            child.SetSprite("TimerIcon", m_PlayerAssetManager->GetAssetSync<Sprite>(TimerPicture(speed)));
        child.ShowSceneObject("SelectedState", Contains(m_selectedSpeeds, speed));
        child.SetButtonCallback("SelectTimerButton", [this, speed] { ToggleSpeed(speed); });
    }
}

void GameLobbyFilterPopup::RebuildPlayerCountFilters() {
    auto& counts = UI().GetCollectionBinding("PlayerCountCollection");
    counts.RemoveAllChildren();
    for (int count : GetPlayerCountOptions()) {
        UITools::BindingManager& child = counts.AddChild(PlayerCountId(count));
        child.SetTextField("PlayerCountLabel", std::to_string(count));
        child.ShowSceneObject("SelectedState", Contains(m_selectedPlayerCounts, count));
        child.SetButtonCallback("SelectPlayerCountButton", [this, count] { TogglePlayerCount(count); });
    }
}

void GameLobbyFilterPopup::SetFilters(std::vector<std::string> maps, std::vector<GameSpeed> speeds,
                                      std::vector<int> counts) {
    m_selectedMapIDs = std::move(maps);
    m_selectedSpeeds = std::move(speeds);
    m_selectedPlayerCounts = std::move(counts);
    RefreshSelectedStates();
    RefreshFilterLabels();
}

void GameLobbyFilterPopup::RefreshSelectedStates() {
    auto& maps = UI().GetCollectionBinding("MapCollection");
    for (const std::string& mapId : m_DataProvider->m_Maps.GetAllMapIds())
        if (maps.IsChildExists(mapId))
            maps.GetChild(mapId).ShowSceneObject("SelectedState", Contains(m_selectedMapIDs, mapId));
    auto& timers = UI().GetCollectionBinding("TimerCollection");
    for (GameSpeed speed : GetGameSpeeds())
        if (timers.IsChildExists(ToString(speed)))
            timers.GetChild(ToString(speed))
                .ShowSceneObject("SelectedState", Contains(m_selectedSpeeds, speed));
    auto& counts = UI().GetCollectionBinding("PlayerCountCollection");
    for (int count : GetPlayerCountOptions())
        if (counts.IsChildExists(PlayerCountId(count)))
            counts.GetChild(PlayerCountId(count))
                .ShowSceneObject("SelectedState", Contains(m_selectedPlayerCounts, count));
}

void GameLobbyFilterPopup::RefreshFilterLabels(UITools::BindingManager& ui, const DataProvider& data,
                                               PlayerAssetManager& assets,
                                               const std::vector<std::string>& maps,
                                               const std::vector<GameSpeed>& speeds,
                                               const std::vector<int>& counts) {
    ui.SetTextField("MapFilterText", GetMapsFilterString(data, maps));
    ui.SetTextField("TimerFilterText", GetSpeedsFilterString(speeds));
    if (const std::string icon = GameSpeedExtensions::GetSpriteName(speeds);
        PlayerAssetManager::AssetExistsSync<Sprite>(icon))
        ui.SetSprite("TimerFilterIcon", assets.GetAssetSync<Sprite>(icon));
    ui.SetTextField("PlayerCountFilterText", GetPlayerCountsFilterString(counts));
}

void GameLobbyFilterPopup::RefreshFilterLabels() {
    RefreshFilterLabels(UI(), *m_DataProvider, *m_PlayerAssetManager, m_selectedMapIDs, m_selectedSpeeds,
                        m_selectedPlayerCounts);
}

template <typename T>
bool GameLobbyFilterPopup::Toggle(std::vector<T>& list, const T& value) {
    if (const auto found = std::ranges::find(list, value); found != list.end()) {
        m_SfxController->Play("SFX_Close");
        list.erase(found);
        return false;
    }
    m_SfxController->Play("SFX_PrimaryButtonPress");
    list.push_back(value);
    return true;
}

void GameLobbyFilterPopup::ToggleMap(const std::string& mapId) {
    const bool isSelected = Toggle(m_selectedMapIDs, mapId);
    UI().GetCollectionBinding("MapCollection").GetChild(mapId).ShowSceneObject("SelectedState", isSelected);
    RefreshFilterLabels();
}

void GameLobbyFilterPopup::ToggleSpeed(GameSpeed speed) {
    const bool isSelected = Toggle(m_selectedSpeeds, speed);
    UI().GetCollectionBinding("TimerCollection")
        .GetChild(ToString(speed))
        .ShowSceneObject("SelectedState", isSelected);
    RefreshFilterLabels();
}

void GameLobbyFilterPopup::TogglePlayerCount(int count) {
    const bool isSelected = Toggle(m_selectedPlayerCounts, count);
    std::ranges::sort(m_selectedPlayerCounts);
    UI().GetCollectionBinding("PlayerCountCollection")
        .GetChild(PlayerCountId(count))
        .ShowSceneObject("SelectedState", isSelected);
    RefreshFilterLabels();
}

void GameLobbyFilterPopup::SwitchTab(Tabs tab) {
    m_CurrentTab = tab;
    for (const TabBinding& binding : kTabs) {
        UI().ShowSceneObject(binding.Page, binding.Tab == tab);
        UI().ShowSceneObject(binding.SelectedState, binding.Tab == tab);
    }
    if (IsNavigatedByController())
        SetUpTabNavigation(tab);
}

const char* GameLobbyFilterPopup::CollectionOf(Tabs tab) const {
    return BindingOf(tab).Collection;
}

void GameLobbyFilterPopup::OnClearFilterPressed() {
    switch (m_CurrentTab) {
    case Tabs::Maps: m_selectedMapIDs.clear(); break;
    case Tabs::Timers: m_selectedSpeeds.clear(); break;
    case Tabs::PlayerCounts: m_selectedPlayerCounts.clear(); break;
    default: throw std::out_of_range("No filter tab " + std::to_string(int(m_CurrentTab)));
    }
    RefreshSelectedStates();
    RefreshFilterLabels();
}

void GameLobbyFilterPopup::OnConfirmButtonPressed() {
    FrontEndController& controller = Controller();
    Close();
    if (auto* browser = dynamic_cast<GameBrowser*>(controller.PeekState()))
        browser->SetFilter(m_selectedMapIDs, m_selectedSpeeds, m_selectedPlayerCounts);
}

void GameLobbyFilterPopup::OnBackButtonPressed() {
    PanelViewState::OnBackButtonPressed();
    Close();
}

// Rows of `n` options under the clear button: the first row leads up to it, the rest to the row above.
void GameLobbyFilterPopup::SetUpTabNavigation(Tabs tab) {
    auto& collection = UI().GetCollectionBinding(CollectionOf(tab));
    const auto ids = collection.GetAllChildIds();
    const int count = Count(ids), n = m_TabRows.at(tab);
    const char* buttonOf[] = {"SelectMapButton", "SelectTimerButton", "SelectPlayerCountButton"};
    const auto option = [&](int index) -> Selectable* {
        if (index < 0 || index >= count)
            return nullptr;
        return collection.GetChild(ids[index]).GetObject(buttonOf[int(tab)]).GetComponent<Selectable>();
    };
    Selectable* clear = UI().GetObject("ClearFilterButton").GetComponent<Selectable>();
    if (clear && count > 0)
        clear->Links = {.Mode = Navigation::ModeType::Explicit, .Down = option(0)};
    if (count <= 1)
        return;
    for (int index = 0; index < count; ++index) {
        Selectable* child = option(index);
        if (!child)
            continue;
        child->Links = {.Mode = Navigation::ModeType::Explicit,
                        .Up = index >= n ? option(index - n) : clear,
                        .Down = option(index + n),
                        .Left = option(index - 1),
                        .Right = option(index + 1)};
    }
    if (Selectable* last = option(count - 1); last && count - 1 < n)
        last->Links.Up = nullptr;
}

void GameLobbyFilterPopup::OnMapSelectionChanged(bool isSelected, int index, int count) {
    if (!isSelected) {
        m_PreviousIndex = index;
        return;
    }
    if (index % MAP_ROW_ENTRIES != 0 && (index - m_PreviousIndex) % MAP_ROW_ENTRIES != 0) {
        m_PreviousIndex = index;
        return;
    }
    m_Scroller.ScrollTo(count <= 1 ? 1.0f : 1.0f - float(index - index % MAP_ROW_ENTRIES) / float(count - 1));
    m_PreviousIndex = index;
}

void GameLobbyFilterPopup::OnUpdate() {
    if (m_CurrentTab == Tabs::Maps)
        m_Scroller.Update(m_ScrollRect);
}

void GameLobbyFilterPopup::RegisterControllerActions() {
    RegisterAction(QVTInputAction::GameFilterPopup_Back, [this] { OnBackButtonPressed(); });
    RegisterAction(QVTInputAction::Submit, [this] { EnterHighlightedTab(); });
    RegisterAction(QVTInputAction::GameFilterPopup_Search, [this] { OnConfirmButtonPressed(); });
}

void GameLobbyFilterPopup::UnregisterControllerActions() {
    UnregisterAction(QVTInputAction::GameFilterPopup_Back);
    UnregisterAction(QVTInputAction::Submit);
    UnregisterAction(QVTInputAction::GameFilterPopup_Search);
}

// In the tab bar the accept button opens the highlighted tab; inside it, back returns to the bar.
void GameLobbyFilterPopup::EnterHighlightedTab() {
    SwitchTab(m_CurrentSelection);
    m_Input->SelectSceneObject(UI().GetObject("ClearFilterButton"));
    UnregisterAction(QVTInputAction::Submit);
    RegisterAction(QVTInputAction::GameFilterPopup_Back, [this] { LeaveTab(); });
}

void GameLobbyFilterPopup::LeaveTab() {
    RegisterAction(QVTInputAction::GameFilterPopup_Back, [this] { OnBackButtonPressed(); });
    RegisterAction(QVTInputAction::Submit, [this] { EnterHighlightedTab(); });
    m_Input->SelectSceneObject(UI().GetObject(BindingOf(m_CurrentTab).Button));
}

void GameLobbyFilterPopup::OnSuspend(FrontEndViewStateType suspendedBy) {
    PanelViewState::OnSuspend(suspendedBy);
    if (IsController())
        UnregisterControllerActions();
}

void GameLobbyFilterPopup::OnResume(FrontEndViewStateType resumedFrom) {
    PanelViewState::OnResume(resumedFrom);
    if (IsController()) {
        m_Input->SelectSceneObject(UI().GetObject("MapTabButton"));
        RegisterControllerActions();
    }
}

void GameLobbyFilterPopup::OnExit() {
    PanelViewState::OnExit();
    if (CorvantaInputManager* gamepad = Controller().Gamepad())
        gamepad->EventSystemSelectionChangedEvent.RemoveAll(this);
    if (IsController())
        UnregisterControllerActions();
}

} // namespace Corvanta
