#include "devtools/vqa/VQA.h"

#include "devtools/remote/RemoteCommandSystem.h"

namespace Corvanta::VLW::VQA {
namespace {

/// The properties that each kind of action has beyond the common ones.
struct Kind {
    std::string_view TypeId;
    std::vector<std::string_view> Properties;
};

const Kind kKinds[] = {
    {"SendCommand", {"Command"}},
    {"SetGlobalVariable", {"PrintVariableCommand", "VariableOutputPrefix"}},
    {"Wait", {"WaitTime", "MultiplyByDeviceIndex"}},
    {"WaitVariable", {"Variable", "MaxDuration", "MaxLogSilenceDuration"}},
    {"WaitOutput", {"MagicString", "MaxDuration", "MaxLogSilenceDuration"}},
    {VQAAction::TYPE_ID, {}},
};

const Kind& KindOf(std::string_view typeId) {
    for (const Kind& kind : kKinds)
        if (kind.TypeId == typeId)
            return kind;
    throw Json::Exception(fmt::format("There is no action of the kind \"{0}\"", typeId), "m_TypeId");
}

constexpr std::string_view kCommonProperties[] = {"m_TypeId", "Description", "SyncWithOtherDevices",
                                                  "TargetDevices"};

VQAAction Action(std::string_view typeId, std::string description, bool sync, ETargetDevices targets) {
    VQAAction action;
    action.m_TypeId = typeId;
    action.Description = std::move(description);
    action.SyncWithOtherDevices = sync;
    action.TargetDevices = targets;
    return action;
}

} // namespace

VQACommand VQACommand::For(const Debug::DebugFunction& function, bool isMarkedForTheRunner,
                           std::vector<std::string> arguments) {
    VQACommand command{function.Name, std::move(arguments)};
    if (command.FunctionName.starts_with("<"))
        throw std::invalid_argument("VQA command function must not be anonymous");
    if (command.Parameters.size() != function.Parameters.size())
        throw std::invalid_argument(
            fmt::format("Invalid parameter count for VQA command function \"{0}\". Got {1}, "
                        "expected {2}",
                        command.FunctionName, command.Parameters.size(), function.Parameters.size()));
    if (!isMarkedForTheRunner)
        throw std::invalid_argument("VQA command function " + command.FunctionName +
                                    " must be marked with [VQACommand] attribute");
    for (std::size_t i = 0; i < command.Parameters.size(); ++i) {
        const std::string& text = command.Parameters[i];
        const Debug::ParameterType& type = function.Parameters[i].Type;
        if (!text.starts_with("%") && !VQAController::ConvertObjectToType(text, type))
            throw std::invalid_argument(
                fmt::format("Invalid parameter type for VQA command function {0}. Expected type was {1}, ",
                            command.FunctionName, type.FullName) +
                fmt::format("but value \"{0}\" could not be converted to it. Exception: {1}", text,
                            fmt::format("\"{0}\" is no {1}", text, type.FullName)));
    }
    return command;
}

Json::Value VQACommand::ToJson(const Json::Options&) const {
    return Json::Object{
        {"$type", kJsonType}, {"FunctionName", FunctionName}, {"Parameters", Json::ToValue(Parameters)}};
}

VQACommand VQACommand::FromJson(const Json::Value& value, const Json::Options& options) {
    VQACommand command;
    Json::ReadMembers(value, command, options);
    return command;
}

VQAAction VQAAction::SendCommand(std::string description, VQACommand command, ETargetDevices targets) {
    VQAAction action = Action("SendCommand", std::move(description), false, targets);
    action.Command = std::move(command);
    return action;
}

VQAAction VQAAction::SetGlobalVariable(std::string description, std::string variableName,
                                       VQACommand printVariableCommand, std::string variableOutputPrefix,
                                       ETargetDevices targets) {
    // The variable's name has no property of its own: the command that prints it names it.
    static_cast<void>(variableName);
    VQAAction action = Action("SetGlobalVariable", std::move(description), false, targets);
    action.PrintVariableCommand = std::move(printVariableCommand);
    action.VariableOutputPrefix = std::move(variableOutputPrefix);
    return action;
}

VQAAction VQAAction::Wait(std::string description, int waitTime, bool multiplyByDeviceIndex, bool sync,
                          ETargetDevices targets) {
    VQAAction action = Action("Wait", std::move(description), sync, targets);
    action.WaitTime = waitTime;
    action.MultiplyByDeviceIndex = multiplyByDeviceIndex;
    return action;
}

VQAAction VQAAction::WaitForGlobalVariable(std::string description, std::string variable, bool sync,
                                           int maxDuration, int maxLogSilenceDuration,
                                           ETargetDevices targets) {
    VQAAction action = Action("WaitVariable", std::move(description), sync, targets);
    action.Variable = std::move(variable);
    action.MaxDuration = maxDuration;
    action.MaxLogSilenceDuration = maxLogSilenceDuration;
    return action;
}

VQAAction VQAAction::WaitForOutput(std::string description, std::string output, bool sync, int maxDuration,
                                   int maxLogSilenceDuration, ETargetDevices targets) {
    VQAAction action = Action("WaitOutput", std::move(description), sync, targets);
    action.MagicString = std::move(output);
    action.MaxDuration = maxDuration;
    action.MaxLogSilenceDuration = maxLogSilenceDuration;
    return action;
}

Json::Value VQAAction::ToJson(const Json::Options& options) const {
    const Json::Object all = Json::WriteMembers(*this, options);
    Json::Object written;
    const Kind& kind = KindOf(m_TypeId);
    for (const auto& [name, value] : all)
        if (std::ranges::find(kCommonProperties, std::string_view(name)) != std::end(kCommonProperties) ||
            std::ranges::find(kind.Properties, std::string_view(name)) != kind.Properties.end())
            written.emplace(name, value);
    return written;
}

VQAAction VQAAction::FromJson(const Json::Value& value, const Json::Options& options) {
    VQAAction read;
    Json::ReadMembers(value, read, options);
    KindOf(read.m_TypeId);
    return read;
}

VQARequest VQARequest::RecordVideo(std::string_view path, int duration) {
    return {ERequest::RecordVideo, fmt::format("{0},{1}", path, duration)};
}

std::optional<Debug::Value> VQAController::ConvertObjectToType(std::string_view text,
                                                               const Debug::ParameterType& type) {
    return Debugging::Remote::RemoteCommandSystem::ConvertObjectToType(text, type);
}

} // namespace Corvanta::VLW::VQA
