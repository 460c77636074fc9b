/*
 * Plays a batch of games between computer players. The options fill one settings object, the seat
 * names become player types, and the games then run one after another on a single simulation.
 * Results go to standard output and progress to standard error, so the results can be piped on
 * their own. After a run the exit code is 0 if every game finished, 1 if some timed out and 2 if
 * an exception ended it.
 */
#include "ai/simulation/Simulation.h"
#include "app/StaticServices.h"
#include "core/Log.h"

#include <CLI/CLI.hpp>

namespace Corvanta {
namespace {

std::vector<AIPlayerType> ReadPlayers(const std::vector<std::string>& names) {
    // `value` throws for an unknown name; the option's check refuses those first.
    return Transform(names, [](const std::string& name) { return TryParseEnum<AIPlayerType>(name).value(); });
}

/// Gives the number of games that timed out.
int Play(Simulation::SimulationSettings settings) {
    Simulation simulation;
    int timeOuts = 0;
    for (int game = 0; game < settings.NumGames; ++game) {
        fmt::print(stderr, "game {0} of {1}\n", game + 1, settings.NumGames);
        const auto [isFinished, line] = simulation.SimulateGame(settings);
        fmt::print("{0}\n", line);
        // Piped output is buffered, so each result is pushed out before the next game starts.
        std::fflush(stdout);
        timeOuts += !isFinished;
        // The settings are a copy, so the step stays within this call. Seed 7 with three games
        // plays 7, 8 and 9; a seed below 1 is passed on unchanged.
        if (settings.Seed >= 1)
            ++settings.Seed;
    }
    return timeOuts;
}

int Main(int argc, char** argv) {
    Simulation::SimulationSettings settings;
    std::vector<std::string> players{"Easy", "Medium", "Expert"};
    CLI::App options("Plays Corvanta between computer players, and prints a line of results for each game.",
                     "corvanta-sim");
    options.add_option("--map", settings.MapName, "The map's id")->capture_default_str();
    options.add_option("--players", players, "The seats, in order")
        ->delimiter(',')
        ->check(CLI::IsMember({"Easy", "Medium", "Expert"}))
        ->capture_default_str();
    options.add_option("--games", settings.NumGames, "How many to play")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    options.add_option("--seed", settings.Seed, "The first deal; each later game adds 1")
        ->check(CLI::Range(1, 1'000'000'000));
    options.add_option("--timeout", settings.Timeout, "Seconds for one game")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();

    try {
        options.parse(argc, argv);
        settings.AIPlayerTypes = ReadPlayers(players);
        Log::SetEnabled(false);
        const int timeOuts = Play(settings);
        ResetStaticServices();
        return timeOuts == 0 ? 0 : 1;
    } catch (const CLI::CallForHelp& help) {
        // This is a `std::exception` too, so it must be caught ahead of the general handler, or
        // asking for help would end with 2.
        return options.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "corvanta-sim: {0}\n", error.what());
        return 2;
    }
}

} // namespace
} // namespace Corvanta

int main(int argc, char** argv) {
    return Corvanta::Main(argc, argv);
}
