#pragma once

#include "core/time/DateTime.h"
#include "hub/accounts/age/IAgeGate.h"
#include "hub/core/screens/HubViewState.h"

namespace Corvanta::VLW::KWS {
struct AgeGateResult;
}

namespace Corvanta::VLW::Hub {

class AgeGateUI;
class FullscreenSpinner;

/// The hub's age gate, between a sign-in and the rest of the hub. An account that has been through it
/// passes on at once; anyone else gives a date of birth, which the age service classifies and the hub is
/// told of. A date given at the game's first start is that date: the player is not asked again. Then the
/// player goes on to the profile screens or, as a minor whose parent has not yet agreed, to the parent's
/// verification.
class AgeGate : public HubViewState, public IAgeGate {
public:
    static constexpr HubViewStateType kType = HubViewStateType::AgeGate;
    /// The age of the date that the lists start at when no date was given before.
    static constexpr int kDefaultAge = 30;
    static constexpr double kSpinnerDelaySeconds = 0.5;
    HubViewStateType StateType() const override { return kType; }

    void SetDesiredTab(std::optional<HubTabType> tab) override { m_DesiredTabType = tab; }
    void SetHubPlayerProfile(HubPlayerProfile profile) override { m_Profile = std::move(profile); }
    void CheckAgeGateAndRoute(LoginFlowCallback onComplete) override;

    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnExit() override;
    void OnDestroy() override;

    AgeGateUI* View() const { return m_AgeGateUI; }

private:
    static DateTime StartingDate();
    static std::optional<DateTime> KnownDateOfBirth();
    void PassWithTheKnownDate();
    void ShowCheckingKnownDate(bool isChecking);
    void SetCurrentStateBasedOnAgeGate(const LoginFlowCallback& onComplete);
    void OnOkButtonPressedCB(DateTime date);
    Task<> OnAgeGateResult(KWS::AgeGateResult result);
    void OnAgeGatePassed(const HubPlayerProfile& profile);
    void ShowServicesDownPopup();
    void PushParentScreen(HubViewStateType type);

    AgeGateUI* m_AgeGateUI = nullptr;
    FullscreenSpinner* m_FullscreenSpinner = nullptr;
    bool m_IsCheckingKnownDate = false;
    HubPlayerProfile m_Profile;
    std::optional<HubTabType> m_DesiredTabType;
    LoginFlowCallback m_LoginFlowOnCompleteCB;
};

} // namespace Corvanta::VLW::Hub
