#pragma once

#include "core/time/DateTime.h"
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

/// The mailed-code form that both code screens share: six boxes over one field, which take typing and
/// pasting, an enter button that is live only for six characters, the error under the boxes, and the
/// explanation whose links resend the code or open the privacy policy, and the way to a password instead.
/// Its template binds "Panel", "CodeInputField", "EnterButton", "BackButton", "UsePasswordButton",
/// "ErrorText" and "ExplanationText" (with a `TextUrlHandler`, and the parameter "EmailAddress").
class EnterEmailedLoginCodeUI : public SignInUIBase {
public:
    static constexpr int kCodeLength = 6;

    Event<> OnBackButtonPressed;
    Event<std::string, bool> OnLoginCodeEntered; ///< The code, and the marketing opt-in.
    Event<std::string> OnUrlClicked;
    Event<> OnUsePasswordButtonPressed;

    void ShowUI(bool isShow) override;
    void SetUILockState(bool isLocked);
    void ShowError(std::string_view term);
    void ClearError();
    void SetEmailAddress(std::string_view email);
    std::string Code() const;
    void Dispose() override;

protected:
    /// The names of the four events, as each screen's view interface gives them.
    EnterEmailedLoginCodeUI(std::string backName, std::string codeEnteredName, std::string urlClickedName,
                            std::string usePasswordName);
    void OnCreated() override;
    void UpdateEnterButton();
    virtual bool MarketingOptIn() const { return false; }
    /// While a sign-in runs, nothing but the back button acts.
    bool IsUILocked() const { return m_IsUILocked; }

private:
    void OnEnterButtonPressedCB();

    bool m_IsUILocked = false;
};

/// The code form of an account that has a password: it also shows the account's name and avatar, once the
/// hub tells them ("AccountDetails", "DisplayNameText", "AvatarImage"), and offers the password instead.
class ContinueWithEmail_EnterRemoteLoginCode_LoginUI : public EnterEmailedLoginCodeUI {
public:
    ContinueWithEmail_EnterRemoteLoginCode_LoginUI();

    void ShowUI(bool isShow) override;
    void SetUserDetails(std::string_view email, std::string_view displayName, const std::string& avatarId);
};

/// The code form of an address without a password, a new account's or one that signs in by code, with the
/// marketing opt-in, off each time it is shown ("MarketingOptInToggle"), and the way to choose a password
/// instead.
class ContinueWithEmail_EnterRemoteLoginCode_CreateAccountUI : public EnterEmailedLoginCodeUI {
public:
    ContinueWithEmail_EnterRemoteLoginCode_CreateAccountUI();

    void ShowUI(bool isShow) override;
    void SetUserDetails(std::string_view email) { SetEmailAddress(email); }

protected:
    bool MarketingOptIn() const override;
};

/// What both code screens do: ask the hub to mail a code as soon as they have the address, take the code,
/// and sign in with it through the login provider manager. A success clears the stack and opens the
/// profile, or its creation for a new player.
class EnterEmailedLoginCodeScreen : public SignInViewState {
public:
    static constexpr int RemoteLoginCodeLength = EnterEmailedLoginCodeUI::kCodeLength;
    static constexpr double kSpinnerDelay = 0.5;
    const std::string EmailNotSentErrorTerm = "Hub/EmailRemoteCodeLogin/EmailNotSentError";
    const std::string RemoteLoginCodeInvalidTerm = "Lumora/EnterRemoteLoginCode/CodeNotFound";

    void Construct(Lumora::Infrastructure::IUrlOpener* urlOpener,
                   ILumoraControllerInputSupport* controllerInputSupport,
                   Lumora::Infrastructure::NameGenerator::INameGenerator& nameGenerator);

    void OnEnter(bool isResume) override;
    void OnExit() override;
    void OnSuspend() override;
    void OnResume() override;
    void OnDestroy() override;
    void OnBackButtonPressed() override;
    void RegisterDirectControllerActions() override;
    void UnregisterDirectControllerActions() override;

protected:
    virtual EnterEmailedLoginCodeUI* View() const = 0;
    /// Shows the kept details again, when the view was hidden in between.
    virtual void ShowKeptDetails() = 0;
    virtual Lumora::Inputs::LumoraInputAction ReturnToGameAction() const = 0;
    virtual Lumora::Inputs::LumoraInputAction BackAction() const = 0;
    /// The password's screen for the address, over this one.
    virtual void OnUsePasswordButtonPressed() = 0;

    void RequestLoginCodeEmail(Action onSent = {});
    /// As the address arrives: a code is asked for unless this screen had one mailed to the same address
    /// within its life. That code still holds, and each Next on the address screen would otherwise bury it
    /// under another; the resend link asks for a new one.
    void RequestLoginCodeEmailForNewAddress();
    IFullscreenSpinner* m_FullscreenSpinner = nullptr;
    std::string m_Email;

private:
    /// Shorter than the server's ten minutes, so that a code held here is never one that has run out.
    static constexpr TimeSpan kMailedCodeHolds = TimeSpan::FromMinutes(8);

    Task<> RequestLoginCodeEmailAsync(std::string email, Action onSent);
    void OnLoginCodeEntered(std::string code, bool marketingOptIn);
    void OnUrlClicked(std::string link);
    void OnComplete(HubPlayerProfile profile);
    void OnError(HubError error);

    Lumora::Infrastructure::NameGenerator::INameGenerator* m_NameGenerator = nullptr;
    std::string m_MailedEmail;
    DateTime m_MailedAt;
};

class ContinueWithEmail_EnterRemoteLoginCode_Login : public EnterEmailedLoginCodeScreen {
public:
    static constexpr HubViewStateType kType = HubViewStateType::ContinueWithEmail_EnterRemoteLoginCode_Login;
    HubViewStateType StateType() const override { return kType; }

    /// Keeps the account's details, shows them, and mails a code to the address.
    void SetUserDetails(std::string email, std::string displayName, std::string avatarId);

    void OnAwake() override;

protected:
    EnterEmailedLoginCodeUI* View() const override { return m_View; }
    void ShowKeptDetails() override;
    Lumora::Inputs::LumoraInputAction ReturnToGameAction() const override;
    Lumora::Inputs::LumoraInputAction BackAction() const override;
    void OnUsePasswordButtonPressed() override;

private:
    ContinueWithEmail_EnterRemoteLoginCode_LoginUI* m_View = nullptr;
    std::string m_DisplayName, m_AvatarId;
};

class ContinueWithEmail_EnterRemoteLoginCode_CreateAccount : public EnterEmailedLoginCodeScreen {
public:
    static constexpr HubViewStateType kType =
        HubViewStateType::ContinueWithEmail_EnterRemoteLoginCode_CreateAccount;
    HubViewStateType StateType() const override { return kType; }

    /// Keeps the address, shows it, and mails a code to it.
    void SetUserDetails(std::string email);

    void OnAwake() override;

protected:
    EnterEmailedLoginCodeUI* View() const override { return m_View; }
    void ShowKeptDetails() override;
    Lumora::Inputs::LumoraInputAction ReturnToGameAction() const override;
    Lumora::Inputs::LumoraInputAction BackAction() const override;
    void OnUsePasswordButtonPressed() override;

private:
    ContinueWithEmail_EnterRemoteLoginCode_CreateAccountUI* m_View = nullptr;
};

} // namespace Corvanta::VLW::Hub
