#include "endgame/leaderboards/LeaderboardEndOfSeasonPopupViewState.h"
#include "frontend/stack/FrontEndController.h"
#include "support/game/OnlineAppTest.h"

namespace Corvanta {
namespace {

class LeaderboardScreensOnAPad : public OnlineAppTest {
protected:
    void SetUp() override { LaunchSignedIn(Edition::Controller()); }
};

// The progress screen's one button is focused on the way in and on the way back from the boards.
TEST_F(LeaderboardScreensOnAPad, TheProgressScreenFocusesItsLeaderboardButtonOnEnteringAndOnComingBack) {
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

// The end-of-season popup is gone through with the one button, which on the last slide is the close button.
TEST_F(LeaderboardScreensOnAPad, TheEndOfSeasonPopupFocusesContinueThenCloseOnTheLastSlide) {
    Get<FrontEndController>().PushState(FrontEndViewStateType::LeaderboardEndOfSeasonPopup);
    ASSERT_TRUE(Reaches("LeaderboardEndOfSeasonPopup"));
    Get<LeaderboardEndOfSeasonPopupViewState>().DisplayPopup(nullptr, nullptr, 1);
    Step(30);
    EXPECT_EQ(User.Focus(), "HoFContinueButton");
    for (int press = 0; press < 2; ++press) {
        User.Pad(GamepadButton::South);
        Step(30);
    }
    EXPECT_EQ(User.Focus(), "CloseButton");
    Picture("LeaderboardEndOfSeasonPopup_Pad");
    User.Pad(GamepadButton::South);
    EXPECT_TRUE(Reaches("MainMenu")) << User.CurrentScreen();
}

} // namespace
} // namespace Corvanta
