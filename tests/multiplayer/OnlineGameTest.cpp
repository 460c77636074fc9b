#include "app/libs/web/WebRequest.h"
#include "core/data/Guid.h"
#include "core/time/Clock.h"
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
    OnlineGame() : TestClient(Url()) {
        Await(Lobbies.PlayerJoinsLobbyAsync(
            {GameId, Me,
             Json::Object{{"PlayerIdType", 1}, {"PlayerType", int(PlayerType::Human)}, {"UserId", Me}}}));
        Host.Lobby("StartsGame", {{"GameId", GameId}});
        // The host's device has let its time to create the game pass: this seat's turn has come.
        Clock::Advance(TimeSpan::FromSeconds(5));
        Await(Channel().ConnectToWebsocketAsync(Me));
        EXPECT_TRUE(Await(Channel().JoinGroupAsync(GameId)));
        Moves.OnGameEventReceived.Add(
            nullptr, [this](const auto&, const GameEventData& event) { Received.push_back(event.EventId); });
    }

    /// The game's first moves, as the server's referee takes them: its creation, which seats this client
    /// at a phones' table whose host spectates, and then the seat's ready signal.
    std::shared_ptr<const GameCommand> Move(int eventId) const {
        if (eventId > 0)
            return std::make_shared<InitialTurnStartCommand>(
                PlayerIdType::Player1, InitialTurnStartCommand::kGameVersion, DateTime());
        LobbyData lobby{.GameId = GameId, .LobbyOwnerId = Host.Id, .LobbyState = LobbyState::GameInProgress};
        lobby.LobbyRoomData = {.MapName = "Kettrim",
                               .GameMode = GameModeType::CompanionApp,
                               .NumberOfPlayers = 1,
                               .TimerMode = GameSpeed::Unlimited};
        lobby.UserIds.push_back(Me);
        lobby.UserData.Add(Me, {Me, "me", PlayerIdType::Player1, PlayerType::Human});
        lobby.SpectatorsData.Add(Host.Id, {Host.Id, "host", PlayerIdType::Spectator, PlayerType::Human});
        return std::make_shared<CreateGameCommand>(lobby, "Kettrim", 1);
    }

    Task<> Play(int eventId) { return Moves.SendGameCommandAsync({GameId, Me, {}, Move(eventId), eventId}); }
    /// The same move, sent by the host's device.
    void HostPlays(int eventId) { Host.Submit(GameId, eventId, CommandJson::Write(*Move(eventId))); }

    LogCapture Logged;
    WirePlayer Host{Url(), "host"};
    /// The phones' table as the host starts it, which the creation must name.
    static Json::Object TableSetUp() {
        return {{"MapName", "Kettrim"},
                {"GameMode", int(GameModeType::CompanionApp)},
                {"NumberOfPlayers", 1},
                {"TimerMode", int(GameSpeed::Unlimited)}};
    }

    const std::string GameId = Host.Create(
                          {{"UserData", Json::Object{{"PlayerIdType", int(PlayerIdType::Spectator)},
                                                     {"PlayerType", int(PlayerType::Human)}}},
                           {"LobbyData", TableSetUp()}}),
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
    const NetworkGameEvent forged{GameId, {}, Me, WirePlayer::kPass, 99};
    forger->Send(Json::Serialize(Json::Object{{"type", "sendToGroup"},
                                              {"from", "server"},
                                              {"group", GameId},
                                              {"noEcho", true},
                                              {"dataType", "text"},
                                              {"data", Json::Write(forged)}}));
    forger->Drain();
    Await(Play(0));
    HostPlays(1);
    EXPECT_THROW(Await(Play(1)), ConflictingGameEventIdException);

    RunUntil([&] { return Received.size() >= 2; });
    EXPECT_THAT(Received, ElementsAre(0, 1));
    EXPECT_THAT(Logged.Warnings, testing::Contains(HasSubstr("Dropped a NetworkGameEvent")));
    EXPECT_THAT(Logged.Lines, Each(AllOf(Not(HasSubstr(NetworkIds.GetAuthorization().substr(6))),
                                         Not(HasSubstr("ticket=")))));
}

TEST_F(OnlineGame, ALargePushArrivesWhole) {
    std::string incompressible;
    while (incompressible.size() < 20'000)
        incompressible += Guid::New();
    // Once the game has begun, whose turn it is is what the set-up may still change.
    Json::Object changed = TableSetUp();
    changed["CurrentPlayersTurnId"] = incompressible;
    const Json::Value setup = changed;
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
    ASSERT_TRUE(RunUntil([&] { return !Channel().IsWebsocketConnected(); }));
    EXPECT_THROW(Await(Play(0)), HttpRequestException);
    Start();
    Host.Reconnect();
    HostPlays(0);

    ASSERT_TRUE(RunUntil([&] { return rejoined == GameId; }));
    EXPECT_NE(Channel().ConnectionId(), firstConnection);
    EXPECT_THAT(Await(Moves.GetEvents(GameId)), SizeIs(1));
    Await(Play(1));
    EXPECT_TRUE(RunUntil([&] { return Corvanta::Contains(Received, 1); }));
}

} // namespace
} // namespace Corvanta::Plexor::Client
