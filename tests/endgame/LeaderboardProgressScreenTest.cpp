#include "frontend/stack/FrontEndController.h"
#include "support/game/OnlineAppTest.h"

namespace Corvanta {
namespace {

// On a gamepad the screen's one button is focused on the way in and on the way back from the boards.
class LeaderboardProgressScreenOnAPad : public OnlineAppTest {
protected:
    void SetUp() override { LaunchSignedIn(Edition::Controller()); }
};

TEST_F(LeaderboardProgressScreenOnAPad, FocusesTheLeaderboardButtonOnEnteringAndOnComingBack) {
    Get<FrontEndController>().PushState(FrontEndViewStateType::LeaderboardProgressScreen);
    ASSERT_TRUE(Reaches("LeaderboardProgressScreen"));
    Step(30);
    EXPECT_EQ(User.Focus(), "LeaderboardButton");
    Picture("LeaderboardProgressScreen_Pad");

    User.Pad(GamepadButton::South);
    ASSERT_TRUE(Reaches("LeaderboardScreen")) << User.CurrentScreen();
    Step(30);
    User.Pad(GamepadButton::East);
    ASSERT_TRUE(Reaches("LeaderboardProgressScreen")) << User.CurrentScreen();
    Step(30);
    EXPECT_EQ(User.Focus(), "LeaderboardButton");
}

} // namespace
} // namespace Corvanta
