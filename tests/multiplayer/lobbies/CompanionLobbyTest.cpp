#include "multiplayer/records/service/PlexorException.h"
#include "support/game/TestLobbies.h"
#include "support/server/TestServer.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using namespace Plexor::Values::Lobby;
using testing::SizeIs;

/// A host and its phones, over real sockets.
struct CompanionLobby : testing::Test, TestLobbies {
    CompanionLobby() { UseServer(Server.Url()); }

    TestDevice& NewDevice() { return *Phones.emplace_back(NewPhone(*this)); }

    LobbyPtr LobbyWithPhones(int count) {
        const LobbyPtr lobby = CreateLobby(GameModeType::CompanionApp, count);
        for (int index = 0; index < count; ++index)
            NewDevice().JoinByRoomCode(lobby->LobbyRoomCode, fmt::format("Phone {0}", index + 1));
        return lobby;
    }

    TestServer Server;
    std::vector<std::unique_ptr<TestDevice>> Phones;
};

TEST_F(CompanionLobby, PhonesTakeTheFirstSeatsAndTheHostSpectates) {
    const LobbyPtr lobby = LobbyWithPhones(3);
    EXPECT_THROW(NewDevice().JoinByRoomCode(lobby->LobbyRoomCode, "Late"), LobbyFullException);
    EXPECT_THROW(Await(Phones[3]->Lobbies().GetLobbyDataByRoomCode("299999")), MissingLobbyRoomCodeException);

    LobbyPtr pushed = lobby;
    Phones[0]->Lobbies().OnLobbyDataUpdated.Add(nullptr, [&](LobbyPtr update) { pushed = update; });
    const LobbyPtr game = StartGame(lobby);

    EXPECT_EQ(game->GetLogicalPlayerId(UserId(GameModeType::CompanionApp)), PlayerIdType::Spectator);
    for (int seat = 1; seat <= 3; ++seat) {
        EXPECT_EQ(game->GetLogicalPlayerId(Phones[seat - 1]->UserId(GameModeType::CompanionApp)),
                  PlayerIdType(seat));
        EXPECT_EQ(game->GetPlayerData(PlayerIdType(seat))->DisplayName, fmt::format("Phone {0}", seat));
    }
    // All three asked for the default colour.
    EXPECT_THAT(Distinct(Transform(game->UserData.Values(), &LobbyUserData::ColourId)), SizeIs(3));

    EXPECT_TRUE(RunUntil([&] { return pushed->LobbyState == LobbyState::GameInProgress; }));
    EXPECT_EQ(Phones[0]->Lobbies().GetCachedLobbyData(game->GameId), pushed);
}

TEST_F(CompanionLobby, APhoneMayLeaveBeforeTheStart) {
    const std::string gameId = LobbyWithPhones(2)->GameId;
    Await(Phones[0]->Lobbies().LeavePreGameLobby(gameId));
    EXPECT_THAT(Await(Lobbies().RefreshLobbyAsync(gameId))->UserIds,
                testing::ElementsAre(Phones[1]->UserId(GameModeType::CompanionApp)));
}

TEST_F(CompanionLobby, AResignationNeedsNoCachedLobbyAndIsTakenOnce) {
    const LobbyPtr game = StartGame(LobbyWithPhones(2));
    const LobbyUserData leaver = *game->GetPlayerData(PlayerIdType::Player1);

    TestDevice restarted(*this, [&](Container& project) {
        project.Unbind<IPlayerNetworkIdManager>();
        project.Unbind<IAuthorizationProvider>();
        project.BindInstance(Phones[0]->Get<IPlayerNetworkIdManager>());
        project.BindInstance(Phones[0]->Get<IAuthorizationProvider>());
    });
    Await(restarted.Lobbies().ResignGame(game->GameId));
    const LobbyUserData heir =
        *Await(Lobbies().RefreshLobbyAsync(game->GameId))->GetPlayerData(PlayerIdType::Player1);
    EXPECT_EQ(heir.ReplacedUserId, leaver.UserId);

    Await(Lobbies().SwapForAIPlayer(game->GameId, leaver, leaver.PlayerIdType));
    EXPECT_EQ(*Await(Lobbies().RefreshLobbyAsync(game->GameId))->GetPlayerData(PlayerIdType::Player1), heir);
}

} // namespace
} // namespace Corvanta
