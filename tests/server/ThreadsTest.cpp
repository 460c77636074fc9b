#include "core/ScopeExit.h"
#include "server/http/Listener.h"
#include "support/server/TestServer.h"
#include "support/server/Wire.h"
#include "support/server/WireGame.h"

#include <gmock/gmock.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <thread>

namespace Corvanta {
namespace {

// Games played side by side on a server of several network threads: every seat hears every move, once and
// in order, and each request its own reply. Stopping then ends the connections that are still open.
TEST(Threads, GamesSideBySideHearEveryMoveInOrderAndStoppingEndsEveryConnection) {
    constexpr int kGames = 6, kSeats = 3, kMoves = 40;
    TestServer server({.Threads = 8});
    std::vector<std::unique_ptr<WirePlayer>> players;
    std::vector<std::unique_ptr<WireSocket>> sockets;
    std::vector<std::string> games;
    std::deque<WireGame> tables;
    for (int game = 0; game < kGames; ++game) {
        std::vector<WirePlayer*> seated;
        for (int seat = 0; seat < kSeats; ++seat)
            seated.push_back(players
                                 .emplace_back(std::make_unique<WirePlayer>(
                                     server.Url(), fmt::format("p{0}_{1}", game, seat)))
                                 .get());
        // Each game's moves are worked out before the games are played side by side.
        tables.emplace_back(seated, WireTable{.Seed = game + 1}).At(kMoves - 1);
        games.push_back(tables.back().Id());
        for (int seat = 0; seat < kSeats; ++seat)
            sockets.push_back(players[game * kSeats + seat]->Listen(games[game]));
    }
    // What the later sockets' opening told the earlier ones.
    for (const auto& socket : sockets)
        socket->Drain();

    std::vector<std::vector<std::string>> faults(kGames);
    {
        std::vector<std::jthread> running;
        for (int game = 0; game < kGames; ++game)
            running.emplace_back([&, game] {
                for (int move = 0; move < kMoves; ++move) {
                    if (const auto reply = tables[size_t(game)].Send(move); reply.Status != 200)
                        faults[game].push_back(fmt::format("move {0} refused", move));
                    for (int seat = 0; seat < kSeats; ++seat) {
                        auto pushed = sockets[game * kSeats + seat]->Receive();
                        if (pushed["WebsocketMessageType"] != "NetworkGameEvent" ||
                            pushed["GameId"] != games[game].c_str() || pushed["EventId"] != move)
                            faults[game].push_back(fmt::format("seat {0} heard {1} for move {2}", seat,
                                                               Json::Serialize(pushed), move));
                    }
                }
            });
    }
    for (const auto& ofGame : faults)
        EXPECT_THAT(ofGame, testing::IsEmpty());
    for (const auto& socket : sockets)
        EXPECT_THAT(socket->Drain(), testing::IsEmpty());

    // Sockets and idle keep-alive connections stay open while it stops.
    EXPECT_GE(server.Usage().Connections, kGames * kSeats * 2);
    server.Stop();
    for (const auto& socket : sockets)
        EXPECT_ANY_THROW(socket->ReceiveText());
}

/// How many threads of this process carry each name, once those of `expected` are as many as told there or
/// some seconds have gone: a thread names itself as it starts, which may come a little after the server
/// has answered.
std::map<std::string, int> ThreadNames(const std::map<std::string, int>& expected) {
    const auto names = [] {
        std::map<std::string, int> named;
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
            std::string name;
            std::getline(std::ifstream(task.path() / "comm"), name);
            ++named[name];
        }
        return named;
    };
    const auto isAsExpected = [&](const std::map<std::string, int>& named) {
        return std::ranges::all_of(expected, [&](const auto& entry) {
            return (named.contains(entry.first) ? named.at(entry.first) : 0) == entry.second;
        });
    };
    auto named = names();
    for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         !isAsExpected(named) && std::chrono::steady_clock::now() < deadline; named = names())
        std::this_thread::yield();
    return named;
}

// Each of the server's threads says what it is, as `top` and `perf` show it: each network loop's but the
// first (the caller's), each lane's, the handing one, and a household's syncing and packing threads, each
// named once, rather than every thread passing for the server or for the thread that started it.
TEST(Threads, EachThreadIsNamedForWhatItRuns) {
    TestServer server({.Threads = 4, .Lanes = 2}, TestServer::OnSqlite{});
    WirePlayer(server.Url(), "named").Create();
    const std::map<std::string, int> expected{{"network 1", 1}, {"network 2", 1}, {"network 3", 1},
                                              {"lane 0", 1},    {"lane 1", 1},    {"handing", 1}};
    const auto names = ThreadNames(expected);
    for (const auto& [name, count] : expected)
        EXPECT_EQ(names.contains(name) ? names.at(name) : 0, count) << name;
    EXPECT_FALSE(names.contains("network 4"));

    // A lane of its own file syncs it and packs its pushes on threads of its own.
    TestServer household({.Threads = 2}, TestServer::OnSqlite{});
    WirePlayer(household.Url(), "named").Create();
    const auto ofBoth = ThreadNames({{"lane 0", 2}, {"lane 1", 1}, {"syncing", 1}, {"packing", 1}});
    EXPECT_EQ(ofBoth.at("lane 0"), 2);
    EXPECT_EQ(ofBoth.at("syncing"), 1);
    EXPECT_EQ(ofBoth.at("packing"), 1);
}

// A websocket handler, each of an account of its own, that echoes each text back through the listener, and
// counts the handlers alive.
class EchoHandler : public Server::ISocketHandler {
public:
    explicit EchoHandler(std::atomic<int>& alive) : m_Alive(alive), m_Account(std::to_string(++m_Alive)) {}
    ~EchoHandler() override { --m_Alive; }

