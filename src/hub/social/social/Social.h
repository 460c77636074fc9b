#pragma once

#include "hub/core/screens/HubViewState.h"

#include <optional>
#include <string>

namespace Corvanta::VLW::Hub {

/// The first screen of the Social tab on phones and desktops: every friend's chat and every group, newest
/// first, with the ways to the friend requests, to adding a friend and to a new chat.
///
/// Everything on it is chat, and the hub's realtime chat is not there in this build, so the screen gives
/// way the moment it is entered: alone on the stack it leaves the Profile screen, above another screen it
/// brings that one back. It makes no view and keeps no subscription meanwhile.
class Social : public HubViewState {
public:
    static constexpr HubViewStateType kType = HubViewStateType::Social;

    HubViewStateType StateType() const override { return kType; }
    void OnEnter(bool isResume) override;

    /// Opens the chat at once when the friends and the groups are both loaded, else after the refresh that
    /// finds them so; only the last id asked for is kept.
    void OpenChatChannel(const std::string& chatChannelId);
    /// The same as pressing the requests button, and the add-friend button.
    void OpenFriendRequestPanel() { OnFriendRequestsButtonPressed(); }
    void OpenAddFriendPanel() { OnAddFriendButtonPressed(); }

    const std::optional<std::string>& GoDirectToChatId() const { return m_GoDirectToChatId; }

private:
    void GiveWay();
    void OnFriendRequestsButtonPressed();
    void OnAddFriendButtonPressed();
    void OnChatGroupPressed(const std::string& chatChannelId);

    std::optional<std::string> m_GoDirectToChatId;
};

} // namespace Corvanta::VLW::Hub
