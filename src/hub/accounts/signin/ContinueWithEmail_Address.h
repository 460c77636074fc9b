#pragma once

#include "hub/accounts/signin/SignInUIBase.h"
#include "hub/accounts/signin/SignInViewState.h"
#include "hub/core/events/HubEvent.h"

namespace Corvanta::VLW::Hub {

class IFullscreenSpinner;

/// The e-mail address form. Next is live only with text in the field and no check under way. Its
/// template binds "Panel", "EmailInputField", "NextButton", "BackButton", "ErrorText" and "PrivacyText"
/// (with a `TextUrlHandler`).
class ContinueWithEmail_AddressUI : public SignInUIBase {
public:
    Event<> OnBackButtonPressed{"IContinueWithEmail_AddressUI.OnBackButtonPressed"};
    Event<> OnEmailAddressInputFieldSelected{"IContinueWithEmail_AddressUI.OnEmailAddressInputFieldSelected"};
    Event<std::string> OnNextButtonPressed{"IContinueWithEmail_AddressUI.OnNextButtonPressed"};
    Event<std::string> OnUrlClicked{"IContinueWithEmail_AddressUI.OnUrlClicked"};

    void ShowUI(bool isShow) override;
    void SetUILockState(bool isLocked);
    void ShowErrorText(bool isShow);
    void Dispose() override;

protected:
    void OnCreated() override;

private:
    std::string Text() const;
    void UpdateNextButton();

    bool m_IsUILocked = false;
};

/// Asks for the player's address, checks its form here and asks the hub whether it has an account, then
/// opens the mailed-code screen that fits: signing in to that account, or making a new one.
class ContinueWithEmail_Address : public SignInViewState {
public:
    static constexpr HubViewStateType kType = HubViewStateType::ContinueWithEmail_Address;
    static constexpr double kSpinnerDelay = 0.5;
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

private:
    void OnNextButtonPressed(std::string email);
    Task<> CheckEmailState(std::string email);
    void ShowServicesDown();
    void OnUrlClicked(std::string link);
    void OnEmailAddressInputFieldSelected();

    ContinueWithEmail_AddressUI* m_ContinueWithEmail_AddressUI = nullptr;
    IFullscreenSpinner* m_FullscreenSpinner = nullptr;
};

} // namespace Corvanta::VLW::Hub
