/*
 * Drives LobbyManager through a lobby's life: creating, joining, seating, starting, resigning,
 * leaving and finishing. Local games are checked against the store by opening a second device on
 * it, and online ones against a scripted HTTP client or a signed-in test service. The manager's
 * cache is the state shared by most of the tests: calls go by game id, and several expectations
 * compare the cached pointer itself to tell whether a lobby was replaced. Where a call has to fail
 * or be refused, the tests also look at the log and at the requests that were sent.
 */
#include "multiplayer/lobbies/LobbyManager.h"

#include "core/data/Json.h"
#include "multiplayer/records/PlayerUtilities.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/game/SignedInLobbies.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using enum GameModeType;
using namespace Plexor::Values::Lobby;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Takes one field from each member in the order in which UserData holds them, which the
// expectations by position below depend on.
template <typename T>
std::vector<T> Column(const LobbyPtr& lobby, T LobbyUserData::* member) {
    return Transform(lobby->UserData.Values(), member);
}

// The test framework builds a new fixture for each test, so Logged holds the messages of that test
// alone.
struct LocalLobbies : testing::Test, TestLobbies {
    LogCapture Logged;
};

TEST_F(LocalLobbies, AStartedGameSeatsItsPlayersInOrderAndSurvivesARestart) {
    // This lobby is never started. It must not turn up after the restart, where the list is
    // expected to hold just the started game.
    CreateLobby(Singleplayer, 2);
    const LobbyPtr game = StartLocalGame(Singleplayer, 5);

    EXPECT_TRUE(LobbyManager::HaveValidLobbyToStartGame(game));
    EXPECT_EQ(game->UserIds.front(), "LOCAL_PLAYER");
    // Seats are indexed from 0 while player ids start at 1, so seat 0 is Player1 and seat 4 is the
    // fifth player.
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(game->GetPlayerByIndex(index)->PlayerIdType, PlayerIdType(index + 1));
    EXPECT_THAT(Distinct(Column(game, &LobbyUserData::ColourId)), SizeIs(5));
    EXPECT_THAT(Distinct(Column(game, &LobbyUserData::CharacterId)), SizeIs(5));
    EXPECT_THAT(Column(game, &LobbyUserData::IsReady), Each(true));
    const LobbyUserData& computer = *game->GetPlayerByIndex(1);
    EXPECT_EQ(computer.DisplayName, PlayerUtilities::GetCharacterDisplayName(computer.CharacterId));
    EXPECT_EQ(game->LobbyRoomData.MultiplayerVersion, 7);

    // The second device works on the same store after unsaved data is dropped, so the game it
    // lists must have been saved when it was started.
    Store->LoseUnsaved();
    TestDevice restarted(*this, {});
    const LobbyList saved = Await(restarted.Lobbies().GetSinglePlayerLobbiesAsync());
    ASSERT_THAT(saved, SizeIs(1));
    // Compares contents, not pointers: the restarted device has read a separate object from the
    // store.
    EXPECT_EQ(*saved[0], *game);

    // Finishing returns the lobby in its final state and also removes it from the saved games, so
    // the list that follows is empty.
    EXPECT_EQ(Await(restarted.Lobbies().MarkGameAsFinishedAsync(game->GameId))->LobbyState,
              LobbyState::GameFinished);
    EXPECT_THAT(Await(restarted.Lobbies().GetSinglePlayerLobbiesAsync()), IsEmpty());
    // The log is checked before the two requests for the removed game, so that whatever they may
    // log does not count. Both yield null and do not throw.
    EXPECT_THAT(Logged.Errors, IsEmpty());
    EXPECT_THAT(Logged.Mistakes, IsEmpty());

    EXPECT_EQ(Await(restarted.Lobbies().MarkGameAsFinishedAsync(game->GameId)), nullptr);
    EXPECT_EQ(Await(restarted.Lobbies().RefreshLobbyAsync(game->GameId)), nullptr);
}

