#include "devtools/remote/RemoteCommandSystem.h"

#include "app/logging/M.h"
#include "devtools/debugsystem/DebugFunctionAttribute.h"

#include <algorithm>

namespace Corvanta::VLW::Debugging::Remote {
namespace {

constexpr std::string_view kChannel = "RemoteCommandSystem";

} // namespace

RemoteCommandSignature::RemoteCommandSignature(const Debug::DebugFunction& function)
    : functionName(function.Name) {
    for (const Debug::Parameter& parameter : function.Parameters)
        parameters.push_back({parameter.Name, parameter.Type});
}

void RemoteCommandSystem::Init(std::string_view assemblyName) {
    for (Debug::DebugFunction& command :
         MarkedFunctions::StaticFunctionsOf(assemblyName, FunctionMark::RemoteCommandAttribute, kChannel))
        s_Commands.push_back(std::move(command));
}

void RemoteCommandSystem::Execute(const RemoteCommand& command) {
    if (command.functionName.empty() || !command.parameters)
        return;
    Execute(command.functionName, *command.parameters);
}

void RemoteCommandSystem::Execute(std::string_view functionName, const std::vector<std::string>& parameters) {
    // A copy: a command may register others.
    const std::vector<Debug::DebugFunction> commands = s_Commands;
    for (const Debug::DebugFunction& command : commands) {
        if (command.Name != functionName)
            continue;
        if (command.Parameters.size() != parameters.size()) {
            M::LogErrorF(kChannel, "Unable to execute function '{0}'. {1} parameters given, {2} expected.",
                         functionName, parameters.size(), command.Parameters.size());
            continue;
        }
        std::vector<Debug::Value> values;
        for (size_t i = 0; i < parameters.size(); ++i) {
            const Debug::Parameter& parameter = command.Parameters[i];
            auto value = ConvertObjectToType(parameters[i], parameter.Type);
            if (!value)
                throw std::invalid_argument(fmt::format("\"{0}\" is no {1} for {2} of {3}", parameters[i],
                                                        parameter.Type.FullName, parameter.Name,
                                                        command.Name));
            values.push_back(std::move(*value));
        }
        command.Invoke(values);
    }
}

std::vector<RemoteCommandSignature> RemoteCommandSystem::GetCommandSignatures() {
    std::vector<RemoteCommandSignature> signatures;
    for (const Debug::DebugFunction& command : s_Commands)
        signatures.emplace_back(command);
    return signatures;
}

std::optional<Debug::Value> RemoteCommandSystem::ConvertObjectToType(std::string_view text,
                                                                     const Debug::ParameterType& type) {
    if (type.Kind == Debug::ParameterKind::Enum &&
        std::ranges::find(type.EnumNames, text) == type.EnumNames.end())
        return std::nullopt;
    return Debug::ConvertObjectToType(text, type);
}

void RemoteCommandSystem::Reset() {
    s_Commands.clear();
}

} // namespace Corvanta::VLW::Debugging::Remote
