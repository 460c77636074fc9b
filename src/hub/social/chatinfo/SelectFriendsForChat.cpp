/*
 * Runs the controller friend picker from filling its rows to handing the picks on. Entry wires up
 * the view's events and the controller actions, but the list appears only at the end of Init, once
 * the profiles have been fetched and sorted. Confirming reads the ticks back from the view and
 * then opens a chat, passes the picks to the group-creation screen or adds them to an existing
 * group. Screens hand over through the view stack: this one is popped first, and whatever is then
 * on top is given the result. Much of the work waits on requests, so pointers and the stack are
 * looked at again afterwards.
 */
#include "hub/social/chatinfo/SelectFriendsForChat.h"

#include "core/Log.h"
#include "core/data/Sorting.h"
#include "core/data/Strings.h"
#include "hub/accounts/profile/IPublicProfileProvider.h"
#include "hub/core/DeviceInfo.h"
#include "hub/core/HubManager.h"
#include "hub/core/ILumoraControllerInputSupport.h"
#include "hub/core/audio/HubSounds.h"
#include "hub/core/platform/LumoraScriptingDefineChecker.h"
#include "hub/core/screens/HubErrorViewState.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/screens/NativeProfile.h"
#include "hub/core/values/HubError.h"
#include "hub/social/chat/ChatroomConsoles.h"
#include "hub/social/chat/IHubChatManager.h"
#include "hub/social/chatinfo/ChatInfo.h"
#include "hub/social/chatinfo/CultureOrder.h"
#include "hub/social/chatinfo/SelectFriendsForChatUI.h"
#include "hub/social/friends/HubFriendsManager.h"
#include "hub/social/groups/CreateGroupConsoles.h"
#include "hub/social/groups/HubGroupsManager.h"

#include <algorithm>

