#include "hub/accounts/signin/ContinueWithEmail_CreateAccount.h"

#include "core/Log.h"
#include "core/data/Strings.h"
#include "hub/accounts/age/KWSExtensions.h"
#include "hub/accounts/profile/IHubProfileManager.h"
#include "hub/accounts/signin/CheckEmail.h"
#include "hub/core/HubManager.h"
#include "hub/core/names/RandomNameGenerator.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/settings/VellowayHubGameExtensions.h"
#include "hub/core/ui/FullscreenSpinner.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {

using Lumora::Inputs::LumoraInputAction;

CORVANTA_COMPONENT(ContinueWithEmail_CreateAccountUI)

void ContinueWithEmail_CreateAccountUI::OnCreated() {
    SignInUIBase::OnCreated();
    UI().SetButtonCallback("CreateAccountButton", [this] { OnCreateAccountButtonPressedCB(); });
    UI().SetButtonCallback("BackButton", [this] { OnBackButtonPressed.Invoke(); });
    UI().SetToggleCallback("MarketingOptInToggle", [this](bool isOn) {
        if (!m_IsMuted)
            OnMarketingToggleValueChanged.Invoke(isOn);
    });
    for (std::string_view field : {"Password1InputField", "Password2InputField"}) {
        UI().SetInputFieldOnValueChangedCallback(field, [this](const std::string&) {
            UpdateCreateButton();
            UI().ShowSceneObject("PasswordErrorText", false);
        });
        UI().SetInputFieldOnSelectCallback(
            field, [this](const std::string&) { OnPasswordTextFieldSelected.Invoke(); });
        SetInputFieldOnSubmitCallback(field,
                                      [this](const std::string&) { OnCreateAccountButtonPressedCB(); });
    }
    RouteLinks([this](const std::string& link) { OnUrlClicked.Invoke(link); });
}

std::string ContinueWithEmail_CreateAccountUI::Text(std::string_view field) const {
    return UI().GetInputField(field).value_or("");
}

void ContinueWithEmail_CreateAccountUI::UpdateCreateButton() {
    UI().SetButtonInteractable("CreateAccountButton", !Text("Password1InputField").empty() &&
                                                          !Text("Password2InputField").empty() &&
                                                          !m_IsUILocked);
}

void ContinueWithEmail_CreateAccountUI::ShowError(std::string_view term) {
    UI().SetTextLocKey("PasswordErrorText", term);
    UI().ShowSceneObject("PasswordErrorText", true);
}

// Too short is said before different: a player who typed one short password needs to hear that first.
void ContinueWithEmail_CreateAccountUI::OnCreateAccountButtonPressedCB() {
    if (m_IsUILocked || Text("Password1InputField").empty() || Text("Password2InputField").empty())
        return;
    const std::string password = Text("Password1InputField");
    const std::string confirmation = Text("Password2InputField");
    if (Strings::Utf16Length(password) < kMinimumPasswordLength ||
        Strings::Utf16Length(confirmation) < kMinimumPasswordLength) {
        ShowError(PasswordTooShortErrorTerm);
        OnPasswordNotAccepted.Invoke();
    } else if (password == confirmation) {
        OnCreateAccountButtonPressed.Invoke(password, KWSExtensions::IsNewsOffered() &&
                                                          UI().GetToggleValue("MarketingOptInToggle"));
    } else {
        ShowError(PasswordMismatchErrorTerm);
        OnPasswordNotAccepted.Invoke();
    }
}

void ContinueWithEmail_CreateAccountUI::SetEmailAddress(std::string_view email) {
    UI().SetTextField("EmailText", email);
}

void ContinueWithEmail_CreateAccountUI::SetUILockState(bool isLocked) {
    m_IsUILocked = isLocked;
    UpdateCreateButton();
    UI().SetButtonInteractable("BackButton", !isLocked);
}

void ContinueWithEmail_CreateAccountUI::ShowUI(bool isShow) {
    SignInUIBase::ShowUI(isShow);
    if (!isShow) {
        SetEmailAddress("");
        UI().SetInputField("Password1InputField", "");
        UI().SetInputField("Password2InputField", "");
        m_IsMuted = true;
        UI().SetToggleValue("MarketingOptInToggle", false);
        m_IsMuted = false;
    }
    UI().ShowSceneObject("PasswordErrorText", false);
    UI().ShowSceneObject("MarketingOptIn", KWSExtensions::IsNewsOffered());
    SetUILockState(false);
}

