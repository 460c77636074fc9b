#pragma once

#include "engine/scene/Component.h"
#include "hub/core/screens/HubViewStateFactory.h"
#include "hub/core/screens/HubViewStateManager.h"
#include "hub/core/values/Social.h"

#include <memory>

namespace Corvanta::VLW::Hub {

class HubGenericButtonPopupUI;
class HubMainMenuUI;
class HubManager;
class ILumoraPopup;

/// The root of the hub's UI: it makes the frame (the hub's main menu) and the one generic popup, owns the
/// stack of screens and their factory, opens and closes the hub for the facade, maps tabs to their first
/// screens and routes the back buttons. Every hub screen pushes and pops through it.
///
/// Fields: `uiParent`, the object under which the frame is made.
class HubViewManager : public Component {
public:
    /// A remote login code kept for the login screens.
    std::string PreLoginRemoteLoginCode;
    bool IsWelcomeFlow = false;

    void Initialise(HubManager& hubManager);
    HubManager* Hub() const { return m_HubManager; }

    // Opening and closing.
    void ShowHub(HubTabType hubTab, Action onHubClose, bool isWelcomeFlow, Action onWelcomeFlowFinished,
                 HubViewStateType welcomeFlowFirstState);
    void CloseHub();
    bool IsHubOpen() const { return m_IsHubOpen; }
    /// Whether the close callback survives a close.
    void SetClearOnHubClose(bool clearOnHubClose) { m_ClearOnHubClose = clearOnHubClose; }
    /// The last screen of the account flows calls it; it runs the flow's callback at most once.
    void WelcomeFlowFinished();

    // Tabs.
    /// Through the welcome screen, which checks the privacy consent first.
    void CheckConsentAndSwitchToTab(HubTabType tabType);
    void SwitchToTab(HubTabType tabType);
    void OnPlayerLoggedIn();

    // The stack. Popping the last screen closes the hub.
    IHubViewState* PushState(HubViewStateType stateType);
    IHubViewState& PushState(IHubViewState& viewState);
    /// The screen of that type, without pushing it; null for a type that has none.
    HubViewState* GetState(HubViewStateType stateType);
    /// Whether that type has a screen, without making it or saying anything when it has none.
    bool HasState(HubViewStateType stateType) const {
        return m_HubViewStateFactory && m_HubViewStateFactory->HasViewState(stateType);
    }
    void PopState();
    void PopStateUntilState(HubViewStateType stateType) {
        m_HubViewStateManager->PopStateUntilState(stateType);
    }
    IHubViewState* PeekState() const {
        return m_HubViewStateManager ? m_HubViewStateManager->PeekState() : nullptr;
    }
    void ClearStack() { m_HubViewStateManager->ClearStack(); }
    int StackCount() const { return m_HubViewStateManager ? m_HubViewStateManager->StackCount() : 0; }
    HubViewStateManager& StateManager() const { return *m_HubViewStateManager; }
    /// Pops, or closes the hub from the last screen; nothing on a mandatory welcome screen.
    void OnBackButtonPressed();
    void SetHardwareBackButtonEnabled(bool isEnabled) {
        m_HubViewStateManager->HardwareBackButtonEnabled = isEnabled;
    }
    bool IsHardwareBackButtonEnabled() const { return m_HubViewStateManager->HardwareBackButtonEnabled; }

    /// The friend requests not yet seen and the unread messages, on the frame's badge.
    void UpdateActivityCount();

    // The frame.
    void ShowTabs(bool isShow);
    bool IsTabsVisible() const;
    void ShowMainMenuBackButton(bool isShow);
    bool IsMainMenuBackButtonVisible() const;
    void ToggleTopBarVisibility(bool isShow);
    void ShowSocialButton(bool showButton);
    /// Where screens place their views: the whole hub, or the panel under the tabs.
    SceneObject GetContentPanel(bool isFullScreen) const;
    /// Lifts the frame above an on-screen keyboard of that height.
    void AdjustPanelForKeyboardArea(float keyboardHeight);
    HubMainMenuUI* MainMenu() const { return m_HubMainMenuUI; }

    ILumoraPopup& LumoraPopup() const;

protected:
    void ReadFields(const Fields& fields) override;
    void Update() override;
    void OnDestroyed() override;

private:
    /// The tab's first screen, and the tab shown as open for it.
    static std::pair<HubViewStateType, HubTabType> FirstScreenOf(HubTabType tabType);
    void OnHubBackButtonPressed();
    void OnHubTabButtonPressed(HubTabType tab);
    void OnInternetReachabilityChanged(bool isInternetReachable);
    void OnChatConnectionChanged(bool isConnected);
    void SubscribeWhileOpen();
    void UnsubscribeWhileOpen();
    bool IsLoggedInWithoutProfile() const;
    bool IsGenericPopupShowing(std::string_view popupName) const;
    void CloseHubIfStillOffline();

    SceneObject m_UIParent;
    Action m_OnHubClose;
    bool m_ClearOnHubClose = true;
    HubMainMenuUI* m_HubMainMenuUI = nullptr;
    std::unique_ptr<HubViewStateManager> m_HubViewStateManager;
    std::unique_ptr<HubViewStateFactory> m_HubViewStateFactory;
    HubGenericButtonPopupUI* m_HubGenericButtonPopupUI = nullptr;
    HubManager* m_HubManager = nullptr;
    Action m_OnWelcomeFlowFinished;
    bool m_IsHubOpen = false;
    bool m_IsSubscribedToFriends = false;
};

} // namespace Corvanta::VLW::Hub
