/*
 * Passes a remote tool's one-word command to the same console that runs typed lines.
 */
#include "devtools/console/RemoteDebug.h"

#include "core/Log.h"
#include "core/data/Strings.h"
#include "devtools/console/DeveloperConsole.h"

namespace Corvanta {

void RemoteDebug::RunDebugCommand(std::string_view command) const {
    const std::string line = Strings::Replace(command, "_", " ");
    // Logged first, so the line is on record even if running it throws.
    Log::Info("Running Remote Debug Command: " + line);
    m_Console.Run(line);
}

} // namespace Corvanta
