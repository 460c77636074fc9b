#pragma once

#include "core/async/Task.h"
#include "hub/accounts/signin/SignInUIBase.h"
#include "hub/core/events/HubEvent.h"
#include "hub/core/screens/HubViewState.h"
#include "hub/core/ui/LumoraPopupArgs.h"

namespace Corvanta {
class ILumoraControllerInputSupport;
}

namespace Corvanta::VLW::Hub {

class HubManager;

/// Deletes the signed-in player's account after two questions in the generic popup, then signs out, puts
/// the hub back on its welcome screen and shows the final confirmation above it. A deletion that the
/// server does not confirm says so and leaves the player signed in where they were. The flow is popups
/// only and keeps nothing; its request belongs to the facade.
namespace DeleteAccountFlow {

LumoraPopupArgs LoseFriendsAndChatsPopupArgs(Action onConfirm);
LumoraPopupArgs AccountWillBeDeletedPopupArgs(Action onConfirm);
LumoraPopupArgs ErrorPopupArgs();

/// The one way in, from every delete-account button.
void StartDeleteAccountFlow(HubManager& hubManager);

} // namespace DeleteAccountFlow

/// "Your account is gone": one button, which closes the hub. Its template binds "Panel" and
/// "ConfirmButton".
class DeleteAccount_ConfirmationUI : public SignInUIBase {
public:
    Event<> OnConfirmButtonPressed{"IDeleteAccount_ConfirmationUI.OnConfirmButtonPressed"};

    void Construct(HubManager* hubManager, ILumoraControllerInputSupport* controllerInputSupport) {
        LumoraUIBase::Construct(hubManager);
        m_LumoraControllerInputSupport = controllerInputSupport;
    }
    void ShowUI(bool isShow) override;
    void Dispose() override;

protected:
    void OnCreated() override;

private:
    ILumoraControllerInputSupport* m_LumoraControllerInputSupport = nullptr;
};

/// The last screen of a deletion, over the welcome screen. The device's back does nothing while it shows.
class DeleteAccount_Confirmation : public HubViewState {
public:
    static constexpr HubViewStateType kType = HubViewStateType::DeleteAccount_Confirmation;
    HubViewStateType StateType() const override { return kType; }

    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnExit() override;
    void OnDestroy() override;

private:
    void OnConfirmButtonPressed();

    DeleteAccount_ConfirmationUI* m_DeleteAccount_ConfirmationUI = nullptr;
    bool m_HardwareBackButtonStateCache = true;
};

} // namespace Corvanta::VLW::Hub
