#include "devtools/console/ConsoleEnableViaButton.h"

#include "devtools/console/DeveloperConsole.h"
#include "engine/input/Pointer.h"
#include "support/engine/EngineTest.h"

namespace Corvanta {
namespace {

class ConsoleButton : public EngineTest {
protected:
    ConsoleButton() {
        // The button lies over every scene, as it does in the game.
        Define("Table", "Item { anchors.fill: parent }");
        LoadScene("Table");
        Project().Bind<DeveloperConsole>();
        Button = &ConsoleEnableViaButton::Create(Project());
        Step();
    }

    /// Where a press on the button's middle goes: y is up from the bottom of the 1920 by 1080 window.
    static SceneObject PressedAtItsMiddle() { return HitTest::Topmost({960, 1080 - 54}); }

    ConsoleEnableViaButton* Button = nullptr;
};

TEST_F(ConsoleButton, TakesAPressOnlyWhereNoControlLiesBeneathIt) {
    EXPECT_EQ(PressedAtItsMiddle(), Button->Object());

    const SceneObject beneath = Make(R"(Button { x: 880; y: 0; width: 160; height: 100; text: "Beneath" })");
    EXPECT_TRUE(PressedAtItsMiddle().IsInside(beneath));
    // Beside the control, the console's button takes the press again.
    EXPECT_EQ(HitTest::Topmost({960 - 90, 1080 - 54}), Button->Object());

    // Once the console is open, the button takes nothing.
    beneath.Destroy();
    Project().Resolve<DeveloperConsole>().Show();
    Step();
    EXPECT_NE(PressedAtItsMiddle(), Button->Object());
}

} // namespace
} // namespace Corvanta
