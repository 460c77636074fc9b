#pragma once

#include "hub/core/events/HubEvent.h"
#include "hub/core/screens/HubViewState.h"
#include "hub/core/ui/LumoraUIBase.h"

namespace Corvanta::VLW::Hub {

/// What follows a new profile's steps: the end of the welcome flow, or else the profile (on consoles the
/// social screen) on a fresh stack.
void GoOnAfterFirstTimeSteps(HubViewManager& hubViewManager);

/// The view of the invite-friends screen: share the friend code, go on, or go back.
class IInviteFriendsUI {
public:
    virtual ~IInviteFriendsUI() = default;
    virtual Event<>& OnBackButtonPressed() = 0;
    virtual Event<>& OnConfirmButtonPressed() = 0;
    virtual Event<>& OnInviteButtonPressed() = 0;
    virtual void ShowUI(bool isShow) = 0;
    virtual void Dispose() = 0;
};

/// Its template, "Hub_InviteFriendsUI", binds "Panel", which starts hidden, and "BackButton",
/// "ConfirmButton" and "InviteButton".
class InviteFriendsUI : public LumoraUIBase, public IInviteFriendsUI {
public:
    Event<>& OnBackButtonPressed() override { return m_OnBack; }
    Event<>& OnConfirmButtonPressed() override { return m_OnConfirm; }
    Event<>& OnInviteButtonPressed() override { return m_OnInvite; }
    void ShowUI(bool isShow) override;
    void Dispose() override;

protected:
    void OnCreated() override;

private:
    Event<> m_OnBack{"IInviteFriendsUI.OnBackButtonPressed"};
    Event<> m_OnConfirm{"IInviteFriendsUI.OnConfirmButtonPressed"};
    Event<> m_OnInvite{"IInviteFriendsUI.OnInviteButtonPressed"};
};

/// The step after a new profile that offers to share the friend code with people outside the hub, then goes
/// on into the hub. Games that skip it for first-time players, as this one does, never show it.
class InviteFriends : public HubViewState {
public:
    static constexpr HubViewStateType kType = HubViewStateType::InviteFriends;

    HubViewStateType StateType() const override { return kType; }
    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnExit() override;
    void OnSuspend() override;
    void OnResume() override;
    void OnDestroy() override;
    void OnBackButtonPressed() override;

private:
    void OnInviteButtonPressed();
    void OnConfirmButtonPressed();
    void Back() { OnBackButtonPressed(); }

    IInviteFriendsUI* m_InviteFriendsUI = nullptr;
};

} // namespace Corvanta::VLW::Hub