TEST_F(LocalLobbies, GuestsTakeTheFirstNameThatNoPersonHas) {
    const std::string gameId = CreateLobby(PassAndPlay, 5)->GameId;
    Lobbies().AddDisguisedAIPlayer(gameId, AIPlayerType::Easy, "Player 3");
    // The id is kept because removal goes by user id, and the display name would not do: names can
    // repeat, as "Player 3" does here.
    const std::string second = Await(Lobbies().AddGuest(gameId, true))->UserIds.back();
    Lobbies().AddGuest(gameId, true);
    Lobbies().RemovePlayer(gameId, second);
    const LobbyPtr lobby = Await(Lobbies().AddGuest(gameId, true));

    // The first guest becomes "Player 2". The second becomes "Player 3", although a computer
    // already has that name, because only people's names block a number. Removing the first guest
    // frees "Player 2", which the last guest then takes. Members stay in the order in which they
    // joined, so that name comes last.
    EXPECT_THAT(Column(lobby, &LobbyUserData::DisplayName),
                ElementsAre(NetworkIds.GetDisplayName(), "Player 3", "Player 3", "Player 2"));
    // Guests share the host's device and count as ready at once; the disguised computer does not.
    EXPECT_THAT(Column(lobby, &LobbyUserData::IsReady), ElementsAre(true, false, true, true));
    EXPECT_EQ(lobby->GetPlayerByIndex(3)->CarriageId,
              Tables.m_CosmeticData.GetAllDataOfType(CosmeticType::Carriage)[0]->UniqueId);
    EXPECT_THAT(Logged.Mistakes, IsEmpty());
}

TEST_F(LocalLobbies, AComputerPlayerKeepsItsLookExceptForATakenColour) {
    const std::string gameId = CreateLobby(Singleplayer, 5)->GameId;
    CustomisationData look = Tables.m_CosmeticData.GetDefault();
    // Captures look by reference, so the colour assigned further down applies to the second call.
    const auto add = [&] {
        return Await(Lobbies().AddAIPlayer(gameId, AIPlayerType::Expert, false, look))
            ->UserData.Values()
            .back();
    };

    // The look carries the default colour, which the host, the one other member so far, already
    // wears. The newcomer gets another colour but keeps the character.
    const LobbyUserData clashing = add();
    EXPECT_NE(clashing.ColourId, look.ColourId);
    EXPECT_EQ(clashing.CharacterId, look.CharacterId);

    // Asks the cached lobby, which by now includes the first computer, for a colour that nobody in
    // it has. As there is no clash, it must be kept as it is.
    look.ColourId =
        Lobbies().GetCachedLobbyData(gameId)->GetRandomUniqueColour(Tables.m_PlayerColourData)->ColourId;
    EXPECT_EQ(add().ColourId, look.ColourId);
}

TEST_F(LocalLobbies, BadRequestsFailBeforeAnythingIsSent) {
    const auto create = [&](GameSetupInformation setup, bool isSpectator) {
        return Await(Lobbies().CreateGameAsync(setup, {}, {}, "", isSpectator));
    };
    // An unknown map is refused with an exception, and so is a known map whose game mode was left
    // at its default. A spectator creating a companion game gets null instead.
    EXPECT_THROW(create({.MapName = "Nowhere", .GameMode = CompanionApp}, false), std::out_of_range);
    EXPECT_THROW(create({.MapName = "Brennor"}, false), std::out_of_range);
    EXPECT_EQ(create({.MapName = "Brennor", .GameMode = CompanionApp}, true), nullptr);

    // The missing id is written to the error log as well as thrown, so the log names the lobby
    // even where a caller swallows the exception.
    EXPECT_THROW(Await(Lobbies().AddGuest("unknown", false)), std::out_of_range);
    EXPECT_THAT(Logged.Errors.back(), HasSubstr("Lobby not found in local cache: unknown"));
    EXPECT_THROW(Await(Lobbies().RefreshLobbyAsync("unknown")), std::out_of_range);
    EXPECT_THAT(Http.Requests, IsEmpty());
}

