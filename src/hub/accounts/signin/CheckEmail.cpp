#include "hub/accounts/signin/CheckEmail.h"

#include "core/Log.h"
#include "core/async/Wait.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Fields.h"
#include "engine/text/Localisation.h"
#include "hub/accounts/age/KwsPermissions.h"
#include "hub/accounts/age/ParentVerification.h"
#include "hub/accounts/profile/IHubProfileManager.h"
#include "hub/core/HubManager.h"
#include "hub/core/cloud/HubAPIManager.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/ui/RoutineExecutor.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {

using Lumora::Inputs::LumoraInputAction;

CORVANTA_COMPONENT(CheckEmailUI)
CORVANTA_COMPONENT(CreateAccount_ThankYouUI)

void CheckEmailUI::OnCreated() {
    SignInUIBase::OnCreated();
    UI().SetButtonCallback("ResendButton", [this] { OnResendVerificationEmailButtonPressed.Invoke(); });
    UI().SetButtonCallback("BackButton", [this] { OnBackButtonPressed.Invoke(); });
    RouteLinks([this](const std::string& link) { OnUrlClicked.Invoke(link); });
}

void CheckEmailUI::ShowUI(bool isShow) {
    SignInUIBase::ShowUI(isShow);
    if (isShow)
        Selection::Set(UI().GetObject("ResendButton"));
}

void CheckEmailUI::Dispose() {
    OnResendVerificationEmailButtonPressed.Dispose();
    OnBackButtonPressed.Dispose();
    OnUrlClicked.Dispose();
    SignInUIBase::Dispose();
}

void CheckEmail::OnAwake() {
    SignInViewState::OnAwake();
    m_CheckEmailUI = InstantiateUI<CheckEmailUI>(true);
}

void CheckEmail::OnEnter(bool isResume) {
    EnterAccountFlowChrome();
    SignInViewState::OnEnter(isResume);
    m_IsCoveredByHubError = false;
    if (!m_CheckEmailUI)
        return;
    m_CheckEmailUI->OnResendVerificationEmailButtonPressed.Add(
        this, &CheckEmail::OnResendVerificationEmailButtonPressed);
    m_CheckEmailUI->OnBackButtonPressed.Add(this, &CheckEmail::OnBackButtonPressed);
    m_CheckEmailUI->OnUrlClicked.Add(this, &CheckEmail::OnUrlClicked);
    StartPolling();
    RegisterDirectControllerActions();
    m_CheckEmailUI->ShowUI(true);
}

void CheckEmail::OnExit() {
    SignInViewState::OnExit();
    UnregisterDirectControllerActions();
    if (m_CheckEmailUI) {
        m_CheckEmailUI->OnResendVerificationEmailButtonPressed.Remove(
            this, &CheckEmail::OnResendVerificationEmailButtonPressed);
        m_CheckEmailUI->OnBackButtonPressed.Remove(this, &CheckEmail::OnBackButtonPressed);
        m_CheckEmailUI->OnUrlClicked.Remove(this, &CheckEmail::OnUrlClicked);
        m_CheckEmailUI->ShowUI(false);
    }
    if (m_Cts)
        m_Cts->Cancel();
    m_Cts.reset();
    // The error screen comes back here when it closes, so the account waits for its address meanwhile. A
    // password that waits for its link signed nobody in: there is nothing to sign out of, and its sign-in
    // clears the screens before it goes on.
    const bool isWaitingForLink = m_Asked.has_value();
    if (!m_IsCoveredByHubError)
        m_Asked.reset();
    const IHubProfileManager* profiles = m_HubManager->HubProfileManager();
    const HubPlayerProfile* profile = profiles ? profiles->PlayerProfile() : nullptr;
    if (!m_IsCoveredByHubError && !std::exchange(m_IsHandedToParentScreens, false) && !isWaitingForLink &&
        (!profile || !profile->IsEmailVerified))
        m_HubManager->LogoutHub();
    RestoreAccountFlowChrome();
}

// Leaving signs the unconfirmed account out, as any leaving does; the address screen starts afresh.
void CheckEmail::OnBackButtonPressed() {
    Log::Info("OnBackButtonPressed(CheckEmail)");
    PlaySfx("Hub_Button_Negative");
    m_HubViewManager->ClearStack();
    m_HubViewManager->PushState(HubViewStateType::ContinueWithEmail_Address);
}

void CheckEmail::OnSuspend() {
    SignInViewState::OnSuspend();
    UnregisterDirectControllerActions();
}

void CheckEmail::OnResume() {
    SignInViewState::OnResume();
    RegisterDirectControllerActions();
}

void CheckEmail::OnDestroy() {
    SignInViewState::OnDestroy();
    if (m_CheckEmailUI)
        m_CheckEmailUI->Dispose();
    m_CheckEmailUI = nullptr;
}

void CheckEmail::RegisterDirectControllerActions() {
    RegisterAction(ToString(LumoraInputAction::CheckEmail_ReturnToGame),
                   [this] { m_HubManager->CloseHub(); });
}

