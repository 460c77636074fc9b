#include "core/data/Strings.h"
#include "engine/automation/Targets.h"
#include "engine/system/Screen.h"
#include "hub/core/screens/HubViewStateFactory.h"
#include "support/engine/ScreenPictures.h"
#include "support/game/AppTest.h"
#include "support/hub/HubUITest.h"
#include "support/server/TestServer.h"

#include <filesystem>

namespace Corvanta {
namespace {

using namespace VLW::Hub;

using HubFromMenus = AppTest;

// The hub button of the main menu opens the sheet over the menus; the back key steps out of it again, and
// no further: the menus under it do not hear the same key.
TEST_F(HubFromMenus, TheHubButtonOpensTheSheetAndTheBackKeyLeavesItForTheMainMenu) {
    TestServer server; // The hub button shows once the age check has an answer.
    Launch(Edition::Desktop(), server.Url());
    PassTheFirstRun();
    User.Press("LumoraButton");
    ASSERT_TRUE(Reaches("Welcome"));
    EXPECT_TRUE(Get<HubManager>().IsHubOpen());
    EXPECT_THAT(VisibleTexts(), testing::Contains("Welcome to the hub"));
    // It promises only what this build has: no chat.
    for (const std::string& text : VisibleTexts())
        EXPECT_EQ(Strings::ToLower(text).find("chat"), std::string::npos) << text;
    KeepPicture("hub-welcome");
    EXPECT_FALSE(User.FindTarget("PlayButton")); // The dimmed menus take no presses.

    User.Key("Escape");
    ASSERT_TRUE(Reaches("MainMenu"));
    Step(10);
    EXPECT_EQ(User.CurrentScreen(), "MainMenu");
    EXPECT_FALSE(Get<HubManager>().IsHubOpen());

    User.Press("LumoraButton");
    ASSERT_TRUE(Reaches("Welcome"));
    User.Press("WelcomeBackButton");
    EXPECT_TRUE(Reaches("MainMenu"));
}

} // namespace
} // namespace Corvanta