namespace Corvanta::VLW::Hub {
namespace {

// Entry and exit both ask this, so the controller actions are registered and unregistered under
// the same condition.
bool IsConsole() {
    return LumoraScriptingDefineChecker::IsTargetingConsolePlatform();
}

// Keeps the order and any duplicates of the profiles.
std::vector<std::string> IdsOf(const std::vector<PublicProfileSummaryData>& profiles) {
    std::vector<std::string> ids;
    for (const PublicProfileSummaryData& profile : profiles)
        ids.push_back(profile.VellowayId);
    return ids;
}

} // namespace

void SelectFriendsForChat::OnAwake() {
    HubViewState::OnAwake();
    // One view serves every visit to this screen; leaving hides it and only OnDestroy disposes of
    // it.
    m_SelectFriendsForChatUI = InstantiateUI<SelectFriendsForChatUI>(true);
}

void SelectFriendsForChat::OnDestroy() {
    HubViewState::OnDestroy();
    if (m_SelectFriendsForChatUI)
        m_SelectFriendsForChatUI->Dispose();
    // Init and UpdatePlatformIcon can resume after this point and test the pointer before they
    // touch the view.
    m_SelectFriendsForChatUI = nullptr;
}

void SelectFriendsForChat::OnEnter(bool isResume) {
    HubViewState::OnEnter(isResume);
    if (!m_SelectFriendsForChatUI)
        return;
    // Only the wiring happens here. The rows come from Init, which the opener calls with the
    // chat's details.
    Subscribe(true);
    if (IsConsole())
        RegisterDirectControllerActions();
}

void SelectFriendsForChat::OnExit() {
    HubViewState::OnExit();
    if (!m_SelectFriendsForChatUI)
        return;
    Subscribe(false);
    if (IsConsole())
        UnregisterDirectControllerActions();
    m_SelectFriendsForChatUI->ShowUI(false);
    // Hiding the view gives its rows back to the pool, so the remembered row must not outlive the
    // visit.
    m_CurrentChatMemberPanel = nullptr;
    // The next visit has to accept a press even if a confirmation from this one is still waiting
    // on a request.
    m_IsConfirming = false;
}

// Entry and exit subscribe and unsubscribe the same handlers.
void SelectFriendsForChat::Subscribe(bool isSubscribing) {
    // Generic in both parameters because the events carry different arguments. Removal has to name
    // the same object and method as the addition, which a single list for both directions
    // guarantees.
    const auto each = [&](auto& event, auto method) {
        if (isSubscribing)
            event.Add(this, method);
        else
            event.Remove(this, method);
    };
    each(m_SelectFriendsForChatUI->OnFriendsSelectedButtonPressed(), &SelectFriendsForChat::Confirmed);
    each(m_SelectFriendsForChatUI->OnPlayerIncludedInChatChanged(), &SelectFriendsForChat::IncludedChanged);
    each(m_SelectFriendsForChatUI->OnChatMemberSelectionChanged(), &SelectFriendsForChat::SelectionChanged);
    if (IHubChatManager* chat = m_HubManager->ChatManager())
        each(chat->OnFriendOnlineStatusUpdated(), &SelectFriendsForChat::OnFriendOnlineStatusUpdated);
}

// Empty while there is no player profile; the comparison in OnProfileButtonPressed then rules
// nobody out.
std::string SelectFriendsForChat::PlayerId() const {
    const HubPlayerProfile* player = m_HubManager->PlayerProfile();
    return player ? player->VellowayId : "";
}

// Every friend, by name as the reader's language sorts them; those in the chat already start ticked.
Task<> SelectFriendsForChat::Init(bool isCreateChat,
                                  std::optional<std::vector<PublicProfileSummaryData>> profilesAlreadyInChat,
                                  std::string existingChatId) {
    // Kept beyond this call: going back returns the profiles to the caller, confirming needs the
    // chat id, and closing the error screen runs Init again with all three.
    m_IsCreateChat = isCreateChat;
    m_ProfilesAlreadyInChat = profilesAlreadyInChat;
    m_ExistingChatId = existingChatId;
    std::vector<std::string> friendIds;
    if (const HubFriendsManager::Friends* friends = m_HubManager->FriendsManager().GetFriendsList())
        for (const FriendData& each : *friends)
            friendIds.push_back(each.FriendId);
    IPublicProfileProvider* provider = m_HubManager->PublicProfileProvider();
    std::vector<PublicProfileSummaryData> profiles;
    // Without a provider or without friends there is nothing to ask for, and the screen still
    // opens, with no rows.
    if (provider && !friendIds.empty())
        profiles = (co_await provider->GetPublicProfilesAsync(friendIds, false)).Values();
    // The sort is stable, so friends who share a display name stay in the order the profiles came
    // in.
    StableSort(profiles, &PublicProfileSummaryData::DisplayName,
               [](const std::string& a, const std::string& b) { return PrecedesByCulture(a, b); });
    // The screen may have been destroyed during the fetch, which clears the pointer.
    if (!m_SelectFriendsForChatUI)
        co_return;
    // Someone is in the chat by their account, not by which copy of their profile the caller holds.
    const std::vector<std::string> inChat =
        m_ProfilesAlreadyInChat ? IdsOf(*m_ProfilesAlreadyInChat) : std::vector<std::string>();
    ISelectFriendsForChatUI::Members members;
    for (const PublicProfileSummaryData& profile : profiles)
        members.emplace_back(profile, std::ranges::find(inChat, profile.VellowayId) != inChat.end());
    m_SelectFriendsForChatUI->Init(members);
    // A controller needs a starting point, so the first row is selected for the input support and
    // told so itself. It is also remembered here, which lets the select action work before the
    // player has moved. With no rows nothing is selected.
    if (ICreateChatMemberPanel* first = m_SelectFriendsForChatUI->GetDefaultSelectionChatMemberPanel()) {
        if (m_LumoraControllerInputSupport)
            m_LumoraControllerInputSupport->SelectSceneObject(first->RowSceneObject());
        if (auto* row = dynamic_cast<ChatMemberPanelBase*>(first))
            row->OnSelect();
        m_CurrentChatMemberPanel = first;
    }
    m_SelectFriendsForChatUI->ShowUI(true);
}

// Confirming. A press while an earlier one is being carried out is not another.

Task<> SelectFriendsForChat::OnFriendsSelectedButtonPressed() {
    if (m_IsConfirming)
        co_return;
    // Set before the first wait, so that a second press arriving during a request finds it.
    m_IsConfirming = true;
    // A failed fetch of the group's members ends the confirmation; the screen stays as it is.
    try {
        co_await Confirm();
    } catch (const OperationCancelledException&) {
        // Cancellation is passed on to whoever awaits the task, but the flag has to be cleared
        // first or later presses would be ignored.
        m_IsConfirming = false;
        throw;
    } catch (const std::exception& error) {
        Log::Warning(std::string("SelectFriendsForChat: The friends could not be added: ") + error.what());
    }
    m_IsConfirming = false;
}

Task<> SelectFriendsForChat::Confirm() {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    const std::vector<std::string> selected = m_SelectFriendsForChatUI
                                                  ? m_SelectFriendsForChatUI->GetSelectedFriendVellowayIds()
                                                  : std::vector<std::string>();
    if (selected.empty())
        co_return;
    // Tested before the kind of picker, so a single tick opens a chat even when the picker was
    // opened for a group. Friends who are in the group already count too, since they start ticked.
    if (selected.size() == 1) {
        co_await OpenChatWith(selected.front());
        co_return;
    }
    if (m_IsCreateChat) {
        // The picker leaves the stack before the top is examined. If the social screen is beneath
        // it, a group-creation screen is pushed; if a group-creation screen is already there,
        // because the player came from it to change the picks, that one is filled again instead of
        // a second being stacked on it.
        m_HubViewManager->PopState();
        IHubViewState* top = m_HubViewManager->PeekState();
        if (top && top->StateType() == HubViewStateType::SocialConsoles)
            top = m_HubViewManager->PushState(HubViewStateType::CreateGroupConsoles);
        if (auto* create = dynamic_cast<ICreateGroupConsoles*>(top))
            create->Init(selected);
        co_return;
    }
    HubGroupsManager& groups = m_HubManager->GroupsManager();
    // Asks for the current members instead of relying on the profiles given to Init, which may be
    // out of date by now. With A and B in the group and A, B and C ticked, only C is sent.
    const std::vector<std::string> members = co_await groups.GetGroupMembersAsync(m_ExistingChatId);
    std::vector<std::string> added;
    std::ranges::copy_if(selected, std::back_inserter(added), [&](const std::string& id) {
        return std::ranges::find(members, id) == members.end();
    });
    // With nobody new to add the request is skipped, and the picker still closes as after a
    // successful one.
    if (!added.empty()) {
        try {
            co_await groups.AddGroupMembersAsync(m_ExistingChatId, added);
        } catch (const HubErrorException& error) {
            // Returning here leaves the picker on the stack, beneath the error screen if one was
            // pushed.
            OnHubError(error);
            co_return;
        }
    }
    // The chat-info screen fetches the members afresh.
    m_HubViewManager->PopState();
    // Has to follow the pop, because it looks for the chat-info screen on top of the stack.
    ExitToChatInfo(std::nullopt);
}

Task<> SelectFriendsForChat::OpenChatWith(std::string friendId) {
    const HubFriendsManager::Friends* friends = m_HubManager->FriendsManager().GetFriendsList();
    if (!friends)
        co_return;
    const auto found = std::ranges::find(*friends, friendId, &FriendData::FriendId);
    // Someone who is no longer in the friends list cannot be opened; the press then does nothing.
    if (found == friends->end())
        co_return;
    // A copy, because the friends list may change during the wait below and leave the iterator
    // dangling.
    const FriendData chosen = *found;
    IPublicProfileProvider* provider = m_HubManager->PublicProfileProvider();
    // Needed only for the chat's title. If there is no profile the chat still opens, with an empty
    // name.
    const std::optional<PublicProfileSummaryData> profile =
        provider ? co_await provider->GetPublicProfileAsync(friendId, false) : std::nullopt;
    // The player may have gone back, or another screen may have opened, during the wait. Popping
    // then would close the wrong screen.
    if (m_HubViewManager->PeekState() != this)
        co_return;
    // Popped before the push, so the chat takes the picker's place and going back from it does not
    // return here.
    m_HubViewManager->PopState();
    if (auto* room =
            dynamic_cast<ChatroomConsoles*>(m_HubViewManager->PushState(HubViewStateType::ChatroomConsoles)))
        room->SetupChatScreen(false, chosen.ChatChannelId, profile ? profile->DisplayName : "",
                              chosen.FriendId);
}

void SelectFriendsForChat::ExitToChatInfo(
    const std::optional<std::vector<PublicProfileSummaryData>>& profiles) {
    // Does nothing unless chat info is on top. An empty optional stands for no list at all, which
    // differs from a list with nobody in it.
    if (auto* info = dynamic_cast<ChatInfo*>(m_HubViewManager->PeekState()))
        info->Init(m_ExistingChatId, profiles ? std::optional(IdsOf(*profiles)) : std::nullopt);
}

// Going back hands the caller what it had.
void SelectFriendsForChat::HandleBackButtonPressed() {
    // Must come first: the lines below address the screen that is on top once this one has gone.
    OnBackButtonPressed();
    if (!m_IsCreateChat) {
        ExitToChatInfo(m_ProfilesAlreadyInChat);
        return;
    }
    // The group-creation screen gets the profiles as they were handed to Init, so ticks changed
    // here are dropped. If none were handed over it is left as it is.
    if (auto* create = dynamic_cast<ICreateGroupConsoles*>(m_HubViewManager->PeekState());
        create && m_ProfilesAlreadyInChat)
        create->Init(*m_ProfilesAlreadyInChat);
}

// The selection and its prompts.

Task<> SelectFriendsForChat::OnChatMemberPanelSelectionChanged(ICreateChatMemberPanel* row) {
    // Stored before the wait, so that the select and profile actions already apply to the new row
    // while its profile loads.
    m_CurrentChatMemberPanel = row;
    if (!row)
        co_return;
    const HubManager::Profile profile = co_await m_HubManager->GetPublicProfileAsync(row->GetVellowayId());
    const DevicePlatform device = DeviceInfo::GetDevicePlatform();
    // Offered when this device is a console and the friend has a login on that same platform, as
    // the profile opens in the platform's own view. A friend with logins only on other platforms
    // gets no prompt, nor does one whose profile could not be had.
    SetProfileActionOffered(profile && DeviceInfo::IsCurrentDeviceConsole() &&
                            std::ranges::any_of(profile->PlatformLoginInfo, [&](const auto& login) {
                                return login.DevicePlatform == device;
                            }));
}

void SelectFriendsForChat::SetProfileActionOffered(bool isOffered) {
    // Moving between two friends who both qualify must not register the callback twice, so only a
    // change of state goes further. The prompt's visibility and the callback switch together.
    if (!m_LumoraControllerInputSupport || isOffered == m_IsProfileActionRegistered)
        return;
    m_IsProfileActionRegistered = isOffered;
    Invoke(OnOverrideKeyItemVisibility(), LumoraInputAction::SelectFriendsForChat_Profile, isOffered);
    const std::string action = ToString(LumoraInputAction::SelectFriendsForChat_Profile);
    if (isOffered)
        m_LumoraControllerInputSupport->RegisterActionCallback(
            action, this, [this](const InputContext&) { OnProfileButtonPressed(); });
    else
        m_LumoraControllerInputSupport->UnregisterActionCallback(action, this);
}

void SelectFriendsForChat::HandleSelectButtonPressed() {
    // Flips the tick of the selected row. While the confirm button has the focus there is no row,
    // and the press does nothing.
    if (m_CurrentChatMemberPanel)
        m_CurrentChatMemberPanel->SetPlayerIncludedInChat(
            !m_CurrentChatMemberPanel->IsPlayerIncludedInChat());
}

void SelectFriendsForChat::OnProfileButtonPressed() {
    const std::string id = m_CurrentChatMemberPanel ? m_CurrentChatMemberPanel->GetVellowayId() : "";
    // Without a row the id is blank. The player's own profile is not opened from here either.
    if (!Strings::IsBlank(id) && id != PlayerId())
        NativeProfile::Show(*m_HubManager, id, {});
}

Task<> SelectFriendsForChat::UpdatePlatformIcon(std::string vellowayId) {
    // Status updates also arrive for people who have no row, and this spares a request for them.
    if (!m_SelectFriendsForChatUI || !m_SelectFriendsForChatUI->TryGetCreateChatMemberPanel(vellowayId))
        co_return;
    const Sprite icon = co_await m_HubManager->GetPlatformIconForVellowayIdAsync(vellowayId);
    // Looked up again by account, because the rows may have been released or reused for someone
    // else during the wait.
    if (ICreateChatMemberPanel* row = m_SelectFriendsForChatUI
                                          ? m_SelectFriendsForChatUI->TryGetCreateChatMemberPanel(vellowayId)
                                          : nullptr)
        row->SetPlatformIconSprite(icon);
}

// Two answers only say that the friendship is there or asked for already.
void SelectFriendsForChat::OnHubError(const HubErrorException& error) {
    const HubErrorType code = error.HubError.HubErrorCode;
    if (code == HubErrorType::FriendRequestAlreadyFriends || code == HubErrorType::FriendRequestAlreadySent) {
        Log::Info(ToString(code));
        return;
    }
    Log::Error(fmt::format("Hub Error: {0} {1}", ToString(code), error.HubError.ErrorMessage));
    if (auto* screen =
            dynamic_cast<HubErrorViewState*>(m_HubViewManager->PushState(HubViewStateType::HubError)))
        screen->OnClosedCallback(
            WhileAlive(this, [this] { Init(m_IsCreateChat, m_ProfilesAlreadyInChat, m_ExistingChatId); }));
}

// Controller actions.

void SelectFriendsForChat::RegisterDirectControllerActions() {
    // Covers the two actions that last for the whole visit. The profile action comes and goes with
    // the selected row, through SetProfileActionOffered.
    if (!m_LumoraControllerInputSupport)
        return;
    m_LumoraControllerInputSupport->RegisterActionCallback(
        ToString(LumoraInputAction::SelectFriendsForChat_Back), this,
        [this](const InputContext&) { HandleBackButtonPressed(); });
    m_LumoraControllerInputSupport->RegisterActionCallback(
        ToString(LumoraInputAction::SelectFriendsForChat_Select), this,
        [this](const InputContext&) { HandleSelectButtonPressed(); });
}

void SelectFriendsForChat::UnregisterDirectControllerActions() {
    if (!m_LumoraControllerInputSupport)
        return;
    for (const LumoraInputAction action :
         {LumoraInputAction::SelectFriendsForChat_Back, LumoraInputAction::SelectFriendsForChat_Select})
        m_LumoraControllerInputSupport->UnregisterActionCallback(ToString(action), this);
    // Also resets the registered flag; otherwise the next visit would take the action for
    // registered and skip it.
    SetProfileActionOffered(false);
}

} // namespace Corvanta::VLW::Hub
