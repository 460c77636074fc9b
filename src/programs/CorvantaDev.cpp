#include "app/logging/LoggingManager.h"
#include "app/logging/M.h"
#include "app/switches/Edition.h"
#include "engine/Engine.h"
#include "engine/automation/Automation.h"
#include "engine/automation/AutomationServer.h"
#include "engine/scene/Scenes.h"

#include <CLI/CLI.hpp>

#include <regex>

namespace Corvanta {
namespace {

constexpr int kBadArgumentStatus = 2;
constexpr glm::ivec2 kPhoneWindow{1300, 600}, kDesktopWindow{1920, 1080};

struct Arguments {
    std::string Edition = "desktop";
    std::string DataFolder, Socket;
    std::optional<glm::ivec2> Size;
    bool IsHeadless = false, ShowsGallery = false;
};

glm::ivec2 ParseSize(const std::string& text) {
    std::smatch match;
    if (!std::regex_match(text, match, std::regex("([1-9][0-9]{1,3})x([1-9][0-9]{1,3})")))
        throw CLI::ValidationError("--size", "expected a size such as 1920x1080");
    return {std::stoi(match[1]), std::stoi(match[2])};
}

void Declare(CLI::App& app, Arguments& arguments) {
    app.add_option("--edition", arguments.Edition, "The edition to run")
        ->check(CLI::IsMember({"desktop", "companion", "controller"}));
    app.add_option("--data", arguments.DataFolder, "Where settings and saved games are kept")
        ->type_name("DIR");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { arguments.Size = ParseSize(text); }, "The window's size")
        ->type_name("WxH");
    app.add_option("--automation", arguments.Socket, "Take automation requests on this Unix socket")
        ->type_name("SOCKET");
    app.add_flag("--headless", arguments.IsHeadless, "Use no display and no sound device");
    app.add_flag("--gallery", arguments.ShowsGallery, "Show the gallery of controls");
}

int Run(const Arguments& arguments) {
    const bool isCompanion = arguments.Edition == "companion";
    const Edition edition = isCompanion                         ? Edition::Companion()
                            : arguments.Edition == "controller" ? Edition::Controller()
                                                                : Edition::Desktop();
    Edition::SetCurrent(edition.ForDevelopment());
    M::Init();
    LoggingManager::Init();

    Automation automation;
    Engine engine({.DataFolder = arguments.DataFolder.empty()
                                     ? Files::UserDataFolder("corvanta-dev") / arguments.Edition
                                     : Files::Path(arguments.DataFolder),
                   .WindowSize = arguments.Size.value_or(isCompanion ? kPhoneWindow : kDesktopWindow),
                   .IsHeadless = arguments.IsHeadless,
                   .IsMouseAFinger = isCompanion});
    // TODO: start the game here unless the gallery is asked for.
    Scenes::Load("Gallery", LoadSceneMode::Single);

    std::optional<AutomationServer> server;
    if (!arguments.Socket.empty())
        server.emplace(automation, arguments.Socket);
    return engine.Run();
}

} // namespace
} // namespace Corvanta

int main(int argc, char** argv) {
    CLI::App app("Corvanta with its log, its developer tools and automation.", "corvanta-dev");
    Corvanta::Arguments arguments;
    Corvanta::Declare(app, arguments);
    try {
        app.parse(argc, argv);
        return Corvanta::Run(arguments);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "corvanta-dev: {0}\n", error.what());
        return dynamic_cast<const CLI::ParseError*>(&error) ? Corvanta::kBadArgumentStatus : 1;
    }
}
