#pragma once

#include "hub/core/events/HubEvent.h"
#include "hub/core/ui/LumoraUIBase.h"
#include "hub/core/ui/TemplatePool.h"
#include "hub/core/ui/UIAvatarManager.h"
#include "hub/core/values/DomainValues.h"
#include "hub/social/console/ChatListPanelConsolesUI.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvanta::UITools {
class BindingManager;
}

namespace Corvanta::VLW::Hub {

/// The console social screen's view: the player's card with the code to sign in elsewhere, and every chat
/// in one list that the controller walks, newest invitation first.
class ISocialConsolesUI {
public:
    virtual ~ISocialConsolesUI() = default;

    virtual Event<>& OnAvatarClicked() = 0;
    /// With the chat channel id of the row selected.
    virtual Event<const std::string&>& OnChatListPanelSelectionChanged() = 0;
    virtual UIAvatarManager& AvatarManager() = 0;
    virtual void ShowWaitingPanel(bool isShow) = 0;
    virtual void ShowFriendsPanel(bool hasFriends) = 0;
    virtual void ShowWaitingForDataSpinner(bool isShow) = 0;
    virtual IChatListPanelConsolesUI& AddChatListPanel(const std::string& chatId, const std::string& chatName,
                                                       const std::string& avatar) = 0;
    virtual void RemoveChatListPanel(const std::string& chatChannelId) = 0;
    virtual void RemoveChatListPanel(IChatListPanelConsolesUI& row) = 0;
    virtual void ClearChatListPanels() = 0;
    /// Newest first, equal times in their order; then up and down lead to the rows above and below.
    virtual void OrderChatsByNewestFirst() = 0;
    virtual void SetPlayerFriendCode(const std::string& friendCode) = 0;
    virtual void SetPlayerDisplayName(const std::string& displayName) = 0;
    virtual void
    SetRemoteLoginCode(const std::optional<Lumora::Cloud::Shared::Domain::Values::RemoteLoginCode>& code) = 0;
    /// The top row after ordering, or none without rows.
    virtual IChatListPanelConsolesUI* GetDefaultSelectionSceneObject() = 0;
};

/// Its template, "Hub_SocialConsolesUI", binds "Panel", "WaitingPanel", "NoFriendsPanel", "FriendsPanel",
/// "WaitingForDataSpinner", "FriendsListScrollRect" with "ScrollViewContent",
/// "PlayerAvatarImage", "AvatarButton", "PlayerDisplayNameText", "PlayerFriendCodeText" (the parameter
/// "FriendCode") and "RemoteLoginCodeText"; it may bind "FriendsButtonBar".
///
/// A row the controller selects is eased into view over `m_ScrollLerpDuration`.
class SocialConsolesUI : public LumoraUIBase, public ISocialConsolesUI, public IAvatarHolder {
public:
    float m_ScrollLerpDuration = 0.5f;

    Event<>& OnAvatarClicked() override { return m_OnAvatarClicked; }
    Event<const std::string&>& OnChatListPanelSelectionChanged() override {
        return m_OnChatListPanelSelectionChanged;
    }
    UIAvatarManager& AvatarManager() override { return m_AvatarManager; }
    void ShowUI(bool isShow) override;
    void ShowWaitingPanel(bool isShow) override;
    void ShowFriendsPanel(bool hasFriends) override;
    void ShowWaitingForDataSpinner(bool isShow) override;
    IChatListPanelConsolesUI& AddChatListPanel(const std::string& chatId, const std::string& chatName,
                                               const std::string& avatar) override;
    void RemoveChatListPanel(const std::string& chatChannelId) override;
    void RemoveChatListPanel(IChatListPanelConsolesUI& row) override;
    void ClearChatListPanels() override;
    void OrderChatsByNewestFirst() override;
    void SetPlayerFriendCode(const std::string& friendCode) override;
    void SetPlayerDisplayName(const std::string& displayName) override;
    void SetRemoteLoginCode(
        const std::optional<Lumora::Cloud::Shared::Domain::Values::RemoteLoginCode>& code) override;
    IChatListPanelConsolesUI* GetDefaultSelectionSceneObject() override;
    void SetAvatar(const std::string& avatarId, const Sprite& texture) override;
    void Dispose() override;

    /// In the order shown.
    const std::vector<ChatListPanelConsolesUI*>& Rows() const { return m_ChatListPanels; }
    float ScrollTarget() const { return m_ScrollRectTargetVerticalPosNormalized; }

protected:
    void OnCreated() override;
    void Update() override;

private:
    UITools::BindingManager& UI() const;
    void OnRowSelected(IChatListPanelConsolesUI& row, bool isGamepad);

    Event<> m_OnAvatarClicked{"ISocialConsolesUI.OnAvatarClicked"};
    Event<const std::string&> m_OnChatListPanelSelectionChanged{
        "ISocialConsolesUI.OnChatListPanelSelectionChanged"};
    UIAvatarManager m_AvatarManager;
    std::unique_ptr<TemplatePool<ChatListPanelConsolesUI>> m_ChatListPanelsPool;
    std::vector<ChatListPanelConsolesUI*> m_ChatListPanels;
    IChatListPanelConsolesUI* m_CurrentChatListPanel = nullptr;
    float m_ScrollRectTargetVerticalPosNormalized = 1;
    float m_ScrollLerpCurrentTime = 0.5f;
};

} // namespace Corvanta::VLW::Hub
