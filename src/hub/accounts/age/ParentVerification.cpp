/*
 * Drives two screens: one waits for a parent's answer, the other takes the parent's email address.
 * ShowParentVerificationScreen opens either and hands it the child's profile. The address screen
 * changes an address already submitted or makes a first request, then opens the waiting screen.
 * That one signs in again at intervals while it is shown, and goes on to the thank-you screen once
 * the account is allowed. In both, a UI class turns widgets into events, and a view state
 * subscribes to them on entry and unsubscribes on exit.
 */
#include "hub/accounts/age/ParentVerification.h"

#include "core/Log.h"
#include "core/async/Wait.h"
#include "hub/accounts/age/KWSExtensions.h"
#include "hub/accounts/age/KWSProvider.h"
#include "hub/accounts/age/KwsPermissions.h"
#include "hub/accounts/age/LumoraAgeGateHelper.h"
#include "hub/accounts/profile/IHubProfileManager.h"
#include "hub/accounts/profile/LogoutButtonController.h"
#include "hub/core/HubManager.h"
#include "hub/core/RegionProvider.h"
#include "hub/core/cloud/HubAPIManager.h"
#include "hub/core/names/RandomNameGenerator.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/settings/VellowayHubGameExtensions.h"
#include "hub/core/ui/FullscreenSpinner.h"
#include "hub/core/utils/EmailAddressValidator.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {

using Lumora::Inputs::LumoraInputAction;

CORVANTA_COMPONENT(ParentVerficationUI)
CORVANTA_COMPONENT(ParentVerificationEmailAddressUI)

void ShowParentVerificationScreen(HubViewManager& hubViewManager, HubViewStateType type,
                                  HubPlayerProfile profile, bool clearStack) {
    // Tested before anything changes, so a screen that is not bound leaves the stack and the
    // awaiting profile as they were.
    if (!hubViewManager.HasState(type)) {
        Log::Error("The parent verification screen " + ToString(type) + " is not bound");
        return;
    }
    // Signed out or not, the child goes by this account's name until a parent has answered.
    if (HubManager* hub = hubViewManager.Hub(); hub && profile.PublicProfile)
        hub->SetAwaitingChildProfile(profile.PublicProfile);
    // Has to come before the push, or the new screen would be cleared with the rest.
    if (clearStack)
        hubViewManager.ClearStack();
    // The profile is handed over after the push because PeekState is how the new screen is
    // reached. A state that does not implement IParentVerificationScreen is shown without one.
    hubViewManager.PushState(type);
    if (auto* screen = dynamic_cast<IParentVerificationScreen*>(hubViewManager.PeekState()))
        screen->SetHubPlayerProfile(std::move(profile));
}

void ParentVerficationUI::OnCreated() {
    SignInUIBase::OnCreated();
    UI().SetButtonCallback("CloseLumoraButton", [this] { OnCloseLumoraButtonPressed.Invoke(); });
    UI().SetButtonCallback("ResendButton", [this] { OnResendParentPermissionsEmailPressed.Invoke(); });
    UI().SetButtonCallback("DifferentEmailButton", [this] { OnEnterDifferentEmailPressed.Invoke(); });
}

// Title, body and hint change together, so the screen does not mix the two answers. A parent who
// has not answered yet counts as waiting, not as refused.
void ParentVerficationUI::ShowAnswer(bool isRefused) {
    UI().SetTextLocKey("TitleText", isRefused ? "Lumora/Kws/ParentSaidNo/Title"
                                              : "Lumora/Kws/WaitingForVerification/Title");
    UI().SetTextLocKey("BodyText",
                       isRefused ? "Lumora/Kws/ParentSaidNo/Body" : "Lumora/Kws/WaitingForVerification/Body");
    UI().SetTextLocKey("HintText", isRefused ? "Lumora/Kws/ParentSaidNo/Hint"
                                             : "Lumora/ParentVerification/Waiting/OnceAllowed");
}

// An empty term hides the text; OnEnter and a new resend pass one to clear the earlier outcome.
void ParentVerficationUI::ShowResendResult(std::string_view term) {
    UI().ShowSceneObject("ResendResultText", !term.empty());
    if (!term.empty())
        UI().SetTextLocKey("ResendResultText", term);
}

