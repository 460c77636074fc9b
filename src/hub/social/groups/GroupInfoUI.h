#pragma once

#include "core/async/Task.h"
#include "hub/core/events/HubEvent.h"
#include "hub/core/ui/LumoraUIBase.h"
#include "hub/core/ui/UIAvatarManager.h"
#include "hub/core/values/Profiles.h"
#include "hub/social/social/AddToChatPanelBase.h"

#include <string>
#include <vector>

namespace Corvanta::UITools {
class BindingManager;
}

namespace Corvanta::VLW::Hub {

/// The key of the player's own row among the members: no account has an empty id.
inline constexpr std::string_view kOwnMemberRowKey = "";

/// The buttons of the group view that a screen shows or hides.
enum class GroupInfoButtonType { Leave = 0, Create = 1, Edit = 2, Cancel = 3 };

/// A group's name and members, to look at or, in create mode, to found it with a name typed in.
class IGroupInfoUI {
public:
    virtual ~IGroupInfoUI() = default;

    virtual Event<>& OnBackButtonPressed() = 0;
    virtual Event<>& OnCreateGroupButtonPressed() = 0;
    virtual Event<>& OnEditGroupButtonPressed() = 0;
    /// With the name field's text.
    virtual Event<const std::string&>& OnEditGroupNameButtonPressed() = 0;
    virtual Event<>& OnLeaveGroupButtonPressed() = 0;
    virtual Event<>& OnAddMemberButtonPressed() = 0;
    /// A member row's control: the row's key and whether it is now on.
    virtual Event<const std::string&, bool>& OnMemberToggled() = 0;
    virtual Event<const PublicProfileSummaryData&>& OnAddFriendButtonPressed() = 0;

    virtual void SetUILockState(bool isLocked) = 0;
    /// The editable name when creating, the name as text otherwise.
    virtual void SetCreateMode(bool isCreate) = 0;
    virtual void ShowButton(GroupInfoButtonType buttonType, bool isShow) = 0;
    virtual void SetGroupDescription(const std::string& groupName) = 0;
    virtual void ClearPanels() = 0;
    virtual void ShowMemberListBusySpinner(bool isShow) = 0;
    /// The row shows at once and counts once its platform's mark has been looked up.
    virtual Task<> AddFriendPanel(std::string friendId, PublicProfileSummaryData profile,
                                  AddToChatPanelButtonType buttonType, bool isAddFriendOn,
                                  bool isInteractable) = 0;
    virtual void RebuildLayout() = 0;
    virtual void FriendOnlineStatusUpdated(const std::string& vellowayId) = 0;
};

/// Its template, "Hub_GroupInfoUI", binds "Panel", "TitleText", "ScrollList" with "ScrollPanelContent",
/// "LeaveButton", "CreateButton", "GroupDescriptionText" (a field, which holds the group's name),
/// "GroupDescriptionReadOnlyText", "GroupNameEditParent", "GroupNameReadOnlyParent", "AddMemberButton" and
/// "MemberListBusySpinner"; it may bind "EditButton", "CancelButton", "BackButton" and "BackgroundPanel".
///
/// The create button is usable while a name is typed (spaces count: the filter judges names), more than
/// the player's own row counts, and the view is unlocked.
class GroupInfoUI : public LumoraUIBase, public IGroupInfoUI, public IAvatarHolder {
public:
    Event<>& OnBackButtonPressed() override { return m_OnBackButtonPressed; }
    Event<>& OnCreateGroupButtonPressed() override { return m_OnCreateGroupButtonPressed; }
    Event<>& OnEditGroupButtonPressed() override { return m_OnEditGroupButtonPressed; }
    Event<const std::string&>& OnEditGroupNameButtonPressed() override {
        return m_OnEditGroupNameButtonPressed;
    }
    Event<>& OnLeaveGroupButtonPressed() override { return m_OnLeaveGroupButtonPressed; }
    Event<>& OnAddMemberButtonPressed() override { return m_OnAddMemberButtonPressed; }
    Event<const std::string&, bool>& OnMemberToggled() override { return m_OnMemberToggled; }
    Event<const PublicProfileSummaryData&>& OnAddFriendButtonPressed() override {
        return m_OnAddFriendButtonPressed;
    }

    void ShowUI(bool isShow) override;
    void SetUILockState(bool isLocked) override;
    void SetCreateMode(bool isCreate) override;
    void ShowButton(GroupInfoButtonType buttonType, bool isShow) override;
    void SetGroupDescription(const std::string& groupName) override;
    std::string GetGroupDescription() const;
    void ClearPanels() override;
    void ShowMemberListBusySpinner(bool isShow) override;
    Task<> AddFriendPanel(std::string friendId, PublicProfileSummaryData profile,
                          AddToChatPanelButtonType buttonType, bool isAddFriendOn,
                          bool isInteractable) override;
    void RemoveFriendPanel(const std::string& friendId);
    /// The members' accounts, the player's own included, in the order their rows counted.
    std::vector<std::string> GetGroupMembers() const;
    void RebuildLayout() override;
    void FriendOnlineStatusUpdated(const std::string& vellowayId) override;
    void SetAvatar(const std::string& avatarId, const Sprite& texture) override;
    void Dispose() override;

    const OrderedMap<std::string, AddToChatPanelBase*>& Rows() const { return m_PanelCache; }

    // What the template's controls call.
    void OnBackButtonPressedCB() { m_OnBackButtonPressed.Invoke(); }
    void OnCreateButtonPressedCB() { m_OnCreateGroupButtonPressed.Invoke(); }
    void OnEditButtonPressedCB() { m_OnEditGroupButtonPressed.Invoke(); }
    void OnLeaveButtonPressedCB() { m_OnLeaveGroupButtonPressed.Invoke(); }
    void OnAddMemberButtonPressedCB() { m_OnAddMemberButtonPressed.Invoke(); }
    void OnGroupNameEndEditCB(const std::string& text) { m_OnEditGroupNameButtonPressed.Invoke(text); }
    void OnInputValueChangedCB() { ApplyCreateButtonRule(); }

protected:
    void OnCreated() override;

private:
    UITools::BindingManager& UI() const;
    void ApplyCreateButtonRule();
    Task<> UpdatePlatformIcon(std::string vellowayId);

    Event<> m_OnBackButtonPressed{"IGroupInfoUI.OnBackButtonPressed"};
    Event<> m_OnCreateGroupButtonPressed{"IGroupInfoUI.OnCreateGroupButtonPressed"};
    Event<> m_OnEditGroupButtonPressed{"IGroupInfoUI.OnEditGroupButtonPressed"};
    Event<const std::string&> m_OnEditGroupNameButtonPressed{"IGroupInfoUI.OnEditGroupNameButtonPressed"};
    Event<> m_OnLeaveGroupButtonPressed{"IGroupInfoUI.OnLeaveGroupButtonPressed"};
    Event<> m_OnAddMemberButtonPressed{"IGroupInfoUI.OnAddMemberButtonPressed"};
    Event<const std::string&, bool> m_OnMemberToggled{"IGroupInfoUI.OnMemberToggled"};
    Event<const PublicProfileSummaryData&> m_OnAddFriendButtonPressed{
        "IGroupInfoUI.OnAddFriendButtonPressed"};
    UIAvatarManager m_AvatarManager;
    OrderedMap<std::string, AddToChatPanelBase*> m_PanelCache;
    /// Grows with every clearing, so that a row whose mark comes after it is not counted.
    int m_RowsGeneration = 0;
    bool m_IsUILocked = false;
};

} // namespace Corvanta::VLW::Hub
