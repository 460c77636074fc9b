#pragma once

#include "hub/accounts/signin/SignInUIBase.h"
#include "hub/accounts/signin/SignInViewState.h"
#include "hub/core/events/HubEvent.h"
#include "hub/core/values/HubError.h"
#include "hub/core/values/Profiles.h"

namespace Corvanta::VLW::Hub {

class IFullscreenSpinner;

/// The password form of an account that exists: whose it is, the password, and the error under it. Log in
/// is live only with a password typed and no sign-in under way. Its template binds "Panel", "AvatarImage",
/// "UsernameText", "EmailText", "PasswordInputField", "LoginButton", "BackButton", "ForgotPasswordButton"
/// and "PasswordErrorText".
class ContinueWithEmail_LoginUI : public SignInUIBase {
public:
    Event<> OnBackButtonPressed{"IContinueWithEmail_LoginUI.OnBackButtonPressed"};
    Event<std::string> OnLoginButtonPressed{"IContinueWithEmail_LoginUI.OnLoginButtonPressed"};
    Event<> OnForgotPasswordButtonPressed{"IContinueWithEmail_LoginUI.OnForgotPasswordButtonPressed"};
    Event<std::string> OnUrlClicked{"IContinueWithEmail_LoginUI.OnUrlClicked"};
    Event<> OnPasswordTextFieldSelected{"IContinueWithEmail_LoginUI.OnPasswordTextFieldSelected"};

    /// Hiding also forgets the account shown and the password typed.
    void ShowUI(bool isShow) override;
    void ShowErrorText(bool isShow);
    void SetAvatar(const std::string& avatarId, const Sprite& avatar);
    void SetUILockState(bool isLocked);
    void SetUserLoginDetails(std::string_view email, std::string_view displayName);
    void Dispose() override;

protected:
    void OnCreated() override;

private:
    std::string Password() const;
    void UpdateLoginButton();
    void SubmitPassword();

    bool m_IsUILocked = false;
};

/// Signs in to an e-mail account with its password. The mailed-code screen pushes it for the account it
/// holds and hands it the account's details; a forgotten password leads on to its reset.
class ContinueWithEmail_Login : public SignInViewState {
public:
    static constexpr HubViewStateType kType = HubViewStateType::ContinueWithEmail_Login;
    static constexpr double kSpinnerDelay = 0.5;
    HubViewStateType StateType() const override { return kType; }

    /// Keeps the account's details and shows them; called right after the push.
    void SetUserLoginDetails(std::string email, std::string displayName, std::string avatarId);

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
    void ShowKeptDetails();
    void OnLoginButtonPressed(std::string password);
    void OnComplete(HubPlayerProfile profile);
    void OnError(HubError error);
    void OnForgotPasswordButtonPressed();
    void OnUrlClicked(std::string link);
    void OnPasswordTextFieldSelected();

    ContinueWithEmail_LoginUI* m_ContinueWithEmail_LoginUI = nullptr;
    IFullscreenSpinner* m_FullscreenSpinner = nullptr;
    std::string m_Email, m_DisplayName, m_AvatarId;
};

} // namespace Corvanta::VLW::Hub
