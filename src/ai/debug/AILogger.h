#pragma once

#include "core/Log.h"

/// The engine log, with a prefix by which the computer players' lines can be found.
namespace Corvanta::AILogger {

inline const std::string kPrefix = "[AI] - ";

inline void Log(const std::string& message) {
    Log::Info(kPrefix + message);
}

inline void LogWarning(const std::string& message) {
    Log::Warning(kPrefix + message);
}

inline void LogError(const std::string& message) {
    Log::Error(kPrefix + message);
}

} // namespace Corvanta::AILogger
