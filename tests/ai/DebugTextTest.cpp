/*
 * Checks two text outputs that help to follow a computer player: the panel showing a seat's hand
 * and tickets, and the recorder that logs the reasons for a move.
 */
#include "ai/debug/AIDecisionRecorder.h"
#include "ai/debug/AiDebugInfoView.h"
#include "engine/automation/Targets.h"
#include "rules/commands/Commands.h"
#include "support/engine/EngineTest.h"
#include "support/rules/TestGame.h"

namespace Corvanta {
namespace {

using enum PlayerIdType;
using testing::HasSubstr;

// The game is played to its first turn before each test, so the seats already hold the tickets
// that the panel lists.
struct AIDebugText : EngineTest {
    AIDebugText() { Game.PlayToFirstTurn(); }

    TestGame Game{"Kettrim", 2, 1};
};

TEST_F(AIDebugText, ThePanelKeepsNothingOfTheSeatShownBefore) {
    auto& view = *Make("AiDebugInfo {}").GetComponent<AiDebugInfoView>();
    // Seventeen cards of one colour make a number that stands out among the visible texts. It is
    // matched as a whole text, not as part of one.
    Game.State.Player(Player1).TrainCards = CardList(17, TrainColourType::Red);
    view.UpdatePlayerDebugInfo(Game.State, Player1);
    const auto& ticket = Game.State.TicketRow(Game.State.Player(Player1).DestinationCardIds.at(0));
    EXPECT_THAT(VisibleTexts(), testing::Contains(HasSubstr(ticket.CityId1 + " - " + ticket.CityId2)));
    EXPECT_THAT(VisibleTexts(), testing::Contains("17"));

    // With an empty hand, Player2 gives no reason for a 17, so one still visible would be left
    // over from Player1.
    Game.State.Player(Player2).TrainCards.clear();
    view.UpdatePlayerDebugInfo(Game.State, Player2);
    EXPECT_THAT(VisibleTexts(), testing::Not(testing::Contains("17")));
}

TEST_F(AIDebugText, TheRecorderNumbersItsLinesUnderTheMove) {
    AIDecisionRecorder recorder;
    recorder.SetPlayerId(Game.State, Player2);
    recorder.Record("needs red");
    recorder.Record("none face up");
    // No move is passed, so the summary between the colour tags stays empty, and the recorded
    // reasons still follow, numbered from 1 in the order recorded.
    recorder.LogDecisions(Player2, nullptr);
    EXPECT_THAT(Logged.Lines.back(),
                testing::EndsWith("summary: <color=white></color>\n1. needs red\n2. none face up\n"));
}

} // namespace
} // namespace Corvanta