void ParentVerficationUI::Dispose() {
    OnCloseLumoraButtonPressed.Dispose();
    OnResendParentPermissionsEmailPressed.Dispose();
    OnEnterDifferentEmailPressed.Dispose();
    SignInUIBase::Dispose();
}

void ParentVerification::OnAwake() {
    SignInViewState::OnAwake();
    m_ParentVerificationUI = InstantiateUI<ParentVerficationUI>(
        VellowayHubGameExtensions::IsLoginFullscreen(HubManager::HubGame()));
}

// What is added here is taken away again in OnExit, and the two lists have to stay in step: a
// handler left behind would be added a second time on the next entry. The texts are set before the
// UI is shown, so no earlier answer appears first.
void ParentVerification::OnEnter(bool isResume) {
    SignInViewState::OnEnter(isResume);
    if (!m_ParentVerificationUI)
        return;
    m_ParentVerificationUI->OnCloseLumoraButtonPressed.Add(this,
                                                           &ParentVerification::OnCloseLumoraButtonPressed);
    m_ParentVerificationUI->OnResendParentPermissionsEmailPressed.Add(
        this, &ParentVerification::OnResendParentPermissionsEmailPressed);
    m_ParentVerificationUI->OnEnterDifferentEmailPressed.Add(
        this, &ParentVerification::OnEnterDifferentEmailPressed);
    RegisterDirectControllerActions();
    m_ParentVerificationUI->ShowAnswer(IsRefused());
    m_ParentVerificationUI->ShowResendResult("");
    m_ParentVerificationUI->ShowUI(true);
    // The visit number ties the loop to this showing. On the first entry it goes from 0 to 1 and
    // the loop runs with 1; OnExit makes it 2, so the loop stops at its next comparison, and the
    // next entry starts its own loop with 3.
    RefreshWhileShown(++m_Visit);
}

void ParentVerification::OnExit() {
    SignInViewState::OnExit();
    // Comes before the early return, so a refresh or resend still waiting for its reply goes stale
    // even when there is no UI.
    ++m_Visit;
    if (!m_ParentVerificationUI)
        return;
    m_ParentVerificationUI->OnCloseLumoraButtonPressed.Remove(
        this, &ParentVerification::OnCloseLumoraButtonPressed);
    m_ParentVerificationUI->OnResendParentPermissionsEmailPressed.Remove(
        this, &ParentVerification::OnResendParentPermissionsEmailPressed);
    m_ParentVerificationUI->OnEnterDifferentEmailPressed.Remove(
        this, &ParentVerification::OnEnterDifferentEmailPressed);
    UnregisterDirectControllerActions();
    m_ParentVerificationUI->ShowUI(false);
}

// Takes away just the controller actions. The visit number stays as it is, so the refresh loop
// carries on while the screen is suspended.
void ParentVerification::OnSuspend() {
    SignInViewState::OnSuspend();
    UnregisterDirectControllerActions();
}

void ParentVerification::OnResume() {
    SignInViewState::OnResume();
    RegisterDirectControllerActions();
}

void ParentVerification::OnDestroy() {
    SignInViewState::OnDestroy();
    if (m_ParentVerificationUI)
        m_ParentVerificationUI->Dispose();
    // Resend and the refresh loop test this pointer after they have waited, and write nothing once
    // it is null.
    m_ParentVerificationUI = nullptr;
}

void ParentVerification::RegisterDirectControllerActions() {
    RegisterAction(ToString(LumoraInputAction::ParentVerification_Back), [this] { OnBackButtonPressed(); });
    // Calls the same handler as the close button on the screen, so both inputs end in the logout
    // controller.
    RegisterAction(ToString(LumoraInputAction::ParentVerification_ReturnToGame),
                   [this] { OnCloseLumoraButtonPressed(); });
}

void ParentVerification::UnregisterDirectControllerActions() {
    UnregisterAction(ToString(LumoraInputAction::ParentVerification_ReturnToGame));
    UnregisterAction(ToString(LumoraInputAction::ParentVerification_Back));
}

void ParentVerification::OnCloseLumoraButtonPressed() {
    // Made at the first press and kept for later ones.
    if (!m_LoginButtonController)
        m_LoginButtonController = std::make_unique<LogoutButtonController>(*m_HubManager);
    m_LoginButtonController->OnLogoutButtonPressed();
}

