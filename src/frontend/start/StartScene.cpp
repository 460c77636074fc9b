#include "frontend/start/StartScene.h"

#include "app/analytics/CorvantaAnalytics.h"
#include "app/analytics/CorvantaCrashReport.h"
#include "app/analytics/GDPRManager.h"
#include "app/analytics/MobileBackendManager.h"
#include "app/config/PackagedSettings.h"
#include "app/config/RemoteConfig.h"
#include "app/switches/PlatformChecker.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "engine/system/Application.h"
#include "frontend/popups/MessagePopup.h"
#include "frontend/stack/FrontEndController.h"
#include "frontend/start/FrontEndLobbyHelper.h"
#include "frontend/start/FrontEndSetupInformation.h"
#include "frontend/start/GameVersionChecker.h"
#include "hub/accounts/age/KWSExtensions.h"
#include "hub/core/HubManagerSupplier.h"

namespace Corvanta {

using Type = FrontEndViewStateType;

void InitialiseReporting(IMobileBackendManager* mobileBackend, CorvantaAnalytics& analytics,
                         CorvantaCrashReport& crashReport) {
    const auto result = KWSExtensions::TryGetAgeGateResult();
    const bool isEnabled = result && !result->IsMinor;
    if (mobileBackend)
        mobileBackend->SetAnalyticsCollection(isEnabled);
    analytics.Init(isEnabled);
    crashReport.Init(isEnabled);
}

void StartScene::Construct(FrontEndSetupInformation& setup, GDPRManager& gdpr, CorvantaAnalytics& analytics,
                           GameVersionChecker& versions, RemoteConfig& remoteConfig,
                           CorvantaCrashReport& crashReport, ICorvantaInput& input,
                           IMobileBackendManager& mobileBackend, HubManagerSupplier& hub) {
    m_FrontEndSetupInformation = &setup;
    m_GDPRManager = &gdpr;
    m_CorvantaAnalytics = &analytics;
    m_GameVersionChecker = &versions;
    m_RemoteConfig = &remoteConfig;
    m_CorvantaCrashReport = &crashReport;
    m_Input = &input;
    m_MobileBackendManager = &mobileBackend;
    m_Hub = &hub;
}

void StartScene::OnEnter() {
    FrontEndViewState::OnEnter();
    RunStartFlow();
}

Task<> StartScene::RunStartFlow() {
    if (ScriptingDefineChecker::IsCompanionApp())
        m_FrontEndSetupInformation->DesiredFrontEndState = Type::CompanionAppMainMenu;
    if (PlatformChecker::IsConsole()) {
        Controller().ReplaceState(Type::XboxStartScreen);
        co_return;
    }
    co_await m_RemoteConfig->WaitForRetrieveConfig();
    if (m_GameVersionChecker->IsUpdateRequired())
        ShowUpdatePopup();
    else if (ShouldShowAgeGate())
        Controller().ReplaceState(Type::AgeGate);
    else if (!m_GDPRManager->IsTermsAccepted())
        Controller().ReplaceState(Type::AcceptTerms);
    else
        OpenFirstMenu();
}

void StartScene::OpenFirstMenu() {
    InitialiseAnalytics();
    FrontEndSetupInformation& setup = *m_FrontEndSetupInformation;
    FrontEndController& controller = Controller();
    controller.ReplaceState(setup.DesiredFrontEndState);
    if (setup.FatalInGameException)
        FrontEndLobbyHelper::ShowGameFailure(controller, m_Hub->Get(), setup.FatalInGameException, {});
    else if (setup.TargetLobby)
        FrontEndLobbyHelper::ContinueInMyGames(controller, setup.TargetLobby);
    else if (setup.TargetGameInformation)
        FrontEndLobbyHelper::CreateLobby(controller, *setup.TargetGameInformation,
                                         LobbyVisibility::InviteOnly);
    setup.ResetDesiredFrontEndState();
}

void StartScene::ShowUpdatePopup() {
    Controller()
        .PushState<MessagePopup>()
        .WithTitle(LocKeys::PopUps::TEXT_UPDATE_REQUIRED_TITLE)
        .WithBodyText(LocKeys::PopUps::TEXT_UPDATE_REQUIRED_BODY)
        .WithConfirmButton([this] { OpenAppStore(); })
        .WithConfirmButtonLabel(LocKeys::PopUps::BUTTON_UPDATE_REQUIRED_STORE);
}

void StartScene::OpenAppStore() {
    const PackagedLinks& links = PackagedSettings::Current().Links;
    Application::OpenUrl(PlatformChecker::IsIos() ? links.IosAppStore : links.AndroidWebStore);
}

bool StartScene::ShouldShowAgeGate() const {
    return !KWSExtensions::HasAgeGateResult() || !m_GDPRManager->IsAgeChecked();
}

void StartScene::InitialiseAnalytics() {
    InitialiseReporting(m_MobileBackendManager, *m_CorvantaAnalytics, *m_CorvantaCrashReport);
}

} // namespace Corvanta
