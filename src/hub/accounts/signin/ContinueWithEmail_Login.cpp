#include "hub/accounts/signin/ContinueWithEmail_Login.h"

#include "core/Log.h"
#include "hub/accounts/profile/IHubProfileManager.h"
#include "hub/accounts/signin/ForgotPassword.h"
#include "hub/core/HubManager.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/settings/VellowayHubGameExtensions.h"
#include "hub/core/ui/FullscreenSpinner.h"
#include "hub/social/avatars/IHubAvatarManager.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {

using Lumora::Inputs::LumoraInputAction;

CORVANTA_COMPONENT(ContinueWithEmail_LoginUI)

void ContinueWithEmail_LoginUI::OnCreated() {
    SignInUIBase::OnCreated();
    UI().SetButtonCallback("LoginButton", [this] { SubmitPassword(); });
    UI().SetButtonCallback("ForgotPasswordButton", [this] { OnForgotPasswordButtonPressed.Invoke(); });
    UI().SetButtonCallback("BackButton", [this] { OnBackButtonPressed.Invoke(); });
    UI().SetInputFieldOnValueChangedCallback("PasswordInputField", [this](const std::string&) {
        UpdateLoginButton();
        ShowErrorText(false);
    });
    SetInputFieldOnSubmitCallback("PasswordInputField", [this](const std::string&) { SubmitPassword(); });
    // A selected field opens its platform's keyboard through its own input adapter, on every platform this
    // program is built for, so the screen opens none itself.
    UI().SetInputFieldOnSelectCallback("PasswordInputField",
                                       [this](const std::string&) { OnPasswordTextFieldSelected.Invoke(); });
    RouteLinks([this](const std::string& link) { OnUrlClicked.Invoke(link); });
}

std::string ContinueWithEmail_LoginUI::Password() const {
    return UI().GetInputField("PasswordInputField").value_or("");
}

void ContinueWithEmail_LoginUI::UpdateLoginButton() {
    UI().SetButtonInteractable("LoginButton", !Password().empty() && !m_IsUILocked);
}

void ContinueWithEmail_LoginUI::SubmitPassword() {
    if (!Password().empty() && !m_IsUILocked)
        OnLoginButtonPressed.Invoke(Password());
}

void ContinueWithEmail_LoginUI::ShowUI(bool isShow) {
    SignInUIBase::ShowUI(isShow);
    if (!isShow) {
        UI().SetTexture("AvatarImage", Sprite());
        SetUserLoginDetails("", "");
        UI().SetInputField("PasswordInputField", "");
    }
    ShowErrorText(false);
    SetUILockState(false);
}

void ContinueWithEmail_LoginUI::ShowErrorText(bool isShow) {
    UI().ShowSceneObject("PasswordErrorText", isShow);
}

void ContinueWithEmail_LoginUI::SetAvatar(const std::string& /*avatarId*/, const Sprite& avatar) {
    UI().SetTexture("AvatarImage", avatar);
}

void ContinueWithEmail_LoginUI::SetUILockState(bool isLocked) {
    m_IsUILocked = isLocked;
    UpdateLoginButton();
    UI().SetButtonInteractable("BackButton", !isLocked);
    UI().SetButtonInteractable("ForgotPasswordButton", !isLocked);
}

void ContinueWithEmail_LoginUI::SetUserLoginDetails(std::string_view email, std::string_view displayName) {
    UI().SetTextField("EmailText", email);
    UI().SetTextField("UsernameText", displayName);
}

void ContinueWithEmail_LoginUI::Dispose() {
    OnBackButtonPressed.Dispose();
    OnLoginButtonPressed.Dispose();
    OnForgotPasswordButtonPressed.Dispose();
    OnUrlClicked.Dispose();
    OnPasswordTextFieldSelected.Dispose();
    SignInUIBase::Dispose();
}

void ContinueWithEmail_Login::OnAwake() {
    SignInViewState::OnAwake();
    m_ContinueWithEmail_LoginUI = InstantiateUI<ContinueWithEmail_LoginUI>(
        VellowayHubGameExtensions::IsLoginFullscreen(HubManager::HubGame()));
    m_FullscreenSpinner = InstantiateUI<FullscreenSpinner>(true);
}