    const std::string& Account() const override { return m_Account; }
    void OnOpen(std::weak_ptr<Server::ISocket> socket) override {
        m_Socket = std::move(socket);
        Echo("open");
    }
    void OnText(std::string_view text) override { Echo(std::string(text)); }

private:
    void Echo(std::string text) {
        if (const auto socket = m_Socket.lock())
            socket->Send(std::make_shared<const std::string>(std::move(text)));
    }

    std::atomic<int>& m_Alive;
    std::weak_ptr<Server::ISocket> m_Socket;
    const std::string m_Account;
};

// The lanes' replies and pushes reach the network's threads through one handing thread: each socket, on
// whichever thread's loop it landed, hears what its lane sent it in the order sent, beside the others on two
// lanes. Stopping then runs what the lanes and loops still hold, such as each closed socket's handler to let
// go on its lane, before `Run` returns, however early a loop's own thread ended.
TEST(Threads, EachSocketHearsItsLaneInOrderAndStoppingLetsEveryHandlerGoBeforeRunReturns) {
    constexpr int kSockets = 12, kTexts = 30;
    std::atomic<int> alive = 0;
    Server::Router routes;
    routes.AddSocket("/multiplayer/echo",
                     {"", [&](const Server::Request&) { return std::make_unique<EchoHandler>(alive); }});
    Server::Listener listener("127.0.0.1", 0, {}, 4, 2);
    const auto dispatch = [&](const Server::Request& request, std::function<void(Server::Response)> reply) {
        routes.Answer(request, reply);
    };
    std::jthread running([&] { listener.Run({{&routes, dispatch}, {&routes, dispatch}}); });
    const ScopeExit stopped([&] { listener.Stop(); });

    std::vector<std::unique_ptr<WireSocket>> sockets;
    for (int index = 0; index < kSockets; ++index) {
        sockets.push_back(std::make_unique<WireSocket>(
            fmt::format("http://127.0.0.1:{0}/multiplayer/echo", listener.Port())));
        EXPECT_EQ(sockets.back()->ReceiveText(), "open");
    }
    for (int text = 0; text < kTexts; ++text)
        for (const auto& socket : sockets)
            socket->Send(std::to_string(text));
    for (int index = 0; index < kSockets; ++index)
        for (int text = 0; text < kTexts; ++text)
            ASSERT_EQ(sockets[size_t(index)]->ReceiveText(), std::to_string(text)) << "socket " << index;
    EXPECT_EQ(alive, kSockets);

    listener.Stop();
    running.join();
    EXPECT_EQ(alive, 0);
}

// What a route's reader makes of a request is made on the network thread that received it, so that the lane
// only serves: the handler takes it there, and what the reader threw is answered as if the handler had
// thrown it. A request that reaches the router unread, as a test's does, is read as it is answered.
TEST(Threads, ARequestIsReadWhereItArrivesAndServedOnItsLane) {
    Server::Router routes;
    std::mutex mutex;
    std::vector<std::string> readOn, servedOn;
    const auto threadName = [] {
        char name[32] = {};
        pthread_getname_np(pthread_self(), name, sizeof name);
        return std::string(name);
    };
    routes.AddRead(
        "POST", "/sum",
        [&](const Server::Request& request) {
            const std::lock_guard lock(mutex);
            readOn.push_back(threadName());
            return Json::Read<std::vector<int>>(request.Body);
        },
        [&](const Server::Request&, const Server::Reading& reading) {
            const auto& numbers = reading.As<std::vector<int>>();
            const std::lock_guard lock(mutex);
            servedOn.push_back(threadName());
            return Server::Response{.Body =
                                        std::to_string(std::accumulate(numbers.begin(), numbers.end(), 0))};
        });
    Server::Listener listener("127.0.0.1", 0, {}, 2, 1);
    std::jthread running([&] {
        listener.Run(
            {{&routes, [&](const Server::Request& request, std::function<void(Server::Response)> reply) {
                  routes.Answer(request, reply);
              }}});
    });
    const ScopeExit stopped([&] { listener.Stop(); });

    WireClient client(fmt::format("http://127.0.0.1:{0}", listener.Port()));
    EXPECT_EQ(client.Send("POST", "/sum", "[1, 2, 39]").Body, "42");
    const auto refused = client.Send("POST", "/sum", "[1, 2");
    EXPECT_EQ(refused.Status, 400);
    EXPECT_THAT(refused.Body, testing::HasSubstr("Message"));
    {
        const std::lock_guard lock(mutex);
        EXPECT_THAT(readOn, testing::ElementsAre(testing::Ne("lane 0"), testing::Ne("lane 0")));
        EXPECT_THAT(servedOn, testing::ElementsAre("lane 0"));
    }

    std::string answer;
    routes.Answer({.Method = "POST", .Path = "/sum", .Body = "[5]"},
                  [&](Server::Response response) { answer = response.Body; });
    EXPECT_EQ(answer, "5");
    const std::lock_guard lock(mutex);
    EXPECT_EQ(readOn.size(), 3u);
}

// A SQLite file takes one writer, and its lanes share it: a server on it runs the lanes asked for, as on
// PostgreSQL, and refuses as many more than it can run.
TEST(Threads, ASqliteServerRunsTheLanesAskedFor) {
    EXPECT_EQ(TestServer({.Lanes = 2}, TestServer::OnSqlite{}).Lanes(), 2);
    EXPECT_EQ(TestServer({}, TestServer::OnSqlite{}).Lanes(), 1);
    try {
        TestServer server({.Lanes = Server::Listener::kMaxLanes + 1}, TestServer::OnSqlite{});
        ADD_FAILURE() << "started";
    } catch (const std::invalid_argument& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("--lanes takes 1 to 16"));
    }
}

} // namespace
} // namespace Corvanta
