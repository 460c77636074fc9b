#pragma once

#include "core/async/Task.h"
#include "core/data/OrderedMap.h"
#include "hub/core/events/HubEvent.h"
#include "hub/social/chat/ChatRecords.h"

#include <optional>
#include <string>
#include <vector>

namespace Corvanta::VLW::Hub {

class HubManager;

/// Everything the hub asks of a realtime chat service: channel histories and unread counts, messages,
/// system and status notices, game invitations, read marks and online statuses, and the events by which
/// pushed news reaches the friends and groups managers and the screens. A channel is named by its id: a
/// group's is its group id, a friendship's the friend record's `ChatChannelId`.
///
/// Nothing here reports an error: what is missing is none, 0, false or an empty list. Events are raised
/// on the main thread.
class IHubChatManager {
public:
    using Messages = std::vector<ChatMessage>;
    using GameInvites = std::vector<BaseGameInvite>;
    using Statuses = OrderedMap<std::string, FriendOnlineStatus>;

    virtual ~IHubChatManager() = default;

    virtual bool IsAvailable() const = 0;
    /// The last status the service reported of each account.
    virtual const Statuses& OnlineFriendsStatus() const = 0;

    /// One group's state changed: its members are downloaded again.
    virtual Event<const std::string&>& OnGroupStateUpdatedMessageReceived() = 0;
    /// Lost (false) or regained (true).
    virtual Event<bool>& OnChatConnectionStatusChanged() = 0;
    /// New messages of one channel, in no particular order.
    virtual Event<const std::string&, const Messages&>& OnChatMessagesReceived() = 0;
    /// The status is in `OnlineFriendsStatus` by then.
    virtual Event<const std::string&, const FriendOnlineStatus&>& OnFriendOnlineStatusUpdated() = 0;
    virtual Event<>& OnFriendRequestsUpdatedMessageReceived() = 0;
    virtual Event<>& OnGroupsUpdatedMessageReceived() = 0;
    virtual Event<>& OnFriendsUpdatedMessageReceived() = 0;

    /// In ascending `MsgId`, the latest last.
    virtual std::optional<Messages> GetMessages(const std::string& chatChannelId) const = 0;
    virtual std::optional<ChatMessage> GetLatestMessage(const std::string& chatChannelId) const = 0;
    virtual int GetTotalUnreadMessagesCount() const = 0;
    virtual int GetNumberOfUnreadMessages(const std::string& chatChannelId) const = 0;
    virtual std::optional<GameInvites> GetAllGameInvites() const = 0;
    virtual Task<GameInvites> GetAllGameInvitesAsync() = 0;
    virtual std::optional<Messages>
    GetAllGameInviteChatMessagesByChannelId(const std::string& chatChannelId) const = 0;
    /// Oldest first.
    virtual std::optional<Messages>
    GetAllGameInviteChatMessagesByChannelIdForGame(const std::string& chatChannelId,
                                                   VellowayHubGame game) const = 0;
    virtual bool IsConnected() const = 0;

    /// Once, before the friends and groups managers subscribe.
    virtual void Initialise(HubManager& hubManager) = 0;
    /// After every login, once the profile is known.
    virtual void Login(const std::string& vellowayId) = 0;
    virtual void Logout() = 0;

    /// Whether the player belongs to the channel: a chat or game opened from outside goes on only then.
    virtual Task<bool> IsSubscribedToChatChannelAsync(std::string chatChannelId) = 0;
    virtual void SubscribeToChat(const std::string& chatChannelId) = 0;
    /// The service gives the message its `MsgId`.
    virtual void SendChatMessage(const std::string& chatChannelId, const ChatMessage& message) = 0;
    /// Tells one account to download its friends, friend requests or groups again.
    virtual void SendChatStatusMessage(const std::string& vellowayId, ChatStatusMessageType statusType,
                                       const std::string& text) = 0;
    /// Posts the invitation to every channel and passes the push arguments on to the members.
    virtual void SendGameInvite(const std::vector<std::string>& chatChannelIds, const std::string& gameRoomId,
                                const BaseGameInvite& invite,
                                const OrderedMap<std::string, std::string>& pushArgs) = 0;
    /// A friend chat is named by the friend's account here, a group chat by the group.
    virtual void MarkMessageAsRead(const std::string& chatChannelId, bool isPrivate, int messageId) = 0;
    virtual void UpdateOnlineStatus(const FriendOnlineStatus& status) = 0;
    /// The account's current status, and from then on its updates.
    virtual Task<FriendOnlineStatus>
    ListenToOnlineStatusUpdatesForVellowayIdAsync(std::string vellowayId) = 0;
    virtual void RemoveTraceOfDeletedFriend(const FriendData& friendData) = 0;
    virtual DateTime GetLatestMessageTimeStampForChatChannel(const std::string& chatChannelId) const = 0;
};

/// What every chat manager holds alike: the online statuses and the events, named after the manager that
/// raises them. Managers raise the events through the members below.
class ChatManagerEvents : public IHubChatManager {
public:
    const Statuses& OnlineFriendsStatus() const override { return m_OnlineFriendsStatus; }

