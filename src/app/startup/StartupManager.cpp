#include "app/analytics/GDPRManager.h"
#include "app/analytics/MobileBackendManager.h"
#include "app/config/PackagedSettings.h"
#include "app/scenes/PreGameSceneSetupInfo.h"
#include "app/scenes/SceneLoader.h"
#include "app/settings/SettingsManager.h"
#include "app/startup/VLWSplashScreenUI.h"
#include "app/switches/PlatformChecker.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "core/Log.h"
#include "engine/system/Screen.h"
#include "hub/accounts/age/KWSExtensions.h"
#include "hub/core/HubManagerSupplier.h"
#include "multiplayer/client/PlexorSettings.h"

namespace Corvanta {

using Plexor::Client::PlexorSettings;

/// The first scene: it applies the settings, starts the services that need a push, and shows the splashes.
class StartupManager : public Component {
public:
    void Construct(PreGameSceneSetupInfo& setupInfo, SettingsManager& settings, SceneLoader& sceneLoader,
                   HubManagerSupplier& hub, IMobileBackendManager& mobileBackend, GDPRManager& gdpr) {
        m_PreGameSceneSetupInfo = &setupInfo;
        m_SettingsManager = &settings;
        m_SceneLoader = &sceneLoader;
        m_Hub = &hub.Get();
        m_MobileBackendManager = &mobileBackend;
        m_GdprManager = &gdpr;
    }

protected:
    void ReadFields(const Fields& fields) override { fields.Require("splashScreen", m_VLWSplashScreenUI); }

    void Start() override {
        Log::Info("Changelist #: " + PackagedSettings::Current().Changelist);
        ApplySettings();
        if (!ScriptingDefineChecker::IsCompanionApp())
            m_Hub->Initialise();
        m_Hub->OnLoginSuccessful.Add(this, [this](const auto&) { m_Hub->UpdateCrossPlayStatus(); });
        InitialiseMobileBackend();
        LoadNextScene();
    }

private:
    static constexpr int kStartupFrameRate = 60;

    void ApplySettings() {
        Screen::SetFrameRateLimit(kStartupFrameRate);
        Screen::SetVerticalSync(m_SettingsManager->IsVsync());
        Screen::KeepAwake(true);
        m_SettingsManager->SetLanguageCode(m_SettingsManager->LanguageCode());
        if (!Platform::Get()->CrossplayEnabled())
            m_SettingsManager->SetCrossPlayOn(false);
        PlexorSettings::SetCurrentGame(Plexor::Client::PlexorGame::Corvanta);
        PlexorSettings::SetCrossPlay(m_SettingsManager->IsCrossPlayOn());
    }

    void InitialiseMobileBackend() {
        const auto age = KWSExtensions::TryGetAgeGateResult();
        m_MobileBackendManager->Initialise(
            m_GdprManager->IsTermsAccepted(), age && !age->IsMinor,
            [hub = m_Hub](bool isInitialised) { OnMobileBackendInitialised(*hub, isInitialised); });
    }

    static void OnMobileBackendInitialised(HubManager& hub, bool isInitialised) {
        if (isInitialised)
            hub.MobileBackendInitialised();
    }

    Task<> LoadNextScene() {
        m_PreGameSceneSetupInfo->TargetScene = PreGameSetupTargetScene::FRONTEND;
        co_await m_VLWSplashScreenUI->ShowSplashScreen();
        if (PlatformChecker::IsWebGL())
            m_SceneLoader->LoadPreloadingScene();
        else
            m_SceneLoader->LoadPreGameScene();
    }

    Weak<VLWSplashScreenUI> m_VLWSplashScreenUI;
    PreGameSceneSetupInfo* m_PreGameSceneSetupInfo = nullptr;
    SettingsManager* m_SettingsManager = nullptr;
    SceneLoader* m_SceneLoader = nullptr;
    HubManager* m_Hub = nullptr;
    IMobileBackendManager* m_MobileBackendManager = nullptr;
    GDPRManager* m_GdprManager = nullptr;
};
CORVANTA_COMPONENT(StartupManager)

} // namespace Corvanta
