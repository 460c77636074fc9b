#include "rules/state/GameState.h"
#include "session/GameViewManager.h"
#include "support/game/ScriptedPlayer.h"

namespace Corvanta {
namespace {

class WholeGame : public AppTest, public testing::WithParamInterface<const char*> {
protected:
    /// Plays until the game is over, or gives up after that many minutes of game time.
    ScriptedPlayer::Tally PlayToTheEnd(ScriptedPlayer& player, double minutes) {
        // The table is left soon after the end; the last move's playback is long enough to see it.
        bool isOver = false;
        for (int frame = 0; frame < minutes * 3600 && SceneNames().back() == "GameScene"; ++frame) {
            isOver |= Get<GameState>().IsGameOver;
            if (!player.Act())
                Step(5);
        }
        EXPECT_TRUE(isOver) << "The game did not end: " << Describe();
        return player.Done();
    }

    std::string Describe() {
        if (SceneNames().back() != "GameScene") {
            std::string errors = "the table was left";
            for (const std::string& line : Logged.Errors)
                errors += "\n" + line;
            return errors;
        }
        const GameState& state = Get<GameState>();
        return fmt::format("{0} events, showing {1}, phase {2}, current {3}",
                           state.GameCommandsHistory().size(),
                           ToString(Get<GameViewManager>().CurrentViewState()), ToString(state.GamePhase),
                           ToString(state.CurrentPlayer()));
    }
};

TEST_P(WholeGame, IsPlayedToItsEndByRealInputAgainstTheComputer) {
    LaunchToMenus();
    StartLocalGame(GameModeType::Singleplayer, 3, GetParam());
    ScriptedPlayer player(*this, User, 7);
    const auto done = PlayToTheEnd(player, 40);
    fmt::print("TALLY deck {0} piles {1} tickets {2} tap {3} drag {4} combine {5} stations {6} paid {7} "
               "declined {8} souvenirs {9}\n",
               done.DeckDraws, done.PileDraws, done.TicketDraws, done.TapClaims, done.DragClaims,
               done.Combines, done.Stations, done.TunnelsPaid, done.TunnelsDeclined, done.Souvenirs);
    EXPECT_GT(done.DeckDraws + done.PileDraws, 0);
    EXPECT_GT(done.TapClaims + done.DragClaims, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryMap, WholeGame,
                         testing::Values("Kettrim", "Kettrim_Ostrivel", "Kettrim_Tormuns", "Kettrim_Ulbrand",
                                         "Brennor", "Brennor_Pelgarin", "Brennor_Tormuns", "Brennor_Ulbrand",
                                         "Yarrowin", "Dunmarrow", "Eskervale", "Rookhallow", "Grisvald"));

} // namespace
} // namespace Corvanta
