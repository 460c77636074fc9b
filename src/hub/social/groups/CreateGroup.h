#pragma once

#include "core/async/Task.h"
#include "hub/core/screens/HubViewState.h"
#include "hub/social/groups/AddToGroupPicker.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvanta::VLW::Hub {

class GroupInfoUI;
class INewChatPopup;

/// Founds a group on a phone or desktop: the future members with the player first, a friend picker to add
/// more, a minus to drop one, and the name, which the profanity filter must pass. The group exists only
/// once the server made it; after a failed creation the members come back from the friends last chosen.
class CreateGroup : public HubViewState {
public:
    static constexpr HubViewStateType kType = HubViewStateType::CreateGroup;

    HubViewStateType StateType() const override { return kType; }
    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnExit() override;
    void OnDestroy() override;
    void OnBackButtonPressed() override;

    /// The friends chosen replace the members shown.
    Task<> AddMembers(std::vector<std::string> vellowayIds);

    GroupInfoUI* View() const { return m_GroupInfoUI; }

private:
    void Subscribe(bool isSubscribing);
    void OnAddMemberButtonPressed();
    void OnPickerDone();
    void OnPickerRowToggled(const std::string& id, bool isOn);
    void OnMemberToggled(const std::string& vellowayId, bool isOn);
    Task<> OnCreateGroupButtonPressed();

    // The views' events carry references or nothing; the handlers above take copies.
    void Back() { OnBackButtonPressed(); }
    void Create() { OnCreateGroupButtonPressed(); }

    GroupInfoUI* m_GroupInfoUI = nullptr;
    INewChatPopup* m_NewChatPopupUI = nullptr;
    std::unique_ptr<AddToGroupPicker> m_AddToGroupPicker;
    std::vector<std::string> m_SelectedFriends;
};

} // namespace Corvanta::VLW::Hub
