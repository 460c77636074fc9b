#include "support/game/AppTest.h"
#include "support/server/TestServer.h"

namespace Corvanta {
namespace {

/// A first start on the real services by somebody who never signs in.
class GuestEveningTest : public AppTest {
protected:
    TestServer Server;
};

// Somebody who plays without an account is no fault: the log keeps its errors for faults, and a guest's
// evening, from the birthday to the main menu, round the menus and back to it, writes none.
TEST_F(GuestEveningTest, ASignedOutPlayersMenusLogNoError) {
    Launch(Edition::Desktop(), Server.Url());
    ASSERT_NO_FATAL_FAILURE(PassTheFirstRun());
    Step(5 * 60);
    EXPECT_THAT(Logged.Errors, testing::IsEmpty()) << "the main menu, the first time";

    const struct {
        const char* button;
        const char* screen;
    } ways[] = {
        {"PlayButton", "PlayMenu"}, {"LumoraButton", "Welcome"}, {"LeaderboardButton", "LeaderboardScreen"}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.button);
        ASSERT_TRUE(Opens(way.button, way.screen)) << User.CurrentScreen();
        Step(60);
        EXPECT_THAT(Logged.Errors, testing::IsEmpty()) << "at " << way.screen;
        ASSERT_TRUE(BacksTo("MainMenu"));
        Step(5 * 60);
        EXPECT_THAT(Logged.Errors, testing::IsEmpty()) << "the main menu, again";
        Logged.Errors.clear();
    }
}

} // namespace
} // namespace Corvanta
