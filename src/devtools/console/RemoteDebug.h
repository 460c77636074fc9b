#pragma once

#include <string_view>

namespace Corvanta {

class DeveloperConsole;

/// Runs console lines that a remote tool sends as one word: "QuickStartSpGameWithArgs_Kettrim_2" runs
/// "QuickStartSpGameWithArgs Kettrim 2". So a command whose name holds "_" cannot be reached this way.
class RemoteDebug {
public:
    explicit RemoteDebug(DeveloperConsole& console) : m_Console(console) {}

    /// Throws as `DeveloperConsole::Run` does.
    void RunDebugCommand(std::string_view command) const;

private:
    DeveloperConsole& m_Console;
};

} // namespace Corvanta
