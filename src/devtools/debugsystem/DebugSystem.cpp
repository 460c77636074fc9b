/*
 * Runs one debug session per process: it hears log lines, stamps and tags them, and passes them to
 * the log handlers. `Init` prepares the session id, the listener, tracking, the channels and the
 * stored recipients; after that a line enters through `OnLogMessageReceived`, and a flag goes
 * straight to the handlers through `EmitFlag`. What a host sets before `Init` lives in the
 * `Process` record, apart from the instance, so the static setters work before there is one.
 * Handler switches are kept in persistent storage and looked up as lines are dispatched.
 */
#include "devtools/debugsystem/DebugSystem.h"

#include "app/config/PackagedSettings.h"
#include "app/libs/storage/PersistentStorage.h"
#include "app/logging/M.h"
#include "core/data/Guid.h"
#include "core/data/Strings.h"
#include "core/time/Clock.h"
#include "devtools/debugsystem/DebugFunctionAttribute.h"
#include "devtools/debugsystem/DebugUtils.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Assets.h"
#include "engine/widgets/InputField.h"
#include "hub/core/extensions/DateTimeExtensions.h"

#include <boost/describe/enum_to_string.hpp>
#define BOOST_STACKTRACE_GNU_SOURCE_NOT_REQUIRED
#include <boost/stacktrace.hpp>
#include <sys/utsname.h>

#include <regex>

namespace Corvanta::VLW::Debugging {
namespace {

constexpr std::string_view kChannel = "DebugSystem";
constexpr std::string_view kSwitchPrefix = "DebugSettings_";
constexpr std::size_t kSettingsTouches = 3;

// `Settings` is borrowed: whoever sets it keeps the object alive for as long as the debug system
// may read or write recipients. `Instance` is owned here.
struct Process {
    std::unique_ptr<DebugSystem> Instance;
    std::string ProductName = "Corvanta";
    IStoredSettings* Settings = nullptr;
    std::optional<std::string> ChannelsResource;
    std::vector<std::string> Channels;
};

// A function-local static is built on first use, so a setter may be called before `Instance`
// without depending on the order in which other statics are initialised.
Process& TheProcess() {
    static Process process;
    return process;
}

// `Mistake` is folded into `Error`, so both get the error tag and a record in the structured
// errors. `Assert` and `Exception` are not produced here.
EngineLogType TypeOf(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return EngineLogType::Log;
    case LogLevel::Warning: return EngineLogType::Warning;
    case LogLevel::Error:
    case LogLevel::Mistake: return EngineLogType::Error;
    }
    return EngineLogType::Log;
}

std::string_view TagOf(EngineLogType type) {
    switch (type) {
    case EngineLogType::Warning: return "[WARNING] ";
    case EngineLogType::Log: return "[Info] ";
    case EngineLogType::Exception: return "[EXCEPTION] ";
    case EngineLogType::Error:
    case EngineLogType::Assert: return "[ERROR] ";
    }
    return "";
}

/// The session's files travel with bug reports, so a line keeps no mail address or bearer secret that
/// the game happened to log.
std::string ScrubbedForSession(std::string_view text) {
    // The host part has to end in a dot and at least two letters, so an "@" without a dotted host
    // after it stays in the line.
    static const std::regex kAddress(R"re([^\s\[\]<>()"',;:]+@[^\s\[\]<>()"',;:@]+\.[A-Za-z]{2,})re");
    // At least sixteen token characters must follow, so that plain prose survives: in "Bearer
    // token expired" the word "token" has five and the text is left alone.
    static const std::regex kBearer(R"(Bearer\s+[A-Za-z0-9._~+/=-]{16,})");
    std::string scrubbed(text);
    // The plain searches spare most lines the cost of a regular expression, since this runs for
    // each line that is dispatched.
    if (scrubbed.find('@') != scrubbed.npos)
        scrubbed = std::regex_replace(scrubbed, kAddress, "<address>");
    if (scrubbed.find("Bearer") != scrubbed.npos)
        scrubbed = std::regex_replace(scrubbed, kBearer, "Bearer <secret>");
    return scrubbed;
}

