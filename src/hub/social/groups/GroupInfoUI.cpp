/*
 * Shows a group's name and member rows through the template's bindings and passes presses on as
 * events, making no decisions about the group itself. AddFriendPanel creates a row at once but
 * puts it into m_PanelCache only after its platform icon has been fetched, and the create button,
 * the member list and icon updates all work from that cache. ClearPanels raises m_RowsGeneration,
 * by which a row still waiting learns that it has been destroyed. ShowUI resets the name and lock,
 * so a caller fills the view after showing it.
 */
#include "hub/social/groups/GroupInfoUI.h"

#include "core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/widgets/ScrollList.h"
#include "hub/core/HubManager.h"
#include "hub/core/ui/UILayer.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {

CORVANTA_COMPONENT(GroupInfoUI)

UITools::BindingManager& GroupInfoUI::UI() const {
    return *Object().GetComponent<UITools::BindingManager>();
}

void GroupInfoUI::OnCreated() {
    // Buttons the template does not bind are skipped, which lets one class serve templates with
    // and without the optional ones.
    const auto bindButton = [&](std::string_view id, void (GroupInfoUI::*press)()) {
        if (UI().HasBinding(id))
            UI().SetButtonCallback(id, [this, press] { (this->*press)(); });
    };
    bindButton("BackButton", &GroupInfoUI::OnBackButtonPressedCB);
    bindButton("CreateButton", &GroupInfoUI::OnCreateButtonPressedCB);
    bindButton("EditButton", &GroupInfoUI::OnEditButtonPressedCB);
    // Cancel raises the same event as back, so a screen needs only one handler for both.
    bindButton("CancelButton", &GroupInfoUI::OnBackButtonPressedCB);
    bindButton("LeaveButton", &GroupInfoUI::OnLeaveButtonPressedCB);
    bindButton("AddMemberButton", &GroupInfoUI::OnAddMemberButtonPressedCB);
    // Each change of the text re-evaluates the create button, while the name is reported only when
    // editing ends.
    UI().SetInputFieldOnValueChangedCallback("GroupDescriptionText",
                                             [this](const std::string&) { OnInputValueChangedCB(); });
    UI().SetInputFieldOnEndEditCallback("GroupDescriptionText",
                                        [this](const std::string& text) { OnGroupNameEndEditCB(text); });
    if (UI().HasBinding("BackgroundPanel")) {
        const SceneObject background = UI().GetObject("BackgroundPanel");
        SafeAreaHelper::PositionDialog(background, UILayer::FullScreenOverlay);
        background.SetName("GroupInfoUI.BackgroundPanel");
    }
    const SceneObject panel = UI().GetObject("Panel");
    SafeAreaHelper::PositionDialog(panel, UILayer::SafeFullScreenOverlay);
    panel.SetName("GroupInfoUI.Panel");
    // The view starts hidden, and this call also brings the fields, the lock and the create button
    // to their starting state.
    ShowUI(false);
}

// The name, lock and spinner are reset both on showing and on hiding, so a name set before
// ShowUI(true) is lost. Rows are cleared only on hiding.
void GroupInfoUI::ShowUI(bool isShow) {
    UI().ShowSceneObject("Panel", isShow);
    if (UI().HasBinding("BackgroundPanel"))
        UI().ShowSceneObject("BackgroundPanel", isShow);
    UI().SetInputField("GroupDescriptionText", "");
    UI().SetTextField("GroupDescriptionReadOnlyText", "");
    SetUILockState(false);
    ShowMemberListBusySpinner(false);
    ApplyCreateButtonRule();
    if (!isShow)
        ClearPanels();
}

void GroupInfoUI::SetUILockState(bool isLocked) {
    m_IsUILocked = isLocked;
    // The create button is left out because the lock is just one of its conditions;
    // ApplyCreateButtonRule combines them, and has to run after m_IsUILocked is set.
    for (std::string_view id : {"CancelButton", "EditButton", "LeaveButton", "BackButton"})
        if (UI().HasBinding(id))
            UI().SetButtonInteractable(id, !isLocked);
    ApplyCreateButtonRule();
}

