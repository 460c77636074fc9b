/*
 * Drives the client's online play against a running server: lobby, websocket and moves, with a
 * scripted host as the other party. Each test begins in a game that the host has created and
 * started and the client has joined, and Received gathers the numbers of the moves that reach the
 * client. Moves are numbered from 0; a player sends one by request, and the server passes it on to
 * the game's group.
 */
#include "app/libs/web/WebRequest.h"
#include "core/data/Guid.h"
#include "multiplayer/records/GameSetupInformation.h"
#include "rules/commands/CommandJson.h"
#include "rules/commands/Commands.h"
#include "support/LogCapture.h"
#include "support/game/TestClient.h"
#include "support/server/TestServer.h"
#include "support/server/Wire.h"

#include <gmock/gmock.h>

namespace Corvanta::Plexor::Client {
namespace {

using namespace testing;

/// The client against our real server, in a game whose host is a scripted peer.
struct OnlineGame : Test, TestServer, TestClient {
    // The server base is made before the client base, so Url() can be used here. The order of the
    // steps counts: the client takes its seat before the host starts the game, and connects before
    // it joins the game's group.
    OnlineGame() : TestClient(Url()) {
        Await(Lobbies.PlayerJoinsLobbyAsync(
            {GameId, Me, Json::Object{{"PlayerIdType", 1}, {"PlayerType", 1}}}));
        Host.Lobby("StartsGame", {{"GameId", GameId}});
        Await(Channel().ConnectToWebsocketAsync(Me));
        EXPECT_TRUE(Await(Channel().JoinGroupAsync(GameId)));
        Moves.OnGameEventReceived.Add(
            nullptr, [this](const auto&, const GameEventData& event) { Received.push_back(event.EventId); });
    }

    /// A phones' table of one phone.
    static GameSetupInformation PhonesTable() {
        return {.MapName = "Kettrim",
                .GameMode = GameModeType::CompanionApp,
                .NumberOfPlayers = 1,
                .TimerMode = GameSpeed::Unlimited};
    }

    /// The game's first moves, as the server's referee takes them: its creation, which seats this client
    /// at the phones' table as its lobby started, its host spectating, and then the seat's ready signal.
    std::shared_ptr<const GameCommand> Move(int eventId) const {
        // Number 0 is the creation and any higher number the ready signal; the tests play only 0
        // and 1.
        if (eventId > 0)
            return std::make_shared<InitialTurnStartCommand>(
                PlayerIdType::Player1, InitialTurnStartCommand::kGameVersion, DateTime());
        LobbyData lobby{.GameId = GameId, .LobbyOwnerId = Host.Id, .LobbyState = LobbyState::GameInProgress};
        lobby.LobbyRoomData = PhonesTable();
        lobby.UserIds.push_back(Me);
        lobby.UserData.Add(Me, {Me, "me", PlayerIdType::Player1, PlayerType::Human});
        lobby.SpectatorsData.Add(Host.Id, {Host.Id, "host", PlayerIdType::Spectator, PlayerType::Human});
        return std::make_shared<CreateGameCommand>(lobby, "Kettrim", 1);
    }

    Task<> Play(int eventId) { return Moves.SendGameCommandAsync({GameId, Me, {}, Move(eventId), eventId}); }
    /// The same move, sent by the host's device.
    void HostPlays(int eventId) { Host.Submit(GameId, eventId, CommandJson::Write(*Move(eventId))); }

