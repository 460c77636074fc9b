/*
 * Runs the console social screen: the list of friend and group chats, the player's card, a remote
 * login code and the controller buttons for the selected chat. Friend and group data become rows
 * in one map keyed by chat channel id; after a change the rows take their state from the latest
 * invitation to the current game and are sorted. Selecting a row stores its channel id and its
 * friend or group data, which the button handlers read later. OnAwake has to come first, since it
 * makes the view and the map; OnDestroy drops both, so the coroutines that draw rows test them
 * again after waiting.
 */
#include "hub/social/console/SocialConsoles.h"

#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/time/Clock.h"
#include "hub/accounts/profile/IHubProfileManager.h"
#include "hub/accounts/profile/IPublicProfileProvider.h"
#include "hub/core/HubManager.h"
#include "hub/core/ILumoraControllerInputSupport.h"
#include "hub/core/analytics/ILumoraAnalytics.h"
#include "hub/core/apps/VellowayAppInfo.h"
#include "hub/core/audio/HubSounds.h"
#include "hub/core/audio/ILumoraAudioPlayer.h"
#include "hub/core/cloud/HubAPIManager.h"
#include "hub/core/input/LumoraInputAction.h"
#include "hub/core/platform/ProfanityFilter.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/settings/LumoraHostDefaults.h"
#include "hub/core/settings/VellowayHubGameExtensions.h"
#include "hub/core/ui/LumoraPopupArgs.h"
#include "hub/social/chat/ChatroomConsoles.h"
#include "hub/social/chat/IHubChatManager.h"
#include "hub/social/chatinfo/ChatInfo.h"
#include "hub/social/chatinfo/SelectFriendsForChat.h"
#include "hub/social/console/SocialConsolesUI.h"
#include "hub/social/friends/FriendInfo.h"
#include "hub/social/friends/HubFriendsManager.h"
#include "hub/social/groups/HubGroupsManager.h"
#include "hub/social/invitations/LumoraClientApi.h"

#include <algorithm>

