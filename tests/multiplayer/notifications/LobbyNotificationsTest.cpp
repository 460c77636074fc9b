/*
 * Tests the lists of games and invitations behind the notification badge. The signed-in fixture
 * builds games and invitations on the test service, refreshes the manager by hand and reads its
 * lists. The other fixture deals with saved local games and with the timer of the automatic
 * refresh. What counts is decided by whose turn it is, which game is open and which invitations
 * were declined before.
 */
#include "multiplayer/notifications/LobbyNotificationsManager.h"
#include "multiplayer/notifications/RejectedInviteManager.h"
#include "support/Frames.h"
#include "support/game/SignedInLobbies.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

std::vector<std::string> Ids(const LobbyList& lobbies) {
    return Transform(lobbies, &LobbyData::GameId);
}

struct Notifications : testing::Test, SignedInLobbies {
    // Clears the current lobby after starting, because an open game is left out of the count and
    // would spoil the totals.
    LobbyPtr GameOnTurnOf(const std::string& userId) {
        const LobbyPtr game = StartGame(CreateLobby(GameModeType::Multiplayer, 2));
        CurrentLobby().SetCurrentLobby(nullptr);
        return Await(Lobbies().UpdateCurrentPlayersTurnIdAsync(game->GameId, userId, DateTime::Max()));
    }

    // The account id is switched to "friend" so that somebody else owns the lobby, and restored
    // before the player is added to it. Forgetting to restore it would turn later games into the
    // friend's.
    std::string Invitation() {
        Hub.Account->VellowayId = "friend";
        const std::string gameId = CreateLobby(GameModeType::Multiplayer, 2)->GameId;
        Hub.Account->VellowayId = kMe;
        StrangerJoins(gameId, kMe, false);
        Hub.Invites.push_back({.GameInviteIsFor = VellowayHubGame::Corvanta, .GameRoomId = gameId});
        return gameId;
    }

    void Refresh() { Await(Games.ForceImmediateRefresh()); }

    LobbyNotificationsManager& Games = Get<LobbyNotificationsManager>();
};

TEST_F(Notifications, CountInvitationsAndTurnsOtherThanTheOpenGame) {
    const LobbyPtr mine = GameOnTurnOf(kMe), theirs = GameOnTurnOf("other"), unknownMap = GameOnTurnOf(kMe);
    unknownMap->LobbyRoomData.MapName = "Nowhere";
    // The changed map has to reach the service, since the refresh reads the games from there. On a
    // map that the tables do not know, a game is listed nowhere, although it is the player's turn.
    Lobbies().UpdateLobbyRoomDataAsync(unknownMap->GameId, unknownMap->LobbyRoomData);
    const std::string invitation = Invitation();
    // Neither of these may add to the list: the first repeats an invitation, the second is for a
    // game that is already in progress with the player in it.
    Hub.Invites.push_back(Hub.Invites[0]);
    Hub.Invites.push_back({.GameInviteIsFor = VellowayHubGame::Corvanta, .GameRoomId = theirs->GameId});

    Refresh();
    EXPECT_THAT(Ids(Games.YourTurnGames()), ElementsAre(mine->GameId));
    EXPECT_THAT(Ids(Games.WaitingGames()), ElementsAre(theirs->GameId));
    EXPECT_THAT(Ids(Games.Invites()), ElementsAre(invitation));
    // One game awaiting the player's move plus one invitation makes 2; the game waiting for
    // somebody else is not counted.
    EXPECT_EQ(Games.NotificationCount(), 2);

    // The game on the player's turn is now the open one, so it drops out of the count, yet it
    // still is a game in progress.
    CurrentLobby().SetCurrentLobby(mine);
    Hub.Invites.clear();
    Refresh();
    EXPECT_EQ(Games.NotificationCount(), 0);
    EXPECT_TRUE(Games.HasGamesInProgress());

    Games.RefreshAfterLoggingOut();
    EXPECT_EQ(Games.YourTurnGamesCount() + Games.WaitingGamesCount(), 0);
}

