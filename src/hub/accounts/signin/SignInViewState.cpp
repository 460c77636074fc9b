#include "hub/accounts/signin/SignInViewState.h"

#include "core/data/Strings.h"
#include "hub/accounts/login/ILoginProviderManager.h"
#include "hub/accounts/signin/PrivacyPolicyPopup.h"
#include "hub/core/HubManager.h"
#include "hub/core/ILumoraControllerInputSupport.h"
#include "hub/core/audio/ILumoraAudioPlayer.h"
#include "hub/core/cloud/HubAPIRecords.h"
#include "hub/core/names/RandomNameGenerator.h"
#include "hub/core/platform/LumoraScriptingDefineChecker.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/settings/VellowayHubGameExtensions.h"

namespace Corvanta::VLW::Hub {

bool SignInViewState::IsConsole() {
    return LumoraScriptingDefineChecker::IsTargetingConsolePlatform();
}

void SignInViewState::EnterAccountFlowChrome() {
    m_TabSavedState = m_HubViewManager->IsTabsVisible();
    m_BackSavedState = m_HubViewManager->IsMainMenuBackButtonVisible();
    m_HubViewManager->ShowTabs(false);
    m_HubViewManager->ShowMainMenuBackButton(
        VellowayHubGameExtensions::ShouldShowMainMenuBackButtonDuringAccountCreationFlow(
            HubManager::HubGame()));
}

std::string
SignInViewState::NameForNewAccount(Lumora::Infrastructure::NameGenerator::INameGenerator& names) const {
    std::string name = m_HubManager ? m_HubManager->LocalPlayerName() : "";
    return name.empty() ? names.GenerateNameForCurrentGame() : name;
}

void SignInViewState::RestoreAccountFlowChrome() {
    m_HubViewManager->ShowTabs(m_TabSavedState);
    m_HubViewManager->ShowMainMenuBackButton(m_BackSavedState);
}

void SignInViewState::PlaySfx(std::string_view id) const {
    if (ILumoraAudioPlayer* player = m_HubManager ? m_HubManager->AudioPlayer() : nullptr)
        player->PlaySfx(id);
}

ILumoraPopup* SignInViewState::Popup() const {
    return m_HubViewManager && m_HubViewManager->MainMenu() ? &m_HubViewManager->LumoraPopup() : nullptr;
}

LumoraPopupArgs SignInViewState::ServicesDownPopupArgs() {
    LumoraPopupArgs args("ServicesDownPopup");
    args.BodyTerm = "Lumora/Errors/ServicesDownGeneric";
    args.ConfirmButtonTerm = "Lumora/Button/OK";
    args.ShowExitButton = false;
    return args;
}

bool SignInViewState::IsTryAgain(const HubError& error) {
    return error.HubErrorCode == HubErrorType::ServerError &&
           Strings::ToLower(error.ErrorMessage).find("try again") != std::string::npos;
}

LumoraPopupArgs SignInViewState::TryAgainPopupArgs(const HubError& error) {
    LumoraPopupArgs args("TryAgainPopup");
    args.BodyTerm = "Lumora/Errors/TryAgain";
    args.BodyParameters["Reason"] = error.ErrorMessage;
    args.ConfirmButtonTerm = "Lumora/Button/OK";
    args.ShowExitButton = false;
    return args;
}

void SignInViewState::OpenPrivacyPolicy() {
    if (m_HubViewManager)
        PrivacyPolicyPopup::OpenPrivacyPolicyPage(*m_HubViewManager);
}

void SignInViewState::RegisterAction(std::string_view action, std::function<void()> callback) {
    if (IsConsole() && m_LumoraControllerInputSupport)
        m_LumoraControllerInputSupport->RegisterActionCallback(
            action, this, [callback = std::move(callback)](const InputContext&) { callback(); });
}

void SignInViewState::UnregisterAction(std::string_view action) {
    if (IsConsole() && m_LumoraControllerInputSupport)
        m_LumoraControllerInputSupport->UnregisterActionCallback(action, this);
}

void SignInViewState::RegisterReturnAndBackActions(Lumora::Inputs::LumoraInputAction returnToGame,
                                                   Lumora::Inputs::LumoraInputAction back) {
    RegisterAction(ToString(returnToGame), [this] { m_HubManager->CloseHub(); });
    RegisterAction(ToString(back), [this] { OnBackButtonPressed(); });
}

void SignInViewState::UnregisterReturnAndBackActions(Lumora::Inputs::LumoraInputAction returnToGame,
                                                     Lumora::Inputs::LumoraInputAction back) {
    UnregisterAction(ToString(returnToGame));
    UnregisterAction(ToString(back));
}

void SignInViewState::ContinueWithProvider(PlayerContinuesWithProviderArgs args, IFullscreenSpinner* spinner,
                                           std::function<void(HubPlayerProfile)> onComplete,
                                           std::function<void(HubError)> onError) {
    ILoginProviderManager* logins = m_HubManager->LoginProviderManager();
    if (!logins)
        return onError(HubError::LoginProviderNotAvailable(LoginProviderOption::Email));
    logins->ContinueWithProvider(std::move(args), spinner, std::move(onComplete), std::move(onError));
}

} // namespace Corvanta::VLW::Hub
