/*
 * Drives the hub's frame through the template's binding ids and passes button presses on to two
 * callbacks. Tab ids are built from the tab type, and a tab that the template lacks is skipped, so
 * one class serves console and other templates alike. OnCreated wires the buttons, moves two
 * panels onto layers of their own and leaves the frame hidden. From then on a tab is shown through
 * ShowTab, which also asks the predicate given to SetTabHasScreen.
 */
#include "hub/core/ui/HubMainMenuUI.h"

#include "core/Log.h"
#include "hub/core/platform/LumoraScriptingDefineChecker.h"
#include "hub/core/ui/UILayer.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {

CORVANTA_COMPONENT(HubMainMenuUI)

namespace {
constexpr HubTabType kTabs[] = {HubTabType::Profile, HubTabType::Social, HubTabType::AllGames,
                                HubTabType::Settings, HubTabType::SocialConsoles};
}

UITools::BindingManager& HubMainMenuUI::UI() const {
    return *Object().GetComponent<UITools::BindingManager>();
}

std::string HubMainMenuUI::TabId(HubTabType tab) {
    return ToString(tab) + "Tab";
}

// Consoles' tabs are missing from the other templates.
bool HubMainMenuUI::HasTab(HubTabType tab) const {
    return UI().HasBinding(TabId(tab));
}

void HubMainMenuUI::OnCreated() {
    UI().SetButtonCallback("BackButton", [this] { Invoke(m_OnBackButtonPressed); });
    // Each handler holds its own copy of `tab`, since the loop variable is gone by the time a
    // button is pressed. The callbacks are read at the press, so they may be assigned after
    // creation.
    for (const HubTabType tab : kTabs)
        if (HasTab(tab))
            UI().SetButtonCallback(TabId(tab), [this, tab] { Invoke(m_OnHubTabButtonPressed, tab); });

    const SceneObject background = UI().GetObject("BackgroundPanel");
    SafeAreaHelper::PositionDialog(background, UILayer::FullScreen);
    background.SetName("HubMainMenuUI.BackgroundPanel");
    const SceneObject fullScreen = UI().GetObject("FullScreenContentPanel");
    SafeAreaHelper::PositionDialog(fullScreen, UILayer::FullScreenOverlay);
    fullScreen.SetName("HubMainMenuUI.FullScreenContentPanel");

    const bool isConsole = LumoraScriptingDefineChecker::IsTargetingConsolePlatform();
    ShowTab(HubTabType::Settings, isConsole);
    ShowTab(HubTabType::SocialConsoles, isConsole);
    // The Social tab waits for the facade, which offers it once a login shows that the account may chat
    // and the chat service is there: a tab shown before that would lead to a screen it cannot use.
    ShowTab(HubTabType::Social, false);
    ShowTab(HubTabType::Profile, !isConsole);
    ShowTab(HubTabType::AllGames, !isConsole);
    ShowUI(false);
}

// Until a predicate is set, a request to show is granted to any bound tab; a request to hide never
// asks it.
void HubMainMenuUI::ShowTab(HubTabType tab, bool isShow) {
    if (HasTab(tab))
        UI().ShowSceneObject(TabId(tab), isShow && (!m_TabHasScreen || m_TabHasScreen(tab)));
}

// Only hides: a tab that gains its screen later stays hidden until ShowTab is called for it.
// `hasScreen` must be callable, as the loop asks it at once.
void HubMainMenuUI::SetTabHasScreen(std::function<bool(HubTabType)> hasScreen) {
    m_TabHasScreen = std::move(hasScreen);
    for (const HubTabType tab : kTabs)
        if (HasTab(tab) && !m_TabHasScreen(tab))
            UI().ShowSceneObject(TabId(tab), false);
}

// The background and full-screen panels are named beside "Panel" because OnCreated moved them to
// other layers. Showing the frame also undoes an earlier SetBackground(false).
void HubMainMenuUI::ShowUI(bool isShow) {
    for (const std::string_view id : {"Panel", "BackgroundPanel", "SafeAreaPanel", "FullScreenContentPanel"})
        UI().ShowSceneObject(id, isShow);
}

void HubMainMenuUI::ShowSocialButton(bool show) {
    ShowTab(HubTabType::Social, show && !LumoraScriptingDefineChecker::IsTargetingConsolePlatform());
}

void HubMainMenuUI::SetBackground(bool isShow) {
    UI().ShowSceneObject("BackgroundPanel", isShow);
}

// The tab is remembered even if the template lacks it: Settings without a "SettingsTab" unchecks
// the others and hides the bar, yet ActiveTab() returns Settings.
void HubMainMenuUI::SetActiveTab(HubTabType tab) {
    m_ActiveTab = tab;
    for (const HubTabType each : kTabs)
        if (HasTab(each))
            UI().GetObject(TabId(each)).SetProperty("checked", each == tab);
    ShowTabs(tab != HubTabType::NoTabs && HasTab(tab));
}

void HubMainMenuUI::ShowTabs(bool isShown) {
    UI().ShowSceneObject("TabPanel", isShown);
}

bool HubMainMenuUI::IsTabsVisible() const {
    return UI().GetObject("TabPanel").IsActive();
}

void HubMainMenuUI::SetActivityCount(int count) {
    UI().ShowSceneObject("ActivityCount", count > 0);
    UI().SetTextField("ActivityCountText", std::to_string(count));
}

void HubMainMenuUI::ToggleTopBarVisibility(bool isShow) {
    UI().ShowSceneObject("TopBar", isShow);
}

SceneObject HubMainMenuUI::GetContentPanel(bool isFullScreen) const {
    return UI().GetObject(isFullScreen ? "FullScreenContentPanel" : "TabContentPanel");
}

void HubMainMenuUI::SetMainMenuPanelHeight(float height) {
    UI().GetObject("Panel").SetProperty("lift", height);
}

void HubMainMenuUI::ShowMainMenuBackButton(bool show) {
    UI().ShowSceneObject("BackButton", show);
}

bool HubMainMenuUI::IsMainMenuBackButtonVisible() const {
    return UI().GetObject("BackButton").IsActive();
}

} // namespace Corvanta::VLW::Hub
