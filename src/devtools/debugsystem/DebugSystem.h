#pragma once

#include "core/Event.h"
#include "core/Log.h"
#include "core/async/Task.h"
#include "core/io/Files.h"
#include "core/io/IStoredSettings.h"
#include "core/time/DateTime.h"
#include "devtools/debugsystem/ILogHandler.h"
#include "devtools/debugsystem/IMailHandler.h"
#include "devtools/debugsystem/TrackingSystem.h"
#include "devtools/functions/DebugFunction.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace Corvanta::VLW::Debugging {

/// The development build's debug session: a folder of its own under the data folder, into which the log
/// handlers write everything the log says, and the tracking system what the player did. A host calls `Init`
/// once with its handlers, `Update` every frame and `Destroy` at the end; until `Init` the system has no
/// handlers, channels, tracking or functions.
class DebugSystem {
public:
    static DebugSystem& Instance();

    // What the host tells the system before `Init`.
    static void SetProductName(std::string name);
    static const std::string& ProductName();
    /// Where the bug report's recipients are kept across runs.
    static void SetStoredSettings(IStoredSettings* settings);
    /// The text of the packaged "debug_channels" resource, or nothing when there is none.
    static void SetChannelsResource(std::optional<std::string> text);

    void Init(std::string_view assemblyName, std::vector<std::unique_ptr<ILogHandler>> logHandlers);
    /// Opens the settings panel on a three-finger touch or the L key, unless a text is being typed.
    void Update();
    /// Stops hearing the log.
    void Destroy();

    void Pause(bool pause);
    void OnEnabled(std::string_view handler, bool enabled);
    /// Stores whether the handler of that type name hears the log; a handler never switched is on.
    static void EnableLogHandler(std::string_view handlerTypeName, bool enable);
    static bool IsLogHandlerEnabled(std::string_view handlerTypeName);

    /// Writes a flag to every handler, switched on or not.
    void EmitFlag(std::string_view message);

    /// A picture of the window into the current session, attached to its bug reports.
    static Files::Path TakeScreenshot();
    static std::string PrintDeviceSpecs();
    std::vector<Debug::DebugFunction> GetDebugFunctions() const { return m_DebugFunctions; }
    static const std::vector<std::string>& GetDebugChannels();
    static void Track(std::string message);
    TrackingSystem* Tracking() { return m_TrackingSystem.get(); }

    template <typename T>
    T* GetLogHandlerByType() const {
        for (const auto& handler : m_LogHandlers)
            if (const ILogHandler& held = *handler; typeid(held) == typeid(T))
                return static_cast<T*>(handler.get());
        return nullptr;
    }

    /// Opens the settings panel, unless it is open.
    void _ShowSettings();
    SceneObject Settings() const { return m_Settings; }

    /// Adds the marked functions of one module whose parameters a tool can ask for.
    void _FindDebugFunctions(std::string_view assemblyName);

    // Bug reports.
    /// Mails the report with every file of the session. `onFinished` runs once the mail handler is done, with
    /// the reason when the mail did not go; with no mail handler nothing is sent, and the reason is
    /// `kNoMailHandler`.
    static Task<> SendBugReport(std::vector<std::string> recipients, std::string report,
                                std::string sessionId,
                                std::function<void(std::optional<std::string> error)> onFinished);
    /// Ignores an address that is not valid or is listed already.
    static void AddBugReportRecipient(const std::string& email);
    static void AddBugReportRecipients(const std::vector<std::string>& emails);
    /// Sorted.
    static std::vector<std::string> GetBugReportRecipients();
    static void SetMailHandler(std::shared_ptr<IMailHandler> mailHandler);

    /// The debug session's time stamps are in the device's time.
    static DateTime LocalNow();

    /// Every log line, before the handlers: (log, stack, type).
    static inline Event<std::string, std::string, EngineLogType> OnLogReceived;
    static inline Event<> OnPreSendBugReport;
    static constexpr std::string_view kNoMailHandler =
        "this game was started without a way to mail it (--bug-report-key and --bug-report-from)";
    static inline std::string SessionId;

    /// One line of the log, heard now or, by a host that listened before `Init`, at `heardAt` (local time).
    void OnLogMessageReceived(LogLevel level, std::string_view text, std::optional<DateTime> heardAt = {});

    /// Back to the state before the first `Instance`, for tests.
    static void Reset();

private:
    DebugSystem() = default;

    static std::string MakeSessionId();
    static std::vector<std::string> BuildChannels(std::string_view resource);
    static std::string TimePrefix(DateTime localTime = LocalNow());
    static IStoredSettings* StoredSettings();

    static constexpr std::string_view kRecipientsKey = "vlw_bugreport_recipients";
    static inline std::vector<std::string> s_BugReportRecipients;
    static inline std::shared_ptr<IMailHandler> s_MailHandler;

    std::vector<std::unique_ptr<ILogHandler>> m_LogHandlers;
    std::vector<Debug::DebugFunction> m_DebugFunctions;
    std::unique_ptr<TrackingSystem> m_TrackingSystem;
    SceneObject m_Settings;
    std::unique_ptr<LogListener> m_Listener;
    std::thread::id m_MainThread;
    bool m_IsDispatching = false;
};

/// Gives the debug system its frames, from an object that outlives the scenes.
class DebugSystemDriver : public Component {
protected:
    void Update() override { DebugSystem::Instance().Update(); }
};

} // namespace Corvanta::VLW::Debugging
