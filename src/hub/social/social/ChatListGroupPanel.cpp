/*
 * Fills one row of the chat list piece by piece: name, preview, time and unread badge through
 * SetPanelFields, the picture through SetAvatar, and a friend's status through UpdateOnlineStatus.
 * The row keeps its chat id, the time of the last message and the press callback, so a new message
 * can refresh it without passing the name or the callback again.
 */
#include "hub/social/social/ChatListGroupPanel.h"

#include "hub/core/extensions/DateTimeExtensions.h"
#include "hub/core/settings/VellowayHubGameExtensions.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {

CORVANTA_COMPONENT(ChatListGroupPanel)

UITools::BindingManager& ChatListGroupPanel::UI() const {
    return *Object().GetComponent<UITools::BindingManager>();
}

void ChatListGroupPanel::OnCreated() {
    UI().SetButtonCallback("GroupButton", [this] { OnGroupPressedCB(); });
    if (UI().HasBinding("OnlineStatusImage"))
        UI().ShowSceneObject("OnlineStatusImage", false);
    if (UI().HasBinding("PlayingGameText"))
        UI().SetTextField("PlayingGameText", "");
}

void ChatListGroupPanel::SetPanelFields(const std::string& groupId, const std::string& groupName,
                                        const std::string& messageSender, const std::string& previewMessage,
                                        int unreadMessageCount, DateTime messageTimestamp,
                                        OnPressed onChatGroupPressed) {
    if (!groupName.empty())
        UI().SetTextField("GroupNameText", groupName);
    m_GroupId = groupId;
    // A sender "Ann" with the preview "Hi" reads "Ann: Hi"; without a sender the preview stands
    // alone, with no stray colon.
    UI().SetTextField("MessageText",
                      messageSender.empty() ? previewMessage : messageSender + ": " + previewMessage);
    m_LastMessageTimestamp = messageTimestamp;
    // Zero ticks means no message yet, so the time is left blank instead of being shown as an age
    // counted from the zero date.
    const bool hasMessage = messageTimestamp.Ticks != 0;
    UI().SetTextField("MessageTimeStampText",
                      hasMessage ? DateTimeExtensions::ToTimeRelativeString(messageTimestamp) : "");
    if (onChatGroupPressed)
        m_OnGroupPressed = std::move(onChatGroupPressed);
    // The number is written even when the badge is hidden, so -1 or 0 never shows.
    UI().ShowSceneObject("UnreadMessageCount", unreadMessageCount > 0);
    UI().SetTextField("UnreadMessageCountText", std::to_string(unreadMessageCount));
}

// Only someone online here or in another of the hub's games names that game.
void ChatListGroupPanel::UpdateOnlineStatus(const FriendOnlineStatus& status) {
    if (UI().HasBinding("OnlineStatusImage")) {
        UI().ShowSceneObject("OnlineStatusImage", true);
        UI().SetImageColourField("OnlineStatusImage", status.GetStatusColor());
    }
    // Any state but Online clears the text, so a game named earlier does not linger once the
    // friend has left.
    if (UI().HasBinding("PlayingGameText"))
        UI().SetTextField("PlayingGameText", status.OnlineState == FriendOnlineState::Online
                                                 ? VellowayHubGameExtensions::GetDisplayName(status.Game)
                                                 : "");
}

void ChatListGroupPanel::OnGroupPressedCB() {
    if (m_OnGroupPressed)
        m_OnGroupPressed(m_GroupId);
}

void ChatListGroupPanel::SetAvatar(const std::string&, const Sprite& texture) {
    if (texture)
        UI().SetSprite("GroupImage", texture);
}

} // namespace Corvanta::VLW::Hub