/// The calls that led here, one frame a line, without this function's own frame.
std::string CurrentStack() {
    // The first argument skips one frame, this function's own; the second, the largest `size_t`,
    // sets no limit on the depth.
    return boost::stacktrace::to_string(boost::stacktrace::stacktrace(1, std::size_t(-1)));
}

/// Whether a text field takes the keys, so that a letter typed is no shortcut.
bool IsTyping() {
    const SceneObject selected = InputSystem::Current().Navigation.Selected();
    const InputField* field = selected ? selected.GetComponent<InputField>() : nullptr;
    // A field that is selected but not being edited does not count, so the shortcut still works
    // then.
    return field && field->IsEditing();
}

} // namespace

std::string_view NameOf(EngineLogType type) {
    // The names come from `BOOST_DESCRIBE_ENUM` beside the enum. A value that is not described
    // there is named "Log", so a new enumerator has to be added to both lists.
    return boost::describe::enum_to_string(type, "Log");
}

DebugSystem& DebugSystem::Instance() {
    auto& instance = TheProcess().Instance;
    // Created on first use, and again by the first call after `Reset`; the new object has no
    // handlers until its own `Init`. The private constructor is out of reach for
    // `std::make_unique`, hence the plain `new`.
    if (!instance)
        instance.reset(new DebugSystem());
    return *instance;
}

void DebugSystem::SetProductName(std::string name) {
    TheProcess().ProductName = std::move(name);
}

const std::string& DebugSystem::ProductName() {
    return TheProcess().ProductName;
}

void DebugSystem::SetStoredSettings(IStoredSettings* settings) {
    TheProcess().Settings = settings;
}

IStoredSettings* DebugSystem::StoredSettings() {
    return TheProcess().Settings;
}

void DebugSystem::SetChannelsResource(std::optional<std::string> text) {
    TheProcess().ChannelsResource = std::move(text);
}

void DebugSystem::Init(std::string_view, std::vector<std::unique_ptr<ILogHandler>> logHandlers) {
    m_LogHandlers = std::move(logHandlers);
    // The id comes before the listener because handlers use it as their folder name. With an empty
    // id their files would land directly in the sessions folder.
    SessionId = MakeSessionId();
    // Listening comes before tracking, so that the session log holds the track's first line too.
    m_MainThread = std::this_thread::get_id();
    // The thread id is already set at this point; a default id matches no running thread, and
    // `OnLogMessageReceived` would drop each line.
    m_Listener = std::make_unique<LogListener>(
        [this](LogLevel level, std::string_view text) { OnLogMessageReceived(level, text); });
    m_TrackingSystem = std::make_unique<TrackingSystem>();
    m_TrackingSystem->Init();
    TheProcess().Channels = BuildChannels(TheProcess().ChannelsResource.value_or(""));
    // The recipients are stored as one text with commas between them, the form that
    // `AddBugReportRecipient` writes.
    if (IStoredSettings* settings = StoredSettings())
        if (const auto stored = settings->Get(kRecipientsKey); stored && !stored->empty())
            for (std::string& address : Strings::Split(*stored, ","))
                s_BugReportRecipients.push_back(std::move(address));
    M::LogF(kChannel, "Session ID is '{0}'", SessionId);
}

void DebugSystem::Update() {
    if (m_TrackingSystem)
        m_TrackingSystem->Update();
    // The count must match exactly, so four fingers do not open the panel. The test holds on each
    // frame while three fingers stay down, and `_ShowSettings` absorbs the repeats.
    if (Input::Touches().size() == kSettingsTouches)
        _ShowSettings();
    if (Input::WasKeyReleased("L") && !IsTyping())
        _ShowSettings();
    for (const auto& handler : m_LogHandlers)
        handler->Update();
}