void ContinueWithEmail_Login::OnEnter(bool isResume) {
    EnterAccountFlowChrome();
    SignInViewState::OnEnter(isResume);
    if (!m_ContinueWithEmail_LoginUI)
        return;
    ContinueWithEmail_LoginUI& ui = *m_ContinueWithEmail_LoginUI;
    ui.OnLoginButtonPressed.Add(this, &ContinueWithEmail_Login::OnLoginButtonPressed);
    ui.OnForgotPasswordButtonPressed.Add(this, &ContinueWithEmail_Login::OnForgotPasswordButtonPressed);
    ui.OnBackButtonPressed.Add(this, &ContinueWithEmail_Login::OnBackButtonPressed);
    ui.OnUrlClicked.Add(this, &ContinueWithEmail_Login::OnUrlClicked);
    ui.OnPasswordTextFieldSelected.Add(this, &ContinueWithEmail_Login::OnPasswordTextFieldSelected);
    RegisterDirectControllerActions();
    ui.ShowUI(true);
    // Coming back from the reset of the password, the account is still the one that was given.
    if (isResume) {
        ShowKeptDetails();
    } else {
        m_Email.clear();
        m_DisplayName.clear();
        m_AvatarId.clear();
    }
}

void ContinueWithEmail_Login::OnExit() {
    SignInViewState::OnExit();
    if (m_ContinueWithEmail_LoginUI) {
        ContinueWithEmail_LoginUI& ui = *m_ContinueWithEmail_LoginUI;
        ui.OnLoginButtonPressed.Remove(this, &ContinueWithEmail_Login::OnLoginButtonPressed);
        ui.OnForgotPasswordButtonPressed.Remove(this,
                                                &ContinueWithEmail_Login::OnForgotPasswordButtonPressed);
        ui.OnBackButtonPressed.Remove(this, &ContinueWithEmail_Login::OnBackButtonPressed);
        ui.OnUrlClicked.Remove(this, &ContinueWithEmail_Login::OnUrlClicked);
        ui.OnPasswordTextFieldSelected.Remove(this, &ContinueWithEmail_Login::OnPasswordTextFieldSelected);
        UnregisterDirectControllerActions();
        ui.ShowUI(false);
    }
    RestoreAccountFlowChrome();
}

void ContinueWithEmail_Login::OnSuspend() {
    SignInViewState::OnSuspend();
    UnregisterDirectControllerActions();
}

void ContinueWithEmail_Login::OnResume() {
    SignInViewState::OnResume();
    ShowKeptDetails();
    RegisterDirectControllerActions();
}

void ContinueWithEmail_Login::OnDestroy() {
    SignInViewState::OnDestroy();
    if (m_ContinueWithEmail_LoginUI)
        m_ContinueWithEmail_LoginUI->Dispose();
    m_ContinueWithEmail_LoginUI = nullptr;
    m_FullscreenSpinner = nullptr;
}

void ContinueWithEmail_Login::RegisterDirectControllerActions() {
    RegisterReturnAndBackActions(LumoraInputAction::ContinueWithEmail_Login_ReturnToGame,
                                 LumoraInputAction::ContinueWithEmail_Login_Back);
}

void ContinueWithEmail_Login::UnregisterDirectControllerActions() {
    UnregisterReturnAndBackActions(LumoraInputAction::ContinueWithEmail_Login_ReturnToGame,
                                   LumoraInputAction::ContinueWithEmail_Login_Back);
}

void ContinueWithEmail_Login::OnBackButtonPressed() {
    SignInViewState::OnBackButtonPressed();
    PlaySfx("Hub_Button_Negative");
}

void ContinueWithEmail_Login::SetUserLoginDetails(std::string email, std::string displayName,
                                                  std::string avatarId) {
    m_Email = std::move(email);
    m_DisplayName = std::move(displayName);
    m_AvatarId = std::move(avatarId);
    ShowKeptDetails();
}

