/*
 * Starts online games in the ways that the menus offer, by real input against the services: a
 * public one with chosen seats, a quick one, and one for friends with a room code. A test walks
 * from the main menu to the lobby screen and takes the lobby from LobbyOnScreen, which waits until
 * the player is in it. Scripted players join, or ask the service for its own view of the lobby. A
 * wait for a lobby to change asks the screen or the service again and does not look at the pointer
 * taken earlier. Two tests go the other way and check where a refused code or a stopped server
 * leaves the player.
 */
#include "core/data/Lists.h"
#include "core/time/Clock.h"
#include "engine/text/Localisation.h"
#include "frontend/lobby/GameLobbyUIMenu.h"
#include "frontend/play/SelectNumPlayersMenu.h"
#include "frontend/stack/FrontEndController.h"
#include "multiplayer/client/JsonSettings.h"
#include "support/game/OnlineAppTest.h"

#include <gmock/gmock.h>

#include <regex>

namespace Corvanta {
namespace {

using testing::MatchesRegex;
using Type = FrontEndViewStateType;

/// Opening an online game by real input: a public one with its seats, a quick one, or one for friends.
class NewOnlineGameTest : public OnlineAppTest {
protected:
    FrontEndController& Menus() { return Get<FrontEndController>(); }

    /// The lobby screen's lobby once it is there and the player is in it.
    LobbyPtr LobbyOnScreen() {
        LobbyPtr shown;
        // An ASSERT needs a function that returns void, so a timeout is only recorded here and the
        // value seen last, which may be null, is returned. That is why callers assert the pointer
        // before they use it.
        EXPECT_TRUE(StepUntil([&] {
            // Any other screen on top counts as no lobby, so a lobby is not taken from a menu that
            // is not on show yet.
            shown = User.CurrentScreen() == "GameLobbyUIMenu" ? Get<GameLobbyUIMenu>().Lobby() : nullptr;
            return shown && shown->IsPlayer(MyId());
        }));
        return shown;
    }
    /// From the main menu, a quick game with none waiting: the lobby that it opens, once the player is in.
    LobbyPtr OpensAQuickGameAlone() {
        EXPECT_TRUE(OpensOnline());
        User.Press("QuickGameButton");
        return LobbyOnScreen();
    }
    /// Signed in, at the public quick game that nobody else was waiting at, and so of one's own.
    LobbyPtr AloneAtAQuickGame() {
        // Holds only while no public game is waiting, so a test that uses this brings in its
        // strangers afterwards.
        LaunchSignedIn();
        return OpensAQuickGameAlone();
    }
    // Starts at 1 for the host's own seat, then adds one for each of seats 2 to 5 that has a
    // remove button. With one such button the result is 1 + 1 = 2.
    int ActiveSeats() {
        int seats = 1;
        for (int seat = 2; seat <= 5; ++seat)
            seats += User.FindTarget("PlayerSlot" + std::to_string(seat) + "/RemovePlayerButton").has_value();
        return seats;
    }
    // Asked as another player, so it gives what others can find. The array is returned by value
    // and so outlives the reply it was read from.
    Json::Array PublicLobbies(WirePlayer& player) {
        const WireReply reply = player.Call("RequestsPublicLobbies", {{"MaxResults", 32}});
        return reply.Parsed().at("Lobbies").as_array();
    }
};

TEST_F(NewOnlineGameTest, APublicGameOpensAsManySeatsAsTheHostLeavesOpen) {
    LaunchSignedIn();
    ASSERT_TRUE(OpensSeats());
    EXPECT_EQ(ActiveSeats(), 5) << "the map's most";
    Picture("seats-5");
    // Five seats come down to two in three presses: 5, 4, 3, 2. The fourth press must change
    // nothing.
    for (int press = 0; press < 4; ++press)
        User.Press("PlayerSlot2/RemovePlayerButton");
    EXPECT_EQ(ActiveSeats(), 2) << "never fewer than two";
    EXPECT_TRUE(User.FindTarget("PlayerSlot3/ActivateSlotButton"));
    // Opening seat 5 makes three and the removal after it makes two again, so the screen takes
    // changes in both directions after the lower limit was met.
    User.Press("PlayerSlot5/ActivateSlotButton");
    User.Press("PlayerSlot2/RemovePlayerButton");
    EXPECT_EQ(ActiveSeats(), 2);
    Picture("seats-2");

    User.Press("ConfirmButton");
    const LobbyPtr lobby = LobbyOnScreen();
    ASSERT_TRUE(lobby);
    EXPECT_EQ(lobby->LobbyRoomData.NumberOfPlayers, 2);
    EXPECT_EQ(lobby->LobbyRoomData.MapName, "Kettrim");
    EXPECT_EQ(lobby->LobbyRoomData.TimerMode, GameSpeed::Normal);
    EXPECT_TRUE(lobby->IsPublic());
    // A player who opens a lobby of their own must not find the seat menu beneath it. Joining the
    // offered game in the next test is the opposite case and leaves that menu on the stack.
    EXPECT_FALSE(Menus().StackContainsState(Type::SelectNumPlayersMenu));
    EXPECT_FALSE(Menus().StackContainsState(Type::LoadingPopup));
    Logged.Errors.clear();
}

TEST_F(NewOnlineGameTest, AWaitingGameOfTheSameSetupIsOfferedFirst) {
    LaunchSignedIn();
    WirePlayer ben = Stranger("ben@example.org", "Ben");
    // Kettrim, five seats and the Normal timer are what the seat menu creates when no seat is
    // removed, so ConfirmButton meets a waiting game of the very same setup.
    const std::string bens = OpenPublicLobby(ben, {.MapName = "Kettrim",
                                                   .GameMode = GameModeType::Multiplayer,
                                                   .NumberOfPlayers = 5,
                                                   .TimerMode = GameSpeed::Normal,
                                                   .MultiplayerVersion = 7});
    ASSERT_TRUE(OpensSeats());
    User.Press("ConfirmButton");
    ASSERT_TRUE(Reaches("MessagePopup"));
    EXPECT_TRUE(Shows(Localisation::Translate("PopUps/Text/SameConfig_Title")));
    Picture("same-configuration");
    User.Press("CloseButton");
    ASSERT_TRUE(Reaches("SelectNumPlayersMenu")) << "the close button only closes";

    // Closing the offer neither joined nor opened a game, so asking again has to bring the same
    // offer.
    User.Press("ConfirmButton");
    ASSERT_TRUE(Reaches("MessagePopup"));
    // The press before this one belonged to the seat menu; this one belongs to the popup and
    // accepts Ben's game.
    User.Press("ConfirmButton");
    const LobbyPtr lobby = LobbyOnScreen();
    ASSERT_TRUE(lobby);
    EXPECT_EQ(lobby->GameId, bens);
    EXPECT_TRUE(Menus().StackContainsState(Type::SelectNumPlayersMenu)) << "back leads there";
    Logged.Errors.clear();
}

TEST_F(NewOnlineGameTest, AQuickGameJoinsAWaitingLiveGame) {
    LaunchSignedIn();
    WirePlayer ben = Stranger("ben@example.org", "Ben");
    // Brennor with three seats differs from the game that a quick game opens for itself, Kettrim
    // with five, so the join cannot rest on an equal setup.
    const std::string bens = OpenPublicLobby(ben, {.MapName = "Brennor",
                                                   .GameMode = GameModeType::Multiplayer,
                                                   .NumberOfPlayers = 3,
                                                   .TimerMode = GameSpeed::Normal,
                                                   .MultiplayerVersion = 7});
    ASSERT_TRUE(OpensOnline());
    User.Press("QuickGameButton");
    const LobbyPtr lobby = LobbyOnScreen();
    ASSERT_TRUE(lobby);
    EXPECT_EQ(lobby->GameId, bens);
    Logged.Errors.clear();
}

TEST_F(NewOnlineGameTest, WithNoneWaitingAQuickGameOpensOneThatOthersFind) {
    const LobbyPtr lobby = AloneAtAQuickGame();
    ASSERT_TRUE(lobby);
    // Ben does not join. He comes after the lobby is open and only asks for the public list, to
    // prove that others can find it.
    WirePlayer ben = Stranger("ben@example.org", "Ben");
    EXPECT_EQ(lobby->LobbyOwnerId, MyId());
    EXPECT_EQ(lobby->LobbyRoomData.MapName, "Kettrim");
    EXPECT_EQ(lobby->LobbyRoomData.NumberOfPlayers, 5);
    EXPECT_EQ(lobby->LobbyRoomData.TimerMode, GameSpeed::Normal);
    EXPECT_TRUE(lobby->IsPublic());
    bool isListed = false;
    for (const auto& listed : PublicLobbies(ben))
        isListed = isListed || listed.at("GameId").as_string() == lobby->GameId;
    EXPECT_TRUE(isListed);
    Logged.Errors.clear();
}

// A quick game that nobody else joins says what it waits for and how long for, counting down, and keeps
// to the count: when it has run out every open seat is taken, whether the computers are still on their way
// or sitting down.
TEST_F(NewOnlineGameTest, AQuickGameNobodyJoinsCountsDownToTheComputerPlayersAndKeepsToIt) {
    const LobbyPtr lobby = AloneAtAQuickGame();
    ASSERT_TRUE(lobby);
    // Either wording may carry the count. Group 1 is the wording and group 2 the number, so "all
    // are taken in 9 seconds" gives 9; the optional s lets "1 second" match too.
    const std::regex counted(R"((open seats in|all are taken in) (\d+) seconds?)");
    // Gives the number from the first visible text that has a count. No count on show is nullopt,
    // which stays distinct from a count of 0.
    const auto shown = [&]() -> std::optional<int> {
        for (const std::string& text : VisibleTexts())
            if (std::smatch found; std::regex_search(text, found, counted))
                return std::stoi(found[2]);
        return std::nullopt;
    };
    ASSERT_TRUE(StepUntil([&] { return shown().has_value(); }, 10));
    Pictures("quick-game-waiting");
    // The count and the clock are read one after the other with no step between, since the last
    // check measures the filling of the seats from this moment.
    const int first = *shown();
    const float start = Time::Now();
    // Sixty steps are reckoned as a second, so this is ten seconds. If the count first read 45, it
    // now has to read 34, 35 or 36.
    Step(10 * 60);
    ASSERT_TRUE(shown().has_value());
    EXPECT_NEAR(*shown(), first - 10, 1) << "it counts down";
    // Matches the later wording alone, so the text for the earlier wait cannot satisfy the check.
    const std::regex sittingDown(R"(computer players are taking the open seats: all are taken in \d+)");
    ASSERT_TRUE(StepUntil(
        [&] {
            return std::ranges::any_of(VisibleTexts(), [&](const std::string& text) {
                return std::regex_search(text, sittingDown);
            });
        },
        first))
        << "nothing says that the computers are on their way";
    Pictures("quick-game-computers-sitting-down");
    // The lobby is fetched from the screen in each step, as the seats fill after `lobby` was
    // taken. This wait allows more time than the count has left; the clock check below is what
    // holds the seats to within two seconds of it.
    ASSERT_TRUE(StepUntil([&] { return Get<GameLobbyUIMenu>().Lobby()->IsFull(); }, first));
    EXPECT_NEAR(Time::Now() - start, first, 2) << "the seats were taken when the count said";
    Logged.Errors.clear();
}

TEST_F(NewOnlineGameTest, AQuickGameIsLeftWhileItWaitsAndTakesNobodyAfter) {
    const LobbyPtr lobby = AloneAtAQuickGame();
    ASSERT_TRUE(lobby);
    WirePlayer ben = Stranger("ben@example.org", "Ben");
    Step(20 * 60);
    User.Press("QuitButton");
    ASSERT_TRUE(Reaches("MessagePopup"));
    Picture("quick-game-leaving");
    User.Press("ConfirmButton");
    ASSERT_TRUE(Reaches("MultiplayerCreateOrJoinMenu"));
    // A minute by the same measure, so that anything still pending from the game that was left has
    // time to pull the player off this screen.
    Step(60 * 60);
    EXPECT_EQ(User.CurrentScreen(), "MultiplayerCreateOrJoinMenu");
    // A lobby can be missing from the public list and still exist, so Ben looks through the list
    // and then also asks for it by its id.
    for (const auto& listed : PublicLobbies(ben))
        EXPECT_NE(listed.at("GameId").as_string(), lobby->GameId) << "nobody can join a table that was left";
    const WireReply asked = ben.Call("RequestsLobby", {{"GameId", lobby->GameId}});
    EXPECT_THAT(asked.Body, testing::HasSubstr("LobbyDoesNotExist")) << "the host's leaving closed it";
    Logged.Errors.clear();
}

TEST_F(NewOnlineGameTest, FriendsComeInByTheTablesCodeAndTheHostPicksTheMap) {
    LaunchSignedIn();
    WirePlayer ben = Stranger("ben@example.org", "Ben");
    ASSERT_TRUE(OpensOnline());
    User.Press("OnlineWithFriendsButton");
    const LobbyPtr lobby = LobbyOnScreen();
    ASSERT_TRUE(lobby);
    // Six digits, the first of which is not 2: 104233 matches and 204233 does not.
    EXPECT_THAT(lobby->LobbyRoomCode, MatchesRegex("[013-9][0-9]{5}"));
    EXPECT_TRUE(Shows(lobby->LobbyRoomCode));

    const auto joined = ben.Call("JoinsLobbyByRoomCode",
                                 {{"LobbyRoomCode", lobby->LobbyRoomCode}, {"UserData", Member(ben, false)}});
    ASSERT_EQ(joined.Status, 200) << joined.Body;
    // `lobby` was taken before Ben came in, so the screen is asked for its current one.
    ASSERT_TRUE(StepUntil([&] { return Get<GameLobbyUIMenu>().Lobby()->IsPlayer(ben.Id); }));
    // Ben joined with false and now sends true; the host is able to start only after that has
    // arrived, which the next wait sees to.
    ASSERT_EQ(
        ben.Call("UpdatesUserData", {{"GameId", lobby->GameId}, {"UserData", Member(ben, true)}}).Status,
        200);
    ASSERT_TRUE(StepUntil([&] { return Get<GameLobbyUIMenu>().Lobby()->CanHostStartGame(); }));
    Picture("friends-lobby");

    // In a game for friends the map is chosen after they are in, so this button leads to the map
    // menu instead of straight into the game.
    User.Press("ConfirmButton");
    ASSERT_TRUE(Reaches("SelectMapMenu"));
    // The check at the end asks only that the map is no longer Kettrim, so this cell must be that
    // of another map.
    User.Press("1/CellButton");
    Step(30);
    User.Press("ConfirmButton");
    // The service is polled, since the start is complete only when the stored state has left 0.
    // The map is read from the stored lobby after that.
    ASSERT_TRUE(StepUntil([&] {
        const auto stored = ben.Lobby("RequestsLobby", {{"GameId", lobby->GameId}});
        return stored.at("LobbyState").as_int64() != 0;
    }));
    const auto stored = ben.Lobby("RequestsLobby", {{"GameId", lobby->GameId}});
    EXPECT_NE(stored.at("LobbyData").at("MapName"), "Kettrim") << "the map that the host chose";
    EXPECT_EQ(stored.at("LobbyVisibility").as_int64(), 1);
    Logged.Errors.clear();
}

TEST_F(NewOnlineGameTest, AnUnknownCodeEndsWithTheLobbysErrorPopup) {
    LaunchSignedIn();
    ASSERT_TRUE(OpensOnline());
    User.Press("JoinGameInput");
    // No lobby is open in this test, so even a code of the right length matches none.
    User.Type("999999");
    User.Press("JoinGameButton");
    ASSERT_TRUE(Reaches("MessagePopup"));
    EXPECT_FALSE(Menus().StackContainsState(Type::GameLobbyUIMenu));
    // The refusal is logged with the request, but not with the token that proved who asked.
    const std::string token = Me().Headers["Authorization"].substr(std::string_view("Bearer ").size());
    EXPECT_THAT(Logged.Lines, testing::Each(testing::Not(testing::HasSubstr(token))));
    Logged.Errors.clear();
}

TEST_F(NewOnlineGameTest, WhenTheServiceCannotBeReachedTheConnectionScreenComesOverTheScreenThatAsked) {
    LaunchSignedIn();
    ASSERT_TRUE(OpensSeats());
    // Stopped once the seat menu is up, so that it is ConfirmButton that has to cope without a
    // server.
    Server.Stop();
    User.Press("ConfirmButton");
    ASSERT_TRUE(Reaches("Connect"));
    EXPECT_FALSE(Menus().StackContainsState(Type::LoadingPopup));
    EXPECT_TRUE(Menus().StackContainsState(Type::SelectNumPlayersMenu)) << "with its choices";
    // Going back one screen at a time shows that Connect lay over the whole path and replaced none
    // of it.
    ASSERT_TRUE(BacksTo("SelectNumPlayersMenu"));
    ASSERT_TRUE(BacksTo("SelectMapMenu"));
    ASSERT_TRUE(BacksTo("MultiplayerCreateOrJoinMenu"));

    // The same failure from a different screen: Connect now has to lie over the menu with the
    // quick game button, and Escape has to lead back to it.
    User.Press("QuickGameButton");
    ASSERT_TRUE(Reaches("Connect"));
    EXPECT_FALSE(Menus().StackContainsState(Type::LoadingPopup));
    User.Key("Escape");
    EXPECT_TRUE(Reaches("MultiplayerCreateOrJoinMenu"));
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

TEST_F(NewOnlineGameTest, ALiveLobbyOfTwoCountsDownOnceBothAreInAndReadyAndStarts) {
    LaunchSignedIn();
    WirePlayer ben = Stranger("ben@example.org", "Ben");
    ASSERT_TRUE(OpensSeats());
    // Three presses take five seats down to two, so that Ben's arrival fills the lobby.
    for (int press = 0; press < 3; ++press)
        User.Press("PlayerSlot2/RemovePlayerButton");
    User.Press("ConfirmButton");
    const LobbyPtr lobby = LobbyOnScreen();
    ASSERT_TRUE(lobby);
    // Ben joins with true from the start, unlike the friend who sent it later, so the lobby is
    // full and ready at once.
    ASSERT_EQ(ben.Join(lobby->GameId, {{"UserData", Member(ben, true)}}).Status, 200);
    // The countdown is read from the text of the confirm button. Only 6 and 1 are waited for, not
    // each second between them.
    const std::string six = Localisation::Translate("Lobby/Text/GameTimer", {{"Countdown", "6"}});
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("ConfirmButton")->Text == six; }));
    Picture("lobby-counting-down");
    const std::string one = Localisation::Translate("Lobby/Text/GameTimer", {{"Countdown", "1"}});
    EXPECT_TRUE(StepUntil([&] { return User.FindTarget("ConfirmButton")->Text == one; }));
    // The start shows in the loaded scenes. The service is asked after that, so that its state is
    // read when the game is already running.
    EXPECT_TRUE(StepUntil([&] { return Corvanta::Contains(SceneNames(), std::string("GameScene")); }));
    const auto stored = ben.Lobby("RequestsLobby", {{"GameId", lobby->GameId}});
    EXPECT_EQ(stored.at("LobbyState").as_int64(), 1) << "the game has begun for both";
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

} // namespace
} // namespace Corvanta
