#include "support/server/PostgresCluster.h"
#include "support/server/TestServer.h"
#include "support/server/Wire.h"

#include <gmock/gmock.h>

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

} // namespace
} // namespace Corvanta
