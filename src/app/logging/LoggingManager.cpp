/*
 * Keeps the flags as bits of one atomic number and passes messages on to the core log, each
 * prefixed with its flag. Information and warnings are dropped while their flag is off.
 */
#include "app/logging/LoggingManager.h"

#include "core/Log.h"
#include "core/data/Strings.h"

#include <atomic>

namespace Corvanta {
namespace {

std::atomic<unsigned> m_LogFlags = 0;

// The enum's value is the bit's position: `LobbyNotificationsManager`, 3, gives 8. Values must
// therefore stay below the width of `unsigned`.
unsigned BitOf(LogFlags flag) {
    return 1u << static_cast<int>(flag);
}

std::string Line(LogFlags flag, std::string_view message) {
    return fmt::format("{0}: {1}", flag, message);
}

} // namespace

void LoggingManager::Init() {
    m_LogFlags = 0;
}

bool LoggingManager::HaveFlag(LogFlags flag) {
    return (m_LogFlags & BitOf(flag)) != 0;
}

// Both operators are atomic, so threads that switch different flags at once do not undo each
// other's change.
void LoggingManager::SetFlag(LogFlags flag, bool on) {
    if (on)
        m_LogFlags |= BitOf(flag);
    else
        m_LogFlags &= ~BitOf(flag);
}

void LoggingManager::Log(LogFlags flag, std::string_view message) {
    if (HaveFlag(flag))
        Log::Info(Line(flag, message));
}

void LoggingManager::LogWarning(LogFlags flag, std::string_view message) {
    if (HaveFlag(flag))
        Log::Warning(Line(flag, message));
}

void LoggingManager::LogError(LogFlags flag, std::string_view message) {
    Log::Error(Line(flag, message));
}

void LoggingManager::LogException(std::exception_ptr exception) {
    Log::Exception(exception);
}

} // namespace Corvanta
