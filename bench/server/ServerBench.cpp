// The real server on loopback: durable moves of real games at 48 four-seat tables at once, by companion ids
// and by hub tokens; hub logins by token from 1,000 accounts; leaderboard results from every player of 100
// games at once, and falling due at a steady rate; the rows near a player on a long board; the game browser
// over 10,000 public lobbies; the cost of idle sockets, and the memory that sockets which never read can
// take; requests for codes among 100,000 stored, and devices asking for sign-in codes at a steady rate; moves
// and logins while 32 connections send passwords, to the API or to the confirmation page; honest sign-ins
// while strangers flood the remote codes, the resets and the hashing of passwords.

#include "core/Log.h"
#include "core/Random.h"
#include "core/data/Bytes.h"
#include "core/data/Lists.h"
#include "rules/commands/CommandJson.h"
#include "rules/commands/CommandSeat.h"
#include "rules/commands/Commands.h"
#include "server/hub/HubService.h"
#include "server/hub/Outbox.h"
#include "server/hub/Passwords.h"
#include "server/leaderboards/LeaderboardStore.h"
#include "server/multiplayer/GameReplay.h"
#include "server/multiplayer/LobbyStore.h"
#include "support/rules/RandomMoves.h"
#include "support/server/TestServer.h"
#include "support/server/Wire.h"
#include "support/server/WireGame.h"

#include <sys/resource.h>

#include <barrier>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <span>

namespace Corvanta {
namespace {

using Timer = std::chrono::steady_clock;

/// The server's store: its data folder's file, or the PostgreSQL database that `CORVANTA_DATABASE`
/// names, which the server takes from the environment too.
Server::StoreLocation StoreOf(const Files::Path& data) {
    const char* database = std::getenv("CORVANTA_DATABASE");
    return Server::StoreLocation::Of(database ? database : "", data);
}
constexpr int kGames = 48, kSeats = 4, kMovesPerGame = 1000, kIdleSockets = 1000;
constexpr int kDeafSockets = 2000, kEchoesEach = 120;
constexpr int kAccounts = 1000, kLoginsInAll = 32'000;
/// How many logins are in flight at once; `server_bench logins N` sets it.
int g_LoginThreads = 16;
/// The paced measure's callers, and how long it runs.
constexpr int kPacedThreads = 50, kPacedSeconds = 6;
/// The rate at which the paced measure's calls fall due together; `server_bench pacedlogins RATE` sets it.
int g_PacedRate = 5000;

using MakePlayer = std::function<std::unique_ptr<WirePlayer>(const std::string& url, int game, int seat)>;

/// The server that a case measures: one started for it, or those already running that the command line names,
/// which share one database. Clients are spread over them by number.
struct Target {
    std::vector<std::string> Addresses;
    /// The first one's process, for the figures of its memory; 0 when it is not known.
    pid_t Process = 0;

    const std::string& Url(size_t client = 0) const { return Addresses[client % Addresses.size()]; }
    pid_t Id() const { return Process; }
};

double MillisecondsSince(Timer::time_point start) {
    return std::chrono::duration<double, std::milli>(Timer::now() - start).count();
}

/// The time of each move, from sending it until every seat has it. The moves are those of real games, one
/// after another at the same table, each move from its seat's player, as the server's referee takes them;
/// the games are set up and their moves worked out before the start.
std::vector<double> PlayGame(const Target& server, int number, std::barrier<>& start,
                             const MakePlayer& makePlayer) {
    std::vector<std::unique_ptr<WirePlayer>> players;
    for (int seat = 0; seat < kSeats; ++seat)
        players.push_back(makePlayer(server.Url(number * kSeats + seat), number, seat));
    const auto seated = Transform(players, [](const auto& player) { return player.get(); });
    struct Played {
        std::unique_ptr<WireGame> Game;
        int Moves = 0;
        std::vector<std::unique_ptr<WireSocket>> Sockets;
    };
    std::vector<Played> games;
    for (int planned = 0; planned < kMovesPerGame;) {
        auto game = std::make_unique<WireGame>(seated, WireTable{.Seed = number * 1000 + Count(games) + 1});
        const int moves = std::min(game->Prepare([](const GameState& state) { return state.IsGameOver; }),
                                   kMovesPerGame - planned);
        planned += moves;
        auto sockets = Transform(players, [&](const auto& player) { return player->Listen(game->Id()); });
        games.push_back({std::move(game), moves, std::move(sockets)});
    }

    start.arrive_and_wait();
    std::vector<double> times;
    for (Played& played : games)
        for (int move = 0; move < played.Moves; ++move) {
            const auto sent = Timer::now();
            if (played.Game->Send(move).Status != 200)
                throw std::runtime_error("A move was refused");
            for (const auto& socket : played.Sockets)
                socket->ReceiveText();
            times.push_back(MillisecondsSince(sent));
        }
    return times;
}

/// Real four-seat games for a load client that cannot play by the rules itself: each game's moves, in
/// order, with the seat that sends each (from 0), and the lobby that its creation names, which the client
/// opens: its set-up and each seat's record. The table's ids are placeholders that the client replaces with
/// its own: "@GAME@" for the game, "@SEAT0@" to "@SEAT3@" for the seats' players.
void WriteScripts(const std::string& path, int count) {
    const Log::Muted muted;
    Json::Array games;
    for (int number = 0; number < count; ++number) {
        LobbyData lobby{
            .GameId = "@GAME@", .LobbyOwnerId = "@SEAT0@", .LobbyState = LobbyState::GameInProgress};
        lobby.LobbyRoomData = {.MapName = "Kettrim",
                               .GameMode = GameModeType::Multiplayer,
                               .NumberOfPlayers = kSeats,
                               .TimerMode = GameSpeed::Unlimited};
        for (int seat = 0; seat < kSeats; ++seat) {
            const std::string id = fmt::format("@SEAT{0}@", seat);
            lobby.UserIds.push_back(id);
            lobby.UserData.Add(id, {id, id, PlayerIdType(seat + 1), PlayerType::Human});
        }
        TestGame game;
        game.Chance = RandomNumberGenerator(number + 1);
        Json::Array moves;
        const auto play = [&](std::shared_ptr<const GameCommand> command) {
            const auto seat = SeatOfCommand(*command, game.State);
            moves.push_back(
                Json::Object{{"seat", seat ? int(*seat) - 1 : 0}, {"data", CommandJson::Write(*command)}});
            if (!game.Play(command))
                throw std::runtime_error(game.State.ErrorDescription);
        };
        play(std::make_shared<const CreateGameCommand>(lobby, "Kettrim", number + 1));
        while (!game.State.IsGameOver)
            play(ChooseRandomMove(game.State, game.Chance, game.Now));
        games.push_back(Json::Object{{"lobbyData", Json::ToValue(lobby.LobbyRoomData)},
                                     {"seats", Json::ToValue(Transform(lobby.UserData.Values(),
                                                                       [](const LobbyUserData& seat) {
                                                                           return Json::ToValue(seat);
                                                                       }))},
                                     {"moves", std::move(moves)}});
    }
    std::ofstream(path) << Json::Serialize(games);
}

/// A loopback client's address as the server takes it from a proxy's header.
std::string NetworkOf(int number) {
    // Each in an IPv6 /32 of its own, since the limits count a network's /48 and /32 too: a network here
    // stands for a household or a device elsewhere, of which there are more than IPv4's /16s.
    return fmt::format("2{0:03x}:{1:x}::1", number >> 16, number & 0xffff);
}

/// Hub accounts, each signed in with the code that its mail holds.
std::vector<WirePlayer::HubAccount> SignIn(const Target& server, const Files::Path& data, int count) {
    WireClient client(server.Url());
    const auto address = [](int number) { return fmt::format("player{0}@bench.test", number); };
    for (int number = 0; number < count; ++number) {
        // Each player from a network of their own, as the bounds on mail expect of so many.
        client.Headers["X-Forwarded-For"] = NetworkOf(number);
        const Json::Object args{{"EmailAddress", address(number)}, {"RemoteLoginCodeLength", 6}};
        client.Send("POST", "/api/PlayerRequestsEmailRemoteLoginCode",
                    Json::Serialize(Json::Object{{"PlayerRequestsEmailRemoteLoginCodeArgs", args}}));
    }
    std::map<std::string, std::string> codes;
    Server::Database database(StoreOf(data), {});
    for (const auto& mail : Server::Outbox(database, true).List())
        codes[mail.To] = mail.Text.substr(mail.Text.find("is ") + 3, 6);

    std::vector<WirePlayer::HubAccount> accounts;
    for (int number = 0; number < count; ++number) {
        const Json::Object args{{"Email", address(number)}, {"RemoteLoginCode", codes.at(address(number))}};
        const auto reply =
            client
                .Send("POST", "/api/PlayerEntersEmailRemoteLoginCode",
                      Json::Serialize(Json::Object{{"PlayerEntersEmailRemoteLoginCodeArgs", args}}))
                .Parsed();
        accounts.push_back(
            {std::string(reply.at("VellowayId").as_string()), std::string(reply.at("Token").as_string())});
    }
    return accounts;
}

void PrintTimes(std::string_view what, std::vector<double> times, double seconds) {
    std::ranges::sort(times);
    fmt::print("{0:.0f} {1} a second; median {2:.2f} ms, 99th percentile {3:.2f} ms\n",
               Count(times) / seconds, what, times[times.size() / 2], times[times.size() * 99 / 100]);
}

/// How long the process's threads have run, and waited to run, in ms: what the machine's load does not
/// change, and what it adds; and in how many turns on a processor, each of which but a preempted one
/// began with a wake. Each thread's too, by its id.
struct ProcessorTime {
    struct Figures {
        double Ran = 0, Waited = 0, Turns = 0;
    };
    Figures All;
    std::map<std::string, Figures> Threads;

    static ProcessorTime Of(pid_t process) {
        ProcessorTime time;
        if (process == 0)
            return time;
        const Files::Path tasks = fmt::format("/proc/{0}/task", process);
        std::error_code error;
        for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
            // A thread may end meanwhile; its time is then left out.
            std::ifstream stat(task.path() / "schedstat");
            double ran = 0, waited = 0, turns = 0;
            if (stat >> ran >> waited >> turns) {
                time.All.Ran += ran / 1e6;
                time.All.Waited += waited / 1e6;
                time.All.Turns += turns;
                time.Threads[task.path().filename()] = {ran / 1e6, waited / 1e6, turns};
            }
        }
        return time;
    }

