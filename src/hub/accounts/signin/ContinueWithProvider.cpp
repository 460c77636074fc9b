#include "hub/accounts/signin/ContinueWithProvider.h"

#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/data/Sorting.h"
#include "hub/accounts/login/ILoginProviderManager.h"
#include "hub/accounts/profile/IHubProfileManager.h"
#include "hub/accounts/signin/PrivacyConsent.h"
#include "hub/core/DeviceInfo.h"
#include "hub/core/HubManager.h"
#include "hub/core/ILumoraControllerInputSupport.h"
#include "hub/core/names/RandomNameGenerator.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/settings/VellowayHubGameExtensions.h"
#include "hub/core/ui/FullscreenSpinner.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {

using Lumora::Inputs::LumoraInputAction;

CORVANTA_COMPONENT(ContinueWithProviderUI)
CORVANTA_COMPONENT(ContinueWithConsolesUI)

namespace {
constexpr double kWebSignInSpinnerDelay = 0.75;

bool IsLoginFullscreen() {
    return VellowayHubGameExtensions::IsLoginFullscreen(HubManager::HubGame());
}
} // namespace

std::string ConsolePlatformName(DevicePlatform platform) {
    switch (platform) {
    case DevicePlatform::PS4:
    case DevicePlatform::PS5: return "PlayStation™Network";
    case DevicePlatform::XboxSeriesX:
    case DevicePlatform::XboxOne: return "Xbox Network";
    case DevicePlatform::Switch: return "Nintendo Switch Online";
    default: return "";
    }
}

std::string ContinueWithProviderUI::ButtonOf(LoginProviderOption option) {
    return "SignInWith" + ToString(option) + "Button";
}

Event<>& ContinueWithProviderUI::EventOf(LoginProviderOption option) {
    switch (option) {
    case LoginProviderOption::Apple: return OnContinueWithAppleButtonPressed;
    case LoginProviderOption::Facebook: return OnContinueWithFacebookButtonPressed;
    case LoginProviderOption::Google: return OnContinueWithGoogleButtonPressed;
    case LoginProviderOption::Nintendo: return OnContinueWithNintendoButtonPressed;
    case LoginProviderOption::PS4: return OnContinueWithPS4ButtonPressed;
    case LoginProviderOption::Xbox: return OnContinueWithXboxButtonPressed;
    default: return OnContinueWithEmailButtonPressed;
    }
}

// The Google button sits second, whatever the template's order.
void ContinueWithProviderUI::OnCreated() {
    SignInUIBase::OnCreated();
    for (const LoginProviderOption option : kOptions)
        UI().SetButtonCallback(ButtonOf(option), [this, option] {
            SetLoginButtonInteractability(false);
            EventOf(option).Invoke();
        });
    UI().SetButtonCallback("PrivacyPolicyButton", [this] { OnPrivacyPolicyButtonPressed.Invoke(); });
    UI().SetButtonCallback("BackButton", [this] { OnBackButtonPressed.Invoke(); });
    RouteLinks([this](const std::string&) { OnPrivacyPolicyButtonPressed.Invoke(); });
    UI().GetObject(ButtonOf(LoginProviderOption::Google)).SetSiblingIndex(1);
}

void ContinueWithProviderUI::SetLoginButtonAvailability(
    const std::function<bool(LoginProviderOption)>& isAvailable) {
    m_ActiveLoginProviderButtons.clear();
    for (size_t i = 0; i < kOptions.size(); ++i) {
        m_IsAvailable[i] = isAvailable && isAvailable(kOptions[i]);
        if (m_IsAvailable[i])
            m_ActiveLoginProviderButtons.push_back(ButtonOf(kOptions[i]));
    }
    for (size_t i = 0; i < kOptions.size(); ++i)
        UI().ShowSceneObject(ButtonOf(kOptions[i]), m_IsAvailable[i]);
}

void ContinueWithProviderUI::SetLoginButtonInteractability(bool isInteractable) {
    for (const LoginProviderOption option : kOptions)
        UI().SetButtonInteractable(ButtonOf(option), isInteractable);
}

void ContinueWithProviderUI::SetLoginButtonInteractabilityByCachedAvailability() {
    for (size_t i = 0; i < kOptions.size(); ++i)
        UI().SetButtonInteractable(ButtonOf(kOptions[i]), m_IsAvailable[i]);
}

