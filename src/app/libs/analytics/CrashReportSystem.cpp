/*
 * Logs reports and hands them to the crash handlers. Each public call wraps its handler call in a
 * function and leaves the check, the log line and the loop to `Report`.
 */
#include "app/libs/analytics/CrashReportSystem.h"

#include "app/logging/M.h"
#include "core/Log.h"

namespace Corvanta::VLW::CrashReport {
namespace {

constexpr std::string_view kChannel = "CrashReport";

} // namespace

void CrashReportSystem::Init(const OrderedMap<std::shared_ptr<ICrashReportHandler>,
                                              ICrashReportHandler::Options>& handlersWithInitOptions) {
    m_CrashReportHandlers = handlersWithInitOptions.Keys();
    for (const auto& [handler, options] : handlersWithInitOptions)
        handler->Initialize(options);
}

void CrashReportSystem::SetUserID(const std::string& userID) {
    Report("Set userID: " + userID, [&](auto& handler) { handler.SetUserID(userID); });
}

void CrashReportSystem::LogException(std::exception_ptr error) {
    // The log gets only the message; the handlers get the exception itself.
    Report("Logging exception: " + MessageOf(error), [&](auto& handler) { handler.LogException(error); });
}

void CrashReportSystem::LogMessage(const std::string& message) {
    Report("Logging message: " + message, [&](auto& handler) { handler.LogMessage(message); });
}

void CrashReportSystem::SetCustomKey(const std::string& key, const std::string& value) {
    Report("Logging custom key: " + key + ", " + value,
           [&](auto& handler) { handler.SetCustomKey(key, value); });
}

bool CrashReportSystem::ReportHandlerInitialized() const {
    // Asks whether a list was ever set, not whether it has entries. After `Init` with no handlers
    // there is no warning: reports are logged and reach nobody.
    if (!m_CrashReportHandlers)
        M::LogWarning(kChannel, "Tried to process crash log but no report handlers initialized!");
    return m_CrashReportHandlers.has_value();
}

// The callers' functions capture their arguments by reference, so `pass` must run before this
// returns and must not be stored.
void CrashReportSystem::Report(const std::string& line,
                               const std::function<void(ICrashReportHandler&)>& pass) {
    if (!ReportHandlerInitialized())
        return;
    M::Log(kChannel, line);
    for (const auto& handler : *m_CrashReportHandlers)
        pass(*handler);
}

} // namespace Corvanta::VLW::CrashReport