    Event<const std::string&>& OnGroupStateUpdatedMessageReceived() override { return m_OnGroupStateUpdated; }
    Event<bool>& OnChatConnectionStatusChanged() override { return m_OnChatConnectionStatusChanged; }
    Event<const std::string&, const Messages&>& OnChatMessagesReceived() override {
        return m_OnChatMessagesReceived;
    }
    Event<const std::string&, const FriendOnlineStatus&>& OnFriendOnlineStatusUpdated() override {
        return m_OnFriendOnlineStatusUpdated;
    }
    Event<>& OnFriendRequestsUpdatedMessageReceived() override { return m_OnFriendRequestsUpdated; }
    Event<>& OnGroupsUpdatedMessageReceived() override { return m_OnGroupsUpdated; }
    Event<>& OnFriendsUpdatedMessageReceived() override { return m_OnFriendsUpdated; }

    /// Drops every subscriber; the status map stays.
    void Dispose() {
        m_OnGroupStateUpdated.Dispose();
        m_OnChatConnectionStatusChanged.Dispose();
        m_OnChatMessagesReceived.Dispose();
        m_OnFriendOnlineStatusUpdated.Dispose();
        m_OnFriendRequestsUpdated.Dispose();
        m_OnGroupsUpdated.Dispose();
        m_OnFriendsUpdated.Dispose();
    }

protected:
    /// `owner` leads the events' debug names ("NullChatManager.OnChatMessagesReceived").
    explicit ChatManagerEvents(const std::string& owner)
        : m_OnGroupStateUpdated(owner + ".OnGroupStateUpdatedMessageReceived"),
          m_OnChatConnectionStatusChanged(owner + ".OnChatConnectionStatusChanged"),
          m_OnChatMessagesReceived(owner + ".OnChatMessagesReceived"),
          m_OnFriendOnlineStatusUpdated(owner + ".OnFriendOnlineStatusUpdated"),
          m_OnFriendRequestsUpdated(owner + ".OnFriendRequestsUpdatedMessageReceived"),
          m_OnGroupsUpdated(owner + ".OnGroupsUpdatedMessageReceived"),
          m_OnFriendsUpdated(owner + ".OnFriendsUpdatedMessageReceived") {}

    Statuses m_OnlineFriendsStatus;
    Event<const std::string&> m_OnGroupStateUpdated;
    Event<bool> m_OnChatConnectionStatusChanged;
    Event<const std::string&, const Messages&> m_OnChatMessagesReceived;
    Event<const std::string&, const FriendOnlineStatus&> m_OnFriendOnlineStatusUpdated;
    Event<> m_OnFriendRequestsUpdated;
    Event<> m_OnGroupsUpdated;
    Event<> m_OnFriendsUpdated;
};

/// The chat of every edition: there is no service behind it. Nobody is connected, nothing is kept or sent,
/// and no event is ever raised; a chat opened from a link is refused, since nobody belongs to any channel.
class NullChatManager : public ChatManagerEvents {
public:
    NullChatManager() : ChatManagerEvents("NullChatManager") {}

    bool IsAvailable() const override { return false; }

    std::optional<Messages> GetMessages(const std::string&) const override { return {}; }
    std::optional<ChatMessage> GetLatestMessage(const std::string&) const override { return {}; }
    int GetTotalUnreadMessagesCount() const override { return 0; }
    int GetNumberOfUnreadMessages(const std::string&) const override { return 0; }
    std::optional<GameInvites> GetAllGameInvites() const override { return {}; }
    Task<GameInvites> GetAllGameInvitesAsync() override { return CompletedTask(GameInvites()); }
    std::optional<Messages> GetAllGameInviteChatMessagesByChannelId(const std::string&) const override {
        return {};
    }
    std::optional<Messages> GetAllGameInviteChatMessagesByChannelIdForGame(const std::string&,
                                                                           VellowayHubGame) const override {
        return {};
    }
    bool IsConnected() const override { return false; }

    void Initialise(HubManager&) override {}
    void Login(const std::string&) override {}
    void Logout() override {}

    Task<bool> IsSubscribedToChatChannelAsync(std::string) override { return CompletedTask(false); }
    void SubscribeToChat(const std::string&) override {}
    void SendChatMessage(const std::string&, const ChatMessage&) override {}
    void SendChatStatusMessage(const std::string&, ChatStatusMessageType, const std::string&) override {}
    void SendGameInvite(const std::vector<std::string>&, const std::string&, const BaseGameInvite&,
                        const OrderedMap<std::string, std::string>&) override {}
    void MarkMessageAsRead(const std::string&, bool, int) override {}
    void UpdateOnlineStatus(const FriendOnlineStatus&) override {}
    Task<FriendOnlineStatus> ListenToOnlineStatusUpdatesForVellowayIdAsync(std::string) override {
        return CompletedTask(FriendOnlineStatus::Offline());
    }
    void RemoveTraceOfDeletedFriend(const FriendData&) override {}
    DateTime GetLatestMessageTimeStampForChatChannel(const std::string&) const override {
        return DateTime::Min();
    }
};

} // namespace Corvanta::VLW::Hub
