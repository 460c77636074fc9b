#pragma once

#include "core/data/Json.h"
#include "devtools/functions/DebugFunction.h"

#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <vector>

/// The shared vocabulary of the scripted test runner that drives development builds on devices: scripts of
/// test plans, each a list of actions, the command that names a game function and its arguments, and the
/// game's requests to the runner. Nothing in the game runs a script; the records and their JSON form are
/// what the runner and the game agree on.
namespace Corvanta::VLW::VQA {

/// A call of one game function, its arguments as texts.
struct VQACommand {
    static constexpr std::string_view kJsonType = "VLW.VQA.VQACommand, VLW.VQA";

    std::string FunctionName;
    std::vector<std::string> Parameters;

    /// A command for `function`, checked as the runner needs it: marked for the runner, with one argument per
    /// parameter, each converting to its parameter's type unless it starts with "%" (a stand-in the runner
    /// fills). Throws `std::invalid_argument` with the reason.
    static VQACommand For(const Debug::DebugFunction& function, bool isMarkedForTheRunner,
                          std::vector<std::string> arguments);

    /// With "$type" first, as the runner reads it.
    Json::Value ToJson(const Json::Options&) const;
    static VQACommand FromJson(const Json::Value& value, const Json::Options& options);
};
BOOST_DESCRIBE_STRUCT(VQACommand, (), (FunctionName, Parameters))

enum class ETargetDevices { All, FirstDeviceOnly, AllButFirstDevice };
BOOST_DESCRIBE_ENUM(ETargetDevices, All, FirstDeviceOnly, AllButFirstDevice)

/// One step of a plan. `m_TypeId` names its kind, which decides the properties that follow.
struct VQAAction {
    static constexpr std::string_view TYPE_ID = "NA";

    std::string m_TypeId{TYPE_ID};
    std::string Description;
    bool SyncWithOtherDevices = false;
    ETargetDevices TargetDevices = ETargetDevices::All;

    // Of the kinds that have them.
    std::optional<VQACommand> Command, PrintVariableCommand;
    std::string VariableOutputPrefix, Variable, MagicString;
    int WaitTime = 0, MaxDuration = 0, MaxLogSilenceDuration = 0;
    bool MultiplyByDeviceIndex = false;

    static VQAAction SendCommand(std::string description, VQACommand command, ETargetDevices targets);
    static VQAAction SetGlobalVariable(std::string description, std::string variableName,
                                       VQACommand printVariableCommand, std::string variableOutputPrefix,
                                       ETargetDevices targets);
    static VQAAction Wait(std::string description, int waitTime, bool multiplyByDeviceIndex, bool sync,
                          ETargetDevices targets);
    static VQAAction WaitForGlobalVariable(std::string description, std::string variable, bool sync,
                                           int maxDuration, int maxLogSilenceDuration,
                                           ETargetDevices targets);
    static VQAAction WaitForOutput(std::string description, std::string output, bool sync, int maxDuration,
                                   int maxLogSilenceDuration, ETargetDevices targets);

    /// Only the properties of its kind.
    Json::Value ToJson(const Json::Options& options) const;
    static VQAAction FromJson(const Json::Value& value, const Json::Options& options);
};
BOOST_DESCRIBE_STRUCT(VQAAction, (),
                      (m_TypeId, Description, SyncWithOtherDevices, TargetDevices, Command,
                       PrintVariableCommand, VariableOutputPrefix, Variable, MagicString, WaitTime,
                       MaxDuration, MaxLogSilenceDuration, MultiplyByDeviceIndex))

struct VQATestPlan {
    std::string Name;
    std::vector<VQAAction> Actions;
    int MinimumDeviceCount = 0;
    std::vector<std::string> AndroidPermissionsToAccept, AndroidPermissionsToReject;
};
BOOST_DESCRIBE_STRUCT(VQATestPlan, (),
                      (Name, Actions, MinimumDeviceCount, AndroidPermissionsToAccept,
                       AndroidPermissionsToReject))

struct VQAScript {
    std::vector<VQATestPlan> TestPlans;
    std::string VQAConfigPrefix, VQARequestPrefix;
    int MinimumBatteryLevel = 0;
    std::vector<std::string> ErrorIndicatorStrings;
    std::string BuildChangelist, BuildBranch;
    std::optional<VQAAction> OnErrorOrSoftlockAction;
    std::string DownloadableContentArchive;
};
BOOST_DESCRIBE_STRUCT(VQAScript, (),
                      (TestPlans, VQAConfigPrefix, VQARequestPrefix, MinimumBatteryLevel,
                       ErrorIndicatorStrings, BuildChangelist, BuildBranch, OnErrorOrSoftlockAction,
                       DownloadableContentArchive))

struct VQAVariable {
    std::string VariableName, VariableValue;
};
BOOST_DESCRIBE_STRUCT(VQAVariable, (), (VariableName, VariableValue))

enum class ERequest { RecordVideo };
BOOST_DESCRIBE_ENUM(ERequest, RecordVideo)

/// What the game asks of the runner.
struct VQARequest {
    ERequest Request = ERequest::RecordVideo;
    std::string Options;

    /// Options "path,duration".
    static VQARequest RecordVideo(std::string_view path, int duration);
};
BOOST_DESCRIBE_STRUCT(VQARequest, (), (Request, Options))

/// The game side's part: how a command's arguments become values.
struct VQAController {
    /// An enum's member by its exact name; anything else as the debug tools convert it.
    static std::optional<Debug::Value> ConvertObjectToType(std::string_view text,
                                                           const Debug::ParameterType& type);
};

} // namespace Corvanta::VLW::VQA
