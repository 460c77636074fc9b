#pragma once

#include <boost/describe.hpp>

#include <string>
#include <string_view>

namespace Corvanta::VLW::Debugging {

/// How the process's log classes a line, numbered as the session files store it.
enum class EngineLogType { Error, Assert, Warning, Log, Exception };
BOOST_DESCRIBE_ENUM(EngineLogType, Error, Assert, Warning, Log, Exception)

std::string_view NameOf(EngineLogType type);

/// One of the debug system's outlets for the log. Each has a switch in the debug settings panel, stored
/// under its `TypeName`.
class ILogHandler {
public:
    virtual ~ILogHandler() = default;

    /// The name that its switch is stored under, such as "VLW.Debugging.FileLogHandler".
    virtual std::string_view TypeName() const = 0;

    virtual void Log(std::string_view log, std::string_view stack, EngineLogType type) = 0;
    /// `type` is the name of an `EngineLogType`, or "UserFlag" for a flag.
    virtual void Log(std::string_view log, std::string_view stack, std::string_view type) = 0;
    /// The handler named `handler` was switched on or off in the panel.
    virtual void OnEnabled(std::string_view handler, bool enabled) = 0;
    virtual void Update() = 0;
    /// Stops (true) or resumes (false) recording.
    virtual void Pause(bool pause) = 0;
};

} // namespace Corvanta::VLW::Debugging