// Must run after any change to the name, the rows or the lock. With the name "Trio" and one
// counted row the button is off; a second row turns it on, unless the view is locked. A row still
// waiting for its icon does not count yet.
void GroupInfoUI::ApplyCreateButtonRule() {
    const bool hasName = !UI().GetInputField("GroupDescriptionText").value_or("").empty();
    UI().SetButtonInteractable("CreateButton", hasName && m_PanelCache.size() > 1 && !m_IsUILocked);
}

void GroupInfoUI::ShowButton(GroupInfoButtonType buttonType, bool isShow) {
    const auto id = [&]() -> std::string_view {
        switch (buttonType) {
        case GroupInfoButtonType::Leave: return "LeaveButton";
        case GroupInfoButtonType::Create: return "CreateButton";
        case GroupInfoButtonType::Edit: return "EditButton";
        case GroupInfoButtonType::Cancel: return "CancelButton";
        }
        return "";
    }();
    // Reached by a value outside the enum, such as a cast 4, or by a new enumerator without a case
    // above. It is logged and no button changes.
    if (id.empty()) {
        Log::Error("ERROR - button type not handled: " + std::to_string(static_cast<int>(buttonType)));
        return;
    }
    if (UI().HasBinding(id))
        UI().ShowSceneObject(id, isShow);
}

void GroupInfoUI::SetCreateMode(bool isCreate) {
    UI().SetTextLocKey("TitleText", isCreate ? "Lumora/Social/Groups/NewGroup/Title"
                                             : "Lumora/Social/Groups/GroupInfo/Title");
    // Only switches which of the two name displays is visible; their text is set by
    // SetGroupDescription.
    UI().ShowSceneObject("GroupNameEditParent", isCreate);
    UI().ShowSceneObject("GroupNameReadOnlyParent", !isCreate);
}

// Fills both the editable and the read-only name, so the text is right whichever one SetCreateMode
// shows.
void GroupInfoUI::SetGroupDescription(const std::string& groupName) {
    UI().SetInputField("GroupDescriptionText", groupName);
    UI().SetTextField("GroupDescriptionReadOnlyText", groupName);
}

// Reads the editable field, so it includes what the player has typed. Gives an empty string when
// the field has no value.
std::string GroupInfoUI::GetGroupDescription() const {
    return UI().GetInputField("GroupDescriptionText").value_or("");
}

// Pictures asked for by the rows cleared land nowhere.
void GroupInfoUI::ClearPanels() {
    // Raised before anything is destroyed. A row that began waiting at generation 4 finds 5 when
    // its icon arrives and gives up.
    ++m_RowsGeneration;
    for (AddToChatPanelBase* row : m_PanelCache.Values())
        row->Dispose();
    m_PanelCache.clear();
    // Also removes the rows that are still waiting for an icon, which are not in m_PanelCache and
    // so were missed by the loop above.
    for (SceneObject child : UI().GetObject("ScrollPanelContent").Children())
        child.Destroy();
    // A fresh manager forgets the cleared rows, which the old one still had as holders of
    // pictures.
    m_AvatarManager = UIAvatarManager();
    ApplyCreateButtonRule();
}

void GroupInfoUI::ShowMemberListBusySpinner(bool isShow) {
    UI().ShowSceneObject("MemberListBusySpinner", isShow);
}

