/*
 * Runs the Social screen: it lists friends and groups as rows, shows each chat's latest message,
 * and opens chats, requests and the new-chat popup. Entering subscribes to the friends, groups,
 * chat and popup events, then SetupSocialUI builds the rows and records each by chat id in
 * m_ChatPanels. Stored and newly arrived messages alike go through ProcessChatMessage, which finds
 * the row in that map. Exit drops the map, so code that resumes after a wait checks it before
 * touching a row. A chat asked for before the lists have loaded waits in m_GoDirectToChatId.
 */
#include "hub/social/social/Social.h"

#include "core/Log.h"
#include "hub/accounts/profile/IPublicProfileProvider.h"
#include "hub/core/HubManager.h"
#include "hub/core/apps/VellowayAppInfo.h"
#include "hub/core/audio/HubSounds.h"
#include "hub/core/audio/ILumoraAudioPlayer.h"
#include "hub/core/localisation/LumoraLocalisationStrings.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/ui/UILayer.h"
#include "hub/social/avatars/IHubAvatarManager.h"
#include "hub/social/chat/Chatroom.h"
#include "hub/social/chat/IHubChatManager.h"
#include "hub/social/chatinfo/NewChatPopup.h"
#include "hub/social/friends/HubFriendsManager.h"
#include "hub/social/groups/CreateGroup.h"
#include "hub/social/groups/HubGroupsManager.h"
#include "hub/social/social/ChatListGroupPanel.h"
#include "hub/social/social/INewChatPopup.h"
#include "hub/social/social/SocialUI.h"

#include <algorithm>

