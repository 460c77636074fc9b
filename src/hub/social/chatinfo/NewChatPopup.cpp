/*
 * Runs a popup that lists friends as rows, with ticks while a chat is being created and plus
 * buttons or a group mark otherwise. AddFriendPanel makes the rows, and a toggle on one recounts
 * the selection to decide which buttons show. m_Rows keeps the list order while m_PanelCache finds
 * a row by account, so both must change together. Platform icons arrive after a wait in which the
 * popup may close, so a row is looked up again before its icon is set.
 */
#include "hub/social/chatinfo/NewChatPopup.h"

#include "hub/core/HubManager.h"
#include "hub/social/chat/IHubChatManager.h"
#include "hub/social/social/AddToChatPanelBase.h"
#include "ui/bindings/BindingManager.h"

#include <algorithm>

namespace Corvanta::VLW::Hub {
namespace {

// Rows name their friend to the popup by the cache's key; the id they report names no one.
constexpr std::string_view kRequestId = "NewChatPopup.Row";

} // namespace

// The popup.

CORVANTA_COMPONENT(NewChatPopup)

UITools::BindingManager& NewChatPopup::UI() const {
    return *Object().GetComponent<UITools::BindingManager>();
}

void NewChatPopup::OnCreated() {
    HubPopupBase::OnCreated();
    UI().SetButtonCallback("CreateChatButton", [this] { OnCreateChatButtonPressedCB(); });
    UI().SetButtonCallback("CreateGroupButton", [this] { OnCreateGroupButtonPressedCB(); });
    UI().SetButtonCallback("DoneButton", [this] { OnDoneButtonPressedCB(); });
    UI().SetButtonCallback("CloseButton", [this] { OnBackButtonPressedCB(); });
    ShowUI(false);
}

// Closing always empties the popup, so that every opening starts from no rows.
void NewChatPopup::ShowUI(bool isShow) {
    // Closing a popup that isn't open skips the base class but still empties the rows and resets
    // the mode, so a repeated close does no harm.
    if (isShow || IsOpen())
        HubPopupBase::ShowUI(isShow);
    if (isShow) {
        SetCreateButtonStates();
        return;
    }
    m_IsCreatingChat = false;
    ClearPanels();
}

void NewChatPopup::OnEnter(bool isResume) {
    HubPopupBase::OnEnter(isResume);
    // Paired with the removal in OnExit, so status changes are followed only while the popup is
    // entered. Without a chat manager the icons just aren't refreshed.
    if (IHubChatManager* chat = m_HubManager ? m_HubManager->ChatManager() : nullptr)
        chat->OnFriendOnlineStatusUpdated().Add(this, &NewChatPopup::OnFriendOnlineStatusUpdated);
}

// Whoever takes the popup off the stack closes it.
void NewChatPopup::OnExit() {
    if (IHubChatManager* chat = m_HubManager ? m_HubManager->ChatManager() : nullptr)
        chat->OnFriendOnlineStatusUpdated().Remove(this, &NewChatPopup::OnFriendOnlineStatusUpdated);
    HubPopupBase::OnExit();
    m_IsCreatingChat = false;
    ClearPanels();
}

void NewChatPopup::SetTitleText(const std::string& titleTerm, const std::string& bodyTerm) {
    UI().SetTextLocField("TitleText", titleTerm);
    UI().SetTextLocField("InfoText", bodyTerm);
}

void NewChatPopup::ClearPanels() {
    // The list is emptied before the rows are disposed, so code that runs during a Dispose finds
    // no half-cleared list.
    for (AddToChatPanelBase* row : std::exchange(m_Rows, {}))
        row->Dispose();
    for (SceneObject child : UI().GetObject("ScrollPanelContent").Children())
        child.Destroy();
    m_PanelCache.clear();
    // The old manager was given references to the rows destroyed above, so it is replaced along
    // with them.
    m_AvatarManager = UIAvatarManager();
}

Task<> NewChatPopup::AddFriendPanel(PublicProfileSummaryData profile, bool isInGroup) {
    const SceneObject made =
        Assets::LoadTemplate(AddToChatPanelBase::kTemplate).Instantiate(UI().GetObject("ScrollPanelContent"));
    AddToChatPanelBase* row = made.GetComponent<AddToChatPanelBase>();
    if (!row)
        co_return;
    // A new account gives null here. For an account already listed, the new row takes over the
    // cache entry and the earlier one leaves the list, so a friend has one row, now at the end.
    if (AddToChatPanelBase* earlier = std::exchange(m_PanelCache[profile.VellowayId], row)) {
        std::erase(m_Rows, earlier);
        earlier->Dispose();
    }
    m_Rows.push_back(row);
    using enum AddToChatPanelButtonType;
    // Creating a chat wins over membership: a friend with isInGroup set still gets a tick. The
    // mode is read once here, so it must be set before rows are added.
    const AddToChatPanelButtonType type = m_IsCreatingChat ? TickToggle
                                          : isInGroup      ? AlreadyInGroup
                                                           : PlusButton;
    row->SetPanelFields(std::string(kRequestId), profile, type, isInGroup, false, false);
    const Sprite icon = m_HubManager
                            ? co_await m_HubManager->GetPlatformIconForVellowayIdAsync(profile.VellowayId)
                            : Sprite();
    // The popup may have been closed, and the row destroyed, meanwhile.
    if (std::ranges::find(m_Rows, row) == m_Rows.end())
        co_return;
    // Past the check above the row is known to be listed; until then its pointer is only compared,
    // not followed.
    row->SetPlatformIconSprite(icon);
    row->OnPlayerToggled().Add(this, &NewChatPopup::OnRowToggled);
    m_AvatarManager.AddAvatarHolder(profile.Avatar, *row);
    // The row may already be selected, so the buttons are counted again.
    SetCreateButtonStates();
}

void NewChatPopup::SetAvatar(const std::string& avatarId, const Sprite& texture) {
    m_AvatarManager.SetAvatar(avatarId, texture);
}

std::vector<std::string> NewChatPopup::GetSelectedFriends() const {
    std::vector<std::string> selected;
    for (const AddToChatPanelBase* row : m_Rows)
        if (row->IsPlayerSelected())
            selected.push_back(row->Profile().VellowayId);
    return selected;
}

void NewChatPopup::OnRowToggled(const std::string& requestId, bool isOn) {
    // Listeners run first, so the count below includes any selection they change.
    m_OnPlayerToggled.Invoke(requestId, isOn);
    SetCreateButtonStates();
}

void NewChatPopup::SetCreateButtonStates() {
    const auto selected =
        std::ranges::count_if(m_Rows, [](const AddToChatPanelBase* row) { return row->IsPlayerSelected(); });
    // While creating, no selection shows the chat button disabled, one enables it, and two or more
    // swap it for the group button. Otherwise only the done button of these three shows.
    UI().ShowSceneObject("CreateChatButton", m_IsCreatingChat && selected < 2);
    UI().SetButtonInteractable("CreateChatButton", selected == 1);
    UI().ShowSceneObject("CreateGroupButton", m_IsCreatingChat && selected >= 2);
    UI().ShowSceneObject("DoneButton", !m_IsCreatingChat);
}

void NewChatPopup::OnFriendOnlineStatusUpdated(const std::string& vellowayId, const FriendOnlineStatus&) {
    // The new status isn't used itself; it is a cue to fetch the icon again for a listed friend.
    if (m_PanelCache.contains(vellowayId))
        UpdatePlatformIcon(vellowayId);
}

// The id is taken by value because the caller's string may be gone before the icon arrives.
Task<> NewChatPopup::UpdatePlatformIcon(std::string vellowayId) {
    if (!m_HubManager)
        co_return;
    const Sprite icon = co_await m_HubManager->GetPlatformIconForVellowayIdAsync(vellowayId);
    // Looked up after the wait, since the row may have been replaced or cleared meanwhile; the
    // icon then goes to the current row or nowhere.
    const auto found = m_PanelCache.find(vellowayId);
    if (found != m_PanelCache.end())
        found->second->SetPlatformIconSprite(icon);
}

} // namespace Corvanta::VLW::Hub