void ContinueWithEmail_CreateAccountUI::Dispose() {
    OnBackButtonPressed.Dispose();
    OnCreateAccountButtonPressed.Dispose();
    OnUrlClicked.Dispose();
    OnMarketingToggleValueChanged.Dispose();
    OnPasswordTextFieldSelected.Dispose();
    OnPasswordNotAccepted.Dispose();
    SignInUIBase::Dispose();
}

void ContinueWithEmail_CreateAccount::SetEmailAddress(std::string email) {
    m_Email = std::move(email);
    if (m_ContinueWithEmail_CreateAccountUI)
        m_ContinueWithEmail_CreateAccountUI->SetEmailAddress(m_Email);
}

void ContinueWithEmail_CreateAccount::OnAwake() {
    SignInViewState::OnAwake();
    m_ContinueWithEmail_CreateAccountUI = InstantiateUI<ContinueWithEmail_CreateAccountUI>(
        VellowayHubGameExtensions::IsLoginFullscreen(HubManager::HubGame()));
    m_FullscreenSpinner = InstantiateUI<FullscreenSpinner>(true);
}

void ContinueWithEmail_CreateAccount::Subscribe(bool isSubscribing) {
    ContinueWithEmail_CreateAccountUI& ui = *m_ContinueWithEmail_CreateAccountUI;
    using Self = ContinueWithEmail_CreateAccount;
    if (isSubscribing) {
        ui.OnCreateAccountButtonPressed.Add(this, &Self::OnCreateAccountButtonPressed);
        ui.OnBackButtonPressed.Add(this, &Self::OnBackButtonPressed);
        ui.OnUrlClicked.Add(this, &Self::OnUrlClicked);
        ui.OnMarketingToggleValueChanged.Add(this, &Self::OnMarketingToggleValueChanged);
        ui.OnPasswordTextFieldSelected.Add(this, &Self::OnPasswordTextFieldSelected);
        ui.OnPasswordNotAccepted.Add(this, &Self::OnPasswordNotAccepted);
    } else {
        ui.OnCreateAccountButtonPressed.Remove(this, &Self::OnCreateAccountButtonPressed);
        ui.OnBackButtonPressed.Remove(this, &Self::OnBackButtonPressed);
        ui.OnUrlClicked.Remove(this, &Self::OnUrlClicked);
        ui.OnMarketingToggleValueChanged.Remove(this, &Self::OnMarketingToggleValueChanged);
        ui.OnPasswordTextFieldSelected.Remove(this, &Self::OnPasswordTextFieldSelected);
        ui.OnPasswordNotAccepted.Remove(this, &Self::OnPasswordNotAccepted);
    }
}

void ContinueWithEmail_CreateAccount::OnEnter(bool isResume) {
    EnterAccountFlowChrome();
    SignInViewState::OnEnter(isResume);
    if (!m_ContinueWithEmail_CreateAccountUI)
        return;
    Subscribe(true);
    RegisterDirectControllerActions();
    m_ContinueWithEmail_CreateAccountUI->ShowUI(true);
    m_ContinueWithEmail_CreateAccountUI->SetEmailAddress(m_Email);
}

void ContinueWithEmail_CreateAccount::OnExit() {
    SignInViewState::OnExit();
    if (m_ContinueWithEmail_CreateAccountUI) {
        Subscribe(false);
        UnregisterDirectControllerActions();
        m_ContinueWithEmail_CreateAccountUI->ShowUI(false);
    }
    RestoreAccountFlowChrome();
}

void ContinueWithEmail_CreateAccount::OnSuspend() {
    SignInViewState::OnSuspend();
    UnregisterDirectControllerActions();
}

void ContinueWithEmail_CreateAccount::OnResume() {
    SignInViewState::OnResume();
    RegisterDirectControllerActions();
}

void ContinueWithEmail_CreateAccount::OnDestroy() {
    SignInViewState::OnDestroy();
    if (m_ContinueWithEmail_CreateAccountUI)
        m_ContinueWithEmail_CreateAccountUI->Dispose();
    m_ContinueWithEmail_CreateAccountUI = nullptr;
    m_FullscreenSpinner = nullptr;
}