TEST_F(LocalLobbies, SignedOutOnlyMultiplayerIsRefused) {
    const auto lobby =
        std::make_shared<LobbyData>(LobbyData{.GameId = "g", .LobbyRoomData = {.GameMode = Multiplayer}});
    // Without this the id would be unknown, and RefreshLobbyAsync would throw, as the test above
    // shows, before the question of signing in came up.
    Lobbies().CacheLobby(lobby);

    // The braces make all nine calls before the first result is looked at. Results are read
    // without running a frame, so a refusal has to be complete when the call returns.
    for (const auto& task : {Lobbies().JoinGameAsync("g", {}), Lobbies().JoinOnlineGameByGameIdAsync("g", {}),
                             Lobbies().JoinOnlineGameByRoomCodeAsync("1", {}, {}, false, Multiplayer),
                             Lobbies().GetOnlineLobbyDataAsync("g"), Lobbies().RefreshLobbyAsync("g"),
                             Lobbies().UpdateCurrentPlayersTurnIdAsync("g", "me", DateTime::Max()),
                             Lobbies().MarkGameAsStartedAsync("g"), Lobbies().MarkGameAsFinishedAsync("g"),
                             Lobbies().CreateGameAsync(lobby->LobbyRoomData, {}, {}, "", false)})
        EXPECT_EQ(task.Result(), nullptr);
    for (const auto& task :
         {Lobbies().GetMultiplayerPublicLobbiesAsync(5, {}), Lobbies().GetInProgressLobbiesAsync(),
          Lobbies().GetAllMyOnlineLobbiesAsync(Multiplayer)})
        EXPECT_THAT(task.Result(), IsEmpty());
    Lobbies().LeavePreGameLobby("g").Result();
    Lobbies().ResignGame("g").Result();

    // Nine calls that give null, three that give an empty list, and leaving and resigning: 9 + 3 +
    // 2 = 14, one warning for each.
    EXPECT_THAT(Logged.Warnings, testing::AllOf(SizeIs(14), Each(HasSubstr("Not logged into Lumora"))));
    // The refused turn update must not have touched the cached lobby either.
    EXPECT_EQ(lobby->LobbyRoomData.CurrentPlayersTurnId, "");
    EXPECT_THAT(Http.Requests, IsEmpty());

    // Three lobbies come back: "a" has a different mode, "junk" has a number where a member's data
    // belongs, and "b" is sound. The unreadable one is passed over without costing the list, and
    // the one of another mode is not even cached. Companion games can be listed while signed out.
    Http.AlwaysAnswer(200, R"({"Lobbies": [{"GameId": "a", "LobbyData": {"GameMode": 2}},
        {"GameId": "junk", "UserData": {"x": 5}, "LobbyData": {"GameMode": 4}}, {"GameId": "b", "LobbyData": {"GameMode": 4}}]})");
    const LobbyList mine = Await(Lobbies().GetAllMyOnlineLobbiesAsync(CompanionApp));
    ASSERT_THAT(mine, SizeIs(1));
    EXPECT_EQ(mine[0], Lobbies().GetCachedLobbyData("b"));
    EXPECT_EQ(Lobbies().GetCachedLobbyData("a"), nullptr);
}

