#include "frontend/lobby/GameLobbyUIMenu.h"
#include "support/game/OnlineAppTest.h"

namespace Corvanta {
namespace {

using HostLeavesTest = OnlineAppTest;

// A guest whose host leaves a waiting table is told that the table is theirs now, once; the table then
// goes by the new host's name, and the host's controls are theirs.
TEST_F(HostLeavesTest, TheGuestIsToldThatTheTableIsTheirsNow) {
    LaunchSignedIn();
    WirePlayer ben = Stranger("ben@example.org", "Ben"); // seated as "Stranger"
    const std::string game =
        OpenPublicLobby(ben, {.MapName = "Brennor",
                              .GameMode = GameModeType::Multiplayer,
                              .NumberOfPlayers = 3,
                              .TimerMode = GameSpeed::Normal,
                              .MultiplayerVersion = GameSetupInformation::CurrentMultiplayerVersion});
    ASSERT_TRUE(OpensOnline(false) && Opens("JoinGameButton", "GameBrowser"));
    const std::string join = game + "/ContinueGameButton";
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget(join).has_value(); }));
    User.Press(join);
    ASSERT_TRUE(Reaches("GameLobbyUIMenu"));
    ASSERT_TRUE(StepUntil([&] { return Shows("Stranger's game"); }, 10));

    ASSERT_EQ(ben.Call("LeavesLobby", {{"GameId", game}}).Status, 200);
    ASSERT_TRUE(StepUntil([&] { return User.CurrentScreen() == "MessagePopup"; }, 10));
    EXPECT_TRUE(Shows(
        "Stranger has left the table, and you are its host now: you choose its set-up and start the game."));
    Picture("lobby-host-left");
    User.Press("ConfirmButton");
    ASSERT_TRUE(Reaches("GameLobbyUIMenu"));
    EXPECT_TRUE(StepUntil([&] { return Shows("Ada's game"); }, 5));
    Step(60 * 10);
    EXPECT_EQ(User.CurrentScreen(), "GameLobbyUIMenu") << "told once";
    Logged.Errors.clear();
}

} // namespace
} // namespace Corvanta
