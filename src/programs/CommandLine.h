#pragma once

#include "app/config/ServiceAddresses.h"
#include "app/startup/CorvantaApp.h"

#include <CLI/CLI.hpp>

namespace Corvanta {

/// The command line that all editions of the game share.
class CommandLine {
public:
    CLI::App Parser;
    AppOptions Options;

    CommandLine(const std::string& program, const std::string& description) : Parser(description, program) {
        Parser.add_option("--server", Options.ServerUrl, "The address of corvanta-server")
            ->type_name("URL")
            ->check(CheckServerUrl);
        Parser.add_option("--data", Options.DataFolder, "Where settings and saved games are kept")
            ->type_name("DIR");
        Parser.add_flag_callback(
            "--reset-stored-settings",
            [this] { Options.PlatformArguments.push_back("-resetStoredSettings"); },
            "Forget all settings and saved games");
        Parser.add_flag_callback(
            "--disable-controller-applet",
            [this] { Options.PlatformArguments.push_back("--disable-controller-applet"); },
            "Never open the console's controller dialog");
        Parser.add_option("link", Options.LaunchLink, "A link into the game")->check(CheckLink);
    }

    /// Gives the exit status: 2 for a bad argument, and 1 for a run that failed.
    int Run(int argc, char** argv, const std::function<int()>& run) {
        try {
            Parser.parse(Reversed(argc, argv));
            return run();
        } catch (const CLI::Success& help) {
            return Parser.exit(help);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{0}: {1}\n", Parser.get_name(), error.what());
            return dynamic_cast<const CLI::ParseError*>(&error) ? 2 : 1;
        }
    }

    /// Runs an edition for players.
    int Play(int argc, char** argv, const Edition& edition) {
        Options.Edition = edition;
        Options.DataFolder = Files::UserDataFolder(Parser.get_name());
        return Run(argc, argv, [this] { return CorvantaApp(Options).GetEngine().Run(); });
    }

private:
    /// As the parser wants them. It takes no long option with one dash, so those get their other name.
    static std::vector<std::string> Reversed(int argc, char** argv) {
        std::vector<std::string> arguments(std::make_reverse_iterator(argv + argc),
                                           std::make_reverse_iterator(argv + 1));
        std::ranges::replace(arguments, std::string("-persistentPathOverride"), "--data");
        std::ranges::replace(arguments, std::string("-resetStoredSettings"), "--reset-stored-settings");
        return arguments;
    }

    static std::string CheckServerUrl(const std::string& url) {
        try {
            ServiceAddresses::SetServerUrl(url);
            return "";
        } catch (const std::invalid_argument& error) {
            return error.what();
        }
    }

    static std::string CheckLink(const std::string& text) {
        return text.find("://") == text.npos ? "\"" + text + "\" is no link" : "";
    }
};

} // namespace Corvanta