// Up and down go through the offered buttons in their order on screen, and from the last to the policy.
// None of them needs letting go of: the selection moves to the first a frame later.
void ContinueWithProviderUI::ChainLoginButtons() {
    StableSort(m_ActiveLoginProviderButtons,
               [this](const std::string& id) { return UI().GetObject(id).SiblingIndex(); });
    std::vector<Selectable*> buttons;
    for (const std::string& id : m_ActiveLoginProviderButtons)
        if (auto* button = UI().GetObject(id).GetComponent<Selectable>())
            buttons.push_back(button);
    auto* policy = UI().GetObject("PrivacyPolicyButton").GetComponent<Selectable>();
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        Navigation& links = buttons[index]->Links;
        links = {.Mode = Navigation::ModeType::Explicit,
                 .WrapAround = links.WrapAround,
                 .Up = index == 0 ? nullptr : buttons[index - 1],
                 .Down = index + 1 == buttons.size() ? policy : buttons[index + 1]};
    }
    if (policy)
        policy->Links = {.Mode = Navigation::ModeType::Explicit,
                         .WrapAround = policy->Links.WrapAround,
                         .Up = buttons.empty() ? nullptr : buttons.back()};
}

Task<> ContinueWithProviderUI::SetDefaultSelectionSceneObject(
    HubViewManager* viewManager, ILumoraControllerInputSupport* controllerInputSupport) {
    ChainLoginButtons();
    co_await NextFrame();
    const IHubViewState* top = viewManager ? viewManager->PeekState() : nullptr;
    if (!top || top->StateType() != HubViewStateType::ContinueWithProvider || !controllerInputSupport ||
        m_ActiveLoginProviderButtons.empty())
        co_return;
    controllerInputSupport->SelectSceneObject(UI().GetObject(m_ActiveLoginProviderButtons.front()));
}

void ContinueWithProviderUI::Dispose() {
    for (Event<>* event :
         {&OnBackButtonPressed, &OnContinueWithEmailButtonPressed, &OnContinueWithAppleButtonPressed,
          &OnContinueWithFacebookButtonPressed, &OnContinueWithGoogleButtonPressed,
          &OnContinueWithNintendoButtonPressed, &OnContinueWithPS4ButtonPressed,
          &OnContinueWithXboxButtonPressed, &OnPrivacyPolicyButtonPressed})
        event->Dispose();
    SignInUIBase::Dispose();
}

void ContinueWithProvider::Construct(Lumora::Infrastructure::IUrlOpener* urlOpener,
                                     ILumoraControllerInputSupport* controllerInputSupport,
                                     IGenericLumoraPopupProvider& genericLumoraPopupProvider,
                                     Lumora::Infrastructure::NameGenerator::INameGenerator& nameGenerator) {
    SignInViewState::Construct(urlOpener, controllerInputSupport);
    m_GenericLumoraPopupProvider = &genericLumoraPopupProvider;
    m_NameGenerator = &nameGenerator;
}

void ContinueWithProvider::OnAwake() {
    SignInViewState::OnAwake();
    m_ContinueWithProviderUI = InstantiateUI<ContinueWithProviderUI>(IsLoginFullscreen());
    m_FullscreenSpinner = InstantiateUI<FullscreenSpinner>(true);
}

void ContinueWithProvider::OnEnter(bool isResume) {
    EnterAccountFlowChrome();
    SignInViewState::OnEnter(isResume);
    if (!m_ContinueWithProviderUI)
        return;
    ContinueWithProviderUI& ui = *m_ContinueWithProviderUI;
    ui.OnBackButtonPressed.Add(this, &ContinueWithProvider::OnBackButtonPressed);
    ui.OnContinueWithEmailButtonPressed.Add(this, &ContinueWithProvider::OnContinueWithEmailButtonPressed);
    ui.OnContinueWithAppleButtonPressed.Add(this, &ContinueWithProvider::OnContinueWithAppleButtonPressed);
    ui.OnContinueWithFacebookButtonPressed.Add(this,
                                               &ContinueWithProvider::OnContinueWithFacebookButtonPressed);
    ui.OnContinueWithGoogleButtonPressed.Add(this, &ContinueWithProvider::OnContinueWithGoogleButtonPressed);
    ui.OnContinueWithNintendoButtonPressed.Add(this,
                                               &ContinueWithProvider::OnContinueWithNintendoButtonPressed);
    ui.OnContinueWithPS4ButtonPressed.Add(this, &ContinueWithProvider::OnContinueWithPS4ButtonPressed);
    ui.OnContinueWithXboxButtonPressed.Add(this, &ContinueWithProvider::OnContinueWithXboxButtonPressed);
    ui.OnPrivacyPolicyButtonPressed.Add(this, &ContinueWithProvider::OnPrivacyPolicyButtonPressed);

    const ILoginProviderManager* logins = m_HubManager->LoginProviderManager();
    ui.SetLoginButtonAvailability([logins](LoginProviderOption option) {
        return logins && logins->IsLoginProviderOptionAvailable(option);
    });
    ui.SetLoginButtonInteractability(true);
    RegisterDirectControllerActions();
    if (IsConsole())
        ui.SetDefaultSelectionSceneObject(m_HubViewManager, m_LumoraControllerInputSupport);
    ui.ShowUI(true);
}

