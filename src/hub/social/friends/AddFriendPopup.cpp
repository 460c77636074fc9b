/*
 * Shows one other player in a popup, either to send them a friend request or to answer theirs, and
 * reports the choice through events that carry the player's id. SetInfo fills in the player and
 * SetPopupState picks which group of buttons is seen; the id stored by SetInfo is what the
 * buttons, the controller actions and the online status handler all work with. Between entry and
 * exit the popup listens for status changes, which refresh the platform icon, and on a console it
 * also holds controller actions.
 */
#include "hub/social/friends/AddFriendPopup.h"

#include "hub/core/HubManager.h"
#include "hub/core/ILumoraControllerInputSupport.h"
#include "hub/core/input/LumoraInputAction.h"
#include "hub/core/platform/LumoraScriptingDefineChecker.h"
#include "hub/core/screens/NativeProfile.h"
#include "hub/social/chat/IHubChatManager.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {
namespace {

// Registering and unregistering both walk this list, so they stay in step.
constexpr LumoraInputAction kActions[] = {LumoraInputAction::AddFriendPopup_Back,
                                          LumoraInputAction::AddFriendPopup_Profile,
                                          LumoraInputAction::AddFriendPopup_Select};

bool IsConsole() {
    return LumoraScriptingDefineChecker::IsTargetingConsolePlatform();
}

} // namespace

CORVANTA_COMPONENT(AddFriendPopup)

UITools::BindingManager& AddFriendPopup::UI() const {
    return *Object().GetComponent<UITools::BindingManager>();
}

void AddFriendPopup::OnCreated() {
    HubPopupBase::OnCreated();
    UI().SetButtonCallback("AcceptButton", [this] { OnAcceptButtonPressedCB(); });
    // Both buttons raise the same accept event, whichever state the popup is in, so a listener
    // cannot tell from the event whether a request is being sent or accepted.
    UI().SetButtonCallback("AddFriendButton", [this] { OnAcceptButtonPressedCB(); });
    UI().SetButtonCallback("IgnoreButton", [this] { m_OnIgnoreButtonPressed.Invoke(m_FriendVellowayId); });
    UI().SetButtonCallback("CloseButton", [this] { OnBackButtonPressedCB(); });
    UI().SetButtonCallback("ProfileButton", [this] {
        if (m_HubManager)
            NativeProfile::Show(*m_HubManager, m_FriendVellowayId, {});
    });
    // Only a console shows another player's own profile page.
    UI().ShowSceneObject("ProfileButton", IsConsole());
}

void AddFriendPopup::OnEnter(bool isResume) {
    if (IHubChatManager* chat = m_HubManager ? m_HubManager->ChatManager() : nullptr)
        chat->OnFriendOnlineStatusUpdated().Add(this, &AddFriendPopup::OnFriendOnlineStatusUpdated);
    if (IsConsole()) {
        RegisterDirectControllerActions();
        // Entry selects the button for sending; SetPopupState moves the selection if the popup is
        // to answer a request.
        if (m_LumoraControllerInputSupport)
            m_LumoraControllerInputSupport->SelectSceneObject(UI().GetObject("AddFriendButton"));
    }
    HubPopupBase::OnEnter(isResume);
}

void AddFriendPopup::OnExit() {
    if (IHubChatManager* chat = m_HubManager ? m_HubManager->ChatManager() : nullptr)
        chat->OnFriendOnlineStatusUpdated().Remove(this, &AddFriendPopup::OnFriendOnlineStatusUpdated);
    if (IsConsole())
        UnregisterDirectControllerActions();
    HubPopupBase::OnExit();
}

