#include "hub/accounts/signin/ContinueWithEmail_Address.h"

#include "core/Log.h"
#include "core/data/Strings.h"
#include "hub/accounts/signin/ContinueWithEmail_EnterRemoteLoginCode.h"
#include "hub/core/HubManager.h"
#include "hub/core/cloud/HubAPIManager.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/settings/VellowayHubGameExtensions.h"
#include "hub/core/ui/FullscreenSpinner.h"
#include "hub/core/utils/EmailAddressValidator.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {

using Lumora::Inputs::LumoraInputAction;

CORVANTA_COMPONENT(ContinueWithEmail_AddressUI)

void ContinueWithEmail_AddressUI::OnCreated() {
    SignInUIBase::OnCreated();
    UI().SetButtonCallback("NextButton", [this] { OnNextButtonPressed.Invoke(Text()); });
    UI().SetButtonCallback("BackButton", [this] { OnBackButtonPressed.Invoke(); });
    UI().SetInputFieldOnValueChangedCallback("EmailInputField", [this](const std::string&) {
        UpdateNextButton();
        ShowErrorText(false);
    });
    SetInputFieldOnSubmitCallback("EmailInputField", [this](const std::string& text) {
        if (!m_IsUILocked && !text.empty())
            OnNextButtonPressed.Invoke(text);
    });
    UI().SetInputFieldOnSelectCallback("EmailInputField", [this](const std::string&) {
        Log::Info("ContinueWithEmail_AddressUIBase: the e-mail field is selected");
        OnEmailAddressInputFieldSelected.Invoke();
    });
    UI().SetInputFieldOnDeselectCallback("EmailInputField", [](const std::string&) {
        Log::Info("ContinueWithEmail_AddressUIBase: the e-mail field is deselected");
    });
    RouteLinks([this](const std::string& link) { OnUrlClicked.Invoke(link); });
}

std::string ContinueWithEmail_AddressUI::Text() const {
    return UI().GetInputField("EmailInputField").value_or("");
}

void ContinueWithEmail_AddressUI::UpdateNextButton() {
    UI().SetButtonInteractable("NextButton", !Text().empty() && !m_IsUILocked);
}

void ContinueWithEmail_AddressUI::ShowUI(bool isShow) {
    SignInUIBase::ShowUI(isShow);
    if (!isShow)
        UI().SetInputField("EmailInputField", "");
    SetUILockState(false);
    ShowErrorText(false);
    UpdateNextButton();
}

void ContinueWithEmail_AddressUI::SetUILockState(bool isLocked) {
    m_IsUILocked = isLocked;
    UI().SetButtonInteractable("NextButton", !isLocked && !Text().empty());
    UI().SetButtonInteractable("BackButton", !isLocked);
}

void ContinueWithEmail_AddressUI::ShowErrorText(bool isShow) {
    UI().ShowSceneObject("ErrorText", isShow);
}

void ContinueWithEmail_AddressUI::Dispose() {
    OnNextButtonPressed.Dispose();
    OnBackButtonPressed.Dispose();
    OnUrlClicked.Dispose();
    OnEmailAddressInputFieldSelected.Dispose();
    SignInUIBase::Dispose();
}

void ContinueWithEmail_Address::OnAwake() {
    SignInViewState::OnAwake();
    m_ContinueWithEmail_AddressUI = InstantiateUI<ContinueWithEmail_AddressUI>(
        VellowayHubGameExtensions::IsLoginFullscreen(HubManager::HubGame()));
    m_FullscreenSpinner = InstantiateUI<FullscreenSpinner>(true);
}

void ContinueWithEmail_Address::OnEnter(bool isResume) {
    EnterAccountFlowChrome();
    SignInViewState::OnEnter(isResume);
    if (!m_ContinueWithEmail_AddressUI)
        return;
    ContinueWithEmail_AddressUI& ui = *m_ContinueWithEmail_AddressUI;
    ui.OnNextButtonPressed.Add(this, &ContinueWithEmail_Address::OnNextButtonPressed);
    ui.OnBackButtonPressed.Add(this, &ContinueWithEmail_Address::OnBackButtonPressed);
    ui.OnUrlClicked.Add(this, &ContinueWithEmail_Address::OnUrlClicked);
    ui.OnEmailAddressInputFieldSelected.Add(this,
                                            &ContinueWithEmail_Address::OnEmailAddressInputFieldSelected);
    RegisterDirectControllerActions();
    ui.ShowUI(true);
}

