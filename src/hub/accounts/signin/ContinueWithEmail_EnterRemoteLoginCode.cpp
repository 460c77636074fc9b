#include "hub/accounts/signin/ContinueWithEmail_EnterRemoteLoginCode.h"

#include "core/Log.h"
#include "core/data/Strings.h"
#include "core/time/Clock.h"
#include "hub/accounts/age/KWSExtensions.h"
#include "hub/accounts/login/ILoginProviderManager.h"
#include "hub/accounts/profile/IHubProfileManager.h"
#include "hub/accounts/signin/ContinueWithEmail_CreateAccount.h"
#include "hub/accounts/signin/ContinueWithEmail_Login.h"
#include "hub/core/HubManager.h"
#include "hub/core/cloud/HubAPIManager.h"
#include "hub/core/names/RandomNameGenerator.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/settings/VellowayHubGameExtensions.h"
#include "hub/core/ui/FullscreenSpinner.h"
#include "hub/core/utils/EmailAddressValidator.h"
#include "hub/social/avatars/IHubAvatarManager.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {

using Lumora::Inputs::LumoraInputAction;

CORVANTA_COMPONENT(ContinueWithEmail_EnterRemoteLoginCode_LoginUI)
CORVANTA_COMPONENT(ContinueWithEmail_EnterRemoteLoginCode_CreateAccountUI)

EnterEmailedLoginCodeUI::EnterEmailedLoginCodeUI(std::string backName, std::string codeEnteredName,
                                                 std::string urlClickedName, std::string usePasswordName)
    : OnBackButtonPressed(std::move(backName)),
      OnLoginCodeEntered(std::move(codeEnteredName)),
      OnUrlClicked(std::move(urlClickedName)),
      OnUsePasswordButtonPressed(std::move(usePasswordName)) {}

void EnterEmailedLoginCodeUI::OnCreated() {
    SignInUIBase::OnCreated();
    UI().SetButtonCallback("EnterButton", [this] { OnEnterButtonPressedCB(); });
    UI().SetButtonCallback("BackButton", [this] { OnBackButtonPressed.Invoke(); });
    UI().SetButtonCallback("UsePasswordButton", [this] {
        if (!m_IsUILocked)
            OnUsePasswordButtonPressed.Invoke();
    });
    UI().SetInputFieldOnValueChangedCallback("CodeInputField", [this](const std::string&) {
        ClearError();
        UpdateEnterButton();
    });
    SetInputFieldOnSubmitCallback("CodeInputField", [this](const std::string&) { OnEnterButtonPressedCB(); });
    RouteLinks([this](const std::string& link) {
        if (!m_IsUILocked)
            OnUrlClicked.Invoke(link);
    });
}

std::string EnterEmailedLoginCodeUI::Code() const {
    return UI().GetInputField("CodeInputField").value_or("");
}

void EnterEmailedLoginCodeUI::UpdateEnterButton() {
    UI().SetButtonInteractable("EnterButton", Strings::Utf16Length(Code()) == kCodeLength && !m_IsUILocked);
}

void EnterEmailedLoginCodeUI::ShowUI(bool isShow) {
    SignInUIBase::ShowUI(isShow);
    if (!isShow) {
        UI().SetInputField("CodeInputField", "");
        SetEmailAddress("");
    }
    SetUILockState(false);
    ClearError();
}

void EnterEmailedLoginCodeUI::SetUILockState(bool isLocked) {
    m_IsUILocked = isLocked;
    // Unlocked, the button still waits for the whole code, as it does while the player types: a wrong
    // code's answer unlocks the screen with the code typed so far, and an unfinished one is never sent.
    UI().SetButtonInteractable("EnterButton", !isLocked && Strings::Utf16Length(Code()) == kCodeLength);
}

void EnterEmailedLoginCodeUI::ShowError(std::string_view term) {
    UI().SetTextLocKey("ErrorText", term);
    UI().ShowSceneObject("ErrorText", true);
}

void EnterEmailedLoginCodeUI::ClearError() {
    UI().ShowSceneObject("ErrorText", false);
}