void ContinueWithProvider::OnExit() {
    SignInViewState::OnExit();
    if (m_ContinueWithProviderUI) {
        ContinueWithProviderUI& ui = *m_ContinueWithProviderUI;
        ui.OnBackButtonPressed.Remove(this, &ContinueWithProvider::OnBackButtonPressed);
        ui.OnContinueWithEmailButtonPressed.Remove(this,
                                                   &ContinueWithProvider::OnContinueWithEmailButtonPressed);
        ui.OnContinueWithAppleButtonPressed.Remove(this,
                                                   &ContinueWithProvider::OnContinueWithAppleButtonPressed);
        ui.OnContinueWithFacebookButtonPressed.Remove(
            this, &ContinueWithProvider::OnContinueWithFacebookButtonPressed);
        ui.OnContinueWithGoogleButtonPressed.Remove(this,
                                                    &ContinueWithProvider::OnContinueWithGoogleButtonPressed);
        ui.OnContinueWithNintendoButtonPressed.Remove(
            this, &ContinueWithProvider::OnContinueWithNintendoButtonPressed);
        ui.OnContinueWithPS4ButtonPressed.Remove(this, &ContinueWithProvider::OnContinueWithPS4ButtonPressed);
        ui.OnContinueWithXboxButtonPressed.Remove(this,
                                                  &ContinueWithProvider::OnContinueWithXboxButtonPressed);
        ui.OnPrivacyPolicyButtonPressed.Remove(this, &ContinueWithProvider::OnPrivacyPolicyButtonPressed);
        ui.ShowUI(false);
    }
    RestoreAccountFlowChrome();
    UnregisterDirectControllerActions();
}

void ContinueWithProvider::OnSuspend() {
    SignInViewState::OnSuspend();
    UnregisterDirectControllerActions();
}

void ContinueWithProvider::OnResume() {
    SignInViewState::OnResume();
    if (!m_ContinueWithProviderUI)
        return;
    m_ContinueWithProviderUI->SetLoginButtonInteractabilityByCachedAvailability();
    RegisterDirectControllerActions();
    if (IsConsole())
        m_ContinueWithProviderUI->SetDefaultSelectionSceneObject(m_HubViewManager,
                                                                 m_LumoraControllerInputSupport);
}

void ContinueWithProvider::OnDestroy() {
    SignInViewState::OnDestroy();
    if (m_ContinueWithProviderUI)
        m_ContinueWithProviderUI->Dispose();
    m_ContinueWithProviderUI = nullptr;
    m_FullscreenSpinner = nullptr;
}

void ContinueWithProvider::RegisterDirectControllerActions() {
    RegisterAction(ToString(LumoraInputAction::ContinueWithProvider_ReturnToGame),
                   [this] { m_HubManager->CloseHub(); });
    RegisterAction(ToString(LumoraInputAction::ContinueWithProvider_Back), [this] { OnBackButtonPressed(); });
}

void ContinueWithProvider::UnregisterDirectControllerActions() {
    UnregisterAction(ToString(LumoraInputAction::ContinueWithProvider_ReturnToGame));
    UnregisterAction(ToString(LumoraInputAction::ContinueWithProvider_Back));
}

void ContinueWithProvider::OnBackButtonPressed() {
    SignInViewState::OnBackButtonPressed();
    PlaySfx("Hub_Button_Negative");
}

