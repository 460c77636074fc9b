// The operator's soak of the multiplayer service: computer games over every map through the real server
// on loopback. Every device of a game submits the computer's moves, as the game's devices do, and hears
// of them through a push channel that drops, doubles and reorders what it carries; with --kill, devices
// lose everything they held and the server is killed at random moments, and each game must go on. Every
// device must end with the game that the server holds. bench/soak/soak runs it in batches.

#include "ai/ComputerPlayers.h"
#include "core/Log.h"
#include "core/data/Lists.h"
#include "rules/commands/CommandJson.h"
#include "rules/queries/GameStateUtilities.h"
#include "support/rules/TestGame.h"
#include "support/server/TestServer.h"
#include "support/server/Wire.h"

#include <boost/system/system_error.hpp>

#include <chrono>
#include <csignal>
#include <random>

namespace Corvanta {
namespace {

using Clock = std::chrono::steady_clock;
using Chance = std::mt19937;

constexpr double kDropped = 0.2, kDoubled = 0.1, kDeviceLost = 0.003, kServerKilled = 0.002;
constexpr int kMaxRounds = 20'000;
/// The computer players can go on for ever on some tables; such a game stops there, and must still agree.
constexpr int kEndless = 3000;

/// One device's copy of the game: it holds only what it heard from the server, in the server's order.
class Replica : public TestGame {
public:
    Replica(const std::string& mapId, const std::vector<std::string>& personalities, int seed)
        : TestGame(mapId, Count(personalities), seed),
          m_Personalities(personalities),
          m_Players(Provider, seed) {
        // Every device sets the game up alike; the service hears of the moves after that.
        PlayUntil([&] { return State.AfterUpdatesViewState == GameViewStateType::ChooseInitialCards; });
        m_SetUpLength = Count(State.GameCommandsHistory());
    }

    /// The number of the next event that this device expects.
    int Heard() const { return Count(State.GameCommandsHistory()) - m_SetUpLength; }

    std::string NextMove() {
        m_Players.Context().PreviousCmd = State.GameCommandsHistory().back().GameCommand;
        for (const PlayerIdType seat : State.PlayerTurnOrder)
            if (const auto move = m_Players.PickAIGameCommand(State, seat, m_Personalities.at(int(seat) - 1)))
                return CommandJson::Write(*move);
        throw std::runtime_error("No seat has a move");
    }

    void Apply(const std::string& data) {
        if (!Play(CommandJson::Read(data)))
            throw std::runtime_error("A stored move was refused: " + State.ErrorDescription);
    }

private:
    std::vector<std::string> m_Personalities;
    ComputerPlayers m_Players;
    int m_SetUpLength = 0;
};

struct Counts {
    int Moves = 0, Conflicts = 0, Fetches = 0, DevicesLost = 0, ServerKills = 0;
};

/// A phone or the host: its connection to the server, and its copy of the game.
class Device {
public:
    Device(std::string name, std::function<Replica*()> makeReplica)
        : m_Name(std::move(name)), m_MakeReplica(std::move(makeReplica)) {}

    /// Anew, as after a restart of the device or the server: it hears of the game only from the server.
    void Connect(const std::string& url, const std::string& gameId, bool forgets) {
        m_GameId = gameId;
        m_Player = std::make_unique<WirePlayer>(url, m_Name);
        m_Socket = m_Player->Listen(gameId);
        if (forgets || !m_Game)
            m_Game.reset(m_MakeReplica());
        m_Early.clear();
    }

    WirePlayer& Player() { return *m_Player; }
    Replica& Game() { return *m_Game; }

    /// What the push channel carried, mangled on the way.
    void Listen(Chance& chance, Counts& counts) {
        std::vector<Json::Object> pushes;
        for (auto& push : m_Socket->Drain()) {
            if (push["WebsocketMessageType"] != "NetworkGameEvent" || Roll(chance) < kDropped)
                continue;
            if (Roll(chance) < kDoubled)
                pushes.push_back(push);
            pushes.push_back(std::move(push));
        }
        std::ranges::shuffle(pushes, chance);
        for (const auto& push : pushes)
            m_Early.emplace(int(push.at("EventId").as_int64()), std::string(push.at("Data").as_string()));
        Catch();
        // A gap that no push will fill: a push was lost.
        if (!m_Early.empty())
            Fetch(counts);
    }

