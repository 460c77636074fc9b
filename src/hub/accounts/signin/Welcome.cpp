#include "hub/accounts/signin/Welcome.h"

#include "core/Log.h"
#include "hub/accounts/login/ILoginProviderManager.h"
#include "hub/accounts/signin/PrivacyConsent.h"
#include "hub/core/HubManager.h"
#include "hub/core/ILumoraControllerInputSupport.h"
#include "hub/core/platform/LumoraPrivacyConsent.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/settings/VellowayHubGameExtensions.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {

using Lumora::Inputs::LumoraInputAction;
namespace Extensions = VellowayHubGameExtensions;

CORVANTA_COMPONENT(WelcomeUI)
CORVANTA_COMPONENT(WelcomePopup)

void WelcomePopup::OnCreated() {
    HubPopupBase::OnCreated();
    Object().GetComponent<UITools::BindingManager>()->SetButtonCallback("BackButton",
                                                                        [this] { OnBackButtonPressedCB(); });
}

void WelcomeUI::OnCreated() {
    SignInUIBase::OnCreated();
    UI().SetButtonCallback("WelcomeButton", [this] { OnWelcomeButtonPressed.Invoke(); });
    UI().SetButtonCallback("ContinueWithEmailButton", [this] { OnContinueWithEmailButtonPressed.Invoke(); });
    UI().SetButtonCallback("ConnectWithCodeButton", [this] { OnConnectWithCodeButtonPressed.Invoke(); });
    UI().SetButtonCallback("HelpButton", [this] { OnHelpButtonPressed.Invoke(); });
    UI().SetButtonCallback("CloseLumoraButton", [this] { OnCloseLumoraButtonPressed.Invoke(); });
    UI().SetButtonCallback("WelcomeBackButton", [this] { OnCloseLumoraButtonPressed.Invoke(); });
}

SceneObject WelcomeUI::PanelSceneObject() const {
    return UI().GetObject("Panel");
}

void WelcomeUI::ShowWelcomeBackButton(bool isShow) {
    UI().ShowSceneObject("WelcomeBackButton", isShow);
}

void WelcomeUI::ShowWelcomeButton(bool isShow) {
    UI().ShowSceneObject("WelcomeButton", isShow);
}

void WelcomeUI::ShowSignInReason(const std::string& term) {
    if (!term.empty())
        UI().SetTextLocKey("SignInReasonText", term);
    UI().ShowSceneObject("SignInReasonText", !term.empty());
}

void WelcomeUI::ShowEnterRemoteLoginCodeButton(bool isShow) {
    UI().ShowSceneObject("ConnectWithCodeButton", isShow);
}

void WelcomeUI::ShowHelpButton(bool isShow) {
    UI().ShowSceneObject("HelpButton", isShow);
}

void WelcomeUI::Dispose() {
    for (Event<>* event : {&OnCloseLumoraButtonPressed, &OnConnectWithCodeButtonPressed,
                           &OnContinueWithEmailButtonPressed, &OnHelpButtonPressed, &OnWelcomeButtonPressed})
        event->Dispose();
    SignInUIBase::Dispose();
}

void Welcome::Construct(Lumora::Infrastructure::IUrlOpener* urlOpener,
                        ILumoraControllerInputSupport* controllerInputSupport,
                        Lumora::Infrastructure::ILumoraPrivacyConsent& privacyConsent) {
    SignInViewState::Construct(urlOpener, controllerInputSupport);
    m_PrivacyConsent = &privacyConsent;
}

void Welcome::OnAwake() {
    SignInViewState::OnAwake();
    const VellowayHubGame game = HubManager::HubGame();
    m_WelcomeUI = InstantiateUI<WelcomeUI>(true, Extensions::WelcomeScreenParent(game));
    if (!m_WelcomeUI)
        return;
    const bool hasHelp = Extensions::HasHelpButtonOnWelcomeScreen(game);
    if (hasHelp) {
        m_WelcomePopup = InstantiateUI<WelcomePopup>(true, Extensions::WelcomeScreenParent(game));
        if (m_WelcomePopup)
            m_WelcomePopup->Object().SetName("Welcome.WelcomePopup");
    }
    m_WelcomeUI->ShowHelpButton(hasHelp && m_WelcomePopup);
    m_WelcomeUI->ShowWelcomeBackButton(Extensions::HasBackButtonOnWelcomeScreen(game));
    m_WelcomeUI->ShowEnterRemoteLoginCodeButton(game == VellowayHubGame::LumoraApp);
    if (!IsConsole())
        m_HubViewManager->ShowMainMenuBackButton(Extensions::HasBackButtonOnWelcomeScreen(game));
}