void CheckEmail::UnregisterDirectControllerActions() {
    UnregisterAction(ToString(LumoraInputAction::CheckEmail_ReturnToGame));
}

void CheckEmail::StartPolling() {
    if (m_Cts)
        return;
    m_Cts.emplace();
    if (m_Asked)
        AskWithThePassword(m_Cts->Token());
    else
        PollForVerification(m_Cts->Token());
}

void CheckEmail::WaitForLink(PlayerContinuesWithProviderArgs asked) {
    if (asked.ContinueWithEmailArgs)
        asked.ContinueWithEmailArgs->Trace = "CheckEmail";
    m_Asked = std::move(asked);
    if (!m_Cts)
        return; // Entering starts the asking.
    m_Cts->Cancel();
    m_Cts.reset();
    StartPolling();
}

// The hub answers "open the link" until the link has confirmed the password, and then signs in as any
// sign-in does, through the age gate.
Task<> CheckEmail::AskWithThePassword(CancellationToken token) {
    while (m_Asked && !token.IsCancellationRequested()) {
        Log::Info("Sending request");
        const auto isAnswered = std::make_shared<bool>(false);
        ContinueWithProvider(
            *m_Asked, nullptr,
            [this, isAnswered](HubPlayerProfile profile) {
                *isAnswered = true;
                OnSignedInByLink(std::move(profile));
            },
            [isAnswered](const HubError& error) {
                *isAnswered = true;
                Log::Info(error.ErrorMessage);
            });
        co_await WaitUntil(this, [isAnswered] { return *isAnswered; }, token);
        co_await Delay(TimeSpan::FromSeconds(m_VerificationPollIntervalInSeconds));
    }
}

void CheckEmail::OnSignedInByLink(HubPlayerProfile profile) {
    m_HubManager->HubProfileManager()->OnLoginComplete(profile, {}, {});
    OnProfile(profile);
}

// Each request starts five seconds after the last one ended, however it ended; the token is kept through
// failures, since the next request may well succeed.
Task<> CheckEmail::PollForVerification(CancellationToken token) {
    bool isVerified = false;
    while (!isVerified && !token.IsCancellationRequested()) {
        Log::Info("Sending request");
        try {
            const ILumoraCloudTokenProvider* tokens = m_HubManager->CloudTokenProvider();
            const std::optional<HubPlayerProfile> profile =
                co_await HubAPIManager::LoginWithTokenAsync(tokens ? tokens->Token() : "", false, token);
            if (profile)
                isVerified = OnProfile(*profile);
        } catch (const std::exception& error) {
            Log::Info(error.what());
        }
        co_await Delay(TimeSpan::FromSeconds(m_VerificationPollIntervalInSeconds));
    }
}

bool CheckEmail::OnProfile(const HubPlayerProfile& profile) {
    if (!profile.IsEmailVerified)
        return false;
    if (!profile.ChildPermissions ||
        KWS::ChildPermissionsExtensions::CanCreateAccount(*profile.ChildPermissions)) {
        m_HubManager->HubProfileManager()->SetLocalProfile(profile);
        m_HubViewManager->PushState(HubViewStateType::CreateAccount_ThankYou);
        return true;
    }
    // The parent screens' calls need the hub token, so leaving for them does not sign out.
    m_IsHandedToParentScreens = true;
    ShowParentVerificationScreen(*m_HubViewManager,
                                 profile.ChildPermissions->HasParentEmailBeenSubmitted()
                                     ? HubViewStateType::ParentVerification
                                     : HubViewStateType::ParentVerificationEmailAddress,
                                 profile);
    return true;
}

void CheckEmail::OnResendVerificationEmailButtonPressed() {
    Log::Info("CheckEmail: OnResendVerificationEmailButtonPressed");
    PlaySfx("Hub_Button_Positive");
    ResendVerificationEmail();
}

Task<> CheckEmail::ResendVerificationEmail() {
    std::optional<HubError> failure;
    try {
        if (m_Asked) {
            // A password that waits for its link is asked for again, which mails a new one.
            PlayerContinuesWithProviderArgs again = *m_Asked;
            again.ContinueWithEmailArgs->Trace = "CreateAccount";
            co_await HubAPIManager::PlayerContinuesWithProviderAsync(std::move(again));
        } else {
            co_await HubAPIManager::ResendVerificationEmailAsync(::Corvanta::Localisation::CurrentLanguage());
        }
    } catch (const HubErrorException& error) {
        // A password still held is what a new link means.
        if (!m_Asked || error.HubError.HubErrorCode != HubErrorType::UserNotFound)
            failure = error.HubError;
    } catch (const OperationCancelledException&) {
        throw;
    } catch (const std::exception& error) {
        Log::Warning(std::string("CheckEmail: ResendVerificationEmail failed: ") + error.what());
        co_return;
    }
    ILumoraPopup* popup = Popup();
    if (!failure) {
        LumoraPopupArgs args("ResendVerificationEmailPopup");
        args.ShowExitButton = false;
        args.TitleTerm = "Lumora/CreateAccount/AlmostThere/Resent";
        args.BodyTerm = "Lumora/CreateAccount/AlmostThere/Resend/Body";
        args.ConfirmButtonTerm = "Lumora/Button/OK";
        if (popup)
            popup->Open(args);
    } else if (failure->HubErrorCode == HubErrorType::ErrorSendingEmail) {
        Log::Info("ResendVerificationEmail Error: " + failure->ErrorMessage);
        LumoraPopupArgs args("VerificationEmailNotSentPopup");
        args.ShowExitButton = false;
        args.BodyTerm = "Lumora/Errors/VerificationEmailNotSent";
        args.CancelButtonTerm = "Lumora/Button/Cancel";
        if (popup)
            popup->Open(args);
    } else {
        ShowHubError();
    }
}

