/*
 * Asks the server to mail a password reset link and then shows that the mail is on its way. The
 * view raises submit and back events, and ForgotPassword validates the address, locks the view and
 * sends the request. Success pushes the PasswordEmailSent state; a failure unlocks the view and
 * either shows a text in place or pushes the general error screen. The address lives in two
 * places: m_Email in the state, and the input field, whose content is what gets submitted. Showing
 * the view empties that field, so the state must fill it afterwards.
 */
#include "hub/accounts/signin/ForgotPassword.h"

#include "core/Log.h"
#include "core/data/Strings.h"
#include "engine/text/Localisation.h"
#include "hub/core/HubManager.h"
#include "hub/core/cloud/HubAPIManager.h"
#include "hub/core/localisation/LumoraLocalisationStrings.h"
#include "hub/core/screens/HubErrorViewState.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/utils/EmailAddressValidator.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {

using Localisation::LumoraLocalisationStrings::TermText;

CORVANTA_COMPONENT(ForgotPasswordUI)
CORVANTA_COMPONENT(PasswordEmailSentUI)

void ForgotPasswordUI::OnCreated() {
    SignInUIBase::OnCreated();
    UI().SetButtonCallback("SubmitButton", [this] { OnSubmit(); });
    UI().SetButtonCallback("BackButton", [this] { OnBackButtonPressed.Invoke(); });
    // An error refers to the address as it was submitted, so it goes as soon as the player edits
    // the field.
    UI().SetInputFieldOnValueChangedCallback("EmailInputField",
                                             [this](const std::string&) { SetErrorText(""); });
    // The text passed in is ignored; OnSubmit reads the field itself, so the key and the button
    // take the same path.
    SetInputFieldOnSubmitCallback("EmailInputField", [this](const std::string&) { OnSubmit(); });
}

void ForgotPasswordUI::OnSubmit() {
    // Disabling the button does not stop a submit from the input field, so the lock is tested here
    // as well. Otherwise a second request could go out while the first is under way.
    if (!m_IsUILocked) {
        OnSubmitButtonPressed.Invoke(UI().GetInputField("EmailInputField").value_or(""));
        return;
    }
    // The action is empty until ForgotPassword::OnEnter sets it.
    if (m_PlaySfx)
        m_PlaySfx("Hub_Button_Negative");
}

void ForgotPasswordUI::SetEmail(std::string_view email) {
    UI().SetInputField("EmailInputField", email);
}

// An empty address means unknown and shows the entry field; any other hides the entry and names
// the address instead. The submit still reads the hidden field, so SetEmail has to fill it with
// the same address.
void ForgotPasswordUI::ShowKnownAddress(std::string_view email) {
    UI().SetTextLocField("KnownAddressText", "Lumora/PasswordReset/LinkGoesTo",
                         {{"EmailAddress", std::string(email)}});
    UI().ShowSceneObject("KnownAddressText", !email.empty());
    UI().ShowSceneObject("EmailEntry", email.empty());
}

void ForgotPasswordUI::ShowSignsOutNotice(bool isShow) {
    // Sets both texts in either case, which also undoes what ShowFirstPassword wrote on an earlier
    // visit.
    UI().SetTextLocKey("TitleText",
                       isShow ? "Lumora/PasswordReset/ChangeTitle" : "Lumora/PasswordReset/Title");
    UI().SetTextLocKey("BodyText", isShow ? "Lumora/PasswordReset/ChangeBody" : "Lumora/PasswordReset/Body");
    UI().ShowSceneObject("SignsOutNotice", isShow);
}

// Overwrites the title and body that ShowSignsOutNotice chose, so it must be called after that
// method. The notice itself stays as it was.
void ForgotPasswordUI::ShowFirstPassword() {
    UI().SetTextLocKey("TitleText", "Lumora/PasswordReset/SetTitle");
    UI().SetTextLocKey("BodyText", "Lumora/PasswordReset/SetBody");
}

void ForgotPasswordUI::SetUILockState(bool isLocked) {
    m_IsUILocked = isLocked;
    UI().SetButtonInteractable("SubmitButton", !isLocked);
    UI().SetButtonInteractable("BackButton", !isLocked);
}

void ForgotPasswordUI::SetErrorText(std::string_view text) {
    UI().SetTextField("ErrorText", text);
    UI().ShowSceneObject("ErrorText", !text.empty());
}

void ForgotPasswordUI::ShowUI(bool isShow) {
    SignInUIBase::ShowUI(isShow);
    // Runs on hiding as well as on showing, so neither an address, an error nor a lock carries
    // over. After a successful request this is what releases the lock.
    UI().SetInputField("EmailInputField", "");
    SetErrorText("");
    SetUILockState(false);
}

