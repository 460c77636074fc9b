/*
 * Runs the screen that lists a group's members and carries out what the player does with them.
 * Init loads the members into m_ChatMemberProfiles and hands them to the ChatManagementUI, whose
 * events come back to the handlers here between entry and exit. The selected row, kept in
 * m_CurrentChatMemberPanel, decides which controller prompts are offered and whom the actions
 * apply to. Removing, leaving and asking for friendship go through a popup first and then through
 * Confirmed, one at a time. Hub errors meet in OnHubError, which can open an error screen whose
 * close calls Init again.
 */
#include "hub/social/chatinfo/ChatInfo.h"

#include "core/Log.h"
#include "core/data/Sorting.h"
#include "core/data/Strings.h"
#include "hub/accounts/age/KwsPermissions.h"
#include "hub/accounts/profile/IPublicProfileProvider.h"
#include "hub/core/DeviceInfo.h"
#include "hub/core/HubManager.h"
#include "hub/core/ILumoraControllerInputSupport.h"
#include "hub/core/audio/HubSounds.h"
#include "hub/core/platform/LumoraScriptingDefineChecker.h"
#include "hub/core/screens/HubErrorViewState.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/screens/NativeProfile.h"
#include "hub/core/ui/LumoraPopupArgs.h"
#include "hub/core/ui/UILayer.h"
#include "hub/core/values/HubError.h"
#include "hub/social/avatars/IHubAvatarManager.h"
#include "hub/social/chat/IHubChatManager.h"
#include "hub/social/chatinfo/ChatManagementUI.h"
#include "hub/social/chatinfo/CultureOrder.h"
#include "hub/social/chatinfo/SelectFriendsForChat.h"
#include "hub/social/friends/AddFriendPopup.h"
#include "hub/social/friends/HubFriendsManager.h"
#include "hub/social/groups/HubGroupsManager.h"
#include "hub/social/groups/RemoveGroupMemberPopup.h"

#include <algorithm>

