/*
 * Keeps the future members in m_Profiles and draws the create-group screen for controllers from
 * that list. Lists come in through Init, which puts the player first, stores them and fills the
 * view only while this screen is on top; a confirmed removal and a closed error screen lead back
 * to it. Entry attaches the view's events and, on a console, the controller actions; exit takes
 * both away, suspension just the actions. The focused row decides what the select and profile
 * actions work on. Creation goes through the name filter, then the server, and ends in a pop or
 * the error screen.
 */
#include "hub/social/groups/CreateGroupConsoles.h"

#include "core/Log.h"
#include "hub/accounts/profile/IPublicProfileProvider.h"
#include "hub/core/HubManager.h"
#include "hub/core/ILumoraControllerInputSupport.h"
#include "hub/core/audio/HubSounds.h"
#include "hub/core/input/LumoraInputAction.h"
#include "hub/core/platform/LumoraScriptingDefineChecker.h"
#include "hub/core/platform/ProfanityFilter.h"
#include "hub/core/screens/HubErrorViewState.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/screens/NativeProfile.h"
#include "hub/core/ui/LumoraPopupArgs.h"
#include "hub/core/ui/UILayer.h"
#include "hub/core/values/HubError.h"
#include "hub/social/chatinfo/ChatManagementUI.h"
#include "hub/social/chatinfo/SelectFriendsForChat.h"
#include "hub/social/groups/HubGroupsManager.h"
#include "hub/social/groups/RemoveGroupMemberPopup.h"

#include <algorithm>