void ForgotPasswordUI::Dispose() {
    OnSubmitButtonPressed.Dispose();
    OnBackButtonPressed.Dispose();
    SignInUIBase::Dispose();
}

void ForgotPassword::OnAwake() {
    SignInViewState::OnAwake();
    m_ForgotPasswordUI = InstantiateUI<ForgotPasswordUI>(false);
}

void ForgotPassword::OnEnter(bool isResume) {
    SignInViewState::OnEnter(isResume);
    if (!m_ForgotPasswordUI)
        return;
    m_ForgotPasswordUI->OnSubmitButtonPressed.Add(this, &ForgotPassword::OnSubmitButtonPressed);
    m_ForgotPasswordUI->OnBackButtonPressed.Add(this, &ForgotPassword::OnBackButtonPressed);
    m_ForgotPasswordUI->SetSfxAction([this](std::string_view id) { PlaySfx(id); });
    m_ForgotPasswordUI->ShowUI(true);
    // The link's page signs out every device, and the server offers no way to keep this one signed in:
    // a signed-in player hears so before asking for it.
    m_ForgotPasswordUI->ShowSignsOutNotice(m_HubManager->IsHubLoggedIn());
    // The error screen closes before this one is entered again, which empties the field.
    if (!std::exchange(m_IsRefillDue, false)) {
        // The exchange above reads the flag and clears it in one step, so it serves a single
        // entry. An ordinary entry forgets a known address; SetSignedInEmail therefore has to be
        // called after the state is entered, or its effect is lost here.
        m_IsEmailKnown = false;
        m_ForgotPasswordUI->ShowKnownAddress("");
        return;
    }
    // Has to follow ShowUI, which emptied the field a moment ago. The known address, if there is
    // one, is then shown again in place of the entry.
    m_ForgotPasswordUI->SetEmail(m_Email);
    m_ForgotPasswordUI->ShowKnownAddress(m_IsEmailKnown ? m_Email : "");
}

void ForgotPassword::OnExit() {
    SignInViewState::OnExit();
    if (!m_ForgotPasswordUI)
        return;
    m_ForgotPasswordUI->OnSubmitButtonPressed.Remove(this, &ForgotPassword::OnSubmitButtonPressed);
    m_ForgotPasswordUI->OnBackButtonPressed.Remove(this, &ForgotPassword::OnBackButtonPressed);
    m_ForgotPasswordUI->ShowUI(false);
}

void ForgotPassword::OnDestroy() {
    SignInViewState::OnDestroy();
    if (m_ForgotPasswordUI)
        m_ForgotPasswordUI->Dispose();
    m_ForgotPasswordUI = nullptr;
}

void ForgotPassword::OnBackButtonPressed() {
    SignInViewState::OnBackButtonPressed();
    PlaySfx("Hub_Button_Negative");
}

void ForgotPassword::SetEmail(std::string email) {
    m_Email = std::move(email);
    // Without a view the address is still kept in m_Email.
    if (m_ForgotPasswordUI)
        m_ForgotPasswordUI->SetEmail(m_Email);
}

void ForgotPassword::SetSignedInEmail(std::string email, bool hasPassword) {
    SetEmail(std::move(email));
    // Tests m_Email because the argument has been moved from. An empty address counts as unknown,
    // so the player gets the entry field.
    m_IsEmailKnown = !m_Email.empty();
    if (!m_ForgotPasswordUI)
        return;
    m_ForgotPasswordUI->ShowKnownAddress(m_IsEmailKnown ? m_Email : "");
    // An account without a password gets the wording for setting a first one.
    if (!hasPassword)
        m_ForgotPasswordUI->ShowFirstPassword();
}

void ForgotPassword::OnSubmitButtonPressed(std::string email) {
    PlaySfx("Hub_Button_Positive");
    // As on the address screen: a space that came along when the address was pasted is not part of it.
    email = Strings::Trim(email);
    // Checks the trimmed text, so an address pasted with a space at its end passes, and the
    // trimmed form is what is sent.
    if (!EmailAddressValidator::IsValidEmail(email)) {
        m_ForgotPasswordUI->SetErrorText(TermText(InvalidEmailTerm));
        return;
    }
    // Locks before the request starts. OnError and the general failure branch unlock again, so
    // that the player can retry.
    m_ForgotPasswordUI->SetUILockState(true);
    SendForgotPasswordEmail(std::move(email));
}

