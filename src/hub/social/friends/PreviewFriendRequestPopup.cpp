/*
 * A popup that shows one friend request and passes the player's answer on as an event with the
 * request's id. SetInfo has to come first: it stores the id that the accept and ignore buttons
 * send.
 */
#include "hub/social/friends/PreviewFriendRequestPopup.h"

#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {

CORVANTA_COMPONENT(PreviewFriendRequestPopup)

UITools::BindingManager& PreviewFriendRequestPopup::UI() const {
    return *Object().GetComponent<UITools::BindingManager>();
}

void PreviewFriendRequestPopup::OnCreated() {
    HubPopupBase::OnCreated();
    // The event is passed by reference, so both buttons share the id check in Answer.
    UI().SetButtonCallback("AcceptButton", [this] { Answer(OnAcceptButtonPressed); });
    UI().SetButtonCallback("IgnoreButton", [this] { Answer(OnIgnoreButtonPressed); });
    UI().SetButtonCallback("CloseButton", [this] { OnBackButtonPressedCB(); });
}

void PreviewFriendRequestPopup::SetInfo(const std::string& requestId, const std::string& displayName,
                                        const std::string& message) {
    m_RequestId = requestId;
    UI().SetTextField("PlayerNameText", displayName);
    UI().SetTextField("MessageText", message);
}

void PreviewFriendRequestPopup::Answer(const Event<const std::string&>& answer) const {
    // Before SetInfo has given an id, a press does nothing.
    if (!m_RequestId.empty())
        answer.Invoke(m_RequestId);
}

// The avatar id is ignored, as there is just one picture to fill.
void PreviewFriendRequestPopup::SetAvatar(const std::string&, const Sprite& avatar) {
    // Until a picture comes, the template's figure keeps the place.
    if (!avatar)
        return;
    UI().SetSprite("AvatarImage", avatar);
}

void PreviewFriendRequestPopup::Dispose() {
    OnAcceptButtonPressed.Dispose();
    OnIgnoreButtonPressed.Dispose();
    HubPopupBase::Dispose();
}

} // namespace Corvanta::VLW::Hub
