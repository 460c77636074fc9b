#include "hud/cards/HandView.h"
#include "hud/overlays/PassAndPlayView.h"
#include "hud/tickets/DestinationCardsHandView.h"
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
    /// Keeps the tickets that it is offered, and confirms.
    void ChooseAllTickets() {
        for (const std::string& ticket : LocalPlayer().DrawnDestinationCardIds)
            PressTicket(ticket);
        User.Press("ConfirmButton");
    }
    static bool IsOnScreen(SceneObject object) {
        return object.IsActiveInHierarchy() && object.WorldPosition().y > 0 && object.WorldPosition().x > 0;
    }
    bool IsHandShown() {
        const TrainCardView* card = Get<HandView>().TryGetLeftMostHeldCard();
        return card && IsOnScreen(card->Object());
    }
    /// Whether a person could press one of the tickets offered to the local player.
    bool IsTicketShown() {
        const auto& offered = LocalPlayer().DrawnDestinationCardIds;
        return !offered.empty() && User.FindTarget(offered.front() + "/DestinationCardToggle");
    }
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

TEST_F(OpeningTest, InPassAndPlayNoHandOrTicketShowsBeforeTheNextPlayerIsReady) {
    LaunchToMenus();
    StartLocalGame(GameModeType::PassAndPlay, 2);
    auto& handOver = Get<PassAndPlayView>();
    ASSERT_TRUE(StepUntil([&] { return handOver.IsShown(); }, 60));
    Step(90);
    Screenshot("pass-first");
    EXPECT_FALSE(IsHandShown());
    User.Press("ConfirmButton");
    ASSERT_TRUE(Reaches(ChooseInitialCards));
    Step(60);
    const PlayerIdType first = Get<LocalPlayerManager>().PlayerId;
    EXPECT_TRUE(IsHandShown());
    EXPECT_TRUE(IsTicketShown());
    ChooseAllTickets();

    // The device goes to the second person, who sees nothing of theirs until they are ready.
    ASSERT_TRUE(StepUntil([&] { return handOver.IsShown() && Get<LocalPlayerManager>().PlayerId != first; }));
    Step(90);
    Screenshot("pass-second");
    EXPECT_FALSE(IsHandShown());
    EXPECT_FALSE(IsTicketShown());
    User.Press("ConfirmButton");
    ASSERT_TRUE(StepUntil([&] { return IsTicketShown(); }));
    ChooseAllTickets();
    ASSERT_TRUE(StepUntil([&] { return ViewState() == TurnIntro && handOver.IsShown(); }, 60));
    EXPECT_EQ(Get<GameState>().GamePhase, GamePhaseType::Turn);
}

TEST_F(OpeningTest, ARebuildDuringTheTicketChoiceOffersTheDealtTicketsAgain) {
    LaunchToMenus();
    StartLocalGame(GameModeType::Singleplayer, 2);
    ASSERT_TRUE(Reaches(ChooseInitialCards));
    Step(30);
    const std::vector<std::string> dealt = LocalPlayer().DrawnDestinationCardIds;
    PressTicket(dealt.at(0));

    Get<GameViewManager>().Rebuild();
    Step(30);
    EXPECT_EQ(ViewState(), ChooseInitialCards);
    EXPECT_EQ(Get<DestinationCardsHandView>().GetSelectedDestinationIds(), std::vector<std::string>{});
    ChooseAllTickets();
    ASSERT_TRUE(StepUntil([&] { return ViewState() == MakeMove || ViewState() == OpponentMakeMove; }, 60));
    EXPECT_EQ(LocalPlayer().DestinationCardIds.size(), dealt.size());
}

} // namespace
} // namespace Corvanta
