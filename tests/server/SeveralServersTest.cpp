#include "core/data/Lists.h"
#include "core/time/Clock.h"
#include "rules/commands/CommandJson.h"
#include "rules/commands/Commands.h"
#include "rules/queries/TurnDeadlines.h"
#include "server/MovesAsRead.h"
#include "server/SpentParts.h"
#include "server/hub/Outbox.h"
#include "server/multiplayer/GameEvents.h"
#include "server/multiplayer/Lobby.h"
#include "server/multiplayer/Referee.h"
#include "server/storage/StoreNotices.h"
#include "server/storage/StoredJson.h"
#include "support/server/PostgresCluster.h"
#include "support/server/TestServer.h"
#include "support/server/Wire.h"
#include "support/server/WireGame.h"

#include <gmock/gmock.h>

#include <csignal>
#include <future>
#include <span>
#include <thread>

namespace Corvanta {
namespace {

/// Two servers on one PostgreSQL database, as a community runs them behind one address.
struct SeveralServers : testing::Test {
    const std::string Store = PostgresCluster::Shared().NewDatabase();
    TestServer First{{.Database = Store}}, Second{{.Database = Store}};
};

/// The set-up as a device writes it once the game has begun: whose turn it is.
Json::Value Turn(Json::Value setup, int turn) {
    setup.as_object()["CurrentPlayersTurnId"] = fmt::format("turn {0}", turn);
    return setup;
}

int EventsOf(WirePlayer& player, const std::string& game) {
    return int(
        player.Call("RequestsGameEvents", {{"GameId", game}}).Parsed().at("GameEvents").as_array().size());
}

TEST_F(SeveralServers, AMoveTakenByOneIsTheOthersToo) {
    WirePlayer host(First.Url(), "host"), ann(Second.Url(), "ann");
    WireGame table({&host, &ann});
    // Either player creates the game: another than the owner in their turn, once the owner's has not.
    Clock::Advance(TimeSpan::FromSeconds(5));
    EXPECT_EQ(table.Send(ann, 0, table.At(0).Data).Status, 200);
    EXPECT_EQ(table.Send(host, 0, table.At(0).Data).Outcome(), "ConflictingGameEventId");
    EXPECT_EQ(table.Send(1).Status, 200);
    EXPECT_EQ(EventsOf(ann, table.Id()), 2);
}

TEST_F(SeveralServers, MovesRacedThroughBothAreNumberedOnceEachWithNoGap) {
    constexpr int kMoves = 30;
    WirePlayer host(First.Url(), "host");
    // A game against the computer players, whose moves the host's device sends.
    WireGame table({&host}, {.Computers = 2});
    const std::string& game = table.Id();
    table.At(kMoves - 1);
    // Each server is sent every move until one of the two has it: whoever loses hears of the conflict,
    // never of a failure.
    std::vector<std::string> outcomes[2];
    const auto race = [&](const std::string& url, std::vector<std::string>& heard) {
        WirePlayer player(url, "host");
        for (int move = 0; move < kMoves; ++move)
            heard.push_back(table.Send(player, move, table.At(move).Data).Outcome());
    };
    {
        std::jthread one(race, First.Url(), std::ref(outcomes[0]));
        std::jthread other(race, Second.Url(), std::ref(outcomes[1]));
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

TEST_F(SeveralServers, OneRoomCodeAskedOfBothAtOnceGoesToOneLobby) {
    std::string codes[2];
    const auto create = [&](const std::string& url, const std::string& name, std::string& code) {
        code = WirePlayer(url, name)
                   .Lobby("CreatesLobby", {{"LobbyOwnerId", "COMPANION_APP_" + name},
                                           {"UserData", Json::Object{{"PlayerIdType", 6}}},
                                           {"LobbyData", Json::Object()},
                                           {"LobbyVisibility", 1},
                                           {"LobbyRoomCode", "212345"}})
                   .at("LobbyRoomCode")
                   .as_string();
    };
    {
        std::jthread first(create, First.Url(), "host", std::ref(codes[0]));
        std::jthread second(create, Second.Url(), "ann", std::ref(codes[1]));
    }
    EXPECT_THAT(codes, testing::Contains("212345"));
    EXPECT_NE(codes[0], codes[1]);
}

TEST(SeveralServersStarting, AtOnceOnAnEmptyStoreMakeItsTablesOnce) {
    const std::string store = PostgresCluster::Shared().NewDatabase();
    std::optional<TestServer> servers[3];
    {
        std::vector<std::jthread> starting;
        for (auto& server : servers)
            starting.emplace_back([&] { server.emplace(Server::ServerSettings{.Database = store}); });
    }
    WirePlayer host(servers[0]->Url(), "host");
    const std::string game = host.Create();
    EXPECT_EQ(WirePlayer(servers[2]->Url(), "ann").Join(game).Status, 200);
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

    /// A game of the three, each on a server of their own, that has begun, and its set-up.
    WireGame Table{{&Host, &Ann, &Bob}};
    const Json::Value Setup = Host.Lobby("RequestsLobby", {{"GameId", Table.Id()}}).at("LobbyData");

    /// What a device sends to hand Bob's seat, the seat in `seat`, to the computer, as a player of that type.
    Json::Object BobsSeatToTheComputer(int seat, int playerType) const {
        return {
            {"GameId", Table.Id()},
            {"UserId", Bob.Id},
            {"AiId", "AI_bob"},
            {"AiUserData",
             Json::Object{{"PlayerIdType", seat}, {"PlayerType", playerType}, {"ReplacedUserId", Bob.Id}}}};
    }

    /// The next push that is not an answer of the channel's own.
    static Json::Object NextPush(WireSocket& socket) {
        for (;;)
            if (auto message = socket.Receive();
                message.contains("WebsocketMessageType") || message["from"] == "group")
                return message;
    }

    /// What a dead server left untold comes at no socket while the clock stands, nor at the first look
    /// after it, which gives its notice time to come; the second look pushes it. A ping's answer comes after
    /// the look that a step made due.
    static void LookTwice(std::span<WireSocket* const> sockets) {
        for (WireSocket* socket : sockets)
            EXPECT_THAT(socket->Drain(), testing::IsEmpty());
        Clock::Advance(Server::StoreNotices::kLateEvery);
        for (WireSocket* socket : sockets)
            EXPECT_THAT(socket->Drain(), testing::IsEmpty());
        Clock::Advance(Server::StoreNotices::kLateEvery);
    }
};

/// A game id spelt with its `position`th character escaped: the same id to the server, another key to the
/// listener, which reads keys without parsing and so sends each spelling to a lane of its own hash.
std::string Spelt(const std::string& gameId, size_t position) {
    return gameId.substr(0, position) + fmt::format("\\u{0:04x}", int(gameId[position])) +
           gameId.substr(position + 1);
}

/// Every lane is a server of its own on the store, whichever store: on PostgreSQL by its notices, on SQLite
/// by the file's, which its lanes hear once their group is on disk.
void ExpectMovesThroughEveryLaneHeardInOneOrder(TestServer& server) {
    ASSERT_GT(server.Lanes(), 1);
    WirePlayer host(server.Url(), "host"), ann(server.Url(), "ann"), bob(server.Url(), "bob");
    WireGame table({&host, &ann, &bob});
    const std::string& game = table.Id();
    // Each socket's upgrade goes to the next lane in turn, as does the call for its ticket.
    std::vector<std::unique_ptr<WireSocket>> sockets;
    for (WirePlayer* player : {&host, &ann, &bob, &host, &ann, &bob})
        sockets.push_back(player->Listen(game));

    constexpr int kMoves = 12;
    const Json::Value setup = host.Lobby("RequestsLobby", {{"GameId", game}}).at("LobbyData");
    for (int move = 0; move < kMoves; ++move) {
        WirePlayer& seat = *table.At(move).Sender;
        const Json::Object event{{"GameId", game},
                                 {"TimestampUtc", Json::ToValue(table.At(move).Time)},
                                 {"UserId", seat.Id},
                                 {"Data", table.At(move).Data},
                                 {"EventId", move}};
        std::string body = Json::Serialize(Json::Object{{"UserId", seat.Id}, {"GameEvent", event}});
        const std::string named = "\"GameId\":\"" + game + "\"";
        body.replace(body.find(named), named.size(),
                     "\"GameId\":\"" + Spelt(game, size_t(move) % game.size()) + "\"");
        ASSERT_EQ(seat.Send("POST", "/multiplayer/PlayerSubmitsGameEventV2", body).Status, 200) << body;
        if (move == kMoves / 2)
            host.Lobby("UpdatesLobbyData", {{"GameId", game}, {"LobbyData", Turn(setup, move)}});
    }

    constexpr size_t kSockets = 6;
    ASSERT_EQ(sockets.size(), kSockets);
    std::vector<std::string> heard[kSockets];
    for (size_t socket = 0; socket < kSockets; ++socket)
        for (int push = 0; push < kMoves + 1; ++push) {
            const auto message = ThreeServers::NextPush(*sockets[socket]);
            heard[socket].push_back(
                std::string(message.at("WebsocketMessageType").as_string()) +
                (message.contains("EventId") ? Json::Serialize(message.at("EventId")) : ""));
        }
    for (int move = 0; move < kMoves; ++move)
        EXPECT_EQ(heard[0][size_t(move + (move > kMoves / 2 ? 1 : 0))],
                  "NetworkGameEvent" + std::to_string(move));
    EXPECT_EQ(heard[0][kMoves / 2 + 1], "LobbyInfo");
    for (const auto& other : heard)
        EXPECT_EQ(other, heard[0]);
    EXPECT_EQ(EventsOf(bob, game), kMoves);
}

TEST(OneServersLanes, MovesMadeThroughDifferentLanesReachEverySocketInTheSameOrder) {
    TestServer server{{.Database = PostgresCluster::Shared().NewDatabase()}};
    ExpectMovesThroughEveryLaneHeardInOneOrder(server);
}

TEST(OneServersLanes, OnSqliteMovesMadeThroughDifferentLanesReachEverySocketInTheSameOrder) {
    TestServer server{{.Lanes = kTestLanes}, TestServer::OnSqlite{}};
    ExpectMovesThroughEveryLaneHeardInOneOrder(server);
}

TEST_F(ThreeServers, MovesAndLobbyChangesReachSocketsOnEveryServerInOrder) {
    const std::string& game = Table.Id();
    const auto ann = Ann.Listen(game), bob = Bob.Listen(game), host = Host.Listen(game);
    constexpr int kMoves = 12;
    for (int move = 0; move < kMoves; ++move)
        ASSERT_EQ(Table.Send(move).Status, 200);
    // Bob hands his seat to the computer and leaves the table.
    EXPECT_EQ(Bob.Call("LeavesGameAndReplaceWithAi", BobsSeatToTheComputer(3, 2)).Status, 200);
    Table.HandOver(PlayerIdType::Player3);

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
    ASSERT_EQ(Table.Send(kMoves).Status, 200);
    EXPECT_EQ(NextPush(*ann).at("EventId"), kMoves);
    EXPECT_THAT(bob->Drain(), testing::IsEmpty());
}

// Every server holds the game's creation to its lobby as it started and to the devices' round robin, a
// hand-over to its seat, and a move to its size and to its caller as its sender, whichever server took the
// start and the moves before.
TEST_F(ThreeServers, EveryServerHoldsTheCreationTheHandOverAndTheSenderToTheLobbyAndTheCaller) {
    const std::string& game = Table.Id();
    const WireGame::Move& honest = Table.At(0);
    auto creation = std::dynamic_pointer_cast<CreateGameCommand>(CommandJson::Read(honest.Data));
    creation->m_LobbyData->LobbyRoomData.TimerMode = GameSpeed::Blitz;
    const std::string blitz = CommandJson::Write(*creation);
    const auto at = [&](int server, const char* name) { return WirePlayer(Servers[server].Url(), name); };
    const auto senderOf = [&](const WireGame::Move& move) {
        return move.Sender == &Host ? "host" : move.Sender == &Ann ? "ann" : "bob";
    };
    for (int server = 0; server < 3; ++server) {
        WirePlayer host = at(server, "host"), ann = at(server, "ann");
        EXPECT_EQ(Table.Send(ann, 0, honest.Data).Outcome(), "ConflictingGameEventId") << server;
        EXPECT_EQ(Table.Send(host, 0, blitz).Status, 400) << server;
    }
    Clock::Advance(TimeSpan::FromSeconds(5));
    for (int server = 0; server < 3; ++server) {
        WirePlayer ann = at(server, "ann");
        EXPECT_EQ(Table.Send(ann, 0, blitz).Status, 400) << server;
    }
    WirePlayer annElsewhere = at(2, "ann");
    ASSERT_EQ(Table.Send(annElsewhere, 0, honest.Data).Status, 200);

    const WireGame::Move& move = Table.At(1);
    const std::string fat = move.Data.substr(0, move.Data.size() - 1) + R"(,"x":")" +
                            std::string(Server::GameEvents::kMaxMoveSize, 'x') + "\"}";
    const Json::Object toAnotherSeat = BobsSeatToTheComputer(1, 2);
    for (int server = 0; server < 3; ++server) {
        WirePlayer host = at(server, "host"), sender = at(server, senderOf(move));
        EXPECT_EQ(host.Call("LeavesGameAndReplaceWithAi", toAnotherSeat).Status, 400) << server;
        EXPECT_EQ(Table.Send(sender, 1, fat).Status, 400) << server;
    }
    EXPECT_EQ(EventsOf(Host, game), 1);
    // Sent in another's place under another's name, the move is stored as its caller's.
    WirePlayer sender = at(1, senderOf(move));
    ASSERT_EQ(sender
                  .Call("SubmitsGameEventForAnotherPlayer",
                        {{"SubmitterUserId", sender.Id},
                         {"GameEvent", WireEvent(game, move.Time, "stranger", move.Data, 1)}})
                  .Status,
              200);
    const auto stored = at(0, "bob").Call("RequestsGameEvents", {{"GameId", game}}).Parsed();
    EXPECT_EQ(stored.at("GameEvents").as_array().at(1).at("UserId"), Json::Value(sender.Id));
}

// Every server holds a move in another person's seat to the game's flow: the owner plays only the computer
// players' seats at a table that is not a phones' table, and an overdue seat gets only its timer's move.
TEST_F(ThreeServers, EveryServerTakesInAnotherPersonsSeatOnlyTheTimersMoveOnceItIsDue) {
    WireGame timed({&Host, &Ann, &Bob}, {.Speed = GameSpeed::Relaxed});
    const int next = timed.PlayUntil(0, [](const GameState& state) {
        return state.GamePhase == GamePhaseType::Turn && state.CurrentPlayer() != PlayerIdType::Player1 &&
               state.GameCommandsHistory().back().GameCommand->Name() == "TurnStartCommand";
    });
    const GameState& state = timed.State();
    const PlayerIdType seat = state.CurrentPlayer();
    DrawTrainCardFromDeckCommand draw(seat, state.TrainCardDeck.PeekTopCard(),
                                      Count(state.Player(seat).TrainCards));
    draw.m_ForcedMove = true;
    DrawDestinationTicketsCommand tickets(seat);
    tickets.m_ForcedMove = true;
    const TimeSpan allowance = TurnDeadlines::Decision(state, seat) - state.GetTurnStartTimestamp();
    for (int server = 0; server < 3; ++server) {
        WirePlayer host(Servers[server].Url(), "host");
        EXPECT_EQ(timed.Send(host, next, CommandJson::Write(draw)).Status, 400) << server;
    }
    Clock::Advance(allowance + TimeSpan::FromSeconds(1));
    for (int server = 0; server < 3; ++server) {
        WirePlayer host(Servers[server].Url(), "host");
        EXPECT_EQ(timed.Send(host, next, CommandJson::Write(tickets), true).Status, 400) << server;
    }
    EXPECT_EQ(EventsOf(Host, timed.Id()), next);
    WirePlayer hostElsewhere(Servers[1].Url(), "host");
    EXPECT_EQ(timed.Send(hostElsewhere, next, CommandJson::Write(draw), true).Status, 200);
}

// Every server takes for a seat overdue with drawn tickets the countdown's choice alone, whichever server
// took the draw.
TEST_F(ThreeServers, EveryServerKeepsForAnOverdueSeatTheCountdownsTicket) {
    WirePlayer host0(Servers[0].Url(), "host"), host1(Servers[1].Url(), "host"),
        host2(Servers[2].Url(), "host");
    WireGame timed({&Host, &Ann, &Bob}, {.Speed = GameSpeed::Relaxed, .Seed = 3});
    ExpectTheCountdownsTicketTakenForAnOverdueSeat(timed, {&host0, &host1, &host2});
}

// Each server referees a game from its rows, whichever servers took the moves before: a forged move is
// refused by every server that it reaches, with nothing stored and nobody told, and the real one is taken.
TEST_F(ThreeServers, EveryServerRefusesAForgedMoveWhicheverServersTookTheMovesBefore) {
    const std::string& game = Table.Id();
    const int next = Table.PlayUntil(0, [](const GameState& state) {
        return state.GamePhase == GamePhaseType::Turn &&
               state.GameCommandsHistory().back().GameCommand->Name() == "TurnStartCommand";
    });
    const auto sockets =
        Transform(std::vector{&Host, &Ann, &Bob}, [&](WirePlayer* player) { return player->Listen(game); });
    const PlayerIdType seat = Table.State().CurrentPlayer();
    const std::string& mover = Table.PlayerAt(seat).Id;
    const std::string draw = Table.At(next).Data;
    for (int server = 0; server < 3; ++server)
        for (const char* name : {"host", "ann", "bob"}) {
            WirePlayer forger(Servers[server].Url(), name);
            if (forger.Id == mover) {
                EXPECT_EQ(Table.Send(forger, next - 1, draw).Outcome(), "ConflictingGameEventId");
                EXPECT_EQ(Table.Send(forger, next + 1, draw).Outcome(), "ConflictingGameEventId");
                continue;
            }
            EXPECT_EQ(Table.Send(forger, next, draw).Status, 400) << name << " on server " << server;
            EXPECT_EQ(Table.Send(forger, next, draw, true).Outcome(), "ConflictingGameEventId") << name;
        }
    for (const auto& socket : sockets)
        EXPECT_THAT(socket->Drain(), testing::IsEmpty());
    EXPECT_EQ(EventsOf(Host, game), next);
    WirePlayer moverElsewhere(Servers[(int(seat) + 1) % 3].Url(), mover == Host.Id  ? "host"
                                                                  : mover == Ann.Id ? "ann"
                                                                                    : "bob");
    EXPECT_EQ(Table.Send(moverElsewhere, next, draw).Status, 200);
    EXPECT_EQ(EventsOf(Bob, game), next + 1);
}

// Every server keeps the game that its stored moves give, whichever server took them: a seat handed to the
// computer before the play, through one server, is waited for by none, and every server takes the devices'
// moves to the game's end, and no turn started twice.
TEST_F(ThreeServers, EveryServerPlaysTheStoredMovesOfAGameWithASeatHandedOverAndStartsNoTurnTwice) {
    const std::string& game = Table.Id();
    ASSERT_EQ(Table.Send(0).Status, 200);
    ASSERT_EQ(Ann.Call("LeavesGameAndReplaceWithAi", BobsSeatToTheComputer(3, 3)).Status, 200);
    Table.HandOver(PlayerIdType::Player3);
    const int next = Table.PlayOn([](const GameState& state) {
        return state.GamePhase == GamePhaseType::Turn &&
               state.GameCommandsHistory().back().GameCommand->Name() == "TurnStartCommand";
    });
    const GameState& state = Table.State();
    const std::string again = CommandJson::Write(TurnStartCommand(state.CurrentPlayer(), Clock::UtcNow()));
    // The owner's device sends the computer player's moves.
    const char* mover = state.CurrentPlayer() == PlayerIdType::Player2 ? "ann" : "host";
    for (int server = 0; server < 3; ++server) {
        WirePlayer sender(Servers[server].Url(), mover);
        EXPECT_EQ(Table.Send(sender, next, again).Outcome(), "ConflictingGameEventId") << server;
    }
    EXPECT_EQ(EventsOf(Host, game), next);
    Table.PlayOn([](const GameState& played) { return played.IsGameOver; });
    EXPECT_EQ(Ann.Call("FinishesGame", {{"GameId", game}}).Status, 200);
}

// Every server stores no move that leaves the game as it was, and counts each party's part of the game's
// bound from the rows, whichever servers took the moves: the owner's records, sent through each server in
// turn, fill the table's part and no more, and every server then refuses the next while the seats play on.
TEST_F(ThreeServers, EveryServerStoresNoMoveThatChangesNothingAndCountsEachPartAlike) {
    const std::string& game = Table.Id();
    int next = Table.PlayUntil(0, [](const GameState& state) {
        return state.GamePhase == GamePhaseType::Turn &&
               state.GameCommandsHistory().back().GameCommand->Name() == "TurnStartCommand";
    });
    std::string readiness;
    for (int move = 0; readiness.empty(); ++move)
        if (Table.At(move).Sender == &Bob &&
            Table.At(move).Data.find("InitialTurnStart") != std::string::npos)
            readiness = Table.At(move).Data;
    for (int server = 0; server < 3; ++server) {
        WirePlayer bob(Servers[server].Url(), "bob");
        EXPECT_EQ(Table.Send(bob, next, readiness).Outcome(), "ConflictingGameEventId") << server;
    }
    EXPECT_EQ(EventsOf(Host, game), next);

    LobbyUserData record = *Table.State().LobbyData->UserData.Find(Bob.Id);
    const int firstRecord = next;
    for (;; ++next) {
        WirePlayer host(Servers[size_t(next) % 3].Url(), "host");
        record.LastProcessedEventId = next;
        if (Table.Send(host, next, CommandJson::Write(UpdatePlayerStatusCommand(record))).Status != 200)
            break;
    }
    EXPECT_EQ(next - firstRecord, int(Server::Referee::kPartMoves));
    record.LastProcessedEventId = -1;
    for (int server = 0; server < 3; ++server) {
        WirePlayer host(Servers[server].Url(), "host");
        const WireReply reply = Table.Send(host, next, CommandJson::Write(UpdatePlayerStatusCommand(record)));
        EXPECT_EQ(reply.Status, 400) << server;
        EXPECT_THAT(reply.Body, testing::HasSubstr("spent its part")) << server;
    }
    ASSERT_EQ(Table.Follow(), next);
    EXPECT_GT(Table.PlayOn([](const GameState& state) { return state.TurnStartCount > 6; }), next);
}

// Whatever a sender adds to a move, every server stores the rules' own writing of the move that they read.
TEST_F(ThreeServers, EveryServerStoresEachMoveAsTheRulesReadItWhateverItsSenderAdds) {
    WirePlayer ann(Servers[0].Url(), "ann5"), bob(Servers[1].Url(), "bob5"), cid(Servers[2].Url(), "cid5"),
        dee(Servers[0].Url(), "dee5"), eve(Servers[1].Url(), "eve5");
    ExpectEveryMoveStoredAsTheRulesReadIt({&ann, &bob, &cid, &dee, &eve});
}

// What others make for a seat is charged to nothing of its own part, whichever server takes it.
TEST_F(ThreeServers, EveryServerChargesTheMovesMadeForASeatToNothingOfItsOwn) {
    WirePlayer ann(Servers[1].Url(), "ann2"), bob(Servers[2].Url(), "bob2");
    ExpectMovesMadeForASeatChargedToNothingOfItsOwn(Servers[0].Store(), ann, bob);
}

// Every server takes a phones' victory screen once from the reserve, and answers it again as a move made.
TEST_F(ThreeServers, EveryServerShowsAPhonesVictoryScreenOnceFromTheReserve) {
    WirePlayer screen(Servers[0].Url(), "screen"), ann(Servers[1].Url(), "ann3"),
        bob(Servers[2].Url(), "bob3");
    ExpectTheVictoryScreenShownOnceFromTheReserve({&screen, &ann, &bob});
}

// Every server holds the times that a move names to when it received it: a turn's start named late, a move
// named early and one named late by a clock that runs ahead are stored with the server's time, whichever
// server the seat's device reaches.
TEST_F(ThreeServers, EveryServerHoldsTheTimesThatMovesNameToWhenItReceivedThem) {
    const auto nameOf = [&](const WirePlayer* player) {
        return player == &Host ? "host" : player == &Ann ? "ann" : "bob";
    };
    int next = 0;
    for (int server = 0; server < 3; ++server) {
        next = Table.PlayUntil(next, [](const GameState& state) {
            return state.GamePhase == GamePhaseType::Turn &&
                   !state.IsReadyToPlay.GetData(state.CurrentPlayer());
        });
        for (const TimeSpan offset :
             {TimeSpan::FromSeconds(4.9), TimeSpan::FromSeconds(-4.9), TimeSpan::FromSeconds(3)}) {
            const WireGame::Move& move = Table.At(next);
            auto command = CommandJson::Read(move.Data);
            const DateTime now = Clock::UtcNow(), named = now + offset;
            if (auto* start = dynamic_cast<TurnStartCommand*>(command.get()))
                start->m_CommandTime = named;
            WirePlayer sender(Servers[(server + (offset < TimeSpan() ? 1 : 0)) % 3].Url(),
                              nameOf(move.Sender));
            const auto reply = sender.Call("SubmitsGameEventV2",
                                           {{"GameEvent", WireEvent(Table.Id(), named, sender.Id,
                                                                    CommandJson::Write(*command), next++)}});
            ASSERT_EQ(reply.Status, 200) << reply.Body;
            EXPECT_EQ(Json::FromValue<DateTime>(reply.Parsed().at("GameEvent").at("TimestampUtc")), now)
                << server << ", " << offset.TotalSeconds();
        }
    }
}

// Every server holds a lobby's records to the bounds of a move's, and hands the owner over before the
// creation only once she would be away, whichever server took the start.
TEST_F(ThreeServers, EveryServerBoundsALobbysRecordsAndWaitsForTheOwnersCreation) {
    const std::string waiting = Host.Create();
    const Json::Object longName{{"PlayerIdType", 2}, {"DisplayName", std::string(100, 'n')}};
    for (int server = 0; server < 3; ++server) {
        WirePlayer ann(Servers[server].Url(), "ann"), host(Servers[server].Url(), "host");
        EXPECT_EQ(ann.Join(waiting, {{"UserData", longName}}).Status, 400) << server;
        const WireReply computer =
            host.Join(waiting, {{"UserId", "AI_" + std::string(62, 'c')},
                                {"UserData", Json::Object{{"PlayerIdType", 3}, {"PlayerType", 2}}}});
        EXPECT_EQ(computer.Status, 400) << server;
        EXPECT_THAT(computer.Body, testing::HasSubstr("id is at most 64")) << server;
    }
    const Json::Object handOver{
        {"GameId", Table.Id()},
        {"UserId", Host.Id},
        {"AiId", "AI_host"},
        {"AiUserData", Json::Object{{"PlayerIdType", 1}, {"PlayerType", 2}, {"ReplacedUserId", Host.Id}}}};
    for (int server = 0; server < 3; ++server) {
        WirePlayer ann(Servers[server].Url(), "ann");
        EXPECT_EQ(ann.Call("LeavesGameAndReplaceWithAi", handOver).Status, 400) << server;
    }
    Clock::Advance(Server::kCreationDelay);
    for (int server = 0; server < 3; ++server) {
        Json::Object longId = handOver;
        longId["AiId"] = "AI_" + std::string(62, 'h');
        const WireReply reply =
            WirePlayer(Servers[server].Url(), "bob").Call("LeavesGameAndReplaceWithAi", longId);
        EXPECT_EQ(reply.Status, 400) << server;
        EXPECT_THAT(reply.Body, testing::HasSubstr("id is at most 64")) << server;
    }
    WirePlayer bobElsewhere(Servers[0].Url(), "bob");
    EXPECT_EQ(bobElsewhere.Call("LeavesGameAndReplaceWithAi", handOver).Status, 200);
}

// Nobody is away from a game that its moves have ended, on any server: another's hand-over then is refused by
// each, and a player's own resignation is answered with the seats as they played.
TEST_F(ThreeServers, EveryServerRefusesAHandOverOnceTheMovesHaveEndedTheGame) {
    Table.PlayUntil(0, [](const GameState& state) { return state.IsGameOver; });
    const Json::Value seats = Host.Lobby("RequestsLobby", {{"GameId", Table.Id()}}).at("UserData");
    for (int server = 0; server < 3; ++server) {
        WirePlayer host(Servers[server].Url(), "host"), bob(Servers[server].Url(), "bob");
        EXPECT_EQ(host.Call("LeavesGameAndReplaceWithAi", BobsSeatToTheComputer(3, 2)).Status, 400) << server;
        const WireReply resigned = bob.Call("LeavesGameAndReplaceWithAi", BobsSeatToTheComputer(3, 2));
        EXPECT_EQ(resigned.Status, 200) << server << ": his own resignation, as the game ended";
        EXPECT_EQ(resigned.Parsed().at("LobbyInfo").at("UserData"), seats) << server;
    }
    EXPECT_EQ(Ann.Lobby("FinishesGame", {{"GameId", Table.Id()}}).at("LobbyState"), 2);
}

// Each commit's notice goes after it, while the lobby is still held, so the next writer of the lobby tells
// of its change after this one, whichever server each reached.
TEST_F(ThreeServers, MovesRacedThroughEveryServerWithLobbyChangesAmongThemReachEverySocketInOneOrder) {
    const std::string& game = Table.Id();
    std::vector<std::unique_ptr<WireSocket>> sockets;
    for (WirePlayer* player : {&Host, &Ann, &Bob, &Host, &Ann, &Bob})
        sockets.push_back(player->Listen(game));
    constexpr int kMoves = 30, kChanges = 6;
    Table.At(kMoves - 1);
    std::atomic<int> taken = 0;
    // Every server is sent every move, by its player, until one of the three has it.
    const auto race = [&](const std::string& url) {
        std::map<std::string, WirePlayer> players;
        for (const char* name : {"host", "ann", "bob"}) {
            WirePlayer player(url, name);
            players.try_emplace(player.Id, url, name);
        }
        for (int move = 0; move < kMoves; ++move) {
            WirePlayer& sender = players.at(Table.At(move).Sender->Id);
            const std::string outcome = Table.Send(sender, move, Table.At(move).Data).Outcome();
            EXPECT_THAT(outcome, testing::AnyOf("200", "ConflictingGameEventId"));
            taken += outcome == "200";
        }
    };
    {
        const std::jthread seats[] = {std::jthread(race, Servers[0].Url()),
                                      std::jthread(race, Servers[1].Url()),
                                      std::jthread(race, Servers[2].Url())};
        WirePlayer host(Servers[1].Url(), "host");
        for (int change = 0; change < kChanges; ++change)
            host.Lobby("UpdatesLobbyData", {{"GameId", game}, {"LobbyData", Turn(Setup, change)}});
    }
    ASSERT_EQ(taken, kMoves);

    std::vector<std::vector<std::string>> heard;
    for (const auto& socket : sockets) {
        std::vector<std::string> pushes, moves, changes;
        for (int push = 0; push < kMoves + kChanges; ++push) {
            const auto message = NextPush(*socket);
            const bool isMove = message.at("WebsocketMessageType") == "NetworkGameEvent";
            pushes.push_back(Json::Serialize(isMove ? message.at("EventId")
                                                    : message.at("LobbyData").at("CurrentPlayersTurnId")));
            (isMove ? moves : changes).push_back(pushes.back());
        }
        EXPECT_THAT(socket->Drain(), testing::IsEmpty());
        // Each in its own order, and the two interleaved alike on every socket.
        for (int move = 0; move < kMoves; ++move)
            EXPECT_EQ(moves.at(size_t(move)), std::to_string(move));
        for (int change = 0; change < kChanges; ++change)
            EXPECT_EQ(changes.at(size_t(change)), fmt::format("\"turn {0}\"", change));
        heard.push_back(std::move(pushes));
    }
    for (const auto& pushes : heard)
        EXPECT_EQ(pushes, heard.front());
}

// A server that dies between a move's commit and its notice tells nobody of the move: the others find it
// in the rows, at their second look after it, half a second by the clock.
TEST_F(ThreeServers, AMoveCommittedWithoutItsNoticeIsPushedByEveryServerWithinASecond) {
    const std::string& game = Table.Id();
    const auto host = Host.Listen(game), ann = Ann.Listen(game), bob = Bob.Listen(game);
    WireSocket* sockets[] = {host.get(), ann.get(), bob.get()};
    ASSERT_EQ(Table.Send(0).Status, 200);
    for (WireSocket* socket : sockets)
        ASSERT_EQ(NextPush(*socket).at("EventId"), 0);
    {
        // What the dead server left: the move's row, and no notice.
        Server::Database database(Servers[0].Store(), {});
        auto event = Json::Read<NetworkGameEvent>(
            database.Read("SELECT json FROM game_events WHERE game_id = ?", {game}).at(0));
        event.EventId = 1;
        event.UserId = Table.At(1).Sender->Id;
        event.Data = Table.At(1).Data;
        database.BeginRequest();
        database.Write("INSERT INTO game_events VALUES (?, ?, ?)",
                       {game, int64_t(1), Server::StoredJson::Write(event)});
        ASSERT_EQ(database.EndRequest(), Server::Database::RequestEnd::Kept);
    }
    LookTwice(sockets);
    for (WireSocket* socket : sockets)
        EXPECT_EQ(NextPush(*socket).at("EventId"), 1);
    // Pushed once, and the game goes on.
    ASSERT_EQ(Table.Send(2).Status, 200);
    for (WireSocket* socket : sockets) {
        EXPECT_EQ(NextPush(*socket).at("EventId"), 2);
        EXPECT_THAT(socket->Drain(), testing::IsEmpty());
    }
}

// So is a change of the lobby, which every server finds counted in the rows.
TEST_F(ThreeServers, ALobbyChangeCommittedWithoutItsNoticeIsPushedByEveryServerWithinASecond) {
    const auto host = Host.Listen(Game), ann = Ann.Listen(Game), bob = Bob.Listen(Game);
    WireSocket* sockets[] = {host.get(), ann.get(), bob.get()};
    Host.Lobby("UpdatesLobbyData", {{"GameId", Game}, {"LobbyData", Json::Object{{"Change", 0}}}});
    for (WireSocket* socket : sockets)
        ASSERT_EQ(Json::Serialize(NextPush(*socket).at("LobbyData")), R"({"Change":0})");
    {
        Server::Database database(Servers[0].Store(), {});
        auto lobby = Json::Read<Server::Lobby>(
            database.Read("SELECT json FROM lobbies WHERE game_id = ?", {Game}).at(0));
        lobby.Info.LobbyData = Json::Object{{"Change", 1}};
        database.BeginRequest();
        database.Write("UPDATE lobbies SET json = ? WHERE game_id = ?",
                       {Server::StoredJson::Write(lobby), Game});
        database.Write("UPDATE lobby_changes SET number = number + 1 WHERE game_id = ?", {Game});
        ASSERT_EQ(database.EndRequest(), Server::Database::RequestEnd::Kept);
    }
    LookTwice(sockets);
    for (WireSocket* socket : sockets)
        EXPECT_EQ(Json::Serialize(NextPush(*socket).at("LobbyData")), R"({"Change":1})");
    // Pushed once: the next change is heard by its notice, and nothing comes again at the next looks.
    Host.Lobby("UpdatesLobbyData", {{"GameId", Game}, {"LobbyData", Json::Object{{"Change", 2}}}});
    for (WireSocket* socket : sockets)
        EXPECT_EQ(Json::Serialize(NextPush(*socket).at("LobbyData")), R"({"Change":2})");
    for (int look = 0; look < 2; ++look) {
        Clock::Advance(Server::StoreNotices::kLateEvery);
        for (WireSocket* socket : sockets)
            EXPECT_THAT(socket->Drain(), testing::IsEmpty());
    }
}

TEST_F(ThreeServers, AWholeGameWithASeatOnEachServerIsHeardTheSameByAll) {
    const std::string& game = Table.Id();
    const auto host = Host.Listen(game), ann = Ann.Listen(game), bob = Bob.Listen(game);
    const int moves = Table.PlayUntil(0, [](const GameState& state) { return state.IsGameOver; });
    Bob.Lobby("FinishesGame", {{"GameId", game}});

    std::vector<std::string> heard[3];
    WireSocket* sockets[] = {host.get(), ann.get(), bob.get()};
    for (int seat = 0; seat < 3; ++seat)
        for (int push = 0; push < moves + 1; ++push) {
            const auto message = NextPush(*sockets[seat]);
            heard[seat].push_back(std::string(message.at("WebsocketMessageType").as_string()) +
                                  (message.contains("EventId") ? Json::Serialize(message.at("EventId"))
                                                               : Json::Serialize(message.at("LobbyState"))));
        }
    EXPECT_EQ(heard[0].front(), "NetworkGameEvent0");
    EXPECT_EQ(heard[0].back(), "LobbyInfo2");
    EXPECT_EQ(heard[1], heard[0]);
    EXPECT_EQ(heard[2], heard[0]);
    for (WirePlayer* player : {&Host, &Ann, &Bob})
        EXPECT_EQ(EventsOf(*player, game), moves);
}

TEST_F(ThreeServers, AServerThatStoppedHearingTheOthersCatchesUpOnceItHearsAgain) {
    const auto ann = Ann.Listen(Table.Id());
    ASSERT_EQ(Table.Send(0).Status, 200);
    EXPECT_EQ(NextPush(*ann).at("EventId"), 0);
    // Every lane's listening connection, on every server, is cut: the next moves' notices reach nobody.
    Server::Database database(Servers[0].Store(), {});
    int lanes = 0;
    for (const auto& server : Servers)
        lanes += server.Lanes();
    EXPECT_THAT(database.Read("SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity WHERE datname = "
                              "current_database() AND application_name != '' AND pid != pg_backend_pid()"),
                testing::ElementsAre(std::to_string(lanes)));
    ASSERT_EQ(Table.Send(1).Status, 200);
    ASSERT_EQ(Table.Send(2).Status, 200);
    // Once back, the server also pushes the lobby again, before or after the moves that came meanwhile.
    for (int move = 1; move <= 2; ++move) {
        auto push = NextPush(*ann);
        while (push.at("WebsocketMessageType") == "LobbyInfo")
            push = NextPush(*ann);
        EXPECT_EQ(push.at("EventId"), move);
    }
}

// A pong goes through the notices, after the pushes of what was committed before its ping: one asked for
// while the server hears nothing still comes, once it hears again.
TEST_F(ThreeServers, APingWhileTheServerHearsNothingIsAnsweredOnceItHearsAgain) {
    const auto ann = Ann.Listen(Game);
    Server::Database database(Servers[0].Store(), {});
    database.Read("SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity WHERE datname = "
                  "current_database() AND application_name != '' AND pid != pg_backend_pid()");
    ann->Send(R"({"type":"ping"})");
    ann->Send(R"({"type":"ping"})");
    for (int pong = 0; pong < 2; ++pong) {
        auto message = ann->Receive();
        while (message.contains("WebsocketMessageType"))
            message = ann->Receive();
        EXPECT_EQ(message, (Json::Object{{"type", "pong"}}));
    }
    // Each ping is answered once, however it was.
    for (const Json::Object& message : ann->Drain())
        EXPECT_TRUE(message.contains("WebsocketMessageType")) << Json::Serialize(message);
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

TEST_F(ThreeServers, AnAccountHoldsEightSocketsAcrossServersAndItsOldestMakesRoom) {
    std::vector<std::unique_ptr<WireSocket>> sockets;
    for (int socket = 0; socket < 9; ++socket) {
        WirePlayer ann(Servers[socket % 3].Url(), "ann");
        sockets.push_back(ann.Listen(Game));
    }
    // The first, on the first server, was closed by the ninth's, on the third.
    EXPECT_ANY_THROW(while (true) sockets[0]->Receive());
    for (int socket = 1; socket < 9; ++socket)
        EXPECT_THAT(sockets[socket]->Drain(), testing::IsEmpty()) << socket;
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

/// Hub accounts on three servers: each call names the server it goes to.
struct ThreeServersHub : testing::Test {
    const std::string Store = PostgresCluster::Shared().NewDatabase();
    TestServer Servers[3]{TestServer{{.Database = Store}}, TestServer{{.Database = Store}},
                          TestServer{{.Database = Store}}};

    Json::Object Call(int server, const std::string& path, Json::Object body, const std::string& token = "") {
        if (!token.empty())
            body["Token"] = token;
        const WireReply reply = WireClient(Servers[server].Url()).Send("POST", path, Json::Serialize(body));
        EXPECT_EQ(reply.Status, 200) << path << ": " << reply.Body;
        return reply.Parsed().as_object();
    }

    /// The code is asked for on one server and entered on another.
    WirePlayer::HubAccount SignIn(const std::string& name, int asked, int entered) {
        const std::string address = name + "@example.org";
        Call(asked, "/api/PlayerRequestsEmailRemoteLoginCode",
             {{"PlayerRequestsEmailRemoteLoginCodeArgs",
               Json::Object{{"EmailAddress", address}, {"RemoteLoginCodeLength", 6}}}});
        Server::Database database(Servers[asked].Store(), {});
        const std::string text = Server::Outbox(database, true).List(address).back().Text;
        const auto reply = Call(entered, "/api/PlayerEntersEmailRemoteLoginCode",
                                {{"PlayerEntersEmailRemoteLoginCodeArgs",
                                  Json::Object{{"Email", address},
                                               {"RemoteLoginCode", text.substr(text.find("is ") + 3, 6)},
                                               {"DisplayName", name}}}});
        EXPECT_EQ(reply.at("Status"), "OK") << reply;
        return {std::string(reply.at("VellowayId").as_string()), std::string(reply.at("Token").as_string())};
    }
};

TEST_F(ThreeServersHub, ACodeAskedOfOneServerSignsInOnAnotherAndFriendsAnswerAcrossThem) {
    const auto ada = SignIn("ada", 0, 1), ben = SignIn("ben", 2, 0);
    // Either token holds on every server.
    for (int server = 0; server < 3; ++server)
        EXPECT_EQ(Call(server, "/api/LoginWithToken", {}, ada.Token).at("Status"), "OK");

    EXPECT_EQ(Call(0, "/api/PlayerSendsFriendRequestByVellowayId",
                   {{"FriendVellowayId", ben.Id}, {"Message", ""}}, ada.Token)
                  .at("Status"),
              "OK");
    const auto requests =
        Call(1, "/api/PlayerRequestsFriendRequests", {}, ben.Token).at("FriendRequests").as_array();
    ASSERT_EQ(requests.size(), 1u);
    const auto answer =
        Call(2, "/api/HandleFriendRequest",
             {{"RequestId", requests[0].at("id")}, {"FriendRequestAccepted", true}}, ben.Token);
    EXPECT_EQ(answer.at("Status"), "OK") << answer;
    const auto friends = Call(1, "/api/GetFriends", {}, ada.Token).at("FriendList").as_array();
    ASSERT_EQ(friends.size(), 1u);
}

// Each asks the other at the same moment: the second to take the pair's key finds the first's request and is
// its yes, so the two are friends once, with nothing left waiting.
TEST_F(ThreeServersHub, FriendRequestsCrossingOnTwoServersMakeFriendsOnce) {
    const auto ada = SignIn("ada", 0, 0), ben = SignIn("ben", 1, 1);
    const auto send = [&](int server, const WirePlayer::HubAccount& from, const WirePlayer::HubAccount& to,
                          std::string& status) {
        status = Call(server, "/api/PlayerSendsFriendRequestByVellowayId",
                      {{"FriendVellowayId", to.Id}, {"Message", ""}}, from.Token)
                     .at("Status")
                     .as_string();
    };
    std::string outcomes[2];
    {
        std::jthread first(send, 0, std::cref(ada), std::cref(ben), std::ref(outcomes[0]));
        std::jthread second(send, 1, std::cref(ben), std::cref(ada), std::ref(outcomes[1]));
    }
    EXPECT_THAT(outcomes, testing::ElementsAre("OK", "OK"));
    for (const auto& [one, other] : {std::pair{&ada, &ben}, std::pair{&ben, &ada}}) {
        const auto friends = Call(2, "/api/GetFriends", {}, one->Token).at("FriendList").as_array();
        ASSERT_EQ(friends.size(), 1u);
        EXPECT_EQ(friends[0].at("FriendId").as_string(), other->Id);
        EXPECT_EQ(
            Call(2, "/api/PlayerRequestsFriendRequests", {}, one->Token).at("FriendRequests").as_array(),
            Json::Array());
    }
}

TEST_F(ThreeServersHub, ACodeEnteredOnTwoServersAtOnceSignsInOnce) {
    const std::string address = "eve@example.org";
    Call(0, "/api/PlayerRequestsEmailRemoteLoginCode",
         {{"PlayerRequestsEmailRemoteLoginCodeArgs",
           Json::Object{{"EmailAddress", address}, {"RemoteLoginCodeLength", 6}}}});
    Server::Database database(Servers[0].Store(), {});
    const std::string text = Server::Outbox(database, true).List(address).back().Text;
    const Json::Object entry{{"PlayerEntersEmailRemoteLoginCodeArgs",
                              Json::Object{{"Email", address},
                                           {"RemoteLoginCode", text.substr(text.find("is ") + 3, 6)},
                                           {"DisplayName", "eve"}}}};
    std::string outcomes[2];
    {
        std::jthread first([&] {
            outcomes[0] = Call(1, "/api/PlayerEntersEmailRemoteLoginCode", entry).at("Status").as_string();
        });
        std::jthread second([&] {
            outcomes[1] = Call(2, "/api/PlayerEntersEmailRemoteLoginCode", entry).at("Status").as_string();
        });
    }
    EXPECT_THAT(outcomes, testing::UnorderedElementsAre("OK", "Error"));
}

TEST_F(ThreeServersHub, AResultSentToSeveralServersCountsOnceAndEveryServersBoardShowsIt) {
    const auto ann = SignIn("ann", 0, 0), bo = SignIn("bo", 1, 1);
    const auto row = [&](int server, const std::string& player) {
        return Call(server, "/leaderboards/LeaderboardPlayerPosition",
                    {{"LeaderboardId", "corvanta_multiplayer"}, {"PlayerId", player}}, ann.Token);
    };
    // The third server reads the board first, so that it holds an order of it from before the result.
    EXPECT_EQ(row(2, ann.Id).at("LeaderboardErrorCode"), "UserNotFound");

    // A live game, played to its end by its moves on the first two servers, and marked finished on the third.
    WirePlayer owner(Servers[0].Url(), ann), other(Servers[1].Url(), bo);
    WireGame table({&owner, &other}, {.Speed = GameSpeed::Relaxed});
    table.PlayUntil(0, [](const GameState& state) { return state.IsGameOver; });
    const std::string& game = table.Id();
    WirePlayer(Servers[2].Url(), bo).Lobby("FinishesGame", {{"GameId", game}});
    // The result that the rules give, which the shuffles of this table make Ann's win.
    const auto& scores = table.State().FinalScores;
    const int annPoints = scores.at(PlayerIdType::Player1).GetPointTotal(),
              boPoints = scores.at(PlayerIdType::Player2).GetPointTotal();
    ASSERT_GT(annPoints, boPoints);
    const Json::Object result{
        {"GameId", game},
        {"GameMode", 2},
        {"Scores", Json::Array{Json::Object{{"BotRanking", 1}, {"VellowayId", ann.Id}, {"Score", annPoints}},
                               Json::Object{{"BotRanking", 1}, {"VellowayId", bo.Id}, {"Score", boPoints}}}},
        {"LeaderboardResultLimit", 10}};
    // Sent by both players at once, to two servers, and again to the third.
    Json::Object replies[2];
    {
        std::jthread first(
            [&] { replies[0] = Call(0, "/leaderboards/SubmitScoreQVTV2", result, ann.Token); });
        std::jthread second(
            [&] { replies[1] = Call(1, "/leaderboards/SubmitScoreQVTV2", result, bo.Token); });
    }
    EXPECT_EQ(replies[0].at("LeaderboardChanges"), replies[1].at("LeaderboardChanges"));
    EXPECT_EQ(Call(2, "/leaderboards/SubmitScoreQVTV2", result, ann.Token).at("LeaderboardChanges"),
              replies[0].at("LeaderboardChanges"));

    // Every server, the one that read the board before too, has each row once and in its place, as soon as
    // the others' notice has reached it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (row(2, bo.Id).at("Status") != "OK" && std::chrono::steady_clock::now() < deadline)
        continue;
    for (int server = 0; server < 3; ++server) {
        const auto first = row(server, ann.Id), second = row(server, bo.Id);
        EXPECT_EQ(first.at("Position"), 1) << server;
        EXPECT_EQ(first.at("GamesPlayedSinceReset"), 1) << server;
        EXPECT_EQ(second.at("Position"), 2) << server;
    }

    // A name changed on one server is the one that every server's next reply shows.
    EXPECT_EQ(Call(0, "/api/UpdateProfile", {{"DisplayName", "Annika"}}, ann.Token).at("Status"), "OK");
    for (int server = 0; server < 3; ++server) {
        const auto items = Call(server, "/leaderboards/SubmitScoreQVTV2", result, bo.Token)
                               .at("UpdatedLeaderboard")
                               .at("Items");
        EXPECT_EQ(items.at(0).at("DisplayName"), "Annika") << server;
        EXPECT_EQ(items.at(1).at("DisplayName"), "bo") << server;
    }
}

// What a lobby's members may not write, and a result that its game's moves do not give, are refused by every
// server, whichever servers took the lobby's and the game's writes before: nothing is stored, nobody is told.
// A member who pads every move of his and makes another's turn starts in his place stops nobody, whichever
// servers take the moves: the game is played to its end, finished on a third server, and its result counts.
TEST_F(ThreeServersHub, AMemberWhoPadsHisMovesAndForcesAnothersStopsNobodyOnAnyServer) {
    const auto ann = SignIn("ann", 0, 0), bo = SignIn("bo", 1, 1), cy = SignIn("cy", 2, 2);
    WirePlayer owner(Servers[0].Url(), ann), other(Servers[1].Url(), bo), cheat(Servers[2].Url(), cy);
    WireGame table({&owner, &other, &cheat}, {.Speed = GameSpeed::Relaxed});
    const int end = PlayWithAMemberWhoPadsAndForces(table, cheat, other);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(table.StoredCount(owner), end);
    WirePlayer(Servers[2].Url(), bo).Lobby("FinishesGame", {{"GameId", table.Id()}});
    Json::Array seats;
    for (const auto& [seat, tally] : table.State().FinalScores)
        seats.push_back(Json::Object{{"BotRanking", 1},
                                     {"VellowayId", (seat == PlayerIdType::Player1   ? ann
                                                     : seat == PlayerIdType::Player2 ? bo
                                                                                     : cy)
                                                        .Id},
                                     {"Score", tally.GetPointTotal()}});
    const Json::Object result{
        {"GameId", table.Id()}, {"GameMode", 2}, {"Scores", seats}, {"LeaderboardResultLimit", 10}};
    EXPECT_EQ(Call(1, "/leaderboards/SubmitScoreQVTV2", result, bo.Token).at("Status"), "OK");
}

TEST_F(ThreeServersHub, EveryServerRefusesTheLobbysForbiddenWritesAndResultsTheMovesDoNotGive) {
    const WirePlayer::HubAccount accounts[] = {SignIn("ann", 0, 0), SignIn("bo", 1, 1), SignIn("cy", 2, 2)};
    const WirePlayer::HubAccount& ann = accounts[0];
    const WirePlayer::HubAccount& bo = accounts[1];
    const WirePlayer::HubAccount& cy = accounts[2];
    // A live game whose players each play through a server of their own, Ann owning it.
    WirePlayer players[] = {{Servers[0].Url(), ann}, {Servers[1].Url(), bo}, {Servers[2].Url(), cy}};
    WireGame table({&players[0], &players[1], &players[2]}, {.Speed = GameSpeed::Relaxed});
    const std::string& game = table.Id();
    table.PlayUntil(0, [](const GameState& state) { return state.TurnStartCount > 3; });
    // A lobby that waits, which Bo has joined through the third server.
    const std::string waiting = players[0].Create({{"UserData", Json::Object{{"PlayerIdType", 1}}}});
    ASSERT_EQ(WirePlayer(Servers[2].Url(), bo)
                  .Join(waiting, {{"UserData", Json::Object{{"PlayerIdType", 2}}}})
                  .Status,
              200);

    const auto in = [](const std::string& gameId, Json::Object args) {
        args["GameId"] = gameId;
        return args;
    };
    const auto handOver = [](const WirePlayer::HubAccount& player) {
        return Json::Object{
            {"UserId", player.Id}, {"AiId", "AI_for_" + player.Id}, {"AiUserData", Json::Object()}};
    };
    auto setup = players[0].Lobby("RequestsLobby", in(game, {})).at("LobbyData").as_object();
    setup["MapName"] = "Brennor";
    const struct {
        const char* What;
        const WirePlayer::HubAccount& Caller;
        const char* Endpoint;
        Json::Object Args;
    } writes[] = {
        {"a seat handed over before the start by another than the owner", bo, "LeavesGameAndReplaceWithAi",
         in(waiting, handOver(ann))},
        {"a seat handed over by somebody not at the table", SignIn("di", 0, 1), "LeavesGameAndReplaceWithAi",
         in(game, handOver(bo))},
        {"the set-up changed after the start", ann, "UpdatesLobbyData", in(game, {{"LobbyData", setup}})},
        {"a member changing another's seat", bo, "UpdatesUserData",
         in(game, {{"UserId", cy.Id}, {"UserData", Json::Object{{"PlayerIdType", 3}, {"IsReady", false}}}})},
    };
    const auto lobbies = [&] {
        return std::pair(players[1].Lobby("RequestsLobby", in(game, {})).at("UserData"),
                         players[2].Lobby("RequestsLobby", in(waiting, {})).at("UserData"));
    };
    const auto lobbiesBefore = lobbies();
    const auto setupBefore = players[2].Lobby("RequestsLobby", in(game, {})).at("LobbyData");
    std::vector<std::unique_ptr<WireSocket>> sockets;
    for (int server = 0; server < 3; ++server)
        sockets.push_back(WirePlayer(Servers[server].Url(), accounts[server]).Listen(game));
    for (const auto& write : writes)
        for (int server = 0; server < 3; ++server) {
            const WireReply reply =
                WirePlayer(Servers[server].Url(), write.Caller).Call(write.Endpoint, write.Args);
            EXPECT_NE(reply.Status, 200) << write.What << " on server " << server << ": " << reply.Body;
        }
    for (const auto& socket : sockets)
        EXPECT_THAT(socket->Drain(), testing::IsEmpty());
    EXPECT_EQ(lobbies(), lobbiesBefore);
    EXPECT_EQ(players[0].Lobby("RequestsLobby", in(game, {})).at("LobbyData"), setupBefore);

    table.PlayOn([](const GameState& state) { return state.IsGameOver; });
    players[2].Lobby("FinishesGame", {{"GameId", game}});
    const auto& points = table.State().FinalScores;
    const auto result = [&](int raise) {
        Json::Array seats;
        for (int seat = 0; seat < 3; ++seat)
            seats.push_back(Json::Object{
                {"BotRanking", 1},
                {"VellowayId", accounts[seat].Id},
                {"Score", points.at(PlayerIdType(seat + 1)).GetPointTotal() + (seat == 2 ? raise : 0)}});
        return Json::Object{{"GameId", game}, {"GameMode", 2}, {"Scores", std::move(seats)}};
    };
    const SoloGame solo("solo", 1);
    Json::Object unreplayed = solo.Result(cy.Id);
    unreplayed["GameEvents"].as_array().pop_back();
    Json::Object raisedSolo = solo.Result(cy.Id);
    raisedSolo["Scores"].as_array()[0].as_object()["Score"] = solo.Scores().front() + 1;
    const struct {
        const char* What;
        Json::Object Result;
    } results[] = {
        {"a higher score", result(1)},
        {"a single-player result whose moves stop short", unreplayed},
        {"a single-player result that its moves do not give", raisedSolo},
    };
    for (const auto& [what, body] : results)
        for (int server = 0; server < 3; ++server)
            EXPECT_EQ(
                Call(server, "/leaderboards/SubmitScoreQVTV2", body, cy.Token).at("LeaderboardErrorCode"),
                "InvalidResultSubmission")
                << what << " on server " << server;
    for (const char* board : {"corvanta_multiplayer", "corvanta_singleplayer"})
        EXPECT_EQ(Call(1, "/leaderboards/LeaderboardPlayerPosition",
                       {{"LeaderboardId", board}, {"PlayerId", cy.Id}}, ann.Token)
                      .at("LeaderboardErrorCode"),
                  "UserNotFound")
            << board;

    // What the moves give counts, on any server.
    EXPECT_EQ(Call(0, "/leaderboards/SubmitScoreQVTV2", result(0), cy.Token).at("Status"), "OK");
    EXPECT_EQ(Call(2, "/leaderboards/SubmitScoreQVTV2", solo.Result(cy.Id), cy.Token).at("Status"), "OK");
}

TEST(SeveralServerProcesses, OneKilledMidGameLosesNoAcknowledgedMoveAndItsSocketsGoOnElsewhere) {
    const std::string store = PostgresCluster::Shared().NewDatabase();
    const TemporaryFolder folders[3];
    std::vector<std::unique_ptr<ServerProcess>> servers;
    for (const auto& folder : folders)
        servers.push_back(std::make_unique<ServerProcess>(folder.Path, 0, RLIM_INFINITY,
                                                          std::vector<std::string>{"--database", store}));
    WirePlayer host(servers[0]->Url(), "host"), bob(servers[2]->Url(), "bob"),
        annFirst(servers[1]->Url(), "ann");
    // Ann plays against the computer players, whose moves her device sends; the host and Bob watch, and
    // take her seat once she is gone.
    WireGame table({&annFirst, &host, &bob}, {.Computers = 2});
    table.Prepare([](const GameState& state) { return state.IsGameOver; });
    const std::string& game = table.Id();
    const Json::Object thisGame{{"GameId", game}};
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
        std::map<std::string, WirePlayer> seats;
        for (const char* name : {"host", "ann", "bob"}) {
            WirePlayer player(servers[1]->Url(), name);
            seats.try_emplace(player.Id, servers[1]->Url(), name);
        }
        try {
            for (int move = 0;; ++move) {
                if (table.Send(seats.at(table.At(move).Sender->Id), move, table.At(move).Data).Status != 200)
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
    // The moves go on through the third server, each from its player.
    std::map<std::string, WirePlayer> elsewhere;
    for (const char* name : {"host", "ann", "bob"}) {
        WirePlayer player(servers[2]->Url(), name);
        elsewhere.try_emplace(player.Id, servers[2]->Url(), name);
    }
    const auto sendElsewhere = [&](int move) {
        return table.Send(elsewhere.at(table.At(move).Sender->Id), move, table.At(move).Data);
    };
    ASSERT_EQ(sendElsewhere(next).Status, 200);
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
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    do
        connected = host.Lobby("RequestsLobby", thisGame).at("ConnectedPlayers");
    while (connected != Json::Array() && std::chrono::steady_clock::now() < deadline);
    EXPECT_EQ(connected, Json::Array());

    // She reconnects to another server, catches up and hears what comes next.
    WirePlayer ann(servers[2]->Url(), "ann");
    annSocket = ann.Listen(game);
    EXPECT_EQ(ann.Call("RequestsGameEvents", thisGame).Parsed().at("GameEvents").as_array().size(),
              size_t(next + 1));
    ASSERT_EQ(sendElsewhere(next + 1).Status, 200);
    Json::Object push;
    do
        push = annSocket->Receive();
    while (push["WebsocketMessageType"] != "NetworkGameEvent");
    EXPECT_EQ(push.at("EventId"), next + 1);
}

} // namespace
} // namespace Corvanta
