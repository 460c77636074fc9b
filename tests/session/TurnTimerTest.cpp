/*
 * Drives the turn timer with a fake view and a server time that the test sets, then tries the
 * moves that are forced on a player. The timer test reads the view's text and alerts and counts
 * the finish callback as time passes from normal time into the reserve and beyond it. The forced
 * move tests need no timer: they play or query a rules-only game directly.
 */
#include "ai/LegalMoves.h"
#include "core/time/Clock.h"
#include "session/timers/OpponentForceMove.h"
#include "session/timers/TurnTimerManager.h"
#include "support/rules/TestGame.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using enum GameViewStateType;

// Keeps the last countdown text and each sound in the order played. The reserve text gets a
// prefix, so that one string shows which of the two countdowns wrote last.
struct FakeTimerView : ITurnTimerView {
    std::string Text;
    std::vector<std::string> Alerts;

    void ShowTurnTimerUI(GameViewStateType, PlayerIdType) override {}
    void HideTimeTurnerUI() override {}
    void ShowTurnTimer(bool) override {}
    void ShowReserveTimer(bool) override {}
    void UpdateNormalTimerText(const std::string& text) override { Text = text; }
    void UpdateReserveTimerText(const std::string& text) override { Text = "reserve " + text; }
    void ShowPlayerAvatarQueue(PlayerIdType, GameViewStateType) override {}
    void UpdateTimerBar(TurnTimerUIState, float) override {}
    void PlayTimerAlert(const std::string& soundId) override { Alerts.push_back(soundId); }
};

TEST(TurnTimer, RunsThroughNormalTimeAndWhatIsLeftOfTheReserveAndThenFinishesOnce) {
    TestGame game("Kettrim", 2);
    game.PlayToFirstTurn();
    GameState& state = game.State;
    state.LobbyData->LobbyRoomData.GameMode = GameModeType::Multiplayer;
    state.LobbyData->LobbyRoomData.TimerMode = GameSpeed::Normal;
    // With 8 seconds of reserve, 4 seconds past the normal time leave 4, and 8.5 seconds leave
    // none.
    game.Player().ReserveTime = 8;
    game.Player().TurnStartTime = game.Now;
    state.AfterUpdatesViewState = MakeMove;

    FakeTimerView view;
    TurnTimerManager timer;
    timer.Construct(state, view);
    // Seconds count from the end of the normal time, so a negative value lies before it. The timer
    // is updated twice at the same moment, so that an alert or a finish that repeats would be
    // noticed.
    const auto atOverrun = [&](double seconds) {
        state.ResyncServerTime(game.Now + state.GetMaxNormalTimeAllowedForState(MakeMove) +
                               TimeSpan::FromSeconds(seconds));
        state.UpdateTimestamp();
        timer.UpdateTurnTimer();
        timer.UpdateTurnTimer();
        return view.Text;
    };
    int finishes = 0;
    atOverrun(-20);
    timer.ResetTurnTimerDataIfNeeded(MakeMove, [&] { ++finishes; });

    EXPECT_EQ(atOverrun(-20), "0m 20s");
    atOverrun(-0.5);
    EXPECT_EQ(atOverrun(4), "reserve 0m 4s");
    // Exactly two alerts, although the timer has been updated several times on both sides of the
    // limit.
    EXPECT_THAT(view.Alerts,
                testing::ElementsAre("SFX_AlertTimeRunningOut", "SFX_AlertReserveTimeRunningOut"));
    EXPECT_EQ(finishes, 0);
    EXPECT_FALSE(timer.CheckForceMoveForCurrentPlayer());

    atOverrun(8.5);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(timer.CheckForceMoveForCurrentPlayer());
    // Stopped, it still says where the countdown came to.
    EXPECT_FALSE(timer.IsTimerRunning());
    EXPECT_TRUE(timer.IsDefaultTimerFinished());
    EXPECT_EQ(timer.CurrentTurnTimerState(), TurnTimerUIState::Reserve);
}

// A turn of a day shows no seconds: they would draw the waiting board again every second.
TEST(TurnTimer, ShowsHoursOnlyWhenThereAreAnyAndThenNoSeconds) {
    EXPECT_EQ(TurnTimerManager::FormatForTimer(TimeSpan::FromSeconds(75)), "1m 15s");
    EXPECT_EQ(TurnTimerManager::FormatForTimer(TimeSpan::FromSeconds(3599)), "59m 59s");
    // 3725 seconds are 1h 2m 5s, of which the 5 seconds are dropped. In the next line the hours
    // run on past a day: 24h, not a day and 0h.
    EXPECT_EQ(TurnTimerManager::FormatForTimer(TimeSpan::FromSeconds(3725)), "1h 2m");
    EXPECT_EQ(TurnTimerManager::FormatForTimer(TimeSpan::FromSeconds(86'465)), "24h 1m");
}

TEST(ForcedMoves, AloneTheyBringAGameToItsEnd) {
    TestGame game("Brennor", 3);
    game.PlayToFirstTurn();
    // Each pass plays one forced move or runs the game on to the next one. The bound turns a game
    // that never ends into a failed check instead of a hang.
    for (int move = 0; move < 2000 && !game.State.IsGameOver; ++move) {
        if (game.State.AfterUpdatesViewState == MakeMove)
            ASSERT_TRUE(game.Play(OpponentForceMove::ChooseMove(game.State))) << game.State.ErrorDescription;
        else
            game.PlayUntil(
                [&] { return game.State.AfterUpdatesViewState == MakeMove || game.State.IsGameOver; });
    }
    EXPECT_TRUE(game.State.IsGameOver);
}

TEST(ForcedMoves, AFirstChoiceKeepsAllButTheLongTicketsBeyondTheLimit) {
    TestGame game("Brennor", 2);
    const int limit = game.State.MapRow().LongRouteTicketLimit;
    std::vector<std::string> longOnes, others;
    for (const auto& ticket : game.State.Tickets().GetAllDestinationCardRawData())
        (ticket->CardType == DestinationCardType::Long ? longOnes : others).push_back(ticket->UniqueId);
    // The expected list below holds only for a limit of one. Of the two long tickets the first
    // drawn is dropped and the later one stays, with the order of the rest unchanged.
    ASSERT_EQ(limit, 1);
    game.Player().DrawnDestinationCardIds = {longOnes.at(0), others[0], longOnes.at(1), others[1]};
    EXPECT_THAT(LegalMoves::GetDestinationTicketsForForcedMove(game.State, game.Player()),
                testing::ElementsAre(others[0], longOnes[1], others[1]));
}

} // namespace
} // namespace Corvanta