void EnterEmailedLoginCodeUI::SetEmailAddress(std::string_view email) {
    UI().SetTextLocParameter("ExplanationText", "EmailAddress", email);
}

void EnterEmailedLoginCodeUI::OnEnterButtonPressedCB() {
    if (m_IsUILocked)
        return;
    const std::string code = Code();
    if (Strings::Utf16Length(code) != kCodeLength) {
        Log::Info("EnterEmailedLoginCodeUI: the code must have 6 characters");
        return;
    }
    OnLoginCodeEntered.Invoke(code, MarketingOptIn());
}

void EnterEmailedLoginCodeUI::Dispose() {
    OnBackButtonPressed.Dispose();
    OnLoginCodeEntered.Dispose();
    OnUrlClicked.Dispose();
    OnUsePasswordButtonPressed.Dispose();
    SignInUIBase::Dispose();
}

ContinueWithEmail_EnterRemoteLoginCode_LoginUI::ContinueWithEmail_EnterRemoteLoginCode_LoginUI()
    : EnterEmailedLoginCodeUI("IContinueWithEmail_EnterRemoteLoginCode_LoginUI.OnBackButtonPressed",
                              "IContinueWithEmail_EnterRemoteLoginCode_LoginUI.OnLoginCodeEntered",
                              "IContinueWithEmail_EnterRemoteLoginCode_LoginUI.OnUrlClicked",
                              "IContinueWithEmail_EnterRemoteLoginCode_LoginUI.OnUsePasswordButtonPressed") {}

void ContinueWithEmail_EnterRemoteLoginCode_LoginUI::ShowUI(bool isShow) {
    EnterEmailedLoginCodeUI::ShowUI(isShow);
    if (isShow)
        UpdateEnterButton();
    else
        UI().SetTextField("DisplayNameText", "");
}

void ContinueWithEmail_EnterRemoteLoginCode_LoginUI::SetUserDetails(std::string_view email,
                                                                    std::string_view displayName,
                                                                    const std::string& avatarId) {
    SetEmailAddress(email);
    UI().SetTextField("DisplayNameText", displayName);
    // The hub names no account before its address is proven: an empty row would be a circle with nothing.
    UI().ShowSceneObject("AccountDetails", !displayName.empty() || !avatarId.empty());
    IHubAvatarManager* avatars = m_HubManager ? m_HubManager->HubAvatarManager() : nullptr;
    if (!avatars || avatarId.empty())
        return;
    avatars->GetAvatarImage(avatarId,
                            [view = Object()](const std::string&, Sprite avatar) {
                                if (view)
                                    view.GetComponent<UITools::BindingManager>()->SetTexture("AvatarImage",
                                                                                             avatar);
                            },
                            {});
}

ContinueWithEmail_EnterRemoteLoginCode_CreateAccountUI::
    ContinueWithEmail_EnterRemoteLoginCode_CreateAccountUI()
    : EnterEmailedLoginCodeUI(
          "IContinueWithEmail_EnterRemoteLoginCode_CreateAccountUI.OnBackButtonPressed",
          "IContinueWithEmail_EnterRemoteLoginCode_CreateAccountUI.OnRemoteLoginCodeEntered",
          "IContinueWithEmail_EnterRemoteLoginCode_CreateAccountUI.OnUrlClicked",
          "IContinueWithEmail_EnterRemoteLoginCode_CreateAccountUI.OnUsePasswordButtonPressed") {}

void ContinueWithEmail_EnterRemoteLoginCode_CreateAccountUI::ShowUI(bool isShow) {
    EnterEmailedLoginCodeUI::ShowUI(isShow);
    UI().ShowSceneObject("MarketingOptIn", KWSExtensions::IsNewsOffered());
    if (!isShow)
        UI().SetToggleValue("MarketingOptInToggle", false);
}

bool ContinueWithEmail_EnterRemoteLoginCode_CreateAccountUI::MarketingOptIn() const {
    return KWSExtensions::IsNewsOffered() && UI().GetToggleValue("MarketingOptInToggle");
}

