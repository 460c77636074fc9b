/*
 * Offers the player's friend code for sharing and then moves on into the hub. The view turns its
 * three buttons into events, which the screen state listens to from `OnEnter` until `OnExit`. The
 * view is made in `OnAwake` and disposed in `OnDestroy`, and the steps between use it without a
 * check, so they must not run outside that span.
 */
#include "hub/social/invitations/InviteFriends.h"

#include "hub/accounts/sharing/IHubSharingManager.h"
#include "hub/core/HubManager.h"
#include "hub/core/audio/HubSounds.h"
#include "hub/core/platform/LumoraScriptingDefineChecker.h"
#include "hub/core/screens/HubViewManager.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {

CORVANTA_COMPONENT(InviteFriendsUI)

void InviteFriendsUI::OnCreated() {
    auto& ui = *Object().GetComponent<UITools::BindingManager>();
    ui.SetButtonCallback("BackButton", [this] { m_OnBack.Invoke(); });
    ui.SetButtonCallback("ConfirmButton", [this] { m_OnConfirm.Invoke(); });
    ui.SetButtonCallback("InviteButton", [this] { m_OnInvite.Invoke(); });
    ShowUI(false);
}

void InviteFriendsUI::ShowUI(bool isShow) {
    Object().GetComponent<UITools::BindingManager>()->ShowSceneObject("Panel", isShow);
}

void InviteFriendsUI::Dispose() {
    m_OnBack.Dispose();
    m_OnConfirm.Dispose();
    m_OnInvite.Dispose();
    LumoraUIBase::Dispose();
}

void InviteFriends::OnAwake() {
    HubViewState::OnAwake();
    m_InviteFriendsUI = InstantiateUI<InviteFriendsUI>(true);
}

void InviteFriends::OnEnter(bool isResume) {
    HubViewState::OnEnter(isResume);
    // The view outlives a single visit, so each handler added here has its matching removal in
    // `OnExit`; a new one needs both.
    m_InviteFriendsUI->OnConfirmButtonPressed().Add(this, &InviteFriends::OnConfirmButtonPressed);
    m_InviteFriendsUI->OnBackButtonPressed().Add(this, &InviteFriends::Back);
    m_InviteFriendsUI->OnInviteButtonPressed().Add(this, &InviteFriends::OnInviteButtonPressed);
    m_InviteFriendsUI->ShowUI(true);
}

void InviteFriends::OnExit() {
    HubViewState::OnExit();
    m_InviteFriendsUI->OnConfirmButtonPressed().Remove(this, &InviteFriends::OnConfirmButtonPressed);
    m_InviteFriendsUI->OnBackButtonPressed().Remove(this, &InviteFriends::Back);
    m_InviteFriendsUI->OnInviteButtonPressed().Remove(this, &InviteFriends::OnInviteButtonPressed);
    m_InviteFriendsUI->ShowUI(false);
}

// Neither calls the base: the screen only hides while another covers it.
void InviteFriends::OnSuspend() {
    m_InviteFriendsUI->ShowUI(false);
}

// The handlers stay subscribed during a suspension, so showing the panel is enough to make the
// screen work again.
void InviteFriends::OnResume() {
    m_InviteFriendsUI->ShowUI(true);
}

void InviteFriends::OnDestroy() {
    HubViewState::OnDestroy();
    // Tolerates a screen destroyed before its view was made; clearing the pointer keeps a second
    // call from disposing twice.
    if (m_InviteFriendsUI)
        m_InviteFriendsUI->Dispose();
    m_InviteFriendsUI = nullptr;
}

void InviteFriends::OnBackButtonPressed() {
    // The view's button arrives here through `Back`, so it gets the base's handling as well as the
    // sound.
    HubViewState::OnBackButtonPressed();
    PlayHubSfx(m_HubManager, "Hub_Button_Negative");
}

void InviteFriends::OnInviteButtonPressed() {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    const HubPlayerProfile* profile = m_HubManager->PlayerProfile();
    // Without a sharing manager or a loaded profile, the press makes its sound and shares nothing.
    if (IHubSharingManager* sharing = m_HubManager->SharingManager(); sharing && profile)
        sharing->ShareFriendCode(profile->FriendCode);
}

// Inside the welcome flow the flow decides what follows, and the screen stays where it is.
void GoOnAfterFirstTimeSteps(HubViewManager& hubViewManager) {
    if (hubViewManager.IsWelcomeFlow) {
        hubViewManager.WelcomeFlowFinished();
        return;
    }
    // Cleared before the push, so that the finished steps do not lie beneath the new screen.
    hubViewManager.ClearStack();
    hubViewManager.PushState(LumoraScriptingDefineChecker::IsTargetingConsolePlatform()
                                 ? HubViewStateType::SocialConsoles
                                 : HubViewStateType::Profile);
}

void InviteFriends::OnConfirmButtonPressed() {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    GoOnAfterFirstTimeSteps(*m_HubViewManager);
}

} // namespace Corvanta::VLW::Hub
