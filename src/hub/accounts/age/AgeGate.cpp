#include "hub/accounts/age/AgeGate.h"

#include "core/Log.h"
#include "core/time/Clock.h"
#include "hub/accounts/age/AgeGateUI.h"
#include "hub/accounts/age/KWSExtensions.h"
#include "hub/accounts/age/KwsPermissions.h"
#include "hub/accounts/age/LumoraAgeGateHelper.h"
#include "hub/accounts/age/ParentVerification.h"
#include "hub/accounts/profile/IHubProfileManager.h"
#include "hub/core/HubManager.h"
#include "hub/core/cloud/HubAPIManager.h"
#include "hub/core/names/RandomNameGenerator.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/ui/FullscreenSpinner.h"
#include "hub/core/ui/LumoraPopupArgs.h"

namespace Corvanta::VLW::Hub {

void AgeGate::OnAwake() {
    HubViewState::OnAwake();
    m_AgeGateUI = InstantiateUI<AgeGateUI>(false);
    m_FullscreenSpinner = InstantiateUI<FullscreenSpinner>(true);
}

void AgeGate::OnEnter(bool isResume) {
    HubViewState::OnEnter(isResume);
    if (!m_AgeGateUI)
        return;
    m_AgeGateUI->OnOkButtonPressed().Add(this, &AgeGate::OnOkButtonPressedCB);
    m_AgeGateUI->ShowUI(!m_IsCheckingKnownDate);
    if (!isResume)
        m_AgeGateUI->SelectDate(StartingDate());
}

// The date that the player gave already, at the game's first start or here before. Without one, a date
// that no rule takes for a child's, so that a single OK never makes a child of a grown-up; a child moves it.
DateTime AgeGate::StartingDate() {
    DateTime given;
    if (LumoraAgeGateHelper::TryGetDateOfBirth(given))
        return given;
    return DateTime::FromDate(Clock::UtcNow().Year() - kDefaultAge, 1, 1);
}

void AgeGate::OnExit() {
    HubViewState::OnExit();
    if (!m_AgeGateUI)
        return;
    m_AgeGateUI->OnOkButtonPressed().Remove(this, &AgeGate::OnOkButtonPressedCB);
    m_AgeGateUI->ShowUI(false);
    if (m_FullscreenSpinner)
        m_FullscreenSpinner->Hide();
}

void AgeGate::OnDestroy() {
    HubViewState::OnDestroy();
    if (m_AgeGateUI)
        m_AgeGateUI->Dispose();
    m_AgeGateUI = nullptr;
    m_FullscreenSpinner = nullptr;
}

void AgeGate::CheckAgeGateAndRoute(LoginFlowCallback onComplete) {
    if (m_Profile.HasSeenAgeGate) {
        SetCurrentStateBasedOnAgeGate(onComplete);
        return;
    }
    if (onComplete)
        m_LoginFlowOnCompleteCB = std::move(onComplete);
    PassWithTheKnownDate();
}

// The game's first start asks the date of birth once, for the whole device. Its answer stands for every
// account signed in here afterwards; only without one is the player asked here.
void AgeGate::PassWithTheKnownDate() {
    const auto known = KnownDateOfBirth();
    if (!known)
        return;
    LumoraAgeGateHelper::SetDateOfBirth(*known);
    ShowCheckingKnownDate(true);
    if (const auto result = KWS::KWSExtensions::TryGetAgeGateResult())
        OnAgeGateResult(*result);
    else
        OnOkButtonPressedCB(*known);
}

// The date that the first start checked, as the age check keeps it.
std::optional<DateTime> AgeGate::KnownDateOfBirth() {
    const auto date = DateTime::TryParse(KWS::KWSExtensions::DOB());
    if (date)
        return date;
    DateTime given;
    if (LumoraAgeGateHelper::TryGetDateOfBirth(given))
        return given;
    return std::nullopt;
}

// While a known date is reported, the player sees the spinner rather than a question already answered; a
// failure brings the date's lists back, at that date, so that OK tries again.
void AgeGate::ShowCheckingKnownDate(bool isChecking) {
    m_IsCheckingKnownDate = isChecking;
    if (m_AgeGateUI)
        m_AgeGateUI->ShowUI(!isChecking);
    if (!m_FullscreenSpinner)
        return;
    if (isChecking)
        m_FullscreenSpinner->ShowAfterDelay(kSpinnerDelaySeconds);
    else
        m_FullscreenSpinner->Hide();
}

void AgeGate::SetCurrentStateBasedOnAgeGate(const LoginFlowCallback& onComplete) {
    if (!m_Profile.ChildPermissions) {
        Invoke(onComplete, m_Profile);
    } else if (!m_Profile.ChildPermissions->HasParentEmailBeenSubmitted()) {
        PushParentScreen(HubViewStateType::ParentVerificationEmailAddress);
    } else if (!KWS::ChildPermissionsExtensions::CanCreateAccount(*m_Profile.ChildPermissions)) {
        PushParentScreen(HubViewStateType::ParentVerification);
    } else {
        Invoke(onComplete, m_Profile);
    }
}

void AgeGate::PushParentScreen(HubViewStateType type) {
    Log::Info("AgeGate: Waiting for a parent: " + ToString(type));
    ShowParentVerificationScreen(*m_HubViewManager, type, m_Profile, false);
}

void AgeGate::OnOkButtonPressedCB(DateTime date) {
    LumoraAgeGateHelper::SetDateOfBirth(date);
    KWS::KWSExtensions::ConductAgeGateCheck(
        date.Day(), date.Month(), date.Year(),
        WhileAlive(this, [this](KWS::AgeGateResult result) { OnAgeGateResult(result); }),
        WhileAlive(this, [this] { ShowServicesDownPopup(); }));
}

// A minor starts with no permission at all, and the name that other players will see until a parent allows
// one of the child's own choosing.
Task<> AgeGate::OnAgeGateResult(KWS::AgeGateResult result) {
    std::optional<ChildPermissions> permissions;
    if (result.IsMinor) {
        auto* names = m_HubManager ? m_HubManager->NameGenerator() : nullptr;
        permissions =
            ChildPermissions{.ChildId = -1,
                             .Permissions = {{"Lumora.AccountCreation", false}},
                             .ChildDefaultDisplayName = names ? names->GenerateNameForCurrentGame() : ""};
    }
    ChildCompletesAgeGateResult reply;
    try {
        reply = co_await HubAPIManager::ChildCompletesAgeGateAsync({.ChildPermissions = permissions});
    } catch (const OperationCancelledException&) {
        throw;
    } catch (const std::exception& error) {
        Log::Warning(std::string("AgeGate: ChildCompletesAgeGate failed: ") + error.what());
        ShowServicesDownPopup();
        co_return;
    }
    m_Profile.ChildPermissions = reply.ChildPermissions;
    // Coming back here from a parent's screen shows the date, as after one typed here.
    m_IsCheckingKnownDate = false;
    if (m_FullscreenSpinner)
        m_FullscreenSpinner->Hide();
    SetCurrentStateBasedOnAgeGate(
        WhileAlive(this, [this](const HubPlayerProfile& profile) { OnAgeGatePassed(profile); }));
}

void AgeGate::OnAgeGatePassed(const HubPlayerProfile& profile) {
    if (IHubProfileManager* profiles = m_HubManager ? m_HubManager->HubProfileManager() : nullptr)
        profiles->SetLocalProfile(profile);
    m_HubViewManager->ClearStack();
    m_HubViewManager->PushState(profile.HasUserSeenCreateProfileScreen ? HubViewStateType::Profile
                                                                       : HubViewStateType::CreateProfile);
    Invoke(m_LoginFlowOnCompleteCB, profile);
}

void AgeGate::ShowServicesDownPopup() {
    ShowCheckingKnownDate(false);
    LumoraPopupArgs args("LumoraAgeGateConductAgeGateOnError");
    args.BodyTerm = "Lumora/Errors/ServicesDownGeneric";
    args.ConfirmButtonTerm = "Lumora/Button/OK";
    args.ShowExitButton = false;
    m_HubViewManager->LumoraPopup().Open(args);
}

} // namespace Corvanta::VLW::Hub
