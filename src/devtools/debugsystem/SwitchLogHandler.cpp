/*
 * Puts a timestamp in front of each format string and passes the call on to the wrapped handler,
 * which must not be null because it is used unchecked.
 */
#include "devtools/debugsystem/SwitchLogHandler.h"

#include "devtools/debugsystem/DebugSystem.h"

#include <fmt/format.h>

namespace Corvanta::VLW::Debugging {

SwitchLogHandler::SwitchLogHandler(std::shared_ptr<IEngineLogHandler> defaultLogHandler)
    : m_DefaultLogHandler(std::move(defaultLogHandler)) {}

void SwitchLogHandler::LogFormat(EngineLogType type, std::string_view context, std::string_view format,
                                 const std::vector<std::string>& args) {
    // Only the format grows; the arguments are still unformatted, and the stamp, such as
    // "[05/03/2024 14:07:09] ", holds no placeholder that could shift them.
    const std::string stamped =
        fmt::format("[{0}] ", DebugSystem::LocalNow().ToString("dd/MM/yyyy HH:mm:ss")) + std::string(format);
    m_DefaultLogHandler->LogFormat(type, context, stamped, args);
}

void SwitchLogHandler::LogException(std::exception_ptr exception, std::string_view context) {
    m_DefaultLogHandler->LogException(std::move(exception), context);
}

} // namespace Corvanta::VLW::Debugging
