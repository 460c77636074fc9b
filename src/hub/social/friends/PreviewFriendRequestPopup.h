#pragma once

#include "hub/core/events/HubEvent.h"
#include "hub/core/screens/HubPopupBase.h"
#include "hub/core/ui/UIAvatarManager.h"

#include <string>

namespace Corvanta::UITools {
class BindingManager;
}

namespace Corvanta::VLW::Hub {

/// One received friend request whole, over the friend-requests screen: the sender, their message and the
/// two answers. Its template binds "Panel", "PlayerNameText", "AvatarImage", "MessageText" and the buttons
/// "AcceptButton", "IgnoreButton" and "CloseButton".
class PreviewFriendRequestPopup : public HubPopupBase, public IAvatarHolder {
public:
    /// Each with the request's id, once one is set.
    Event<const std::string&> OnAcceptButtonPressed{"PreviewFriendRequestPopup.OnAcceptButtonPressed"};
    Event<const std::string&> OnIgnoreButtonPressed{"PreviewFriendRequestPopup.OnIgnoreButtonPressed"};

    void SetInfo(const std::string& requestId, const std::string& displayName, const std::string& message);
    void SetAvatar(const std::string& avatarId, const Sprite& avatar) override;
    void Dispose() override;

protected:
    void OnCreated() override;

private:
    UITools::BindingManager& UI() const;
    void Answer(const Event<const std::string&>& answer) const;

    std::string m_RequestId;
};

} // namespace Corvanta::VLW::Hub
