// The real server on loopback: durable moves in 48 four-seat games at once, and the cost of idle sockets.

#include "core/data/Lists.h"
#include "support/server/TestServer.h"
#include "support/server/Wire.h"

#include <sys/resource.h>

#include <barrier>
#include <chrono>

namespace Corvanta {
namespace {

using Timer = std::chrono::steady_clock;
constexpr int kGames = 48, kSeats = 4, kMovesPerGame = 1000, kIdleSockets = 1000;

double MillisecondsSince(Timer::time_point start) {
    return std::chrono::duration<double, std::milli>(Timer::now() - start).count();
}

/// The time of each move, from sending it until every seat has it.
std::vector<double> PlayGame(const std::string& url, int number, std::barrier<>& start) {
    std::vector<std::unique_ptr<WirePlayer>> players;
    for (int seat = 0; seat < kSeats; ++seat)
        players.push_back(std::make_unique<WirePlayer>(url, fmt::format("{0}_{1}", number, seat)));
    const std::string game = players[0]->Create();
    for (const auto& player : players)
        player->Join(game);
    const auto sockets = Transform(players, [&](const auto& player) { return player->Listen(game); });

    start.arrive_and_wait();
    std::vector<double> times;
    for (int move = 0; move < kMovesPerGame; ++move) {
        const auto sent = Timer::now();
        if (players[move % kSeats]->Submit(game, move).Status != 200)
            throw std::runtime_error("A move was refused");
        for (const auto& socket : sockets)
            socket->ReceiveText();
        times.push_back(MillisecondsSince(sent));
    }
    return times;
}

void MeasureMoves(const ServerProcess& server) {
    std::vector<std::vector<double>> timesByGame(kGames);
    std::barrier start(kGames + 1);
    std::vector<std::jthread> games;
    for (int game = 0; game < kGames; ++game)
        games.emplace_back([&, game] { timesByGame[game] = PlayGame(server.Url(), game, start); });
    start.arrive_and_wait();
    const auto began = Timer::now();
    games.clear();
    const double seconds = MillisecondsSince(began) / 1000;

    std::vector<double> times;
    for (const auto& game : timesByGame)
        Append(times, game);
    std::ranges::sort(times);
    fmt::print("{0:.0f} moves a second; median {1:.1f} ms, 99th percentile {2:.1f} ms\n",
               Count(times) / seconds, times[times.size() / 2], times[times.size() * 99 / 100]);
}

int ResidentKilobytes(const ServerProcess& server) {
    return std::stoi(
        Strings::Split(Files::Read(fmt::format("/proc/{0}/status", server.Id())), "VmRSS:").at(1));
}

void MeasureIdleSockets(const ServerProcess& server) {
    // An account holds a few sockets at most, so they come from a table of players.
    const int perPlayer = Server::ListenerLimits().MaxSocketsPerAccount;
    std::vector<std::unique_ptr<WirePlayer>> players;
    while (Count(players) * perPlayer < kIdleSockets)
        players.push_back(std::make_unique<WirePlayer>(server.Url(), fmt::format("idle{0}", Count(players))));
    const std::string game = players[0]->Create();
    for (const auto& player : players)
        player->Join(game);
    const int before = ResidentKilobytes(server);
    std::vector<std::unique_ptr<WireSocket>> sockets;
    while (Count(sockets) < kIdleSockets)
        sockets.push_back(players[Count(sockets) / perPlayer]->Listen(game));
    fmt::print("{0} idle sockets: {1} kB on top of {2} kB\n", kIdleSockets,
               ResidentKilobytes(server) - before, before);
}

} // namespace
} // namespace Corvanta

int main() {
    using namespace Corvanta;
    const rlimit files{4096, 4096};
    setrlimit(RLIMIT_NOFILE, &files);
    for (const auto measure : {MeasureMoves, MeasureIdleSockets})
        measure(ServerProcess(TemporaryFolder().Path));
}