void AddFriendPopup::RegisterDirectControllerActions() {
    HubPopupBase::RegisterDirectControllerActions();
    if (!m_LumoraControllerInputSupport)
        return;
    const auto perform = [this](LumoraInputAction action) {
        switch (action) {
        case LumoraInputAction::AddFriendPopup_Back: OnBackButtonPressedCB(); break;
        case LumoraInputAction::AddFriendPopup_Profile:
            if (m_HubManager)
                NativeProfile::Show(*m_HubManager, m_FriendVellowayId, {});
            break;
        // Select lands here, and so would any action added to the list without a case of its own,
        // which would then accept.
        default: OnAcceptButtonPressedCB(); break;
        }
    };
    // The local lambda is copied into each callback, as the callbacks outlive this method. They
    // hold the popup's pointer, so OnExit has to take them back.
    for (const LumoraInputAction action : kActions)
        m_LumoraControllerInputSupport->RegisterActionCallback(
            ToString(action), this, [perform, action](const InputContext&) { perform(action); });
}

void AddFriendPopup::UnregisterDirectControllerActions() {
    HubPopupBase::UnregisterDirectControllerActions();
    if (!m_LumoraControllerInputSupport)
        return;
    for (const LumoraInputAction action : kActions)
        m_LumoraControllerInputSupport->UnregisterActionCallback(ToString(action), this);
}

Task<> AddFriendPopup::SetInfo(std::string vellowayId, std::string displayName,
                               std::optional<Sprite> platformIcon) {
    UI().SetTextField("PlayerNameText", displayName);
    // The id is stored before the wait below, so a status change that arrives meanwhile is already
    // matched against the new player.
    m_FriendVellowayId = vellowayId;
    // The popup can be filled again for someone else, and a message typed for the previous player
    // must not go along.
    if (UI().HasBinding("MessageText"))
        UI().SetInputField("MessageText", "");
    // Only a missing icon is looked up. An icon that is given but empty counts as an answer and
    // hides the image without a request.
    if (!platformIcon && m_HubManager)
        platformIcon = co_await m_HubManager->GetPlatformIconForVellowayIdAsync(vellowayId);
    SetPlatformIcon(platformIcon.value_or(Sprite()));
}

void AddFriendPopup::SetPlatformIcon(const Sprite& icon) {
    if (!UI().HasBinding("PlatformIconImage"))
        return;
    UI().SetSprite("PlatformIconImage", icon);
    UI().ShowSceneObject("PlatformIconImage", static_cast<bool>(icon));
}

void AddFriendPopup::OnFriendOnlineStatusUpdated(const std::string& vellowayId, const FriendOnlineStatus&) {
    // Updates come for other players too. The status itself is not used; it only prompts a new
    // lookup of the icon.
    if (vellowayId == m_FriendVellowayId)
        UpdatePlatformIcon(vellowayId);
}

Task<> AddFriendPopup::UpdatePlatformIcon(std::string vellowayId) {
    SetPlatformIcon(co_await m_HubManager->GetPlatformIconForVellowayIdAsync(vellowayId));
}

std::string AddFriendPopup::TypedMessage() const {
    // A template without a message field, or a field without a value, gives an empty message.
    return UI().HasBinding("MessageText") ? UI().GetInputField("MessageText").value_or("") : "";
}

void AddFriendPopup::OnAcceptButtonPressedCB() {
    m_OnAcceptButtonPressed.Invoke(m_FriendVellowayId, TypedMessage());
}

void AddFriendPopup::SetPopupState(bool isSend) {
    UI().ShowSceneObject("SendRequestElements", isSend);
    UI().ShowSceneObject("ReceiveRequestElements", !isSend);
    // The button selected so far may be in the group just hidden, so the selection moves to the
    // accepting button of the visible one.
    if (m_LumoraControllerInputSupport && IsConsole())
        m_LumoraControllerInputSupport->SelectSceneObject(
            UI().GetObject(isSend ? "AddFriendButton" : "AcceptButton"));
}

void AddFriendPopup::SetAvatar(const std::string&, const Sprite& avatar) {
    // Until a picture comes, the template's figure keeps the place.
    if (!avatar)
        return;
    UI().SetSprite("AvatarImage", avatar);
}

void AddFriendPopup::Dispose() {
    m_OnAcceptButtonPressed.Dispose();
    m_OnIgnoreButtonPressed.Dispose();
    HubPopupBase::Dispose();
}

} // namespace Corvanta::VLW::Hub
