#include "engine/automation/Targets.h"
#include "engine/scene/Scenes.h"
#include "frontend/lobby/GameLobbyUIMenu.h"
#include "frontend/stack/FrontEndController.h"
#include "support/game/OnlineAppTest.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {
namespace {

/// A guest at a stranger's public table, reached through the browser as a person reaches it.
class WaitingGuestTest : public OnlineAppTest, public testing::WithParamInterface<bool> {
protected:
    bool IsLongDistance() const { return GetParam(); }

    [[nodiscard]] bool SitsAtAStrangersTable() {
        WirePlayer host = Stranger("ben@example.org", "Ben");
        const std::string game =
            OpenPublicLobby(host, {.MapName = "Brennor",
                                   .GameMode = GameModeType::Multiplayer,
                                   .NumberOfPlayers = 2,
                                   .TimerMode = IsLongDistance() ? GameSpeed::OneDay : GameSpeed::Normal,
                                   .MultiplayerVersion = GameSetupInformation::CurrentMultiplayerVersion});
        if (!OpensOnline(IsLongDistance()) || !Opens("JoinGameButton", "GameBrowser"))
            return false;
        const std::string join = game + "/ContinueGameButton";
        if (!StepUntil([&] { return User.FindTarget(join).has_value(); }))
            return false;
        User.Press(join);
        return Reaches("GameLobbyUIMenu") && StepUntil([&] {
                   const LobbyPtr lobby = Get<GameLobbyUIMenu>().Lobby();
                   return lobby && lobby->IsPlayer(MyId());
               });
    }

    SceneObject Ring() {
        return ScreenUI(FrontEndViewStateType::GameLobbyUIMenu).GetObject("ConfirmButtonPulse");
    }
    float RingOpacity() { return Ring().PropertyAs<float>("opacity"); }

    /// How often the ring's opacity changed from one frame to the next over that many seconds.
    int RingChanges(int seconds) {
        int changes = 0;
        float last = RingOpacity();
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Step();
            changes += RingOpacity() != last;
            last = RingOpacity();
        }
        return changes;
    }
};

// A guest may wait at another's table for as long as he likes before he says he is ready, and every frame in
// which something moves is a drawing of the whole window, which costs a core where there is no graphics card.
// The ring round Ready (Join, at a table over days) swells a few times to be seen, then rests where it shows.
TEST_P(WaitingGuestTest, TheRingRoundTheConfirmButtonPulsesAFewTimesAndThenRests) {
    LaunchSignedIn();
    ASSERT_TRUE(SitsAtAStrangersTable()) << User.CurrentScreen();
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("ConfirmButton").has_value(); }));
    ASSERT_TRUE(Ring().IsActiveInHierarchy()) << "the ring shows what the guest has left to do";
    EXPECT_GT(RingChanges(2), 30) << "the ring never pulsed";

    Step(10 * 60);
    EXPECT_EQ(RingChanges(10), 0) << "the ring still pulses, and the window is drawn on every frame";
    EXPECT_TRUE(Ring().IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(RingOpacity(), 1) << "it rests in full, not faded";

    // Pressed, the button has nothing left to ask for.
    User.Press("ConfirmButton");
    EXPECT_TRUE(StepUntil([&] { return !Ring().IsActiveInHierarchy(); }, 5));
    Logged.Errors.clear();
}

INSTANTIATE_TEST_SUITE_P(LiveAndLongDistance, WaitingGuestTest, testing::Bool(),
                         [](const auto& table) { return table.param ? "LongDistance" : "Live"; });

} // namespace
} // namespace Corvanta
