#pragma once

#include "core/async/Task.h"
#include "hub/core/screens/HubViewState.h"
#include "hub/core/values/Profiles.h"
#include "hub/core/values/Social.h"
#include "hub/social/groups/AddToGroupPicker.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvanta::VLW::Hub {

class AddFriendPopup;
class GroupInfoUI;
class HubErrorException;
class INewChatPopup;
class RemoveGroupMemberPopup;

/// One group, opened from its chat room: its name and members, the player first. Every member may add
/// their friends, take anyone out, ask a member who is no friend yet for friendship, and leave. Callers
/// push the screen, then `SetupGroupInfoUI`.
///
/// Every popup that closes over it, and the error screen, shows the group afresh from the ids it last
/// showed; after a change of members it asks the groups manager, which keeps its lists current.
class GroupInfo : public HubViewState {
public:
    static constexpr HubViewStateType kType = HubViewStateType::GroupInfo;

    HubViewStateType StateType() const override { return kType; }
    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnExit() override;
    void OnResume() override;
    void OnDestroy() override;
    void OnBackButtonPressed() override;

    /// Without a member list the members are looked up.
    Task<> SetupGroupInfoUI(std::string groupId, std::optional<std::vector<std::string>> groupMembers);

    GroupInfoUI* View() const { return m_GroupInfoUI; }
    RemoveGroupMemberPopup* RemovePopup() const { return m_RemoveGroupMemberPopupUI; }
    AddFriendPopup* FriendPopup() const { return m_AddFriendPopupUI; }

private:
    void Subscribe(bool isSubscribing);
    void ShowAgain() { SetupGroupInfoUI(m_GroupId, m_GroupMembers); }
    Task<> ShowMembers(std::vector<std::string> memberIds);

    void OnAddMemberButtonPressed();
    Task<> OnPickerDone();
    void OnPickerRowToggled(const std::string& id, bool isOn);
    Task<> OnMemberToggled(std::string vellowayId, bool isOn);
    Task<> OnRemoveConfirmed(PublicProfileSummaryData profile);
    void OnRemoveCancelled();
    void OnAddFriend(const PublicProfileSummaryData& member);
    Task<> OnAddFriendAccepted(std::string friendId, std::string message);
    void OnLeaveGroupButtonPressed();
    Task<> LeaveGroup();
    void OnEditGroupName(const std::string& name);
    void OnFriendOnlineStatusUpdated(const std::string& vellowayId, const FriendOnlineStatus& status);
    void OnHubError(const HubErrorException& error);

    // The views' events carry references or nothing; the handlers above take copies.
    void Back() { OnBackButtonPressed(); }
    void PickerDone() { OnPickerDone(); }
    void MemberToggled(const std::string& id, bool isOn) { OnMemberToggled(id, isOn); }
    void AddFriendAccepted(const std::string& id, const std::string& message) {
        OnAddFriendAccepted(id, message);
    }

    GroupInfoUI* m_GroupInfoUI = nullptr;
    INewChatPopup* m_NewChatPopupUI = nullptr;
    std::unique_ptr<AddToGroupPicker> m_AddToGroupPicker;
    AddFriendPopup* m_AddFriendPopupUI = nullptr;
    RemoveGroupMemberPopup* m_RemoveGroupMemberPopupUI = nullptr;
    std::string m_GroupId;
    /// None while they are being fetched.
    std::optional<std::vector<std::string>> m_GroupMembers;
};

} // namespace Corvanta::VLW::Hub