namespace Corvanta::VLW::Hub {
namespace {

using enum LumoraInputAction;
using Lumora::Infrastructure::ProfanityFilteringContext;

// Has to name the same actions as the table in RegisterDirectControllerActions: one registered
// there but absent here would stay registered after exit or suspension.
constexpr LumoraInputAction kActions[] = {CreateGroupConsoles_Back, CreateGroupConsoles_Select,
                                          CreateGroupConsoles_Profile};

bool IsConsole() {
    return LumoraScriptingDefineChecker::IsTargetingConsolePlatform();
}

} // namespace

void CreateGroupConsoles::OnAwake() {
    HubViewState::OnAwake();
    m_ChatManagementUI = InstantiateUI<ChatManagementUI>(true);
    m_RemoveGroupMemberPopupUI = InstantiateUI<RemoveGroupMemberPopup>(true, UILayer::SafeFullScreenOverlay);
    if (m_RemoveGroupMemberPopupUI)
        m_RemoveGroupMemberPopupUI->Object().SetName("CreateGroupConsoles.RemoveGroupMemberPopupUI");
}

void CreateGroupConsoles::OnEnter(bool isResume) {
    HubViewState::OnEnter(isResume);
    if (!m_ChatManagementUI)
        return;
    // The view is not shown here. Init shows it once there are members to fill it with.
    Subscribe(true);
    m_HubViewManager->ToggleTopBarVisibility(false);
    if (IsConsole())
        RegisterDirectControllerActions();
}

// Entry and exit subscribe and unsubscribe the same handlers.
void CreateGroupConsoles::Subscribe(bool isSubscribing) {
    const auto each = [&](auto& event, auto method) {
        if (isSubscribing)
            event.Add(this, method);
        else
            event.Remove(this, method);
    };
    each(m_ChatManagementUI->OnCreateChatButtonPressed(), &CreateGroupConsoles::Create);
    each(m_ChatManagementUI->OnAddUserToChatButtonPressed(), &CreateGroupConsoles::OnAddUserRequested);
    each(m_ChatManagementUI->OnRemoveUserFromChatButtonPressed(),
         &CreateGroupConsoles::OnRemoveUserRequested);
    each(m_ChatManagementUI->OnChatMemberSelectionChanged(), &CreateGroupConsoles::OnMemberFocusChanged);
    if (!m_RemoveGroupMemberPopupUI)
        return;
    // The popup has single function slots in place of events, so detaching means assigning an
    // empty function. Without that, a slot would still hold a call into a screen already left.
    m_RemoveGroupMemberPopupUI->m_OnRemoveButtonPressed =
        isSubscribing
            ? WhileAlive(this,
                         [this](const PublicProfileSummaryData& profile) { OnRemoveConfirmed(profile); })
            : std::function<void(const PublicProfileSummaryData&)>();
    m_RemoveGroupMemberPopupUI->m_OnCancelButtonPressed =
        isSubscribing ? WhileAlive(this, [this] { OnRemoveCancelled(); }) : std::function<void()>();
}

void CreateGroupConsoles::OnExit() {
    HubViewState::OnExit();
    if (!m_ChatManagementUI)
        return;
    Subscribe(false);
    m_HubViewManager->ToggleTopBarVisibility(true);
    if (IsConsole())
        UnregisterDirectControllerActions();
    m_ChatManagementUI->ShowUI(false);
}

// Suspension gives up just the controller actions, so that another screen can take the buttons.
// The view's events stay attached until OnExit.
void CreateGroupConsoles::OnSuspend() {
    HubViewState::OnSuspend();
    if (IsConsole())
        UnregisterDirectControllerActions();
}

void CreateGroupConsoles::OnResume() {
    HubViewState::OnResume();
    if (IsConsole())
        RegisterDirectControllerActions();
}

void CreateGroupConsoles::OnBackButtonPressed() {
    HubViewState::OnBackButtonPressed();
    PlayHubSfx(m_HubManager, "Hub_Button_Negative");
}

void CreateGroupConsoles::OnDestroy() {
    HubViewState::OnDestroy();
    if (m_ChatManagementUI)
        m_ChatManagementUI->Object().Destroy();
    if (m_RemoveGroupMemberPopupUI)
        m_RemoveGroupMemberPopupUI->Dispose();
    // Code that resumes after a wait checks these pointers, so they must not outlive the objects.
    // The focused row belonged to the view just destroyed and is cleared with it.
    m_ChatManagementUI = nullptr;
    m_RemoveGroupMemberPopupUI = nullptr;
    m_CurrentChatMemberPanel = nullptr;
}

void CreateGroupConsoles::RegisterDirectControllerActions() {
    if (!m_LumoraControllerInputSupport)
        return;
    const std::pair<LumoraInputAction, std::function<void()>> actions[] = {
        {CreateGroupConsoles_Back, [this] { OnBackButtonPressed(); }},
        {CreateGroupConsoles_Select, [this] { OnSelectAction(); }},
        {CreateGroupConsoles_Profile, [this] { OnProfileAction(); }},
    };
    // The callback is captured by copy because the table is a local array, gone when this method
    // returns, while the registered action is called later.
    for (const auto& [action, callback] : actions)
        m_LumoraControllerInputSupport->RegisterActionCallback(
            ToString(action), this, [callback](const InputContext&) { callback(); });
}

void CreateGroupConsoles::UnregisterDirectControllerActions() {
    if (!m_LumoraControllerInputSupport)
        return;
    for (const LumoraInputAction action : kActions)
        m_LumoraControllerInputSupport->UnregisterActionCallback(ToString(action), this);
}

// The members.

Task<> CreateGroupConsoles::Init(std::vector<std::string> vellowayIds) {
    // Without a provider the members held so far stay as they are.
    IPublicProfileProvider* provider = m_HubManager->PublicProfileProvider();
    if (!provider)
        co_return;
    const OrderedMap<std::string, PublicProfileSummaryData> profiles =
        co_await provider->GetPublicProfilesAsync(vellowayIds, false);
    Init(profiles.Values());
}

// False for everyone while no player profile is held, so no row then counts as the player's own.
bool CreateGroupConsoles::IsOwn(const std::string& vellowayId) const {
    const HubPlayerProfile* player = m_HubManager->PlayerProfile();
    return player && player->VellowayId == vellowayId;
}

// The player is a member once, first, whoever built the list.
void CreateGroupConsoles::Init(std::vector<PublicProfileSummaryData> profiles) {
    const HubPlayerProfile* player = m_HubManager->PlayerProfile();
    if (player) {
        // All entries of the player are erased before one is put in front. With own id 7, the list
        // 9, 7, 8, 7 becomes 7, 9, 8, and a list without 7 gains it.
        std::erase_if(profiles, [&](const PublicProfileSummaryData& each) { return IsOwn(each.VellowayId); });
        // When no public profile is held, an empty one stands in. It still gets the player's id,
        // which is what IsOwn compares.
        PublicProfileSummaryData own = m_HubManager->GetPublicProfile().value_or(PublicProfileSummaryData());
        own.VellowayId = player->VellowayId;
        profiles.insert(profiles.begin(), own);
    }
    m_Profiles = profiles;
    // The list is stored in any case, but the view is filled and shown only while this screen is
    // on top, so it does not appear under or over another one.
    IHubViewState* top = m_HubViewManager->PeekState();
    if (m_ChatManagementUI && top && top->StateType() == HubViewStateType::CreateGroupConsoles) {
        m_ChatManagementUI->Init(true, m_Profiles, "");
        m_ChatManagementUI->ShowUI(true);
    }
    FocusDefaultRow();
}

void CreateGroupConsoles::FocusDefaultRow() {
    // Has to run again after rows are removed or rebuilt, because the pointer held may be to a row
    // that is gone. The row is remembered even without controller support; only the selection in
    // the scene is then left out.
    m_CurrentChatMemberPanel =
        m_ChatManagementUI ? m_ChatManagementUI->GetDefaultSelectionChatMemberPanel() : nullptr;
    if (m_CurrentChatMemberPanel && m_LumoraControllerInputSupport)
        m_LumoraControllerInputSupport->SelectSceneObject(m_CurrentChatMemberPanel->RowSceneObject());
}

void CreateGroupConsoles::OnAddUserRequested() {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    // The selection screen gets the current members, the player included.
    if (auto* select = dynamic_cast<ISelectFriendsForChat*>(
            m_HubViewManager->PushState(HubViewStateType::SelectFriendsForChat)))
        select->Init(true, m_Profiles, "");
}

// Dropping a member, after asking.

void CreateGroupConsoles::OnRemoveUserRequested(const std::string& vellowayId) {
    PlayHubSfx(m_HubManager, "Hub_Toggle_Off");
    // An id that is not in the list ends here, after the sound, and no popup opens.
    const auto found = std::ranges::find(m_Profiles, vellowayId, &PublicProfileSummaryData::VellowayId);
    if (found == m_Profiles.end() || !m_RemoveGroupMemberPopupUI)
        return;
    const PublicProfileSummaryData profile = *found;
    m_RemoveGroupMemberPopupUI->ShowUI(true);
    m_RemoveGroupMemberPopupUI->SetPlayerProfileInfo(profile);
    // The callback is bound to the popup it writes to, not to this screen. The id goes along with
    // the picture, as the popup may show another member by the time it arrives.
    m_HubManager->RequestAvatarUpdate(
        profile.Avatar, WhileAlive(m_RemoveGroupMemberPopupUI,
                                   [popup = m_RemoveGroupMemberPopupUI](std::string id, Sprite picture) {
                                       popup->SetAvatar(id, picture);
                                   }));
}

// The row of the member confirmed goes, whichever row has the focus: the view may ask for any of them.
void CreateGroupConsoles::OnRemoveConfirmed(const PublicProfileSummaryData& profile) {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    // Copied first: the profile is a reference held by the caller, and the popup is hidden before
    // the id is used again.
    const std::string removed = profile.VellowayId;
    m_RemoveGroupMemberPopupUI->ShowUI(false);
    std::erase_if(m_Profiles,
                  [&](const PublicProfileSummaryData& each) { return each.VellowayId == removed; });
    m_ChatManagementUI->RemoveChatMemberPanel(removed);
    if (IsConsole())
        FocusDefaultRow();
    // Stores and draws the shortened list anew. Init takes its argument by value, so passing the
    // very field it overwrites does not disturb the data.
    Init(m_Profiles);
}

void CreateGroupConsoles::OnRemoveCancelled() {
    PlayHubSfx(m_HubManager, "Hub_Button_Invalid");
    m_RemoveGroupMemberPopupUI->ShowUI(false);
    if (IsConsole())
        FocusDefaultRow();
}

void CreateGroupConsoles::OnMemberFocusChanged(IEditChatMemberPanel* row, bool isSelected) {
    // No row means the focus has left the members, so the select key gets its general label back
    // and is visible again, even if the player's own row had hidden it.
    if (!row) {
        m_CurrentChatMemberPanel = nullptr;
        Invoke(OnOverrideKeyItemLabel(), CreateGroupConsoles_Select, std::string("Lumora/Inputs/Select"));
        Invoke(OnOverrideKeyItemVisibility(), CreateGroupConsoles_Select, true);
        return;
    }
    // Losing the focus changes nothing by itself. When it moves from one row to another, the new
    // row is therefore current whichever of the two events comes first.
    if (!isSelected)
        return;
    m_CurrentChatMemberPanel = row;
    Invoke(OnOverrideKeyItemLabel(), CreateGroupConsoles_Select, std::string("Lumora/Inputs/Remove"));
    // Hidden on the player's own row, which OnSelectAction refuses to remove. With own id 7,
    // focusing 9 offers the removal and focusing 7 hides the key.
    Invoke(OnOverrideKeyItemVisibility(), CreateGroupConsoles_Select, !IsOwn(row->GetVellowayId()));
}

void CreateGroupConsoles::OnSelectAction() {
    if (m_CurrentChatMemberPanel && !IsOwn(m_CurrentChatMemberPanel->GetVellowayId()))
        OnRemoveUserRequested(m_CurrentChatMemberPanel->GetVellowayId());
}

void CreateGroupConsoles::OnProfileAction() {
    if (!m_CurrentChatMemberPanel)
        return;
    const std::string id = m_CurrentChatMemberPanel->GetVellowayId();
    // An empty id, or one of spaces and tabs alone, has no character outside the set and yields
    // npos, so no profile is opened for it. The player's own row opens none either.
    if (id.find_first_not_of(" \t") == std::string::npos || IsOwn(id))
        return;
    NativeProfile::Show(*m_HubManager, id, {});
}

// Founding the group.

Task<> CreateGroupConsoles::OnCreateGroupRequested(std::string groupName,
                                                   std::vector<std::string> memberIds) {
    // A missing filter lets every name through. A refused name returns before the lock, so the
    // view can still be used to change it.
    auto* filter = m_HubManager->ProfanityFilter();
    if (filter && co_await filter->IsBadWordAsync(groupName, ProfanityFilteringContext::Chat)) {
        m_HubViewManager->LumoraPopup().Open(TextPopups::NameInvalid());
        co_return;
    }
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    // Locked while the server works, so that a second press does not start another creation. Only
    // a failure unlocks it; success leaves the screen.
    if (m_ChatManagementUI)
        m_ChatManagementUI->SetUILockState(true);
    try {
        co_await m_HubManager->GroupsManager().CreateNewGroupAsync(groupName, "", memberIds);
    } catch (const HubErrorException& error) {
        Log::Info("CreateGroupConsole::OnCreateGroupError: " + error.HubError.ErrorMessage);
        if (m_ChatManagementUI)
            m_ChatManagementUI->SetUILockState(false);
        // The members are drawn again when the error screen closes, not now: that screen is on top
        // at this point, and Init would leave the view alone. The failed creation did not touch
        // m_Profiles, so the same members return.
        if (auto* screen =
                dynamic_cast<HubErrorViewState*>(m_HubViewManager->PushState(HubViewStateType::HubError)))
            screen->OnClosedCallback(WhileAlive(this, [this, screen] {
                screen->OnClosedCallback({});
                Init(m_Profiles);
            }));
        co_return;
    }
    m_HubViewManager->PopState();
}

} // namespace Corvanta::VLW::Hub