// The parameters are copies, because the coroutine goes on using them after the wait, when the
// caller's objects may be gone.
Task<> GroupInfoUI::AddFriendPanel(std::string friendId, PublicProfileSummaryData profile,
                                   AddToChatPanelButtonType buttonType, bool isAddFriendOn,
                                   bool isInteractable) {
    const SceneObject made =
        Assets::LoadTemplate(AddToChatPanelBase::kTemplate).Instantiate(UI().GetObject("ScrollPanelContent"));
    AddToChatPanelBase* row = made.GetComponent<AddToChatPanelBase>();
    row->SetPanelFields(friendId, profile, buttonType, false, isAddFriendOn, isInteractable);
    // Taken before the wait, for comparison after it. If the numbers differ, ClearPanels has
    // destroyed the row and the pointer must not be touched.
    const int generation = m_RowsGeneration;
    const Sprite icon = m_HubManager
                            ? co_await m_HubManager->GetPlatformIconForVellowayIdAsync(profile.VellowayId)
                            : Sprite();
    // A clearing meanwhile has ended the row.
    if (generation != m_RowsGeneration)
        co_return;
    row->SetPlatformIconSprite(icon);
    // Connected only after the wait, so a row passes on no presses until its icon has come and it
    // is about to be counted.
    row->OnPlayerToggled().Add(
        [this](const std::string& key, bool isOn) { m_OnMemberToggled.Invoke(key, isOn); });
    row->OnAddFriend().Add(
        [this](const PublicProfileSummaryData& member) { m_OnAddFriendButtonPressed.Invoke(member); });
    m_AvatarManager.AddAvatarHolder(profile.Avatar, *row);
    // If the same id was added twice, the row that finishes later replaces the earlier one. The
    // old row must be disposed before the assignment, which overwrites the only pointer the cache
    // has to it.
    if (AddToChatPanelBase** earlier = m_PanelCache.Find(friendId); earlier && *earlier != row)
        (*earlier)->Dispose();
    m_PanelCache[friendId] = row;
    ApplyCreateButtonRule();
}

// Finds counted rows only; an unknown id is ignored. One row fewer can switch the create button
// off, hence the rule at the end.
void GroupInfoUI::RemoveFriendPanel(const std::string& friendId) {
    AddToChatPanelBase** row = m_PanelCache.Find(friendId);
    if (!row)
        return;
    (*row)->Dispose();
    m_PanelCache.erase(friendId);
    ApplyCreateButtonRule();
}

// Asks each row for its account instead of returning the cache keys, because the player's own row
// is stored under kOwnMemberRowKey and not under an account id.
std::vector<std::string> GroupInfoUI::GetGroupMembers() const {
    std::vector<std::string> ids;
    for (const AddToChatPanelBase* row : m_PanelCache.Values())
        ids.push_back(row->GetVellowayId());
    return ids;
}

void GroupInfoUI::RebuildLayout() {
    // The layout comes first: a normalised position relates to the size of the content, which the
    // new rows have changed.
    UI().RebuildLayout("ScrollPanelContent");
    if (auto* list = UI().GetObject("ScrollList").GetComponent<ScrollList>())
        list->SetNormalisedPosition({0, 1});
}

// A status for someone without a counted row is dropped, which saves fetching an icon that has no
// place to go.
void GroupInfoUI::FriendOnlineStatusUpdated(const std::string& vellowayId) {
    if (m_PanelCache.contains(vellowayId))
        UpdatePlatformIcon(vellowayId);
}

Task<> GroupInfoUI::UpdatePlatformIcon(std::string vellowayId) {
    if (!m_HubManager)
        co_return;
    const Sprite icon = co_await m_HubManager->GetPlatformIconForVellowayIdAsync(vellowayId);
    // Looked up after the wait and not before, since the row may have been cleared or replaced by
    // then. A new row for the same account can take the icon just as well, so no generation test
    // is needed.
    if (AddToChatPanelBase** row = m_PanelCache.Find(vellowayId))
        (*row)->SetPlatformIconSprite(icon);
}

void GroupInfoUI::SetAvatar(const std::string& avatarId, const Sprite& texture) {
    m_AvatarManager.SetAvatar(avatarId, texture);
}

void GroupInfoUI::Dispose() {
    // Done before the base class is disposed, because clearing still works through the template's
    // bindings. It also makes rows that are waiting for an icon give up.
    ClearPanels();
    LumoraUIBase::Dispose();
}

} // namespace Corvanta::VLW::Hub