void ParentVerification::OnResendParentPermissionsEmailPressed() {
    // Resend takes the child's id from these permissions without testing for them again, so the
    // test has to be made here.
    if (m_Profile.ChildPermissions)
        Resend(m_Visit);
}

Task<> ParentVerification::Resend(int visit) {
    if (!m_KwsProvider || !m_ParentVerificationUI)
        co_return;
    m_ParentVerificationUI->ShowResendResult("");
    // Stays false both when the call throws and when the reply reports no success, so the player
    // sees the same failure text for either.
    bool isSent = false;
    try {
        isSent =
            (co_await m_KwsProvider->ResendParentPermissionsEmailAsync({m_Profile.ChildPermissions->ChildId}))
                .Success;
    } catch (const OperationCancelledException&) {
        // Caught ahead of the general handler, so a cancelled task ends instead of being reported
        // as a failed resend.
        throw;
    } catch (const std::exception& error) {
        Log::Info(std::string("ParentVerification: The resend failed: ") + error.what());
    }
    // The player may have left, or left and come back, while the request was under way. The
    // outcome then belongs to an earlier showing, and neither the sound nor the text is due.
    if (visit != m_Visit || !m_ParentVerificationUI)
        co_return;
    PlaySfx(isSent ? "Hub_Button_Positive" : "Hub_Button_Negative");
    m_ParentVerificationUI->ShowResendResult(isSent ? "Lumora/ParentVerification/Waiting/Resent"
                                                    : "Lumora/ParentVerification/Waiting/ResendFailed");
}

// Only a parent's saved answer that refuses the account is a no: until the parent answers, nothing is
// granted either.
bool ParentVerification::IsRefused() const {
    // A missing ParentHasAnswered counts as no answer. Answered without the account permission
    // gives true; answered with it, or no child permissions at all, gives false.
    const auto& child = m_Profile.ChildPermissions;
    return child && child->ParentHasAnswered.value_or(false) &&
           !KWS::ChildPermissionsExtensions::CanCreateAccount(*child);
}

// Asks at once on entry, then waits kRefreshSeconds after each attempt. It ends when the visit is
// over, when there is no token, or when the account is allowed; a request that fails is logged and
// tried again after the wait.
Task<> ParentVerification::RefreshWhileShown(int visit) {
    while (visit == m_Visit) {
        try {
            const ILumoraCloudTokenProvider* tokens = m_HubManager->CloudTokenProvider();
            const std::string token = tokens ? tokens->Token() : "";
            // Without a token there is nothing to sign in with. The loop ends for this visit, and
            // the next entry starts a new one.
            if (token.empty())
                co_return;
            const std::optional<HubPlayerProfile> profile =
                co_await HubAPIManager::LoginWithTokenAsync(token, false);
            // Tested again because the wait may have outlasted the visit; a late yes would
            // otherwise clear the stack under whatever screen the player has moved to.
            if (visit != m_Visit)
                co_return;
            if (profile && profile->ChildPermissions &&
                KWS::ChildPermissionsExtensions::CanCreateAccount(*profile->ChildPermissions)) {
                // A yes is taken at once, with what it grants, as a sign-in would take it.
                if (IHubProfileManager* profiles = m_HubManager->HubProfileManager())
                    profiles->SetLocalProfile(*profile);
                m_HubViewManager->ClearStack();
                m_HubViewManager->PushState(HubViewStateType::CreateAccount_ThankYou);
                // The loop's work is done, and going round again would wait out the delay before
                // noticing.
                co_return;
            }
            if (profile && profile->ChildPermissions) {
                // Has to be read before the permissions are replaced, since IsRefused looks at
                // m_Profile; read afterwards, it would show no change.
                const bool wasRefused = IsRefused();
                // Only the permissions are taken over, and the rest of the profile stays as the
                // screen was given it.
                m_Profile.ChildPermissions = profile->ChildPermissions;
                // The texts are touched only when the answer changes, in either direction. Without
                // this test each refresh would wipe the message about a resend.
                if (m_ParentVerificationUI && IsRefused() != wasRefused) {
                    m_ParentVerificationUI->ShowAnswer(IsRefused());
                    m_ParentVerificationUI->ShowResendResult("");
                }
            }
        } catch (const OperationCancelledException&) {
            throw;
        } catch (const std::exception& error) {
            Log::Info(std::string("ParentVerification: The answer could not be asked for: ") + error.what());
        }
        // Stands outside the try, so a failed request waits as long as one that succeeded, instead
        // of being repeated at once.
        co_await Delay(TimeSpan::FromSeconds(kRefreshSeconds));
    }
}

