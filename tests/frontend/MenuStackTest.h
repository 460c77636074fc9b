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

    FrontEndController& Menus() { return Get<FrontEndController>(); }
};

} // namespace Corvanta