namespace Corvanta::VLW::Hub {
namespace {

// Gates the registering of controller actions and the return to the first row after a popup step.
// Init selects the first row without asking this.
bool IsConsole() {
    return LumoraScriptingDefineChecker::IsTargetingConsolePlatform();
}

// Registered on entry and resume; the profile action only while it is offered.
constexpr LumoraInputAction kStandingActions[] = {LumoraInputAction::ChatInfo_Back,
                                                  LumoraInputAction::ChatInfo_AddFriend,
                                                  LumoraInputAction::ChatInfo_Select};

} // namespace

// The views are made once here and live until OnDestroy; entering and leaving the screen only
// shows, hides and subscribes them. Either popup may be missing, and the code that opens it then
// does nothing.
void ChatInfo::OnAwake() {
    HubViewState::OnAwake();
    m_ChatManagementUI = InstantiateUI<ChatManagementUI>(true);
    m_RemoveGroupMemberPopupUI = InstantiateUI<RemoveGroupMemberPopup>(true, UILayer::SafeFullScreenOverlay);
    if (m_RemoveGroupMemberPopupUI)
        m_RemoveGroupMemberPopupUI->Object().SetName("ChatInfo.RemoveGroupMemberPopupUI");
    m_AddFriendPopupUI = InstantiateUI<AddFriendPopup>(true);
    if (m_AddFriendPopupUI) {
        SafeAreaHelper::PositionDialog(m_AddFriendPopupUI->PanelSceneObject(),
                                       UILayer::SafeFullScreenOverlay);
        m_AddFriendPopupUI->PanelSceneObject().SetName("ChatInfo.AddFriendPopupUI");
    }
}

void ChatInfo::OnDestroy() {
    HubViewState::OnDestroy();
    if (m_ChatManagementUI)
        m_ChatManagementUI->Dispose();
    if (m_RemoveGroupMemberPopupUI)
        m_RemoveGroupMemberPopupUI->Dispose();
    if (m_AddFriendPopupUI)
        m_AddFriendPopupUI->Dispose();
    // Nulled as well as disposed, because the coroutines below test m_ChatManagementUI after a
    // co_await to learn that the screen went away while they waited.
    m_ChatManagementUI = nullptr;
    m_RemoveGroupMemberPopupUI = nullptr;
    m_AddFriendPopupUI = nullptr;
}

void ChatInfo::OnEnter(bool isResume) {
    HubViewState::OnEnter(isResume);
    if (!m_ChatManagementUI)
        return;
    // Pairs with Subscribe(false) in OnExit. Both methods return early under the same test, so a
    // screen without its view neither subscribes nor hides the top bar.
    Subscribe(true);
    m_HubViewManager->ToggleTopBarVisibility(false);
    if (IsConsole())
        RegisterDirectControllerActions();
}

void ChatInfo::OnExit() {
    HubViewState::OnExit();
    if (!m_ChatManagementUI)
        return;
    // Unsubscribing comes before ShowUI(false): hiding clears the rows and raises the selection
    // event with a null row, which must not reach this screen any more. The current row is
    // therefore reset by hand at the end.
    Subscribe(false);
    m_HubViewManager->ToggleTopBarVisibility(true);
    if (IsConsole())
        UnregisterDirectControllerActions();
    m_ChatManagementUI->ShowUI(false);
    m_CurrentChatMemberPanel = nullptr;
}

// The friend picker or a popup is on top meanwhile; the list stays.
void ChatInfo::OnSuspend() {
    // Subscriptions are kept here, unlike in OnExit, so the views' events still arrive while
    // another screen is on top. Only the controller actions are given up, and OnResume takes the
    // standing ones back.
    HubViewState::OnSuspend();
    if (IsConsole())
        UnregisterDirectControllerActions();
}

void ChatInfo::OnResume() {
    HubViewState::OnResume();
    if (IsConsole())
        RegisterDirectControllerActions();
}

// Entry and exit subscribe and unsubscribe the same handlers.
void ChatInfo::Subscribe(bool isSubscribing) {
    // Remove is given the same object and method as Add, so one list of events serves both
    // directions and a new event needs a single line here.
    const auto each = [&](auto& event, auto method) {
        if (isSubscribing)
            event.Add(this, method);
        else
            event.Remove(this, method);
    };
    each(m_ChatManagementUI->OnAddUserToChatButtonPressed(), &ChatInfo::OnAddUserToChatButtonPressed);
    each(m_ChatManagementUI->OnLeaveChatButtonPressed(), &ChatInfo::OnLeaveChatButtonPressed);
    each(m_ChatManagementUI->OnRemoveUserFromChatButtonPressed(), &ChatInfo::OnRemoveUserToChatButtonPressed);
    each(m_ChatManagementUI->OnAddFriendButtonPressed(), &ChatInfo::OnAddFriendButtonPressed);
    each(m_ChatManagementUI->OnChatMemberSelectionChanged(), &ChatInfo::SelectionChanged);
    if (m_AddFriendPopupUI)
        each(m_AddFriendPopupUI->OnAcceptButtonPressed(), &ChatInfo::AddFriendAccepted);
    if (m_RemoveGroupMemberPopupUI) {
        // The popup holds one function for each button instead of an event, so subscribing assigns
        // it and unsubscribing assigns an empty one. The profile is captured by value because the
        // step outlives the reference the popup passes in.
        m_RemoveGroupMemberPopupUI->m_OnRemoveButtonPressed =
            isSubscribing ? WhileAlive(this,
                                       [this](const PublicProfileSummaryData& profile) {
                                           Confirmed([this, profile] {
                                               return OnRemoveFromChatRemoveButtonPressed(profile);
                                           });
                                       })
                          : std::function<void(const PublicProfileSummaryData&)>();
        m_RemoveGroupMemberPopupUI->m_OnCancelButtonPressed =
            isSubscribing ? WhileAlive(this, [this] { OnRemoveFromChatCancelButtonPressed(); })
                          : std::function<void()>();
    }
    if (IHubChatManager* chat = m_HubManager->ChatManager())
        each(chat->OnFriendOnlineStatusUpdated(), &ChatInfo::OnFriendOnlineStatusUpdated);
}

// Yields an empty id while no player profile is held, so callers can compare ids without a null
// test.
std::string ChatInfo::PlayerId() const {
    const HubPlayerProfile* player = m_HubManager->PlayerProfile();
    return player ? player->VellowayId : "";
}

// Loading: the player first, then the others by name as the reader's language sorts them.

Task<> ChatInfo::Init(std::string chatId, std::optional<std::vector<std::string>> chatMembers) {
    // Stored before anything can fail, because the error screen's retry calls Init again with
    // these two members.
    m_ChatId = chatId;
    m_ChatMembers = chatMembers;
    const GroupSummaryData* group = m_HubManager->GroupsManager().GetGroup(chatId);
    if (!group) {
        Log::Error("ERROR - ChatInfo:Init called with invalid group: [" + chatId + "]");
        co_return;
    }
    // Copied, so that the group name used after the awaits below does not depend on the pointer
    // staying valid.
    m_GroupSummaryData = *group;
    if (!m_ChatManagementUI)
        co_return;
    m_ChatManagementUI->ShowWaitingPanel(true);
    // An empty list counts as none given and is fetched too. A list with ids skips the fetch,
    // which is why a caller that knows the ids are out of date passes nullopt.
    if (!m_ChatMembers || m_ChatMembers->empty()) {
        // The groups manager answers a failure with the members it holds, and fails only without any.
        try {
            m_ChatMembers = co_await m_HubManager->GroupsManager().GetGroupMembersAsync(chatId);
        } catch (const HubErrorException& error) {
            // Loading goes on after the error screen is opened. With no member ids the profile
            // lookup below is skipped, and the list then shows the player alone until the retry.
            OnHubError(error);
        } catch (const OperationCancelledException&) {
            // A cancelled load is passed on before the general handler can see it, so it opens no
            // error screen.
            throw;
        } catch (const std::exception& error) {
            Log::Warning(std::string("ChatInfo: The group's members could not be fetched: ") + error.what());
            ShowErrorAndRetry();
        }
    }
    std::vector<PublicProfileSummaryData> others;
    IPublicProfileProvider* provider = m_HubManager->PublicProfileProvider();
    if (provider && m_ChatMembers && !m_ChatMembers->empty())
        others = (co_await provider->GetPublicProfilesAsync(*m_ChatMembers, false)).Values();
    // Tested again because the screen may have been destroyed during either await.
    if (!m_ChatManagementUI)
        co_return;
    const std::string playerId = PlayerId();
    // The player is taken out here and put back in front below, so the sort cannot move that row
    // and it does not appear twice.
    std::erase_if(others,
                  [&](const PublicProfileSummaryData& profile) { return profile.VellowayId == playerId; });
    StableSort(others, &PublicProfileSummaryData::DisplayName,
               [](const std::string& a, const std::string& b) { return PrecedesByCulture(a, b); });
    // With the player Zoe and the members Mia, Zoe and Ben, the others sort to Ben, Mia and the
    // result is Zoe, Ben, Mia. Without an own profile the list starts with the others.
    m_ChatMemberProfiles.clear();
    if (const HubManager::Profile own = m_HubManager->GetPublicProfile())
        m_ChatMemberProfiles.push_back(*own);
    m_ChatMemberProfiles.insert(m_ChatMemberProfiles.end(), others.begin(), others.end());
    // Also hides the waiting panel shown above and lifts the lock that a removal sets.
    m_ChatManagementUI->Init(false, m_ChatMemberProfiles, m_GroupSummaryData.GroupName);
    SetDefaultSelectionChatMemberPanel();
}

// Moves the selection to the first listed row. With no row listed the current member becomes null,
// and the actions that need one then do nothing.
void ChatInfo::SetDefaultSelectionChatMemberPanel() {
    IEditChatMemberPanel* first =
        m_ChatManagementUI ? m_ChatManagementUI->GetDefaultSelectionChatMemberPanel() : nullptr;
    if (first) {
        if (m_LumoraControllerInputSupport)
            m_LumoraControllerInputSupport->SelectSceneObject(first->RowSceneObject());
        if (auto* row = first->RowSceneObject().GetComponent<ChatMemberPanelBase>())
            row->OnSelect();
    }
    m_CurrentChatMemberPanel = first;
}

// The prompts follow the selection.

void ChatInfo::SetActionOffered(LumoraInputAction action, bool isOffered) {
    // The prompt's visibility is announced on every call, even when nothing changes in the
    // registration below.
    Invoke(OnOverrideKeyItemVisibility(), action, isOffered);
    // The add-friend action is a standing one, so only the flag changes; the registered callback
    // reads it at each press.
    if (action == LumoraInputAction::ChatInfo_AddFriend) {
        m_IsAddFriendOffered = isOffered;
        return;
    }
    // The profile action is registered and unregistered with its prompt. Comparing with the flag
    // keeps a repeated offer, as when the player moves from one offered member to the next, from
    // registering it twice.
    if (action != LumoraInputAction::ChatInfo_Profile || !m_LumoraControllerInputSupport ||
        isOffered == m_IsProfileActionRegistered)
        return;
    m_IsProfileActionRegistered = isOffered;
    if (isOffered)
        m_LumoraControllerInputSupport->RegisterActionCallback(
            ToString(LumoraInputAction::ChatInfo_Profile), this,
            [this](const InputContext&) { OnProfileButtonPressed(); });
    else
        m_LumoraControllerInputSupport->UnregisterActionCallback(
            ToString(LumoraInputAction::ChatInfo_Profile), this);
}

Task<> ChatInfo::OnMemberFocusChanged(IEditChatMemberPanel* row, bool isSelected) {
    m_CurrentChatMemberPanel = row;
    // No member is selected, as after a clear or when the selection moves to the buttons: Select
    // gets its plain label back and the two member prompts go.
    if (!row) {
        Invoke(OnOverrideKeyItemLabel(), LumoraInputAction::ChatInfo_Select,
               std::string("Lumora/Inputs/Select"));
        Invoke(OnOverrideKeyItemVisibility(), LumoraInputAction::ChatInfo_Select, true);
        SetActionOffered(LumoraInputAction::ChatInfo_Profile, false);
        SetActionOffered(LumoraInputAction::ChatInfo_AddFriend, false);
        co_return;
    }
    if (!isSelected)
        co_return;
    // The id is held as a copy, because the row is a pooled object and may serve another member by
    // the time the profile arrives.
    const std::string memberId = row->GetVellowayId();
    // The player can be neither removed nor befriended here, so both prompts are hidden.
    // OnSelectAction makes the same test, since hiding a prompt does not unregister its action.
    if (memberId == PlayerId()) {
        SetActionOffered(LumoraInputAction::ChatInfo_AddFriend, false);
        Invoke(OnOverrideKeyItemLabel(), LumoraInputAction::ChatInfo_Select,
               std::string("Lumora/Inputs/Remove"));
        Invoke(OnOverrideKeyItemVisibility(), LumoraInputAction::ChatInfo_Select, false);
        co_return;
    }
    // Settled before the await, because it needs only the friends already held and not the
    // member's public profile.
    SetActionOffered(LumoraInputAction::ChatInfo_AddFriend,
                     !m_HubManager->FriendsManager().GetFriend(memberId));
    const HubManager::Profile profile = co_await m_HubManager->GetPublicProfileAsync(memberId);
    const DevicePlatform device = DeviceInfo::GetDevicePlatform();
    // The profile page belongs to the console's own platform, so it is offered only to a member
    // with a login on that same platform. A member whose logins are all elsewhere, or whose
    // profile is missing, gets no offer.
    const bool isOnThisConsole = profile && DeviceInfo::IsCurrentDeviceConsole() &&
                                 std::ranges::any_of(profile->PlatformLoginInfo, [&](const auto& login) {
                                     return login.DevicePlatform == device;
                                 });
    SetActionOffered(LumoraInputAction::ChatInfo_Profile, isOnThisConsole);
    Invoke(OnOverrideKeyItemLabel(), LumoraInputAction::ChatInfo_Select, std::string("Lumora/Inputs/Remove"));
    Invoke(OnOverrideKeyItemVisibility(), LumoraInputAction::ChatInfo_Select, true);
}

// One flag serves removing, leaving and asking for friendship. If leaving is confirmed while a
// removal still waits for its answer, the second step is dropped, not queued. The step is taken by
// value, so its captures stay alive in this coroutine until it ends.
Task<> ChatInfo::Confirmed(std::function<Task<>()> step) {
    if (m_IsConfirming)
        co_return;
    m_IsConfirming = true;
    try {
        co_await step();
    } catch (...) {
        // The flag must fall on a failure too, or every later confirmation would be ignored.
        m_IsConfirming = false;
        throw;
    }
    m_IsConfirming = false;
}

// Adding friends to the group.

void ChatInfo::OnAddUserToChatButtonPressed() {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    // The cast gives null both when no state was pushed and when it is of another type. The picker
    // receives the current members along with the group's id.
    if (auto* select = dynamic_cast<SelectFriendsForChat*>(
            m_HubViewManager->PushState(HubViewStateType::SelectFriendsForChat)))
        select->Init(false, m_ChatMemberProfiles, m_ChatId);
}

// Removing a member, after asking.

void ChatInfo::OnSelectAction() {
    // The controller's way into the same removal the row's button starts. It does nothing without
    // a selected row or on the player's own.
    if (m_CurrentChatMemberPanel && m_CurrentChatMemberPanel->GetVellowayId() != PlayerId())
        OnRemoveUserToChatButtonPressed(m_CurrentChatMemberPanel->GetVellowayId());
}

void ChatInfo::OnRemoveUserToChatButtonPressed(const std::string& vellowayId) {
    PlayHubSfx(m_HubManager, "Hub_Toggle_Off");
    if (m_ChatMemberProfiles.empty()) {
        Log::Error("ERROR - no chat members in OnRemoveUserToChatButtonPressed");
        return;
    }
    // The event brings only an id, while the popup needs the whole profile. Confirming later hands
    // a profile back, so the removal does not depend on the selection.
    const auto found =
        std::ranges::find(m_ChatMemberProfiles, vellowayId, &PublicProfileSummaryData::VellowayId);
    if (found == m_ChatMemberProfiles.end()) {
        Log::Error("ERROR - chat member not found in OnRemoveUserToChatButtonPressed");
        return;
    }
    if (!m_RemoveGroupMemberPopupUI)
        return;
    m_RemoveGroupMemberPopupUI->ShowUI(true);
    m_RemoveGroupMemberPopupUI->SetPlayerProfileInfo(*found);
    // The picture arrives through a callback of its own, after the popup is already open.
    // WhileAlive is given the popup instead of this screen, because the popup is what the callback
    // touches.
    if (IHubAvatarManager* avatars = m_HubManager->HubAvatarManager())
        avatars->GetAvatarImage(
            found->Avatar,
            WhileAlive(m_RemoveGroupMemberPopupUI,
                       [popup = m_RemoveGroupMemberPopupUI](std::string id, Sprite picture) {
                           popup->SetAvatar(id, picture);
                       }),
            {});
}

// Whatever the answer, the list is shown again from the server, and stays locked until then.
Task<> ChatInfo::OnRemoveFromChatRemoveButtonPressed(PublicProfileSummaryData profile) {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    // Used without a null test, because this step is reached only from the popup's own button.
    m_RemoveGroupMemberPopupUI->ShowUI(false);
    // Carries the result out of the try block, so that only the deletion itself is covered by the
    // handler.
    bool isRemoved = false;
    try {
        co_await m_HubManager->GroupsManager().DeleteGroupMemberAsync(m_ChatId, profile);
        isRemoved = true;
    } catch (const HubErrorException& error) {
        OnHubError(error);
    }
    if (!m_ChatManagementUI)
        co_return;
    // On success and failure alike the buttons lock until Init fills the list again: directly
    // below after a removal, or from the error screen's close after a failure.
    m_ChatManagementUI->SetUILockState(true);
    if (!isRemoved)
        co_return;
    // The row that goes is the removed member's: the selection may have moved on while the popup asked.
    m_ChatManagementUI->RemoveChatMemberPanel(profile.VellowayId);
    // The removed row may have been the selected one, and it has just gone back to the pool, so a
    // console selection has to move to a row that is still listed.
    if (IsConsole())
        SetDefaultSelectionChatMemberPanel();
    // Passing nullopt forces a fetch, since m_ChatMembers may still name the removed member. The
    // load is not awaited, so Confirmed takes new steps again before it ends.
    Init(m_ChatId, std::nullopt);
}

void ChatInfo::OnRemoveFromChatCancelButtonPressed() {
    PlayHubSfx(m_HubManager, "Hub_Button_Invalid");
    m_RemoveGroupMemberPopupUI->ShowUI(false);
    if (IsConsole())
        SetDefaultSelectionChatMemberPanel();
}

// Leaving, after asking.

void ChatInfo::OnLeaveChatButtonPressed() {
    PlayHubSfx(m_HubManager, "Hub_Button_Negative");
    // Nothing is left until the popup is confirmed; only then does the callback start
    // OnLeaveChatConfirmed.
    m_HubViewManager->LumoraPopup().Open(TextPopups::LeaveGroupConfirmation(
        WhileAlive(this, [this] { Confirmed([this] { return OnLeaveChatConfirmed(); }); })));
}

Task<> ChatInfo::OnLeaveChatConfirmed() {
    try {
        co_await m_HubManager->GroupsManager().LeaveGroup(m_ChatId);
        // Reached only when leaving succeeded, because a failure jumps to the handler and the
        // player stays on this screen.
        m_HubViewManager->SwitchToTab(HubTabType::Social);
    } catch (const HubErrorException& error) {
        OnHubError(error);
    }
    // The await may have outlived the view, hence the test. The buttons are freed after either
    // result.
    if (m_ChatManagementUI)
        m_ChatManagementUI->SetUILockState(false);
}

// Asking a member for friendship.

void ChatInfo::OnAddFriendButtonPressed(const std::string& vellowayId) {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    const auto found =
        std::ranges::find(m_ChatMemberProfiles, vellowayId, &PublicProfileSummaryData::VellowayId);
    // An id no longer in the list opens no popup; unlike the removal, this is not logged.
    if (found == m_ChatMemberProfiles.end() || !m_AddFriendPopupUI)
        return;
    m_AddFriendPopupUI->SetPopupState(true);
    m_AddFriendPopupUI->ShowUI(true);
    m_AddFriendPopupUI->SetInfo(found->VellowayId, found->DisplayName, std::nullopt);
    if (IHubAvatarManager* avatars = m_HubManager->HubAvatarManager())
        avatars->GetAvatarImage(found->Avatar,
                                WhileAlive(m_AddFriendPopupUI,
                                           [popup = m_AddFriendPopupUI](std::string id, Sprite picture) {
                                               popup->SetAvatar(id, picture);
                                           }),
                                {});
}

// A child whose parent has not allowed friends asks nobody.
Task<> ChatInfo::OnAddFriendAcceptedButtonPressed(std::string vellowayId, std::string message) {
    Log::Info("ChatInfo:OnAddFriendAcceptedButtonPressed - Accepted: " + vellowayId);
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    // Closed before the permission test, so the popup goes away even when no request is sent.
    if (m_AddFriendPopupUI)
        m_AddFriendPopupUI->ShowUI(false);
    // No value means no child permissions apply, and the request goes out. With a value, it goes
    // out only if the permission test passes.
    const std::optional<ChildPermissions> child = m_HubManager->GetChildPermissions();
    if (child && !KWS::ChildPermissionsExtensions::CanAcceptFriendInvitesViaPublicLobbies(*child))
        co_return;
    try {
        co_await m_HubManager->FriendsManager().AddFriendByVellowayIdAsync(vellowayId, message);
        if (IsConsole())
            SetDefaultSelectionChatMemberPanel();
    } catch (const HubErrorException& error) {
        OnHubError(error);
    }
}

void ChatInfo::OnProfileButtonPressed() {
    // Without a selected row the id is blank and nothing opens; the player's own id opens nothing
    // either.
    const std::string id = m_CurrentChatMemberPanel ? m_CurrentChatMemberPanel->GetVellowayId() : "";
    if (!Strings::IsBlank(id) && id != PlayerId())
        NativeProfile::Show(*m_HubManager, id, {});
}

void ChatInfo::OnFriendOnlineStatusUpdated(const std::string& vellowayId, const FriendOnlineStatus&) {
    if (m_ChatManagementUI)
        m_ChatManagementUI->FriendOnlineStatusUpdated(vellowayId);
}

// The error screen's close loads the group again.
void ChatInfo::OnHubError(const HubErrorException& error) {
    // A friend request that was already sent is only logged, since loading the group again would
    // change nothing. Every other code leads to the error screen.
    const HubErrorType code = error.HubError.HubErrorCode;
    Log::Error(fmt::format("ERROR - Hub Error: {0} {1}", ToString(code), error.HubError.ErrorMessage));
    if (code != HubErrorType::FriendRequestAlreadySent)
        ShowErrorAndRetry();
}

void ChatInfo::ShowErrorAndRetry() {
    // The id and members are read when the screen closes, not when it opens. If ids are held, the
    // retry uses them and loads only the profiles; otherwise it fetches the members as well.
    if (auto* screen =
            dynamic_cast<HubErrorViewState*>(m_HubViewManager->PushState(HubViewStateType::HubError)))
        screen->OnClosedCallback(WhileAlive(this, [this] { Init(m_ChatId, m_ChatMembers); }));
}

// Controller actions.

void ChatInfo::RegisterDirectControllerActions() {
    if (!m_LumoraControllerInputSupport)
        return;
    const auto perform = [this](LumoraInputAction action) {
        switch (action) {
        case LumoraInputAction::ChatInfo_Back: OnBackButtonPressed(); break;
        // Registered for as long as the screen has its actions, so a press can come when the
        // prompt is hidden. The flag and the row are tested here at press time.
        case LumoraInputAction::ChatInfo_AddFriend:
            if (m_IsAddFriendOffered && m_CurrentChatMemberPanel)
                OnAddFriendButtonPressed(m_CurrentChatMemberPanel->GetVellowayId());
            break;
        // Of the standing actions only Select is left for this case. An action added to
        // kStandingActions without a case of its own would start a removal.
        default: OnSelectAction(); break;
        }
    };
    for (const LumoraInputAction action : kStandingActions)
        m_LumoraControllerInputSupport->RegisterActionCallback(
            ToString(action), this, [perform, action](const InputContext&) { perform(action); });
}

void ChatInfo::UnregisterDirectControllerActions() {
    if (!m_LumoraControllerInputSupport)
        return;
    for (const LumoraInputAction action : kStandingActions)
        m_LumoraControllerInputSupport->UnregisterActionCallback(ToString(action), this);
    if (m_IsProfileActionRegistered) {
        m_LumoraControllerInputSupport->UnregisterActionCallback(
            ToString(LumoraInputAction::ChatInfo_Profile), this);
        // Cleared along with the registration; otherwise SetActionOffered would take the next
        // offer for one already registered and skip it.
        m_IsProfileActionRegistered = false;
    }
}

} // namespace Corvanta::VLW::Hub
