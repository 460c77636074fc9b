#pragma once

#include "hub/accounts/signin/SignInUIBase.h"
#include "hub/accounts/signin/SignInViewState.h"
#include "hub/core/events/HubEvent.h"
#include "hub/core/values/HubError.h"

namespace Corvanta::VLW::Hub {

/// The address to mail a reset link to. Send is live whenever no request is under way: an empty field is
/// refused by the address check, with its error. Its template binds "Panel", "EmailInputField",
/// "ErrorText", "SubmitButton" and "BackButton".
class ForgotPasswordUI : public SignInUIBase {
public:
    Event<std::string> OnSubmitButtonPressed{"IForgotPasswordUI.OnSubmitButtonPressed"};
    Event<> OnBackButtonPressed{"IForgotPasswordUI.OnBackButtonPressed"};

    void SetSfxAction(std::function<void(std::string_view)> playSfx) { m_PlaySfx = std::move(playSfx); }
    /// The words of a signed-in player's change of the password, and what setting it does.
    void ShowSignsOutNotice(bool isShow);
    /// The words of a signed-in player's first password.
    void ShowFirstPassword();
    void SetEmail(std::string_view email);
    /// A known address is said, in place of the field that would ask for it; empty shows the field.
    void ShowKnownAddress(std::string_view email);
    void SetUILockState(bool isLocked);
    /// Shown exactly when not empty.
    void SetErrorText(std::string_view text);
    /// Either way the field and the error are cleared.
    void ShowUI(bool isShow) override;
    void Dispose() override;

protected:
    void OnCreated() override;

private:
    void OnSubmit();

    bool m_IsUILocked = false;
    std::function<void(std::string_view)> m_PlaySfx;
};

/// Mails a link that resets the password of the account with the address in the field. The password
/// screen gives it the account's address to start the field with; the account settings give it the
/// signed-in account's, which it then asks nothing about.
class ForgotPassword : public SignInViewState {
public:
    static constexpr HubViewStateType kType = HubViewStateType::ForgotPassword;
    static constexpr std::string_view InvalidEmailTerm = "Lumora/CreateAccount/ErrorInvalidEmail";
    static constexpr std::string_view EmailNotFoundTerm = "Lumora/PasswordReset/Error_EmailNotFound";
    static constexpr std::string_view ForgotPasswordEmailNotSent =
        "Lumora/Errors/Error_ForgotPasswordEmailNotSent";
    HubViewStateType StateType() const override { return kType; }

    /// Keeps the address and puts it in the field; called right after the push.
    void SetEmail(std::string email);
    /// The signed-in account's address, said and not asked; called right after the push. An account that
    /// signs in only by codes is offered its first password rather than a change.
    void SetSignedInEmail(std::string email, bool hasPassword = true);

    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnExit() override;
    void OnDestroy() override;
    void OnBackButtonPressed() override;

private:
    void OnSubmitButtonPressed(std::string email);
    Task<> SendForgotPasswordEmail(std::string email);
    void OnError(const HubError& error);

    std::string m_Email;
    bool m_IsRefillDue = false;
    bool m_IsEmailKnown = false;
    ForgotPasswordUI* m_ForgotPasswordUI = nullptr;
};

/// "Look in your mail": one button, back to signing in, or to the hub for a player who is signed in.
/// Its template binds "Panel" and "HomeButton".
class PasswordEmailSentUI : public SignInUIBase {
public:
    Event<> OnHomeButtonPressed{"IPasswordEmailSentUI.OnHomeButtonPressed"};
    void Dispose() override;

protected:
    void OnCreated() override;
};

class PasswordEmailSent : public SignInViewState {
public:
    static constexpr HubViewStateType kType = HubViewStateType::PasswordEmailSent;
    HubViewStateType StateType() const override { return kType; }

    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnExit() override;
    void OnDestroy() override;

private:
    void OnHomeButtonPressed();

    PasswordEmailSentUI* m_PasswordEmailSentUI = nullptr;
};

} // namespace Corvanta::VLW::Hub
