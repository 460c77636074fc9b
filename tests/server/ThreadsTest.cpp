#include "support/server/TestServer.h"
#include "support/server/Wire.h"

#include <gmock/gmock.h>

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
    for (int game = 0; game < kGames; ++game) {
        for (int seat = 0; seat < kSeats; ++seat)
            players.push_back(
                std::make_unique<WirePlayer>(server.Url(), fmt::format("p{0}_{1}", game, seat)));
        games.push_back(players[game * kSeats]->Create());
        for (int seat = 0; seat < kSeats; ++seat)
            players[game * kSeats + seat]->Join(games[game]);
        for (int seat = 0; seat < kSeats; ++seat)
            sockets.push_back(players[game * kSeats + seat]->Listen(games[game]));
    }
    // What the later sockets' opening told the earlier ones.
    for (const auto& socket : sockets)
        socket->Drain();

    std::vector<std::vector<std::string>> faults(kGames);
    {
        std::vector<std::jthread> tables;
        for (int game = 0; game < kGames; ++game)
            tables.emplace_back([&, game] {
                for (int move = 0; move < kMoves; ++move) {
                    if (const auto reply = players[game * kSeats + move % kSeats]->Submit(games[game], move);
                        reply.Status != 200)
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
