#pragma once

#include "devtools/functions/DebugFunction.h"

#include <optional>
#include <string>
#include <vector>

namespace Corvanta::VLW::Debugging::Remote {

/// A tool's request to run one remote command, its arguments typed in as texts.
struct RemoteCommand {
    std::string functionName;
    /// Absent when the request named none: such a command is ignored, even for a function without any.
    std::optional<std::vector<std::string>> parameters;
};

struct RemoteCommandParameter {
    std::string fieldName;
    Debug::ParameterType type;
};

/// What a tool is told about one command.
struct RemoteCommandSignature {
    std::string functionName;
    std::vector<RemoteCommandParameter> parameters;

    explicit RemoteCommandSignature(const Debug::DebugFunction& function);
};

/// The functions marked as remote commands, which a tool outside the program may call by name.
class RemoteCommandSystem {
public:
    /// Registers the remote commands of one module; registering a module twice lists its commands twice.
    static void Init(std::string_view assemblyName);

    static void Execute(const RemoteCommand& command);
    /// Runs every command of that name whose parameters match the arguments in number, and reports the
    /// others. Throws `std::invalid_argument`, before that command runs, for an argument that does not
    /// convert.
    static void Execute(std::string_view functionName, const std::vector<std::string>& parameters);

    static std::vector<RemoteCommandSignature> GetCommandSignatures();

    /// An enum's member must be named exactly; anything else converts as the debug functions' arguments do.
    static std::optional<Debug::Value> ConvertObjectToType(std::string_view text,
                                                           const Debug::ParameterType& type);

    /// Forgets every command, for tests.
    static void Reset();

private:
    static inline std::vector<Debug::DebugFunction> s_Commands;
};

} // namespace Corvanta::VLW::Debugging::Remote