void DebugSystem::_ShowSettings() {
    if (m_Settings)
        return;
    m_Settings = Assets::LoadTemplate("DebugSettings").Instantiate();
    Track("Debug settings screen opened");
}

// Only the listener goes. The handlers stay, so a flag can still be written afterwards.
void DebugSystem::Destroy() {
    m_Listener.reset();
}

void DebugSystem::Pause(bool pause) {
    for (const auto& handler : m_LogHandlers)
        handler->Pause(pause);
}

void DebugSystem::OnEnabled(std::string_view handler, bool enabled) {
    for (const auto& logHandler : m_LogHandlers)
        logHandler->OnEnabled(handler, enabled);
}

// Changes the stored switch alone; telling the handlers about it is the separate call `OnEnabled`.
// The key is the prefix plus the type name, and `IsLogHandlerEnabled` must build it the same way.
void DebugSystem::EnableLogHandler(std::string_view handlerTypeName, bool enable) {
    PersistentStorage::SetInt(fmt::format("{0}{1}", kSwitchPrefix, handlerTypeName), enable ? 1 : 0);
}

// Without a storage handler each log handler counts as on, so logging does not depend on storage
// being set up. The default of 1 does the same for a switch that was never stored.
bool DebugSystem::IsLogHandlerEnabled(std::string_view handlerTypeName) {
    return !PersistentStorage::HasHandler() ||
           PersistentStorage::GetInt(fmt::format("{0}{1}", kSwitchPrefix, handlerTypeName), 1) == 1;
}

// Bypasses `OnLogReceived` and the switches. The text overload of `Log` is chosen, so a flag is
// never classed as an error, whatever it says.
void DebugSystem::EmitFlag(std::string_view message) {
    const std::string line = fmt::format("{0}[FLAG] {1}", TimePrefix(), message);
    for (const auto& handler : m_LogHandlers)
        handler->Log(line, "", std::string_view("UserFlag"));
}

const std::vector<std::string>& DebugSystem::GetDebugChannels() {
    return TheProcess().Channels;
}

// Creates the instance if need be, but before `Init` there is no tracking system and the message
// is dropped.
void DebugSystem::Track(std::string message) {
    if (TrackingSystem* tracking = Instance().Tracking())
        tracking->LogEvent(std::move(message));
}

void DebugSystem::_FindDebugFunctions(std::string_view assemblyName) {
    // Appends to the list, so the functions of several modules gather in it over successive calls.
    for (Debug::DebugFunction& function :
         MarkedFunctions::StaticFunctionsOf(assemblyName, std::nullopt, kChannel))
        m_DebugFunctions.push_back(std::move(function));
}

Files::Path DebugSystem::TakeScreenshot() {
    return Utils::TakeScreenshot(
        SessionId, fmt::format("Screenshot-{0}.png", LocalNow().ToString("dd-MM-yyyy_HH-mm-ss")), true);
}

std::string DebugSystem::PrintDeviceSpecs() {
    constexpr std::string_view kRule = "-------------------";
    // Zeroed first, so that the fields print as empty texts if `uname` fails.
    utsname system{};
    uname(&system);
    // The variable may be unset, which gives null; a null text cannot be formatted, so "default"
    // is printed instead.
    const char* renderer = std::getenv("QT_QUICK_BACKEND");
    // A desktop reports no battery, as level -1.
    return fmt::format(
        "Corvanta engine version: {0}{1}\nDEVICE SPECS: \n{1}\nDevice model: {2} {3}\nDevice name: {4}\n"
        "Device graphics: {5}\nBattery status: Unknown\nBattery level: -1\n\n{1}\n",
        PackagedSettings::Current().Version, kRule, system.sysname, system.machine, system.nodename,
        renderer ? renderer : "default");
}