void EnterEmailedLoginCodeScreen::Construct(
    Lumora::Infrastructure::IUrlOpener* urlOpener, ILumoraControllerInputSupport* controllerInputSupport,
    Lumora::Infrastructure::NameGenerator::INameGenerator& nameGenerator) {
    SignInViewState::Construct(urlOpener, controllerInputSupport);
    m_NameGenerator = &nameGenerator;
}

void EnterEmailedLoginCodeScreen::OnEnter(bool isResume) {
    EnterAccountFlowChrome();
    SignInViewState::OnEnter(isResume);
    EnterEmailedLoginCodeUI* view = View();
    if (!view)
        return;
    view->OnBackButtonPressed.Add(this, &EnterEmailedLoginCodeScreen::OnBackButtonPressed);
    view->OnLoginCodeEntered.Add(this, &EnterEmailedLoginCodeScreen::OnLoginCodeEntered);
    view->OnUrlClicked.Add(this, &EnterEmailedLoginCodeScreen::OnUrlClicked);
    view->OnUsePasswordButtonPressed.Add(this, &EnterEmailedLoginCodeScreen::OnUsePasswordButtonPressed);
    RegisterDirectControllerActions();
    view->ShowUI(true);
    // Back from a screen above it, the view was hidden, which emptied it: the details are kept here, and
    // the code already mailed still holds, so none is asked for again.
    if (isResume)
        ShowKeptDetails();
}

void EnterEmailedLoginCodeScreen::OnExit() {
    SignInViewState::OnExit();
    if (EnterEmailedLoginCodeUI* view = View()) {
        view->OnBackButtonPressed.Remove(this, &EnterEmailedLoginCodeScreen::OnBackButtonPressed);
        view->OnLoginCodeEntered.Remove(this, &EnterEmailedLoginCodeScreen::OnLoginCodeEntered);
        view->OnUrlClicked.Remove(this, &EnterEmailedLoginCodeScreen::OnUrlClicked);
        view->OnUsePasswordButtonPressed.Remove(this,
                                                &EnterEmailedLoginCodeScreen::OnUsePasswordButtonPressed);
        UnregisterDirectControllerActions();
        view->ShowUI(false);
    }
    RestoreAccountFlowChrome();
}

void EnterEmailedLoginCodeScreen::OnSuspend() {
    SignInViewState::OnSuspend();
    UnregisterDirectControllerActions();
}

void EnterEmailedLoginCodeScreen::OnResume() {
    SignInViewState::OnResume();
    RegisterDirectControllerActions();
}

void EnterEmailedLoginCodeScreen::OnDestroy() {
    SignInViewState::OnDestroy();
    if (EnterEmailedLoginCodeUI* view = View())
        view->Dispose();
    m_FullscreenSpinner = nullptr;
}

void EnterEmailedLoginCodeScreen::RegisterDirectControllerActions() {
    RegisterReturnAndBackActions(ReturnToGameAction(), BackAction());
}

void EnterEmailedLoginCodeScreen::UnregisterDirectControllerActions() {
    UnregisterReturnAndBackActions(ReturnToGameAction(), BackAction());
}

void EnterEmailedLoginCodeScreen::OnBackButtonPressed() {
    SignInViewState::OnBackButtonPressed();
    PlaySfx("Hub_Button_Negative");
}

void EnterEmailedLoginCodeScreen::RequestLoginCodeEmail(Action onSent) {
    if (m_Email.empty()) {
        Log::Warning(TypeName() + ": RequestLoginCodeEmail: there is no e-mail address to send a code to");
        return;
    }
    if (!EmailAddressValidator::IsValidEmail(m_Email)) {
        Log::Warning(TypeName() + ": RequestLoginCodeEmail: the e-mail address's format is invalid");
        return;
    }
    RequestLoginCodeEmailAsync(m_Email, std::move(onSent));
}

void EnterEmailedLoginCodeScreen::RequestLoginCodeEmailForNewAddress() {
    if (m_Email == m_MailedEmail && Clock::UtcNow() - m_MailedAt < kMailedCodeHolds) {
        Log::Info(TypeName() + ": the code mailed to this address a moment ago still holds");
        return;
    }
    RequestLoginCodeEmail();
}

