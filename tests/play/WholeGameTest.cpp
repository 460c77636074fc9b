#include "rules/state/GameState.h"
#include "session/GameViewManager.h"
#include "support/game/ScriptedPlayer.h"

namespace Corvanta {
namespace {

class WholeGame : public AppTest, public testing::WithParamInterface<const char*> {
protected:
    /// Plays until the game is over, or gives up after that many minutes of game time.
    ScriptedPlayer::Tally PlayToTheEnd(ScriptedPlayer& player, double minutes) {
        auto& views = Get<GameViewManager>();
        for (int frame = 0; frame < minutes * 3600; ++frame) {
            if (views.CurrentViewState() == GameViewStateType::GameOver)
                return player.Done();
            if (!player.Act())
                Step(5);
        }
        ADD_FAILURE() << "The game did not end; it is in " << ToString(views.CurrentViewState());
        return player.Done();
    }
};

TEST_P(WholeGame, IsPlayedToItsEndByRealInputAgainstTheComputer) {
    LaunchToMenus();
    StartLocalGame(GameModeType::Singleplayer, 3, GetParam());
    ScriptedPlayer player(*this, User, 7);
    const auto done = PlayToTheEnd(player, 40);
    EXPECT_GT(done.DeckDraws + done.PileDraws, 0);
    EXPECT_GT(done.TapClaims + done.DragClaims, 0);
    EXPECT_EQ(Get<GameState>().ErrorDescription, "");
}

INSTANTIATE_TEST_SUITE_P(EveryMap, WholeGame,
                         testing::Values("Kettrim", "Kettrim_Ostrivel", "Kettrim_Tormuns", "Kettrim_Ulbrand",
                                         "Brennor", "Brennor_Pelgarin", "Brennor_Tormuns", "Brennor_Ulbrand",
                                         "Yarrowin", "Dunmarrow", "Eskervale", "Rookhallow", "Grisvald"));

} // namespace
} // namespace Corvanta
