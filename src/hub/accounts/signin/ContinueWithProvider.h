#pragma once

#include "hub/accounts/signin/SignInUIBase.h"
#include "hub/accounts/signin/SignInViewState.h"
#include "hub/core/cloud/HubAPIRecords.h"
#include "hub/core/events/HubEvent.h"
#include "hub/core/values/HubError.h"

#include <array>

namespace Corvanta::Lumora::Infrastructure::NameGenerator {
class INameGenerator;
}

namespace Corvanta::VLW::Hub {

class IFullscreenSpinner;
class IGenericLumoraPopupProvider;

/// The sign-in options. Only the providers that the device offers are shown; a press makes every option
/// non-interactable until the screen resumes or the attempt fails, so one press sends one request. Its
/// template binds "Panel", the seven "SignInWith<Provider>Button"s, "PrivacyPolicyButton", "BackButton"
/// and the text "PrivacyText", whose links all lead to the policy.
class ContinueWithProviderUI : public SignInUIBase {
public:
    static constexpr std::array kOptions = {LoginProviderOption::Email,    LoginProviderOption::Apple,
                                            LoginProviderOption::Facebook, LoginProviderOption::Google,
                                            LoginProviderOption::Nintendo, LoginProviderOption::PS4,
                                            LoginProviderOption::Xbox};

    Event<> OnBackButtonPressed{"IContinueWithProviderUI.OnBackButtonPressed"};
    Event<> OnContinueWithEmailButtonPressed{"IContinueWithProviderUI.OnContinueWithEmailButtonPressed"};
    Event<> OnContinueWithAppleButtonPressed{"IContinueWithProviderUI.OnContinueWithAppleButtonPressed"};
    Event<> OnContinueWithFacebookButtonPressed{
        "IContinueWithProviderUI.OnContinueWithFacebookButtonPressed"};
    Event<> OnContinueWithGoogleButtonPressed{"IContinueWithProviderUI.OnContinueWithGoogleButtonPressed"};
    Event<> OnContinueWithNintendoButtonPressed{
        "IContinueWithProviderUI.OnContinueWithNintendoButtonPressed"};
    Event<> OnContinueWithPS4ButtonPressed{"IContinueWithProviderUI.OnContinueWithPS4ButtonPressed"};
    Event<> OnContinueWithXboxButtonPressed{"IContinueWithProviderUI.OnContinueWithXboxButtonPressed"};
    Event<> OnPrivacyPolicyButtonPressed{"IContinueWithProviderUI.OnPrivacyPolicyButtonPressed"};

    void SetLoginButtonAvailability(const std::function<bool(LoginProviderOption)>& isAvailable);
    void SetLoginButtonInteractability(bool isInteractable);
    void SetLoginButtonInteractabilityByCachedAvailability();
    /// Consoles: chains the offered buttons for the controller and selects the first, a frame later.
    Task<> SetDefaultSelectionSceneObject(HubViewManager* viewManager,
                                          ILumoraControllerInputSupport* controllerInputSupport);
    const std::vector<std::string>& ActiveLoginProviderButtons() const {
        return m_ActiveLoginProviderButtons;
    }
    void Dispose() override;

protected:
    void OnCreated() override;

private:
    static std::string ButtonOf(LoginProviderOption option);
    Event<>& EventOf(LoginProviderOption option);
    void ChainLoginButtons();

    std::array<bool, kOptions.size()> m_IsAvailable{};
    std::vector<std::string> m_ActiveLoginProviderButtons;
};

/// Lists the ways to sign in or to make an account, and hands the chosen one to the login provider
/// manager, which routes a success through the age gate.
class ContinueWithProvider : public SignInViewState {
public:
    static constexpr HubViewStateType kType = HubViewStateType::ContinueWithProvider;
    HubViewStateType StateType() const override { return kType; }

    void Construct(Lumora::Infrastructure::IUrlOpener* urlOpener,
                   ILumoraControllerInputSupport* controllerInputSupport,
                   IGenericLumoraPopupProvider& genericLumoraPopupProvider,
                   Lumora::Infrastructure::NameGenerator::INameGenerator& nameGenerator);

    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnExit() override;
    void OnSuspend() override;
    void OnResume() override;
    void OnDestroy() override;
    void OnBackButtonPressed() override;
    void RegisterDirectControllerActions() override;
    void UnregisterDirectControllerActions() override;

private:
    void OnContinueWithEmailButtonPressed();
    void OnContinueWithAppleButtonPressed();
    void OnContinueWithFacebookButtonPressed();
    void OnContinueWithGoogleButtonPressed();
    void OnContinueWithNintendoButtonPressed();
    void OnContinueWithPS4ButtonPressed();
    void OnContinueWithXboxButtonPressed();
    void OnPrivacyPolicyButtonPressed();

    void ContinueWithWebProvider(LoginProviderOption option);
    void AskToLinkConsole(LoginProviderOption option, std::string popupName);
    void OnContinueComplete(HubPlayerProfile profile);
    void OnContinueError(HubError error);
    void OnServicesDownPopupClosed(HubErrorType code);

    IGenericLumoraPopupProvider* m_GenericLumoraPopupProvider = nullptr;
    Lumora::Infrastructure::NameGenerator::INameGenerator* m_NameGenerator = nullptr;
    ContinueWithProviderUI* m_ContinueWithProviderUI = nullptr;
    IFullscreenSpinner* m_FullscreenSpinner = nullptr;
};

/// What a console's link shows: that the account is being made, then for two seconds that it is done.
/// Its template binds "Panel", "CreatingAccountParent", "SuccessParent" and "WelcomeMessage".
class ContinueWithConsolesUI : public SignInUIBase {
public:
    void ShowUI(bool isShow) override;
    void ShowSuccessMessage();

protected:
    void OnCreated() override;
};

class ContinueWithConsole : public SignInViewState {
public:
    static constexpr HubViewStateType kType = HubViewStateType::ContinueWithConsole;
    static constexpr TimeSpan kSuccessMessageDuration = TimeSpan::FromSeconds(2);
    HubViewStateType StateType() const override { return kType; }

    /// Shows the success message, then hands the profile on.
    Task<> LoginComplete(std::function<void(HubPlayerProfile)> callback, HubPlayerProfile profile);

    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnExit() override;
    void OnDestroy() override;

private:
    ContinueWithConsolesUI* m_ContinueWithConsolesUI = nullptr;
};

/// The name of the console's network, which the link question and the console screen show; empty off
/// the consoles.
std::string ConsolePlatformName(DevicePlatform platform);

} // namespace Corvanta::VLW::Hub