void ContinueWithProvider::OnContinueWithEmailButtonPressed() {
    Log::Info("OnContinueWithEmailButtonPressed");
    PlaySfx("Hub_Button_Positive");
    m_HubViewManager->PushState(HubViewStateType::ContinueWithEmail_Address);
}

void ContinueWithProvider::OnContinueWithAppleButtonPressed() {
    Log::Info("OnContinueWithAppleButtonPressed");
    PlaySfx("Hub_Button_Positive");
    ContinueWithWebProvider(LoginProviderOption::Apple);
}

void ContinueWithProvider::OnContinueWithFacebookButtonPressed() {
    Log::Info("OnContinueWithFacebookButtonPressed");
    PlaySfx("Hub_Button_Positive");
    ContinueWithWebProvider(LoginProviderOption::Facebook);
}

void ContinueWithProvider::OnContinueWithGoogleButtonPressed() {
    Log::Info("OnContinueWithGoogleButtonPressed");
    PlaySfx("Hub_Button_Positive");
    ContinueWithWebProvider(LoginProviderOption::Google);
}

void ContinueWithProvider::OnContinueWithNintendoButtonPressed() {
    Log::Info("OnContinueWithNintendoButtonPressed");
    PlaySfx("Hub_Button_Positive");
    AskToLinkConsole(LoginProviderOption::Nintendo, "ContinueWithNintendo");
}

void ContinueWithProvider::OnContinueWithPS4ButtonPressed() {
    Log::Info("OnContinueWithPS4ButtonPressed");
    PlaySfx("Hub_Button_Positive");
    AskToLinkConsole(LoginProviderOption::PS4, "ContinueWithPlayStation");
}

void ContinueWithProvider::OnContinueWithXboxButtonPressed() {
    Log::Info("OnContinueWithXboxButtonPressed");
    PlaySfx("Hub_Button_Positive");
    AskToLinkConsole(LoginProviderOption::Xbox, "ContinueWithXbox");
}

void ContinueWithProvider::OnPrivacyPolicyButtonPressed() {
    ShowPrivacyPolicy(*this, *m_HubViewManager,
                      "ContinueWithProvider: OnPrivacyPolicyLinkClicked: Cannot cast PrivacyPolicy view "
                      "state to it's interface");
}

void ContinueWithProvider::ContinueWithWebProvider(LoginProviderOption option) {
    if (m_FullscreenSpinner)
        m_FullscreenSpinner->ShowAfterDelay(kWebSignInSpinnerDelay);
    ILoginProviderManager* logins = m_HubManager->LoginProviderManager();
    if (!logins) {
        OnContinueError(HubError::LoginProviderNotAvailable(option));
        return;
    }
    PlayerContinuesWithProviderArgs args;
    args.LoginProviderOption = option;
    args.DisplayName = NameForNewAccount(*m_NameGenerator);
    logins->ContinueWithProvider(
        std::move(args), m_FullscreenSpinner,
        [this](HubPlayerProfile profile) { OnContinueComplete(profile); },
        [this](HubError error) { OnContinueError(error); });
}

void ContinueWithProvider::AskToLinkConsole(LoginProviderOption option, std::string popupName) {
    ILumoraPopup* popup = m_GenericLumoraPopupProvider->LumoraPopup();
    if (!popup)
        return;
    const std::string platformName = ConsolePlatformName(DeviceInfo::GetDevicePlatform());
    LumoraPopupArgs args(std::move(popupName));
    args.TitleTerm = "Lumora/CreateAccount/LinkWithConsoleTitle";
    args.TitleParameters["PlatformName"] = platformName;
    args.BodyTerm = "Lumora/CreateAccount/LinkWithConsoleBody";
    args.BodyParameters["PlatformName"] = platformName;
    args.ShowExitButton = false;
    args.CancelButtonTerm = "Lumora/Button/Cancel";
    args.ConfirmButtonTerm = "Lumora/Button/Continue";
    args.OnConfirmButtonPressed = [this, option] {
        auto* console = dynamic_cast<ContinueWithConsole*>(
            m_HubViewManager->PushState(HubViewStateType::ContinueWithConsole));
        ILoginProviderManager* logins = m_HubManager->LoginProviderManager();
        if (!logins) {
            OnContinueError(HubError::LoginProviderNotAvailable(option));
            return;
        }
        PlayerContinuesWithProviderArgs request;
        request.LoginProviderOption = option;
        logins->ContinueWithProvider(
            std::move(request), nullptr,
            [this, console](HubPlayerProfile profile) {
                if (console)
                    console->LoginComplete([this](HubPlayerProfile done) { OnContinueComplete(done); },
                                           profile);
                else
                    OnContinueComplete(profile);
            },
            [this](HubError error) { OnContinueError(error); });
    };
    popup->Open(args);
}