namespace Corvanta::VLW::Hub {

void Social::OnAwake() {
    HubViewState::OnAwake();
    m_SocialHomeUI = InstantiateUI<SocialUI>(false);
    if (m_SocialHomeUI)
        m_SocialHomeUI->SetHubManager(m_HubManager);
    m_NewChatPopupUI = InstantiateUI<NewChatPopup>(true, UILayer::SafeFullScreenOverlay);
}

// The screen is chat through and through: with no chat service behind the hub it gives way.
void Social::OnEnter(bool isResume) {
    const IHubChatManager* chat = m_HubManager->ChatManager();
    if (!chat || !chat->IsAvailable()) {
        // Leaving before SetUp keeps m_IsSetUp false, so the matching OnExit has nothing to
        // unsubscribe.
        GiveWay();
        return;
    }
    HubViewState::OnEnter(isResume);
    SetUp();
}

// Nothing here is usable without the chat. The routes that open the Social tab find another screen on top
// afterwards, and so leave this one alone. Alone on the stack it leaves the Profile tab, whose tab is then
// the one marked.
void Social::GiveWay() {
    Log::Warning("Social: OnEnter: Lumora chat is not enabled. Nothing in this UI is usable. Popping state");
    if (m_HubViewManager->StackCount() == 1)
        m_HubViewManager->SwitchToTab(HubTabType::Profile);
    else
        m_HubViewManager->PopState();
}

void Social::SetUp() {
    if (!m_SocialHomeUI)
        return;
    // Subscribing comes before the list is built, so an update that arrives while SetupSocialUI
    // waits for profiles is not missed.
    Subscribe(true);
    m_SocialHomeUI->m_OnAddFriendButtonPressed = [this] { OnAddFriendButtonPressed(); };
    m_SocialHomeUI->m_OnNewGroupButtonPressed = [this] { OnNewGroupButtonPressed(); };
    m_SocialHomeUI->m_OnRequestsButtonPressed = [this] { OnFriendRequestsButtonPressed(); };
    m_SocialHomeUI->m_OnChatGroupPressed = [this](const std::string& id) { OnChatGroupPressed(id); };
    m_SocialHomeUI->ShowUI(true);
    // The task is started but not awaited, so the lines after it can run before the rows exist.
    SetupSocialUI();
    m_HubManager->OnSocialTabOpened();
}

// Entry and exit subscribe and unsubscribe the same handlers.
void Social::Subscribe(bool isSubscribing) {
    m_IsSetUp = isSubscribing;
    // Generic because the events carry different arguments; the same object and method are given
    // to Add and Remove, which is how a handler is matched when it is taken off.
    const auto each = [&](auto& event, auto method) {
        if (isSubscribing)
            event.Add(this, method);
        else
            event.Remove(this, method);
    };
    HubFriendsManager& friends = m_HubManager->FriendsManager();
    each(friends.m_OnFriendsListUpdate, &Social::Refresh);
    each(friends.m_OnFriendRequestsUpdate, &Social::Refresh);
    each(m_HubManager->GroupsManager().m_OnGroupsListUpdate, &Social::Refresh);
    if (m_NewChatPopupUI) {
        each(m_NewChatPopupUI->OnCreateButtonPressed(), &Social::OnNewChatCreateButtonPressed);
        each(m_NewChatPopupUI->OnPlayerToggled(), &Social::OnPlayerToggled);
    }
    if (IHubChatManager* chat = m_HubManager->ChatManager()) {
        each(chat->OnChatMessagesReceived(), &Social::OnChatMessagesReceived);
        each(chat->OnFriendOnlineStatusUpdated(), &Social::OnFriendOnlineStatusUpdated);
    }
}

void Social::OnExit() {
    HubViewState::OnExit();
    if (!m_IsSetUp)
        return;
    Subscribe(false);
    if (m_SocialHomeUI)
        m_SocialHomeUI->ShowUI(false);
    // Besides dropping the row pointers, this tells tasks still waiting for a profile that the
    // screen has closed: they find no map and stop.
    m_ChatPanels.reset();
}

void Social::OnDestroy() {
    HubViewState::OnDestroy();
    if (m_SocialHomeUI)
        m_SocialHomeUI->Object().Destroy();
    m_SocialHomeUI = nullptr;
    // The popup's interface has no Dispose, so it is cast to its concrete class; a null popup
    // casts to null and is skipped.
    if (auto* popup = dynamic_cast<NewChatPopup*>(m_NewChatPopupUI))
        popup->Dispose();
    m_NewChatPopupUI = nullptr;
}

// The list.

Task<> Social::SetupSocialUI() {
    // A fresh map replaces the old one before anything else, so a message still waiting for its
    // sender's name cannot reach a row of the previous list through it.
    m_ChatPanels.emplace();
    const HubFriendsManager::Friends* friends = m_HubManager->FriendsManager().GetFriendsList();
    const std::optional<HubGroupsManager::Groups> groups = m_HubManager->GroupsManager().GetGroupsList();
    // Null means not loaded yet, which differs from an empty list: a player with no friends and no
    // groups passes this test and goes on with hasAny false.
    if (!friends || !groups) {
        m_SocialHomeUI->ShowWaitingPanel();
        co_return;
    }
    // Copied because the pointer leads into the friends manager, whose list may change while the
    // profiles are awaited below.
    const std::vector<FriendData> friendList = *friends;
    const std::vector<GroupSummaryData> groupList = *groups;
    const bool hasAny = !friendList.empty() || !groupList.empty();
    HubFriendsManager& friendsManager = m_HubManager->FriendsManager();
    m_SocialHomeUI->ShowFriendsPanel(hasAny);
    m_SocialHomeUI->ShowAddFriendButton(hasAny);
    m_SocialHomeUI->ShowNewGroupButton(hasAny);
    m_SocialHomeUI->ShowRequestsButton(true);
    m_SocialHomeUI->SetUnseenRequestsCount(friendsManager.GetUnseenFriendRequestsCount());
    // The requests button is shown even without friends, but can be pressed only while at least
    // one request exists, seen or not.
    m_SocialHomeUI->EnableRequestsButton(friendsManager.GetFriendRequestsCount() > 0);

    IHubChatManager* chat = m_HubManager->ChatManager();
    const IHubChatManager::Statuses online = chat ? chat->OnlineFriendsStatus() : IHubChatManager::Statuses();
    m_SocialHomeUI->ClearChatGroupPanel();
    IHubAvatarManager* avatars = m_HubManager->HubAvatarManager();
    // The picture may arrive after the screen is gone, so the callback is tied to the view through
    // WhileAlive and captures the view by value, not this function's locals.
    const auto requestAvatar = [&](const std::string& avatarId) {
        if (avatars)
            avatars->GetAvatarImage(avatarId,
                                    WhileAlive(m_SocialHomeUI,
                                               [view = m_SocialHomeUI](std::string id, Sprite picture) {
                                                   view->SetAvatar(id, picture);
                                               }),
                                    {});
    };
    if (!friendList.empty()) {
        // All friends' profiles are asked for in one call, so the list waits once and not once per
        // row.
        std::vector<std::string> ids;
        for (const FriendData& each : friendList)
            ids.push_back(each.FriendId);
        IPublicProfileProvider* provider = m_HubManager->PublicProfileProvider();
        const OrderedMap<std::string, PublicProfileSummaryData> profiles =
            provider ? co_await provider->GetPublicProfilesAsync(ids, false)
                     : OrderedMap<std::string, PublicProfileSummaryData>();
        // The screen may have been left or destroyed during the wait. Returning here also leaves
        // m_GoDirectToChatId set, so the next build can still open that chat.
        if (!m_ChatPanels || !m_SocialHomeUI)
            co_return;
        for (const FriendData& each : friendList) {
            const PublicProfileSummaryData* profile = profiles.Find(each.FriendId);
            // A friend without a profile gets no row, and messages for that chat are then dropped
            // with a warning in ProcessChatMessage.
            if (!profile)
                continue;
            // The row starts with no preview and no time; the loop over the latest messages
            // further down fills them in.
            ChatListGroupPanel& row = m_SocialHomeUI->AddChatGroupPanel(
                each.ChatChannelId, profile->DisplayName, profile->Avatar, "", "", -1, {});
            (*m_ChatPanels)[each.ChatChannelId] = &row;
            requestAvatar(profile->Avatar);
            const FriendOnlineStatus* status = online.Find(profile->VellowayId);
            row.UpdateOnlineStatus(status ? *status : FriendOnlineStatus::Offline());
        }
    }
    // Groups share the map with friends: a group's id serves as its channel id, just as
    // ChatChannelId does for a friend.
    for (const GroupSummaryData& group : groupList) {
        ChatListGroupPanel& row = m_SocialHomeUI->AddChatGroupPanel(group.GroupId, group.GroupName,
                                                                    group.GroupAvatar(), "", "", -1, {});
        (*m_ChatPanels)[group.GroupId] = &row;
        requestAvatar(group.GroupAvatar());
    }
    if (chat)
        for (const auto& [channelId, row] : *m_ChatPanels)
            if (const std::optional<ChatMessage> latest = chat->GetLatestMessage(channelId))
                ProcessChatMessage(channelId, *latest);
    m_HubManager->UpdateActivityCount();
    m_SocialHomeUI->OrderChatByNewestFirst();
    // The id is taken and cleared in one step, so a later refresh does not open the same chat
    // again.
    if (const std::optional<std::string> goTo = std::exchange(m_GoDirectToChatId, std::nullopt))
        OpenChat(*goTo);
}

// A system notice reads in the reader's language; an invitation names its game.
std::string Social::PreviewOf(const ChatMessage& message, bool isOwn) const {
    // A system message without metadata falls through to its plain text at the end.
    if (message.MessageType == ChatMessageType::SystemMessage && message.MetadataJson) {
        const ChatSystemMessageMetadata metadata = ChatSystemMessageMetadata::FromJson(*message.MetadataJson);
        TermParameters parameters;
        for (const auto& [name, value] : metadata.TranslationStringParams())
            parameters.Add(name, value);
        return LumoraLocalisationStrings::GetTranslation(metadata.LocalisationTag(), &parameters, nullptr);
    }
    if (message.MessageType == ChatMessageType::GameInvite) {
        // If the metadata cannot be read, the invite keeps its default values and the preview is
        // built from those, so one bad message does not stop the rest of the list.
        BaseGameInvite invite;
        try {
            invite = Json::Read<BaseGameInvite>(message.MetadataJson.value_or("{}"));
        } catch (const std::exception&) {
        }
        const VellowayAppInfo* app = VellowayAppInfo::GetForGame(invite.GameInviteIsFor);
        // A game without app details is named by its enum text.
        const TermParameters parameters{{"Game", app ? app->AppName : ToString(invite.GameInviteIsFor)}};
        return LumoraLocalisationStrings::GetTranslation(
            isOwn ? "Lumora/Social/Conversation/GameInvitation/You/Generic" : invite.MessageLocTag,
            &parameters, nullptr);
    }
    return message.MessageText.value_or("");
}

// The id and message are taken by value because the task may wait for the sender's profile after
// the caller's own copies are gone, such as the loop variable in SetupSocialUI.
Task<> Social::ProcessChatMessage(std::string chatChannelId, ChatMessage message) {
    if (!m_ChatPanels || !m_ChatPanels->contains(chatChannelId)) {
        Log::Warning("WARNING - Message received on unsubscribed group");
        co_return;
    }
    const HubPlayerProfile* player = m_HubManager->PlayerProfile();
    // Own messages skip the profile lookup, so they are shown without a wait. Without a loaded
    // player profile no message counts as own.
    const bool isOwn = player && message.SenderId == player->VellowayId;
    std::string sender;
    if (isOwn) {
        sender = LumoraLocalisationStrings::TermText("Lumora/Social/Conversation/You");
    } else {
        const HubManager::Profile profile =
            co_await m_HubManager->GetPublicProfileAsync(message.SenderId.value_or(""));
        sender =
            profile ? profile->DisplayName : LumoraLocalisationStrings::TermText("Lumora/Social/UnknownUser");
    }
    // A newer refresh may have made new rows meanwhile: the current one is filled.
    if (!m_ChatPanels || !m_ChatPanels->contains(chatChannelId))
        co_return;
    // The unread count is read after the wait, so it is current when the row is written. The empty
    // name and empty callback passed below leave the row's existing ones in place.
    IHubChatManager* chat = m_HubManager->ChatManager();
    m_ChatPanels->at(chatChannelId)
        ->SetPanelFields(chatChannelId, "", sender, PreviewOf(message, isOwn),
                         chat ? chat->GetNumberOfUnreadMessages(chatChannelId) : 0, message.Timestamp, {});
}

void Social::OnChatMessagesReceived(const std::string& channelId, const std::vector<ChatMessage>& messages) {
    ILumoraAudioPlayer* audio = m_HubManager->AudioPlayer();
    // One chime at most for each call: five messages arriving together sound once, and a chime
    // still playing is not started again.
    if (audio && !audio->IsPlayingSfx("Hub_NewMessage_Chime"))
        audio->PlaySfx("Hub_NewMessage_Chime");
    for (const ChatMessage& message : messages)
        ProcessChatMessage(channelId, message);
    if (m_SocialHomeUI)
        m_SocialHomeUI->OrderChatByNewestFirst();
}

void Social::OnFriendOnlineStatusUpdated(const std::string& userId, const FriendOnlineStatus& status) {
    const HubPlayerProfile* player = m_HubManager->PlayerProfile();
    if (player && player->VellowayId == userId)
        return;
    // Statuses come by user id but rows are kept by channel id, so the friend's record is needed
    // to get from one to the other.
    const FriendData* found = m_HubManager->FriendsManager().GetFriend(userId);
    if (!found || found->ChatChannelId.empty()) {
        Log::Error("channelId empty for friend with user ID: " + userId);
        return;
    }
    // A missing row needs no warning, since the next build reads every friend's status afresh.
    if (m_ChatPanels && m_ChatPanels->contains(found->ChatChannelId))
        m_ChatPanels->at(found->ChatChannelId)->UpdateOnlineStatus(status);
}

// Opening a chat.

void Social::OpenChatChannel(const std::string& chatChannelId) {
    Log::Info("OpenChatChannel(" + chatChannelId + ")");
    // Both lists are needed because OpenChat searches them to tell a group from a friend. Until
    // then only the last chat asked for is remembered, as a second request overwrites the first.
    const bool isLoaded =
        m_HubManager->FriendsManager().GetFriendsList() && m_HubManager->GroupsManager().GetGroupsList();
    if (isLoaded)
        OnChatGroupPressed(chatChannelId);
    else
        m_GoDirectToChatId = chatChannelId;
}

Task<> Social::OpenChat(std::optional<std::string> chatChannelId) {
    Log::Info("OnChatGroupPressed: " + chatChannelId.value_or(""));
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    // The room is pushed before the id is settled because the previous chat's id is held by the
    // room itself; an absent chatChannelId means going back to that chat.
    auto* room = dynamic_cast<Chatroom*>(m_HubViewManager->PushState(HubViewStateType::Chatroom));
    if (!room)
        co_return;
    if (!chatChannelId && !room->GetPreviousChatId().empty())
        chatChannelId = room->GetPreviousChatId();
    if (!chatChannelId) {
        Log::Warning("WARNING - Attempting to return to previous chat that doesn't exist");
        co_return;
    }
    const std::string id = *chatChannelId;
    const std::vector<GroupSummaryData> groups = m_HubManager->GetGroupsList();
    const auto group = std::ranges::find(groups, id, &GroupSummaryData::GroupId);
    // Groups are tried first, and only a named one counts; otherwise the id is looked up among the
    // friends' channels.
    if (group != groups.end() && !group->GroupName.empty()) {
        room->SetupChatScreen(true, id, group->GroupName, "");
        co_return;
    }
    const HubFriendsManager::Friends* friends = m_HubManager->FriendsManager().GetFriendsList();
    // With the friends not loaded, the room opens on the id alone, without a name or a friend id.
    if (!friends) {
        room->SetupChatScreen(false, id, "", "");
        co_return;
    }
    const auto found = std::ranges::find(*friends, id, &FriendData::ChatChannelId);
    if (found == friends->end()) {
        Log::Warning("WARNING - Can't find friend with this chatId");
        co_return;
    }
    // Copied before the wait, as the iterator points into the manager's list, which may change
    // meanwhile.
    const FriendData friendData = *found;
    const HubManager::Profile profile = co_await m_HubManager->GetPublicProfileAsync(friendData.FriendId);
    room->SetupChatScreen(false, friendData.ChatChannelId, profile ? profile->DisplayName : "",
                          friendData.FriendId);
}

// Buttons.

void Social::OnFriendRequestsButtonPressed() {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    m_HubViewManager->PushState(HubViewStateType::FriendRequests);
}

void Social::OnAddFriendButtonPressed() {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    m_HubViewManager->PushState(HubViewStateType::AddFriend);
}

// The friends are listed by name, byte by byte.
Task<> Social::OpenNewChatPopup() {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    if (!m_NewChatPopupUI)
        co_return;
    // Hiding the popup ends the creating mode, so the mode has to be set again on each opening.
    m_NewChatPopupUI->SetIsCreatingChat(true);
    m_NewChatPopupUI->ShowPopup(true);
    m_NewChatPopupUI->SetTitleText("Lumora/Social/NewChat/Title", "Lumora/Social/NewChat/Body");
    const HubFriendsManager::Friends* friends = m_HubManager->FriendsManager().GetFriendsList();
    IPublicProfileProvider* provider = m_HubManager->PublicProfileProvider();
    if (!friends || !provider)
        co_return;
    std::vector<std::string> ids;
    for (const FriendData& each : *friends)
        ids.push_back(each.FriendId);
    const OrderedMap<std::string, PublicProfileSummaryData> found =
        co_await provider->GetPublicProfilesAsync(ids, false);
    std::vector<PublicProfileSummaryData> profiles = found.Values();
    // Byte order puts capitals before small letters, so "Zoe" comes ahead of "adam".
    std::ranges::sort(profiles, {}, &PublicProfileSummaryData::DisplayName);
    IHubAvatarManager* avatars = m_HubManager->HubAvatarManager();
    for (const PublicProfileSummaryData& profile : profiles) {
        // A new chat has no members yet, so no row is marked as already in the group.
        m_NewChatPopupUI->AddFriendPanel(profile, false);
        if (avatars)
            avatars->GetAvatarImage(
                profile.Avatar,
                [popup = m_NewChatPopupUI](std::string id, Sprite picture) { popup->SetAvatar(id, picture); },
                {});
    }
}

void Social::OnNewChatCreateButtonPressed() {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    // The selection must be read before the popup is hidden, because hiding removes its rows.
    const std::vector<std::string> selected = m_NewChatPopupUI->GetSelectedFriends();
    m_NewChatPopupUI->ShowPopup(false);
    if (selected.empty())
        return;
    // One pick opens the chat that friend already has; two or more go to the group screen with the
    // picked accounts as members; none just closes the popup.
    if (selected.size() == 1) {
        if (const FriendData* found = m_HubManager->FriendsManager().GetFriend(selected[0]))
            OpenChat(found->ChatChannelId);
        return;
    }
    if (auto* create = dynamic_cast<CreateGroup*>(m_HubViewManager->PushState(HubViewStateType::CreateGroup)))
        create->AddMembers(selected);
}

// Only the sound is handled here: the popup's rows hold the selection, and it is read when the
// create button is pressed.
void Social::OnPlayerToggled(const std::string&, bool isOn) {
    PlayHubSfx(m_HubManager, isOn ? "Hub_Button_Positive" : "Hub_Button_Negative");
}

} // namespace Corvanta::VLW::Hub
