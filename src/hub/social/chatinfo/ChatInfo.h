#pragma once

#include "core/async/Task.h"
#include "hub/core/cloud/HubAPIRecords.h"
#include "hub/core/screens/HubViewState.h"
#include "hub/core/values/Profiles.h"
#include "hub/core/values/Social.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Corvanta {
class ILumoraControllerInputSupport;
}

namespace Corvanta::VLW::Hub {

class AddFriendPopup;
class ChatManagementUI;
class HubErrorException;
class IEditChatMemberPanel;
class RemoveGroupMemberPopup;

/// The members of one group, shown by a controller build.
class IChatInfo {
public:
    virtual ~IChatInfo() = default;

    /// Shows the group's members: those given, or else those the server lists.
    virtual Task<> Init(std::string chatId, std::optional<std::vector<std::string>> chatMembers) = 0;
};

/// A group's members on a console: the player first, then the others by name. From here the player adds
/// friends to the group, removes a member after asking, leaves the group after asking, asks a member who is
/// not a friend yet for friendship, and opens a member's page on the console's own platform.
class ChatInfo : public HubViewState, public IChatInfo {
public:
    static constexpr HubViewStateType kType = HubViewStateType::ChatInfo;

    void Construct(ILumoraControllerInputSupport* controllerInputSupport) {
        m_LumoraControllerInputSupport = controllerInputSupport;
    }

    HubViewStateType StateType() const override { return kType; }
    void OnAwake() override;
    void OnDestroy() override;
    void OnEnter(bool isResume) override;
    void OnExit() override;
    void OnSuspend() override;
    void OnResume() override;
    void RegisterDirectControllerActions() override;
    void UnregisterDirectControllerActions() override;

    Task<> Init(std::string chatId, std::optional<std::vector<std::string>> chatMembers) override;

    ChatManagementUI* View() const { return m_ChatManagementUI; }
    RemoveGroupMemberPopup* RemovePopup() const { return m_RemoveGroupMemberPopupUI; }
    AddFriendPopup* FriendPopup() const { return m_AddFriendPopupUI; }

private:
    void Subscribe(bool isSubscribing);
    std::string PlayerId() const;
    void SetDefaultSelectionChatMemberPanel();
    Task<> OnMemberFocusChanged(IEditChatMemberPanel* row, bool isSelected);
    void SetActionOffered(LumoraInputAction action, bool isOffered);
    void OnAddUserToChatButtonPressed();
    void OnRemoveUserToChatButtonPressed(const std::string& vellowayId);
    Task<> OnRemoveFromChatRemoveButtonPressed(PublicProfileSummaryData profile);
    void OnRemoveFromChatCancelButtonPressed();
    void OnLeaveChatButtonPressed();
    Task<> OnLeaveChatConfirmed();
    void OnAddFriendButtonPressed(const std::string& vellowayId);
    Task<> OnAddFriendAcceptedButtonPressed(std::string vellowayId, std::string message);
    void OnProfileButtonPressed();
    void OnSelectAction();
    void OnFriendOnlineStatusUpdated(const std::string& vellowayId, const FriendOnlineStatus& status);
    void OnHubError(const HubErrorException& error);
    /// The error screen, whose closing loads the group again.
    void ShowErrorAndRetry();

    // The events carry references; the handlers above take copies.
    void SelectionChanged(IEditChatMemberPanel* row, bool isSelected) {
        OnMemberFocusChanged(row, isSelected);
    }
    void AddFriendAccepted(const std::string& id, const std::string& message) {
        Confirmed([this, id, message] { return OnAddFriendAcceptedButtonPressed(id, message); });
    }
    /// Carries out a confirmed step; a confirmation while another is carried out is not one.
    Task<> Confirmed(std::function<Task<>()> step);

    std::string m_ChatId;
    std::optional<std::vector<std::string>> m_ChatMembers;
    std::vector<PublicProfileSummaryData> m_ChatMemberProfiles;
    GroupSummaryData m_GroupSummaryData;
    ChatManagementUI* m_ChatManagementUI = nullptr;
    AddFriendPopup* m_AddFriendPopupUI = nullptr;
    RemoveGroupMemberPopup* m_RemoveGroupMemberPopupUI = nullptr;
    ILumoraControllerInputSupport* m_LumoraControllerInputSupport = nullptr;
    IEditChatMemberPanel* m_CurrentChatMemberPanel = nullptr;
    bool m_IsProfileActionRegistered = false;
    bool m_IsConfirming = false;
    /// Whether the add-friend prompt is offered; the action stays registered while the screen is.
    bool m_IsAddFriendOffered = false;
};

} // namespace Corvanta::VLW::Hub
