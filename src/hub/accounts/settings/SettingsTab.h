#pragma once

#include "hub/accounts/profile/LogoutButtonController.h"
#include "hub/accounts/settings/PrivacyConsentReview.h"
#include "hub/accounts/signin/SignInUIBase.h"
#include "hub/core/events/HubEvent.h"
#include "hub/core/screens/HubViewState.h"

#include <memory>
#include <optional>

namespace Corvanta {
class ILumoraControllerInputSupport;
}
namespace Corvanta::Lumora::Infrastructure {
class ILumoraPrivacyConsent;
}

namespace Corvanta::VLW::Hub {

/// The versions, sign out, deletion, the privacy policy and the consent. Its template binds "Panel",
/// "BuildVersionText", "AppVersionText", "LogoutButton", "DeleteAccountButton", "PrivacyPolicyButton",
/// "ReviewConsentButton" and "BackButton".
class SettingsTabUI : public SignInUIBase {
public:
    static constexpr std::string_view LumoraVersion = "v1.0.0";

    Event<> OnBackButton{"ISettingsTabUI.OnBackButton"};
    Event<> OnDeleteAccountButtonPressed{"ISettingsTabUI.OnDeleteAccountButtonPressed"};
    Event<> OnLogoutButtonPressed{"ISettingsTabUI.OnLogoutButtonPressed"};
    Event<> OnPrivacyPolicyButtonPressed{"ISettingsTabUI.OnPrivacyPolicyButtonPressed"};
    Event<> OnReviewLumoraConsentButtonPressed{"ISettingsTabUI.OnReviewLumoraConsentButtonPressed"};

    /// What the controller selects first: sign out.
    SceneObject GetDefaultSelectionSceneObject() const;
    void Dispose() override;

protected:
    void OnCreated() override;
};

/// The hub's settings tab, which only consoles show: there the controller also leaves the hub, goes back
/// and turns to the Social tab either way.
class SettingsTab : public HubViewState {
public:
    static constexpr HubViewStateType kType = HubViewStateType::Settings;
    HubViewStateType StateType() const override { return kType; }

    void Construct(ILumoraControllerInputSupport* controllerInputSupport,
                   Lumora::Infrastructure::ILumoraPrivacyConsent* privacyConsent) {
        m_LumoraControllerInputSupport = controllerInputSupport;
        m_PrivacyConsent = privacyConsent;
    }

    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnExit() override;
    void OnSuspend() override;
    void OnResume() override;
    void OnDestroy() override;
    void RegisterDirectControllerActions() override;
    void UnregisterDirectControllerActions() override;

private:
    struct Handler;
    static const Handler kHandlers[];
    static bool IsConsole();

    void OnLogoutButtonPressed();
    void OnDeleteAccountButtonPressed();
    void OnPrivacyPolicyButtonPressed();
    void OnReviewLumoraConsentButtonPressed();
    void ApplyDefaultSelection();
    void RemoveHighlight();

    SettingsTabUI* m_SettingsTabUI = nullptr;
    std::unique_ptr<ILogoutButtonController> m_LogoutButtonController;
    std::optional<PrivacyConsentReview> m_ConsentReview;
    ILumoraControllerInputSupport* m_LumoraControllerInputSupport = nullptr;
    Lumora::Infrastructure::ILumoraPrivacyConsent* m_PrivacyConsent = nullptr;
};

} // namespace Corvanta::VLW::Hub
