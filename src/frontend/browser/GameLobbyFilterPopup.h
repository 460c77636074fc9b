#pragma once

#include "frontend/browser/RowScroller.h"
#include "frontend/stack/PanelViewState.h"
#include "multiplayer/records/GameSpeed.h"

#include <map>
#include <string>
#include <vector>

namespace Corvanta {

class DataProvider;
class ICorvantaInput;
class PlayerAssetManager;
class SFXController;

/// Which public games the browser lists: by map, by timer and by number of players, a tab each. Every option
/// is a toggle, and a filter with nothing chosen allows any value. Confirm hands the three choices back to
/// the browser, which searches again; closing leaves the browser as it was. The browser pushes it, then calls
/// `SetFilters` and `SwitchTab`.
class GameLobbyFilterPopup : public PanelViewState<FrontEndViewStateType::GameFilterPopup> {
public:
    enum class Tabs { Maps, Timers, PlayerCounts };

    static constexpr int MAP_ROW_ENTRIES = 3, TIMER_ROW_ENTRIES = 3, PLAYER_COUNT_ROW_ENTRIES = 2;

    void Construct(Named<UITools::BindingManager, kType> ui, DataProvider& data, PlayerAssetManager& assets,
                   SFXController& sfx, ICorvantaInput& input);

    /// "Any" for nothing or everything, the first with the number of others for more than two, else the
    /// choices joined.
    static std::string GetFilterString(const std::vector<std::string>& texts, int optionCount);
    static std::vector<GameSpeed> GetGameSpeeds();
    static std::vector<int> GetPlayerCountOptions();
    /// The texts that both this popup and the browser show for a choice.
    static std::string GetMapsFilterString(const DataProvider& data, const std::vector<std::string>& mapIds);
    static std::string GetSpeedsFilterString(const std::vector<GameSpeed>& speeds);
    static std::string GetPlayerCountsFilterString(const std::vector<int>& counts);
    /// The three labels and the timer's picture, on this popup or on the browser.
    static void RefreshFilterLabels(UITools::BindingManager& ui, const DataProvider& data,
                                    PlayerAssetManager& assets, const std::vector<std::string>& maps,
                                    const std::vector<GameSpeed>& speeds, const std::vector<int>& counts);

    void SetFilters(std::vector<std::string> maps, std::vector<GameSpeed> speeds, std::vector<int> counts);
    void SwitchTab(Tabs tab);

    void OnEnter() override;
    void OnExit() override;
    void OnSuspend(FrontEndViewStateType suspendedBy) override;
    void OnResume(FrontEndViewStateType resumedFrom) override;
    void OnUpdate() override;
    void OnBackButtonPressed() override;

    void OnConfirmButtonPressed();
    void OnClearFilterPressed();

    const std::vector<std::string>& SelectedMaps() const { return m_selectedMapIDs; }
    const std::vector<GameSpeed>& SelectedSpeeds() const { return m_selectedSpeeds; }
    const std::vector<int>& SelectedPlayerCounts() const { return m_selectedPlayerCounts; }
    Tabs CurrentTab() const { return m_CurrentTab; }

private:
    void RebuildMapFilters();
    void RebuildTimerFilters();
    void RebuildPlayerCountFilters();
    void RefreshSelectedStates();
    void RefreshFilterLabels();
    void ToggleMap(const std::string& mapId);
    void ToggleSpeed(GameSpeed speed);
    void TogglePlayerCount(int count);
    /// Plays the toggle's sound and tells whether the option is now chosen.
    template <typename T>
    bool Toggle(std::vector<T>& list, const T& value);
    const char* CollectionOf(Tabs tab) const;
    void SetUpTabNavigation(Tabs tab);
    void OnMapSelectionChanged(bool isSelected, int index, int count);
    void RegisterControllerActions();
    void UnregisterControllerActions();
    void EnterHighlightedTab();
    void LeaveTab();
    bool IsNavigatedByController() const;

    std::vector<std::string> m_selectedMapIDs;
    std::vector<GameSpeed> m_selectedSpeeds;
    std::vector<int> m_selectedPlayerCounts;
    Tabs m_CurrentTab = Tabs::Maps;
    Tabs m_CurrentSelection = Tabs::Maps;
    ScrollList* m_ScrollRect = nullptr;
    int m_PreviousIndex = 0;
    RowScroller m_Scroller;
    const std::map<Tabs, int> m_TabRows{{Tabs::Maps, MAP_ROW_ENTRIES},
                                        {Tabs::Timers, TIMER_ROW_ENTRIES},
                                        {Tabs::PlayerCounts, PLAYER_COUNT_ROW_ENTRIES}};

    DataProvider* m_DataProvider = nullptr;
    PlayerAssetManager* m_PlayerAssetManager = nullptr;
    SFXController* m_SfxController = nullptr;
    ICorvantaInput* m_Input = nullptr;
};

} // namespace Corvanta
