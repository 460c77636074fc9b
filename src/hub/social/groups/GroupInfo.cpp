/*
 * Runs the screen of one group: it shows the name and members, and turns button presses into
 * requests to the groups and friends managers. SetupGroupInfoUI begins each showing: it stores the
 * group id, finds the member ids and hands them to ShowMembers, which fetches the profiles and
 * adds the rows. Adding or removing members goes to the groups manager first and then calls
 * SetupGroupInfoUI without a list, so that the ids are fetched again. OnAwake makes the views,
 * OnEnter and OnExit connect and disconnect them, and OnDestroy nulls the pointers that coroutines
 * test after waiting.
 */
#include "hub/social/groups/GroupInfo.h"

#include "core/Log.h"
#include "hub/accounts/age/KwsPermissions.h"
#include "hub/accounts/profile/IPublicProfileProvider.h"
#include "hub/core/HubManager.h"
#include "hub/core/audio/HubSounds.h"
#include "hub/core/platform/LumoraScriptingDefineChecker.h"
#include "hub/core/screens/HubErrorViewState.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/settings/VellowayHubGameExtensions.h"
#include "hub/core/ui/LumoraPopupArgs.h"
#include "hub/core/ui/UILayer.h"
#include "hub/core/values/HubError.h"
#include "hub/social/chat/IHubChatManager.h"
#include "hub/social/chatinfo/NewChatPopup.h"
#include "hub/social/friends/AddFriendPopup.h"
#include "hub/social/friends/HubFriendsManager.h"
#include "hub/social/groups/GroupInfoUI.h"
#include "hub/social/groups/GroupMemberRows.h"
#include "hub/social/groups/HubGroupsManager.h"
#include "hub/social/groups/RemoveGroupMemberPopup.h"
#include "hub/social/social/INewChatPopup.h"

#include <algorithm>