// The profile goes along because the address screen decides by its child permissions whether to
// change an address or to make the first request.
void ParentVerification::OnEnterDifferentEmailPressed() {
    ShowParentVerificationScreen(*m_HubViewManager, HubViewStateType::ParentVerificationEmailAddress,
                                 m_Profile);
}

void ParentVerificationEmailAddressUI::OnCreated() {
    SignInUIBase::OnCreated();
    UI().SetButtonCallback("NextButton", [this] { OnNext(); });
    UI().SetButtonCallback("BackButton", [this] { OnBackButtonPressed.Invoke(); });
    // An edit takes away the error of the last attempt, and the Next button follows whether the
    // field has text.
    UI().SetInputFieldOnValueChangedCallback("ParentEmailInputField", [this](const std::string&) {
        ShowErrorText(false);
        RefreshNextButton();
    });
    UI().SetInputFieldOnSelectCallback("ParentEmailInputField", [this](const std::string& text) {
        Log::Info("OnParentVerificationEmailAddressUIBase: OnEmailAddressInputFieldSelectedCB: [" + text +
                  "]");
        OnParentVerificationEmailAddressInputFieldSelected.Invoke();
    });
    UI().SetInputFieldOnDeselectCallback("ParentEmailInputField", [](const std::string& text) {
        Log::Info("OnParentVerificationEmailAddressUIBase: OnEmailAddressInputFieldDeselectedCB: [" + text +
                  "]");
    });
    SetInputFieldOnSubmitCallback("ParentEmailInputField", [this](const std::string&) { OnNext(); });
}

// Both the Next button and a submit from the field end here. A submit does not pass through the
// button, so the lock and the empty field have to be tested again, or a second request could start
// during the first.
void ParentVerificationEmailAddressUI::OnNext() {
    const std::string text = UI().GetInputField("ParentEmailInputField").value_or("");
    if (!m_IsUILocked && !text.empty())
        OnNextButtonPressed.Invoke(text);
}

void ParentVerificationEmailAddressUI::RefreshNextButton() {
    UI().SetButtonInteractable(
        "NextButton", !m_IsUILocked && !UI().GetInputField("ParentEmailInputField").value_or("").empty());
}

// Hiding empties the field and locks the controls; showing unlocks them. The field is emptied
// before the lock is set, because setting the lock works out the Next button from the field's
// text.
void ParentVerificationEmailAddressUI::ShowUI(bool isShow) {
    SignInUIBase::ShowUI(isShow);
    if (!isShow)
        UI().SetInputField("ParentEmailInputField", "");
    SetUILockState(!isShow);
    ShowErrorText(false);
}

// The flag is set first because RefreshNextButton reads it. Unlocking does not by itself enable
// Next: with an empty field it stays off.
void ParentVerificationEmailAddressUI::SetUILockState(bool isLocked) {
    m_IsUILocked = isLocked;
    UI().SetButtonInteractable("BackButton", !isLocked);
    RefreshNextButton();
}

void ParentVerificationEmailAddressUI::ShowErrorText(bool isShow) {
    UI().ShowSceneObject("ErrorText", isShow);
}

void ParentVerificationEmailAddressUI::Dispose() {
    OnBackButtonPressed.Dispose();
    OnParentVerificationEmailAddressInputFieldSelected.Dispose();
    OnNextButtonPressed.Dispose();
    OnUrlClicked.Dispose();
    SignInUIBase::Dispose();
}

void ParentVerificationEmailAddress::OnAwake() {
    SignInViewState::OnAwake();
    m_ParentVerificationEmailAddressUI = InstantiateUI<ParentVerificationEmailAddressUI>(
        VellowayHubGameExtensions::IsLoginFullscreen(HubManager::HubGame()));
    m_FullscreenSpinner = InstantiateUI<FullscreenSpinner>(true);
}