// A request that fails says so, like a mail that the hub could not send: otherwise the player would wait
// for a mail that never comes.
Task<> EnterEmailedLoginCodeScreen::RequestLoginCodeEmailAsync(std::string email, Action onSent) {
    const std::string asked = email;
    bool isSent = false;
    try {
        const auto reply = co_await HubAPIManager::PlayerRequestsEmailRemoteLoginCodeAsync(
            {.EmailAddress = std::move(email), .RemoteLoginCodeLength = RemoteLoginCodeLength});
        isSent = reply.EmailSent;
    } catch (const OperationCancelledException&) {
        throw;
    } catch (const std::exception& error) {
        Log::Warning(TypeName() + ": RequestLoginCodeEmail: the request failed: " + error.what());
    }
    if (!isSent) {
        if (EnterEmailedLoginCodeUI* view = View())
            view->ShowError(EmailNotSentErrorTerm);
        co_return;
    }
    m_MailedEmail = asked;
    m_MailedAt = Clock::UtcNow();
    Invoke(onSent);
}

void EnterEmailedLoginCodeScreen::OnUrlClicked(std::string link) {
    Log::Info(TypeName() + ": OnUrlClicked: " + link);
    PlaySfx("Hub_Button_Positive");
    if (link == "ResendLoginCode") {
        RequestLoginCodeEmail([this] {
            if (ILumoraPopup* popup = Popup())
                popup->Open(TextPopups::SentNewLoginCode({}));
        });
    } else if (link == "Privacy Policy") {
        OpenPrivacyPolicy();
    }
}

void EnterEmailedLoginCodeScreen::OnLoginCodeEntered(std::string code, bool marketingOptIn) {
    Log::Info(TypeName() + ": a login code was entered");
    PlaySfx("Hub_Button_Positive");
    PlayerContinuesWithProviderArgs args = PlayerContinuesWithProviderArgs::CreateForEmail(
        ContinueWithEmailArgs::CreateFromEmailAndRemoteLoginCode(m_Email, std::move(code), "CreateAccount"));
    args.DisplayName = NameForNewAccount(*m_NameGenerator);
    args.MarketingOptIn = marketingOptIn;
    View()->SetUILockState(true);
    m_FullscreenSpinner->ShowAfterDelay(kSpinnerDelay);
    ContinueWithProvider(
        std::move(args), m_FullscreenSpinner,
        [this](HubPlayerProfile profile) { OnComplete(std::move(profile)); },
        [this](HubError error) { OnError(std::move(error)); });
}

void EnterEmailedLoginCodeScreen::OnComplete(HubPlayerProfile profile) {
    m_FullscreenSpinner->Hide();
    // The sign-in used the code up: the next sign-in asks for a new one.
    m_MailedEmail.clear();
    const bool hasSeenCreateProfile = profile.HasUserSeenCreateProfileScreen;
    if (!profile.IsEmailVerified)
        Log::Warning(TypeName() + ": the e-mail is not verified, although the code login worked");
    m_HubManager->HubProfileManager()->OnLoginComplete(std::move(profile), {}, {});
    m_HubViewManager->ClearStack();
    if (!hasSeenCreateProfile)
        m_HubViewManager->PushState(HubViewStateType::CreateProfile);
    else
        m_HubViewManager->PushState(IsConsole() ? HubViewStateType::SocialConsoles
                                                : HubViewStateType::Profile);
}

void EnterEmailedLoginCodeScreen::OnError(HubError error) {
    Log::Info(TypeName() + ": the sign-in failed: " + error.ErrorMessage);
    m_FullscreenSpinner->Hide();
    if (EnterEmailedLoginCodeUI* view = View()) {
        view->SetUILockState(false);
        view->ShowError(RemoteLoginCodeInvalidTerm);
    }
}