TEST_F(LocalLobbies, CreationSendsItsLimitsAndLosingTheInternetCancelsIt) {
    Edition::SetCurrent(Edition::Desktop());
    Hub.Account.emplace().VellowayId = "me";
    Hub.BlockedUserIds = {"pest"};
    // The boards are off: the player's row is the neutral one, and the lobby itself never answers.
    Http.Respond = [](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (request.Url.find("/leaderboards/") == std::string::npos)
            return std::nullopt;
        return HttpResponse{
            .Status = 200,
            .Body = R"({"Status":"Error","HubErrorCode":42,"LeaderboardErrorCode":"FeatureDisabled"})"};
    };

    const auto creation = Lobbies().CreateGameAsync(
        {.MapName = "Brennor", .GameMode = Multiplayer, .NumberOfPlayers = 3, .MaxSpectatorsAllowed = 1}, {},
        {}, "", false);
    // The player's leaderboard row has to be answered before the lobby request goes out, so the
    // creation is the second request, at index 1.
    RunFrames(2);
    ASSERT_EQ(Http.Requests.size(), 2u);
    const auto sent = Json::Read<PlayerCreatesLobbyArgs>(Http.Requests.at(1).Body);
    // Three players and one spectator give the soft limit of 3 + 1 = 4; the hard limit lies two
    // above it.
    EXPECT_EQ(sent.HardPlayerLimit, 6);
    EXPECT_EQ(sent.SoftPlayerLimit, 4);
    EXPECT_EQ(sent.LobbyTtl, TimeSpan::FromMinutes(5));
    EXPECT_EQ(sent.LobbyOwnerId, "me");
    // With the boards switched off the creation still goes ahead, carrying a rating of 0.
    EXPECT_EQ(sent.UserData.at("PlayerRating"), 0);
    EXPECT_THAT(sent.BlockedUserIds, ElementsAre("pest"));

    // The lobby request is still unanswered here. Losing the connection must cancel the task
    // within a frame, or whoever awaits it would hang.
    Internet.SetReachable(false);
    RunFrames(1);
    EXPECT_TRUE(creation.IsCancelled());
}

struct MultiplayerLobbies : testing::Test, SignedInLobbies {};

TEST_F(MultiplayerLobbies, APublicGameStartsWithThoseWhoAreReady) {
    const std::string gameId = CreateLobby(Multiplayer, 4, "Brennor", true)->GameId;
    // The stranger is not ready, so starting hands back the very lobby just read and no game
    // begins.
    StrangerJoins(gameId, "slow", false);
    const LobbyPtr waiting = Await(Lobbies().RefreshLobbyAsync(gameId));
    EXPECT_EQ(Await(Lobbies().MarkGameAsStartedAsync(gameId)), waiting);

    StrangerJoins(gameId, "keen", true);
    Lobbies().RefreshLobbyAsync(gameId);
    const LobbyPtr game = Await(Lobbies().MarkGameAsStartedAsync(gameId));
    // "slow" was still not ready and is dropped from the game. "keen" joined third but becomes
    // Player2, because seats are numbered among those who remain.
    EXPECT_THAT(game->UserIds, ElementsAre(kMe, "keen"));
    EXPECT_EQ(game->GetLogicalPlayerId("keen"), PlayerIdType::Player2);
    EXPECT_EQ(Lobbies().GetCachedLobbyData(gameId), game);
    EXPECT_TRUE(LobbyManager::HaveGameInProgress(game));
}

// A push travels by the socket and an answer by its request: the push of a friend's join can reach the
// device after the answer that already holds the computer added since. The table is seated from the newer.
TEST_F(MultiplayerLobbies, APushOvertakenByAnAnswerLeavesNoMemberUnseatedAtTheStart) {
    const std::string gameId = CreateLobby(Multiplayer, 3, "Brennor", false)->GameId;
    StrangerJoins(gameId, "cy", true);
    // Taken before the computer is added, this snapshot knows two members. Delivering it later
    // plays the part of the late push.
    const LobbyInfo pushedOnJoin = Service().GetLobbyAsync(gameId).Result().value();
    Await(Lobbies().AddAIPlayer(gameId, AIPlayerType::Easy, false, {}));
    const LobbyPtr read = Await(Lobbies().RefreshLobbyAsync(gameId));
    ASSERT_EQ(Count(read->UserData), 3);

    // The cache must keep the same object. Had the older snapshot replaced it, the computer would
    // be missing when seats are given out, and its player id would stay unset.
    Websocket().OnLobbyInfoMessageReceived(pushedOnJoin);
    EXPECT_EQ(Lobbies().GetCachedLobbyData(gameId), read);
    const LobbyPtr game = Await(Lobbies().MarkGameAsStartedAsync(gameId));
    ASSERT_TRUE(game);
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(game->GetPlayerByIndex(index)->PlayerIdType, PlayerIdType(index + 1)) << index;

    // A newer push is taken.
    LobbyInfo later = Service().GetLobbyAsync(gameId).Result().value();
    later.ConnectedPlayers = {"cy"};
    // The revision tells which copy is newer; raising it is what gets this push accepted where the
    // earlier one was ignored.
    ++later.Revision;
    Websocket().OnLobbyInfoMessageReceived(later);
    EXPECT_THAT(Lobbies().GetCachedLobbyData(gameId)->ConnectedPlayers, ElementsAre("cy"));
}

