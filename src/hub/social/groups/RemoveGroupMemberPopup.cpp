/*
 * Shows the member held in m_Profile and hands the player's answer to the callbacks set by the
 * owner. The buttons and, on a console, the controller actions end in the same handlers, so either
 * way of answering has the same effect. OnEnter and OnExit form a pair: what one subscribes or
 * registers, the other takes back. SetPlayerProfileInfo has to come before an answer, since the
 * remove callback gets m_Profile as it is at the press.
 */
#include "hub/social/groups/RemoveGroupMemberPopup.h"

#include "core/async/Wait.h"
#include "hub/core/HubManager.h"
#include "hub/core/ILumoraControllerInputSupport.h"
#include "hub/core/input/LumoraInputAction.h"
#include "hub/core/platform/LumoraScriptingDefineChecker.h"
#include "hub/core/screens/NativeProfile.h"
#include "hub/social/chat/IHubChatManager.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {
namespace {

// Registering and unregistering both walk this list, so an action added here is also taken back.
// It needs its own case in RegisterDirectControllerActions too, or it falls to the default there
// and opens the profile.
constexpr LumoraInputAction kActions[] = {LumoraInputAction::RemoveFromChatPopup_Back,
                                          LumoraInputAction::RemoveFromChatPopup_Select,
                                          LumoraInputAction::RemoveFromChatPopup_Profile};

bool IsConsole() {
    return LumoraScriptingDefineChecker::IsTargetingConsolePlatform();
}

} // namespace

CORVANTA_COMPONENT(RemoveGroupMemberPopup)

UITools::BindingManager& RemoveGroupMemberPopup::UI() const {
    return *Object().GetComponent<UITools::BindingManager>();
}

void RemoveGroupMemberPopup::OnCreated() {
    HubPopupBase::OnCreated();
    UI().SetButtonCallback("RemoveButton", [this] { OnRemoveButtonCB(); });
    UI().SetButtonCallback("CancelButton", [this] { OnCancelButtonCB(); });
    UI().SetButtonCallback("CloseButton", [this] { OnCloseButtonCB(); });
    // An empty sprite hides the badge until a member's picture has been fetched.
    SetPlatformIconSprite({});
}

Task<> RemoveGroupMemberPopup::Show(bool isShow) {
    // Only a console show waits for a frame; a hide, or a show elsewhere, goes to the base without
    // reaching the co_await.
    if (isShow && IsConsole()) {
        co_await NextFrame();
        FocusRemoveButton();
    }
    HubPopupBase::ShowUI(isShow);
}

void RemoveGroupMemberPopup::FocusRemoveButton() {
    if (m_LumoraControllerInputSupport)
        m_LumoraControllerInputSupport->SelectSceneObject(UI().GetObject("RemoveButton"));
}

void RemoveGroupMemberPopup::SetPlayerProfileInfo(const PublicProfileSummaryData& profile) {
    m_Profile = profile;
    UI().SetTextField("PlayerNameText", profile.DisplayName);
    UpdatePlatformIcon(profile.VellowayId);
}

// The id is taken by value because the coroutine outlives the call, and the caller's string may be
// gone when it resumes.
Task<> RemoveGroupMemberPopup::UpdatePlatformIcon(std::string vellowayId) {
    if (m_HubManager)
        SetPlatformIconSprite(co_await m_HubManager->GetPlatformIconForVellowayIdAsync(vellowayId));
}

void RemoveGroupMemberPopup::SetPlatformIconSprite(const Sprite& icon) {
    // The template may leave the badge out, and then there is nothing to set or hide.
    if (!UI().HasBinding("PlatformIconImage"))
        return;
    if (icon)
        UI().SetSprite("PlatformIconImage", icon);
    UI().ShowSceneObject("PlatformIconImage", static_cast<bool>(icon));
}

void RemoveGroupMemberPopup::SetAvatar(const std::string&, const Sprite& texture) {
    // An empty texture leaves the present picture in place.
    if (texture)
        UI().SetSprite("AvatarImage", texture);
}

void RemoveGroupMemberPopup::OnEnter(bool isResume) {
    if (IHubChatManager* chat = m_HubManager ? m_HubManager->ChatManager() : nullptr)
        chat->OnFriendOnlineStatusUpdated().Add(this, &RemoveGroupMemberPopup::OnFriendOnlineStatusUpdated);
    if (IsConsole()) {
        RegisterDirectControllerActions();
        // Done whatever isResume says, so coming back to the popup puts the focus on the remove
        // button again.
        FocusRemoveButton();
    }
    HubPopupBase::OnEnter(isResume);
}

void RemoveGroupMemberPopup::OnExit() {
    if (IHubChatManager* chat = m_HubManager ? m_HubManager->ChatManager() : nullptr)
        chat->OnFriendOnlineStatusUpdated().Remove(this,
                                                   &RemoveGroupMemberPopup::OnFriendOnlineStatusUpdated);
    if (IsConsole())
        UnregisterDirectControllerActions();
    HubPopupBase::OnExit();
}

void RemoveGroupMemberPopup::OnFriendOnlineStatusUpdated(const std::string& vellowayId,
                                                         const FriendOnlineStatus&) {
    // Status changes arrive for other friends as well; only those of the member shown fetch the
    // icon again.
    if (vellowayId == m_Profile.VellowayId)
        UpdatePlatformIcon(vellowayId);
}

// The callbacks are copied first: an owner may set new ones from inside.
void RemoveGroupMemberPopup::OnRemoveButtonCB() {
    // With no callback set, the press does nothing.
    if (const auto remove = m_OnRemoveButtonPressed)
        remove(m_Profile);
}

void RemoveGroupMemberPopup::OnCancelButtonCB() {
    if (const auto cancel = m_OnCancelButtonPressed)
        cancel();
}

void RemoveGroupMemberPopup::RegisterDirectControllerActions() {
    if (!m_LumoraControllerInputSupport)
        return;
    const auto perform = [this](LumoraInputAction action) {
        switch (action) {
        case LumoraInputAction::RemoveFromChatPopup_Back: OnCancelButtonCB(); break;
        case LumoraInputAction::RemoveFromChatPopup_Select: OnRemoveButtonCB(); break;
        default:
            // The profile action. The account is read at the press and not at registration, so it
            // is that of the member shown then.
            if (m_HubManager)
                NativeProfile::Show(*m_HubManager, m_Profile.VellowayId, {});
            break;
        }
    };
    // Each callback holds its own copy of perform, as the local one ends with this method. Passing
    // this as the owner lets UnregisterDirectControllerActions name the same registrations.
    for (const LumoraInputAction action : kActions)
        m_LumoraControllerInputSupport->RegisterActionCallback(
            ToString(action), this, [perform, action](const InputContext&) { perform(action); });
}

void RemoveGroupMemberPopup::UnregisterDirectControllerActions() {
    if (!m_LumoraControllerInputSupport)
        return;
    for (const LumoraInputAction action : kActions)
        m_LumoraControllerInputSupport->UnregisterActionCallback(ToString(action), this);
}

} // namespace Corvanta::VLW::Hub