Task<> ForgotPassword::SendForgotPasswordEmail(std::string email) {
    std::optional<HubError> failure;
    try {
        co_await HubAPIManager::SendForgotPasswordEmailAsync(std::move(email),
                                                             ::Corvanta::Localisation::CurrentLanguage());
    } catch (const HubErrorException& error) {
        // Copies the error out of the exception, so that it can be handled after the try block,
        // next to the success case.
        failure = error.HubError;
    } catch (const OperationCancelledException&) {
        // Cancellation is not a failure to report, so it passes on without a log line or a change
        // to the view.
        throw;
    } catch (const std::exception& error) {
        Log::Warning(std::string("ForgotPassword: the reset mail could not be asked for: ") + error.what());
        // The view may have been disposed during the request, hence the check. No error text is
        // set here; the player can simply submit again.
        if (m_ForgotPasswordUI)
            m_ForgotPasswordUI->SetUILockState(false);
        co_return;
    }
    if (failure)
        OnError(*failure);
    else
        m_HubViewManager->PushState(HubViewStateType::PasswordEmailSent);
}

void ForgotPassword::OnError(const HubError& error) {
    Log::Info(fmt::format("ForgotPasswordError: {0} {1}", ToString(error.HubErrorCode), error.ErrorMessage));
    if (!m_ForgotPasswordUI)
        return;
    // Unlocks ahead of the switch, so that every branch leaves a usable screen.
    m_ForgotPasswordUI->SetUILockState(false);
    switch (error.HubErrorCode) {
    case HubErrorType::ProfileNotFound: m_ForgotPasswordUI->SetErrorText(TermText(EmailNotFoundTerm)); break;
    case HubErrorType::ErrorSendingEmail:
        m_ForgotPasswordUI->SetErrorText(TermText(ForgotPasswordEmailNotSent));
        break;
    default:
        // Errors without a text of their own go to the shared error screen, which must be pushed
        // before PeekState can return it. If the top state is of another type, the cast gives null
        // and no refill is arranged. Otherwise closing the screen sets the flag, and the next
        // OnEnter puts m_Email back.
        m_HubViewManager->PushState(HubViewStateType::HubError);
        if (auto* hubError = dynamic_cast<HubErrorViewState*>(m_HubViewManager->PeekState()))
            hubError->OnClosedCallback([this] { m_IsRefillDue = true; });
    }
}

void PasswordEmailSentUI::OnCreated() {
    SignInUIBase::OnCreated();
    UI().SetButtonCallback("HomeButton", [this] { OnHomeButtonPressed.Invoke(); });
}

void PasswordEmailSentUI::Dispose() {
    OnHomeButtonPressed.Dispose();
    SignInUIBase::Dispose();
}

void PasswordEmailSent::OnAwake() {
    SignInViewState::OnAwake();
    m_PasswordEmailSentUI = InstantiateUI<PasswordEmailSentUI>(true);
}

void PasswordEmailSent::OnEnter(bool isResume) {
    SignInViewState::OnEnter(isResume);
    if (!m_PasswordEmailSentUI)
        return;
    // Bound on entry and unbound in OnExit, so the button acts just while this state is entered.
    m_PasswordEmailSentUI->OnHomeButtonPressed.Add(this, &PasswordEmailSent::OnHomeButtonPressed);
    m_PasswordEmailSentUI->ShowUI(true);
}

void PasswordEmailSent::OnExit() {
    SignInViewState::OnExit();
    if (!m_PasswordEmailSentUI)
        return;
    m_PasswordEmailSentUI->OnHomeButtonPressed.Remove(this, &PasswordEmailSent::OnHomeButtonPressed);
    m_PasswordEmailSentUI->ShowUI(false);
}

void PasswordEmailSent::OnDestroy() {
    SignInViewState::OnDestroy();
    if (m_PasswordEmailSentUI)
        m_PasswordEmailSentUI->Dispose();
    // OnEnter and OnExit test this pointer, so clearing it keeps them away from the disposed view.
    m_PasswordEmailSentUI = nullptr;
}

void PasswordEmailSent::OnHomeButtonPressed() {
    PlaySfx("Hub_Button_Positive");
    m_PasswordEmailSentUI->ShowUI(false);
    // A signed-in player came to change a password and goes to the social tab. Someone signed out
    // goes back to the address screen, from which the sign-in can go on.
    if (m_HubManager->IsHubLoggedIn())
        m_HubViewManager->SwitchToTab(HubTabType::Social);
    else
        m_HubViewManager->PopStateUntilState(HubViewStateType::ContinueWithEmail_Address);
}

} // namespace Corvanta::VLW::Hub
