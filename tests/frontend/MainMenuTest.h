#pragma once

#include "support/game/AppTest.h"
#include "support/server/TestServer.h"

namespace Corvanta {

/// Tests that start at the main menu, with a server for the age check.
class MainMenuTest : public AppTest {
protected:
    /// The first run answers the age gate and the terms; a later one finds them answered.
    void ToMainMenu(Edition edition = Edition::Desktop(), std::function<void(Container&)> rebind = {}) {
        Launch(edition, m_Server.Url(), std::move(rebind));
        ASSERT_TRUE(ReachesMenus());
        ASSERT_TRUE(StepUntil(
            [&] { return User.CurrentScreen() == "AgeGate" || User.CurrentScreen() == "MainMenu"; }));
        if (User.CurrentScreen() == "AgeGate")
            PassTheFirstRun();
        ASSERT_TRUE(Reaches("MainMenu")) << User.CurrentScreen();
        // A press in the frame that opens a screen is not for it.
        Step(2);
    }

    TestServer m_Server;
};

} // namespace Corvanta
