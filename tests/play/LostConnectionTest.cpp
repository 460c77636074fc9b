/*
 * Checks how a running game treats a lost connection: a local game must play on, while the popup,
 * opened directly, must lead to another attempt or back to the menus.
 */
#include "multiplayer/connection/IInGameConnectionView.h"
#include "multiplayer/connection/InGameConnectionManager.h"
#include "session/GameManager.h"
#include "support/game/AppTest.h"

namespace Corvanta {
namespace {

struct LostConnection : AppTest {
    void Start() {
        LaunchToMenus();
        StartLocalGame(GameModeType::Singleplayer, 2);
        Step(5);
        // Before the first turn the panel would stay hidden in any game.
        Get<InGameConnectionManager>().IsInNonPlayingState = [] { return false; };
    }
    // The steps after the change give the game time to react; without them, a check that nothing
    // appeared could pass too early.
    void SetReachable(bool isReachable) {
        Get<IInGameConnectionView>().OnReachabilitySimulated(isReachable);
        Step(3);
    }
    // Reads the first child's visibility, not the named object's own, so that object needs at
    // least one child.
    static bool Shows(const std::string& view) {
        return Scenes::Find("GameScene").Root().Find(view).Children().front().IsActiveInHierarchy();
    }
};

TEST_F(LostConnection, ALocalGameGoesOnUndisturbed) {
    Start();
    SetReachable(false);
    EXPECT_FALSE(Shows("ReconnectingUI"));
    EXPECT_EQ(Get<GameManager>().State(), GameManager::StateType::PlayingGame);
}

TEST_F(LostConnection, ThePopupOffersToTryAgainOrToLeave) {
    Start();
    Get<InGameConnectionManager>().Show();
    Step();
    User.Press("ReconnectButton");
    EXPECT_TRUE(Shows("ReconnectingUI"));
    EXPECT_FALSE(Shows("ConnectionPopupUI"));

    // The attempt's length isn't fixed, so this polls until the popup returns; QuitButton is
    // pressed only then.
    ASSERT_TRUE(StepUntil([] { return Shows("ConnectionPopupUI"); }));
    EXPECT_FALSE(Shows("ReconnectingUI"));
    User.Press("QuitButton");
    EXPECT_TRUE(ReachesMenus());
}

} // namespace
} // namespace Corvanta