void ParentVerificationEmailAddress::OnEnter(bool isResume) {
    m_TabSavedState = m_HubViewManager->IsTabsVisible();
    m_HubViewManager->ShowTabs(false);
    // Like the tabs' state, this is read before the base class's entry code runs, so that OnExit
    // puts back what was there before this screen.
    m_BackSavedState = m_HubViewManager->IsMainMenuBackButtonVisible();
    SignInViewState::OnEnter(isResume);
    if (!m_ParentVerificationEmailAddressUI)
        return;
    m_ParentVerificationEmailAddressUI->OnParentVerificationEmailAddressInputFieldSelected.Add(
        this, &ParentVerificationEmailAddress::OnInputFieldSelected);
    m_ParentVerificationEmailAddressUI->OnNextButtonPressed.Add(
        this, &ParentVerificationEmailAddress::OnNextButtonPressed);
    m_ParentVerificationEmailAddressUI->OnBackButtonPressed.Add(
        this, &ParentVerificationEmailAddress::OnBackButtonPressed);
    RegisterDirectControllerActions();
    m_ParentVerificationEmailAddressUI->ShowUI(true);
}

void ParentVerificationEmailAddress::OnExit() {
    SignInViewState::OnExit();
    if (m_ParentVerificationEmailAddressUI) {
        m_ParentVerificationEmailAddressUI->OnParentVerificationEmailAddressInputFieldSelected.Remove(
            this, &ParentVerificationEmailAddress::OnInputFieldSelected);
        m_ParentVerificationEmailAddressUI->OnNextButtonPressed.Remove(
            this, &ParentVerificationEmailAddress::OnNextButtonPressed);
        m_ParentVerificationEmailAddressUI->OnBackButtonPressed.Remove(
            this, &ParentVerificationEmailAddress::OnBackButtonPressed);
        UnregisterDirectControllerActions();
        m_ParentVerificationEmailAddressUI->ShowUI(false);
    }
    // The screen can be left while a submission is still waiting, with its spinner up or about to
    // appear.
    if (m_FullscreenSpinner)
        m_FullscreenSpinner->Hide();
    // Outside the tests above, so the tabs and the back button are restored even when this screen
    // has no UI.
    m_HubViewManager->ShowTabs(m_TabSavedState);
    m_HubViewManager->ShowMainMenuBackButton(m_BackSavedState);
}

void ParentVerificationEmailAddress::OnSuspend() {
    SignInViewState::OnSuspend();
    UnregisterDirectControllerActions();
}

void ParentVerificationEmailAddress::OnResume() {
    SignInViewState::OnResume();
    RegisterDirectControllerActions();
}

void ParentVerificationEmailAddress::OnDestroy() {
    SignInViewState::OnDestroy();
    if (m_ParentVerificationEmailAddressUI)
        m_ParentVerificationEmailAddressUI->Dispose();
    m_ParentVerificationEmailAddressUI = nullptr;
    m_FullscreenSpinner = nullptr;
}

void ParentVerificationEmailAddress::RegisterDirectControllerActions() {
    RegisterAction(ToString(LumoraInputAction::ParentVerificationEmailAddress_Back),
                   [this] { OnBackButtonPressed(); });
    // Closes the hub directly, whereas the same action on the waiting screen goes through the
    // logout controller.
    RegisterAction(ToString(LumoraInputAction::ParentVerificationEmailAddress_ReturnToGame),
                   [this] { m_HubManager->CloseHub(); });
}

void ParentVerificationEmailAddress::UnregisterDirectControllerActions() {
    UnregisterAction(ToString(LumoraInputAction::ParentVerificationEmailAddress_ReturnToGame));
    UnregisterAction(ToString(LumoraInputAction::ParentVerificationEmailAddress_Back));
}

void ParentVerificationEmailAddress::OnInputFieldSelected() {
    Log::Info("ParentVerificationEmailAddress: OnParentVerificationEmailAddressInputFieldSelected");
    PlaySfx("Hub_Button_Positive");
}

