/*
 * Stands in for the chat service in hub tests, entirely in memory and without waiting: each task
 * it returns is already completed. Test calls change the stored state first and then raise the
 * inherited event, so a listener that queries the manager from its handler sees the new state.
 * Calls from the hub mostly go the other way, into public lists that the test inspects, and they
 * raise no event. Histories and unread counts are separate stores that do not update each other,
 * so a test that needs both has to set both.
 */
#pragma once

#include "hub/social/chat/IHubChatManager.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace Corvanta::VLW::Hub {

/// A chat service as a script, keeping the contract as a real one would: histories per channel in
/// ascending `MsgId`, read marks, unread counts, online statuses and posted invitations. What the test
/// pushes in (`Push`, `PushStatus`, the notices) is raised as the service would raise it; what the hub
/// sends is kept. A sent message comes back only when the test pushes it, numbered, as the service's echo.
class ScriptedChatManager : public ChatManagerEvents {
public:
    ScriptedChatManager() : ChatManagerEvents("ScriptedChatManager") {}

    struct ReadMark {
        std::string ChannelId;
        bool IsPrivate = false;
        int MessageId = 0;
    };
    struct PostedInvite {
        std::vector<std::string> ChannelIds;
        std::string GameRoomId;
        BaseGameInvite Invite;
        OrderedMap<std::string, std::string> PushArgs;
    };

    // `PushConnection` changes this and tells listeners; assigning it directly changes what
    // `IsConnected` answers without an event.
    bool IsConnectedToService = true;
    /// Channels the player belongs to; every channel with a history counts as well.
    std::set<std::string> SubscribedChannels;
    std::vector<std::pair<std::string, ChatMessage>> Sent;
    std::vector<ReadMark> ReadMarks;
    std::vector<PostedInvite> PostedInvites;
    std::vector<std::tuple<std::string, ChatStatusMessageType, std::string>> SentStatusMessages;
    std::vector<FriendOnlineStatus> OwnStatuses;
    std::vector<std::string> Logins;
    int Logouts = 0;

    /// Puts messages into a channel's history without raising anything, as a history downloaded earlier.
    void Script(const std::string& channelId, std::vector<ChatMessage> messages) {
        // Taken by value, so each message can be moved into the history. An empty list creates no
        // history, and the channel stays unknown.
        for (ChatMessage& message : messages)
            Keep(channelId, std::move(message));
    }
    /// The channel's history and unread count are gone, as after the service dropped them.
    void Forget(const std::string& channelId) {
        // `SubscribedChannels` is left alone: a channel that was subscribed to still counts as
        // subscribed, though `GetMessages` now gives nullopt for it.
        m_Histories.erase(channelId);
        m_Unread.erase(channelId);
    }
    /// New messages arrive from the service: kept, then raised in one event for the channel.
    void Push(const std::string& channelId, const Messages& messages) {
        for (const ChatMessage& message : messages)
            Keep(channelId, message);
        // The event carries the list exactly as it was passed, in the caller's order and including
        // messages that `Keep` skipped as duplicates. Unread counts do not move; use `SetUnread`
        // for that.
        m_OnChatMessagesReceived.Invoke(channelId, messages);
    }
    void PushStatus(const std::string& vellowayId, FriendOnlineStatus status) {
        m_OnlineFriendsStatus[vellowayId] = status;
        m_OnFriendOnlineStatusUpdated.Invoke(vellowayId, status);
    }
    void SetUnread(const std::string& channelId, int count) { m_Unread[channelId] = count; }
    void PushConnection(bool isConnected) {
        IsConnectedToService = isConnected;
        m_OnChatConnectionStatusChanged.Invoke(isConnected);
    }
    void PushFriendsUpdated() { m_OnFriendsUpdated.Invoke(); }
    void PushFriendRequestsUpdated() { m_OnFriendRequestsUpdated.Invoke(); }
    void PushGroupsUpdated() { m_OnGroupsUpdated.Invoke(); }
    void PushGroupStateUpdated(const std::string& groupId) { m_OnGroupStateUpdated.Invoke(groupId); }

    bool IsAvailable() const override { return true; }

    // Nullopt means that the channel has no history at all, while a channel that was subscribed to
    // but has no messages gives an empty list.
    std::optional<Messages> GetMessages(const std::string& chatChannelId) const override {
        const auto found = m_Histories.find(chatChannelId);
        if (found == m_Histories.end())
            return std::nullopt;
        return found->second;
    }
    std::optional<ChatMessage> GetLatestMessage(const std::string& chatChannelId) const override {
        const auto found = m_Histories.find(chatChannelId);
        if (found == m_Histories.end() || found->second.empty())
            return std::nullopt;
        // The last element has the highest `MsgId`, whatever order the messages arrived in,
        // because `Keep` inserts in order.
        return found->second.back();
    }
    int GetTotalUnreadMessagesCount() const override {
        int total = 0;
        for (const auto& [channel, count] : m_Unread)
            total += count;
        return total;
    }
    int GetNumberOfUnreadMessages(const std::string& chatChannelId) const override {
        const auto found = m_Unread.find(chatChannelId);
        return found == m_Unread.end() ? 0 : found->second;
    }
    // Always holds a list, which is empty when there are no invitations. They come in order of
    // channel id, then of `MsgId`, not by time across channels.
    std::optional<GameInvites> GetAllGameInvites() const override {
        GameInvites invites;
        for (const auto& [channel, history] : m_Histories)
            for (const ChatMessage& message : history)
                if (std::optional<BaseGameInvite> invite;
                    message.MessageType == ChatMessageType::GameInvite &&
                    ChatMessageExtensions::TryGetGameInvite(message, invite))
                    invites.push_back(*invite);
        return invites;
    }
    Task<GameInvites> GetAllGameInvitesAsync() override {
        return CompletedTask(GetAllGameInvites().value_or(GameInvites()));
    }
    std::optional<Messages>
    GetAllGameInviteChatMessagesByChannelId(const std::string& chatChannelId) const override {
        return InvitesOf(chatChannelId, std::nullopt);
    }
    std::optional<Messages>
    GetAllGameInviteChatMessagesByChannelIdForGame(const std::string& chatChannelId,
                                                   VellowayHubGame game) const override {
        return InvitesOf(chatChannelId, game);
    }
    bool IsConnected() const override { return IsConnectedToService; }