namespace Corvanta::VLW::Hub {
namespace {

bool IsConsole() {
    return LumoraScriptingDefineChecker::IsTargetingConsolePlatform();
}

} // namespace

void GroupInfo::OnAwake() {
    HubViewState::OnAwake();
    m_GroupInfoUI =
        InstantiateUI<GroupInfoUI>(VellowayHubGameExtensions::IsGroupInfoUIFullscreen(HubManager::HubGame()));
    m_NewChatPopupUI = InstantiateUI<NewChatPopup>(true, UILayer::SafeFullScreenOverlay);
    // The picker is built on this popup and works through it, so there is no picker without the
    // popup, and OnDestroy drops the picker before the popup is disposed.
    if (m_NewChatPopupUI)
        m_AddToGroupPicker = std::make_unique<AddToGroupPicker>(*m_NewChatPopupUI, *m_HubManager);
    m_RemoveGroupMemberPopupUI = InstantiateUI<RemoveGroupMemberPopup>(true, UILayer::SafeFullScreenOverlay);
    if (m_RemoveGroupMemberPopupUI)
        m_RemoveGroupMemberPopupUI->Object().SetName("GroupInfo.RemoveGroupMemberPopupUI");
    m_AddFriendPopupUI = InstantiateUI<AddFriendPopup>(true);
    if (m_AddFriendPopupUI) {
        SafeAreaHelper::PositionDialog(m_AddFriendPopupUI->PanelSceneObject(),
                                       UILayer::SafeFullScreenOverlay);
        m_AddFriendPopupUI->PanelSceneObject().SetName("GroupInfo.AddFriendPopupUI");
    }
}

void GroupInfo::OnEnter(bool isResume) {
    HubViewState::OnEnter(isResume);
    // Subscribe uses the view without testing it, so this test has to come first. OnExit has the
    // same one, which keeps entry and exit paired when the view could not be made.
    if (!m_GroupInfoUI)
        return;
    Subscribe(true);
    // ShowUI blanks the name fields, so ShowAgain must come after it. On a first entry nothing is
    // filled in here: the caller does that with SetupGroupInfoUI.
    m_GroupInfoUI->ShowUI(true);
    if (isResume)
        ShowAgain();
    if (!IsConsole())
        m_HubViewManager->ToggleTopBarVisibility(false);
}

// Entry and exit subscribe and unsubscribe the same handlers.
void GroupInfo::Subscribe(bool isSubscribing) {
    // One list of handlers serves both directions, so a handler added below is also removed on
    // exit. The view is required here; the popups and the chat manager are optional and tested one
    // by one.
    const auto each = [&](auto& event, auto method) {
        if (isSubscribing)
            event.Add(this, method);
        else
            event.Remove(this, method);
    };
    each(m_GroupInfoUI->OnAddMemberButtonPressed(), &GroupInfo::OnAddMemberButtonPressed);
    each(m_GroupInfoUI->OnBackButtonPressed(), &GroupInfo::Back);
    each(m_GroupInfoUI->OnMemberToggled(), &GroupInfo::MemberToggled);
    each(m_GroupInfoUI->OnLeaveGroupButtonPressed(), &GroupInfo::OnLeaveGroupButtonPressed);
    each(m_GroupInfoUI->OnEditGroupNameButtonPressed(), &GroupInfo::OnEditGroupName);
    each(m_GroupInfoUI->OnAddFriendButtonPressed(), &GroupInfo::OnAddFriend);
    if (m_NewChatPopupUI) {
        each(m_NewChatPopupUI->OnDoneButtonPressed(), &GroupInfo::PickerDone);
        each(m_NewChatPopupUI->OnPlayerToggled(), &GroupInfo::OnPickerRowToggled);
    }
    if (m_RemoveGroupMemberPopupUI) {
        // The remove popup has plain function fields instead of events. Each holds one callback,
        // so assigning an empty function is what unsubscribes.
        m_RemoveGroupMemberPopupUI->m_OnRemoveButtonPressed =
            isSubscribing
                ? WhileAlive(this,
                             [this](const PublicProfileSummaryData& profile) { OnRemoveConfirmed(profile); })
                : std::function<void(const PublicProfileSummaryData&)>();
        m_RemoveGroupMemberPopupUI->m_OnCancelButtonPressed =
            isSubscribing ? WhileAlive(this, [this] { OnRemoveCancelled(); }) : std::function<void()>();
    }
    if (m_AddFriendPopupUI)
        each(m_AddFriendPopupUI->OnAcceptButtonPressed(), &GroupInfo::AddFriendAccepted);
    if (IHubChatManager* chat = m_HubManager->ChatManager())
        each(chat->OnFriendOnlineStatusUpdated(), &GroupInfo::OnFriendOnlineStatusUpdated);
}

void GroupInfo::OnExit() {
    HubViewState::OnExit();
    if (!m_GroupInfoUI)
        return;
    Subscribe(false);
    // Hiding the view also clears its rows and name, which is why coming back needs a full showing
    // and not just ShowUI(true).
    m_GroupInfoUI->ShowUI(false);
    if (!IsConsole())
        m_HubViewManager->ToggleTopBarVisibility(true);
}

// Shows the group from the stored ids. If m_GroupMembers is none, because a fetch failed or has
// not finished, the same call fetches the ids again.
void GroupInfo::OnResume() {
    HubViewState::OnResume();
    ShowAgain();
}

// The view's own back button arrives here too, through Back, so it gets the same handling and
// sound.
void GroupInfo::OnBackButtonPressed() {
    HubViewState::OnBackButtonPressed();
    PlayHubSfx(m_HubManager, "Hub_Button_Negative");
}

void GroupInfo::OnDestroy() {
    HubViewState::OnDestroy();
    // Goes before the popups, because the picker was made from a reference to the new chat popup.
    m_AddToGroupPicker.reset();
    if (m_GroupInfoUI)
        m_GroupInfoUI->Dispose();
    if (m_RemoveGroupMemberPopupUI)
        m_RemoveGroupMemberPopupUI->Dispose();
    if (m_AddFriendPopupUI)
        m_AddFriendPopupUI->Dispose();
    // The member is typed as the interface, so the cast reaches the concrete popup to dispose it.
    // A null pointer casts to null and is skipped.
    if (auto* popup = dynamic_cast<NewChatPopup*>(m_NewChatPopupUI))
        popup->Dispose();
    // Coroutines that were waiting when the screen was destroyed find out by testing these
    // pointers, so they must be null and not left pointing at disposed views.
    m_GroupInfoUI = nullptr;
    m_NewChatPopupUI = nullptr;
    m_RemoveGroupMemberPopupUI = nullptr;
    m_AddFriendPopupUI = nullptr;
}

// Showing the group.

Task<> GroupInfo::SetupGroupInfoUI(std::string groupId,
                                   std::optional<std::vector<std::string>> groupMembers) {
    // Stored even when there is no view, since adding, removing, leaving and ShowAgain all use it.
    // The parameters are copies because ShowAgain passes the members m_GroupId and m_GroupMembers
    // themselves, which are overwritten during the run.
    m_GroupId = groupId;
    if (!m_GroupInfoUI)
        co_return;
    m_GroupInfoUI->SetUILockState(false);
    m_GroupInfoUI->SetCreateMode(false);
    m_GroupInfoUI->ShowButton(GroupInfoButtonType::Leave, true);
    m_GroupInfoUI->ShowButton(GroupInfoButtonType::Create, false);
    if (!IsConsole()) {
        m_GroupInfoUI->ShowButton(GroupInfoButtonType::Edit, false);
        m_GroupInfoUI->ShowButton(GroupInfoButtonType::Cancel, false);
    }
    // A group the manager does not know gets an empty name, and its members are still looked up.
    // The pointer is used only before the first wait.
    const GroupSummaryData* group = m_HubManager->GroupsManager().GetGroup(groupId);
    m_GroupInfoUI->SetGroupDescription(group ? group->GroupName : "");
    m_GroupInfoUI->ClearPanels();
    // Without a given list this sets the member to none until ShowMembers stores the fetched ids.
    // A failed fetch leaves it none, so the next ShowAgain tries the fetch again.
    m_GroupMembers = groupMembers;
    m_GroupInfoUI->ShowMemberListBusySpinner(true);
    // Tests whether a list was given, not whether it has entries: an empty list is shown as it is,
    // with no lookup.
    if (groupMembers) {
        co_await ShowMembers(*groupMembers);
        co_return;
    }
    try {
        const std::vector<std::string> fetched =
            co_await m_HubManager->GroupsManager().GetGroupMembersByGroupIdOrChatChannelIdAsync(groupId);
        co_await ShowMembers(fetched);
    } catch (const HubErrorException& error) {
        OnHubError(error);
    }
}

// Names come in the order the profiles do: the members' order of joining, as the server lists them.
Task<> GroupInfo::ShowMembers(std::vector<std::string> memberIds) {
    // Keeps the ids for later showings and for the picker, which needs them to tell who is in the
    // group already.
    m_GroupMembers = memberIds;
    m_GroupInfoUI->ClearPanels();
    m_GroupInfoUI->ShowMemberListBusySpinner(false);
    // The player's row goes in before the wait for profiles, so it comes first and is there even
    // without a provider. The returned id is used below to skip the player among the profiles.
    const std::string ownId = GroupMemberRows::AddOwn(*m_GroupInfoUI, *m_HubManager);
    const HubFriendsManager& friendsManager = m_HubManager->FriendsManager();
    // Copied before the wait, so a list replaced meanwhile cannot leave the loop with a dangling
    // pointer. While no friends list is available this is none, and each member then counts as not
    // a friend.
    const std::optional<HubFriendsManager::Friends> friends =
        friendsManager.GetFriendsList() ? std::optional(*friendsManager.GetFriendsList()) : std::nullopt;
    IPublicProfileProvider* provider = m_HubManager->PublicProfileProvider();
    if (!provider)
        co_return;
    const OrderedMap<std::string, PublicProfileSummaryData> profiles =
        co_await provider->GetPublicProfilesAsync(memberIds, false);
    // OnDestroy may have run during the wait and nulled the view.
    if (!m_GroupInfoUI)
        co_return;
    std::vector<FriendRequest> unanswered;
    // Read after the wait, so a request sent in the meantime counts. Any state but Accepted makes
    // the member pending.
    std::ranges::copy_if(friendsManager.GetFriendRequestsSent(), std::back_inserter(unanswered),
                         [](const FriendRequest& request) {
                             return request.FriendRequestState != FriendRequestState::Accepted;
                         });
    // Goes through the profiles that came back, not the ids asked for, so a member without a
    // profile gets no row.
    for (const PublicProfileSummaryData& profile : profiles.Values()) {
        if (profile.VellowayId == ownId)
            continue;
        const bool isFriend = friends && (std::ranges::find(*friends, profile.VellowayId,
                                                            &FriendData::FriendId) != friends->end());
        const bool isPending =
            (std::ranges::find(unanswered, profile.VellowayId, &FriendRequest::FriendId) != unanswered.end());
        Log::Info(fmt::format("Friend: {0}, interactable: {1}", profile.DisplayName, !isPending));
        // The last two flags are "not a friend" and "not pending". A stranger gets true and true,
        // a stranger already asked true and false, and a friend with no open request false and
        // true.
        GroupMemberRows::AddMember(*m_GroupInfoUI, *m_HubManager, profile, !isFriend, !isPending);
    }
    m_GroupInfoUI->RebuildLayout();
}

// Adding friends: the picker marks who is in already, and only the newly ticked are sent.

void GroupInfo::OnAddMemberButtonPressed() {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    // Passed as a function, so the picker reads the members at the time it calls it. During a
    // fetch that gives an empty list.
    if (m_AddToGroupPicker)
        m_AddToGroupPicker->Open([this] { return m_GroupMembers.value_or(std::vector<std::string>()); });
}

void GroupInfo::OnPickerRowToggled(const std::string&, bool isOn) {
    PlayHubSfx(m_HubManager, isOn ? "Hub_Button_Positive" : "Hub_Button_Negative");
}

// Sends the difference between the ticked friends and the current members. With members A and B
// and ticks on A and C, only C is sent; a missing tick on B removes nobody.
Task<> GroupInfo::OnPickerDone() {
    const std::vector<std::string> members = m_GroupMembers.value_or(std::vector<std::string>());
    std::vector<std::string> added;
    for (const std::string& id : m_NewChatPopupUI->GetSelectedFriends())
        if (std::ranges::find(members, id) == members.end())
            added.push_back(id);
    // With nobody new the popup just closes, and no request or new showing follows.
    if (added.empty()) {
        m_NewChatPopupUI->ShowPopup(false);
        co_return;
    }
    try {
        co_await m_HubManager->GroupsManager().AddGroupMembersAsync(m_GroupId, added);
    } catch (const HubErrorException& error) {
        // Closed first, so that the error screen stays on top.
        m_NewChatPopupUI->ShowPopup(false);
        OnHubError(error);
        co_return;
    }
    // None instead of m_GroupMembers, which still lacks the people just added.
    SetupGroupInfoUI(m_GroupId, std::nullopt);
    m_NewChatPopupUI->ShowPopup(false);
}

// Taking a member out, after asking.

Task<> GroupInfo::OnMemberToggled(std::string vellowayId, bool isOn) {
    // Only opens the question; nothing is removed until OnRemoveConfirmed. Both toggle states ask,
    // and isOn merely picks the sound. The popup opens before the profile is fetched, so the press
    // is answered at once.
    Log::Info("OnMemberToggled: " + vellowayId);
    if (!m_RemoveGroupMemberPopupUI)
        co_return;
    m_RemoveGroupMemberPopupUI->ShowUI(true);
    PlayHubSfx(m_HubManager, isOn ? "Hub_Toggle_On" : "Hub_Toggle_Off");
    IPublicProfileProvider* provider = m_HubManager->PublicProfileProvider();
    const std::optional<PublicProfileSummaryData> profile =
        provider ? co_await provider->GetPublicProfileAsync(vellowayId, false) : std::nullopt;
    // The popup is tested again because OnDestroy can null it during the wait.
    if (!profile || !m_RemoveGroupMemberPopupUI)
        co_return;
    m_RemoveGroupMemberPopupUI->SetPlayerProfileInfo(*profile);
    // The picture may arrive much later, so the callback is bound to the popup it fills and holds
    // its own copy of the pointer instead of reading the member.
    m_HubManager->RequestAvatarUpdate(
        profile->Avatar, WhileAlive(m_RemoveGroupMemberPopupUI,
                                    [popup = m_RemoveGroupMemberPopupUI](std::string id, Sprite picture) {
                                        popup->SetAvatar(id, picture);
                                    }));
}

Task<> GroupInfo::OnRemoveConfirmed(PublicProfileSummaryData profile) {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    m_RemoveGroupMemberPopupUI->ShowUI(false);
    // Locked for the length of the request, so that the player cannot leave the group or go back
    // from the view's buttons while the removal is under way.
    m_GroupInfoUI->SetUILockState(true);
    try {
        co_await m_HubManager->GroupsManager().DeleteGroupMemberAsync(m_GroupId, profile);
        // Not awaited, so the lock below is lifted without waiting for the new rows.
        SetupGroupInfoUI(m_GroupId, std::nullopt);
    } catch (const HubErrorException& error) {
        OnHubError(error);
    }
    // Reached after success and after a hub error alike, so a failed removal does not leave the
    // view locked. The view may have been destroyed during the request.
    if (m_GroupInfoUI)
        m_GroupInfoUI->SetUILockState(false);
}

void GroupInfo::OnRemoveCancelled() {
    PlayHubSfx(m_HubManager, "Hub_Button_Invalid");
    m_RemoveGroupMemberPopupUI->ShowUI(false);
}

// Asking a member for friendship.

void GroupInfo::OnAddFriend(const PublicProfileSummaryData& member) {
    Log::Info("OnAddFriend: " + member.DisplayName);
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    if (!m_AddFriendPopupUI)
        return;
    m_AddFriendPopupUI->SetPopupState(true);
    m_AddFriendPopupUI->ShowUI(true);
    m_AddFriendPopupUI->SetInfo(member.VellowayId, member.DisplayName, std::nullopt);
    // The callback captures the popup and not the member, whose reference is valid only during
    // this call.
    m_HubManager->RequestAvatarUpdate(
        member.Avatar,
        WhileAlive(m_AddFriendPopupUI, [popup = m_AddFriendPopupUI](std::string id, Sprite picture) {
            popup->SetAvatar(id, picture);
        }));
}

// A child whose parent has not allowed friends asks nobody; the popup stays as it is.
Task<> GroupInfo::OnAddFriendAccepted(std::string friendId, std::string message) {
    Log::Info("AddFriend - Accepted: " + friendId);
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    const std::optional<ChildPermissions> child = m_HubManager->GetChildPermissions();
    // No permissions record means the check does not apply, and the request goes ahead.
    if (child && !KWS::ChildPermissionsExtensions::CanAcceptFriendInvitesViaPublicLobbies(*child))
        co_return;
    try {
        co_await m_HubManager->FriendsManager().AddFriendByVellowayIdAsync(friendId, message);
    } catch (const HubErrorException& error) {
        OnHubError(error);
        // Returning here keeps the popup open after an error; only a request that went through
        // closes it.
        co_return;
    }
    if (m_AddFriendPopupUI)
        m_AddFriendPopupUI->ShowUI(false);
}

// Leaving, after asking.

void GroupInfo::OnLeaveGroupButtonPressed() {
    PlayHubSfx(m_HubManager, "Hub_Button_Negative");
    // The confirmation belongs to the view manager and not to this screen, so its callback goes
    // through WhileAlive before it touches this object. LeaveGroup has no other caller here.
    m_HubViewManager->LumoraPopup().Open(
        TextPopups::LeaveGroupConfirmation(WhileAlive(this, [this] { LeaveGroup(); })));
}

Task<> GroupInfo::LeaveGroup() {
    try {
        co_await m_HubManager->GroupsManager().LeaveGroup(m_GroupId);
    } catch (const HubErrorException& error) {
        OnHubError(error);
        co_return;
    }
    // Only after success: the player is no longer in the group shown. On an error the screen stays
    // where it is.
    m_HubViewManager->SwitchToTab(HubTabType::Social);
}

void GroupInfo::OnEditGroupName(const std::string& name) {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    Log::Info("OnEditGroupName: " + name);
}

// The new status itself is not used; the id is enough for the view to look up the member's
// platform icon again.
void GroupInfo::OnFriendOnlineStatusUpdated(const std::string& vellowayId, const FriendOnlineStatus&) {
    if (m_GroupInfoUI)
        m_GroupInfoUI->FriendOnlineStatusUpdated(vellowayId);
}

// Two answers to a friend request only say that it has been asked already.
void GroupInfo::OnHubError(const HubErrorException& error) {
    const HubErrorType code = error.HubError.HubErrorCode;
    if (code == HubErrorType::FriendRequestAlreadySent || code == HubErrorType::FriendRequestAlreadyFriends) {
        Log::Info(ToString(code));
        return;
    }
    Log::Error(fmt::format("Hub Error: {0} {1}", ToString(code), error.HubError.ErrorMessage));
    auto* screen = dynamic_cast<HubErrorViewState*>(m_HubViewManager->PushState(HubViewStateType::HubError));
    if (!screen)
        return;
    // Directly below the error screen, this screen is entered again and shows the group itself.
    const std::vector<IHubViewState*>& stack = m_HubViewManager->StateManager().States();
    // The size test comes first because size() is unsigned: with one state, size() - 2 would wrap
    // round to a huge index. With a stack ending in this screen and then the error screen, the
    // callback is set to empty instead of being left alone, since the shared error screen might
    // still hold an earlier one.
    const bool isBelow = stack.size() >= 2 && stack[stack.size() - 2] == this;
    // Otherwise the error screen tells it, once: it is one object for the whole run.
    screen->OnClosedCallback(isBelow ? Action() : WhileAlive(this, [this, screen] {
        screen->OnClosedCallback({});
        ShowAgain();
    }));
}

} // namespace Corvanta::VLW::Hub
