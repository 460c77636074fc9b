#pragma once

#include "hub/core/ui/LumoraUIBase.h"
#include "hub/core/values/Social.h"

namespace Corvanta::UITools {
class BindingManager;
}

namespace Corvanta::VLW::Hub {

/// The hub's frame: the sheet with its tab bar, back button and activity badge, and the two panels that
/// hold the screens' views. Its template binds "Panel", "BackgroundPanel", "SafeAreaPanel", "TabPanel",
/// "TopBar", "TabContentPanel", "FullScreenContentPanel", "BackButton", "ActivityCount" and
/// "ActivityCountText", and a tab for each of "ProfileTab", "SocialTab" and "AllGamesTab"; consoles'
/// templates add "SettingsTab" and "SocialConsolesTab".
class HubMainMenuUI : public LumoraUIBase {
public:
    Action m_OnBackButtonPressed;
    std::function<void(HubTabType)> m_OnHubTabButtonPressed;

    /// The sheet, its dimmed background and the full-screen panel together.
    void ShowUI(bool isShow) override;
    /// Never on consoles, whose social screen has a tab of its own.
    void ShowSocialButton(bool show);
    void SetBackground(bool isShow);
    /// `NoTabs` hides the tab bar.
    void SetActiveTab(HubTabType tab);
    void ShowTabs(bool isShown);
    bool IsTabsVisible() const;
    /// The badge shows only for a count above 0.
    void SetActivityCount(int count);
    void ToggleTopBarVisibility(bool isShow);
    SceneObject GetContentPanel(bool isFullScreen) const;
    /// Lifts the sheet by that many pixels.
    void SetMainMenuPanelHeight(float height);
    void ShowMainMenuBackButton(bool show);
    bool IsMainMenuBackButtonVisible() const;

    /// A tab whose first screen is not made yet is never shown, so that no press reaches it.
    void SetTabHasScreen(std::function<bool(HubTabType)> hasScreen);

    HubTabType ActiveTab() const { return m_ActiveTab; }

protected:
    void OnCreated() override;

private:
    static std::string TabId(HubTabType tab);
    UITools::BindingManager& UI() const;
    bool HasTab(HubTabType tab) const;
    void ShowTab(HubTabType tab, bool isShow);

    std::function<bool(HubTabType)> m_TabHasScreen;

    HubTabType m_ActiveTab = HubTabType::NoTabs;
};

} // namespace Corvanta::VLW::Hub
