#pragma once

#include "core/async/Task.h"
#include "hub/core/screens/HubViewState.h"
#include "hub/core/values/Social.h"
#include "hub/social/chat/ChatRecords.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Corvanta::VLW::Hub {

class IChatListGroupPanel;
class INewChatPopup;
class SocialUI;

/// The first screen of the Social tab on phones and desktops: every friend's chat and every group, newest
/// first, with the ways to the friend requests, to adding a friend and to a new chat.
///
/// Everything on it is chat. Without a realtime chat service, as in every edition now, the screen gives
/// way the moment it is entered: alone on the stack it leaves the Profile screen, above another screen it
/// brings that one back. It makes no view and keeps no subscription meanwhile.
class Social : public HubViewState {
public:
    static constexpr HubViewStateType kType = HubViewStateType::Social;

    HubViewStateType StateType() const override { return kType; }
    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnExit() override;
    void OnDestroy() override;

    /// Opens the chat at once when the friends and the groups are both loaded, else after the refresh that
    /// finds them so; only the last id asked for is kept.
    void OpenChatChannel(const std::string& chatChannelId);
    /// The same as pressing the requests button, and the add-friend button.
    void OpenFriendRequestPanel() { OnFriendRequestsButtonPressed(); }
    void OpenAddFriendPanel() { OnAddFriendButtonPressed(); }

    SocialUI* View() const { return m_SocialHomeUI; }

private:
    void GiveWay();
    void SetUp();
    void Subscribe(bool isSubscribing);
    void Refresh() { SetupSocialUI(); }
    Task<> SetupSocialUI();
    Task<> ProcessChatMessage(std::string chatChannelId, ChatMessage message);
    std::string PreviewOf(const ChatMessage& message, bool isOwn) const;
    void OnFriendRequestsButtonPressed();
    void OnAddFriendButtonPressed();
    void OnNewGroupButtonPressed() { OpenNewChatPopup(); }
    Task<> OpenNewChatPopup();
    void OnNewChatCreateButtonPressed();
    void OnPlayerToggled(const std::string& requestId, bool isOn);
    void OnChatGroupPressed(const std::string& chatChannelId) { OpenChat(chatChannelId); }
    Task<> OpenChat(std::optional<std::string> chatChannelId);
    void OnChatMessagesReceived(const std::string& channelId, const std::vector<ChatMessage>& messages);
    void OnFriendOnlineStatusUpdated(const std::string& userId, const FriendOnlineStatus& status);

    SocialUI* m_SocialHomeUI = nullptr;
    INewChatPopup* m_NewChatPopupUI = nullptr;
    std::optional<std::map<std::string, IChatListGroupPanel*>> m_ChatPanels;
    std::optional<std::string> m_GoDirectToChatId;
    bool m_IsSetUp = false;
};

} // namespace Corvanta::VLW::Hub
