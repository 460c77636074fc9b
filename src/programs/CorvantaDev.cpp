#include "core/data/EmailAddress.h"
#include "core/data/Json.h"
#include "devtools/DevelopmentTools.h"
#include "devtools/GameDescription.h"
#include "devtools/console/DeveloperConsole.h"
#include "devtools/console/RemoteDebug.h"
#include "devtools/debugmanager/DebugSettings.h"
#include "devtools/remote/RemoteCommandSystem.h"
#include "engine/automation/Automation.h"
#include "engine/automation/AutomationServer.h"
#include "programs/CommandLine.h"

#include <regex>

namespace Corvanta {
namespace {

struct DevArguments {
    std::string Edition = "desktop";
    std::string Socket;
    DevelopmentToolsOptions Tools;
    Files::Path DebugDumpRoot;
};

glm::ivec2 ParseSize(const std::string& text) {
    std::smatch match;
    if (!std::regex_match(text, match, std::regex("([1-9][0-9]{1,3})x([1-9][0-9]{1,3})")))
        throw CLI::ValidationError("--size", "expected a size such as 1920x1080");
    return {std::stoi(match[1]), std::stoi(match[2])};
}

void Declare(CLI::App& app, AppOptions& options, DevArguments& arguments) {
    app.add_option("--edition", arguments.Edition, "The edition to run")
        ->check(CLI::IsMember({"desktop", "companion", "controller"}));
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.WindowSize = ParseSize(text); },
           "The window's size")
        ->type_name("WxH");
    app.add_option("--automation", arguments.Socket, "Take automation requests on this Unix socket")
        ->type_name("SOCKET");
    app.add_option("--bug-report-key", arguments.Tools.BugReportMailKey,
                   "The server's mail key, to mail bug reports with")
        ->type_name("KEY")
        ->envname("CORVANTA_BUG_REPORT_KEY");
    app.add_option("--bug-report-from", arguments.Tools.BugReportFrom,
                   "The address that bug reports come from")
        ->type_name("ADDRESS")
        ->check([](const std::string& address) {
            return IsValidEmailAddress(address) ? "" : "\"" + address + "\" is no mail address";
        });
    app.add_option(
           "--debug-dump-root", arguments.DebugDumpRoot,
           "Where the console's dumps of the stored games go (the data folder's \"dumps\" if not given)")
        ->type_name("DIR");
    app.add_flag("--headless", options.IsHeadless, "Use no display and no sound device");
    app.add_flag_callback(
        "--gallery", [&] { options.FirstScene = "GalleryScene"; }, "Show the gallery of controls");
}

void ConnectRemoteTools(Automation& automation, DevelopmentTools& tools) {
    using VLW::Debugging::Remote::RemoteCommandSystem;
    automation.SetRemotePointer = [&tools](Vector2 position) {
        tools.RemotePointer().SetInput(position.x, position.y);
    };
    automation.ReleaseRemotePointer = [&tools] { tools.RemotePointer().Release(); };
    automation.RemoteCommandSignatures = [] {
        Json::Array signatures;
        for (const auto& signature : RemoteCommandSystem::GetCommandSignatures()) {
            Json::Array parameters;
            for (const auto& parameter : signature.parameters)
                parameters.push_back(
                    Json::Object{{"fieldName", parameter.fieldName}, {"type", parameter.type.FullName}});
            signatures.push_back(
                Json::Object{{"functionName", signature.functionName}, {"parameters", parameters}});
        }
        return Json::Value(signatures);
    };
    automation.RunRemoteCommand = [](std::string function, std::vector<std::string> parameters) {
        RemoteCommandSystem::Execute(function, parameters);
    };
}

int Run(AppOptions options, const DevArguments& arguments) {
    const Edition edition = arguments.Edition == "companion"    ? Edition::Companion()
                            : arguments.Edition == "controller" ? Edition::Controller()
                                                                : Edition::Desktop();
    options.Edition = edition.ForDevelopment();
    options.Rebind = [root = arguments.DebugDumpRoot](Container& project) {
        project.Resolve<DebugSettings>().DebugDumpRoot = root;
    };
    if (options.DataFolder.empty())
        options.DataFolder = Files::UserDataFolder("corvanta-dev") / arguments.Edition;

    Automation automation;
    automation.DescribeScreen = GameDescription::DescribeScreen;
    automation.DescribeGame = GameDescription::DescribeGame;
    DevelopmentTools tools(arguments.Tools);
    CorvantaApp app(options);
    automation.RunConsoleLine = [&app](const std::string& line) {
        app.GetEngine().ProjectContainer().Resolve<DeveloperConsole>().Run(line);
    };
    automation.RunRemoteDebugLine = [&app](const std::string& line) {
        RemoteDebug(app.GetEngine().ProjectContainer().Resolve<DeveloperConsole>()).RunDebugCommand(line);
    };
    tools.Start(app.GetEngine().ProjectContainer());
    if (tools.IsRunning())
        ConnectRemoteTools(automation, tools);
    std::optional<AutomationServer> server;
    if (!arguments.Socket.empty())
        server.emplace(automation, arguments.Socket);
    return app.GetEngine().Run();
}

} // namespace
} // namespace Corvanta

int main(int argc, char** argv) {
    Corvanta::CommandLine line("corvanta-dev", "Corvanta with its log, its developer tools and automation.");
    Corvanta::DevArguments arguments;
    Corvanta::Declare(line.Parser, line.Options, arguments);
    return line.Run(argc, argv, [&] { return Corvanta::Run(line.Options, arguments); });
}
