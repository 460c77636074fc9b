/*
 * Plays the menus and a local game under the controller edition, and checks that focus, cursor,
 * button hints and enabled input actions agree. Each test launches to the menus first, then drives
 * input through `User` or calls a manager directly, and steps frames so that the interface catches
 * up before it is read.
 */
#include "core/data/Json.h"
#include "engine/automation/Targets.h"
#include "frontend/stack/IconBarManager.h"
#include "rules/content/DataProvider.h"
#include "session/GameViewManager.h"
#include "support/game/AppTest.h"
#include "ui/input/CorvantaInputManager.h"

namespace Corvanta {
namespace {

using ControllerTest = AppTest;

TEST_F(ControllerTest, AGamepadWalksTheGalleryWithACursorAndPrompts) {
    LaunchToMenus(Edition::Controller());
    Scenes::Load("GalleryScene", LoadSceneMode::Single);
    Step(5);
    const SceneObject corners = Scenes::Active().Root().Find("Cursor/CursorCorners");
    EXPECT_FALSE(corners.IsActive());
    EXPECT_THAT(VisibleTexts(), testing::Contains("Confirm"));

    std::set<std::string> visited;
    // Four distinct names from four presses mean that each press moved the focus to a target not
    // visited before.
    for (int press = 0; press < 4; ++press) {
        User.Pad(GamepadButton::DpadDown);
        visited.insert(User.Focus());
        EXPECT_TRUE(corners.IsActive());
        EXPECT_LT(
            glm::distance(corners.Children().back().ScreenPosition(), Selection::Current().ScreenRect().Min),
            1);
    }
    EXPECT_EQ(visited.size(), 4u);
    // Using the pointer hides the corners again, so they show only while the gamepad leads.
    User.Click({5, 5});
    EXPECT_FALSE(corners.IsActive());
}

TEST_F(ControllerTest, EveryScreensHintsCanBeShownAndSwitchToItsActions) {
    LaunchToMenus(Edition::Controller());
    // The first run's own screen would otherwise come in the middle and take the actions back.
    ASSERT_TRUE(Reaches("AgeGate"));
    for (const FrontEndViewStateType screen : EnumValues<FrontEndViewStateType>()) {
        // The manager is told of the screen directly, without navigating there, so every enum
        // value can be tried in one launch.
        Get<IconBarManager>().OnStateChanged_Pre(screen, StateChangeType::OnEnter);
        Step();
        const auto rows = Get<DataProvider>().m_ControllerIconData.GetControllerIconData(screen);
        for (const auto& row : rows)
            EXPECT_TRUE(Get<CorvantaInputManager>().FindInputAction(row->QVTInputAction)->IsEnabled())
                << row->QVTInputAction;
        // The equality works both ways: a screen without rows must show neither word.
        EXPECT_EQ(Contains(VisibleTexts(), "Confirm") || Contains(VisibleTexts(), "Back"), !rows.empty())
            << ToString(screen);
    }
    EXPECT_THAT(Logged.Errors, testing::Not(testing::Contains(testing::HasSubstr("action"))));
}

TEST_F(ControllerTest, AGameLeavesTheMenusActionsBehindAndCanBeDescribed) {
    LaunchToMenus(Edition::Controller());
    // Enabled beforehand so that the exact comparison below fails if the game leaves this map
    // active beside its own.
    Get<CorvantaInputManager>().EnableActionMap(QVTInputActionMap::UI_PlayMenu);
    StartLocalGame(GameModeType::Singleplayer, 2);
    Step(5);
    EXPECT_EQ(Get<CorvantaInputManager>().ActiveActionMaps(), QVTInputActionMap::Ingame_Core);
    EXPECT_TRUE(TryParseEnum<GameViewStateType>(User.CurrentScreen())) << User.CurrentScreen();
    EXPECT_EQ(User.DescribeGame().at("events").at(0).at("EventId"), 0);
}

} // namespace

} // namespace Corvanta