namespace Corvanta::VLW::Hub {
namespace {

using enum LumoraInputAction;
using Lumora::Infrastructure::ProfanityFilteringContext;

// Switched off while a group's members load and on again afterwards, in OpenSelectedItemsInfo.
constexpr std::string_view kCoreActionMap = "Core";
// Registered whether or not the player has chats. The list serves for unregistering, so an action
// added here needs its callback in RegisterDirectControllerActions too.
constexpr LumoraInputAction kFixedActions[] = {SocialConsoles_ReturnToGame, SocialConsoles_Back,
                                               SocialConsoles_SwitchTabPrev, SocialConsoles_SwitchTabNext};
// These need at least one friend or group. The list drives both the key hints and the
// unregistering, while the callbacks are named one by one in RegisterDirectControllerActions.
constexpr LumoraInputAction kChatActions[] = {SocialConsoles_InviteLog, SocialConsoles_PlayerInfo,
                                              SocialConsoles_NewGroup, SocialConsoles_Invite};

} // namespace

// The rows follow the friends and groups for the screen's life, shown or not.
void SocialConsoles::OnAwake() {
    HubViewState::OnAwake();
    m_SocialConsolesUI = InstantiateUI<SocialConsolesUI>(false);
    // An engaged map, even an empty one, marks the screen as alive: the drawing functions stop
    // when it is gone.
    m_ChatListPanels.emplace();
    m_HubManager->FriendsManager().OnFriendsUpdated.Add(this, &SocialConsoles::OnFriendsUpdated);
    m_HubManager->GroupsManager().OnGroupsUpdated.Add(this, &SocialConsoles::OnGroupsUpdated);
    // OnDestroy reads this flag, so it removes the two handlers only if they were added.
    m_AreLifetimeSubscriptionsMade = true;
}

// Fills the screen before showing it. Rows already in the map are skipped by the drawing
// functions, so entering again adds only the chats that are missing.
void SocialConsoles::OnEnter(bool isResume) {
    HubViewState::OnEnter(isResume);
    if (!m_SocialConsolesUI)
        return;
    Subscribe(true);
    m_HubManager->OnSocialTabOpened();
    // Not awaited, so friends' rows can still arrive after OnEnter has returned.
    if (const HubFriendsManager::Friends* friends = m_HubManager->FriendsManager().GetFriendsList())
        DrawFriendsPanelsElementsAsync(*friends, {});
    // A missing group list counts as an empty one, so that AfterRowsChanged still runs and takes
    // the waiting spinner away.
    DrawGroupsPanelsElementsAsync(
        m_HubManager->GroupsManager().GetGroupsList().value_or(HubGroupsManager::Groups()), {});
    UpdateProfilePanel(m_HubManager->PlayerProfile());
    RegisterDirectControllerActions();
    // Follows the drawing because it needs a row to select. With no row yet it does nothing, and
    // OnChatMessagesReceived tries again while no chat is selected.
    SetDefaultSelectedSceneObject();
    m_SocialConsolesUI->ShowUI(true);
    // The loop of an earlier entry is cancelled first, so that two loops do not write to the same
    // label.
    StopRemoteLoginCode();
    m_RemoteLoginCodeCts.emplace();
    RequestRemoteLoginCode(m_RemoteLoginCodeCts->Token());
}

// Entry and exit subscribe and unsubscribe the same handlers; the view's selection stays subscribed.
void SocialConsoles::Subscribe(bool isSubscribing) {
    // Adding and removing go through one helper with the same object and method, so the two
    // directions cannot drift apart.
    const auto each = [&](auto& event, auto method) {
        if (isSubscribing)
            event.Add(this, method);
        else
            event.Remove(this, method);
    };
    each(m_SocialConsolesUI->OnAvatarClicked(), &SocialConsoles::OnAvatarClicked);
    if (isSubscribing)
        m_SocialConsolesUI->OnChatListPanelSelectionChanged().Add(
            this, &SocialConsoles::OnChatListPanelSelectionChanged);
    // The chat and profile managers may be absent; their events are then left out and the rest of
    // the screen still works.
    if (IHubChatManager* chat = m_HubManager->ChatManager()) {
        each(chat->OnChatMessagesReceived(), &SocialConsoles::OnChatMessagesReceived);
        each(chat->OnFriendOnlineStatusUpdated(), &SocialConsoles::OnFriendOnlineStatusUpdated);
    }
    if (IHubProfileManager* profiles = m_HubManager->HubProfileManager())
        each(profiles->OnProfileUpdated(), &SocialConsoles::UpdateProfilePanel);
}

void SocialConsoles::OnExit() {
    HubViewState::OnExit();
    // HandleInviteButtonPressed sends nothing while this flag is set, so clearing it allows a new
    // invitation on the next visit.
    m_HasGameInviteBeenSent = false;
    // Comes before the view check, so the login code loop is cancelled even when there is no view.
    StopRemoteLoginCode();
    if (!m_SocialConsolesUI)
        return;
    Subscribe(false);
    m_SocialConsolesUI->ShowUI(false);
}

// Gives up the controller callbacks only. The event handlers, the rows and the login code loop are
// left as they are.
void SocialConsoles::OnSuspend() {
    HubViewState::OnSuspend();
    UnregisterDirectControllerActions();
}

// The selection is taken from the view's default row, not from the channel id stored before the
// suspension.
void SocialConsoles::OnResume() {
    HubViewState::OnResume();
    RegisterDirectControllerActions();
    SetDefaultSelectedSceneObject();
}

void SocialConsoles::OnDestroy() {
    HubViewState::OnDestroy();
    if (m_AreLifetimeSubscriptionsMade) {
        m_HubManager->FriendsManager().OnFriendsUpdated.Remove(this, &SocialConsoles::OnFriendsUpdated);
        m_HubManager->GroupsManager().OnGroupsUpdated.Remove(this, &SocialConsoles::OnGroupsUpdated);
        m_AreLifetimeSubscriptionsMade = false;
    }
    StopRemoteLoginCode();
    if (m_SocialConsolesUI)
        m_SocialConsolesUI->Dispose();
    // The null view and the empty optional below are what the waiting coroutines look for, so both
    // have to be cleared.
    m_SocialConsolesUI = nullptr;
    m_ChatListPanels.reset();
}

// The rows.

void SocialConsoles::RequestAvatar(IChatListPanelConsolesUI& row, const std::string& avatarId) {
    // The row interface offers no way to set a picture, so the holder is found by a cast across
    // interfaces. A row that is no IAvatarHolder gets no picture.
    auto* holder = dynamic_cast<IAvatarHolder*>(&row);
    if (!holder)
        return;
    // The picture comes through a callback that may run later and holds a plain pointer to the
    // row, so WhileAlive ties it to the view that made the row.
    m_HubManager->RequestAvatarUpdate(
        avatarId, WhileAlive(m_SocialConsolesUI,
                             [holder](std::string id, Sprite picture) { holder->SetAvatar(id, picture); }));
}

// Rows come one by one: each waits for its friend's platform mark before the next friend's is made.
Task<> SocialConsoles::DrawFriendsPanelsElementsAsync(std::vector<FriendData> addedFriends,
                                                      std::vector<FriendData> removedFriends) {
    // Both lists are taken by value, because the caller's vectors may be gone when the coroutine
    // goes on after a wait.
    IPublicProfileProvider* provider = m_HubManager->PublicProfileProvider();
    std::vector<std::string> ids;
    for (const FriendData& each : addedFriends)
        ids.push_back(each.FriendId);
    // One request covers all added friends. Without a provider or without ids there is no wait and
    // the result is empty: no row is added, but the removals below still take place.
    const OrderedMap<std::string, PublicProfileSummaryData> profiles =
        provider && !ids.empty() ? co_await provider->GetPublicProfilesAsync(ids, false)
                                 : OrderedMap<std::string, PublicProfileSummaryData>();
    // The view may have gone with the hub's UI during any wait.
    for (const FriendData& each : addedFriends) {
        const PublicProfileSummaryData* profile = profiles.Find(each.FriendId);
        if (!m_SocialConsolesUI || !m_ChatListPanels)
            co_return;
        // A friend whose profile did not come gets no row in this pass, though a later one can add
        // it. A channel already in the map is skipped, so drawing the same friend twice makes one
        // row.
        if (!profile || m_ChatListPanels->contains(each.ChatChannelId))
            continue;
        // The row enters the map before the wait for its badge, so another drawing pass that runs
        // meanwhile finds it and adds no second one.
        IChatListPanelConsolesUI& row =
            m_SocialConsolesUI->AddChatListPanel(each.ChatChannelId, profile->DisplayName, profile->Avatar);
        (*m_ChatListPanels)[each.ChatChannelId] = &row;
        RequestAvatar(row, profile->Avatar);
        const std::string vellowayId = profile->VellowayId;
        const Sprite badge = co_await m_HubManager->GetPlatformIconForVellowayIdAsync(vellowayId);
        if (!m_ChatListPanels)
            co_return;
        // Looked up anew instead of using the reference from before the wait: the friend may have
        // been removed meanwhile, and the row with it.
        if (const auto found = m_ChatListPanels->find(each.ChatChannelId); found != m_ChatListPanels->end())
            found->second->SetPlatformIconSprite(badge);
    }
    if (!m_SocialConsolesUI || !m_ChatListPanels)
        co_return;
    // Removals come last, so a channel named in both lists ends up without a row.
    for (const FriendData& each : removedFriends)
        if (const auto found = m_ChatListPanels->find(each.ChatChannelId); found != m_ChatListPanels->end()) {
            // The view takes the row back while the iterator is still valid; erasing first would
            // lose the pointer.
            m_SocialConsolesUI->RemoveChatListPanel(*found->second);
            m_ChatListPanels->erase(found);
        }
    AfterRowsChanged();
}

// Works like the friends' drawing but without a wait, since the summaries already carry name and
// picture. A group's id serves as its channel id, which lets friends and groups share one map.
void SocialConsoles::DrawGroupsPanelsElementsAsync(const std::vector<GroupSummaryData>& addedGroups,
                                                   const std::vector<GroupSummaryData>& removedGroups) {
    if (!m_SocialConsolesUI || !m_ChatListPanels)
        return;
    for (const GroupSummaryData& group : addedGroups) {
        if (m_ChatListPanels->contains(group.GroupId))
            continue;
        IChatListPanelConsolesUI& row =
            m_SocialConsolesUI->AddChatListPanel(group.GroupId, group.GroupName, group.GroupAvatar());
        (*m_ChatListPanels)[group.GroupId] = &row;
        RequestAvatar(row, group.GroupAvatar());
    }
    for (const GroupSummaryData& group : removedGroups)
        if (const auto found = m_ChatListPanels->find(group.GroupId); found != m_ChatListPanels->end()) {
            m_SocialConsolesUI->RemoveChatListPanel(*found->second);
            m_ChatListPanels->erase(found);
        }
    AfterRowsChanged();
}

// Uses the view and the map untested, so callers must have checked both. The panel shows from the
// first row on: with zero rows it is hidden, with one it appears.
void SocialConsoles::AfterRowsChanged() {
    ProcessAllGameInviteMessages();
    m_SocialConsolesUI->ShowFriendsPanel(!m_ChatListPanels->empty());
    m_SocialConsolesUI->ShowWaitingForDataSpinner(false);
}

// Gives nothing without a chat manager, a current app or a matching message. Taking the last
// element as the newest relies on the chat manager listing messages from oldest to newest.
std::optional<ChatMessage> SocialConsoles::LastGameInvite(const std::string& chatChannelId) const {
    const IHubChatManager* chat = m_HubManager->ChatManager();
    const VellowayAppInfo* app = VellowayAppInfo::CurrentApp();
    if (!chat || !app)
        return std::nullopt;
    const std::optional<std::vector<ChatMessage>> invites =
        chat->GetAllGameInviteChatMessagesByChannelIdForGame(chatChannelId, app->Game);
    if (!invites || invites->empty())
        return std::nullopt;
    return invites->back();
}

bool SocialConsoles::IsFromSomeoneElse(const ChatMessage& message) const {
    // Without a player profile all messages count as someone else's. A missing sender id is
    // compared as empty text, so it too counts as someone else's unless the player's own id is
    // empty.
    const HubPlayerProfile* player = m_HubManager->PlayerProfile();
    return !player || message.SenderId.value_or("") != player->VellowayId;
}

// Sets the state of all rows first and sorts once afterwards, because the order depends on the
// timestamps just written.
void SocialConsoles::ProcessAllGameInviteMessages() {
    for (const auto& [channelId, row] : *m_ChatListPanels)
        ProcessChatMessage(channelId, LastGameInvite(channelId));
    m_SocialConsolesUI->OrderChatsByNewestFirst();
    // A change of rows can bring the first chat or take the last, which decides whether the chat
    // buttons are offered.
    RegisterDirectControllerActions();
}

// Only this game's invitations order the list; any other message sends its chat to the end.
void SocialConsoles::ProcessChatMessage(const std::string& chatChannelId,
                                        const std::optional<ChatMessage>& message) {
    const auto found = m_ChatListPanels->find(chatChannelId);
    // A message can arrive before its row exists, for example while the friend's profile is still
    // awaited. It is dropped here; once the row is drawn, its state comes from LastGameInvite.
    if (found == m_ChatListPanels->end()) {
        Log::Warning("WARNING - Trying to Process Message for panel that doesn't exist");
        return;
    }
    IChatListPanelConsolesUI& row = *found->second;
    // The zero date-time is earlier than any real timestamp, which is what puts the row behind
    // those with an invitation.
    if (!message || message->MessageType != ChatMessageType::GameInvite) {
        row.ShowInviteMessage(false);
        row.UpdateLastMessageTimestamp(DateTime{});
        return;
    }
    const bool weSent = !IsFromSomeoneElse(*message);
    std::optional<BaseGameInvite> invite;
    const bool hasInvite = ChatMessageExtensions::TryGetGameInvite(*message, invite) && invite;
    // Someone else's invitation to an unknown game is hidden, as its text would have no game to
    // name. The player's own is shown even then, because its text names none.
    if (!weSent && hasInvite && invite->GameInviteIsFor == VellowayHubGame::Unknown) {
        row.ShowInviteMessage(false);
        return;
    }
    // The name stays empty for the player's own invitation and for one that cannot be read; only a
    // readable one from someone else gets the game's display name.
    const std::string gameName =
        !weSent && hasInvite ? VellowayHubGameExtensions::GetDisplayName(invite->GameInviteIsFor) : "";
    row.ShowInviteMessage(true);
    row.SetInviteMessage(weSent, gameName);
    row.UpdateLastMessageTimestamp(message->Timestamp);
}

// Selection and its key hints.

void SocialConsoles::OnChatListPanelSelectionChanged(const std::string& chatChannelId) {
    // Searches the groups first, then the friends, so at most one of the two data members is set.
    // A channel found in neither leaves both empty.
    m_CurrentSelectedChannelId = chatChannelId;
    const std::optional<HubGroupsManager::Groups> groups = m_HubManager->GroupsManager().GetGroupsList();
    const auto group = groups ? std::ranges::find(*groups, chatChannelId, &GroupSummaryData::GroupId)
                              : HubGroupsManager::Groups::const_iterator();
    // Without a group list the iterator is only default-made and must not be compared, so the list
    // is tested first.
    m_CurrentIsGroup = groups && group != groups->end();
    // Cleared before the search result is stored, so that nothing of the previous selection
    // remains when the new channel is not found.
    m_CurrentGroupData.reset();
    m_CurrentFriendData.reset();
    if (m_CurrentIsGroup)
        m_CurrentGroupData = *group;
    else if (const FriendData* found = m_HubManager->FriendsManager().GetByChatChannelId(chatChannelId))
        m_CurrentFriendData = *found;
    Invoke(OnOverrideKeyItemLabel(), SocialConsoles_PlayerInfo,
           std::string(m_CurrentIsGroup ? "Lumora/Inputs/GroupInfo" : "Lumora/Inputs/PlayerInfo"));
    // HandleInviteButtonPressed makes the same test, so the label matches the button: someone
    // else's invitation gives Join, while the player's own or none gives Invite. Change both
    // together.
    const std::optional<ChatMessage> invite = LastGameInvite(chatChannelId);
    Invoke(OnOverrideKeyItemLabel(), SocialConsoles_Invite,
           std::string(invite && IsFromSomeoneElse(*invite) ? "Lumora/Inputs/Join" : "Lumora/Inputs/Invite"));
}

void SocialConsoles::OnChatMessagesReceived(const std::string& channelId,
                                            const std::vector<ChatMessage>& messages) {
    ILumoraAudioPlayer* audio = m_HubManager->AudioPlayer();
    // One chime covers the whole batch, and none is added while an earlier one is sounding: five
    // messages arriving together make one sound at most.
    if (audio && !audio->IsPlayingSfx("Hub_NewMessage_Chime"))
        audio->PlaySfx("Hub_NewMessage_Chime");
    // Messages are applied in the order given, so the last one decides what the row shows. Sorting
    // waits until all are applied.
    for (const ChatMessage& message : messages)
        ProcessChatMessage(channelId, message);
    m_SocialConsolesUI->OrderChatsByNewestFirst();
    // With no chat selected yet, the new message is an occasion to pick one, so that the buttons
    // have a channel to act on.
    if (m_CurrentSelectedChannelId.empty())
        SetDefaultSelectedSceneObject();
}

void SocialConsoles::SetDefaultSelectedSceneObject() {
    IChatListPanelConsolesUI* row =
        m_SocialConsolesUI ? m_SocialConsolesUI->GetDefaultSelectionSceneObject() : nullptr;
    if (!row)
        return;
    m_SocialConsolesUI->OrderChatsByNewestFirst();
    if (m_LumoraControllerInputSupport)
        m_LumoraControllerInputSupport->SelectSceneObject(row->ChatPanelButton());
    // Called directly instead of being left to the selection event, so the stored chat and the
    // button labels are set even without controller support.
    OnChatListPanelSelectionChanged(row->ChatChannelId());
}

// The controller's buttons.

void SocialConsoles::RegisterDirectControllerActions() {
    // Called on entry, on resume and after the rows change, so it has to cope with being run
    // again.
    if (!m_LumoraControllerInputSupport)
        return;
    // The callbacks have no use for the input context, so this wrapper drops it. The owner passed
    // here is the one UnregisterActionCallback is given later.
    const auto on = [this](LumoraInputAction action, std::function<void()> callback) {
        m_LumoraControllerInputSupport->RegisterActionCallback(
            ToString(action), this, [callback = std::move(callback)](const InputContext&) { callback(); });
    };
    on(SocialConsoles_ReturnToGame, [this] { m_HubManager->CloseHub(); });
    on(SocialConsoles_Back, [this] { OnBackButtonPressed(); });
    on(SocialConsoles_SwitchTabPrev, [this] { m_HubViewManager->SwitchToTab(HubTabType::Settings); });
    on(SocialConsoles_SwitchTabNext, [this] { m_HubViewManager->SwitchToTab(HubTabType::Settings); });
    // Groups count as chats too: a player in a group alone still walks it.
    const HubFriendsManager::Friends* friends = m_HubManager->FriendsManager().GetFriendsList();
    const std::optional<HubGroupsManager::Groups> groups = m_HubManager->GroupsManager().GetGroupsList();
    // Asks the managers and not the row map, since friends' rows may still be waiting for their
    // profiles. One friend or one group is enough.
    const bool hasChats = (friends && !friends->empty()) || (groups && !groups->empty());
    if (!hasChats) {
        ShowChatDependentKeyHints(false);
        return;
    }
    // The flag keeps repeated calls from registering the chat actions twice. The callbacks read
    // the selected channel when the button is pressed, so a new selection needs no new
    // registration.
    if (!m_AreChatDependentControllerActionsRegistered) {
        on(SocialConsoles_InviteLog, [this] { OpenChatroom(m_CurrentSelectedChannelId); });
        on(SocialConsoles_PlayerInfo, [this] { OpenSelectedItemsInfo(); });
        on(SocialConsoles_NewGroup, [this] { OnNewGroupButtonPressed(); });
        on(SocialConsoles_Invite, [this] { HandleInviteButtonPressed(); });
        m_AreChatDependentControllerActionsRegistered = true;
    }
    ShowChatDependentKeyHints(true);
}

void SocialConsoles::UnregisterDirectControllerActions() {
    if (!m_LumoraControllerInputSupport)
        return;
    for (const LumoraInputAction action : kFixedActions)
        m_LumoraControllerInputSupport->UnregisterActionCallback(ToString(action), this);
    // Reads and clears the flag in one step: a second call in a row stops here, and the next
    // registration adds the chat actions again.
    if (!std::exchange(m_AreChatDependentControllerActionsRegistered, false))
        return;
    for (const LumoraInputAction action : kChatActions)
        m_LumoraControllerInputSupport->UnregisterActionCallback(ToString(action), this);
}

// Changes only the hints, through an event; the registered callbacks stay as they are.
void SocialConsoles::ShowChatDependentKeyHints(bool isShown) {
    for (const LumoraInputAction action : kChatActions)
        Invoke(OnOverrideKeyItemVisibility(), action, isShown);
}

// The player's card.

void SocialConsoles::UpdateProfilePanel(const HubPlayerProfile* profile) {
    if (!m_SocialConsolesUI)
        return;
    // Both texts are emptied, so those of an earlier profile do not linger.
    if (!profile) {
        m_SocialConsolesUI->SetPlayerFriendCode("");
        m_SocialConsolesUI->SetPlayerDisplayName("");
        return;
    }
    // The friend code is in the profile itself, but name and picture are in its public part, which
    // may be absent. The name is then empty and no picture is requested.
    m_SocialConsolesUI->SetPlayerFriendCode(profile->FriendCode);
    m_SocialConsolesUI->SetPlayerDisplayName(profile->PublicProfile ? profile->PublicProfile->DisplayName
                                                                    : "");
    if (profile->PublicProfile)
        m_HubManager->RequestAvatarUpdate(
            profile->PublicProfile->Avatar,
            WhileAlive(m_SocialConsolesUI, [view = m_SocialConsolesUI](std::string id, Sprite picture) {
                view->SetAvatar(id, picture);
            }));
}

void SocialConsoles::OnAvatarClicked() {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    m_HubViewManager->PushState(HubViewStateType::PickAvatar);
}

Task<> SocialConsoles::UpdateFriendPlatformIcon(std::string friendVellowayId) {
    const FriendData* found = m_HubManager->FriendsManager().GetFriend(friendVellowayId);
    if (!found)
        co_return;
    // Copied before the wait, because the pointer leads into the friends manager's data, which may
    // change meanwhile. The row is likewise looked up only afterwards.
    const std::string channelId = found->ChatChannelId;
    const Sprite badge = co_await m_HubManager->GetPlatformIconForVellowayIdAsync(friendVellowayId);
    if (!m_ChatListPanels)
        co_return;
    if (const auto row = m_ChatListPanels->find(channelId); row != m_ChatListPanels->end())
        row->second->SetPlatformIconSprite(badge);
}

// The code to sign in on another device. Until a clean code has come the label is empty; a flagged code
// is asked again at once, and a failed request waits at least a few seconds, even once the code ran out.
Task<> SocialConsoles::RequestRemoteLoginCode(CancellationToken token) {
    // Holds until a reply brings a real expiry, so it sets the wait when the very first request
    // fails.
    DateTime expiry = Clock::UtcNow() + kFirstLoginCodeExpiry;
    if (m_SocialConsolesUI)
        m_SocialConsolesUI->SetRemoteLoginCode(m_CurrentLoginCode);
    while (!token.IsCancellationRequested()) {
        bool isFlagged = false;
        try {
            const AppRequestsRemoteLoginCodeResult reply =
                co_await HubAPIManager::AppRequestsRemoteLoginCodeAsync({RemoteLoginCodeLength});
            // Thrown so that a reply without a code takes the same path as other failures: logged
            // below, then followed by the wait.
            if (!reply.Code)
                throw HubErrorException({HubErrorType::ServerError, "No code in the reply"});
            expiry = reply.Code->Expiry;
            // Without a filter the code is accepted as it is. With one, only an unflagged code
            // replaces the current one, so a flagged code does not reach the label.
            auto* filter = m_HubManager->ProfanityFilter();
            isFlagged = filter && co_await filter->IsBadWordAsync(reply.Code->LoginCode,
                                                                  ProfanityFilteringContext::GameContent);
            if (!isFlagged)
                m_CurrentLoginCode = reply.Code;
        } catch (const OperationCancelledException&) {
            // This handler has to stand before the general one, which would otherwise log a
            // cancellation as a failure and let the loop go on.
            throw;
        } catch (const std::exception& error) {
            Log::Error(std::string("SocialConsoles: RequestRemoteLoginCode: ") + error.what());
        }
        // The loop may have been cancelled during the request. Leaving here keeps it from writing
        // to the label that a newer loop now fills.
        if (token.IsCancellationRequested())
            co_return;
        if (isFlagged) {
            Log::Warning("SocialConsoles: RequestRemoteLoginCode: a bad word was detected in the code");
            continue;
        }
        // After a failed request this shows the earlier code again. The wait that follows is the
        // longer of the time left and the retry delay: a code with ten minutes left waits ten
        // minutes, while one that ran out a minute ago has a negative time left, so the retry
        // delay applies.
        if (m_SocialConsolesUI)
            m_SocialConsolesUI->SetRemoteLoginCode(m_CurrentLoginCode);
        // Asking again as fast as the server answers helps nobody: not after a failure, nor for a code that
        // came already run out, as from a clock ahead of the server's.
        co_await Delay(std::max(expiry - Clock::UtcNow(), kLoginCodeRetryDelay), token);
        m_ExpiredLoginCode = m_CurrentLoginCode;
    }
}

// Does nothing when no loop was started, so callers need not ask. Cancelling comes before the
// reset because the loop watches its token for cancellation, not for the end of the source.
void SocialConsoles::StopRemoteLoginCode() {
    if (m_RemoteLoginCodeCts)
        m_RemoteLoginCodeCts->Cancel();
    m_RemoteLoginCodeCts.reset();
}

// The selected chat's actions.

// As on the Social screen, but in the console chat room.
Task<> SocialConsoles::OpenChatroom(std::string chatId) {
    // The id is taken by value, since the button passes the stored selection, which may change
    // while the friend's profile is awaited.
    Log::Info("OnChatGroupPressed: " + chatId);
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    // The room is pushed first and filled afterwards, because its previous chat id, needed below,
    // can only be read from the room itself.
    auto* room =
        dynamic_cast<ChatroomConsoles*>(m_HubViewManager->PushState(HubViewStateType::ChatroomConsoles));
    if (!room)
        co_return;
    // Without a chat the room shows again the one it showed last.
    if (chatId.empty())
        chatId = room->GetPreviousChatId();
    if (chatId.empty()) {
        Log::Warning("WARNING - Attempting to return to previous chat that doesn't exist");
        co_return;
    }
    // A named group is settled first, without a wait. Other ids go on to the search among the
    // friends.
    if (const GroupSummaryData* group = m_HubManager->GroupsManager().GetGroup(chatId);
        group && !group->GroupName.empty()) {
        room->SetupChatScreen(true, chatId, group->GroupName, "");
        co_return;
    }
    // Without a friends list the id cannot be matched to a friend, so the room is set up with the
    // id alone and an empty name.
    if (!m_HubManager->FriendsManager().GetFriendsList()) {
        room->SetupChatScreen(false, chatId, "", "");
        co_return;
    }
    const FriendData* found = m_HubManager->FriendsManager().GetByChatChannelId(chatId);
    if (!found) {
        Log::Warning("WARNING - Can't find friend with this chatId");
        co_return;
    }
    // Copied because the pointer leads into the friends manager's data, which may change during
    // the wait for the profile.
    const FriendData friendData = *found;
    const HubManager::Profile profile = co_await m_HubManager->GetPublicProfileAsync(friendData.FriendId);
    room->SetupChatScreen(false, friendData.ChatChannelId, profile ? profile->DisplayName : "",
                          friendData.FriendId);
}

// While a group's members come, the controller is held still; whatever the outcome, it is given back.
Task<> SocialConsoles::OpenSelectedItemsInfo() {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    // A friend needs no wait, as the id was stored on selection. When the selection matched
    // neither a group nor a friend, nothing opens.
    if (!m_CurrentIsGroup) {
        if (!m_CurrentFriendData)
            co_return;
        if (auto* info = dynamic_cast<FriendInfo*>(m_HubViewManager->PushState(HubViewStateType::FriendInfo)))
            info->SetupFriendInfoScreen(m_CurrentFriendData->FriendId);
        co_return;
    }
    // Copied so that the members asked for and the screen opened later belong to the same group,
    // even if the selection moves during the wait.
    const std::string groupId = m_CurrentSelectedChannelId;
    // Done before the wait, so that a second press cannot start the same request again.
    UnregisterDirectControllerActions();
    if (m_LumoraControllerInputSupport)
        m_LumoraControllerInputSupport->DisableActionMap(kCoreActionMap);
    if (m_SocialConsolesUI)
        m_SocialConsolesUI->ShowWaitingForDataSpinner(true);
    // Stays empty when the request fails. That differs from a list with zero members, which still
    // opens the chat's info screen.
    std::optional<std::vector<std::string>> members;
    try {
        members =
            co_await m_HubManager->GroupsManager().GetGroupMembersByGroupIdOrChatChannelIdAsync(groupId);
    } catch (const OperationCancelledException&) {
        throw;
    } catch (const std::exception& error) {
        Log::Error(std::string("SocialConsoles: OpenSelectedItemsInfo: the group's members did not come: ") +
                   error.what());
    }
    // Comes before the test of the members, so the buttons also return after a request that failed
    // and was logged.
    RegisterDirectControllerActions();
    if (m_LumoraControllerInputSupport)
        m_LumoraControllerInputSupport->EnableActionMap(kCoreActionMap);
    if (m_SocialConsolesUI)
        m_SocialConsolesUI->ShowWaitingForDataSpinner(false);
    if (!members)
        co_return;
    if (auto* info = dynamic_cast<IChatInfo*>(m_HubViewManager->PushState(HubViewStateType::ChatInfo)))
        info->Init(groupId, members);
}

// Nothing of the selected chat is handed over, so the selected row has no influence on the new
// group.
void SocialConsoles::OnNewGroupButtonPressed() {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    if (auto* select = dynamic_cast<ISelectFriendsForChat*>(
            m_HubViewManager->PushState(HubViewStateType::SelectFriendsForChat)))
        select->Init(true, std::nullopt, "");
}

void SocialConsoles::HandleInviteButtonPressed() {
    // Read again at the press instead of trusting the label, since messages may have arrived since
    // the selection.
    const std::optional<ChatMessage> last = LastGameInvite(m_CurrentSelectedChannelId);
    if (last && IsFromSomeoneElse(*last)) {
        std::optional<BaseGameInvite> invite;
        const VellowayAppInfo* app = VellowayAppInfo::CurrentApp();
        // Without a provider, cross-play counts as off.
        const bool crossPlay = m_CrossPlayProvider && m_CrossPlayProvider->GetCrossPlayStatus();
        // The order matters: the first call fills the invitation that the later tests read. It
        // must be readable, for the current game and joinable under the cross-play setting; if one
        // test fails, the popup below opens instead.
        if (ChatMessageExtensions::TryGetGameInvite(*last, invite) && invite && app &&
            invite->GameInviteIsFor == app->Game && invite->CanJoinInvite(crossPlay)) {
            Log::Info("Game Accepted!");
            if (ILumoraAnalytics* analytics = m_HubManager->LumoraAnalytics())
                analytics->GameInviteAcceptedThroughChat(invite->GameInviteIsFor, last->ChannelType);
            if (const AcceptGameInvite accept =
                    LumoraChatAndGameInvitesUtilities::GetAcceptGameInviteCallbackForGame(*m_HubManager))
                accept(*invite);
            return;
        }
        LumoraPopupArgs args{"CrossPlay Error Popup"};
        args.ShowExitButton = false;
        args.TitleTerm = "Lumora/Social/Conversation/GameInvitation/CrossPlayError/Title";
        args.BodyTerm = "Lumora/Social/Conversation/GameInvitation/CrossPlayError/Body";
        args.ConfirmButtonTerm = "Lumora/Button/OK";
        m_HubViewManager->LumoraPopup().Open(args);
        return;
    }
    // The player's own invitation or none leads here. After one has been sent, further presses do
    // nothing until the screen has been left.
    if (!m_HasGameInviteBeenSent)
        SendGameInvite();
}

// Gathers the chat's members, builds the invitation and hands it to the game's create callback.
// Without such a callback it stops before the flag is set, so a later press can try again.
Task<> SocialConsoles::SendGameInvite() {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    const CreateGame create = LumoraChatAndGameInvitesUtilities::GetCreateGameCallbackForGame(*m_HubManager);
    if (!create) {
        Log::Warning("WARNING - Create Game button pressed with no button subscribers");
        co_return;
    }
    // Set before the first wait, so that a second press during the waits does not send another
    // invitation.
    m_HasGameInviteBeenSent = true;
    const std::string channelId = m_CurrentSelectedChannelId;
    const HubGroupsManager::Groups groups = co_await m_HubManager->GroupsManager().GetGroupSummariesAsync();
    // Worked out from the copied channel id, because the stored selection may describe another
    // chat after the wait.
    const bool isGroup = std::ranges::find(groups, channelId, &GroupSummaryData::GroupId) != groups.end();
    // Stays empty for a group, and also when no friend has this channel.
    std::string friendId;
    if (!isGroup)
        if (const FriendData* found = m_HubManager->FriendsManager().GetByChatChannelId(channelId))
            friendId = found->FriendId;
    // A group is looked up by its channel id, a single chat by the friend's id, so the second
    // argument depends on the first.
    const std::vector<std::string> members = co_await LumoraChatAndGameInvitesUtilities::GetChatMembersAsync(
        isGroup, isGroup ? channelId : friendId, m_HubManager);
    const LumoraGameInviteBuilder builder =
        co_await LumoraChatAndGameInvitesUtilities::BuildLumoraInviteAsync(isGroup, channelId, friendId,
                                                                           members, m_HubManager);
    create(builder);
}

} // namespace Corvanta::VLW::Hub