void ContinueWithEmail_Login::ShowKeptDetails() {
    if (!m_ContinueWithEmail_LoginUI)
        return;
    m_ContinueWithEmail_LoginUI->SetUserLoginDetails(m_Email, m_DisplayName);
    IHubAvatarManager* avatars = m_HubManager->HubAvatarManager();
    if (!avatars || m_AvatarId.empty())
        return;
    avatars->GetAvatarImage(
        m_AvatarId,
        [view = m_ContinueWithEmail_LoginUI->Object()](const std::string& id, Sprite avatar) {
            if (view)
                view.GetComponent<ContinueWithEmail_LoginUI>()->SetAvatar(id, avatar);
        },
        {});
}

void ContinueWithEmail_Login::OnLoginButtonPressed(std::string password) {
    Log::Info("OnLoginButtonPressed");
    PlaySfx("Hub_Button_Positive");
    PlayerContinuesWithProviderArgs args = PlayerContinuesWithProviderArgs::CreateForEmail(
        ContinueWithEmailArgs::CreateFromEmailAndPassword(m_Email, std::move(password), "Login"));
    m_ContinueWithEmail_LoginUI->SetUILockState(true);
    m_FullscreenSpinner->ShowAfterDelay(kSpinnerDelay);
    ContinueWithProvider(
        std::move(args), m_FullscreenSpinner,
        [this](HubPlayerProfile profile) { OnComplete(std::move(profile)); },
        [this](HubError error) { OnError(std::move(error)); });
}

// An address not yet confirmed keeps this screen under the check for it, so that the player can come back.
void ContinueWithEmail_Login::OnComplete(HubPlayerProfile profile) {
    m_FullscreenSpinner->Hide();
    const bool isVerified = profile.IsEmailVerified;
    const bool hasSeenCreateProfile = profile.HasUserSeenCreateProfileScreen;
    m_HubManager->HubProfileManager()->OnLoginComplete(std::move(profile), {}, {});
    if (!isVerified) {
        m_HubViewManager->PushState(HubViewStateType::CheckEmail);
    } else if (!hasSeenCreateProfile) {
        m_HubViewManager->ClearStack();
        m_HubViewManager->PushState(HubViewStateType::CreateProfile);
    } else if (m_HubViewManager->IsWelcomeFlow) {
        m_HubViewManager->WelcomeFlowFinished();
    } else {
        m_HubViewManager->ClearStack();
        m_HubViewManager->PushState(IsConsole() ? HubViewStateType::SocialConsoles
                                                : HubViewStateType::Profile);
    }
}

void ContinueWithEmail_Login::OnError(HubError error) {
    Log::Info("ContinueWithEmail_Login: the sign-in failed: " + error.ErrorMessage);
    m_FullscreenSpinner->Hide();
    if (!m_ContinueWithEmail_LoginUI)
        return;
    m_ContinueWithEmail_LoginUI->SetUILockState(false);
    if (error.HubErrorCode == HubErrorType::InvalidPassword)
        m_ContinueWithEmail_LoginUI->ShowErrorText(true);
    else if (ILumoraPopup* popup = Popup())
        popup->Open(IsTryAgain(error) ? TryAgainPopupArgs(error) : ServicesDownPopupArgs());
}

void ContinueWithEmail_Login::OnForgotPasswordButtonPressed() {
    PlaySfx("Hub_Button_Positive");
    m_HubViewManager->PushState(HubViewStateType::ForgotPassword);
    if (auto* forgot = dynamic_cast<ForgotPassword*>(m_HubViewManager->PeekState()))
        forgot->SetEmail(m_Email);
}

void ContinueWithEmail_Login::OnUrlClicked(std::string link) {
    Log::Info("OnLinkClicked: " + link);
    PlaySfx("Hub_Button_Positive");
    OpenPrivacyPolicy();
}

void ContinueWithEmail_Login::OnPasswordTextFieldSelected() {
    PlaySfx("Hub_Button_Positive");
}

} // namespace Corvanta::VLW::Hub
