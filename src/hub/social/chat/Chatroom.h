#pragma once

#include "core/async/Task.h"
#include "hub/core/screens/HubViewState.h"
#include "hub/social/chat/ChatRecords.h"
#include "hub/social/invitations/BaseGameInvite.h"
#include "hub/social/invitations/LumoraClientApi.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Corvanta::VLW::Hub {

class ChatroomUIBase;

/// One chat, with a friend or a group: its messages, system notices and game invitations, the input to
/// write, a new game for its members and the way to its info screen. The Social screen pushes it, then
/// `SetupChatScreen` on it.
///
/// A player whose parent has not allowed text chat reads the chat but cannot write in it.
class Chatroom : public HubViewState {
public:
    static constexpr HubViewStateType kType = HubViewStateType::Chatroom;

    HubViewStateType StateType() const override { return kType; }
    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnResume() override;
    void OnExit() override;
    void OnDestroy() override;
    void OnBackButtonPressed() override;

    Task<> SetupChatScreen(bool isGroup, std::string channelId, std::string channelName,
                           std::string friendId);
    const std::string& GetPreviousChatId() const { return m_ChannelId; }

    ChatroomUIBase* View() const { return m_ChatroomUI; }

protected:
    /// What the console room, which shows only invitations, does otherwise.
    virtual std::string_view LogName() const { return "Chatroom"; }
    /// A message left out before anything else, its id not even noted.
    virtual bool IsSkippedBeforeAdding(const ChatMessage&) const { return false; }
    /// The row of a message that passed the channel, the duplicate and the blocked checks.
    virtual void ShowMessage(const ChatMessage& message, const std::string& rowId, bool sentByPlayer,
                             const std::optional<BaseGameInvite>& invite, const std::string& avatarId);
    virtual void AddGameInviteMessage(const ChatMessage& message, const std::string& rowId, bool sentByPlayer,
                                      const BaseGameInvite& invite);
    /// The row of an invitation to this app's own game, which joins it.
    void AddOwnGameInviteMessage(const ChatMessage& message, const std::string& rowId, bool sentByPlayer,
                                 const BaseGameInvite& invite);
    /// Invites the chat's members, fetched afresh, to a new game made by `create`.
    Task<> InviteMembersToNewGame(VLW::Hub::CreateGame create);
    /// Opens the friend's info screen, or the group's with the members the room knows.
    void OnInfoButtonPressed();

    Task<> ResumeChat() { return SetupChatScreen(m_IsGroup, m_ChannelId, m_ChannelName, m_FriendId); }
    Task<> AddChatMessages(std::string channelId, std::vector<ChatMessage> messages);
    std::string PlayerId() const;
    std::string RowId() const { return m_IsGroup ? m_ChannelId : m_FriendId; }
    void MarkMessageAsRead(const std::string& rowId, bool isPrivate, int messageId);
    void OnChatMessagesReceived(const std::string& channelId, const std::vector<ChatMessage>& messages);
    void OnFriendsListUpdate();
    void OnGroupsListUpdate();

    ChatroomUIBase* m_ChatroomUI = nullptr;
    std::string m_ChannelId;
    bool m_IsGroup = false;
    std::string m_FriendId;
    std::string m_ChannelName;
    int m_KnownLastMsgId = -1;
    std::optional<std::vector<std::string>> m_ChatMembers;
    std::set<int> m_Messages;
    bool m_VerboseLog = true;

private:
    void Subscribe(bool isSubscribing);
    Task<> AddChatMessage(std::string channelId, ChatMessage message, std::optional<BaseGameInvite> invite,
                          std::string avatarId);
    void RefreshGameStates(const std::vector<BaseGameInvite>& invites);
    std::optional<BaseGameInvite> ReadInvite(const ChatMessage& message) const;
    int LastReadIdOf(const ChatMessage& message) const;

    // Handlers of the view's and the managers' events.
    void SendMessage(const std::string& text) { OnSendMessageButtonPressed(text); }
    Task<> OnSendMessageButtonPressed(std::string text);
    void CreateGame() { OnCreateGameButtonPressed(); }
    Task<> OnCreateGameButtonPressed();
    void Back() { OnBackButtonPressed(); }
    void OnChatInputSelected();
    void AdjustPanelForKeyboardArea(float height);
};

} // namespace Corvanta::VLW::Hub