void ParentVerificationEmailAddress::OnNextButtonPressed(std::string email) {
    Log::Info("ParentVerificationEmailAddress: OnNextButtonPressed");
    // A malformed address is turned away before anything is locked, so the player can correct it
    // straight away, and the first edit hides the error.
    if (!EmailAddressValidator::IsValidEmail(email)) {
        m_ParentVerificationEmailAddressUI->ShowErrorText(true);
        return;
    }
    PlaySfx("Hub_Button_Positive");
    // Locked before the request starts, so a second press is ignored. OnSubmissionFailed lifts the
    // lock after a failure; after a success the next ShowUI does.
    m_ParentVerificationEmailAddressUI->SetUILockState(true);
    m_FullscreenSpinner->ShowAfterDelay(kSpinnerDelay);
    SubmitParentEmail(std::move(email));
}

Task<> ParentVerificationEmailAddress::SubmitParentEmail(std::string email) {

    try {
        // A child whose parent's address was submitted before has an id, under which the address
        // can be changed. Any other profile takes the second branch, the first request, which also
        // needs the date of birth, country, language and a display name.
        if (m_Profile.ChildPermissions && m_Profile.ChildPermissions->HasParentEmailBeenSubmitted()) {
            const KWS::UpdateParentEmailResult result =
                co_await m_KwsProvider->UpdateParentEmailAsync({m_Profile.ChildPermissions->ChildId, email});
            // The consent service keeps the old address when it refuses the new one.
            if (!result.Success) {
                Log::Warning("ParentVerificationEmailAddress: UpdateParentEmail was refused");
                OnSubmissionFailed();
                co_return;
            }
        } else {
            DateTime dateOfBirth;
            // The request cannot be made without the date, so a missing or unreadable one ends
            // here as a failed submission, before anything is sent.
            if (!LumoraAgeGateHelper::TryGetDateOfBirth(dateOfBirth)) {
                Log::Error("ParentVerificationEmailAddress: OnNextButtonPressed: Cannot proceed as we're "
                           "missing the date of birth");
                OnSubmissionFailed();
                co_return;
            }
            // Keeps the first two characters of the culture: en-US gives en.
            const std::string language = RegionProvider::GetCurrentCulture().substr(0, 2);
            std::string country;
            // The country found by the age check comes first; the region setting stands in only
            // where no result can be read.
            if (const auto ageGate = KWS::KWSExtensions::TryGetAgeGateResult()) {
                country = ageGate->Country;
            } else {
                country = RegionProvider::GetTwoLetterISORegionName();
                Log::Warning(
                    "ParentVerificationEmailAddress: OnNextButtonPressed: Unable to get AgeGateResult. "
                    "Using country [" +
                    country + "]");
            }
            const PlayerRequestsParentalVerificationResult reply =
                co_await HubAPIManager::PlayerRequestsParentalVerificationAsync(
                    {.EmailAddress = email,
                     .DateOfBirth = dateOfBirth,
                     .Country = std::move(country),
                     .Language = language,
                     .DefaultDisplayName = m_NameGenerator->GenerateNameForCurrentGame()});
            // Replaces the profile held so far, so the waiting screen is given what the server now
            // knows of the child. The update branch leaves the profile as it was.
            m_Profile = ToHubPlayerProfile(reply.PlayerProfile);
        }
    } catch (const OperationCancelledException&) {
        // A cancelled submission passes through without the popup, since it is not a failure to
        // report.
        throw;
    } catch (const std::exception& error) {
        Log::Warning(std::string("ParentVerificationEmailAddress: the parent's address was not taken: ") +
                     error.what());
        OnSubmissionFailed();
        co_return;
    }
    m_FullscreenSpinner->Hide();
    ShowParentVerificationScreen(*m_HubViewManager, HubViewStateType::ParentVerification, m_Profile);
}

// Shared by a refused change, a missing date of birth and a failed call, which all show the same
// popup where there is one. The field is not cleared, so after the unlock the player can try the
// same address again.
void ParentVerificationEmailAddress::OnSubmissionFailed() {
    m_FullscreenSpinner->Hide();
    m_ParentVerificationEmailAddressUI->SetUILockState(false);
    if (ILumoraPopup* popup = Popup())
        popup->Open(ServicesDownPopupArgs());
}

} // namespace Corvanta::VLW::Hub
