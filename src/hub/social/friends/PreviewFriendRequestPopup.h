#pragma once

#include "engine/scene/Assets.h"
#include "hub/core/events/HubEvent.h"

#include <string>

namespace Corvanta::VLW::Hub {

/// The overlay that shows one friend request whole, with its answers.
// TODO: Show the request and push the overlay with the friend-info popups. Until then it never opens.
class PreviewFriendRequestPopup {
public:
    /// Until the overlay can open, the rows hide the button that would open it.
    static constexpr bool CanOpen = false;

    Event<const std::string&> OnAcceptButtonPressed{"PreviewFriendRequestPopup.OnAcceptButtonPressed"};
    Event<const std::string&> OnIgnoreButtonPressed{"PreviewFriendRequestPopup.OnIgnoreButtonPressed"};
    Event<> OnCloseButtonPressed{"PreviewFriendRequestPopup.OnCloseButtonPressed"};

    bool IsOpen() const { return false; }
    void SetInfo(const std::string& /*requestId*/, const std::string& /*displayName*/,
                 const std::string& /*message*/) {}
    void SetAvatar(const std::string& /*avatarId*/, const Sprite& /*avatar*/) {}
    void ShowUI(bool /*isShow*/) {}
    void Dispose() {}
};

} // namespace Corvanta::VLW::Hub