void ContinueWithEmail_Address::OnExit() {
    SignInViewState::OnExit();
    if (m_ContinueWithEmail_AddressUI) {
        ContinueWithEmail_AddressUI& ui = *m_ContinueWithEmail_AddressUI;
        ui.OnNextButtonPressed.Remove(this, &ContinueWithEmail_Address::OnNextButtonPressed);
        ui.OnBackButtonPressed.Remove(this, &ContinueWithEmail_Address::OnBackButtonPressed);
        ui.OnUrlClicked.Remove(this, &ContinueWithEmail_Address::OnUrlClicked);
        ui.OnEmailAddressInputFieldSelected.Remove(
            this, &ContinueWithEmail_Address::OnEmailAddressInputFieldSelected);
        UnregisterDirectControllerActions();
        ui.ShowUI(false);
    }
    RestoreAccountFlowChrome();
}

void ContinueWithEmail_Address::OnSuspend() {
    SignInViewState::OnSuspend();
    UnregisterDirectControllerActions();
}

void ContinueWithEmail_Address::OnResume() {
    SignInViewState::OnResume();
    RegisterDirectControllerActions();
}

void ContinueWithEmail_Address::OnDestroy() {
    SignInViewState::OnDestroy();
    if (m_ContinueWithEmail_AddressUI)
        m_ContinueWithEmail_AddressUI->Dispose();
    m_ContinueWithEmail_AddressUI = nullptr;
    m_FullscreenSpinner = nullptr;
}

void ContinueWithEmail_Address::RegisterDirectControllerActions() {
    RegisterReturnAndBackActions(LumoraInputAction::ContinueWithEmail_Address_ReturnToGame,
                                 LumoraInputAction::ContinueWithEmail_Address_Back);
}

void ContinueWithEmail_Address::UnregisterDirectControllerActions() {
    UnregisterReturnAndBackActions(LumoraInputAction::ContinueWithEmail_Address_ReturnToGame,
                                   LumoraInputAction::ContinueWithEmail_Address_Back);
}

void ContinueWithEmail_Address::OnBackButtonPressed() {
    SignInViewState::OnBackButtonPressed();
    PlaySfx("Hub_Button_Negative");
}

void ContinueWithEmail_Address::OnNextButtonPressed(std::string email) {
    Log::Info("OnCreateAccountWithEmailButtonPressed");
    // An address pasted from a mail often brings a space along; the service ignores it too.
    email = Strings::Trim(email);
    if (!EmailAddressValidator::IsValidEmail(email)) {
        m_ContinueWithEmail_AddressUI->ShowErrorText(true);
        return;
    }
    PlaySfx("Hub_Button_Positive");
    m_ContinueWithEmail_AddressUI->SetUILockState(true);
    m_FullscreenSpinner->ShowAfterDelay(kSpinnerDelay);
    CheckEmailState(std::move(email));
}

Task<> ContinueWithEmail_Address::CheckEmailState(std::string email) {
    try {
        const AppChecksEmailStateResult reply = co_await HubAPIManager::AppChecksEmailStateAsync(email);
        m_FullscreenSpinner->Hide();
        // The account's name and picture are for whoever has proven the address, not for whoever typed
        // it: the welcome shows the address alone.
        if (reply.AccountExists) {
            m_HubViewManager->PushState(HubViewStateType::ContinueWithEmail_EnterRemoteLoginCode_Login);
            if (auto* login = dynamic_cast<ContinueWithEmail_EnterRemoteLoginCode_Login*>(
                    m_HubViewManager->PeekState()))
                login->SetUserDetails(reply.EmailAddress.empty() ? email : reply.EmailAddress, "", "");
        } else {
            m_HubViewManager->PushState(
                HubViewStateType::ContinueWithEmail_EnterRemoteLoginCode_CreateAccount);
            if (auto* create = dynamic_cast<ContinueWithEmail_EnterRemoteLoginCode_CreateAccount*>(
                    m_HubViewManager->PeekState()))
                create->SetUserDetails(email);
        }
    } catch (const OperationCancelledException&) {
        throw;
    } catch (const std::exception& error) {
        Log::Warning(std::string("ContinueWithEmail_Address: the e-mail check failed: ") + error.what());
        ShowServicesDown();
    }
}

void ContinueWithEmail_Address::ShowServicesDown() {
    m_FullscreenSpinner->Hide();
    m_ContinueWithEmail_AddressUI->SetUILockState(false);
    if (ILumoraPopup* popup = Popup())
        popup->Open(ServicesDownPopupArgs());
}

void ContinueWithEmail_Address::OnUrlClicked(std::string link) {
    Log::Info("OnLinkClicked: " + link);
    PlaySfx("Hub_Button_Positive");
    OpenPrivacyPolicy();
}

void ContinueWithEmail_Address::OnEmailAddressInputFieldSelected() {
    Log::Info("ContinueWithEmail_Address: OnEmailAddressInputFieldSelected");
    PlaySfx("Hub_Button_Positive");
}

} // namespace Corvanta::VLW::Hub
