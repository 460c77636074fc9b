/*
 * Runs the create-group form as a view state: the view holds the rows and the name, and this class
 * moves data between it, the friend picker, the profile provider and the server. Ids chosen in the
 * picker go to AddMembers, which remembers them in m_SelectedFriends and rebuilds the rows once
 * the profiles came. Dropping a member takes the row out of the view alone, and creation sends the
 * ids the view holds at that time. Without a view, entry and exit stop after the base call.
 */
#include "hub/social/groups/CreateGroup.h"

#include "core/Log.h"
#include "core/data/Sorting.h"
#include "hub/accounts/profile/IPublicProfileProvider.h"
#include "hub/core/HubManager.h"
#include "hub/core/audio/HubSounds.h"
#include "hub/core/platform/ProfanityFilter.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/ui/LumoraPopupArgs.h"
#include "hub/core/ui/UILayer.h"
#include "hub/core/values/HubError.h"
#include "hub/social/chatinfo/NewChatPopup.h"
#include "hub/social/groups/AddToGroupPicker.h"
#include "hub/social/groups/GroupInfoUI.h"
#include "hub/social/groups/GroupMemberRows.h"
#include "hub/social/groups/HubGroupsManager.h"
#include "hub/social/social/INewChatPopup.h"

namespace Corvanta::VLW::Hub {

using Lumora::Infrastructure::ProfanityFilteringContext;

void CreateGroup::OnAwake() {
    HubViewState::OnAwake();
    m_GroupInfoUI = InstantiateUI<GroupInfoUI>(false);
    m_NewChatPopupUI = InstantiateUI<NewChatPopup>(true, UILayer::SafeFullScreenOverlay);
    // The helper keeps a reference to the popup, so it is made only when there is one. Otherwise
    // it stays null and the add button just plays its sound.
    if (m_NewChatPopupUI)
        m_AddToGroupPicker = std::make_unique<AddToGroupPicker>(*m_NewChatPopupUI, *m_HubManager);
}

void CreateGroup::OnEnter(bool isResume) {
    HubViewState::OnEnter(isResume);
    if (!m_GroupInfoUI)
        return;
    Subscribe(true);
    m_GroupInfoUI->ShowUI(true);
    m_GroupInfoUI->ShowButton(GroupInfoButtonType::Leave, false);
    m_GroupInfoUI->ShowButton(GroupInfoButtonType::Create, true);
    m_GroupInfoUI->ShowButton(GroupInfoButtonType::Edit, false);
    m_GroupInfoUI->ShowButton(GroupInfoButtonType::Cancel, true);
    m_GroupInfoUI->SetCreateMode(true);
    m_GroupInfoUI->SetUILockState(false);
    m_HubViewManager->ToggleTopBarVisibility(false);
    // Only a resume refills the rows, from the ids last given to AddMembers.
    if (isResume)
        AddMembers(m_SelectedFriends);
}

// Entry and exit subscribe and unsubscribe the same handlers.
void CreateGroup::Subscribe(bool isSubscribing) {
    // Generic because the events differ in type. Remove has to get the same object and method as
    // Add did, which sharing one list guarantees.
    const auto each = [&](auto& event, auto method) {
        if (isSubscribing)
            event.Add(this, method);
        else
            event.Remove(this, method);
    };
    each(m_GroupInfoUI->OnAddMemberButtonPressed(), &CreateGroup::OnAddMemberButtonPressed);
    each(m_GroupInfoUI->OnBackButtonPressed(), &CreateGroup::Back);
    each(m_GroupInfoUI->OnCreateGroupButtonPressed(), &CreateGroup::Create);
    each(m_GroupInfoUI->OnMemberToggled(), &CreateGroup::OnMemberToggled);
    if (m_NewChatPopupUI) {
        each(m_NewChatPopupUI->OnDoneButtonPressed(), &CreateGroup::OnPickerDone);
        each(m_NewChatPopupUI->OnPlayerToggled(), &CreateGroup::OnPickerRowToggled);
    }
}

void CreateGroup::OnExit() {
    HubViewState::OnExit();
    if (!m_GroupInfoUI)
        return;
    Subscribe(false);
    m_GroupInfoUI->ShowUI(false);
    m_HubViewManager->ToggleTopBarVisibility(true);
}

void CreateGroup::OnDestroy() {
    HubViewState::OnDestroy();
    // The helper goes before the popup it refers to.
    m_AddToGroupPicker.reset();
    if (m_GroupInfoUI)
        m_GroupInfoUI->Object().Destroy();
    m_GroupInfoUI = nullptr;
    if (auto* popup = dynamic_cast<NewChatPopup*>(m_NewChatPopupUI))
        popup->Dispose();
    m_NewChatPopupUI = nullptr;
}

void CreateGroup::OnBackButtonPressed() {
    HubViewState::OnBackButtonPressed();
    PlayHubSfx(m_HubManager, "Hub_Button_Negative");
}

// The members: the player, then the friends by name, byte by byte.
Task<> CreateGroup::AddMembers(std::vector<std::string> vellowayIds) {
    // Remembered before the view is checked, so the choice is kept even when no rows can be built.
    m_SelectedFriends = vellowayIds;
    if (!m_GroupInfoUI)
        co_return;
    m_GroupInfoUI->ClearPanels();
    const std::string ownId = GroupMemberRows::AddOwn(*m_GroupInfoUI, *m_HubManager);
    IPublicProfileProvider* provider = m_HubManager->PublicProfileProvider();
    if (!provider)
        co_return;
    std::vector<PublicProfileSummaryData> profiles =
        (co_await provider->GetPublicProfilesAsync(vellowayIds, false)).Values();
    // OnDestroy may have cleared the view during the wait.
    if (!m_GroupInfoUI)
        co_return;
    StableSort(profiles, &PublicProfileSummaryData::DisplayName);
    // The player already has the first row. With own id 7 and ids 7 and 9, the rows are 7 and 9,
    // not 7, 7 and 9.
    for (const PublicProfileSummaryData& profile : profiles)
        if (profile.VellowayId != ownId)
            GroupMemberRows::AddMember(*m_GroupInfoUI, *m_HubManager, profile, false, false);
}

// Adding: the picker shows every friend, those in the list already ticked, and its choice replaces the list.

void CreateGroup::OnAddMemberButtonPressed() {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    // The ticks come from the rows shown and not from m_SelectedFriends, so a member dropped from
    // the view is not ticked.
    if (m_AddToGroupPicker)
        m_AddToGroupPicker->Open([this] { return m_GroupInfoUI->GetGroupMembers(); });
}

void CreateGroup::OnPickerDone() {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    const std::vector<std::string> selected = m_NewChatPopupUI->GetSelectedFriends();
    m_NewChatPopupUI->ShowPopup(false);
    AddMembers(selected);
}

void CreateGroup::OnPickerRowToggled(const std::string&, bool isOn) {
    PlayHubSfx(m_HubManager, isOn ? "Hub_Button_Positive" : "Hub_Button_Negative");
}

// The chosen friends stay remembered, so a member dropped here comes back with the next rebuild.
void CreateGroup::OnMemberToggled(const std::string& vellowayId, bool isOn) {
    PlayHubSfx(m_HubManager, isOn ? "Hub_Toggle_On" : "Hub_Toggle_Off");
    m_GroupInfoUI->RemoveFriendPanel(vellowayId);
}

Task<> CreateGroup::OnCreateGroupButtonPressed() {
    const std::string name = m_GroupInfoUI->GetGroupDescription();
    auto* filter = m_HubManager->ProfanityFilter();
    // Without a filter every name passes. A bad name returns before the lock is set, so the form
    // stays open for another name.
    const bool isBad = filter && co_await filter->IsBadWordAsync(name, ProfanityFilteringContext::Chat);
    if (isBad) {
        m_HubViewManager->LumoraPopup().Open(TextPopups::NameInvalid());
        co_return;
    }
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    // Read after the filter has answered, so a member dropped during that wait is not sent.
    const std::vector<std::string> members = m_GroupInfoUI->GetGroupMembers();
    // Locked while the server works: a second press would found a second group.
    m_GroupInfoUI->SetUILockState(true);
    try {
        co_await m_HubManager->GroupsManager().CreateNewGroupAsync(name, "", members);
    } catch (const HubErrorException& error) {
        Log::Info("OnCreateGroupError: " + error.HubError.ErrorMessage);
        // Unlocked before the error screen covers the form, so that it can be used again on
        // return.
        if (m_GroupInfoUI)
            m_GroupInfoUI->SetUILockState(false);
        m_HubViewManager->PushState(HubViewStateType::HubError);
        co_return;
    }
    m_HubViewManager->PopState();
}

} // namespace Corvanta::VLW::Hub