    /// What ran since `before`, and the busiest thread's part of it: the serving lane's.
    static std::pair<Figures, Figures> Since(const ProcessorTime& before, const ProcessorTime& after) {
        Figures busiest;
        for (const auto& [id, figures] : after.Threads) {
            const auto earlier = before.Threads.find(id);
            const Figures since =
                earlier == before.Threads.end()
                    ? figures
                    : Figures{figures.Ran - earlier->second.Ran, figures.Waited - earlier->second.Waited,
                              figures.Turns - earlier->second.Turns};
            if (since.Ran > busiest.Ran)
                busiest = since;
        }
        return {{after.All.Ran - before.All.Ran, after.All.Waited - before.All.Waited,
                 after.All.Turns - before.All.Turns},
                busiest};
    }
};

void MeasureMoves(const Target& server, const MakePlayer& makePlayer, std::string_view who) {
    std::vector<std::vector<double>> timesByGame(kGames);
    std::barrier start(kGames + 1);
    std::vector<std::jthread> games;
    const ProcessorTime before = ProcessorTime::Of(server.Id());
    for (int game = 0; game < kGames; ++game)
        games.emplace_back([&, game] { timesByGame[game] = PlayGame(server, game, start, makePlayer); });
    start.arrive_and_wait();
    const auto began = Timer::now();
    games.clear();
    const double seconds = MillisecondsSince(began) / 1000;
    const auto [all, lane] = ProcessorTime::Since(before, ProcessorTime::Of(server.Id()));

    std::vector<double> times;
    for (const auto& game : timesByGame)
        Append(times, game);
    const size_t moves = times.size();
    PrintTimes(fmt::format("moves by {0}", who), std::move(times), seconds);
    if (server.Id() != 0)
        fmt::print(
            "the busiest thread, the serving lane's: {0:.1f} µs of a processor a move, set-up included, "
            "for {1} moves; the server's threads {2:.1f} µs\n",
            lane.Ran * 1000 / double(moves), moves, all.Ran * 1000 / double(moves));
}

void MeasureCompanionMoves(const Target& server, const Files::Path&) {
    MeasureMoves(
        server,
        [](const std::string& url, int game, int seat) {
            return std::make_unique<WirePlayer>(url, fmt::format("{0}_{1}", game, seat));
        },
        "companion ids");
}

void MeasureHubMoves(const Target& server, const Files::Path& data) {
    const auto accounts = SignIn(server, data, kGames * kSeats);
    MeasureMoves(
        server,
        [&](const std::string& url, int game, int seat) {
            return std::make_unique<WirePlayer>(url, accounts.at(game * kSeats + seat));
        },
        "hub tokens");
}

/// Each thread signs its share of the accounts in by token, one after the other, on a connection each.
void MeasureLogins(const Target& server, const Files::Path& data) {
    const auto accounts = SignIn(server, data, kAccounts);
    std::vector<std::vector<double>> timesByThread(g_LoginThreads);
    std::barrier start(g_LoginThreads + 1);
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < g_LoginThreads; ++thread)
        threads.emplace_back([&, thread] {
            std::vector<std::unique_ptr<WireClient>> clients;
            std::vector<std::string> bodies;
            for (int account = thread; account < kAccounts; account += g_LoginThreads) {
                clients.push_back(std::make_unique<WireClient>(server.Url(account)));
                bodies.push_back(Json::Serialize(Json::Object{{"Token", accounts[account].Token}}));
            }
            start.arrive_and_wait();
            for (int login = 0; login < kLoginsInAll / g_LoginThreads; ++login) {
                const auto sent = Timer::now();
                const size_t which = size_t(login) % clients.size();
                if (clients[which]->Send("POST", "/api/LoginWithToken", bodies[which]).Body.find("\"OK\"") ==
                    std::string::npos)
                    throw std::runtime_error("A login was refused");
                timesByThread[thread].push_back(MillisecondsSince(sent));
            }
        });
    start.arrive_and_wait();
    const auto began = Timer::now();
    threads.clear();
    const double seconds = MillisecondsSince(began) / 1000;
    std::vector<double> times;
    for (const auto& thread : timesByThread)
        Append(times, thread);
    PrintTimes(fmt::format("logins by token of {0} accounts, {1} at a time,", kAccounts, g_LoginThreads),
               std::move(times), seconds);
}

/// One call's time, from when it was due, and when it was due, in seconds from the start.
struct PacedTime {
    double Due, Milliseconds;
};

/// A caller on one of the paced measure's threads: it makes the thread's call of that number.
using PacedCaller = std::function<void(int call)>;