DateTime DebugSystem::LocalNow() {
    return DateTimeExtensions::ToLocalTime(Clock::UtcNow());
}

void DebugSystem::Reset() {
    // Destroys the listener before the handlers it feeds, as members go in reverse order of
    // declaration. Code that held a reference from `Instance` must fetch it again.
    TheProcess().Instance.reset();
    TheProcess().Channels.clear();
    TheProcess().ChannelsResource.reset();
    s_BugReportRecipients.clear();
    s_MailHandler.reset();
    SessionId.clear();
}

void DebugSystem::OnLogMessageReceived(LogLevel level, std::string_view text,
                                       std::optional<DateTime> heardAt) {
    // Only the main thread's lines: the handlers write files and are not made for several threads.
    if (std::this_thread::get_id() != m_MainThread)
        return;
    const EngineLogType type = TypeOf(level);
    // The log hands over no stack of its own: a warning or an error carries the stack that logged it.
    const std::string stack = type == EngineLogType::Log ? std::string() : CurrentStack();
    // Subscribers hear the line before any handler and without time or tag, even when there are no
    // handlers or when a handler logged it during a dispatch.
    OnLogReceived(std::string(text), stack, type);
    // A handler that logs would be heard again; its own lines stay out of the session.
    if (m_LogHandlers.empty() || m_IsDispatching)
        return;
    m_IsDispatching = true;
    // A line replayed by the host keeps the time it was heard. Prefix and scrubbed text are made
    // once, so all handlers get the same line: a warning "disk low" becomes the time in brackets,
    // then "[WARNING] disk low".
    const std::string prefix = TimePrefix(heardAt.value_or(LocalNow()));
    const std::string line = ScrubbedForSession(text);
    for (const auto& handler : m_LogHandlers)
        if (IsLogHandlerEnabled(handler->TypeName())) {
            // Caught for each handler separately, so one that fails does not keep the line from
            // the next, and the dispatching flag is cleared below.
            try {
                handler->Log(fmt::format("{0}{1}{2}", prefix, TagOf(type), line), stack, type);
            } catch (const std::exception&) {
                // A full disk must not stop the game; the line is still on the standard error.
            }
        }
    m_IsDispatching = false;
}

// Local time from year down to second, then sixteen random characters that keep apart two sessions
// begun in the same second. The fixed-width fields, largest first, are what lets
// `GetSessionDirNames` sort by age.
std::string DebugSystem::MakeSessionId() {
    std::string random = Guid::New();
    std::erase(random, '-');
    return fmt::format("{0}_{1}", LocalNow().ToString("yyyy-MM-dd-HH-mm-ss"), random.substr(0, 16));
}

// Adds the parents of dotted channels after the listed ones, without duplicates:
// "Net.Http.Retry,UI" gives "Net.Http.Retry", "UI", "Net", "Net.Http".
std::vector<std::string> DebugSystem::BuildChannels(std::string_view resource) {
    if (resource.empty())
        return {};
    std::vector<std::string> channels = Strings::Split(resource, ",");
    // The size is read anew each round because the list grows in the loop. Added parents are
    // visited too, but their own prefixes are already present, so the loop ends.
    for (size_t i = 0; i < channels.size(); ++i) {
        // A copy, not a reference: `push_back` below may move the vector's elements.
        const std::string entry = channels[i];
        for (size_t dot = entry.find('.'); dot != entry.npos; dot = entry.find('.', dot + 1)) {
            std::string prefix = entry.substr(0, dot);
            if (std::ranges::find(channels, prefix) == channels.end())
                channels.push_back(std::move(prefix));
        }
    }
    return channels;
}

// The default argument is evaluated at each call, so a flag gets the moment it was emitted.
std::string DebugSystem::TimePrefix(DateTime localTime) {
    return fmt::format("[{0}] ", localTime.ToString("dd/MM/yyyy HH:mm:ss"));
}

} // namespace Corvanta::VLW::Debugging