    void Initialise(HubManager&) override {}
    void Login(const std::string& vellowayId) override { Logins.push_back(vellowayId); }
    void Logout() override { ++Logouts; }

    // A channel filled only through `Script` or `Push` counts too, without a call to
    // `SubscribeToChat`.
    Task<bool> IsSubscribedToChatChannelAsync(std::string chatChannelId) override {
        return CompletedTask(SubscribedChannels.contains(chatChannelId) ||
                             m_Histories.contains(chatChannelId));
    }
    void SubscribeToChat(const std::string& chatChannelId) override {
        SubscribedChannels.insert(chatChannelId);
        // The lookup alone creates an empty history if there was none, and leaves an existing one
        // as it is.
        m_Histories[chatChannelId];
    }
    void SendChatMessage(const std::string& chatChannelId, const ChatMessage& message) override {
        Sent.emplace_back(chatChannelId, message);
    }
    void SendChatStatusMessage(const std::string& vellowayId, ChatStatusMessageType statusType,
                               const std::string& text) override {
        SentStatusMessages.emplace_back(vellowayId, statusType, text);
    }
    void SendGameInvite(const std::vector<std::string>& chatChannelIds, const std::string& gameRoomId,
                        const BaseGameInvite& invite,
                        const OrderedMap<std::string, std::string>& pushArgs) override {
        PostedInvites.push_back({chatChannelIds, gameRoomId, invite, pushArgs});
    }
    // Only records the call. The unread count stays as `SetUnread` left it.
    void MarkMessageAsRead(const std::string& chatChannelId, bool isPrivate, int messageId) override {
        ReadMarks.push_back({chatChannelId, isPrivate, messageId});
    }
    // Goes to `OwnStatuses` only, so the status lookup below does not return it unless the test
    // also pushes it with `PushStatus`.
    void UpdateOnlineStatus(const FriendOnlineStatus& status) override { OwnStatuses.push_back(status); }
    // Answers once with the last pushed status, or offline for an id that has none; later changes
    // reach listeners through the event that `PushStatus` raises.
    Task<FriendOnlineStatus> ListenToOnlineStatusUpdatesForVellowayIdAsync(std::string vellowayId) override {
        const FriendOnlineStatus* found = m_OnlineFriendsStatus.Find(vellowayId);
        return CompletedTask(found ? *found : FriendOnlineStatus::Offline());
    }
    void RemoveTraceOfDeletedFriend(const FriendData& friendData) override {
        m_Histories.erase(friendData.ChatChannelId);
        m_Unread.erase(friendData.ChatChannelId);
    }
    DateTime GetLatestMessageTimeStampForChatChannel(const std::string& chatChannelId) const override {
        const std::optional<ChatMessage> latest = GetLatestMessage(chatChannelId);
        // A channel without messages gets the minimum date, so it compares as older than any real
        // message.
        return latest ? latest->Timestamp : DateTime::Min();
    }

private:
    void Keep(const std::string& channelId, ChatMessage message) {
        Messages& history = m_Histories[channelId];
        // The first message kept under a `MsgId` wins: a second one with the same number is
        // dropped, even if its content differs.
        if (std::ranges::any_of(history,
                                [&](const ChatMessage& kept) { return kept.MsgId == message.MsgId; }))
            return;
        // Finds the first kept message with a greater number. With 1, 2 and 5 kept, message 3 goes
        // in before 5, and message 7 at the end.
        const auto place = std::ranges::upper_bound(history, message.MsgId, {}, &ChatMessage::MsgId);
        history.insert(place, std::move(message));
    }
    // Without a `game`, invitations for every game match. Nullopt is kept for a channel without a
    // history; one whose messages hold no matching invitation gives an empty list.
    std::optional<Messages> InvitesOf(const std::string& channelId,
                                      std::optional<VellowayHubGame> game) const {
        const auto found = m_Histories.find(channelId);
        if (found == m_Histories.end())
            return std::nullopt;
        Messages invites;
        for (const ChatMessage& message : found->second) {
            std::optional<BaseGameInvite> invite;
            // The type is tested first, so only messages marked as invitations are parsed, and one
            // that fails to parse is skipped. Past this check `invite` can be dereferenced.
            if (message.MessageType != ChatMessageType::GameInvite ||
                !ChatMessageExtensions::TryGetGameInvite(message, invite))
                continue;
            if (!game || invite->GameInviteIsFor == *game)
                invites.push_back(message);
        }
        return invites;
    }

    // Each list is ascending by `MsgId` without repeats, which holds as long as messages are added
    // through `Keep` alone. The presence of a key matters even with an empty list, since it makes
    // the channel known.
    std::map<std::string, Messages> m_Histories;
    // A channel that is absent here counts as having zero unread.
    std::map<std::string, int> m_Unread;
};

} // namespace Corvanta::VLW::Hub
