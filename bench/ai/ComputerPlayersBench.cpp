// How often each difficulty beats the one below it at two seats, and how long its decisions take.
//     ai_bench [GAMES [MAP]]

#include "core/Log.h"
#include "support/game/ComputerGame.h"

#include <chrono>

namespace Corvanta {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// Keyed by personality name and never cleared, so the times of every map and pairing add up.
// Medium's list gathers its moves against both Easy and Expert.
std::map<std::string, std::vector<double>> s_DecisionTimes;

/// The share of the games that the first wins; a tie counts half. A game that never ends is left out.
double WinRate(const std::string& mapId, const std::vector<std::string>& seats, int games, int& endless) {
    const auto timedStep = [&](ComputerGame& game) {
        // The state and the seat are read before the step, since the step may change both. Seats
        // count from 1, so Player1 is seats[0].
        const bool isMove = game.State.AfterUpdatesViewState == GameViewStateType::MakeMove;
        const std::string& mover = seats[int(game.Seat()) - 1];
        const auto start = std::chrono::steady_clock::now();
        game.Step();
        if (isMove)
            s_DecisionTimes[mover].push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
    };
    double wins = 0, finished = 0;
    for (int seed = 1; seed <= games; ++seed) {
        ComputerGame game(mapId, seats, seed);
        // An endless game counts neither as played nor as lost, but the decisions timed in it stay
        // in s_DecisionTimes.
        if (!game.Finish(timedStep)) {
            ++endless;
            continue;
        }
        const int lead = game.Points(PlayerIdType::Player1) - game.Points(PlayerIdType::Player2);
        // With 200 games, 5 of them endless, 120 wins and 10 ties give 100 * 125 / 195, about 64%.
        wins += lead > 0 ? 1 : lead == 0 ? 0.5 : 0;
        ++finished;
    }
    return 100 * wins / finished;
}

void Run(int games, std::string_view onlyMap) {
    Log::SetEnabled(false);
    fmt::print("{0:<20} Medium>Easy Expert>Medium Expert>Easy endless\n", "map");
    for (const DataProvider provider = PackagedProvider(); const auto& map : provider.m_Maps.GetAllMapIds()) {
        if (!onlyMap.empty() && map != onlyMap)
            continue;
        // All three pairings add to this one count, so it can reach three times `games`.
        int endless = 0;
        const double medium = WinRate(map, {"Medium", "Easy"}, games, endless);
        const double expert = WinRate(map, {"Expert", "Medium"}, games, endless);
        const double both = WinRate(map, {"Expert", "Easy"}, games, endless);
        fmt::print("{0:<20} {1:>10.0f}% {2:>12.0f}% {3:>10.0f}% {4:>7}\n", map, medium, expert, both,
                   endless);
        std::fflush(stdout);
    }
    for (auto& [personality, times] : s_DecisionTimes) {
        // The indexes below need sorted times: of 200, they pick places 100 and 198. A personality
        // enters the map only with its first time, so no list is empty.
        std::ranges::sort(times);
        fmt::print("{0:<7} median {1:.2f} ms, 99th percentile {2:.2f} ms, worst {3:.1f} ms\n", personality,
                   times[times.size() / 2], times[times.size() * 99 / 100], times.back());
    }
}

} // namespace
} // namespace Corvanta

int main(int argc, char** argv) {
    // Text that is not a number reads as 0 and is raised to one game.
    Corvanta::Run(argc > 1 ? std::max(std::atoi(argv[1]), 1) : 200, argc > 2 ? argv[2] : "");
}
