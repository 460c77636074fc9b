#pragma once

#include "core/time/DateTime.h"
#include "engine/scene/Component.h"
#include "hub/core/ui/UIAvatarManager.h"

#include <functional>
#include <string>
#include <vector>

namespace Corvanta::UITools {
class BindingManager;
}

namespace Corvanta::VLW::Hub {

class ChatListGroupPanel;
class HubManager;

/// The Social screen's view: the list of chats, or the word that there is nobody yet, or the wait while
/// the lists load, under the buttons to the friend requests, to adding a friend and to a new chat.
///
/// Its template, "Hub_SocialUI", binds "Panel", "FriendsPanel", "NoFriendsPanel", "WaitingPanel",
/// "FriendsButtonBar", "RequestsButton", "NewGroupButton", "AddFriendButton", "ScrollViewContent", and
/// "RequestsCount" with "RequestsCountText".
class SocialUI : public Component, public IAvatarHolder {
public:
    std::function<void()> m_OnRequestsButtonPressed, m_OnAddFriendButtonPressed, m_OnNewGroupButtonPressed;
    std::function<void(const std::string&)> m_OnChatGroupPressed;

    void ShowUI(bool isShow);
    void SetHubManager(HubManager* hubManager) { m_HubManager = hubManager; }
    void ShowWaitingPanel();
    void ShowFriendsPanel(bool isFriends);
    void ShowRequestsButton(bool isShow);
    void ShowNewGroupButton(bool isShow);
    void ShowAddFriendButton(bool isShow);
    void SetUnseenRequestsCount(int count);
    void EnableRequestsButton(bool isEnabled);
    void ClearChatGroupPanel();
    ChatListGroupPanel& AddChatGroupPanel(const std::string& groupId, const std::string& groupName,
                                          const std::string& avatar, const std::string& messageSender,
                                          const std::string& previewMessage, int unreadMessageCount,
                                          DateTime messageTimestamp);
    /// Newest first; chats with equal times keep their order.
    void OrderChatByNewestFirst();
    void SetAvatar(const std::string& avatarId, const Sprite& texture) override;

    const std::vector<ChatListGroupPanel*>& Rows() const { return m_ChatListGroupPanels; }

protected:
    void OnCreated() override;

private:
    UITools::BindingManager& UI() const;
    void OnRequestsButtonPressedCB();
    void OnAddFriendButtonPressedCB();
    void OnNewGroupButtonPressedCB();

    std::vector<ChatListGroupPanel*> m_ChatListGroupPanels;
    UIAvatarManager m_AvatarManager;
    HubManager* m_HubManager = nullptr;
};

} // namespace Corvanta::VLW::Hub
