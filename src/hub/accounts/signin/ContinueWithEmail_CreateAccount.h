#pragma once

#include "hub/accounts/signin/SignInUIBase.h"
#include "hub/accounts/signin/SignInViewState.h"
#include "hub/core/events/HubEvent.h"
#include "hub/core/values/HubError.h"
#include "hub/core/values/Profiles.h"

namespace Corvanta::Lumora::Infrastructure::NameGenerator {
class INameGenerator;
}

namespace Corvanta::VLW::Hub {

class IFullscreenSpinner;

/// A new account's password, twice, under its address, with the marketing opt-in. The two are checked here:
/// each at least `kMinimumPasswordLength` UTF-16 units, and equal. Its template binds "Panel",
/// "EmailText", "Password1InputField", "Password2InputField", "MarketingOptInToggle",
/// "CreateAccountButton", "BackButton" and "PasswordErrorText" (with a localised text).
class ContinueWithEmail_CreateAccountUI : public SignInUIBase {
public:
    static constexpr int kMinimumPasswordLength = 6;
    static constexpr std::string_view PasswordTooShortErrorTerm =
        "Lumora/CreateAccount/Error_PasswordTooShort";
    static constexpr std::string_view PasswordMismatchErrorTerm =
        "Lumora/CreateAccount/Error_PasswordMismatch";

    Event<> OnBackButtonPressed{"IContinueWithEmail_CreateAccountUI.OnBackButtonPressed"};
    Event<std::string, bool> OnCreateAccountButtonPressed{
        "IContinueWithEmail_CreateAccountUI.OnCreateAccountButtonPressed"};
    Event<std::string> OnUrlClicked{"IContinueWithEmail_CreateAccountUI.OnUrlClicked"};
    Event<bool> OnMarketingToggleValueChanged{
        "IContinueWithEmail_CreateAccountUI.OnMarketingToggleValueChanged"};
    Event<> OnPasswordTextFieldSelected{"IContinueWithEmail_CreateAccountUI.OnPasswordTextFieldSelected"};
    Event<> OnPasswordNotAccepted{"IContinueWithEmail_CreateAccountUI.OnPasswordNotAccepted"};

    /// Shows the address, which can then not be edited.
    void SetEmailAddress(std::string_view email);
    void SetUILockState(bool isLocked);
    /// Hiding also clears the fields and turns the opt-in off, without telling anyone.
    void ShowUI(bool isShow) override;
    void Dispose() override;

protected:
    void OnCreated() override;

private:
    std::string Text(std::string_view field) const;
    void UpdateCreateButton();
    void ShowError(std::string_view term);
    void OnCreateAccountButtonPressedCB();

    bool m_IsUILocked = false;
    bool m_IsMuted = false;
};

/// Makes an e-mail account with a password. No screen of the sign-in flow opens it, since new accounts come
/// from a mailed code; a caller gives it the address right after the push. The account gets a generated
/// name and waits for its address to be confirmed.
class ContinueWithEmail_CreateAccount : public SignInViewState {
public:
    static constexpr HubViewStateType kType = HubViewStateType::ContinueWithEmail_CreateAccount;
    static constexpr double kSpinnerDelay = 0.5;
    HubViewStateType StateType() const override { return kType; }

    void Construct(Lumora::Infrastructure::IUrlOpener* urlOpener,
                   ILumoraControllerInputSupport* controllerInputSupport,
                   Lumora::Infrastructure::NameGenerator::INameGenerator& nameGenerator) {
        SignInViewState::Construct(urlOpener, controllerInputSupport);
        m_NameGenerator = &nameGenerator;
    }

    void SetEmailAddress(std::string email);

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
    void Subscribe(bool isSubscribing);
    void OnCreateAccountButtonPressed(std::string password, bool marketingOptIn);
    void OnComplete(HubPlayerProfile profile);
    void OnError(HubError error, PlayerContinuesWithProviderArgs asked);
    void OnUrlClicked(std::string link);
    void OnMarketingToggleValueChanged(bool isOn);
    void OnPasswordTextFieldSelected();
    void OnPasswordNotAccepted();

    ContinueWithEmail_CreateAccountUI* m_ContinueWithEmail_CreateAccountUI = nullptr;
    IFullscreenSpinner* m_FullscreenSpinner = nullptr;
    Lumora::Infrastructure::NameGenerator::INameGenerator* m_NameGenerator = nullptr;
    std::string m_Email;
};

} // namespace Corvanta::VLW::Hub