void ContinueWithEmail_EnterRemoteLoginCode_Login::OnAwake() {
    EnterEmailedLoginCodeScreen::OnAwake();
    m_View = InstantiateUI<ContinueWithEmail_EnterRemoteLoginCode_LoginUI>(
        VellowayHubGameExtensions::IsLoginFullscreen(HubManager::HubGame()));
    m_FullscreenSpinner = InstantiateUI<FullscreenSpinner>(true);
}

void ContinueWithEmail_EnterRemoteLoginCode_Login::SetUserDetails(std::string email, std::string displayName,
                                                                  std::string avatarId) {
    m_Email = std::move(email);
    m_DisplayName = std::move(displayName);
    m_AvatarId = std::move(avatarId);
    ShowKeptDetails();
    RequestLoginCodeEmailForNewAddress();
}

void ContinueWithEmail_EnterRemoteLoginCode_Login::ShowKeptDetails() {
    if (m_View)
        m_View->SetUserDetails(m_Email, m_DisplayName, m_AvatarId);
}

void ContinueWithEmail_EnterRemoteLoginCode_Login::OnUsePasswordButtonPressed() {
    Log::Info("ContinueWithEmail_EnterRemoteLoginCode_Login: OnUsePasswordButtonPressed");
    PlaySfx("Hub_Button_Positive");
    m_HubViewManager->PushState(HubViewStateType::ContinueWithEmail_Login);
    if (auto* login = dynamic_cast<ContinueWithEmail_Login*>(m_HubViewManager->PeekState()))
        login->SetUserLoginDetails(m_Email, m_DisplayName, m_AvatarId);
}

LumoraInputAction ContinueWithEmail_EnterRemoteLoginCode_Login::ReturnToGameAction() const {
    return LumoraInputAction::ContinueWithEmail_EnterRemoteLoginCode_Login_ReturnToGame;
}

LumoraInputAction ContinueWithEmail_EnterRemoteLoginCode_Login::BackAction() const {
    return LumoraInputAction::ContinueWithEmail_EnterRemoteLoginCode_Login_Back;
}

void ContinueWithEmail_EnterRemoteLoginCode_CreateAccount::OnAwake() {
    EnterEmailedLoginCodeScreen::OnAwake();
    m_View = InstantiateUI<ContinueWithEmail_EnterRemoteLoginCode_CreateAccountUI>(
        VellowayHubGameExtensions::IsLoginFullscreen(HubManager::HubGame()));
    m_FullscreenSpinner = InstantiateUI<FullscreenSpinner>(true);
}

// The address has no password yet: the password's own screen takes one for it, and the hub mails a link
// that confirms it, for a new account and for one that has signed in by code alike.
void ContinueWithEmail_EnterRemoteLoginCode_CreateAccount::OnUsePasswordButtonPressed() {
    Log::Info("ContinueWithEmail_EnterRemoteLoginCode_CreateAccount: OnUsePasswordButtonPressed");
    PlaySfx("Hub_Button_Positive");
    m_HubViewManager->PushState(HubViewStateType::ContinueWithEmail_CreateAccount);
    if (auto* password = dynamic_cast<ContinueWithEmail_CreateAccount*>(m_HubViewManager->PeekState()))
        password->SetEmailAddress(m_Email);
}

void ContinueWithEmail_EnterRemoteLoginCode_CreateAccount::SetUserDetails(std::string email) {
    m_Email = std::move(email);
    ShowKeptDetails();
    RequestLoginCodeEmailForNewAddress();
}

void ContinueWithEmail_EnterRemoteLoginCode_CreateAccount::ShowKeptDetails() {
    if (m_View)
        m_View->SetUserDetails(m_Email);
}

LumoraInputAction ContinueWithEmail_EnterRemoteLoginCode_CreateAccount::ReturnToGameAction() const {
    return LumoraInputAction::ContinueWithEmail_EnterRemoteLoginCode_CreateAccount_ReturnToGame;
}

LumoraInputAction ContinueWithEmail_EnterRemoteLoginCode_CreateAccount::BackAction() const {
    return LumoraInputAction::ContinueWithEmail_EnterRemoteLoginCode_CreateAccount_Back;
}

} // namespace Corvanta::VLW::Hub
