#include "app/startup/CorvantaApp.h"

#include "app/StaticServices.h"
#include "app/config/ServiceAddresses.h"
#include "app/installers/GlobalInstaller.h"
#include "app/libs/web/WebRequest.h"
#include "app/logging/LoggingManager.h"
#include "app/logging/M.h"
#include "core/Log.h"
#include "core/Texts.h"
#include "devtools/console/ConsoleEnableViaButton.h"
#include "devtools/console/DeveloperConsoleView.h"
#include "engine/net/Http.h"
#include "engine/scene/Scenes.h"
#include "engine/system/StoredSettings.h"
#include "engine/text/Localisation.h"
#include "ui/platforms/DeepLinkController.h"
#include "ui/platforms/EditionPlatform.h"

namespace Corvanta {
namespace {

constexpr glm::ivec2 kPhoneWindow{1300, 600}, kDesktopWindow{1920, 1080};

class PackagedTexts : public ITextSource {
    std::string Translate(std::string_view term, const Parameters& parameters) const override {
        return Localisation::Translate(term, parameters);
    }
};

const PackagedTexts kPackagedTexts;

} // namespace

CorvantaApp::CorvantaApp(const AppOptions& options) {
    Edition::SetCurrent(options.Edition);
    try {
        Start(options);
    } catch (...) {
        Stop();
        throw;
    }
}

CorvantaApp::~CorvantaApp() {
    Stop();
}

void CorvantaApp::Start(const AppOptions& options) {
    if (!options.ServerUrl.empty())
        ServiceAddresses::SetServerUrl(options.ServerUrl);
    const bool isPhone = options.Edition.IsCompanionApp;
    m_Engine.emplace(
        EngineOptions{.DataFolder = options.DataFolder,
                      .WindowSize = options.WindowSize.value_or(isPhone ? kPhoneWindow : kDesktopWindow),
                      .IsHeadless = options.IsHeadless,
                      .IsMouseAFinger = isPhone});
    // Only now, so that a damaged settings file is reported in every build.
    if (!options.Edition.IsLoggingEnabled)
        Log::SetEnabled(false);

    Container& project = m_Engine->ProjectContainer();
    auto& settings = project.Resolve<StoredSettings>();
    M::Init(&settings);
    LoggingManager::Init();
    Texts::SetSource(&kPackagedTexts);
    WebRequest::Init(project.Resolve<IHttpClient>());
    Platform& platform = InitEditionPlatform({settings, options.DataFolder, options.PlatformArguments});

    project.BindInstance(platform);
    GlobalInstaller::InstallBindings(project, options.PlatformArguments);
    Invoke(options.Rebind, project);
    project.Start();
    if (options.Edition.IsLoggingEnabled) {
        DeveloperConsoleView::Create(project);
        ConsoleEnableViaButton::Create(project);
    }
    project.Resolve<DeepLinkController>().SetPendingDeepLink(options.LaunchLink);
    Scenes::Load(options.FirstScene, LoadSceneMode::Single);
}

void CorvantaApp::Stop() {
    M::Reset();
    m_Engine.reset();
    ResetStaticServices();
}

} // namespace Corvanta
