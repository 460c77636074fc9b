#pragma once

#include "frontend/stack/FrontEndController.h"
#include "support/game/AppTest.h"

namespace Corvanta {

/// Tests that put a menu of their choice on the stack in place of the first run's screens.
class MenuStackTest : public AppTest {
protected:
    /// Waits for the age gate of a fresh launch, then leaves `menu` alone on the stack.
    void ReplaceAgeGateWith(FrontEndViewStateType menu) {
        ASSERT_TRUE(StepUntil([&] { return Menus().TopStateType() == FrontEndViewStateType::AgeGate; }));
        Menus().ClearStack();
        Menus().PushState(menu);
    }

    /// Launches, and leaves the main menu alone on the stack, drawn once.
    void LaunchToMainMenu(Edition edition = Edition::Desktop()) {
        LaunchToMenus(edition);
        ReplaceAgeGateWith(FrontEndViewStateType::MainMenu);
        Step();
    }

    FrontEndController& Menus() { return Get<FrontEndController>(); }

    /// A picture of the window, for a person to look at: only when CORVANTA_TEST_PICTURES names a folder.
    void Picture(std::string_view name) {
        if (const char* folder = std::getenv("CORVANTA_TEST_PICTURES"))
            User.Answer(fmt::format(R"({{"do":"screenshot","path":"{0}/{1}.png"}})", folder, name));
    }
};

} // namespace Corvanta
