#pragma once

#include "core/Log.h"
#include "multiplayer/client/PlexorSettings.h"

/// The push channel's chatter: silent unless `PlexorSettings::VerboseLogging` is on. Its warnings and
/// errors have no quiet form here: they go to the log as every other part's do, so that a fault of the
/// channel is never hidden by a setting that every build leaves off.
namespace Corvanta::Plexor::Client::PlexorLogger {

inline void Log(std::string_view text) {
    if (PlexorSettings::VerboseLogging)
        Corvanta::Log::Info(text);
}

inline void LogException(std::exception_ptr exception) {
    if (PlexorSettings::VerboseLogging)
        Corvanta::Log::Exception(exception);
}

} // namespace Corvanta::Plexor::Client::PlexorLogger
