/*
 * Runs the screen of one chat: entry hooks the view and the chat, friends and groups managers to
 * handlers, and exit unhooks them. History from SetupChatScreen and live batches from the chat
 * manager take one path: AddChatMessages drops repeats by id, AddChatMessage drops other channels
 * and blocked senders, and ShowMessage picks the row. Both adding steps compare the channel they
 * were given with the current one, so a late batch cannot land in another chat. Sending hands the
 * message to the chat manager first, then moves the read mark, and last notifies the members.
 */
#include "hub/social/chat/Chatroom.h"

#include "core/Log.h"
#include "core/time/Clock.h"
#include "hub/accounts/profile/IPublicProfileProvider.h"
#include "hub/core/HubManager.h"
#include "hub/core/analytics/ILumoraAnalytics.h"
#include "hub/core/audio/HubSounds.h"
#include "hub/core/cloud/HubAPIManager.h"
#include "hub/core/localisation/LumoraLocalisationStrings.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/settings/VellowayHubGameExtensions.h"
#include "hub/social/chat/ChatroomUIBase.h"
#include "hub/social/chat/IHubChatManager.h"
#include "hub/social/friends/FriendInfo.h"
#include "hub/social/friends/HubFriendsManager.h"
#include "hub/social/groups/GroupInfo.h"
#include "hub/social/groups/HubGroupsManager.h"

#include <algorithm>

