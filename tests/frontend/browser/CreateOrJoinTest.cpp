/*
 * Drives the online create-or-join menu through simulated input, first for live games and then for
 * long-distance ones. Each half checks which buttons and heading appear, then follows a button to
 * check that the matching game speeds reach the next screen.
 */
#include "engine/text/Localisation.h"
#include "frontend/browser/GameBrowser.h"
#include "frontend/maps/SelectMapMenu.h"
#include "frontend/stack/FrontEndController.h"
#include "multiplayer/records/GameSpeed.h"
#include "support/game/OnlineAppTest.h"

namespace Corvanta {
namespace {

using testing::ElementsAreArray;

/// Online play's first menu, by real input, on the real services.
class CreateOrJoinTest : public OnlineAppTest {
protected:
    FrontEndController& Menus() { return Get<FrontEndController>(); }
};

TEST_F(CreateOrJoinTest, LiveGamesOfferFourWaysInAndGamesOverDaysTwo) {
    LaunchSignedIn();
    ASSERT_TRUE(OpensOnline());
    Picture("create-or-join-online");
    for (const char* way :
         {"QuickGameButton", "CreateNewGameButton", "JoinGameButton", "OnlineWithFriendsButton"})
        EXPECT_TRUE(User.FindTarget(way)) << way;
    EXPECT_TRUE(Shows(Localisation::Translate("GameModes/Text/JoinGame")));

    // A code of only spaces is no code: the list of open games opens, for live games.
    User.Press("JoinGameInput");
    User.Type("   ");
    ASSERT_TRUE(Opens("JoinGameButton", "GameBrowser"));
    // The cast throws if another screen is on top, so the assertion that GameBrowser opened has to
    // come first.
    auto& browser = dynamic_cast<GameBrowser&>(*Menus().PeekState());
    ASSERT_TRUE(StepUntil([&] { return browser.IsSearchComplete(); }));
    // ElementsAreArray compares order as well as content.
    EXPECT_THAT(browser.SelectedSpeeds(), ElementsAreArray(GameSpeedExtensions::m_OnlineGameSpeeds));
    // Backs out one screen at a time, so the long-distance half starts from the main menu.
    ASSERT_TRUE(BacksTo("MultiplayerCreateOrJoinMenu"));
    ASSERT_TRUE(BacksTo("PlayMenu"));
    ASSERT_TRUE(BacksTo("MainMenu"));

    ASSERT_TRUE(OpensOnline(true));
    Picture("create-or-join-long-distance");
    for (const char* hidden : {"QuickGameButton", "OnlineWithFriendsButton"})
        EXPECT_FALSE(User.FindTarget(hidden)) << hidden;
    EXPECT_TRUE(Shows(Localisation::Translate("GameModes/Text/JoinGame_LongDistance")));
    ASSERT_TRUE(Opens("JoinGameButton", "GameBrowser"));
    // The reference from the first visit is reused, which relies on the controller reopening the
    // same browser object.
    ASSERT_TRUE(StepUntil([&] { return browser.IsSearchComplete(); }));
    EXPECT_THAT(browser.SelectedSpeeds(), ElementsAreArray(GameSpeedExtensions::m_LongDistanceGameSpeeds));
    // Closes the browser, since CreateNewGameButton belongs to the menu beneath it.
    User.Key("Escape");
    ASSERT_TRUE(Opens("CreateNewGameButton", "SelectMapMenu"));
    EXPECT_THAT(dynamic_cast<SelectMapMenu&>(*Menus().PeekState()).CurrentGameSpeeds(),
                ElementsAreArray(GameSpeedExtensions::m_LongDistanceGameSpeeds));
}

} // namespace
} // namespace Corvanta
