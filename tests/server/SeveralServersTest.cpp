#include "support/server/PostgresCluster.h"
#include "support/server/TestServer.h"
#include "support/server/Wire.h"

#include <gmock/gmock.h>

#include <csignal>
#include <future>
#include <thread>

namespace Corvanta {
namespace {

/// Two servers on one PostgreSQL database, as a community runs them behind one address.
struct SeveralServers : testing::Test {
    const std::string Store = PostgresCluster::Shared().NewDatabase();
    TestServer First{{.Database = Store}}, Second{{.Database = Store}};
};

int EventsOf(WirePlayer& player, const std::string& game) {
    return int(
        player.Call("RequestsGameEvents", {{"GameId", game}}).Parsed().at("GameEvents").as_array().size());
}

TEST_F(SeveralServers, AMoveTakenByOneIsTheOthersToo) {
    WirePlayer host(First.Url(), "host"), ann(Second.Url(), "ann");
    const std::string game = host.Create();
    EXPECT_EQ(ann.Join(game).Status, 200);
    EXPECT_EQ(ann.Submit(game, 0).Status, 200);
    EXPECT_EQ(host.Submit(game, 0).Outcome(), "ConflictingGameEventId");
    EXPECT_EQ(host.Submit(game, 1).Status, 200);
    EXPECT_EQ(EventsOf(ann, game), 2);
}

TEST_F(SeveralServers, MovesRacedThroughBothAreNumberedOnceEachWithNoGap) {
    constexpr int kMoves = 30;
    WirePlayer host(First.Url(), "host");
    const std::string game = host.Create();
    WirePlayer(Second.Url(), "ann").Join(game);
    // Each seat sends every move until one of the two has it: whoever loses hears of the conflict, never
    // of a failure.
    std::vector<std::string> outcomes[2];
    const auto race = [&](const std::string& url, const std::string& name, std::vector<std::string>& heard) {
        WirePlayer player(url, name);
        for (int move = 0; move < kMoves; ++move)
            heard.push_back(player.Submit(game, move).Outcome());
    };
    {
        std::jthread one(race, First.Url(), "host", std::ref(outcomes[0]));
        std::jthread other(race, Second.Url(), "ann", std::ref(outcomes[1]));
    }
    int taken = 0;
    for (const auto& heard : outcomes)
        for (const std::string& outcome : heard) {
            EXPECT_THAT(outcome, testing::AnyOf("200", "ConflictingGameEventId"));
            taken += outcome == "200";
        }
    EXPECT_EQ(taken, kMoves);
    EXPECT_EQ(EventsOf(host, game), kMoves);
}

/// Three servers on one database, with a player on each: the host on the first, Ann on the second and
/// Bob on the third, all three in one game.
struct ThreeServers : testing::Test {
    const std::string Store = PostgresCluster::Shared().NewDatabase();
    TestServer Servers[3]{TestServer{{.Database = Store}}, TestServer{{.Database = Store}},
                          TestServer{{.Database = Store}}};
    WirePlayer Host{Servers[0].Url(), "host"}, Ann{Servers[1].Url(), "ann"}, Bob{Servers[2].Url(), "bob"};
    const std::string Game = Host.Create();

    ThreeServers() {
        Ann.Join(Game);
        Bob.Join(Game);
    }

