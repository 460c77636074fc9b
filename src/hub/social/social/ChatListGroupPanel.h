#pragma once

#include "core/time/DateTime.h"
#include "hub/core/ui/LumoraUIBase.h"
#include "hub/core/ui/UIAvatarManager.h"
#include "hub/core/values/Social.h"

#include <functional>
#include <string>

namespace Corvanta::UITools {
class BindingManager;
}

namespace Corvanta::VLW::Hub {

/// One chat in the Social screen's list: its name and picture, the latest message with its time, the
/// unread count and, for a friend, whether they are online and in which game.
class IChatListGroupPanel {
public:
    using OnPressed = std::function<void(const std::string& chatChannelId)>;

    virtual ~IChatListGroupPanel() = default;

    /// The zero date-time while the chat has no message.
    virtual DateTime LastMessageTimestamp() const = 0;
    virtual void SetHubManager(HubManager* hubManager) = 0;
    /// An empty name keeps the one shown, and no callback keeps the one set; a count of 0 or less hides the
    /// badge.
    virtual void SetPanelFields(const std::string& groupId, const std::string& groupName,
                                const std::string& messageSender, const std::string& previewMessage,
                                int unreadMessageCount, DateTime messageTimestamp,
                                OnPressed onChatGroupPressed) = 0;
    virtual void SetSiblingIndex(int index) = 0;
    virtual void UpdateOnlineStatus(const FriendOnlineStatus& status) = 0;
};

/// Its template, "Hub_ChatListGroupPanel", binds "GroupButton", "GroupNameText", "MessageText",
/// "GroupImage", "UnreadMessageCount" with "UnreadMessageCountText", and "MessageTimeStampText"; it may
/// bind "OnlineStatusImage" and "PlayingGameText".
class ChatListGroupPanel : public LumoraPanelBase, public IChatListGroupPanel, public IAvatarHolder {
public:
    static constexpr std::string_view kTemplate = "Hub_ChatListGroupPanel";

    DateTime LastMessageTimestamp() const override { return m_LastMessageTimestamp; }
    void SetHubManager(HubManager* hubManager) override { m_HubManager = hubManager; }
    void SetPanelFields(const std::string& groupId, const std::string& groupName,
                        const std::string& messageSender, const std::string& previewMessage,
                        int unreadMessageCount, DateTime messageTimestamp,
                        OnPressed onChatGroupPressed) override;
    void SetSiblingIndex(int index) override { Object().SetSiblingIndex(index); }
    void UpdateOnlineStatus(const FriendOnlineStatus& status) override;
    void SetAvatar(const std::string& avatarId, const Sprite& texture) override;

    const std::string& GroupId() const { return m_GroupId; }
    void OnGroupPressedCB();

protected:
    void OnCreated() override;

private:
    UITools::BindingManager& UI() const;

    DateTime m_LastMessageTimestamp;
    OnPressed m_OnGroupPressed;
    std::string m_GroupId;
    HubManager* m_HubManager = nullptr;
};

} // namespace Corvanta::VLW::Hub