void Welcome::OnEnter(bool isResume) {
    SignInViewState::OnEnter(isResume);
    EnterAsync();
}

Task<> Welcome::EnterAsync() {
    if (!m_WelcomeUI)
        co_return;
    SubscribeView();
    RegisterAction(ToString(LumoraInputAction::Welcome_Continue), [this] { OnWelcomeButtonPressed(); });
    RegisterAction(ToString(LumoraInputAction::Welcome_ReturnToGame), [this] { m_HubManager->CloseHub(); });
    if (IsConsole() && m_LumoraControllerInputSupport)
        m_LumoraControllerInputSupport->SelectSceneObject({});

    m_WelcomeUI->ShowWelcomeButton(HasProvidersBesidesEmail());
    m_WelcomeUI->ShowSignInReason(m_HubManager->SignInReason());

    const IInternetStatus* internet = m_HubManager->InternetStatus();
    if (!internet || internet->InternetReachable()) {
        if (!m_HubManager->IsHubLoggedIn())
            m_WelcomeUI->ShowUI(true);
        else
            ShowPrivacyConsent([this] { SwitchToDesiredTab(); });
        co_return;
    }
    co_await WaitForInternetPopup();
    if (!internet->InternetReachable()) {
        m_WelcomeUI->ShowUI(false);
        m_HubManager->CloseHub();
    }
}

Task<> Welcome::WaitForInternetPopup() {
    auto answered = std::make_shared<Promise<>>();
    if (ILumoraPopup* popup = Popup())
        popup->Open(LumoraPopupArgs::GetInternetConnectionPopup([answered] { answered->SetResult(); }));
    else
        answered->SetResult();
    co_await answered->GetTask();
}

void Welcome::SwitchToDesiredTab() {
    m_HubViewManager->SwitchToTab(m_DesiredTabType.value_or(HubTabType::Social));
}

void Welcome::OnExit() {
    SignInViewState::OnExit();
    if (!m_WelcomeUI)
        return;
    UnsubscribeView();
    UnregisterAction(ToString(LumoraInputAction::Welcome_Continue));
    UnregisterAction(ToString(LumoraInputAction::Welcome_ReturnToGame));
    m_WelcomeUI->ShowUI(false);
}

// The view stays visible under the consent screen or a popup.
void Welcome::OnSuspend() {
    SignInViewState::OnSuspend();
    if (m_WelcomeUI)
        m_WelcomeUI->ShowUI(true);
}

void Welcome::OnResume() {
    SignInViewState::OnResume();
    if (IsConsole() && m_LumoraControllerInputSupport)
        m_LumoraControllerInputSupport->SelectSceneObject({});
    if (m_WelcomeUI)
        m_WelcomeUI->ShowUI(true);
}

void Welcome::OnDestroy() {
    SignInViewState::OnDestroy();
    if (m_WelcomeUI)
        m_WelcomeUI->Dispose();
    if (m_WelcomePopup)
        m_WelcomePopup->Dispose();
    m_WelcomeUI = nullptr;
    m_WelcomePopup = nullptr;
}

void Welcome::SubscribeView() {
    m_WelcomeUI->OnWelcomeButtonPressed.Add(this, &Welcome::OnWelcomeButtonPressed);
    m_WelcomeUI->OnConnectWithCodeButtonPressed.Add(this, &Welcome::OnConnectWithCodeButtonPressed);
    m_WelcomeUI->OnHelpButtonPressed.Add(this, &Welcome::OnHelpButtonPressed);
    m_WelcomeUI->OnCloseLumoraButtonPressed.Add(this, &Welcome::OnCloseLumoraButtonPressed);
    m_WelcomeUI->OnContinueWithEmailButtonPressed.Add(this, &Welcome::OnContinueWithEmailButtonPressed);
}

