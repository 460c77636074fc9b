#include "hub/social/social/SocialUI.h"

#include "hub/social/social/ChatListGroupPanel.h"
#include "ui/bindings/BindingManager.h"

#include <algorithm>

namespace Corvanta::VLW::Hub {

CORVANTA_COMPONENT(SocialUI)

UITools::BindingManager& SocialUI::UI() const {
    return *Object().GetComponent<UITools::BindingManager>();
}

void SocialUI::OnCreated() {
    UI().SetButtonCallback("RequestsButton", [this] { OnRequestsButtonPressedCB(); });
    UI().SetButtonCallback("AddFriendButton", [this] { OnAddFriendButtonPressedCB(); });
    UI().SetButtonCallback("NewGroupButton", [this] { OnNewGroupButtonPressedCB(); });
    ShowUI(false);
}

void SocialUI::OnRequestsButtonPressedCB() {
    if (m_OnRequestsButtonPressed)
        m_OnRequestsButtonPressed();
}

void SocialUI::OnAddFriendButtonPressedCB() {
    if (m_OnAddFriendButtonPressed)
        m_OnAddFriendButtonPressed();
}

void SocialUI::OnNewGroupButtonPressedCB() {
    if (m_OnNewGroupButtonPressed)
        m_OnNewGroupButtonPressed();
}

void SocialUI::ShowUI(bool isShow) {
    UI().ShowSceneObject("Panel", isShow);
    if (!isShow)
        for (ChatListGroupPanel* row : std::exchange(m_ChatListGroupPanels, {}))
            row->Dispose();
}

void SocialUI::ShowWaitingPanel() {
    UI().ShowSceneObject("WaitingPanel", true);
    UI().ShowSceneObject("NoFriendsPanel", false);
    UI().ShowSceneObject("FriendsPanel", false);
    UI().ShowSceneObject("FriendsButtonBar", false);
}

void SocialUI::ShowFriendsPanel(bool isFriends) {
    UI().ShowSceneObject("FriendsPanel", isFriends);
    UI().ShowSceneObject("NoFriendsPanel", !isFriends);
    UI().ShowSceneObject("FriendsButtonBar", true);
    UI().ShowSceneObject("WaitingPanel", false);
}

void SocialUI::ShowRequestsButton(bool isShow) {
    UI().ShowSceneObject("RequestsButton", isShow);
}

void SocialUI::ShowNewGroupButton(bool isShow) {
    UI().ShowSceneObject("NewGroupButton", isShow);
}

void SocialUI::ShowAddFriendButton(bool isShow) {
    UI().ShowSceneObject("AddFriendButton", isShow);
}

void SocialUI::SetUnseenRequestsCount(int count) {
    UI().ShowSceneObject("RequestsCount", count > 0);
    UI().SetTextField("RequestsCountText", std::to_string(count));
}

void SocialUI::EnableRequestsButton(bool isEnabled) {
    UI().SetButtonInteractable("RequestsButton", isEnabled);
}

// Pictures asked for by the rows cleared land nowhere.
void SocialUI::ClearChatGroupPanel() {
    for (ChatListGroupPanel* row : std::exchange(m_ChatListGroupPanels, {}))
        row->Dispose();
    for (SceneObject child : UI().GetObject("ScrollViewContent").Children())
        child.Destroy();
    m_AvatarManager = UIAvatarManager();
}

ChatListGroupPanel& SocialUI::AddChatGroupPanel(const std::string& groupId, const std::string& groupName,
                                                const std::string& avatar, const std::string& messageSender,
                                                const std::string& previewMessage, int unreadMessageCount,
                                                DateTime messageTimestamp) {
    const SceneObject made =
        Assets::LoadTemplate(ChatListGroupPanel::kTemplate).Instantiate(UI().GetObject("ScrollViewContent"));
    ChatListGroupPanel& row = *made.GetComponent<ChatListGroupPanel>();
    row.SetHubManager(m_HubManager);
    row.SetPanelFields(groupId, groupName, messageSender, previewMessage, unreadMessageCount,
                       messageTimestamp, m_OnChatGroupPressed);
    m_ChatListGroupPanels.push_back(&row);
    m_AvatarManager.AddAvatarHolder(avatar, row);
    return row;
}

void SocialUI::OrderChatByNewestFirst() {
    if (m_ChatListGroupPanels.size() < 2)
        return;
    std::vector<std::pair<int, ChatListGroupPanel*>> placed;
    for (ChatListGroupPanel* row : m_ChatListGroupPanels)
        placed.emplace_back(static_cast<int>(placed.size()), row);
    std::ranges::sort(placed, [](const auto& a, const auto& b) {
        const int64_t first = a.second->LastMessageTimestamp().Ticks,
                      second = b.second->LastMessageTimestamp().Ticks;
        return first != second ? first > second : a.first < b.first;
    });
    m_ChatListGroupPanels.clear();
    for (const auto& [order, row] : placed) {
        row->SetSiblingIndex(static_cast<int>(m_ChatListGroupPanels.size()));
        m_ChatListGroupPanels.push_back(row);
    }
}

void SocialUI::SetAvatar(const std::string& avatarId, const Sprite& texture) {
    m_AvatarManager.SetAvatar(avatarId, texture);
}

} // namespace Corvanta::VLW::Hub