void CheckEmail::ShowHubError() {
    m_IsCoveredByHubError = true;
    m_HubViewManager->PushState(HubViewStateType::HubError);
}

void CheckEmail::OnUrlClicked(std::string link) {
    Log::Info("OnLinkClicked: " + link);
    PlaySfx("Hub_Button_Positive");
    OpenPrivacyPolicy();
}

void CreateAccount_ThankYouUI::ReadFields(const Fields& fields) {
    SignInUIBase::ReadFields(fields);
    fields.Read("duration", m_Duration);
}

void CreateAccount_ThankYouUI::ShowUI(bool isShow) {
    SignInUIBase::ShowUI(isShow);
    if (isShow && (!m_Timer || m_Timer->IsDone()))
        m_Timer = RoutineExecutor::StartRoutine(RunTimer());
}

Task<> CreateAccount_ThankYouUI::RunTimer() {
    co_await Delay(TimeSpan::FromSeconds(m_Duration));
    m_Timer.reset();
    OnTimerFinished.Invoke();
}

void CreateAccount_ThankYouUI::Dispose() {
    if (m_Timer)
        m_Timer->Stop();
    m_Timer.reset();
    OnTimerFinished.Dispose();
    SignInUIBase::Dispose();
}

void CreateAccount_ThankYou::OnAwake() {
    SignInViewState::OnAwake();
    m_CreateAccount_ThankYouUI = InstantiateUI<CreateAccount_ThankYouUI>(true);
}

void CreateAccount_ThankYou::OnEnter(bool isResume) {
    SignInViewState::OnEnter(isResume);
    m_HardwareBackButtonStateCache = m_HubViewManager->IsHardwareBackButtonEnabled();
    m_HubViewManager->SetHardwareBackButtonEnabled(false);
    RegisterDirectControllerActions();
    if (!m_CreateAccount_ThankYouUI)
        return;
    m_CreateAccount_ThankYouUI->OnTimerFinished.Add(this, &CreateAccount_ThankYou::OnTimerFinished);
    m_CreateAccount_ThankYouUI->ShowUI(true);
}

void CreateAccount_ThankYou::OnExit() {
    SignInViewState::OnExit();
    m_HubViewManager->SetHardwareBackButtonEnabled(m_HardwareBackButtonStateCache);
    UnregisterDirectControllerActions();
    if (!m_CreateAccount_ThankYouUI)
        return;
    m_CreateAccount_ThankYouUI->OnTimerFinished.Remove(this, &CreateAccount_ThankYou::OnTimerFinished);
    m_CreateAccount_ThankYouUI->ShowUI(false);
}

void CreateAccount_ThankYou::OnSuspend() {
    SignInViewState::OnSuspend();
    UnregisterDirectControllerActions();
}

void CreateAccount_ThankYou::OnResume() {
    SignInViewState::OnResume();
    RegisterDirectControllerActions();
}

void CreateAccount_ThankYou::OnDestroy() {
    SignInViewState::OnDestroy();
    if (m_CreateAccount_ThankYouUI)
        m_CreateAccount_ThankYouUI->Dispose();
    m_CreateAccount_ThankYouUI = nullptr;
}

void CreateAccount_ThankYou::RegisterDirectControllerActions() {
    RegisterAction(ToString(LumoraInputAction::CreateAccount_ThankYou_ReturnToGame),
                   [this] { m_HubManager->CloseHub(); });
}

void CreateAccount_ThankYou::UnregisterDirectControllerActions() {
    UnregisterAction(ToString(LumoraInputAction::CreateAccount_ThankYou_ReturnToGame));
}

void CreateAccount_ThankYou::OnTimerFinished() {
    const IHubProfileManager* profiles = m_HubManager->HubProfileManager();
    const HubPlayerProfile* profile = profiles ? profiles->PlayerProfile() : nullptr;
    m_HubViewManager->ClearStack();
    if (profile && profile->HasUserSeenCreateProfileScreen)
        m_HubViewManager->PushState(IsConsole() ? HubViewStateType::SocialConsoles
                                                : HubViewStateType::Profile);
    else
        m_HubViewManager->PushState(HubViewStateType::CreateProfile);
}

} // namespace Corvanta::VLW::Hub