void Welcome::UnsubscribeView() {
    m_WelcomeUI->OnWelcomeButtonPressed.Remove(this, &Welcome::OnWelcomeButtonPressed);
    m_WelcomeUI->OnConnectWithCodeButtonPressed.Remove(this, &Welcome::OnConnectWithCodeButtonPressed);
    m_WelcomeUI->OnHelpButtonPressed.Remove(this, &Welcome::OnHelpButtonPressed);
    m_WelcomeUI->OnCloseLumoraButtonPressed.Remove(this, &Welcome::OnCloseLumoraButtonPressed);
    m_WelcomeUI->OnContinueWithEmailButtonPressed.Remove(this, &Welcome::OnContinueWithEmailButtonPressed);
}

// Where the e-mail is the only way in, the list of ways would offer that one again, under "Continue with
// e-mail" that this screen has already: the list's button is then left out, as a dead end.
bool Welcome::HasProvidersBesidesEmail() const {
    const ILoginProviderManager* logins = m_HubManager->LoginProviderManager();
    if (!logins)
        return false;
    for (LoginProviderOption option :
         {LoginProviderOption::Apple, LoginProviderOption::Facebook, LoginProviderOption::Google,
          LoginProviderOption::Nintendo, LoginProviderOption::PS4, LoginProviderOption::Xbox})
        if (logins->IsLoginProviderOptionAvailable(option))
            return true;
    return false;
}

void Welcome::OnWelcomeButtonPressed() {
    PlaySfx("Hub_Button_Positive");
    ShowPrivacyConsent([this] { m_HubViewManager->PushState(HubViewStateType::ContinueWithProvider); });
}

void Welcome::OnContinueWithEmailButtonPressed() {
    PlaySfx("Hub_Button_Positive");
    ShowPrivacyConsent([this] { m_HubViewManager->PushState(HubViewStateType::ContinueWithEmail_Address); });
}

void Welcome::OnConnectWithCodeButtonPressed() {
    PlaySfx("Hub_Button_Positive");
    ShowPrivacyConsent([this] { m_HubViewManager->PushState(HubViewStateType::EnterRemoteLoginCode); });
}

void Welcome::OnHelpButtonPressed() {
    PlaySfx("Hub_Button_Positive");
    if (m_WelcomePopup)
        m_WelcomePopup->ShowUI(true);
}

void Welcome::OnCloseLumoraButtonPressed() {
    m_HubManager->CloseHub();
}

void Welcome::ShowPrivacyConsent(Action onConsented) {
    if (m_PrivacyConsent->ConsentGranted()) {
        onConsented();
        return;
    }
    HubViewState* state = m_HubViewManager->GetState(HubViewStateType::PrivacyConsent);
    auto* consent = dynamic_cast<IPrivacyConsent*>(state);
    if (!consent) {
        Log::Error("Welcome: ShowPrivacyConsent: Cannot cast PrivacyConsent view state to it's interface");
        return;
    }
    m_OnConsented = std::move(onConsented);
    consent->OnConsentGranted().Add(this, &Welcome::OnConsentGranted);
    consent->OnConsentDenied().Add(this, &Welcome::OnConsentDenied);
    m_HubViewManager->PushState(*state);
}

void Welcome::StopListeningToConsent() {
    auto* consent =
        dynamic_cast<IPrivacyConsent*>(m_HubViewManager->GetState(HubViewStateType::PrivacyConsent));
    consent->OnConsentGranted().Remove(this, &Welcome::OnConsentGranted);
    consent->OnConsentDenied().Remove(this, &Welcome::OnConsentDenied);
    m_HubViewManager->PopState();
}

void Welcome::OnConsentGranted() {
    StopListeningToConsent();
    m_PrivacyConsent->SetConsent(true);
    if (const Action onConsented = std::exchange(m_OnConsented, {}))
        onConsented();
}

void Welcome::OnConsentDenied() {
    StopListeningToConsent();
    m_OnConsented = {};
    m_PrivacyConsent->SetConsent(false);
    m_HubManager->LogoutHub();
    m_HubManager->CloseHub();
}

} // namespace Corvanta::VLW::Hub