    /// Makes the computer's move, racing the other devices for its number.
    void Move(const std::string& gameId, Counts& counts) {
        if (m_Game->State.IsGameOver)
            return;
        const Json::Object event{{"GameId", gameId},
                                 {"TimestampUtc", "2026-06-01T12:00:00Z"},
                                 {"UserId", m_Player->Id},
                                 {"Data", m_Game->NextMove()},
                                 {"EventId", m_Game->Heard()}};
        const WireReply reply = m_Player->Call("SubmitsGameEventV2", {{"GameEvent", event}});
        if (reply.Outcome() == "ConflictingGameEventId") {
            ++counts.Conflicts;
            Fetch(counts);
        } else if (reply.Status != 200) {
            throw std::logic_error(m_Name + " had a move refused: " + reply.Body);
        }
    }

    void Fetch(Counts& counts) {
        ++counts.Fetches;
        const Json::Value reply = m_Player->Call("RequestsGameEvents", {{"GameId", m_GameId}}).Parsed();
        for (const auto& event : reply.at("GameEvents").as_array())
            m_Early.emplace(int(event.at("EventId").as_int64()), std::string(event.at("Data").as_string()));
        Catch();
    }

    const std::string& Name() const { return m_Name; }

private:
    static double Roll(Chance& chance) { return std::uniform_real_distribution<double>()(chance); }

    void Catch() {
        std::erase_if(m_Early, [&](const auto& entry) { return entry.first < m_Game->Heard(); });
        for (auto next = m_Early.begin(); next != m_Early.end() && next->first == m_Game->Heard();
             next = m_Early.erase(next))
            m_Game->Apply(next->second);
    }

    std::string m_Name, m_GameId;
    std::function<Replica*()> m_MakeReplica;
    std::unique_ptr<WirePlayer> m_Player;
    std::unique_ptr<WireSocket> m_Socket;
    std::unique_ptr<Replica> m_Game;
    std::map<int, std::string> m_Early;
};

/// The server, which may be killed and started again on the same data and port.
class Service {
public:
    Service() : m_Process(std::make_unique<ServerProcess>(m_Folder.Path)), m_Port(PortOf(m_Process->Url())) {}

    const std::string& Url() const { return m_Process->Url(); }

    /// Kills it after a moment, perhaps in the middle of a request, unless a kill is on its way.
    bool KillSoon(Chance& chance) {
        if (IsKillPending())
            return false;
        const auto delay = std::chrono::microseconds(std::uniform_int_distribution(0, 3000)(chance));
        m_Killer = std::jthread([this, id = m_Process->Id(), delay] {
            std::this_thread::sleep_for(delay);
            kill(id, SIGKILL);
            m_IsKilled = true;
        });
        return true;
    }

    /// Waits for a kill to be done, and starts the server again after it; tells whether it did.
    bool Settle() {
        m_Killer = {};
        if (!m_IsKilled.exchange(false))
            return false;
        m_Process.reset();
        m_Process = std::make_unique<ServerProcess>(m_Folder.Path, m_Port);
        return true;
    }