/// `kPacedThreads` threads whose calls fall due on fixed timetables, together `rate` a second for `seconds`.
/// Each thread makes its caller first, before the clock starts. A call is timed from when it was due, not
/// from when it went out, so a server that falls behind shows it in the percentiles instead of slowing the
/// timetable.
std::vector<PacedTime> RunPaced(int rate, int seconds,
                                const std::function<PacedCaller(int thread)>& makeCaller) {
    const auto interval = std::chrono::nanoseconds(1'000'000'000LL * kPacedThreads / rate);
    const int callsEach = int(int64_t(rate) * seconds / kPacedThreads);
    std::vector<std::vector<PacedTime>> timesByThread(kPacedThreads);
    std::vector<std::exception_ptr> failures(kPacedThreads);
    std::barrier start(kPacedThreads + 1);
    Timer::time_point began;
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kPacedThreads; ++thread)
        threads.emplace_back([&, thread] {
            const PacedCaller call = makeCaller(thread);
            timesByThread[thread].reserve(size_t(callsEach));
            start.arrive_and_wait();
            // The threads' timetables are offset, so that their calls interleave instead of bunching.
            const auto first = began + interval * thread / kPacedThreads;
            try {
                for (int number = 0; number < callsEach; ++number) {
                    const auto due = first + interval * number;
                    std::this_thread::sleep_until(due);
                    call(number);
                    timesByThread[thread].push_back(
                        {std::chrono::duration<double>(due - began).count(), MillisecondsSince(due)});
                }
            } catch (...) {
                failures[thread] = std::current_exception();
            }
        });
    began = Timer::now() + std::chrono::milliseconds(100);
    start.arrive_and_wait();
    threads.clear();
    for (const auto& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
    std::vector<PacedTime> times;
    for (const auto& thread : timesByThread)
        Append(times, thread);
    return times;
}

std::vector<double> MillisecondsOf(const std::vector<PacedTime>& times) {
    return Transform(times, &PacedTime::Milliseconds);
}

/// Every account on a connection of its own at once, and its calls due on a fixed timetable: together they
/// fall due at `g_PacedRate` a second.
void MeasurePacedLogins(const Target& server, const Files::Path& data) {
    const auto accounts = SignIn(server, data, kAccounts);
    const auto began = Timer::now();
    const auto times = RunPaced(g_PacedRate, kPacedSeconds, [&](int thread) -> PacedCaller {
        auto clients = std::make_shared<std::vector<std::unique_ptr<WireClient>>>();
        auto bodies = std::make_shared<std::vector<std::string>>();
        for (int account = thread; account < kAccounts; account += kPacedThreads) {
            clients->push_back(std::make_unique<WireClient>(server.Url(account)));
            bodies->push_back(Json::Serialize(Json::Object{{"Token", accounts[account].Token}}));
        }
        return [clients, bodies](int call) {
            const size_t which = size_t(call) % clients->size();
            if ((*clients)[which]
                    ->Send("POST", "/api/LoginWithToken", (*bodies)[which])
                    .Body.find("\"OK\"") == std::string::npos)
                throw std::runtime_error("A login was refused");
        };
    });
    PrintTimes(fmt::format("logins by token of {0} accounts at once (due at {1}),", kAccounts, g_PacedRate),
               MillisecondsOf(times), MillisecondsSince(began) / 1000 - 0.1);
}

/// How long the paced codes run, in minutes; `server_bench pacedcodes RATE MINUTES` sets it.
int g_PacedMinutes = 10;

/// Requests for sign-in codes, as a device that is not signed in asks for one to show, falling due at
/// `g_PacedRate` a second for `g_PacedMinutes`, each from an installation and a network of its own. Every
/// code is kept for its ten minutes, so the figures of each minute show whether the rate holds as they pile
/// up.
void MeasurePacedCodes(const Target& server, const Files::Path& data) {
    const auto began = Timer::now();
    const std::string body = Json::Serialize(
        Json::Object{{"AppRequestsRemoteLoginCodeArgs", Json::Object{{"RemoteLoginCodeLength", 6}}}});
    const auto times = RunPaced(g_PacedRate, g_PacedMinutes * 60, [&](int thread) -> PacedCaller {
        auto client = std::make_shared<WireClient>(server.Url(size_t(thread)));
        return [client, thread, &body](int call) {
            const int number = call * kPacedThreads + thread;
            client->Headers["X-Forwarded-For"] = NetworkOf(number);
            client->Headers["LumoraInstallationId"] = fmt::format("paced-{0}", number);
            const auto reply = client->Send("POST", "/api/AppRequestsRemoteLoginCode", body);
            if (reply.Body.find("\"Code\"") == std::string::npos)
                throw std::runtime_error("A code was refused: " + reply.Body);
        };
    });
    const double seconds = MillisecondsSince(began) / 1000 - 0.1;
    // Each minute: how many were answered in it, how long those that fell due in it waited, and its worst
    // second, which shows a stall (a sweep, a checkpoint) that the minute's percentiles spread out.
    for (int minute = 0; minute < g_PacedMinutes; ++minute) {
        std::vector<double> due;
        std::vector<std::vector<double>> bySecond(60);
        int answered = 0;
        for (const PacedTime& time : times) {
            if (int(time.Due / 60) == minute) {
                due.push_back(time.Milliseconds);
                bySecond[size_t(std::clamp(int(time.Due) - minute * 60, 0, 59))].push_back(time.Milliseconds);
            }
            answered += int((time.Due + time.Milliseconds / 1000) / 60) == minute;
        }
        std::ranges::sort(due);
        int worst = 0;
        double worstTime = 0;
        for (int second = 0; second < 60; ++second) {
            auto& those = bySecond[size_t(second)];
            if (those.empty())
                continue;
            std::ranges::sort(those);
            if (const double time = those[those.size() * 99 / 100]; time > worstTime)
                std::tie(worst, worstTime) = std::tuple(second, time);
        }
        fmt::print("  minute {0}: {1:.0f} answered a second; median {2:.2f} ms, 99th percentile {3:.2f} ms; "
                   "the worst second, {4} s in, {5:.2f} ms\n",
                   minute + 1, answered / 60.0, due[due.size() / 2], due[due.size() * 99 / 100],
                   minute * 60 + worst, worstTime);
    }
    PrintTimes(
        fmt::format("codes asked for by devices (due at {0} for {1} minutes),", g_PacedRate, g_PacedMinutes),
        MillisecondsOf(times), seconds);
    Server::Database database(StoreOf(data), {});
    fmt::print("{0} codes stored\n", database.Read("SELECT count(*) FROM hub_remote_codes").front());
}

/// The connections that send passwords, and the moves and logins timed meanwhile.
constexpr int kPasswordSenders = 32, kStallGames = 4, kStallLogins = 2000;

/// One password sent by a flood's connection: true if it was refused at once as busy.
/// The times of the moves of `kStallGames` tables that play their real games at once, as `PlayGame` times
/// them, while something else loads the server.
std::vector<double> PlayStallGames(const Target& server, const MakePlayer& makePlayer) {
    std::vector<std::vector<double>> timesByGame(kStallGames);
    std::barrier start(kStallGames + 1);
    {
        std::vector<std::jthread> games;
        for (int game = 0; game < kStallGames; ++game)
            games.emplace_back([&, game] { timesByGame[game] = PlayGame(server, game, start, makePlayer); });
        start.arrive_and_wait();
    }
    std::vector<double> moves;
    for (const auto& game : timesByGame)
        Append(moves, game);
    return moves;
}

using SendPassword = std::function<bool(WireClient&, int sender, int attempt)>;

/// `kPasswordSenders` connections send passwords without pause while 4 games of hub accounts play their
/// moves and one connection signs in by token, one login after the other. The hashes run on a pool of their
/// own, so the moves and logins keep their own figures; a password that finds the pool's queue full is
/// refused at once.
void MeasureDuringPasswords(const Target& server, const std::vector<WirePlayer::HubAccount>& accounts,
                            std::string_view sent, const SendPassword& send) {
    std::atomic<bool> isFlooding = true;
    std::atomic<int> answered = 0, refused = 0;
    std::vector<std::jthread> senders;
    for (int sender = 0; sender < kPasswordSenders; ++sender)
        senders.emplace_back([&, sender] {
            WireClient client(server.Url());
            for (int attempt = 0; isFlooding; ++attempt)
                (send(client, sender, attempt) ? refused : answered)++;
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    std::vector<double> logins;
    std::jthread login([&] {
        WireClient client(server.Url());
        const std::string body = Json::Serialize(Json::Object{{"Token", accounts.back().Token}});
        for (int call = 0; call < kStallLogins; ++call) {
            const auto sent = Timer::now();
            if (client.Send("POST", "/api/LoginWithToken", body).Body.find("\"OK\"") == std::string::npos)
                throw std::runtime_error("A login was refused");
            logins.push_back(MillisecondsSince(sent));
        }
    });
    const auto began = Timer::now();
    std::vector<double> moves = PlayStallGames(server, [&](const std::string& url, int number, int seat) {
        return std::make_unique<WirePlayer>(url, accounts.at(number * kSeats + seat));
    });
    login.join();
    const double seconds = MillisecondsSince(began) / 1000;
    isFlooding = false;
    senders.clear();
    PrintTimes(fmt::format("moves by hub tokens in {0} games while {1} connections send {2},", kStallGames,
                           kPasswordSenders, sent),
               std::move(moves), seconds);
    PrintTimes("logins by token meanwhile, one at a time,", std::move(logins), seconds);
    fmt::print("{0} meanwhile: {1:.0f} answered a second, {2:.0f} refused at once as busy\n", sent,
               answered / seconds, refused / seconds);
}

/// Each password for a new address from a network of its own, so that every one costs a hash.
void MeasurePasswordFlood(const Target& server, const Files::Path& data) {
    MeasureDuringPasswords(
        server, SignIn(server, data, kStallGames * kSeats + 1), "passwords",
        [](WireClient& client, int sender, int attempt) {
            client.Headers["X-Forwarded-For"] = NetworkOf(100'000 + sender * 10'000 + attempt);
            const Json::Object email{{"Email", fmt::format("flood{0}-{1}@bench.test", sender, attempt)},
                                     {"Password", "wrong horse 42"}};
            const Json::Object args{{"LoginProviderOption", "Email"}, {"ContinueWithEmailArgs", email}};
            return client
                       .Send("POST", "/api/PlayerContinuesWithProvider",
                             Json::Serialize(Json::Object{{"PlayerContinuesWithProviderArgs", args}}))
                       .Body.find("busy") != std::string::npos;
        });
}

constexpr int kRefusingSenders = 4, kFloodedTableMoves = 300;

/// `kRefusingSenders` connections of one player send, without pause, a move that the rules refuse (a card
/// from the deck that is not its top one) at a table that holds `kFloodedTableMoves` moves, in that player's
/// turn, while `kStallGames` other tables play their real games. A refusal is undone on the game that the
/// server keeps, so the other tables wait for no replay of the flooded one.
void MeasureRefusedFlood(const Target& server, const Files::Path&) {
    std::vector<std::unique_ptr<WirePlayer>> players;
    for (int seat = 0; seat < kSeats; ++seat)
        players.push_back(std::make_unique<WirePlayer>(server.Url(), fmt::format("flooder_{0}", seat)));
    const auto seated = Transform(players, [](const auto& player) { return player.get(); });
    // A game long enough for the table to hold its moves, stopped at the start of a turn.
    std::unique_ptr<WireGame> table;
    int held = 0;
    for (int seed = 1; held == 0; ++seed) {
        table = std::make_unique<WireGame>(seated, WireTable{.Seed = 9000 + seed});
        if (table->Prepare([](const GameState& state) { return state.IsGameOver; }) <=
            kFloodedTableMoves + 20)
            continue;
        table = std::make_unique<WireGame>(seated, WireTable{.Seed = 9000 + seed});
        held = table->PlayUntil(0, [&](const GameState& state) {
            return int(state.GameCommandsHistory().size()) >= kFloodedTableMoves &&
                   state.GamePhase == GamePhaseType::Turn &&
                   state.GameCommandsHistory().back().GameCommand->Name() == "TurnStartCommand";
        });
    }
    const GameState& state = table->State();
    const PlayerIdType seat = state.CurrentPlayer();
    const TrainColourType top = state.TrainCardDeck.PeekTopCard();
    const std::string refused = CommandJson::Write(DrawTrainCardFromDeckCommand(
        seat, top == TrainColourType::Red ? TrainColourType::Blue : TrainColourType::Red, 0));

    std::atomic<bool> isFlooding = true;
    std::atomic<int> answered = 0;
    std::vector<std::jthread> senders;
    for (int sender = 0; sender < kRefusingSenders; ++sender)
        senders.emplace_back([&, sender] {
            WirePlayer player(server.Url(sender), fmt::format("flooder_{0}", int(seat) - 1));
            while (isFlooding) {
                if (table->Send(player, held, refused).Status != 400)
                    throw std::runtime_error("A refused move was not refused");
                ++answered;
            }
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    const auto began = Timer::now();
    std::vector<double> moves = PlayStallGames(server, [](const std::string& url, int number, int place) {
        return std::make_unique<WirePlayer>(url, fmt::format("{0}_{1}", number, place));
    });
    const double seconds = MillisecondsSince(began) / 1000;
    isFlooding = false;
    senders.clear();
    PrintTimes(fmt::format("moves in {0} games while {1} connections send refused moves at a table of {2},",
                           kStallGames, kRefusingSenders, held),
               std::move(moves), seconds);
    fmt::print("refused moves meanwhile: {0:.0f} a second; the table still takes its own move: {1}\n",
               answered / seconds, table->Send(held).Status == 200 ? "yes" : "no");
}

/// Passwords held for new addresses, whose links wait to be confirmed, for the flood on the confirmation
/// page.
constexpr int kPageAccountsEach = 20;

/// Wrong passwords posted to the confirmation page, each from a network of its own and to the links of many
/// accounts in turn, so that as many as the limits on wrong passwords allow cost a hash.
void MeasurePagePasswordFlood(const Target& server, const Files::Path& data) {
    const auto accounts = SignIn(server, data, kStallGames * kSeats + 1);
    std::vector<std::string> forms;
    {
        WireClient client(server.Url());
        const auto address = [](int number) { return fmt::format("squatted{0}@bench.test", number); };
        for (int number = 0; number < kPasswordSenders * kPageAccountsEach; ++number) {
            client.Headers["X-Forwarded-For"] = NetworkOf(50'000 + number);
            const Json::Object email{{"Email", address(number)}, {"Password", "squatters own 42"}};
            const Json::Object args{{"LoginProviderOption", "Email"}, {"ContinueWithEmailArgs", email}};
            client.Send("POST", "/api/PlayerContinuesWithProvider",
                        Json::Serialize(Json::Object{{"PlayerContinuesWithProviderArgs", args}}));
        }
        Server::Database database(StoreOf(data), {});
        for (const auto& mail : Server::Outbox(database, true).List()) {
            const size_t link = mail.Text.find("/account/verify?c=");
            if (!mail.To.starts_with("squatted") || link == std::string::npos)
                continue;
            const std::string path = mail.Text.substr(link, std::string("/account/verify?c=").size() + 64);
            const std::string page = client.Send("GET", path).Body;
            const size_t token = page.find("name=\"t\" value=\"");
            if (token == std::string::npos)
                throw std::runtime_error("A confirmation page holds no form");
            forms.push_back(fmt::format("c={0}&t={1}&password=wrong+horse+42", path.substr(path.size() - 64),
                                        page.substr(token + 16, 64)));
        }
    }
    if (forms.size() != size_t(kPasswordSenders * kPageAccountsEach))
        throw std::runtime_error("Not every account was mailed its link");
    MeasureDuringPasswords(server, accounts, "wrong passwords to /account/verify",
                           [&](WireClient& client, int sender, int attempt) {
                               client.Headers["X-Forwarded-For"] =
                                   NetworkOf(200'000 + sender * 10'000 + attempt);
                               client.Headers["Content-Type"] = "application/x-www-form-urlencoded";
                               const std::string& form =
                                   forms[size_t(sender * kPageAccountsEach + attempt % kPageAccountsEach)];
                               return client.Send("POST", "/account/verify", form).Status == 503;
                           });
}

/// Forgotten passwords asked for 1,000 known addresses and 1,000 unknown ones, in turn and one at a time,
/// each from a network of its own: the answers, and the time of each.
void MeasureForgottenPasswords(const Target& server, const Files::Path& data) {
    SignIn(server, data, kAccounts);
    WireClient client(server.Url());
    std::map<std::string, int> answers[2];
    std::vector<double> times[2];
    for (int number = 0; number < kAccounts; ++number)
        for (int known : {number % 2, 1 - number % 2}) {
            client.Headers["X-Forwarded-For"] = NetworkOf(300'000 + number);
            const std::string address = fmt::format("{0}{1}@bench.test", known ? "player" : "nobody", number);
            const auto sent = Timer::now();
            const auto reply =
                client.Send("POST", "/api/SendForgotPasswordEmail",
                            Json::Serialize(Json::Object{{"Email", address}, {"Language", "en"}}));
            times[known].push_back(MillisecondsSince(sent));
            ++answers[known][reply.Body];
        }
    for (int known : {1, 0}) {
        std::ranges::sort(times[known]);
        fmt::print("{0} addresses: median {1:.3f} ms, 99th percentile {2:.3f} ms;",
                   known ? "known" : "unknown", times[known][times[known].size() / 2],
                   times[known][times[known].size() * 99 / 100]);
        for (const auto& [answer, count] : answers[known])
            fmt::print(" {0} × {1}", count, answer);
        fmt::print("\n");
    }
    fmt::print("medians, known to unknown: {0:.3f}\n",
               times[1][times[1].size() / 2] / times[0][times[0].size() / 2]);
}

/// Whether the remote code is there, as a console on that network is told.
bool RemoteCodeExists(WireClient& client, const std::string& code, const std::string& network) {
    client.Headers["X-Forwarded-For"] = network;
    return client
               .Send("POST", "/api/AppChecksRemoteLoginCodeStatus",
                     Json::Serialize(Json::Object{
                         {"AppChecksRemoteLoginCodeStatusArgs", Json::Object{{"RemoteLoginCode", code}}}}))
               .Body.find("\"RemoteLoginCodeExists\":true") != std::string::npos;
}

/// A forgotten password asked from that network: whether it was answered "OK".
bool AskReset(WireClient& client, const std::string& address, const std::string& network) {
    client.Headers["X-Forwarded-For"] = network;
    return client
               .Send("POST", "/api/SendForgotPasswordEmail",
                     Json::Serialize(Json::Object{{"Email", address}, {"Language", "en"}}))
               .Body.find("\"OK\"") != std::string::npos;
}

constexpr int kFloodConsoles = 20, kFloodChecksEach = 5, kFloodOwners = 40, kResetNetworks = 20;

/// Honest sign-ins while strangers flood: one network checks remote codes that are not there without pause,
/// and 20 networks ask forgotten passwords for unknown addresses; after 3 s of that, 20 consoles, each on a
/// network of its own, check their own codes 5 times, and then 40 owners ask for their resets, one at a time.
void MeasureFloodedSignIns(const Target& server, const Files::Path& data) {
    SignIn(server, data, kFloodOwners);
    std::atomic<bool> isFlooding = true;
    std::atomic<int> checks = 0, resets = 0;
    std::vector<std::jthread> floods;
    floods.emplace_back([&] {
        WireClient stranger(server.Url());
        for (int check = 0; isFlooding; ++check, ++checks)
            RemoteCodeExists(stranger, fmt::format("Q{0:05}", check % 100'000), NetworkOf(800'000));
    });
    floods.emplace_back([&] {
        WireClient stranger(server.Url());
        for (int ask = 0; isFlooding; ++ask, ++resets)
            AskReset(stranger, fmt::format("nobody{0}@bench.test", ask),
                     NetworkOf(810'000 + ask % kResetNetworks));
    });
    const auto began = Timer::now();
    std::this_thread::sleep_for(std::chrono::seconds(3));

    WireClient console(server.Url());
    std::vector<std::string> codes;
    for (int number = 0; number < kFloodConsoles; ++number) {
        console.Headers["X-Forwarded-For"] = NetworkOf(820'000 + number);
        console.Headers["LumoraInstallationId"] = fmt::format("console-{0}", number);
        const auto reply =
            console.Send("POST", "/api/AppRequestsRemoteLoginCode",
                         Json::Serialize(Json::Object{{"AppRequestsRemoteLoginCodeArgs",
                                                       Json::Object{{"RemoteLoginCodeLength", 6}}}}));
        codes.emplace_back(reply.Parsed().at("Code").at("LoginCode").as_string());
    }
    std::vector<double> checkTimes, resetTimes;
    int found = 0, answered = 0;
    for (int round = 0; round < kFloodChecksEach; ++round)
        for (int number = 0; number < kFloodConsoles; ++number) {
            const auto sent = Timer::now();
            found += RemoteCodeExists(console, codes[size_t(number)], NetworkOf(820'000 + number));
            checkTimes.push_back(MillisecondsSince(sent));
        }
    WireClient owner(server.Url());
    for (int number = 0; number < kFloodOwners; ++number) {
        const auto sent = Timer::now();
        answered += AskReset(owner, fmt::format("player{0}@bench.test", number), NetworkOf(830'000 + number));
        resetTimes.push_back(MillisecondsSince(sent));
    }
    const double seconds = MillisecondsSince(began) / 1000;
    isFlooding = false;
    floods.clear();
    Server::Database database(StoreOf(data), {});
    int mailed = 0;
    for (int number = 0; number < kFloodOwners; ++number)
        mailed += Server::Outbox(database, true).List(fmt::format("player{0}@bench.test", number)).size() > 1;
    fmt::print(
        "the flood: {0:.0f} checks of absent remote codes a second from one network, {1:.0f} forgotten "
        "passwords for unknown addresses a second from {2} networks\n",
        checks / seconds, resets / seconds, kResetNetworks);
    PrintTimes(fmt::format("consoles' checks of their own codes meanwhile ({0} of {1} found),", found,
                           kFloodConsoles * kFloodChecksEach),
               std::move(checkTimes), seconds);
    PrintTimes(fmt::format("owners' resets meanwhile ({0} of {1} answered OK, {2} mailed),", answered,
                           kFloodOwners, mailed),
               std::move(resetTimes), seconds);
}

constexpr int kOwnPasswordSenders = 48, kHonestSignIns = 60;

/// Gives each account that password, in the store, as its owner would have set it.
void GivePasswords(const Files::Path& data, const std::vector<WirePlayer::HubAccount>& accounts,
                   const std::string& password) {
    std::vector<std::function<void()>> deferred;
    Server::Database database(StoreOf(data),
                              [&](std::function<void()> run) { deferred.push_back(std::move(run)); });
    Server::Passwords passwords(database);
    const std::string hash = Server::Passwords::Hash(password);
    for (const auto& account : accounts)
        passwords.Store(account.Id, hash);
    database.Flush();
    for (const auto& run : deferred)
        run();
}

/// An honest sign-in by password, one at a time, first alone and then while 48 connections from one network
/// sign a stranger in to his own account with its right password, without pause.
void MeasureOwnPasswordFlood(const Target& server, const Files::Path& data) {
    // The honest sign-ins each to an account of their own, which signs in 10 times at once at most.
    const auto accounts = SignIn(server, data, 1 + kHonestSignIns);
    constexpr const char* kPassword = "correct horse 42";
    GivePasswords(data, accounts, kPassword);
    const auto signIn = [&](WireClient& client, int player, const std::string& network) {
        client.Headers["X-Forwarded-For"] = network;
        const Json::Object email{{"Email", fmt::format("player{0}@bench.test", player)},
                                 {"Password", kPassword}};
        const Json::Object args{{"LoginProviderOption", "Email"}, {"ContinueWithEmailArgs", email}};
        const std::string body =
            client
                .Send("POST", "/api/PlayerContinuesWithProvider",
                      Json::Serialize(Json::Object{{"PlayerContinuesWithProviderArgs", args}}))
                .Body;
        return body.find("busy") != std::string::npos        ? 0
               : body.find("\"Token\"") != std::string::npos ? 1
                                                             : -1;
    };
    const auto honest = [&](std::string_view when) {
        WireClient client(server.Url());
        std::vector<double> times;
        const auto began = Timer::now();
        for (int call = 0; call < kHonestSignIns; ++call) {
            const auto sent = Timer::now();
            if (signIn(client, 1 + call, NetworkOf(900'001)) != 1)
                throw std::runtime_error("An honest sign-in was refused");
            times.push_back(MillisecondsSince(sent));
        }
        PrintTimes(fmt::format("honest sign-ins by password, one at a time, {0},", when), std::move(times),
                   MillisecondsSince(began) / 1000);
    };
    honest("alone");

    std::atomic<bool> isFlooding = true;
    std::atomic<int> signedIn = 0, refused = 0;
    std::vector<std::jthread> senders;
    for (int sender = 0; sender < kOwnPasswordSenders; ++sender)
        senders.emplace_back([&] {
            WireClient client(server.Url());
            while (isFlooding)
                (signIn(client, 0, NetworkOf(900'000)) == 1 ? signedIn : refused)++;
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const auto began = Timer::now();
    honest(fmt::format("while {0} connections of one network sign a stranger in", kOwnPasswordSenders));
    const double seconds = MillisecondsSince(began) / 1000;
    isFlooding = false;
    senders.clear();
    fmt::print("the stranger meanwhile: {0:.0f} signed in a second, {1:.0f} refused at once\n",
               signedIn / seconds, refused / seconds);
}

/// The stranger's networks in the shared allowances' case: the /64s of one /48, or networks each in a /32 of
/// its own; and the honest callers', each in a /32 of its own apart from both.
std::string OfOneSlash48(int stage, int number) {
    // Each stage's in a /32 of its own, so that what one stage spent leaves the next's as it was.
    return fmt::format("2001:{0:x}:1:{1:x}::1", 0xdb8 + stage, number);
}
std::string OfManySlash32s(int number) {
    return fmt::format("2a03:{0:x}::1", number + 1);
}
std::string HonestNetwork(int number) {
    return fmt::format("2a02:{0:x}::1", number + 1);
}

constexpr int kFloodSlash16s = 40, kFloodSlash32s = 48, kFloodRequestsMost = 2000, kHonestBesideFloods = 20;

/// How a flood's passwords were answered.
struct PasswordAnswers {
    std::atomic<int> Served = 0, Busy = 0, Limited = 0, Failed = 0;

    void Count(const std::optional<WireReply>& reply) {
        const std::string body = reply ? reply->Body : "";
        if (!reply || reply->Status != 200 || body.find("could not do this") != body.npos)
            ++Failed;
        else if (body.find("\"Token\"") != body.npos || body.find("Open the link") != body.npos)
            ++Served;
        else if (body.find("busy") != body.npos)
            ++Busy;
        else if (body.find("Too many") != body.npos || body.find("too often") != body.npos)
            ++Limited;
        else
            ++Failed;
    }
};

/// One keep-alive connection that sends passwords, and opens a new one when the server has closed it or
/// is gone.
struct PasswordSender {
    std::string Url;
    std::unique_ptr<WireClient> Client;

    /// The reply, or none if there was none.
    std::optional<WireReply> Post(const std::string& network, const std::string& address,
                                  const std::string& password) {
        const Json::Object email{{"Email", address}, {"Password", password}};
        const Json::Object args{{"LoginProviderOption", "Email"}, {"ContinueWithEmailArgs", email}};
        try {
            if (!Client)
                Client = std::make_unique<WireClient>(Url);
            Client->Headers["X-Forwarded-For"] = network;
            return Client->Send("POST", "/api/PlayerContinuesWithProvider",
                                Json::Serialize(Json::Object{{"PlayerContinuesWithProviderArgs", args}}));
        } catch (const std::exception&) {
            Client.reset();
            return std::nullopt;
        }
    }
};

/// Passwords sent back to back on many keep-alive connections, until the honest are done or each has sent
/// `kFloodRequestsMost`: sign-ups
/// for new addresses from 40 IPv4 /16s, two connections each from addresses of one /24, and then sign-ins
/// with the right passwords of a stranger's own accounts from 48 IPv6 /32s, six connections each; beside
/// each, 20 honest password sign-ins one at a time from networks elsewhere. Every request must be answered,
/// none with a failure, and the server must still serve once the floods are over.
void MeasurePasswordFloods(const Target& server, const Files::Path& data) {
    constexpr const char* kPassword = "correct horse 42";
    const auto accounts = SignIn(server, data, kHonestBesideFloods + kFloodSlash32s);
    GivePasswords(data, accounts, kPassword);
    std::atomic<bool> isOver = false, isHonestDone = false;
    // A request that is never answered would hold its connection for good: the bench says so and ends.
    const std::jthread watchdog([&](std::stop_token stop) {
        const auto began = Timer::now();
        while (!stop.stop_requested() && !isOver)
            if (MillisecondsSince(began) > 600'000) {
                fmt::print(stderr, "server_bench: a request was never answered\n");
                std::_Exit(1);
            } else
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
    });
    const auto honest = [&](std::string_view when, const std::function<void()>& flood, bool isFlood = true) {
        std::vector<double> times;
        PasswordAnswers honestAnswers;
        int busy = 0;
        {
            std::vector<std::jthread> senders;
            std::atomic<bool> isFlooding = true;
            isHonestDone = false;
            senders.emplace_back([&] {
                flood();
                isFlooding = false;
            });
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            PasswordSender client{server.Url()};
            for (int call = 0; call < kHonestBesideFloods; ++call) {
                // As a player would, who is told that the server is busy and tries again a moment later.
                const auto sent = Timer::now();
                std::optional<WireReply> reply;
                for (int attempt = 0; attempt < 20; ++attempt) {
                    reply = client.Post(HonestNetwork(call), fmt::format("player{0}@bench.test", call),
                                        kPassword);
                    if (!reply || reply->Body.find("busy") == std::string::npos)
                        break;
                    ++busy;
                    std::this_thread::sleep_for(std::chrono::milliseconds(200));
                }
                honestAnswers.Count(reply);
                times.push_back(MillisecondsSince(sent));
            }
            isHonestDone = true;
            if (!isFlooding && isFlood)
                fmt::print("(the flood ended before the honest sign-ins did)\n");
        }
        std::ranges::sort(times);
        fmt::print(
            "{0}: honest password sign-ins {1} of {2} served ({3} answers \"busy\" on the way, each tried "
            "again 0.2 s later), median {4:.0f} ms, 95th percentile {5:.0f} ms\n",
            when, honestAnswers.Served.load(), kHonestBesideFloods, busy, times[times.size() / 2],
            times[times.size() * 95 / 100]);
    };
    honest("quiet", [] {}, false);
    const auto flood = [&](std::string_view what, int connections,
                           const std::function<std::string(int)>& network,
                           const std::function<std::string(int, int)>& address) {
        PasswordAnswers answers;
        std::atomic<int> sent = 0;
        const auto began = Timer::now();
        {
            std::vector<std::jthread> senders;
            for (int connection = 0; connection < connections; ++connection)
                senders.emplace_back([&, connection] {
                    PasswordSender client{server.Url()};
                    for (int request = 0; request < kFloodRequestsMost && !isHonestDone; ++request, ++sent)
                        answers.Count(
                            client.Post(network(connection), address(connection, request), kPassword));
                });
        }
        fmt::print(
            "{0}: {1} passwords in {2:.1f} s: {3} served, {4} busy, {5} past their limits, {6} failed\n",
            what, sent.load(), MillisecondsSince(began) / 1000, answers.Served.load(), answers.Busy.load(),
            answers.Limited.load(), answers.Failed.load());
    };
    honest("beside sign-ups from 40 /16s, 2 connections each", [&] {
        flood(
            "sign-ups from 40 /16s x 2", kFloodSlash16s * 2,
            [](int connection) {
                return fmt::format("10.{0}.7.{1}", connection / 2 + 1, connection % 2 + 1);
            },
            [](int connection, int request) {
                return fmt::format("new{0}-{1}@bench.test", connection, request);
            });
    });
    honest("beside sign-ins from 48 /32s, 6 connections each", [&] {
        flood(
            "sign-ins from 48 /32s x 6", kFloodSlash32s * 6,
            [](int connection) {
                return fmt::format("2a04:{0:x}:{1:x}::1", connection / 6 + 1, connection % 6 + 1);
            },
            [](int connection, int) {
                return fmt::format("player{0}@bench.test", kHonestBesideFloods + connection / 6);
            });
    });
    PasswordSender after{server.Url()};
    const auto reply = after.Post(HonestNetwork(999), "player0@bench.test", kPassword);
    PasswordAnswers last;
    last.Count(reply);
    fmt::print("after the floods: the server {0}\n", last.Served ? "serves" : "does not serve");
    isOver = true;
}

/// Runs `send` for each of `count` requests, spread over 8 connections at once: how many it said were let
/// through, and in how many seconds.
std::pair<int, double> SendAll(const Target& server, int count,
                               const std::function<bool(WireClient&, int)>& send) {
    std::atomic<int> through = 0, next = 0;
    const auto began = Timer::now();
    {
        std::vector<std::jthread> senders;
        for (int sender = 0; sender < 8; ++sender)
            senders.emplace_back([&] {
                WireClient client(server.Url());
                for (int request = next++; request < count; request = next++)
                    through += send(client, request);
            });
    }
    return {int(through), MillisecondsSince(began) / 1000};
}

/// A hub function's reply body, from that network.
std::string HubCall(WireClient& client, const std::string& function, const Json::Object& body,
                    const std::string& network) {
    client.Headers["X-Forwarded-For"] = network;
    return client.Send("POST", "/api/" + function, Json::Serialize(body)).Body;
}

/// A password asked for an address without one: whether it was held, and its link mailed.
bool AskSignUp(WireClient& client, const std::string& address, const std::string& network) {
    const Json::Object email{{"Email", address}, {"Password", "correct horse 42"}};
    return HubCall(client, "PlayerContinuesWithProvider",
                   {{"PlayerContinuesWithProviderArgs",
                     Json::Object{{"LoginProviderOption", "Email"}, {"ContinueWithEmailArgs", email}}}},
                   network)
               .find("\"HubErrorCode\":4") != std::string::npos;
}

/// A code asked by a device that the address does not know: whether it was mailed.
bool AskNewDeviceCode(WireClient& client, const std::string& address, const std::string& network) {
    client.Headers["LumoraInstallationId"] = Bytes::ToHex(Bytes::Random(16));
    return HubCall(client, "PlayerRequestsEmailRemoteLoginCode",
                   {{"PlayerRequestsEmailRemoteLoginCodeArgs",
                     Json::Object{{"EmailAddress", address}, {"RemoteLoginCodeLength", 6}}}},
                   network)
               .find("\"EmailSent\":true") != std::string::npos;
}

/// A sign-in by password: 1 signed in, 0 refused as busy, -1 refused otherwise.
int SignInWithPassword(WireClient& client, const std::string& address, const std::string& network) {
    const Json::Object email{{"Email", address}, {"Password", "correct horse 42"}};
    const std::string body =
        HubCall(client, "PlayerContinuesWithProvider",
                {{"PlayerContinuesWithProviderArgs",
                  Json::Object{{"LoginProviderOption", "Email"}, {"ContinueWithEmailArgs", email}}}},
                network);
    if (body.find("busy") != std::string::npos)
        return 0;
    // Only a sign-in's reply has a token that is not empty.
    const size_t token = body.find("\"Token\":\"");
    return token != std::string::npos && body.size() > token + 9 && body[token + 9] != '"' ? 1 : -1;
}

/// Five honest callers, one after another, each on a network of its own: how many `ask` let through, timed.
void MeasureHonest(std::string_view what, int firstNetwork,
                   const std::function<bool(WireClient&, int number, const std::string& network)>& ask,
                   const Target& server, int count = 5) {
    WireClient client(server.Url());
    std::vector<double> times;
    int through = 0;
    for (int number = 0; number < count; ++number) {
        const auto sent = Timer::now();
        through += ask(client, number, HonestNetwork(firstNetwork + number));
        times.push_back(MillisecondsSince(sent));
    }
    std::ranges::sort(times);
    fmt::print("  then {0}: {1} of {2} through, median {3:.2f} ms\n", what, through, count,
               times[times.size() / 2]);
}

constexpr int kSharedAccounts = 440, kStrangersAccounts = 420, kPasswordStrangers = 48;

/// Honest sign-ups, codes, resets and password sign-ins after (or while) a stranger floods from the /64s of
/// one /48 and from networks each in a /32 of its own, as the limits' shares are meant to hold against.
void MeasureSharedAllowances(const Target& server, const Files::Path& data) {
    const auto accounts = SignIn(server, data, kSharedAccounts);
    const auto player = [](int number) { return fmt::format("player{0}@bench.test", number); };
    const auto flood = [&](std::string_view what, int count,
                           const std::function<bool(WireClient&, int)>& send) {
        const auto [through, seconds] = SendAll(server, count, send);
        fmt::print("  {0}: {1} of {2} let through, in {3:.1f} s\n", what, through, count, seconds);
    };

    fmt::print("sign-ups by password:\n");
    flood("1,250 from 25 /64s of one /48", 1250, [](WireClient& client, int n) {
        return AskSignUp(client, fmt::format("s{0}@bench.test", n), OfOneSlash48(0, n % 25));
    });
    flood("1,250 from 25 /32s", 1250, [](WireClient& client, int n) {
        return AskSignUp(client, fmt::format("t{0}@bench.test", n), OfManySlash32s(n % 25));
    });
    MeasureHonest(
        "honest sign-ups", 0,
        [](WireClient& client, int n, const std::string& network) {
            return AskSignUp(client, fmt::format("new{0}@bench.test", n), network);
        },
        server);

    fmt::print("codes for new addresses:\n");
    flood("5,200 from 260 /64s of one /48", 5200, [](WireClient& client, int n) {
        return AskNewDeviceCode(client, fmt::format("u{0}@bench.test", n), OfOneSlash48(1, n / 20));
    });
    flood("920 from 46 /32s", 920, [](WireClient& client, int n) {
        return AskNewDeviceCode(client, fmt::format("v{0}@bench.test", n), OfManySlash32s(100 + n / 20));
    });
    MeasureHonest(
        "honest newcomers' codes", 10,
        [](WireClient& client, int n, const std::string& network) {
            return AskNewDeviceCode(client, fmt::format("newcode{0}@bench.test", n), network);
        },
        server);

    fmt::print("codes for the stranger's 130 accounts, from devices that they do not know:\n");
    flood("2,730 from 21 /64s of one /48", 2730, [&](WireClient& client, int n) {
        return AskNewDeviceCode(client, player(n % 130), OfOneSlash48(2, n / 130));
    });
    flood("2,730 from 48 /32s", 2730, [&](WireClient& client, int n) {
        return AskNewDeviceCode(client, player(n % 130), OfManySlash32s(200 + n % 48));
    });
    MeasureHonest(
        "owners' new phones", 20,
        [&](WireClient& client, int n, const std::string& network) {
            return AskNewDeviceCode(client, player(kStrangersAccounts + n), network);
        },
        server);

    fmt::print("resets for the stranger's 420 accounts:\n");
    flood("2,100 from 21 /64s of one /48", 2100, [&](WireClient& client, int n) {
        return AskReset(client, player(n % kStrangersAccounts), OfOneSlash48(3, n / 100));
    });
    flood("2,100 from 48 /32s", 2100, [&](WireClient& client, int n) {
        return AskReset(client, player(n % kStrangersAccounts), OfManySlash32s(300 + n % 48));
    });
    MeasureHonest(
        "owners' resets", 30,
        [&](WireClient& client, int n, const std::string& network) {
            return AskReset(client, player(kStrangersAccounts + 5 + n), network);
        },
        server);

    fmt::print("password sign-ins, the stranger to his own {0} accounts with their right passwords:\n",
               kPasswordStrangers);
    {
        std::vector<std::function<void()>> deferred;
        Server::Database database(StoreOf(data),
                                  [&](std::function<void()> run) { deferred.push_back(std::move(run)); });
        Server::Passwords passwords(database);
        for (const auto& account : accounts)
            passwords.Store(account.Id, Server::Passwords::Hash("correct horse 42"));
        database.Flush();
        for (const auto& run : deferred)
            run();
    }
    MeasureHonest(
        "20 honest sign-ins, quiet", 39,
        [&](WireClient& client, int n, const std::string& network) {
            return SignInWithPassword(client, player(kStrangersAccounts + n), network) == 1;
        },
        server, 20);
    // Each flood signs in to 48 accounts of its own, which have all their sign-ins, so that the queue's turns
    // are what the honest sign-ins meet.
    const auto signInsDuring = [&](std::string_view what, const std::function<std::string(int)>& network,
                                   int firstHonest, int firstAccount) {
        std::atomic<bool> isFlooding = true;
        std::atomic<int> signedIn = 0, busy = 0, refused = 0;
        // The stranger's rates are over the whole flood, of which the honest sign-ins may take little.
        const auto began = Timer::now();
        std::vector<std::jthread> senders;
        for (int sender = 0; sender < kPasswordStrangers; ++sender)
            senders.emplace_back([&, sender] {
                WireClient client(server.Url());
                while (isFlooding) {
                    const int answer =
                        SignInWithPassword(client, player(firstAccount + sender), network(sender));
                    (answer == 1 ? signedIn : answer == 0 ? busy : refused)++;
                }
            });
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        MeasureHonest(
            fmt::format("20 honest sign-ins while {0}", what), firstHonest,
            [&](WireClient& client, int n, const std::string& honestNetwork) {
                return SignInWithPassword(client, player(kStrangersAccounts + n), honestNetwork) == 1;
            },
            server, 20);
        const double seconds = MillisecondsSince(began) / 1000;
        isFlooding = false;
        senders.clear();
        fmt::print("  the stranger meanwhile: {0:.0f} signed in a second, {1:.0f} refused as busy, {2:.0f} "
                   "refused otherwise\n",
                   signedIn / seconds, busy / seconds, refused / seconds);
    };
    signInsDuring(
        "8 /64s of one /48 × 6 connections sign in", [](int sender) { return OfOneSlash48(4, sender / 6); },
        40, 0);
    signInsDuring(
        "48 /64s of one /48 × 1 connection sign in", [](int sender) { return OfOneSlash48(5, sender); }, 60,
        kPasswordStrangers);
    signInsDuring(
        "48 /32s × 1 connection sign in", [](int sender) { return OfManySlash32s(400 + sender); }, 80,
        2 * kPasswordStrangers);
}

/// The leaderboards' games: 2 to 5 accounts each, in turn, and rounds of them finishing together.
constexpr int kBoardGames = 100, kBoardRounds = 5;

int SeatsOfBoardGame(int game) {
    return 2 + game % 4;
}

/// A game of these accounts played to its end on the wire, by the rules with random legal moves, its lobby
/// finished, and the result that each of them sends for it: the scores that the game's stored moves give, as
/// the server checks them.
std::vector<std::string> FinishedBoardGame(const std::string& url,
                                           std::span<const WirePlayer::HubAccount> accounts, int seed) {
    std::deque<WirePlayer> players;
    std::vector<WirePlayer*> seated;
    for (const auto& account : accounts)
        seated.push_back(&players.emplace_back(url, account));
    WireGame game(seated, {.Speed = GameSpeed::Relaxed, .Seed = seed});
    game.PlayOn([](const GameState& state) { return state.IsGameOver; });
    players.back().Lobby("FinishesGame", {{"GameId", game.Id()}});
    const auto totals = game.State().FinalScores.Values();
    Json::Array scores;
    for (size_t seat = 0; seat < accounts.size(); ++seat)
        scores.push_back(Json::Object{{"BotRanking", 1},
                                      {"VellowayId", accounts[seat].Id},
                                      {"Score", totals.at(seat).GetPointTotal()}});
    return Transform(accounts, [&](const WirePlayer::HubAccount& account) {
        return Json::Serialize(Json::Object{{"Token", account.Token},
                                            {"GameId", game.Id()},
                                            {"GameMode", 2},
                                            {"Scores", scores},
                                            {"LeaderboardResultLimit", 10}});
    });
}

/// How long the calling thread has run and waited to run, in ms, and in how many turns.
ProcessorTime::Figures ThisThreadsTime() {
    std::ifstream stat("/proc/thread-self/schedstat");
    double ran = 0, waited = 0, turns = 0;
    stat >> ran >> waited >> turns;
    return {ran / 1e6, waited / 1e6, turns};
}

/// What the bench's own threads ran and waited while they sent results: the client's share of a result's
/// time, which the machine's load stretches as it does the server's.
struct ClientTime {
    std::mutex Mutex;
    ProcessorTime::Figures All;

    /// Adds what the calling thread used since `before`.
    void Add(const ProcessorTime::Figures& before) {
        const auto now = ThisThreadsTime();
        const std::scoped_lock lock(Mutex);
        All.Ran += now.Ran - before.Ran;
        All.Waited += now.Waited - before.Waited;
    }
};

/// The server's figures for these results, and the bench's own.
void PrintResultTimes(const Target& server, int results, int rounds, const ProcessorTime::Figures& used,
                      const ProcessorTime::Figures& lane, const ProcessorTime::Figures& client) {
    if (server.Id() != 0)
        fmt::print("the server's threads meanwhile: {0:.3f} ms of a processor a result, and {1:.3f} ms a "
                   "result waiting for one\n",
                   used.Ran / results, used.Waited / results);
    if (server.Id() != 0)
        fmt::print(
            "the busiest thread, the serving lane's: {0:.3f} ms of a processor a result, and {1:.3f} ms "
            "a result waiting for one, in {2:.0f} turns on a processor {3}\n",
            lane.Ran / results, lane.Waited / results, lane.Turns / rounds,
            rounds == 1 ? "in all" : "a round");
    fmt::print("the bench's threads that sent them: {0:.3f} ms of a processor a result, and {1:.3f} ms a "
               "result waiting for one\n",
               client.Ran / results, client.Waited / results);
}

/// The seats of the 100 games together.
int BoardGameSeats() {
    int seats = 0;
    for (int game = 0; game < kBoardGames; ++game)
        seats += SeatsOfBoardGame(game);
    return seats;
}

/// A round of the 100 games played to their ends, side by side, and the result that each of their accounts
/// sends, game by game.
std::vector<std::string> FinishedBoardGames(const Target& server,
                                            const std::vector<WirePlayer::HubAccount>& accounts, int round) {
    std::vector<std::vector<std::string>> games(kBoardGames);
    {
        std::vector<std::jthread> players;
        for (int game = 0, first = 0; game < kBoardGames; first += SeatsOfBoardGame(game++))
            players.emplace_back([&, game, first] {
                games[size_t(game)] = FinishedBoardGame(
                    server.Url(game), std::span(accounts).subspan(first, SeatsOfBoardGame(game)),
                    1 + round * kBoardGames + game);
            });
    }
    std::vector<std::string> bodies;
    for (auto& results : games)
        Append(bodies, results);
    return bodies;
}

/// Sends a result and checks that it counted.
void SendResult(WireClient& client, const std::string& body) {
    const auto reply = client.Send("POST", "/leaderboards/SubmitScoreQVTV2", body);
    if (reply.Body.find("\"LeaderboardChanges\"") == std::string::npos)
        throw std::runtime_error("A result was refused: " + reply.Body);
}

/// Every player of 100 finished games sends its result at the same moment, on a connection of its own;
/// each submission is timed until it is answered, durably.
void MeasureSubmissions(const Target& server, const Files::Path& data) {
    const int seats = BoardGameSeats();
    const auto accounts = SignIn(server, data, seats);
    std::vector<double> times;
    double seconds = 0;
    ProcessorTime::Figures used, lane;
    ClientTime client;
    for (int round = 0; round < kBoardRounds; ++round) {
        const std::vector<std::string> bodies = FinishedBoardGames(server, accounts, round);
        std::vector<std::unique_ptr<WireClient>> clients;
        for (size_t index = 0; index < bodies.size(); ++index)
            clients.push_back(std::make_unique<WireClient>(server.Url(index)));
        std::vector<double> roundTimes(bodies.size());
        std::barrier start(Count(bodies) + 1);
        std::vector<std::jthread> submitters;
        for (size_t index = 0; index < bodies.size(); ++index)
            submitters.emplace_back([&, index] {
                start.arrive_and_wait();
                const auto before = ThisThreadsTime();
                const auto sent = Timer::now();
                SendResult(*clients[index], bodies[index]);
                roundTimes[index] = MillisecondsSince(sent);
                client.Add(before);
            });
        const ProcessorTime before = ProcessorTime::Of(server.Id());
        start.arrive_and_wait();
        const auto began = Timer::now();
        submitters.clear();
        seconds += MillisecondsSince(began) / 1000;
        const auto [all, busiest] = ProcessorTime::Since(before, ProcessorTime::Of(server.Id()));
        used.Ran += all.Ran;
        used.Waited += all.Waited;
        lane.Ran += busiest.Ran;
        lane.Waited += busiest.Waited;
        lane.Turns += busiest.Turns;
        Append(times, roundTimes);
    }
    const int results = Count(times);
    PrintTimes(
        fmt::format("leaderboard results from all {0} accounts of {1} games at once,", seats, kBoardGames),
        std::move(times), seconds);
    PrintResultTimes(server, results, kBoardRounds, used, lane, client.All);
}

constexpr int kSoloGames = 100;

/// Single-player five-seat games' results, each sent with its moves by an account of its own, one after
/// another: each submission timed until it is answered, durably, and the replay of the same moves alone,
/// as the server plays them, in this process.
void MeasureSoloResults(const Target& server, const Files::Path& data) {
    const auto accounts = SignIn(server, data, kSoloGames);
    std::vector<std::string> bodies;
    std::vector<std::vector<Server::NetworkGameEvent>> moves;
    for (int game = 0; game < kSoloGames; ++game) {
        const SoloGame solo(fmt::format("solo-{0}", game), 4, game + 1);
        Json::Object body = solo.Result(accounts[size_t(game)].Id);
        body["Token"] = accounts[size_t(game)].Token;
        moves.push_back(Json::FromValue<std::vector<Server::NetworkGameEvent>>(body.at("GameEvents")));
        bodies.push_back(Json::Serialize(body));
    }
    std::vector<double> replays;
    for (const auto& game : moves) {
        const auto began = Timer::now();
        Server::ReplaySentGame(game);
        replays.push_back(MillisecondsSince(began));
    }
    std::ranges::sort(replays);
    const auto sizes = Transform(bodies, [](const std::string& body) { return double(body.size()); });
    const auto counts = Transform(moves, [](const auto& game) { return double(game.size()); });
    fmt::print("{0} moves and {1:.0f} kB a game at the most; the replay alone: median {2:.3f} ms, 99th "
               "percentile {3:.3f} ms, slowest {4:.3f} ms\n",
               std::ranges::max(counts), std::ranges::max(sizes) / 1000, replays[replays.size() / 2],
               replays[replays.size() * 99 / 100], replays.back());

    WireClient client(server.Url());
    std::vector<double> times;
    const auto began = Timer::now();
    for (const std::string& body : bodies) {
        const auto sent = Timer::now();
        SendResult(client, body);
        times.push_back(MillisecondsSince(sent));
    }
    PrintTimes("single-player five-seat results with their moves, one at a time,", std::move(times),
               MillisecondsSince(began) / 1000);
}

/// How long the paced results run, in seconds.
constexpr int kPacedResultSeconds = 5;

/// The same 100 games' results, falling due at `g_PacedRate` a second (2,000 unless told) rather than all
/// at once: round after round of the games, each game's seats due one after another and its result
/// counted by the first. Every round's lobbies are finished before the clock starts, and each result is
/// timed from when it was due.
void MeasurePacedSubmissions(const Target& server, const Files::Path& data) {
    const int seats = BoardGameSeats();
    const auto accounts = SignIn(server, data, seats);
    const int due = int(int64_t(g_PacedRate) * kPacedResultSeconds / kPacedThreads) * kPacedThreads;
    // The rounds' lobbies are made a few rounds at once, each thread's in order.
    constexpr int kMakers = 8;
    const int rounds = (due + seats - 1) / seats;
    std::vector<std::vector<std::string>> roundBodies(static_cast<size_t>(rounds));
    {
        std::vector<std::jthread> makers;
        for (int maker = 0; maker < kMakers; ++maker)
            makers.emplace_back([&, maker] {
                for (int round = maker; round < rounds; round += kMakers)
                    roundBodies[size_t(round)] = FinishedBoardGames(server, accounts, round);
            });
    }
    std::vector<std::string> bodies;
    for (auto& round : roundBodies)
        Append(bodies, round);
    ClientTime client;
    const ProcessorTime before = ProcessorTime::Of(server.Id());
    const auto began = Timer::now();
    const auto times = RunPaced(g_PacedRate, kPacedResultSeconds, [&](int thread) -> PacedCaller {
        auto connection = std::make_shared<WireClient>(server.Url(size_t(thread)));
        return [connection, thread, &bodies, &client](int call) {
            const auto before = ThisThreadsTime();
            SendResult(*connection, bodies[size_t(call) * kPacedThreads + size_t(thread)]);
            client.Add(before);
        };
    });
    const double seconds = MillisecondsSince(began) / 1000 - 0.1;
    const auto [used, lane] = ProcessorTime::Since(before, ProcessorTime::Of(server.Id()));
    PrintTimes(fmt::format("leaderboard results of {0} accounts in {1} games (due at {2}),", seats,
                           kBoardGames, g_PacedRate),
               MillisecondsOf(times), seconds);
    PrintResultTimes(server, Count(times), 1, used, lane, client.All);
}

/// "VmRSS" now, or "VmHWM" at the most.
int ResidentKilobytes(const Target& server, const char* figure = "VmRSS") {
    return std::stoi(
        Strings::Split(Files::Read(fmt::format("/proc/{0}/status", server.Id())), std::string(figure) + ":")
            .at(1));
}

/// The rows of a long board, and the players among them who ask where they stand.
constexpr int kBoardRows = 100'000, kAskers = 100, kNearReads = 5000;

/// A board of 100,000 rows, whose rows are written straight into the server's file while it waits, with
/// 100 signed-in accounts spread over it; each of them asks, one at a time, for the rows around their own.
void MeasureNearPlayer(const Target& server, const Files::Path& data) {
    const auto accounts = SignIn(server, data, kAskers);
    const int season = Server::SeasonCalendar{DateTime::FromDate(2025, 1, 6), 3650}.SeasonAt(Clock::UtcNow());
    {
        std::vector<std::function<void()>> deferred;
        Server::Database database(StoreOf(data),
                                  [&](std::function<void()> run) { deferred.push_back(std::move(run)); });
        Server::LeaderboardStore store(database);
        Random::Seed(7);
        for (int row = 0; row < kBoardRows; ++row) {
            const bool isAsker = row % (kBoardRows / kAskers) == 0;
            store.SaveRow("corvanta_multiplayer", season,
                          Server::BoardRow{.Account = isAsker ? accounts[row / (kBoardRows / kAskers)].Id
                                                              : fmt::format("bench-{0:06}", row),
                                           .Stars = Random::Range(0, 400),
                                           .Rank = "Unranked",
                                           .Games = Random::Range(1, 60),
                                           .Wins = Random::Range(0, 30),
                                           .Changed = Random::Range(0, 1'000'000)});
        }
        database.Flush();
        for (const auto& run : deferred)
            run();
    }
    std::vector<std::string> bodies = Transform(accounts, [](const WirePlayer::HubAccount& account) {
        return Json::Serialize(Json::Object{{"Token", account.Token},
                                            {"LeaderboardId", "corvanta_multiplayer"},
                                            {"Limit", 10},
                                            {"Season", nullptr},
                                            {"HallOfFame", nullptr}});
    });
    WireClient client(server.Url());
    std::vector<double> times;
    const int before = ResidentKilobytes(server);
    const auto began = Timer::now();
    for (int read = 0; read < kNearReads; ++read) {
        const auto sent = Timer::now();
        const auto reply = client.Send("POST", "/leaderboards/LeaderboardNearPlayer", bodies[read % kAskers]);
        times.push_back(MillisecondsSince(sent));
        if (reply.Body.find("\"Position\"") == std::string::npos)
            throw std::runtime_error("A read found no rows: " + reply.Body);
    }
    PrintTimes(fmt::format("the rows near a player among {0} rows, one read at a time,", kBoardRows),
               std::move(times), MillisecondsSince(began) / 1000);
    fmt::print("the board's order: {0} kB on top of {1} kB\n", ResidentKilobytes(server) - before, before);
}

/// The public lobbies that wait for players, one in a hundred on the map that the second search asks for.
constexpr int kPublicLobbies = 10'000, kBrowsers = 100, kBrowserReads = 2000, kBrowserPage = 32;

/// 10,000 public lobbies, cloned in the server's file from one made over the wire, and 100 signed-in
/// accounts opening the game browser, one at a time: first every lobby, then one map's.
void MeasureBrowser(const Target& server, const Files::Path& data) {
    const auto accounts = SignIn(server, data, kBrowsers + 1);
    WirePlayer owner(server.Url(), accounts.back());
    const std::string first =
        owner.Create({{"LobbyVisibility", 0}, {"LobbyData", Json::Object{{"Map", "Kettrim"}}}});
    {
        std::vector<std::function<void()>> deferred;
        Server::Database database(StoreOf(data),
                                  [&](std::function<void()> run) { deferred.push_back(std::move(run)); });
        Server::LobbyStore store(database);
        Server::Lobby lobby = store.Find(first).value();
        for (int number = 1; number < kPublicLobbies; ++number) {
            lobby.Info.GameId = fmt::format("bench-lobby-{0:05}", number);
            lobby.Info.LobbyRoomCode = fmt::format("{0}", 300'000 + number);
            lobby.Info.LobbyData.as_object()["Map"] = number % 100 == 0 ? "Kettrim" : "Brennor";
            store.Save(lobby);
        }
        database.Flush();
        for (const auto& run : deferred)
            run();
    }
    std::vector<std::unique_ptr<WirePlayer>> browsers;
    for (int number = 0; number < kBrowsers; ++number)
        browsers.push_back(std::make_unique<WirePlayer>(server.Url(), accounts[number]));
    for (const bool isFiltered : {false, true}) {
        std::vector<double> times;
        const auto began = Timer::now();
        for (int read = 0; read < kBrowserReads; ++read) {
            const Json::Object args{
                {"MaxResults", kBrowserPage},
                {"BlockedUserIds", Json::Array()},
                {"Filter", isFiltered ? Json::Object{{"Map", Json::Array{"Kettrim"}}} : Json::Object()}};
            const auto sent = Timer::now();
            const auto reply = browsers[read % kBrowsers]->Call("RequestsPublicLobbies", args);
            times.push_back(MillisecondsSince(sent));
            if (reply.Status != 200 || Count(reply.Parsed().at("Lobbies").as_array()) != kBrowserPage)
                throw std::runtime_error("The browser did not fill its page: " + reply.Body);
        }
        PrintTimes(fmt::format("pages of {0} lobbies among {1}{2}, one at a time,", kBrowserPage,
                               kPublicLobbies, isFiltered ? " for one map in a hundred" : ""),
                   std::move(times), MillisecondsSince(began) / 1000);
    }
}

/// Code requests already stored within the hour, and the requests for codes timed among them.
constexpr int kStoredRequests = 100'000, kCodeRequests = 2000;
/// The mails stored with them: as many as the outbox of a server without a mail relay holds, less room for
/// those that the timed requests and the first one send, so that every lane, whenever it sweeps and counts
/// them, sends each.
constexpr int kStoredMails = int(Server::HubService::kMostMailsHeld) - kCodeRequests - 1;

/// 100,000 requests for codes and the mails above, written straight into the server's store while it waits,
/// and then one request for a code after another, each to an address of its own from a network of its own,
/// and to the servers in turn when there are several.
void MeasureCodeRequests(const Target& server, const Files::Path& data) {
    std::vector<std::unique_ptr<WireClient>> clients;
    for (size_t index = 0; index < server.Addresses.size(); ++index)
        clients.push_back(std::make_unique<WireClient>(server.Url(index)));
    const auto request = [&](const std::string& address, int network) {
        WireClient& client = *clients[size_t(network) % clients.size()];
        client.Headers["X-Forwarded-For"] = NetworkOf(network);
        const Json::Object args{{"EmailAddress", address}, {"RemoteLoginCodeLength", 6}};
        return client.Send("POST", "/api/PlayerRequestsEmailRemoteLoginCode",
                           Json::Serialize(Json::Object{{"PlayerRequestsEmailRemoteLoginCodeArgs", args}}));
    };
    request("first@bench.test", 0); // The tables are there.
    {
        std::vector<std::function<void()>> deferred;
        Server::Database database(StoreOf(data),
                                  [&](std::function<void()> run) { deferred.push_back(std::move(run)); });
        const DateTime now = Clock::UtcNow();
        for (int row = 0; row < kStoredRequests; ++row) {
            const std::string address = fmt::format("stored{0}@bench.test", row);
            const int64_t at = (now - TimeSpan::FromMinutes(50.0 * row / kStoredRequests)).Ticks;
            database.Write("INSERT INTO hub_email_code_requests (address, at, network) VALUES (?, ?, ?)",
                           {address, at, fmt::format("10.200.{0}.{1}", row >> 8 & 255, row & 255)});
            // Spread evenly over the hour's requests.
            if (int64_t(row) * kStoredMails / kStoredRequests !=
                int64_t(row + 1) * kStoredMails / kStoredRequests)
                database.Write(
                    "INSERT INTO hub_outbox (written, recipient, subject, text, next_attempt) VALUES (?, "
                    "?, 'Your Corvanta sign-in code', 'Your code is stored.', ?)",
                    {at, address, at});
        }
        database.Flush();
        for (const auto& run : deferred)
            run();
    }
    std::vector<double> times;
    const auto began = Timer::now();
    for (int number = 1; number <= kCodeRequests; ++number) {
        const auto sent = Timer::now();
        const auto reply = request(fmt::format("asker{0}@bench.test", number), number + 1);
        times.push_back(MillisecondsSince(sent));
        if (reply.Body.find("\"EmailSent\":true") == std::string::npos)
            throw std::runtime_error("A code was refused: " + reply.Body);
    }
    PrintTimes(fmt::format("requests for codes among {0} stored requests and {1} mails, one at a time,",
                           kStoredRequests, kStoredMails),
               std::move(times), MillisecondsSince(began) / 1000);
}

/// Five-seat games against the computer players, whose moves the owner's device sends, each played past its
/// opening: the server holds every game's state, as the referee keeps it, beside its rows.
constexpr int kRunningGames = 1000, kRunningSeats = 5, kRunningMoves = 60, kRunningThreads = 16;

void MeasureRunningGames(const Target& server, const Files::Path&) {
    std::vector<std::unique_ptr<WirePlayer>> owners;
    std::vector<std::unique_ptr<WireGame>> games;
    for (int game = 0; game < kRunningGames; ++game) {
        owners.push_back(std::make_unique<WirePlayer>(server.Url(), fmt::format("owner{0}", game)));
        games.push_back(std::make_unique<WireGame>(
            std::vector{owners.back().get()}, WireTable{.Computers = kRunningSeats - 1, .Seed = game + 1}));
        games.back()->At(kRunningMoves - 1);
    }
    const int before = ResidentKilobytes(server);
    const auto began = Timer::now();
    {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < kRunningThreads; ++thread)
            threads.emplace_back([&, thread] {
                for (int game = thread; game < kRunningGames; game += kRunningThreads)
                    for (int move = 0; move < kRunningMoves; ++move)
                        if (games[size_t(game)]->Send(move).Status != 200)
                            throw std::runtime_error("A move was refused");
            });
    }
    const double seconds = MillisecondsSince(began) / 1000;
    fmt::print(
        "{0} running five-seat games, {1} moves each ({2:.0f} moves a second): {3} kB on top of {4} kB\n",
        kRunningGames, kRunningMoves, kRunningGames * kRunningMoves / seconds,
        ResidentKilobytes(server) - before, before);
}

void MeasureIdleSockets(const Target& server, const Files::Path&) {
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
void MeasureDeafSockets(const Target& server, const Files::Path&) {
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

int main(int argc, char** argv) {
    using namespace Corvanta;
    const rlimit files{16384, 16384};
    setrlimit(RLIMIT_NOFILE, &files);
    std::vector<std::string_view> words(argv + 1, argv + argc);
    // Options may come anywhere after the case; what is left is the case and its argument.
    const auto option = [&](std::string_view name) -> std::optional<std::string> {
        const auto found = std::ranges::find(words, name);
        if (found == words.end())
            return {};
        if (found + 1 == words.end()) {
            fmt::print(stderr, "server_bench: {0} needs a value\n", name);
            std::exit(2);
        }
        std::string value(found[1]);
        words.erase(found, found + 2);
        return value;
    };
    // Seasons of ten years, so that no run falls in a season's break.
    std::vector<std::string> serverOptions{"--season-days", "3650"};
    if (const auto threads = option("--threads"))
        serverOptions.insert(serverOptions.end(), {"--threads", *threads});
    if (const auto lanes = option("--lanes"))
        serverOptions.insert(serverOptions.end(), {"--lanes", *lanes});
    const auto running = option("--server"), runningData = option("--data"), runningProcess = option("--pid");
    // The servers' store, for the bench's own server as for those running: the sign-ins read the mail that
    // it holds.
    if (const auto database = option("--database"))
        setenv("CORVANTA_DATABASE", database->c_str(), 1);

    const auto only = words.empty() ? std::string_view() : words[0];
    if (only == "script" && words.size() > 1) {
        WriteScripts(std::string(words[1]), words.size() > 2 ? std::stoi(std::string(words[2])) : 8);
        return 0;
    }
    if (words.size() > 1 && only == "logins")
        g_LoginThreads = std::clamp(std::stoi(std::string(words[1])), 1, kAccounts);
    if (only == "pacedresults")
        g_PacedRate = 2000;
    if (words.size() > 1 && (only == "pacedlogins" || only == "pacedcodes" || only == "pacedresults"))
        g_PacedRate = std::clamp(std::stoi(std::string(words[1])), kPacedThreads, 1'000'000);
    if (words.size() > 2 && only == "pacedcodes")
        g_PacedMinutes = std::clamp(std::stoi(std::string(words[2])), 1, 600);
    struct Case {
        std::string_view Name, What;
        void (*Measure)(const Target&, const Files::Path&);
        bool NeedsData = true, ReadsMemory = false;
    };
    const Case cases[] = {
        {"moves",
         "moves of real games at 48 four-seat tables at once, each durable and timed until all four seats "
         "have it",
         MeasureCompanionMoves, false},
        {"hubmoves", "the same moves by hub accounts, each with a bearer token", MeasureHubMoves},
        {"logins", "[N] 1,000 accounts calling LoginWithToken, N at a time (16)", MeasureLogins},
        {"pacedlogins", "[RATE] LoginWithToken falling due at RATE a second (5,000), timed from when due",
         MeasurePacedLogins},
        {"idle", "1,000 idle push sockets, 8 to an account: the server's memory", MeasureIdleSockets, false,
         true},
        {"games", "1,000 five-seat games against the computer, 60 moves into each: the server's memory",
         MeasureRunningGames, false, true},
        {"deaf", "2,000 push sockets that echo 60 kB messages and never read: the server's memory",
         MeasureDeafSockets, false, true},
        {"results", "100 games played to their end sending their results at once, in five rounds",
         MeasureSubmissions},
        {"pacedresults",
         "[RATE] the same lobbies' results falling due at RATE a second (2,000), timed from when due",
         MeasurePacedSubmissions},
        {"solo", "100 single-player five-seat games' results sent with their moves, one at a time",
         MeasureSoloResults},
        {"near", "the 10 rows around each of 100 accounts among 100,000 on one board", MeasureNearPlayer,
         true, true},
        {"browser", "pages of the game browser over 10,000 waiting lobbies", MeasureBrowser},
        {"codes", "requests for mailed codes with 100,000 requests and 17,999 mails stored",
         MeasureCodeRequests},
        {"pacedcodes",
         "[RATE [MINUTES]] devices asking for sign-in codes, due at RATE a second (5,000) for MINUTES (10)",
         MeasurePacedCodes},
        {"passwords", "moves and LoginWithToken while 32 connections send passwords", MeasurePasswordFlood},
        {"refused", "moves while 4 connections send moves that the rules refuse at a table of 300 moves",
         MeasureRefusedFlood, false},
        {"forgotten", "forgotten passwords for 1,000 known and 1,000 unknown addresses, in turn",
         MeasureForgottenPasswords},
        {"flooded",
         "consoles' remote-code checks and owners' resets while one network checks absent codes and 20 ask "
         "resets for unknown addresses",
         MeasureFloodedSignIns},
        {"ownpasswords",
         "an honest password sign-in while 48 connections sign a stranger in to his own account",
         MeasureOwnPasswordFlood},
        {"shared",
         "honest sign-ups, codes, resets and password sign-ins while one /48 and many networks flood",
         MeasureSharedAllowances},
        {"passwordfloods",
         "20 honest password sign-ins while 40 /16s x 2 connections send sign-ups and 48 /32s x 6 sign-ins",
         MeasurePasswordFloods},
        {"pagepasswords",
         "moves and LoginWithToken while 32 connections post wrong passwords to the confirmation page",
         MeasurePagePasswordFlood},
    };
    const auto known = std::ranges::find(cases, only, &Case::Name) != std::end(cases);
    if (only == "--help" || only == "-h" || (!only.empty() && !known)) {
        if (!only.empty() && !known && only != "--help" && only != "-h")
            fmt::print(stderr, "server_bench: there is no case {0}\n", only);
        fmt::print(
            "Usage: server_bench [CASE [ARGUMENTS]] [--threads N] [--lanes N] [--database URL] [--server "
            "URL[,URL...] "
            "[--data DIR] [--pid PID]]\n"
            "Starts corvanta-server on loopback and measures CASE, or every case in turn. --threads N\n"
            "and --lanes N go to the server, and --database postgresql://... puts its store there (as "
            "CORVANTA_DATABASE\n"
            "does). --server measures a server that is already running instead, or several that share one\n"
            "database, with the clients spread over them: the cases that sign in or store rows read and\n"
            "write the store, which --data names (the first server's data folder, whose key seals its\n"
            "mail) with --database for PostgreSQL, and those that weigh its memory need its process,\n"
            "--pid. Each case leaves its accounts and lobbies behind, so give each a fresh "
            "store.\n`server_bench script FILE [GAMES]` writes GAMES (8) real four-seat games' moves to FILE "
            "for\n"
            "bench/peer's load clients, and starts no server.\n\nCases:\n");
        for (const Case& entry : cases)
            fmt::print("  {0:<12} {1}\n", entry.Name, entry.What);
        return only == "--help" || only == "-h" ? 0 : 2;
    }
    for (const Case& entry : cases) {
        if (!only.empty() && only != entry.Name)
            continue;
        if (!running) {
            const TemporaryFolder data;
            const ServerProcess server(data.Path, 0, RLIM_INFINITY, serverOptions);
            entry.Measure(Target{{server.Url()}, server.Id()}, data.Path);
            continue;
        }
        if ((entry.NeedsData && !runningData) || (entry.ReadsMemory && !runningProcess)) {
            fmt::print(stderr, "server_bench: {0} against a running server needs{1}{2}\n", entry.Name,
                       entry.NeedsData && !runningData ? " --data DIR" : "",
                       entry.ReadsMemory && !runningProcess ? " --pid PID" : "");
            return 2;
        }
        entry.Measure(Target{Strings::Split(*running, ","), runningProcess ? std::stoi(*runningProcess) : 0},
                      runningData.value_or(""));
    }
}
