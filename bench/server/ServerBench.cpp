// The real server on loopback: durable moves in 48 four-seat games at once, the cost of idle sockets, and
// the memory that sockets which never read can take.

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
constexpr int kDeafSockets = 2000, kEchoesEach = 120;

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

/// "VmRSS" now, or "VmHWM" at the most.
int ResidentKilobytes(const ServerProcess& server, const char* figure = "VmRSS") {
    return std::stoi(
        Strings::Split(Files::Read(fmt::format("/proc/{0}/status", server.Id())), std::string(figure) + ":")
            .at(1));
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

/// Each in a lobby of its own echoes 60 kB messages to itself and never reads.
void MeasureDeafSockets(const ServerProcess& server) {
    std::vector<std::unique_ptr<WirePlayer>> players;
    std::vector<std::unique_ptr<WireSocket>> sockets;
    std::vector<std::string> echoes;
    for (int deaf = 0; deaf < kDeafSockets; ++deaf) {
        auto& player =
            players.emplace_back(std::make_unique<WirePlayer>(server.Url(), fmt::format("deaf{0}", deaf)));
        const std::string game = player->Create();
        sockets.push_back(player->Listen(game, 4096));
        echoes.push_back(Json::Serialize(
            Json::Object{{"type", "sendToGroup"}, {"group", game}, {"data", std::string(60'000, 'x')}}));
        player.reset(); // its connection
    }
    const int before = ResidentKilobytes(server);
    int dropped = 0;
    for (int echo = 0; echo < kEchoesEach; ++echo)
        for (int deaf = 0; deaf < kDeafSockets; ++deaf)
            try {
                if (sockets[deaf])
                    sockets[deaf]->Send(echoes[deaf]);
            } catch (const std::exception&) {
                sockets[deaf].reset();
                ++dropped;
            }
    const int most = ResidentKilobytes(server, "VmHWM");
    sockets.clear();
    // The server hears of the closed sockets soon after.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    fmt::print("{0} sockets echoing {1} messages of 60 kB and never reading: {2} MB at the most, {3} MB "
               "once they are cut, from {4} MB ({5} dropped while sending)\n",
               kDeafSockets, kEchoesEach, most >> 10, ResidentKilobytes(server) >> 10, before >> 10, dropped);
}

} // namespace
} // namespace Corvanta

int main() {
    using namespace Corvanta;
    const rlimit files{16384, 16384};
    setrlimit(RLIMIT_NOFILE, &files);
    for (const auto measure : {MeasureMoves, MeasureIdleSockets, MeasureDeafSockets})
        measure(ServerProcess(TemporaryFolder().Path));
}