    // The members are made in this order before the constructor's body runs: the host has to exist
    // before it can create the game, and the body needs the game's id and Me.
    LogCapture Logged;
    WirePlayer Host{Url(), "host"};
    const std::string GameId =
                          Host.Create({{"UserData", Json::Object{{"PlayerIdType", 6}, {"PlayerType", 1}}},
                                       {"LobbyData", Json::ToValue(PhonesTable())}}),
                      Me = NetworkIds.GetForGameMode(GameModeType::CompanionApp).value();
    IOnlineLobbyAdapter& Lobbies = Get<IOnlineLobbyAdapter>();
    OnlineGameMessageManager& Moves = Get<OnlineGameMessageManager>();
    std::vector<int> Received;
};

TEST_F(OnlineGame, MovesComeBackToEveryoneButAForgedOneIsDropped) {
    EXPECT_EQ(Channel().ConnectedUserId(), Me);
    EXPECT_THAT(Channel().ConnectionId(), Not(IsEmpty()));
    EXPECT_FALSE(Await(Channel().JoinGroupAsync("somebody else's game")));

    const auto forger = Host.Listen(GameId);
    // The forged move bears the client's own id and is sent to the game's group with the claim
    // that it comes from the server. It must not reach the handler: Received ends with 0 and 1 and
    // has no 99.
    const NetworkGameEvent forged{GameId, {}, Me, WirePlayer::kPass, 99};
    forger->Send(Json::Serialize(Json::Object{{"type", "sendToGroup"},
                                              {"from", "server"},
                                              {"group", GameId},
                                              {"noEcho", true},
                                              {"dataType", "text"},
                                              {"data", Json::Write(forged)}}));
    forger->Drain();
    // The host's device creates the game; the phone's own move follows, and once taken, its number is.
    HostPlays(0);
    Await(Play(1));
    EXPECT_THROW(Await(Play(1)), ConflictingGameEventIdException);

    RunUntil([&] { return Received.size() >= 2; });
    EXPECT_THAT(Received, ElementsAre(0, 1));
    EXPECT_THAT(Logged.Warnings, testing::Contains(HasSubstr("Dropped a NetworkGameEvent")));
    // No log line may hold the authorization, looked for without its first six characters, or the
    // ticket of a connection's address.
    EXPECT_THAT(Logged.Lines, Each(AllOf(Not(HasSubstr(NetworkIds.GetAuthorization().substr(6))),
                                         Not(HasSubstr("ticket=")))));
}

TEST_F(OnlineGame, ALargePushArrivesWhole) {
    std::string incompressible;
    // Random ids compress poorly, so the message stays large even if it is compressed on the way.
    // The comparison at the end is of the whole set-up, so a lost piece would fail it.
    while (incompressible.size() < 20'000)
        incompressible += Guid::New();
    // Once the game has begun, whose turn it is is what the set-up may still change.
    Json::Value setup = Json::ToValue(PhonesTable());
    setup.as_object()["CurrentPlayersTurnId"] = incompressible;
    Json::Value pushed;
    Channel().OnLobbyInfoMessageReceived.Add(nullptr,
                                             [&](const LobbyInfo& lobby) { pushed = lobby.LobbyData; });

    Host.Lobby("UpdatesLobbyData", {{"GameId", GameId}, {"LobbyData", setup}});

    EXPECT_TRUE(RunUntil([&] { return pushed == setup; }));
}

TEST_F(OnlineGame, GoesOnAfterTheServerRestarts) {
    std::string rejoined;
    Channel().OnGroupRejoined.Add(nullptr, [&](const std::string& group) { rejoined = group; });
    const std::string firstConnection = Channel().ConnectionId();

    Stop();
    // Waits until the client has noticed the loss, so that the move below is sent while it knows
    // it is cut off.
    ASSERT_TRUE(RunUntil([&] { return !Channel().IsWebsocketConnected(); }));
    // The request fails and the move is not kept for later, which leaves number 0 free for the
    // host after the restart.
    EXPECT_THROW(Await(Play(0)), HttpRequestException);
    Start();
    Host.Reconnect();
    HostPlays(0);

    // The test asks the client neither to connect nor to join again: it does both by itself, under
    // a new connection id.
    ASSERT_TRUE(RunUntil([&] { return rejoined == GameId; }));
    EXPECT_NE(Channel().ConnectionId(), firstConnection);
    // Move 0 may have gone out while the client was still away, so it is looked up on the server
    // and not expected in Received.
    EXPECT_THAT(Await(Moves.GetEvents(GameId)), SizeIs(1));
    Await(Play(1));
    // Contains is qualified because the matcher of the same name from testing is in scope too.
    EXPECT_TRUE(RunUntil([&] { return Corvanta::Contains(Received, 1); }));
}

} // namespace
} // namespace Corvanta::Plexor::Client
