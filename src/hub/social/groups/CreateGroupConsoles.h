#pragma once

#include "core/async/Task.h"
#include "hub/core/screens/HubViewState.h"
#include "hub/core/values/Profiles.h"

#include <string>
#include <vector>

namespace Corvanta {
class ILumoraControllerInputSupport;
}

namespace Corvanta::VLW::Hub {

class ChatManagementUI;
class IEditChatMemberPanel;
class RemoveGroupMemberPopup;

/// The entry of the controller builds' create-group screen: the friend selection for a chat hands it the
/// friends the player chose, on the screen it pushed or on the one already on top.
class ICreateGroupConsoles {
public:
    virtual ~ICreateGroupConsoles() = default;

    /// Resolves the accounts' profiles; ids without one are dropped.
    virtual Task<> Init(std::vector<std::string> vellowayIds) = 0;
    /// The future members; the player is listed once, first, whatever the list holds.
    virtual void Init(std::vector<PublicProfileSummaryData> profiles) = 0;
};

/// Founds a group on a controller build: the future members with the player first, a friend picker to add
/// more, a confirmation before dropping one, and the name, which the profanity filter must pass. The group
/// exists only once the server made it; a failed creation shows the error screen and the members again.
class CreateGroupConsoles : public HubViewState, public ICreateGroupConsoles {
public:
    static constexpr HubViewStateType kType = HubViewStateType::CreateGroupConsoles;

    void Construct(ILumoraControllerInputSupport* controllerInputSupport) {
        m_LumoraControllerInputSupport = controllerInputSupport;
    }

    HubViewStateType StateType() const override { return kType; }
    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnExit() override;
    void OnSuspend() override;
    void OnResume() override;
    void OnDestroy() override;
    void OnBackButtonPressed() override;
    void RegisterDirectControllerActions() override;
    void UnregisterDirectControllerActions() override;

    Task<> Init(std::vector<std::string> vellowayIds) override;
    void Init(std::vector<PublicProfileSummaryData> profiles) override;

    const std::vector<PublicProfileSummaryData>& Profiles() const { return m_Profiles; }
    ChatManagementUI* View() const { return m_ChatManagementUI; }
    RemoveGroupMemberPopup* RemovePopup() const { return m_RemoveGroupMemberPopupUI; }

private:
    void Subscribe(bool isSubscribing);
    Task<> OnCreateGroupRequested(std::string groupName, std::vector<std::string> memberIds);
    void OnAddUserRequested();
    void OnRemoveUserRequested(const std::string& vellowayId);
    void OnRemoveConfirmed(const PublicProfileSummaryData& profile);
    void OnRemoveCancelled();
    void OnMemberFocusChanged(IEditChatMemberPanel* row, bool isSelected);
    void OnSelectAction();
    void OnProfileAction();
    void FocusDefaultRow();
    bool IsOwn(const std::string& vellowayId) const;

    // The view's events carry references; the handlers above take copies.
    void Create(const std::string& name, const std::vector<std::string>& ids) {
        OnCreateGroupRequested(name, ids);
    }

    ChatManagementUI* m_ChatManagementUI = nullptr;
    ILumoraControllerInputSupport* m_LumoraControllerInputSupport = nullptr;
    std::vector<PublicProfileSummaryData> m_Profiles;
    IEditChatMemberPanel* m_CurrentChatMemberPanel = nullptr;
    RemoveGroupMemberPopup* m_RemoveGroupMemberPopupUI = nullptr;
};

} // namespace Corvanta::VLW::Hub