void ContinueWithEmail_CreateAccount::RegisterDirectControllerActions() {
    RegisterReturnAndBackActions(LumoraInputAction::ContinueWithEmail_CreateAccount_ReturnToGame,
                                 LumoraInputAction::ContinueWithEmail_CreateAccount_Back);
}

void ContinueWithEmail_CreateAccount::UnregisterDirectControllerActions() {
    UnregisterReturnAndBackActions(LumoraInputAction::ContinueWithEmail_CreateAccount_ReturnToGame,
                                   LumoraInputAction::ContinueWithEmail_CreateAccount_Back);
}

void ContinueWithEmail_CreateAccount::OnBackButtonPressed() {
    SignInViewState::OnBackButtonPressed();
    PlaySfx("Hub_Button_Negative");
}

void ContinueWithEmail_CreateAccount::OnCreateAccountButtonPressed(std::string password,
                                                                   bool marketingOptIn) {
    Log::Info("OnCreateAccountWithEmailButtonPressed");
    PlaySfx("Hub_Button_Positive");
    PlayerContinuesWithProviderArgs args = PlayerContinuesWithProviderArgs::CreateForEmail(
        ContinueWithEmailArgs::CreateFromEmailAndPassword(m_Email, std::move(password), "CreateAccount"));
    args.DisplayName = NameForNewAccount(*m_NameGenerator);
    args.MarketingOptIn = marketingOptIn;
    m_ContinueWithEmail_CreateAccountUI->SetUILockState(true);
    m_FullscreenSpinner->ShowAfterDelay(kSpinnerDelay);
    ContinueWithProvider(
        args, m_FullscreenSpinner, [this](HubPlayerProfile profile) { OnComplete(std::move(profile)); },
        [this, args](HubError error) mutable { OnError(std::move(error), std::move(args)); });
}

void ContinueWithEmail_CreateAccount::OnComplete(HubPlayerProfile profile) {
    m_FullscreenSpinner->Hide();
    m_HubManager->HubProfileManager()->OnLoginComplete(std::move(profile), {}, {});
    m_HubViewManager->ClearStack();
    m_HubViewManager->PushState(HubViewStateType::CheckEmail);
}

// The hub holds a new password until the link that it mails confirms it, and signs nobody in meanwhile: the
// check for the link asks again with it.
void ContinueWithEmail_CreateAccount::OnError(HubError error, PlayerContinuesWithProviderArgs asked) {
    m_FullscreenSpinner->Hide();
    if (error.HubErrorCode == HubErrorType::UserNotFound) {
        m_HubViewManager->ClearStack();
        if (auto* check = dynamic_cast<CheckEmail*>(m_HubViewManager->GetState(HubViewStateType::CheckEmail)))
            check->WaitForLink(std::move(asked));
        m_HubViewManager->PushState(HubViewStateType::CheckEmail);
        return;
    }
    Log::Info("ContinueWithEmail_CreateAccount: the sign-up failed: " + error.ErrorMessage);
    if (m_ContinueWithEmail_CreateAccountUI)
        m_ContinueWithEmail_CreateAccountUI->SetUILockState(false);
    if (ILumoraPopup* popup = Popup())
        popup->Open(IsTryAgain(error) ? TryAgainPopupArgs(error) : ServicesDownPopupArgs());
}

void ContinueWithEmail_CreateAccount::OnUrlClicked(std::string link) {
    Log::Info("OnLinkClicked: " + link);
    PlaySfx("Hub_Button_Positive");
    OpenPrivacyPolicy();
}

void ContinueWithEmail_CreateAccount::OnMarketingToggleValueChanged(bool isOn) {
    PlaySfx(isOn ? "Hub_Toggle_On" : "Hub_Toggle_Off");
}

void ContinueWithEmail_CreateAccount::OnPasswordTextFieldSelected() {
    PlaySfx("Hub_Button_Positive");
}

void ContinueWithEmail_CreateAccount::OnPasswordNotAccepted() {
    PlaySfx("Hub_Button_Negative");
}

} // namespace Corvanta::VLW::Hub
