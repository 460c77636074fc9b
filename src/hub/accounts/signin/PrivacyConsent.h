#pragma once

#include "hub/accounts/signin/SignInUIBase.h"
#include "hub/accounts/signin/SignInViewState.h"
#include "hub/core/events/HubEvent.h"

namespace Corvanta::VLW::Hub {

/// The privacy question as the screen that opened it hears the answer. The consent screen stores nothing
/// and never pops itself: the listener does both.
class IPrivacyConsent {
public:
    virtual ~IPrivacyConsent() = default;
    virtual Event<>& OnConsentGranted() = 0;
    virtual Event<>& OnConsentDenied() = 0;
};

/// The consent view: the body text, a link to the policy, approve and deny. Its template binds "Panel",
/// "BodyText" (with a `TextUrlHandler`), "ApproveButton" and "DenyButton".
class PrivacyConsentUI : public SignInUIBase {
public:
    static constexpr std::string_view NON_CLOUD_SAVE_TERM = "Lumora/PrivacyConsent/Body1";
    static constexpr std::string_view CLOUD_SAVE_TERM = "Lumora/PrivacyConsent/Body4";

    Event<> OnConsentGranted{"IPrivacyConsentUI.OnConsentGranted"};
    Event<> OnConsentDenied{"IPrivacyConsentUI.OnConsentDenied"};
    Event<std::string> OnPrivacyPolicyLinkClicked{"IPrivacyConsentUI.OnPrivacyPolicyLinkClicked"};

    /// Also in front of whatever shares its layer.
    void ShowUI(bool isShow) override;
    SceneObject GetDefaultSelectionSceneObject() const;
    void Dispose() override;

protected:
    void OnCreated() override;
};

/// Asks the player to accept what the hub keeps about them. A refusal is asked once more before it
/// counts; the hardware back button is off while the question is open.
class PrivacyConsent : public SignInViewState, public IPrivacyConsent {
public:
    static constexpr HubViewStateType kType = HubViewStateType::PrivacyConsent;
    static constexpr std::string_view NON_CLOUD_SAVE_POPUP_BODY_TERM = "Lumora/PrivacyConsent/PopupBody1";
    static constexpr std::string_view CLOUD_SAVE_POPUP_BODY_TERM = "Lumora/PrivacyConsent/PopupBody2";

    HubViewStateType StateType() const override { return kType; }
    Event<>& OnConsentGranted() override { return m_OnConsentGranted; }
    Event<>& OnConsentDenied() override { return m_OnConsentDenied; }

    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnExit() override;
    void OnResume() override;
    void OnDestroy() override;
    void RegisterDirectControllerActions() override;
    void UnregisterDirectControllerActions() override;

private:
    Task<> EnterAsync();
    void SelectDefault();
    void OnViewConsentGranted();
    void OnViewConsentDenied();
    void OnPrivacyPolicyLinkClicked(std::string link);

    Event<> m_OnConsentGranted{"IPrivacyConsent.OnConsentGranted"};
    Event<> m_OnConsentDenied{"IPrivacyConsent.OnConsentDenied"};
    PrivacyConsentUI* m_PrivacyConsentUI = nullptr;
    bool m_HardwareBackButtonCache = true;
    bool m_IsSubscribed = false;
};

/// The policy's text, scrolled with the controller. Its template binds "Panel", "ScrollView",
/// "VerticalScrollbar" and "OKButton".
class PrivacyPolicyUI : public SignInUIBase {
public:
    Event<> OnOKButtonPressed{"IPrivacyPolicyUI.OnOKButtonPressed"};

    void ShowUI(bool isShow) override;
    void HandleScroll(float scroll) { m_ScrollInput = scroll; }
    SceneObject GetDefaultSelectionSceneObject() const;
    float ScrollPosition() const { return m_ScrollRectPos; }

protected:
    void OnCreated() override;
    void Update() override;

private:
    float m_ScrollInput = 0;
    float m_ScrollSpeed = 0.2f;
    float m_ScrollRectPos = 1; ///< 1 is the top.
};

/// The privacy policy inside the hub, which only consoles open: they have no browser to send it to.
class PrivacyPolicy : public SignInViewState {
public:
    static constexpr HubViewStateType kType = HubViewStateType::PrivacyPolicyPopup;
    HubViewStateType StateType() const override { return kType; }

    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnUpdate() override;
    void OnExit() override;
    void OnDestroy() override;
    void RegisterDirectControllerActions() override;
    void UnregisterDirectControllerActions() override;

private:
    void OnOKButtonPressed() { OnBackButtonPressed(); }

    PrivacyPolicyUI* m_PrivacyPolicyUI = nullptr;
    float m_Scroll = 0; ///< The controller's last scroll input.
};

/// Where the consent and provider screens send a press of the policy link. Consoles push the policy
/// screen, and log `castError` when what was pushed is not the policy screen; elsewhere the leave-the-app
/// question opens the policy in the browser.
void ShowPrivacyPolicy(SignInViewState& screen, HubViewManager& viewManager, std::string_view castError);

} // namespace Corvanta::VLW::Hub
