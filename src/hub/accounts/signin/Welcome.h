#pragma once

#include "hub/accounts/IWelcome.h"
#include "hub/accounts/signin/SignInUIBase.h"
#include "hub/accounts/signin/SignInViewState.h"
#include "hub/core/events/HubEvent.h"
#include "hub/core/screens/HubPopupBase.h"

namespace Corvanta::Lumora::Infrastructure {
class ILumoraPrivacyConsent;
}

namespace Corvanta::VLW::Hub {

/// The welcome view: continue, continue with e-mail, connect with a code, help and close. Its template
/// binds "Panel", "WelcomeButton", "ContinueWithEmailButton", "ConnectWithCodeButton", "HelpButton",
/// "CloseLumoraButton" and "WelcomeBackButton".
class WelcomeUI : public SignInUIBase {
public:
    Event<> OnCloseLumoraButtonPressed{"IWelcomeUI.OnCloseLumoraButtonPressed"};
    Event<> OnConnectWithCodeButtonPressed{"IWelcomeUI.OnConnectWithCodeButtonPressed"};
    Event<> OnContinueWithEmailButtonPressed{"IWelcomeUI.OnContinueWithEmailButtonPressed"};
    Event<> OnHelpButtonPressed{"IWelcomeUI.OnHelpButtonPressed"};
    Event<> OnWelcomeButtonPressed{"IWelcomeUI.OnWelcomeButtonPressed"};

    SceneObject PanelSceneObject() const;
    void ShowWelcomeBackButton(bool isShow);
    /// The list of the ways to sign in, offered only when there is more than the e-mail to choose from.
    void ShowWelcomeButton(bool isShow);
    void ShowEnterRemoteLoginCodeButton(bool isShow);
    /// Only games with a help popup have a help button.
    void ShowHelpButton(bool isShow);
    /// Why the game asks for a sign-in; an empty term says nothing.
    void ShowSignInReason(const std::string& term);
    void Dispose() override;

protected:
    void OnCreated() override;
};

/// What the hub is, for the games that offer a help button on the welcome screen. Its content is all in its
/// template, which binds "Panel" and "BackButton"; as a popup it suspends the welcome screen while it shows.
class WelcomePopup : public HubPopupBase {
public:
    SceneObject PanelSceneObject() const { return Panel(); }

protected:
    void OnCreated() override;
};

/// The first screen of a player who is not signed in, and the gate through which a signed-in player
/// passes to a tab: nobody goes on before the privacy consent is given.
class Welcome : public SignInViewState, public IWelcome {
public:
    static constexpr HubViewStateType kType = HubViewStateType::Welcome;
    HubViewStateType StateType() const override { return kType; }

    void Construct(Lumora::Infrastructure::IUrlOpener* urlOpener,
                   ILumoraControllerInputSupport* controllerInputSupport,
                   Lumora::Infrastructure::ILumoraPrivacyConsent& privacyConsent);

    void SetDesiredTab(std::optional<HubTabType> tab) override { m_DesiredTabType = tab; }

    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnExit() override;
    void OnSuspend() override;
    void OnResume() override;
    void OnDestroy() override;

private:
    Task<> EnterAsync();
    void SwitchToDesiredTab();
    bool HasProvidersBesidesEmail() const;
    Task<> WaitForInternetPopup();

    void OnWelcomeButtonPressed();
    void OnContinueWithEmailButtonPressed();
    void OnConnectWithCodeButtonPressed();
    void OnHelpButtonPressed();
    void OnCloseLumoraButtonPressed();

    /// Runs `onConsented` at once when consent is stored, else after the consent screen's approval. A
    /// refusal signs out and closes the hub.
    void ShowPrivacyConsent(Action onConsented);
    void OnConsentGranted();
    void OnConsentDenied();
    void StopListeningToConsent();

    void SubscribeView();
    void UnsubscribeView();

    Lumora::Infrastructure::ILumoraPrivacyConsent* m_PrivacyConsent = nullptr;
    WelcomeUI* m_WelcomeUI = nullptr;
    WelcomePopup* m_WelcomePopup = nullptr;
    std::optional<HubTabType> m_DesiredTabType;
    Action m_OnConsented;
};

} // namespace Corvanta::VLW::Hub
