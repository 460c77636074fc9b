/*
 * Plays card draws and a deck reshuffle in a running two-player game. The animations are tasks
 * that advance only as the test steps the application, so each is started first and then awaited
 * with StepUntil.
 */
#include "app/audio/SFXController.h"
#include "core/async/Wait.h"
#include "hud/cards/hand/HandView.h"
#include "hud/cards/piles/DeckReshuffleView.h"
#include "hud/cards/themes/ThemeManager.h"
#include "hud/tickets/DestinationCardsHandView.h"
#include "support/game/AppTest.h"

namespace Corvanta {
namespace {

using CardTableInGame = AppTest;

TEST_F(CardTableInGame, TheGameSceneDrawsAndShufflesWithItsOwnSounds) {
    LaunchToMenus();
    StartLocalGame(GameModeType::PassAndPlay, 2);
    ASSERT_TRUE(StepUntil([&] { return Get<GameState>().IsDataInitialised(); }));
    Get<ThemeManager>().LoadThemeAssetsForMap(Get<GameState>().GameMap);
    auto& hand = Get<HandView>();
    // Emptied so that the count below covers only this test's draws.
    hand.Reset();
    Get<DestinationCardsHandView>().ToggleCardsPanel({}, {});

    const Task<> draws = WhenAll(hand.AddCardFromDeck(TrainColourType::Rainbow, 2, 2),
                                 hand.ShowAddCardFromDeck(TrainColourType::Red, PlayerIdType::Player2));
    ASSERT_TRUE(StepUntil([&] { return draws.IsSucceeded(); }));
    // Two draws ran, but the one shown for Player2 adds no card to this hand.
    EXPECT_EQ(hand.GetVisibleHandCardViews().size(), 1u);

    const Task<> shuffle = Get<DeckReshuffleView>().Reshuffle(40);
    const auto isLooping = [&] { return Get<SFXController>().IsPlaying("SFX_CardShuffleLoop"); };
    // Awaited before the shuffle's end, because the loop has stopped by then.
    ASSERT_TRUE(StepUntil(isLooping));
    ASSERT_TRUE(StepUntil([&] { return shuffle.IsSucceeded(); }));
    EXPECT_FALSE(isLooping());
}

} // namespace
} // namespace Corvanta