    /// Whether the connection that failed could have failed because of a kill.
    bool IsKillPending() const { return m_Killer.joinable() || m_IsKilled; }

private:
    const TemporaryFolder m_Folder;
    std::unique_ptr<ServerProcess> m_Process;
    int m_Port;
    std::atomic<bool> m_IsKilled = false;
    std::jthread m_Killer;
};

/// Plays one game to its end; throws if the devices part ways or the game cannot go on.
Counts PlayGame(Service& service, const std::string& mapId, int seats, int seed, bool kills, Chance& chance) {
    static const std::vector<std::string> kPersonalities{"Easy", "Medium", "Expert"};
    std::vector<std::string> personalities;
    for (int seat = 0; seat < seats; ++seat)
        personalities.push_back(kPersonalities[chance() % kPersonalities.size()]);
    const auto makeReplica = [=] { return new Replica(mapId, personalities, seed); };

    std::vector<std::unique_ptr<Device>> devices;
    for (int device = 0; device <= seats; ++device)
        devices.push_back(std::make_unique<Device>(fmt::format("soak_{0}_{1}", seed, device), makeReplica));
    service.Settle();
    const std::string gameId = WirePlayer(service.Url(), devices.front()->Name()).Create();
    for (const auto& device : devices) {
        if (device != devices.front())
            WirePlayer(service.Url(), device->Name()).Join(gameId);
        device->Connect(service.Url(), gameId, false);
    }

    const auto reconnect = [&] {
        if (service.Settle())
            for (auto& each : devices)
                each->Connect(service.Url(), gameId, false);
    };
    Counts counts;
    const auto isOver = [&] {
        return std::ranges::all_of(devices,
                                   [](const auto& device) { return device->Game().State.IsGameOver; });
    };
    const auto isEndless = [&] {
        return std::ranges::any_of(devices,
                                   [](const auto& device) { return device->Game().Heard() >= kEndless; });
    };
    for (int round = 0; !isOver() && !isEndless(); ++round) {
        if (round == kMaxRounds)
            throw std::runtime_error("The game did not end");
        for (auto& device : devices) {
            if (kills && std::uniform_real_distribution<double>()(chance) < kServerKilled)
                counts.ServerKills += int(service.KillSoon(chance));
            try {
                if (kills && std::uniform_real_distribution<double>()(chance) < kDeviceLost) {
                    device->Connect(service.Url(), gameId, true);
                    ++counts.DevicesLost;
                }
                device->Listen(chance, counts);
                device->Move(gameId, counts);
            } catch (const boost::system::system_error&) {
                // Only a server that was killed may break a connection; every device connects again.
                if (!service.IsKillPending())
                    throw;
                reconnect();
            }
        }
    }

    // Everybody hears the end, and holds the game that the server holds.
    reconnect();
    for (auto& device : devices)
        device->Fetch(counts);
    const auto events = devices.front()->Player().Call("RequestsGameEvents", {{"GameId", gameId}}).Parsed();
    counts.Moves = Count(events.at("GameEvents").as_array());
    const std::string dump = GameStateUtilities::DEBUG_DumpGameState(&devices.front()->Game().State);
    for (auto& device : devices) {
        if (device->Game().Heard() != counts.Moves)
            throw std::runtime_error(
                fmt::format("A device heard {0} of {1} moves", device->Game().Heard(), counts.Moves));
        if (GameStateUtilities::DEBUG_DumpGameState(&device->Game().State) != dump)
            throw std::runtime_error("The devices' games differ");
    }
    return counts;
}

int Soak(uint32_t seed, double minutes, bool kills) {
    Chance chance(seed);
    const std::vector<std::string> maps = PackagedProvider().m_Maps.GetAllMapIds();
    Service service;
    const auto end = Clock::now() + std::chrono::duration<double, std::ratio<60>>(minutes);
    int games = 0;
    Counts total;
    for (; Clock::now() < end; ++games) {
        const std::string& map = maps[chance() % maps.size()];
        const int seats = 2 + int(chance() % 4), gameSeed = int(chance() % 1'000'000);
        try {
            const Counts counts = PlayGame(service, map, seats, gameSeed, kills, chance);
            fmt::print(
                "game {0} {1} seats {2} seed {3}: {4} moves, {5} conflicts, {6} fetches, {7} devices lost, "
                "{8} server kills{9}\n",
                games, map, seats, gameSeed, counts.Moves, counts.Conflicts, counts.Fetches,
                counts.DevicesLost, counts.ServerKills,
                counts.Moves >= kEndless ? ", stopped unfinished" : "");
            total.Moves += counts.Moves;
            total.ServerKills += counts.ServerKills;
            total.DevicesLost += counts.DevicesLost;
        } catch (const std::exception& error) {
            fmt::print("game {0} {1} seats {2} seed {3} FAILED: {4}\n", games, map, seats, gameSeed,
                       error.what());
            return 1;
        }
        std::fflush(stdout);
    }
    fmt::print("seed {0}: {1} games, {2} moves, {3} devices lost, {4} server kills, all devices equal\n",
               seed, games, total.Moves, total.DevicesLost, total.ServerKills);
    return 0;
}

} // namespace
} // namespace Corvanta

int main(int argc, char** argv) {
    if (argc < 3) {
        fmt::print(stderr, "usage: soak_bench SEED MINUTES [--kill]\n");
        return 2;
    }
    std::signal(SIGPIPE, SIG_IGN);
    Corvanta::Log::SetEnabled(false);
    return Corvanta::Soak(uint32_t(std::stoul(argv[1])), std::stod(argv[2]),
                          argc > 3 && std::string_view(argv[3]) == "--kill");
}
