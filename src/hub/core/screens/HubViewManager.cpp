/*
 * Runs the hub's user interface: it builds the main menu and the shared popup, opens and closes
 * the hub, and moves between screens. Initialise must come first, as nearly everything else uses
 * the hub manager, state manager and factory it sets. Tabs and screen types are turned into states
 * by the factory and pushed on the state manager's stack, and popping the last one closes the hub.
 * While the hub is open, network and chat events raise popups or a reconnecting screen, and friend
 * updates refresh the activity count.
 */
#include "hub/core/screens/HubViewManager.h"

#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "hub/accounts/IWelcome.h"
#include "hub/accounts/login/ILoginProviderManager.h"
#include "hub/accounts/profile/IHubProfileManager.h"
#include "hub/core/HubManager.h"
#include "hub/core/audio/ILumoraAudioPlayer.h"
#include "hub/core/platform/LumoraScriptingDefineChecker.h"
#include "hub/core/push/IPushNotificationManager.h"
#include "hub/core/screens/HubViewState.h"
#include "hub/core/settings/VellowayHubGameExtensions.h"
#include "hub/core/ui/HubGenericButtonPopupUI.h"
#include "hub/core/ui/HubMainMenuUI.h"
#include "hub/social/chat/IHubChatManager.h"
#include "hub/social/friends/HubFriendsManager.h"
#include "hub/social/groups/HubGroupsManager.h"

