#include "core/data/Lists.h"
#include "core/data/Strings.h"
#include "core/io/Files.h"
#include "support/server/TestServer.h"
#include "support/server/Wire.h"

#include <gmock/gmock.h>

#include <chrono>
#include <set>

namespace Corvanta {
namespace {

using Json::Object;

// The sanitizers' allocator keeps what is freed, so only a plain build can tell what goes back.
#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kCanTellResidentSize = false;
#else
constexpr bool kCanTellResidentSize = true;
#endif

int ResidentKilobytes() {
    return std::stoi(Strings::Split(Files::Read("/proc/self/status"), "VmRSS:").at(1));
}

void WaitUntilNoSocketIsLeft(const TestServer& server) {
    while (server.Usage().Sockets > 0)
        std::this_thread::yield();
}

TEST(Limits, SocketsThatNeverReadCannotTakeTheMemoryAndGiveItBack) {
    constexpr size_t kBound = 8 << 20;
    // Each echoes more than twice what one socket may hold to itself, 77 MB in all; the system buffers
    // a little of it.
    constexpr int kDeaf = 16, kRounds = 80;
    // One network thread: the process's resident size also counts what the allocator keeps in an arena of
    // each thread that touched the queues, which is not the queues' doing.
    const TestServer server(
        {.Limits = {.MaxQueuedPerSocket = 2 << 20, .MaxQueuedInAll = kBound}, .Threads = 1});
    const int residentBefore = ResidentKilobytes();
    {
        // Each deaf socket ends by telling the watcher, who also hears of it if it is dropped first.
        WirePlayer watcher(server.Url(), "watcher");
        const std::string signals = watcher.Create();
        const auto heard = watcher.Listen(signals);
        std::vector<std::unique_ptr<WirePlayer>> players;
        std::vector<std::unique_ptr<WireSocket>> sockets;
        std::vector<std::string> floods;
        for (int deaf = 0; deaf < kDeaf; ++deaf) {
            const auto& player = players.emplace_back(
                std::make_unique<WirePlayer>(server.Url(), fmt::format("deaf{0}", deaf)));
            const std::string game = player->Create();
            player->Join(signals);
            player->Call("ConnectsToGame", {{"GameId", signals}, {"ConnectionId", "c"}});
            auto& socket = sockets.emplace_back(player->Listen(game, 4096));
            socket->Send(Json::Serialize(Object{{"type", "joinGroup"}, {"group", signals}}));
            socket->Drain();
            floods.push_back(Json::Serialize(
                Object{{"type", "sendToGroup"}, {"group", game}, {"data", std::string(60'000, 'x')}}));
        }
        heard->Drain();

        for (int round = 0; round <= kRounds; ++round)
            for (int deaf = 0; deaf < kDeaf; ++deaf)
                try {
                    if (sockets[deaf])
                        sockets[deaf]->Send(round < kRounds ? floods[deaf]
                                                            : Json::Serialize(Object{{"type", "sendToGroup"},
                                                                                     {"group", signals},
                                                                                     {"noEcho", true},
                                                                                     {"data", "done"}}));
                } catch (const std::exception&) {
                    sockets[deaf].reset();
                }
        std::set<std::string> finished;
        int dropped = 0;
        while (Count(finished) < kDeaf) {
            auto message = heard->Receive();
            if (message["data"] == "done")
                finished.insert(std::string(message["fromUserId"].as_string()));
            else if (message["PlayerConnectedToGame"] == false && ++dropped)
                finished.insert(std::string(message["UserId"].as_string()));
        }
        EXPECT_GT(dropped, 0);
        EXPECT_LE(server.Usage().MostQueuedBytes, kBound);
    }
    WaitUntilNoSocketIsLeft(server);
    EXPECT_EQ(server.Usage().QueuedBytes, 0);
    if (kCanTellResidentSize)
        EXPECT_LT(ResidentKilobytes() - residentBefore, 16 << 10);
}

TEST(Limits, AnAccountsOldestSocketMakesRoomForItsNewest) {
    const TestServer server;
    WirePlayer ann(server.Url(), "ann");
    const std::string game = ann.Create();
    std::vector<std::unique_ptr<WireSocket>> sockets;
    for (int socket = 0; socket < Server::ListenerLimits().MaxSocketsPerAccount + 1; ++socket)
        sockets.push_back(ann.Listen(game));
    EXPECT_ANY_THROW(sockets.front()->Drain());
    EXPECT_NO_THROW(sockets.back()->Drain());
    EXPECT_NO_THROW(sockets[1]->Drain());
}

TEST(Limits, ARequestIsAnsweredAtOnceWhileIdleConnectionsHoldEveryDescriptor) {
    const TemporaryFolder folder;
    const ServerProcess server(folder.Path, 0, 256);
    std::vector<std::unique_ptr<WireClient>> idle;
    while (idle.size() < 300)
        idle.push_back(std::make_unique<WireClient>(server.Url()));

    const auto sent = std::chrono::steady_clock::now();
    WirePlayer ann(server.Url(), "ann");
    EXPECT_EQ(ann.Call("RequestsPublicLobbies").Status, 200);
    // It waited for an idle connection to time out before; in the bench it takes a few milliseconds.
    EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(2));
}

} // namespace
} // namespace Corvanta
