/*
 * Runs the debug session of a development build from early log capture to shutdown. The
 * constructor only collects log lines; Start opens the session, replays them into it and adds the
 * remote commands and the scene object that carries the tools. With logging off, Start merely ends
 * the collecting, and the destructor then leaves DebugSystem alone.
 */
#include "devtools/DevelopmentTools.h"

#include "app/config/PackagedSettings.h"
#include "app/config/ServiceAddresses.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "devtools/debugsystem/DebugSystem.h"
#include "devtools/debugsystem/DebugUtils.h"
#include "devtools/debugsystem/FileLogHandler.h"
#include "devtools/debugsystem/MailApiHandler.h"
#include "devtools/remote/InputModule.h"
#include "devtools/remote/RemoteCommandSystem.h"
#include "engine/net/Http.h"
#include "engine/system/Application.h"
#include "engine/system/StoredSettings.h"

namespace Corvanta {

using namespace VLW::Debugging;

DevelopmentTools::DevelopmentTools(const DevelopmentToolsOptions& options) : m_Options(options) {
    // The lambda holds this, so the object must stay where it was made.
    m_EarlyListener.emplace(
        [this, thread = std::this_thread::get_id()](LogLevel level, std::string_view text) {
            // Only the constructing thread's lines are kept, so a single thread appends to
            // m_EarlyLines, which has no lock.
            if (std::this_thread::get_id() == thread)
                m_EarlyLines.push_back({level, std::string(text), DebugSystem::LocalNow()});
        });
}

void DevelopmentTools::Start(Container& project) {
    // Collecting ends even when logging is off, or the lines would pile up unread.
    m_EarlyListener.reset();
    if (!ScriptingDefineChecker::IsLoggingEnabled())
        return;
    m_IsRunning = true;
    const std::string product = PackagedSettings::Current().ProductName;
    DebugSystem::SetProductName(product);
    DebugSystem::SetStoredSettings(&project.Resolve<StoredSettings>());
    DebugSystem::SetChannelsResource(
        Files::ReadIfExists(Files::AssetsFolder() / "debug" / "debug_channels.txt"));
    Utils::SetDataFolder(Application::DataFolder());

    std::vector<std::unique_ptr<ILogHandler>> handlers;
    handlers.push_back(std::make_unique<FileLogHandler>(product));
    DebugSystem& system = DebugSystem::Instance();
    system.Init(kModule, std::move(handlers));
    // Replayed after Init, when the session has its file handler, and with the time each line was
    // first heard.
    for (const HeardLine& line : std::exchange(m_EarlyLines, {}))
        system.OnLogMessageReceived(line.Level, line.Text, line.At);
    system._FindDebugFunctions(kModule);
    Remote::RemoteCommandSystem::Init(kModule);

    if (!m_Options.BugReportMailKey.empty() && !m_Options.BugReportFrom.empty())
        DebugSystem::SetMailHandler(std::make_shared<MailApiHandler>(
            SMailSettings{m_Options.BugReportFrom, m_Options.BugReportMailKey},
            project.Resolve<IHttpClient>(), ServiceAddresses::ServerUrl()));

    m_ToolsObject = SceneObject::Create("DevelopmentTools");
    m_ToolsObject.KeepAcrossScenes();
    m_ToolsObject.AddComponent<DebugSystemDriver>();
    m_ToolsObject.AddComponent<Remote::InputModule>().SetSource(m_RemotePointer);
}

DevelopmentTools::~DevelopmentTools() {
    if (!m_IsRunning)
        return;
    // The session closes while its mail handler and settings are still set. The settings belong to
    // the project's container, so the raw pointer is cleared afterwards.
    DebugSystem::Instance().Destroy();
    DebugSystem::SetMailHandler(nullptr);
    DebugSystem::SetStoredSettings(nullptr);
}

} // namespace Corvanta