namespace Corvanta::VLW::Hub {

CORVANTA_COMPONENT(HubViewManager)

void HubViewManager::ReadFields(const Fields& fields) {
    // Optional: Initialise falls back to this component's own object when no parent is set.
    fields.Read("uiParent", m_UIParent);
}

void HubViewManager::Initialise(HubManager& hubManager) {
    Log::Info("HubViewManager.Initialise()");
    m_HubManager = &hubManager;
    // The layers are found by this name.
    Object().SetName("HubViewManager");
    // The factory is set up before the first view is instantiated through it below.
    if (auto* factory = Object().GetComponent<HubUIFactory>())
        factory->Setup();

    // The main menu comes first because GetContentPanel takes the popup's parent from it.
    m_HubMainMenuUI = HubUIFactory::InstantiateUIAndInject<HubMainMenuUI>(m_UIParent ? m_UIParent : Object());
    m_HubGenericButtonPopupUI =
        HubUIFactory::InstantiateUIAndInject<HubGenericButtonPopupUI>(GetContentPanel(true));
    if (m_HubGenericButtonPopupUI) {
        SafeAreaHelper::PositionDialog(m_HubGenericButtonPopupUI->Object(), UILayer::SafeFullScreenOverlay);
        m_HubGenericButtonPopupUI->Object().SetName("HubViewManager.HubGenericButtonPopupUI");
    }

    m_HubViewStateManager = std::make_unique<HubViewStateManager>(hubManager.LumoraAnalytics());
    m_HubViewStateFactory = std::make_unique<HubViewStateFactory>(Engine::Current().ProjectContainer());
    m_HubViewStateFactory->Initialise(hubManager, *this);

    // Wired last, since the tab check calls the factory created just above. A tab has a screen
    // when the factory knows its first screen, so on a console Profile and Social both depend on
    // SocialConsoles.
    if (m_HubMainMenuUI) {
        m_HubMainMenuUI->SetTabHasScreen(
            [this](HubTabType tab) { return m_HubViewStateFactory->HasViewState(FirstScreenOf(tab).first); });
        m_HubMainMenuUI->m_OnBackButtonPressed = [this] { OnHubBackButtonPressed(); };
        m_HubMainMenuUI->m_OnHubTabButtonPressed = [this](HubTabType tab) { OnHubTabButtonPressed(tab); };
    }
}

// Call it only between Initialise and OnDestroyed, and only if the popup could be created: the
// reference comes straight from the pointer.
ILumoraPopup& HubViewManager::LumoraPopup() const {
    return *m_HubGenericButtonPopupUI;
}

// A missing profile manager counts as no profile, while a missing login manager counts as not
// logged in and gives false.
bool HubViewManager::IsLoggedInWithoutProfile() const {
    const ILoginProviderManager* logins = m_HubManager->LoginProviderManager();
    const IHubProfileManager* profiles = m_HubManager->HubProfileManager();
    return logins && logins->IsLoggedIn() && !(profiles && profiles->HasValidProfileDownloaded());
}

void HubViewManager::ShowHub(HubTabType hubTab, Action onHubClose, bool isWelcomeFlow,
                             Action onWelcomeFlowFinished, HubViewStateType welcomeFlowFirstState) {
    Log::Info("HubViewManager: ShowHub");
    // An empty callback leaves the one from an earlier opening in place.
    if (onHubClose)
        m_OnHubClose = onHubClose;
    // Someone signed in whose profile has not been downloaded gets no hub: the caller's close
    // callback runs at once, before anything is shown or subscribed.
    if (IsLoggedInWithoutProfile()) {
        Log::Info("Hub not connected - closing");
        Invoke(onHubClose);
        return;
    }
    if (m_HubMainMenuUI)
        m_HubMainMenuUI->ShowUI(true);
    SubscribeWhileOpen();

    IsWelcomeFlow = isWelcomeFlow;
    // Only games with a mandatory welcome flow have the button set here; for others it stays as it
    // was. With such a game on a phone, it is hidden during the welcome flow and shown otherwise,
    // and on a console it is hidden in both cases.
    if (VellowayHubGameExtensions::IsWelcomeFlowMandatory(HubManager::HubGame()))
        ShowMainMenuBackButton(!LumoraScriptingDefineChecker::IsTargetingConsolePlatform() && !isWelcomeFlow);

    if (m_HubManager->IsHubLoggedIn()) {
        CheckConsentAndSwitchToTab(hubTab);
        // The lambda captures the analytics and not this, because the player may answer long after
        // this call has returned.
        if (IPushNotificationManager* push = m_HubManager->PushNotificationManager())
            push->AutoRequestPermission([analytics = m_HubManager->LumoraAnalytics()](bool hasPermission) {
                if (analytics)
                    analytics->AutoNotificationPermissionRequestOutcome(hasPermission);
            });
    } else {
        if (m_HubMainMenuUI)
            m_HubMainMenuUI->SetActiveTab(HubTabType::NoTabs);
        // Kept only when signed out. A player who is already signed in goes by way of
        // CheckConsentAndSwitchToTab, and the callback passed in is dropped.
        m_OnWelcomeFlowFinished = std::move(onWelcomeFlowFinished);
        PushState(welcomeFlowFirstState);
    }
    UpdateActivityCount();
    m_IsHubOpen = true;
}

// Closing without a valid profile also signs the player out, so a half-finished sign-in does not
// survive the hub.
void HubViewManager::CloseHub() {
    if (IsLoggedInWithoutProfile())
        m_HubManager->LoginProviderManager()->Logout({}, {});
    if (m_HubMainMenuUI)
        m_HubMainMenuUI->ShowUI(false);
    UnsubscribeWhileOpen();
    m_HubViewStateManager->ClearStack();
    // A close callback may open the hub again, with a callback of its own.
    const Action onHubClose = m_ClearOnHubClose ? std::exchange(m_OnHubClose, {}) : m_OnHubClose;
    // Cleared before the callback: if the callback opens the hub again, ShowHub's true must not be
    // overwritten afterwards.
    m_IsHubOpen = false;
    Invoke(onHubClose);
}

void HubViewManager::WelcomeFlowFinished() {
    // The callback is taken out of the member before it runs, so it fires at most once for each
    // time it is stored.
    if (IsWelcomeFlow)
        Invoke(std::exchange(m_OnWelcomeFlowFinished, {}));
}

// The wanted tab is not opened here. It is handed to the Welcome screen, which is pushed in its
// place.
void HubViewManager::CheckConsentAndSwitchToTab(HubTabType tabType) {
    m_HubViewStateManager->ClearStack();
    // As unsigned, a negative value would become a very large one, so a single comparison refuses
    // both ends. The stack has already been cleared by then.
    if (static_cast<unsigned>(tabType) >= static_cast<unsigned>(HubTabType::SocialConsoles)) {
        Log::Error(fmt::format("HubViewManager: CheckConsentAndSwitchToTab: ERROR - Unexpected tab type: {0}",
                               ToString(tabType)));
        return;
    }
    if (m_HubMainMenuUI)
        m_HubMainMenuUI->SetActiveTab(HubTabType::NoTabs);
    HubViewState* welcome = GetState(HubViewStateType::Welcome);
    if (!welcome)
        return;
    if (auto* desired = dynamic_cast<IWelcome*>(welcome))
        desired->SetDesiredTab(tabType);
    else
        Log::Error("HubViewManager: SwitchToTab: Cannot cast Welcome view state to it's interface");
    PushState(*welcome);
}

// Gives the screen to push together with the tab to highlight, which may differ from the tab asked
// for. Social gives Social and Social on a phone, but SocialConsoles for both on a console.
std::pair<HubViewStateType, HubTabType> HubViewManager::FirstScreenOf(HubTabType tabType) {
    const bool isConsole = LumoraScriptingDefineChecker::IsTargetingConsolePlatform();
    switch (tabType) {
    case HubTabType::NoTabs: return {HubViewStateType::Welcome, HubTabType::NoTabs};
    case HubTabType::Profile:
    case HubTabType::Social:
        if (isConsole)
            return {HubViewStateType::SocialConsoles, HubTabType::SocialConsoles};
        return tabType == HubTabType::Profile ? std::pair{HubViewStateType::Profile, HubTabType::Profile}
                                              : std::pair{HubViewStateType::Social, HubTabType::Social};
    case HubTabType::Settings: return {HubViewStateType::Settings, HubTabType::Settings};
    case HubTabType::AllGames: return {HubViewStateType::AllGames, HubTabType::AllGames};
    case HubTabType::SocialConsoles: return {HubViewStateType::SocialConsoles, HubTabType::SocialConsoles};
    }
    // Reached only by a value outside the enum, which is treated like NoTabs.
    return {HubViewStateType::Welcome, HubTabType::NoTabs};
}

void HubViewManager::SwitchToTab(HubTabType tabType) {
    m_HubViewStateManager->ClearStack();
    if (static_cast<unsigned>(tabType) > static_cast<unsigned>(HubTabType::AllGames)) {
        Log::Error("ERROR - Unexpected tab type: " + ToString(tabType));
        return;
    }
    const auto [screen, tab] = FirstScreenOf(tabType);
    if (m_HubMainMenuUI)
        m_HubMainMenuUI->SetActiveTab(tab);
    PushState(screen);
}

void HubViewManager::OnPlayerLoggedIn() {
    // Emptying the stack first means that going back from Social cannot return to the sign-in
    // screens.
    m_HubViewStateManager->ClearStack();
    if (m_HubMainMenuUI)
        m_HubMainMenuUI->SetActiveTab(HubTabType::Social);
    PushState(HubViewStateType::Social);
}

HubViewState* HubViewManager::GetState(HubViewStateType stateType) {
    return m_HubViewStateFactory->GetViewState(stateType);
}

// Returns null and leaves the stack alone when the factory has no such screen.
IHubViewState* HubViewManager::PushState(HubViewStateType stateType) {
    HubViewState* state = GetState(stateType);
    return state ? &PushState(*state) : nullptr;
}

IHubViewState& HubViewManager::PushState(IHubViewState& viewState) {
    return m_HubViewStateManager->PushState(viewState);
}

void HubViewManager::PopState() {
    m_HubViewStateManager->PopState();
    // Going from two screens to one keeps the hub open; going from one to none closes it. A popup
    // that hides itself through HubPopupBase::ShowUI passes through here too.
    if (m_HubViewStateManager->StackCount() == 0)
        m_HubManager->CloseHub();
}

void HubViewManager::OnBackButtonPressed() {
    const IHubViewState* top = PeekState();
    // On the Welcome screen of a game whose welcome flow is mandatory, back does nothing, so the
    // flow cannot be left that way.
    if (top && top->StateType() == HubViewStateType::Welcome &&
        VellowayHubGameExtensions::IsWelcomeFlowMandatory(HubManager::HubGame()))
        return;
    if (m_HubViewStateManager->IsSuspendedStateExists())
        PopState();
    else
        m_HubManager->CloseHub();
}

// Two unseen friend requests and three unread messages give 5. Signed out it is 0, which also
// clears an earlier count, and without a chat manager only the requests count. The hub manager is
// told even when there is no main menu.
void HubViewManager::UpdateActivityCount() {
    int count = 0;
    if (m_HubManager->IsHubLoggedIn()) {
        count = m_HubManager->FriendsManager().GetUnseenFriendRequestsCount();
        if (const IHubChatManager* chat = m_HubManager->ChatManager())
            count += chat->GetTotalUnreadMessagesCount();
    }
    if (m_HubMainMenuUI)
        m_HubMainMenuUI->SetActivityCount(count);
    else
        Log::Warning("WARNING - m_HubMainMenuUI is null in UpdateActivityCount");
    m_HubManager->OnActivityCountUpdated(count);
}

// Needs the main menu, so it belongs between Initialise and OnDestroyed.
void HubViewManager::ShowTabs(bool isShow) {
    m_HubMainMenuUI->ShowTabs(isShow);
}

bool HubViewManager::IsTabsVisible() const {
    return m_HubMainMenuUI->IsTabsVisible();
}

void HubViewManager::ShowMainMenuBackButton(bool isShow) {
    if (m_HubMainMenuUI)
        m_HubMainMenuUI->ShowMainMenuBackButton(isShow);
}

bool HubViewManager::IsMainMenuBackButtonVisible() const {
    return m_HubMainMenuUI->IsMainMenuBackButtonVisible();
}

void HubViewManager::ToggleTopBarVisibility(bool isShow) {
    m_HubMainMenuUI->ToggleTopBarVisibility(isShow);
}

void HubViewManager::ShowSocialButton(bool showButton) {
    if (m_HubMainMenuUI)
        m_HubMainMenuUI->ShowSocialButton(showButton);
}

// Falls back to this object when there is no main menu, so callers still get a parent for their
// views.
SceneObject HubViewManager::GetContentPanel(bool isFullScreen) const {
    return m_HubMainMenuUI ? m_HubMainMenuUI->GetContentPanel(isFullScreen) : Object();
}

void HubViewManager::AdjustPanelForKeyboardArea(float keyboardHeight) {
    m_HubMainMenuUI->SetMainMenuPanelHeight(keyboardHeight);
}

void HubViewManager::Update() {
    // The state manager exists only from Initialise until OnDestroyed, and an update may come
    // outside that span.
    if (m_HubViewStateManager)
        m_HubViewStateManager->Update();
}

// Closes the whole hub however many screens are stacked, unlike OnBackButtonPressed, which goes
// back one screen when it can.
void HubViewManager::OnHubBackButtonPressed() {
    if (ILumoraAudioPlayer* audio = m_HubManager->AudioPlayer())
        audio->PlaySfx("Hub_Button_Negative");
    m_HubManager->CloseHub();
}

void HubViewManager::OnHubTabButtonPressed(HubTabType tab) {
    if (ILumoraAudioPlayer* audio = m_HubManager->AudioPlayer())
        audio->PlaySfx("Hub_Button_Positive");
    SwitchToTab(tab);
}

// The friend updates refresh the badge for as long as this UI lives: subscribed once, on the first opening,
// so that several openings do not refresh it several times.
void HubViewManager::SubscribeWhileOpen() {
    if (IInternetStatus* internet = m_HubManager->InternetStatus())
        internet->OnInternetReachabilityChanged.Add(this, &HubViewManager::OnInternetReachabilityChanged);
    if (IHubChatManager* chat = m_HubManager->ChatManager())
        chat->OnChatConnectionStatusChanged().Add(this, &HubViewManager::OnChatConnectionChanged);
    if (!m_IsSubscribedToFriends) {
        m_IsSubscribedToFriends = true;
        HubFriendsManager& friends = m_HubManager->FriendsManager();
        friends.m_OnFriendRequestsUpdate.Add(this, &HubViewManager::UpdateActivityCount);
        friends.m_OnFriendsListUpdate.Add(this, &HubViewManager::UpdateActivityCount);
    }
}

// Leaves the friend subscriptions alone: they outlast a closed hub and are removed in OnDestroyed.
void HubViewManager::UnsubscribeWhileOpen() {
    if (IInternetStatus* internet = m_HubManager->InternetStatus())
        internet->OnInternetReachabilityChanged.Remove(this, &HubViewManager::OnInternetReachabilityChanged);
    if (IHubChatManager* chat = m_HubManager->ChatManager())
        chat->OnChatConnectionStatusChanged().Remove(this, &HubViewManager::OnChatConnectionChanged);
}

bool HubViewManager::IsGenericPopupShowing(std::string_view popupName) const {
    return m_HubGenericButtonPopupUI && m_HubGenericButtonPopupUI->IsOpen() &&
           m_HubGenericButtonPopupUI->PopupName() == popupName;
}

// Reads the state afresh when the popup is answered, as the connection may have returned
// meanwhile. Without a status service the hub stays open.
void HubViewManager::CloseHubIfStillOffline() {
    if (IInternetStatus* internet = m_HubManager->InternetStatus();
        internet && !internet->InternetReachable())
        CloseHub();
}

// The popup object is shared, so a restored connection closes it only if it still shows the
// connection message; any other question stays open.
void HubViewManager::OnInternetReachabilityChanged(bool isInternetReachable) {
    if (!m_HubGenericButtonPopupUI)
        return;
    if (!isInternetReachable)
        m_HubGenericButtonPopupUI->Open(
            LumoraPopupArgs::GetInternetConnectionPopup([this] { CloseHubIfStillOffline(); }));
    else if (IsGenericPopupShowing(LumoraPopupArgs::INTERNET_CONNECTION_POPUP_NAME))
        m_HubGenericButtonPopupUI->Close();
}

void HubViewManager::OnChatConnectionChanged(bool isConnected) {
    const IInternetStatus* internet = m_HubManager->InternetStatus();
    const bool isOffline = internet && !internet->InternetReachable();
    // The connection popup does not count as another popup. Offline with a different popup open, a
    // lost chat is passed over in silence; offline with the connection popup, or online with any
    // popup, it is still reported.
    const bool isOtherPopupOpen = m_HubGenericButtonPopupUI && m_HubGenericButtonPopupUI->IsOpen() &&
                                  !IsGenericPopupShowing(LumoraPopupArgs::INTERNET_CONNECTION_POPUP_NAME);
    if (!LumoraScriptingDefineChecker::IsTargetingConsolePlatform()) {
        // Away from consoles a lost chat gets a screen of its own, and nothing is done here when
        // the chat returns.
        if (!isConnected && !(isOtherPopupOpen && isOffline))
            PushState(HubViewStateType::Reconnecting);
        return;
    }
    if (isConnected) {
        if (IsGenericPopupShowing(LumoraPopupArgs::CHAT_CONNECTION_POPUP_NAME))
            m_HubGenericButtonPopupUI->Close();
    } else if (m_HubGenericButtonPopupUI && !(isOtherPopupOpen && isOffline)) {
        // Asks for the chat again when the popup is answered, so a chat that has reconnected by
        // then keeps the hub open. No chat manager counts as not connected.
        m_HubGenericButtonPopupUI->Open(LumoraPopupArgs::GetChatConnectionPopup([this] {
            if (const IHubChatManager* chat = m_HubManager->ChatManager(); !chat || !chat->IsConnected())
                m_HubManager->CloseHub();
        }));
    }
}

void HubViewManager::OnDestroyed() {
    Log::Info("HubViewManager.OnDestroy() called");
    // The screens are torn down first, while the menu, the popup and the hub manager can still be
    // reached.
    if (m_HubViewStateFactory)
        m_HubViewStateFactory->Destroy();
    if (m_HubMainMenuUI)
        m_HubMainMenuUI->Object().Destroy();
    if (m_HubGenericButtonPopupUI)
        m_HubGenericButtonPopupUI->Object().Destroy();
    // Emptied so that a late call to a method that checks these pointers finds nothing instead of
    // a destroyed object.
    m_HubMainMenuUI = nullptr;
    m_HubGenericButtonPopupUI = nullptr;
    // Null if Initialise never ran, in which case there is nothing to unsubscribe.
    if (m_HubManager) {
        UnsubscribeWhileOpen();
        m_HubManager->FriendsManager().m_OnFriendRequestsUpdate.Remove(this,
                                                                       &HubViewManager::UpdateActivityCount);
        m_HubManager->FriendsManager().m_OnFriendsListUpdate.Remove(this,
                                                                    &HubViewManager::UpdateActivityCount);
        // Only the view manager the hub currently uses reports its end, so an old one destroyed
        // late does not detach its successor.
        if (m_HubManager->ViewManager() == this)
            m_HubManager->OnHubViewManagerDestroyed();
    }
    // The state manager was handed references to the factory's states, so it goes before the
    // factory.
    m_HubViewStateManager.reset();
    m_HubViewStateFactory.reset();
}

} // namespace Corvanta::VLW::Hub