namespace Corvanta::VLW::Hub {
namespace {

// Used for a sender whose profile is not found, both for the new row and for the later avatar
// request.
constexpr std::string_view kDefaultAvatar = "DEFAULT_USER";

} // namespace

void Chatroom::OnAwake() {
    HubViewState::OnAwake();
    m_ChatroomUI =
        InstantiateUI<ChatroomUIBase>(VellowayHubGameExtensions::IsChatroomFullscreen(HubManager::HubGame()));
}

void Chatroom::OnEnter(bool isResume) {
    HubViewState::OnEnter(isResume);
    if (!m_ChatroomUI)
        return;
    // Subscribe uses the view without a check, so it has to come after the test above.
    Subscribe(true);
    if (ILumoraAudioPlayer* audio = m_HubManager->AudioPlayer())
        m_ChatroomUI->SetSfxAction([audio](std::string_view id) { audio->PlaySfx(std::string(id)); });
    m_ChatroomUI->ShowUI(true);
    m_ChatroomUI->ShowCreateGameButton(HubManager::HubGame() != VellowayHubGame::LumoraApp);
    // A child whose parent has not allowed text chat reads the chat but has no input.
    if (m_HubManager->CanTextChat())
        m_ChatroomUI->KwsEnableChatRoomInteractions();
    else
        m_ChatroomUI->KwsDisableChatRoomInteractions();
    // A resume loads the stored chat again. A first entry has no chat yet: the old members are
    // dropped, and SetupChatScreen, called after the push, fetches the new ones.
    if (isResume)
        OnResume();
    else
        m_ChatMembers.reset();
}

void Chatroom::OnResume() {
    HubViewState::OnResume();
    // An empty id means that SetupChatScreen has not set a chat yet, so there is nothing to load.
    if (!m_ChannelId.empty())
        ResumeChat();
}

// Entry and exit subscribe and unsubscribe the same handlers.
void Chatroom::Subscribe(bool isSubscribing) {
    // Add and Remove get the same object and method, which lets the exit undo what the entry did.
    // A new event belongs in this shared list, so that the two stay paired.
    const auto each = [&](auto& event, auto method) {
        if (isSubscribing)
            event.Add(this, method);
        else
            event.Remove(this, method);
    };
    each(m_ChatroomUI->OnBackButtonPressed(), &Chatroom::Back);
    each(m_ChatroomUI->OnInfoButtonPressed(), &Chatroom::OnInfoButtonPressed);
    each(m_ChatroomUI->OnChatMessageSent(), &Chatroom::SendMessage);
    each(m_ChatroomUI->OnCreateGameButtonPressed(), &Chatroom::CreateGame);
    each(m_ChatroomUI->OnMessageRead(), &Chatroom::MarkMessageAsRead);
    each(m_ChatroomUI->OnKeyboardOpened(), &Chatroom::AdjustPanelForKeyboardArea);
    each(m_ChatroomUI->OnKeyboardClosed(), &Chatroom::AdjustPanelForKeyboardArea);
    each(m_ChatroomUI->OnChatInputFieldSelected(), &Chatroom::OnChatInputSelected);
    if (IHubChatManager* chat = m_HubManager->ChatManager())
        each(chat->OnChatMessagesReceived(), &Chatroom::OnChatMessagesReceived);
    each(m_HubManager->FriendsManager().m_OnFriendsListUpdate, &Chatroom::OnFriendsListUpdate);
    each(m_HubManager->GroupsManager().m_OnGroupsListUpdate, &Chatroom::OnGroupsListUpdate);
}

void Chatroom::OnExit() {
    HubViewState::OnExit();
    if (!m_ChatroomUI)
        return;
    Subscribe(false);
    m_ChatroomUI->ShowUI(false);
    // The channel id stays for a resume, but the noted ids go: otherwise loading the same chat on
    // the next entry would take its history for already added.
    m_Messages.clear();
}

void Chatroom::OnDestroy() {
    HubViewState::OnDestroy();
    if (m_ChatroomUI)
        m_ChatroomUI->Dispose();
    // SetupChatScreen and AddChatMessage test this pointer after an await, so it must be null once
    // the view is disposed.
    m_ChatroomUI = nullptr;
}

void Chatroom::OnBackButtonPressed() {
    HubViewState::OnBackButtonPressed();
    PlayHubSfx(m_HubManager, "Hub_Button_Negative");
}

// Empty while there is no player profile.
std::string Chatroom::PlayerId() const {
    const HubPlayerProfile* player = m_HubManager->PlayerProfile();
    return player ? player->VellowayId : "";
}

// Opening.

Task<> Chatroom::SetupChatScreen(bool isGroup, std::string channelId, std::string channelName,
                                 std::string friendId) {
    // Ids are noted without their channel, so message 5 of the old chat would hide message 5 of
    // the new one if they stayed. For the same channel they are kept, and loading it again adds
    // just what is not yet noted.
    if (channelId != m_ChannelId)
        m_Messages.clear();
    m_ChannelId = channelId;
    m_FriendId = friendId;
    m_IsGroup = isGroup;
    m_ChannelName = channelName;
    // One below id 0, so that even message 0 passes the check in MarkMessageAsRead.
    m_KnownLastMsgId = -1;
    // A group's members are looked up by channel id, a private chat's by friend id. The fields
    // above are set before this await, so a batch that arrives meanwhile is already compared with
    // the new channel.
    m_ChatMembers = co_await LumoraChatAndGameInvitesUtilities::GetChatMembersAsync(
        isGroup, isGroup ? channelId : friendId, m_HubManager);
    // OnDestroy may have run during the await, and the rest needs the view.
    if (!m_ChatroomUI)
        co_return;
    IHubChatManager* chat = m_HubManager->ChatManager();
    // With no chat manager, or no history for the channel, the list is empty and the screen still
    // gets its name and its buttons.
    const std::vector<ChatMessage> history =
        chat ? chat->GetMessages(channelId).value_or(std::vector<ChatMessage>()) : std::vector<ChatMessage>();
    AddChatMessages(channelId, history);
    m_ChatroomUI->OrderChatMessages();
    m_ChatroomUI->SetChatName(channelName);
    m_ChatroomUI->EnableButtonInteractions();
    m_ChatroomUI->PositionScrollView(true);
    m_ChatroomUI->MarkAllMessagesAsRead();
}

// Adding.

Task<> Chatroom::AddChatMessages(std::string channelId, std::vector<ChatMessage> messages) {
    std::vector<std::string> senderIds;
    // Gathers each sender once, in order of first appearance: messages from A, B and A ask for the
    // profiles of A and B. A message without a sender adds nothing.
    for (const ChatMessage& message : messages)
        if (message.SenderId && std::ranges::find(senderIds, *message.SenderId) == senderIds.end())
            senderIds.push_back(*message.SenderId);
    // One request covers the whole batch. Without a provider the map stays empty and the messages
    // fall back to the default avatar.
    IPublicProfileProvider* provider = m_HubManager->PublicProfileProvider();
    const OrderedMap<std::string, PublicProfileSummaryData> profiles =
        provider ? co_await provider->GetPublicProfilesAsync(senderIds, false)
                 : OrderedMap<std::string, PublicProfileSummaryData>();
    std::vector<BaseGameInvite> invites;
    for (const ChatMessage& message : messages) {
        if (IsSkippedBeforeAdding(message))
            continue;
        // The current channel is read after the await, so a chat opened in the meantime counts. A
        // message for another channel is not noted and gets no row, as AddChatMessage drops it,
        // but an invitation in it still reaches RefreshGameStates.
        if (channelId != m_ChannelId) {
            if (m_VerboseLog)
                Log::Info(
                    fmt::format("{0}: AddChatMessages adding {1} on channel {2} (current channel is {3})",
                                LogName(), message.MsgId, channelId, m_ChannelId));
        } else if (m_Messages.contains(message.MsgId)) {
            if (m_VerboseLog)
                Log::Info(fmt::format("{0}: AddChatMessages skipping {1} on channel {2} as already added",
                                      LogName(), message.MsgId, channelId));
            continue;
        } else {
            // Noted before the invitation is read, so one that cannot be read is not tried again
            // while the ids are kept.
            m_Messages.insert(message.MsgId);
        }
        std::optional<BaseGameInvite> invite;
        if (message.MessageType == ChatMessageType::GameInvite) {
            invite = ReadInvite(message);
            if (!invite)
                continue;
            invites.push_back(*invite);
        }
        const PublicProfileSummaryData* profile = profiles.Find(message.SenderId.value_or(""));
        if (!profile)
            Log::Warning("Senders profile has not been provided, defaulting back to the default avatar");
        AddChatMessage(channelId, message, invite, profile ? profile->Avatar : std::string(kDefaultAvatar));
    }
    if (!invites.empty())
        RefreshGameStates(invites);
}

// The message's channel type picks the list, but the lookup uses the room's own ids, so the result
// is right just for messages of the open chat. A friend or group that is not found gives 0, as
// does an unsupported type.
int Chatroom::LastReadIdOf(const ChatMessage& message) const {
    switch (message.ChannelType) {
    case ChatMessageChannelType::Friend: {
        const FriendData* found = m_HubManager->FriendsManager().GetFriend(m_FriendId);
        return found ? found->LastUnreadMsgId : 0;
    }
    case ChatMessageChannelType::Group: {
        // A group's chat has the group's id.
        const GroupSummaryData* found = m_HubManager->GroupsManager().GetGroup(m_ChannelId);
        return found ? found->LastUnreadMsgId : 0;
    }
    default:
        Log::Error(fmt::format("Unsupported ChatMessageChannelType [{0}]", ToString(message.ChannelType)));
        return 0;
    }
}

// The arguments are copies held by the coroutine, so it does not depend on the caller's loop
// variables once suspended. The row is shown first, and the sender's picture follows when the
// profile has come.
Task<> Chatroom::AddChatMessage(std::string channelId, ChatMessage message,
                                std::optional<BaseGameInvite> invite, std::string avatarId) {
    if (channelId != m_ChannelId || !m_ChatroomUI)
        co_return;
    const std::string senderId = message.SenderId.value_or("");
    const std::vector<std::string> blocked = m_HubManager->GetBlockedUserIds();
    // AddChatMessages has already noted the id, so after an unblocking the message appears only
    // once the ids are cleared and the history is loaded again.
    if (std::ranges::find(blocked, senderId) != blocked.end())
        co_return;
    const std::string rowId = RowId();
    const int lastReadId = LastReadIdOf(message);
    const bool sentByPlayer = senderId == PlayerId();
    // Puts the separator in before the first unread row, and never for the player's own message.
    // With a stored id of 41 it precedes message 42; with 0 it precedes message 0 and no other.
    if (!sentByPlayer &&
        ((lastReadId > 0 && message.MsgId == lastReadId + 1) || (lastReadId == 0 && message.MsgId == 0)))
        m_ChatroomUI->AddUnreadMessageBanner(ChatMessageStatusPanelType::Separator);
    ShowMessage(message, rowId, sentByPlayer, invite, avatarId);
    const HubManager::Profile profile = co_await m_HubManager->GetPublicProfileAsync(senderId);
    // The view may be gone after the await. WhileAlive guards the callback for the same reason,
    // since the picture can arrive later still.
    if (m_ChatroomUI)
        m_HubManager->RequestAvatarUpdate(
            profile ? profile->Avatar : std::string(kDefaultAvatar),
            WhileAlive(m_ChatroomUI, [view = m_ChatroomUI](std::string id, Sprite picture) {
                view->SetAvatar(id, picture);
            }));
}

void Chatroom::ShowMessage(const ChatMessage& message, const std::string& rowId, bool sentByPlayer,
                           const std::optional<BaseGameInvite>& invite, const std::string& avatarId) {
    switch (message.MessageType) {
    case ChatMessageType::TextMessage:
        m_ChatroomUI->AddTextChatMessage(message, rowId, sentByPlayer, avatarId);
        break;
    case ChatMessageType::SystemMessage:
        m_ChatroomUI->AddChatStatusMessage(message, rowId, ChatMessageStatusPanelType::Plain);
        break;
    case ChatMessageType::GameInvite:
        // AddChatMessages drops an invitation it cannot read, so one coming from there ends in the
        // else branch just when its game is Unknown.
        if (invite && invite->GameInviteIsFor != VellowayHubGame::Unknown)
            AddGameInviteMessage(message, rowId, sentByPlayer, *invite);
        else
            Log::Info("Chatroom: No invitation row is set up for the game [Unknown]");
        break;
    default:
        Log::Error(fmt::format("Unsupported ChatMessageType [{0}]", ToString(message.MessageType)));
        break;
    }
}

// Reading.

void Chatroom::MarkMessageAsRead(const std::string& rowId, bool isPrivate, int messageId) {
    // The mark moves forward only. After 41 is marked, calls with 40 or 41 reach neither the chat
    // manager nor the activity count, so the view may report the same row repeatedly.
    if (messageId <= m_KnownLastMsgId)
        return;
    m_KnownLastMsgId = messageId;
    if (IHubChatManager* chat = m_HubManager->ChatManager())
        chat->MarkMessageAsRead(rowId, isPrivate, messageId);
    m_HubManager->UpdateActivityCount();
}

// The chime sounds for a batch on any channel, but rows and read marks are for the open one. The
// view needs no check, as this handler is subscribed only between an entry and an exit with a
// view.
void Chatroom::OnChatMessagesReceived(const std::string& channelId,
                                      const std::vector<ChatMessage>& messages) {
    PlayHubSfx(m_HubManager, "Hub_NewMessage_Chime");
    AddChatMessages(channelId, messages);
    m_ChatroomUI->OrderChatMessages();
    m_ChatroomUI->RebuildLayoutGroups();
    if (channelId == m_ChannelId)
        m_ChatroomUI->MarkAllMessagesAsRead();
}

// Sending.

Task<> Chatroom::OnSendMessageButtonPressed(std::string text) {
    // Without the parent's yes to text chat nothing leaves the device, whatever raised the event.
    if (!m_HubManager->CanTextChat()) {
        Log::Warning("Chatroom: Text chat is not permitted for this account; the message is not sent");
        co_return;
    }
    Log::Info("OnSendMessageButtonPressed(" + m_ChannelId + ": " + text + ")");
    IHubChatManager* chat = m_HubManager->ChatManager();
    // A group is addressed by its channel id, a private chat by the friend's id. The same value
    // serves as the row id for the read mark below.
    const std::string receiver = m_IsGroup ? m_ChannelId : m_FriendId;
    const ChatMessage message{.MsgId = 0,
                              .SenderId = PlayerId(),
                              .ReceiverId = receiver,
                              .MessageText = text,
                              .Timestamp = Clock::UtcNow(),
                              .MessageType = ChatMessageType::TextMessage,
                              .ChannelType =
                                  m_IsGroup ? ChatMessageChannelType::Group : ChatMessageChannelType::Friend,
                              .SenderProfile = m_HubManager->GetPublicProfile()};
    if (chat)
        chat->SendChatMessage(m_ChannelId, message);
    const std::optional<std::vector<ChatMessage>> history =
        chat ? chat->GetMessages(m_ChannelId) : std::nullopt;
    // Marks one id past the last in the history, so the player's own message does not count as
    // unread: with 41 last, 42 is marked. The empty check must come first, because back() on an
    // empty vector is undefined.
    if (history && !history->empty())
        MarkMessageAsRead(receiver, !m_IsGroup, history->back().MsgId + 1);
    else
        Log::Warning("WARNING - No chat history found for channel: " + m_ChannelId);
    // The members are unknown until SetupChatScreen has fetched them. The message has already been
    // handed over by now, so this skips just the analytics and the push notification.
    if (!m_ChatMembers || m_ChatMembers->empty())
        co_return;
    const ChatMessageChannelType channelType =
        m_IsGroup ? ChatMessageChannelType::Group : ChatMessageChannelType::Friend;
    if (ILumoraAnalytics* analytics = m_HubManager->LumoraAnalytics())
        analytics->ChatMessageSent(static_cast<int>(m_ChatMembers->size()), channelType);
    const HubManager::Profile own = m_HubManager->GetPublicProfile();
    // The notification reads "group name: text" for a group and "player's display name: text" for
    // a friend.
    const std::string name = m_IsGroup ? m_ChannelName : (own ? own->DisplayName : "");
    try {
        co_await HubAPIManager::SendPushNotificationAsync(
            *m_ChatMembers, LumoraLocalisationStrings::TermText("Lumora/Social/MessageReceived/PN/Title"),
            name + ": " + text,
            OrderedMap<std::string, std::string>{{"route", "JoinChatChannel"},
                                                 {"ChatChannelId", m_ChannelId}});
    } catch (const OperationCancelledException&) {
        // Cancellation must go on to whoever awaits the task. Other failures are only logged,
        // because the message itself was handed over before the notification.
        throw;
    } catch (const std::exception& error) {
        Log::Warning(std::string("Chatroom: The push notification of a message failed: ") + error.what());
    }
}

// Buttons.

void Chatroom::OnInfoButtonPressed() {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    if (m_IsGroup) {
        // The screen is pushed first and filled afterwards. The cast gives null if the pushed
        // state is of another type, and then nothing is filled in.
        if (auto* info = dynamic_cast<GroupInfo*>(m_HubViewManager->PushState(HubViewStateType::GroupInfo)))
            info->SetupGroupInfoUI(m_ChannelId, m_ChatMembers);
        return;
    }
    if (auto* info = dynamic_cast<FriendInfo*>(m_HubViewManager->PushState(HubViewStateType::FriendInfo)))
        info->SetupFriendInfoScreen(m_FriendId);
}

void Chatroom::OnChatInputSelected() {
    Log::Info("Chatroom: OnChatInputSelected");
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
}

// Handles both the opening and the closing of the keyboard, passing the reported height on
// unchanged.
void Chatroom::AdjustPanelForKeyboardArea(float height) {
    m_HubViewManager->AdjustPanelForKeyboardArea(height);
}

// The friend or the group gone, the chat goes too.
void Chatroom::OnFriendsListUpdate() {
    // Without a friend id no private chat has been set up, and a failed lookup would close the
    // room for no reason.
    if (m_IsGroup || m_FriendId.empty())
        return;
    if (!m_HubManager->FriendsManager().GetFriend(m_FriendId))
        m_HubViewManager->PopState();
}

void Chatroom::OnGroupsListUpdate() {
    if (!m_IsGroup)
        return;
    const std::optional<HubGroupsManager::Groups> groups = m_HubManager->GroupsManager().GetGroupsList();
    // A missing list says nothing about the group, so the room stays open; a list that is present
    // but empty closes it. Either id may match, since the room knows its group by the channel id.
    if (groups && std::ranges::none_of(*groups, [&](const GroupSummaryData& group) {
            return group.GroupId == m_ChannelId || group.ChatChannelId == m_ChannelId;
        }))
        m_HubViewManager->PopState();
}

} // namespace Corvanta::VLW::Hub