    /// The next push that is not an answer of the channel's own.
    static Json::Object NextPush(WireSocket& socket) {
        for (;;)
            if (auto message = socket.Receive();
                message.contains("WebsocketMessageType") || message["from"] == "group")
                return message;
    }
};

TEST_F(ThreeServers, MovesAndLobbyChangesReachSocketsOnEveryServerInOrder) {
    const auto ann = Ann.Listen(Game), bob = Bob.Listen(Game), host = Host.Listen(Game);
    constexpr int kMoves = 12;
    WirePlayer* seats[] = {&Host, &Ann, &Bob};
    for (int move = 0; move < kMoves; ++move)
        ASSERT_EQ(seats[move % 3]->Submit(Game, move).Status, 200);
    EXPECT_EQ(Bob.Call("LeavesLobby", {{"GameId", Game}}).Status, 200);

    for (WireSocket* socket : {ann.get(), bob.get(), host.get()}) {
        for (int move = 0; move < kMoves; ++move) {
            const auto push = NextPush(*socket);
            ASSERT_EQ(push.at("WebsocketMessageType"), "NetworkGameEvent");
            EXPECT_EQ(push.at("EventId"), move);
        }
        const auto lobby = NextPush(*socket);
        EXPECT_EQ(lobby.at("WebsocketMessageType"), "LobbyInfo");
        EXPECT_FALSE(lobby.at("UserData").as_object().contains(Bob.Id));
    }
    // Bob heard that last push and has left the group: the next move reaches only the others.
    ASSERT_EQ(Host.Submit(Game, kMoves).Status, 200);
    EXPECT_EQ(NextPush(*ann).at("EventId"), kMoves);
    EXPECT_THAT(bob->Drain(), testing::IsEmpty());
}

TEST_F(ThreeServers, ATicketOfOneServerOpensASocketOnAnotherOnceAndPresenceIsEveryServers) {
    const auto host = Host.Listen(Game);
    const std::string url = Ann.SocketUrl();
    std::string elsewhere = url;
    elsewhere.replace(elsewhere.find(Servers[1].Url().substr(7)), Servers[1].Url().size() - 7,
                      Servers[2].Url().substr(7));
    auto ann = std::make_unique<WireSocket>(elsewhere);
    EXPECT_ANY_THROW(WireSocket{url});
    ann->Send(Json::Serialize(Json::Object{{"type", "joinGroup"}, {"group", Game}}));
    ann->Drain();

    // Ann's socket is on the third server, her call reaches the second, and the first tells of it.
    EXPECT_EQ(Ann.Call("ConnectsToGame", {{"GameId", Game}, {"ConnectionId", "c"}}).Status, 200);
    EXPECT_EQ(NextPush(*host).at("PlayerConnectedToGame"), true);
    EXPECT_EQ(Host.Lobby("RequestsLobby", {{"GameId", Game}}).at("ConnectedPlayers"), Json::Array{Ann.Id});

    ann.reset();
    const auto update = NextPush(*host);
    EXPECT_EQ(update.at("WebsocketMessageType"), "PlayerConnectionToGameUpdated");
    EXPECT_EQ(update.at("PlayerConnectedToGame"), false);
    EXPECT_EQ(Bob.Lobby("RequestsLobby", {{"GameId", Game}}).at("ConnectedPlayers"), Json::Array());
}

TEST_F(ThreeServers, GroupMessagesCrossServersShortAndLongInOrder) {
    const auto ann = Ann.Listen(Game), bob = Bob.Listen(Game);
    const std::string longText(20'000, 'x');
    for (const std::string& data : {std::string("hi"), longText, std::string("bye")})
        ann->Send(Json::Serialize(
            Json::Object{{"type", "sendToGroup"}, {"group", Game}, {"noEcho", true}, {"data", data}}));
    for (const std::string& data : {std::string("hi"), longText, std::string("bye")}) {
        const auto message = NextPush(*bob);
        EXPECT_EQ(std::string(message.at("fromUserId").as_string()), Ann.Id);
        EXPECT_EQ(std::string(message.at("data").as_string()), data);
    }
    EXPECT_THAT(ann->Drain(), testing::IsEmpty());
}

TEST(SeveralServerProcesses, OneKilledMidGameLosesNoAcknowledgedMoveAndItsSocketsGoOnElsewhere) {
    const std::string store = PostgresCluster::Shared().NewDatabase();
    const TemporaryFolder folders[3];
    std::vector<std::unique_ptr<ServerProcess>> servers;
    for (const auto& folder : folders)
        servers.push_back(std::make_unique<ServerProcess>(folder.Path, 0, RLIM_INFINITY,
                                                          std::vector<std::string>{"--database", store}));
    WirePlayer host(servers[0]->Url(), "host"), bob(servers[2]->Url(), "bob");
    const std::string game = host.Create();
    const Json::Object thisGame{{"GameId", game}};
    WirePlayer(servers[1]->Url(), "ann").Join(game);
    bob.Join(game);
    auto annSocket = WirePlayer(servers[1]->Url(), "ann").Listen(game);
    EXPECT_EQ(WirePlayer(servers[1]->Url(), "ann")
                  .Call("ConnectsToGame", {{"GameId", game}, {"ConnectionId", "c"}})
                  .Status,
              200);
    const auto hostSocket = host.Listen(game);

    // Ann's moves go to the second server until it is killed under them.
    std::promise<void> someAcknowledged;
    int acknowledged = 0;
    std::jthread mover([&] {
        WirePlayer ann(servers[1]->Url(), "ann");
        try {
            for (int move = 0;; ++move) {
                if (ann.Submit(game, move).Status != 200)
                    return;
                if (++acknowledged == 5)
                    someAcknowledged.set_value();
            }
        } catch (const std::exception&) {
        }
    });
    someAcknowledged.get_future().wait();
    kill(servers[1]->Id(), SIGKILL);
    mover.join();

    // Every move that was answered is there, numbered with no gap, and the others go on.
    const auto events = host.Call("RequestsGameEvents", thisGame).Parsed().at("GameEvents").as_array();
    ASSERT_GE(int(events.size()), acknowledged);
    EXPECT_EQ(events.back().at("EventId").to_number<int>(), int(events.size()) - 1);
    const int next = int(events.size());
    ASSERT_EQ(bob.Submit(game, next).Status, 200);
    // The host's socket heard every move in order, the killed server's too.
    for (int move = 0; move <= next; ++move) {
        Json::Object push;
        do
            push = hostSocket->Receive();
        while (push["WebsocketMessageType"] != "NetworkGameEvent");
        EXPECT_EQ(push.at("EventId"), move);
    }

    // Ann's socket died with its server: she no longer counts as connected, once the database has seen
    // that server go.
    EXPECT_ANY_THROW(while (true) annSocket->Receive());
    Json::Value connected;
    for (int tries = 0; tries < 1000; ++tries)
        if ((connected = host.Lobby("RequestsLobby", thisGame).at("ConnectedPlayers")) == Json::Array())
            break;
    EXPECT_EQ(connected, Json::Array());

    // She reconnects to another server, catches up and hears what comes next.
    WirePlayer ann(servers[2]->Url(), "ann");
    annSocket = ann.Listen(game);
    EXPECT_EQ(ann.Call("RequestsGameEvents", thisGame).Parsed().at("GameEvents").as_array().size(),
              size_t(next + 1));
    ASSERT_EQ(host.Submit(game, next + 1).Status, 200);
    Json::Object push;
    do
        push = annSocket->Receive();
    while (push["WebsocketMessageType"] != "NetworkGameEvent");
    EXPECT_EQ(push.at("EventId"), next + 1);
}

} // namespace
} // namespace Corvanta
