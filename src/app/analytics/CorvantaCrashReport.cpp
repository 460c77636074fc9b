/*
 * Holds the crash report system in an optional whose presence is the on/off switch: Init fills or
 * empties it, and the other calls test it before passing anything on. Nothing is queued while it
 * is empty, so a user ID or key set before Init is lost.
 */
#include "app/analytics/CorvantaCrashReport.h"

#include "core/Log.h"

namespace Corvanta {

void CorvantaCrashReport::Init(bool isEnabled) {
    // Enabling twice therefore builds a new system instead of keeping the running one.
    m_System.reset();
    if (isEnabled)
        m_System.emplace().Init({});
}

void CorvantaCrashReport::SetUserID(const std::string& userID) {
    if (m_System)
        m_System->SetUserID(userID);
}

void CorvantaCrashReport::SetCustomKey(const std::string& key, const std::string& value) {
    if (m_System)
        m_System->SetCustomKey(key, value);
}

void CorvantaCrashReport::LogException(const std::string& message) {
    LogException(std::make_exception_ptr(std::runtime_error(message)));
}

void CorvantaCrashReport::LogException(std::exception_ptr error) {
    Log::Exception(error);
    if (m_System)
        m_System->LogException(error);
}

void CorvantaCrashReport::LogMessage(const std::string& message) {
    if (m_System)
        m_System->LogMessage(message);
}

void CorvantaCrashReport::LogMessages(const std::vector<std::string>& messages) {
    for (const std::string& message : messages)
        LogMessage(message);
}

} // namespace Corvanta