void ContinueWithProvider::OnContinueComplete(HubPlayerProfile profile) {
    Log::Info("ContinueWithProvider: OnContinueComplete");
    if (m_FullscreenSpinner)
        m_FullscreenSpinner->Hide();
    m_HubManager->HubProfileManager()->OnLoginComplete(std::move(profile), {}, {});
}

void ContinueWithProvider::OnContinueError(HubError error) {
    if (m_FullscreenSpinner)
        m_FullscreenSpinner->Hide();
    if (m_ContinueWithProviderUI)
        m_ContinueWithProviderUI->SetLoginButtonInteractabilityByCachedAvailability();
    using enum HubErrorType;
    const HubErrorType code = error.HubErrorCode;
    if (code == LoginWithApple_Cancelled || code == LoginWithFacebook_Cancelled ||
        code == LoginWithGoogle_Cancelled || code == LoginWithGoogleOAuth_Failed ||
        code == LoginWithAppleOAuth_Failed)
        return;
    ILumoraPopup* popup = m_GenericLumoraPopupProvider->LumoraPopup();
    if (!popup)
        return;
    LumoraPopupArgs args = ServicesDownPopupArgs();
    args.OnConfirmButtonPressed = [this, code] { OnServicesDownPopupClosed(code); };
    args.OnCloseButtonPressed = [this, code] { OnServicesDownPopupClosed(code); };
    popup->Open(args);
}

void ContinueWithProvider::OnServicesDownPopupClosed(HubErrorType code) {
    if (!IsConsole())
        return;
    const IHubViewState* top = m_HubViewManager->PeekState();
    const bool isConsoleScreen = top && top->StateType() == HubViewStateType::ContinueWithConsole;
    if (isConsoleScreen || code == HubErrorType::PS4IdTokenNotValid ||
        code == HubErrorType::NintendoNsaTokenInvalid || code == HubErrorType::XboxIdTokenNotValid)
        m_HubViewManager->PopState();
    else
        m_HubManager->CloseHub();
}

void ContinueWithConsolesUI::OnCreated() {
    SignInUIBase::OnCreated();
    UI().SetTextLocParameter("WelcomeMessage", "PlatformName",
                             ConsolePlatformName(DeviceInfo::GetDevicePlatform()));
}

void ContinueWithConsolesUI::ShowUI(bool isShow) {
    if (isShow) {
        UI().ShowSceneObject("CreatingAccountParent", true);
        UI().ShowSceneObject("SuccessParent", false);
    }
    SignInUIBase::ShowUI(isShow);
}

void ContinueWithConsolesUI::ShowSuccessMessage() {
    UI().ShowSceneObject("CreatingAccountParent", false);
    UI().ShowSceneObject("SuccessParent", true);
}

void ContinueWithConsole::OnAwake() {
    SignInViewState::OnAwake();
    m_ContinueWithConsolesUI = InstantiateUI<ContinueWithConsolesUI>(IsLoginFullscreen());
}

void ContinueWithConsole::OnEnter(bool isResume) {
    SignInViewState::OnEnter(isResume);
    if (m_ContinueWithConsolesUI)
        m_ContinueWithConsolesUI->ShowUI(true);
}

void ContinueWithConsole::OnExit() {
    SignInViewState::OnExit();
    if (m_ContinueWithConsolesUI)
        m_ContinueWithConsolesUI->ShowUI(false);
}

void ContinueWithConsole::OnDestroy() {
    SignInViewState::OnDestroy();
    if (m_ContinueWithConsolesUI)
        m_ContinueWithConsolesUI->Dispose();
    m_ContinueWithConsolesUI = nullptr;
}

Task<> ContinueWithConsole::LoginComplete(std::function<void(HubPlayerProfile)> callback,
                                          HubPlayerProfile profile) {
    Log::Info("ContinueWithConsole: LoginComplete");
    if (m_ContinueWithConsolesUI)
        m_ContinueWithConsolesUI->ShowSuccessMessage();
    co_await Delay(kSuccessMessageDuration);
    callback(std::move(profile));
}

} // namespace Corvanta::VLW::Hub