TEST_F(Notifications, ADeclinedInvitationIsStoredOnceAndNeverListedAgain) {
    const std::string declined = Invitation(), kept = Invitation();
    Refresh();
    // Resigning from a game that is only an invitation declines it.
    Await(Games.ResignGame(Games.Invites().at(0)));
    EXPECT_THAT(Ids(Games.Invites()), ElementsAre(kept));
    // The service still holds the declined invitation, so this refresh shows that the stored
    // refusal filters it out.
    Refresh();
    EXPECT_THAT(Ids(Games.Invites()), ElementsAre(kept));

    Store->LoseUnsaved();
    TestDevice restarted(*this, {});
    // Declining the same id again after a restart must leave a single copy in the stored list.
    restarted.Get<RejectedInviteManager>().RejectInviteToGame(declined);
    EXPECT_EQ(Store->Saved["RejectedGameIdsList"], declined);
}

struct GameLists : testing::Test, TestLobbies {
    LobbyNotificationsManager& Games = Get<LobbyNotificationsManager>();
};

TEST_F(GameLists, ResigningASavedGameLeavesNothingOfItAndSparesTheOthers) {
    Edition::SetCurrent(Edition::Desktop());
    const LobbyPtr resigned = StartLocalGame(GameModeType::Singleplayer, 2),
                   kept = StartLocalGame(GameModeType::PassAndPlay, 2);
    for (const LobbyPtr& game : {resigned, kept}) {
        // Two entries that belong to a game, one with the id at the end of its key and one with it
        // at the start. Removing the game has to find both.
        PersistentStorage::SetString("Plexxor.GameEventsKey_" + game->GameId, "[]");
        Storage.SetString(game->GameId + "_routeHighlights", "{}");
    }
    Await(Games.ForceImmediateRefresh());
    ASSERT_EQ(Games.LocalGamesCount(), 2);

    Await(Games.ResignGame(resigned));
    EXPECT_THAT(Ids(Games.LocalGames()), ElementsAre(kept->GameId));
    // The whole store is printed as text, so the id would be found in a key or in a value alike.
    const std::string stored = testing::PrintToString(Store->Saved);
    EXPECT_THAT(stored, testing::Not(testing::HasSubstr(resigned->GameId)));
    EXPECT_THAT(stored, testing::HasSubstr("GameEventsKey_" + kept->GameId));
}

TEST_F(GameLists, RefreshEveryTenSecondsAndOutliveAFailure) {
    int updates = 0;
    Games.OnNotificationCountUpdated.Add(nullptr, [&] { ++updates; });
    Http.AlwaysAnswer(
        200, R"({"Lobbies": [{"GameId": "g", "LobbyData": {"GameMode": 4, "MapName": "Brennor"}}]})");
    Games.EnableAutoRefresh();
    RunSeconds(5);
    // Enabling again must neither refresh at once nor restart the interval: after 5 + 4.5 = 9.5
    // seconds there is still one request.
    Games.EnableAutoRefresh();
    RunSeconds(4.5);
    EXPECT_THAT(Http.Requests, SizeIs(1));

    Http.Respond = [](const HttpRequest&) { return FakeHttpClient::Unreachable(); };
    // At 10.5 seconds the second refresh has run and failed. Listeners are told all the same, and
    // the list keeps what the last success brought.
    RunSeconds(1);
    EXPECT_EQ(updates, 2);
    EXPECT_THAT(Ids(Games.CompanionAppGames()), ElementsAre("g"));

    // Switching off lets a refresh that is under way complete.
    Http.AlwaysAnswer(200, "{}");
    Games.DisableAutoRefresh();
    Games.EnableAutoRefresh();
    // One frame is enough to get the refresh going. It completes after the switch-off and brings
    // the third update; none follows in the next 30 seconds.
    RunFrames(1);
    Games.DisableAutoRefresh();
    RunSeconds(30);
    EXPECT_EQ(updates, 3);
    EXPECT_THAT(Games.CompanionAppGames(), IsEmpty());
}

} // namespace
} // namespace Corvanta