TEST_F(MultiplayerLobbies, ResigningHandsTheSeatToAComputerThatOnlyFriendsCanTell) {
    for (const bool isPublic : {true, false}) {
        const LobbyPtr lobby = CreateLobby(Multiplayer, 2, "Brennor", isPublic);
        StrangerJoins(lobby->GameId, "other", true);
        StartGame(lobby);

        // The game has already started when the pre-game leave is called. The seat must still be
        // there for the resignation to hand over.
        Await(Lobbies().LeavePreGameLobby(lobby->GameId));
        Await(Lobbies().ResignGame(lobby->GameId));
        // Looked up by seat, because the user id now belongs to the computer. The data is copied,
        // as the lobby pointer it comes from is released at the end of the statement.
        const LobbyUserData heir =
            *Lobbies().GetCachedLobbyData(lobby->GameId)->GetPlayerData(PlayerIdType::Player1);
        EXPECT_EQ(heir.ReplacedUserId, kMe);
        EXPECT_EQ(heir.PlayerType, isPublic ? PlayerType::DisguisedAI : PlayerType::AI);
    }
}

TEST_F(LocalLobbies, LeavingClearsTheCurrentLobbyOnlyIfItIsStillTheOneBeingLeft) {
    const auto online =
        std::make_shared<LobbyData>(LobbyData{.GameId = "g", .LobbyRoomData = {.GameMode = Multiplayer}});
    Http.AlwaysAnswer(200, "{}");
    // Leaving an online lobby waits for an answer. Another lobby becomes current before the frames
    // run, and the late answer for "g" must not clear it.
    CurrentLobby().SetCurrentLobby(online);
    CurrentLobby().LeaveLobby();
    const LobbyPtr next = CreateLobby(Singleplayer, 2);
    CurrentLobby().SetCurrentLobby(next);
    RunFrames(2);
    EXPECT_THAT(Http.Requests, SizeIs(1));
    EXPECT_EQ(CurrentLobby().CurrentGameId(), next->GameId);

    // A local lobby needs no answer, so it is gone without running a frame, and refreshing it
    // afterwards yields null.
    CurrentLobby().LeaveLobby();
    EXPECT_EQ(CurrentLobby().CurrentGameId(), std::nullopt);
    EXPECT_EQ(Await(Lobbies().RefreshLobbyAsync(next->GameId)), nullptr);
}

TEST_F(LocalLobbies, ALobbyThatIsGoneCountsAsLeftOnlyIfNoPersonWasInIt) {
    // The body carries the type name that the exception itself reports, so the client should
    // recognise the answer as that exception.
    Http.AlwaysAnswer(400, Json::Serialize({{"$type", LobbyDoesNotExistException().ServiceTypeName()}}));
    for (const PlayerType type : {PlayerType::Human, PlayerType::DisguisedAI}) {
        const auto lobby = std::make_shared<LobbyData>(LobbyData{.GameId = "g",
                                                                 .UserIds = {"x"},
                                                                 .UserData = {{"x", {.PlayerType = type}}},
                                                                 .LobbyRoomData = {.GameMode = Multiplayer}});
        Lobbies().CacheLobby(lobby);
        CurrentLobby().SetCurrentLobby(lobby);
        CurrentLobby().LeaveLobby();
        RunFrames(2);
        // With a human in the lobby, its disappearance is unexpected and it stays current; with
        // nobody but a disguised computer, it counts as left and the current lobby becomes null.
        EXPECT_EQ(CurrentLobby().CurrentLobbyData(), type == PlayerType::Human ? lobby : nullptr);
    }
}

} // namespace
} // namespace Corvanta
