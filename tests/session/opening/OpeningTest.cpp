#include "rules/state/LocalPlayerManager.h"
#include "session/GameViewManager.h"
#include "support/game/AppTest.h"

namespace Corvanta {
namespace {

using enum GameViewStateType;

/// A local game, played by hand from the opening deal into the first turns.
class OpeningTest : public AppTest {
protected:
    GameViewStateType ViewState() { return Get<GameViewManager>().CurrentViewState(); }
    [[nodiscard]] bool Reaches(GameViewStateType state, double maxSeconds = 60) {
        return StepUntil([&] { return ViewState() == state; }, maxSeconds);
    }
    const PlayerGameState& LocalPlayer() {
        return Get<GameState>().Player(Get<LocalPlayerManager>().PlayerId);
    }
    void PressTicket(const std::string& ticketId) { User.Press(ticketId + "/DestinationCardToggle"); }
    void Screenshot(const std::string& name) {
        User.Answer(fmt::format(R"({{"do":"screenshot","path":"/tmp/opening-{0}.png"}})", name));
    }
};

TEST_F(OpeningTest, APersonGoesFromTheDealThroughTheTicketChoiceIntoTheFirstTurn) {
    LaunchToMenus();
    StartLocalGame(GameModeType::Singleplayer, 2);
    Screenshot("start");
    ASSERT_TRUE(Reaches(ShowPlayerOrder));
    Step(60);
    Screenshot("order");
    ASSERT_TRUE(Reaches(ChooseInitialCards));
    Step(60);
    Screenshot("tickets");
    const std::vector<std::string> dealt = LocalPlayer().DrawnDestinationCardIds;
    ASSERT_GE(dealt.size(), 2u);
    for (const std::string& ticket : dealt)
        PressTicket(ticket);
    Screenshot("tickets-selected");
    User.Press("ConfirmButton");
    ASSERT_TRUE(StepUntil([&] { return ViewState() == MakeMove || ViewState() == OpponentMakeMove; }, 60))
        << ToString(ViewState());
    Screenshot("first-turn");
}

} // namespace
} // namespace Corvanta
