#include "core/data/Lists.h"
#include "core/time/Clock.h"
#include "engine/automation/Targets.h"
#include "rules/state/GameState.h"
#include "rules/state/LocalPlayerManager.h"
#include "session/GameViewManager.h"
#include "support/game/ScriptedPlayer.h"
#include "tutorials/InGameFTUE.h"
#include "tutorials/InGameFTUEPopupView.h"
#include "tutorials/TutorialAppTest.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {
namespace {

using State = GameTutorial::State;
using testing::ElementsAre;
using testing::Pair;

constexpr std::string_view kKettrimPages[] = {"KettrimObjectives",        "KettrimTurnActions",
                                              "KettrimLocomotives",       "KettrimRoutes",
                                              "KettrimTicketsIncomplete", "KettrimTicketsCompleted"};

/// The Kettrim tutorial game as a newcomer meets it: from the first Play of an empty data folder, played
/// against its four computers by the scripted player, whose every popup is answered by a press.
class TutorialGameTest : public TutorialAppTest {
protected:
    GameState& Game() { return Get<GameState>(); }
    bool IsMyTurn() { return Get<LocalPlayerManager>().IsLocalPlayer(Game().CurrentPlayer()); }

    /// The page of the popup that is open: empty when none is.
    std::string OpenPage() {
        if (!Get<InGameFTUE>().IsTutorialOpen())
            return "";
        BindingManager& ui = Get<InGameFTUEPopupView>().UI();
        for (const std::string_view page : kKettrimPages)
            if (ui.GetObject(page).IsActiveInHierarchy())
                return std::string(page);
        return "another page";
    }

    /// Answers the open popup with its first button, as a person reads it and presses on. The page is
    /// counted, with what the game held as it opened.
    void ReadAndClose(const std::string& page) {
        ++m_Seen[page];
        const PlayerGameState& me = Game().Player(Get<LocalPlayerManager>().PlayerId);
        if (page == "KettrimLocomotives" && Contains(me.TrainCards, TrainColourType::Rainbow))
            m_LocomotivesAfter = Get<GameViewManager>().CurrentViewState();
        if (page == "KettrimRoutes")
            m_ClaimsAtRoutes = Count(me.ClaimedRoutes);
        User.Press("Button1");
        ASSERT_TRUE(StepUntil([&] { return OpenPage() != page; }));
    }

    /// The local player's turn, before any card is drawn, with the table ready for it.
    bool IsAtRest() {
        return Get<GameViewManager>().CurrentViewState() == GameViewStateType::MakeMove &&
               !Get<GameViewManager>().IsBusy() && Game().NumCardsDrawnThisTurn == 0 && IsMyTurn();
    }

    /// The first press of the ticket deck asks first; "Not now" leaves the turn as it was, and the next
    /// press draws.
    void PressTheTicketDeckTwice() {
        const size_t events = Game().GameCommandsHistory().size();
        const size_t tickets = Game().Player(Game().CurrentPlayer()).DestinationCardIds.size();
        User.Press("DestinationCardsButton");
        ASSERT_TRUE(StepUntil([&] { return OpenPage() == "KettrimTicketsIncomplete"; }));
        ++m_Seen["KettrimTicketsIncomplete"];
        User.Press("Button2");
        const auto isDeckBack = [&] {
            const std::optional<Target> deck = User.FindTarget("DestinationCardsButton");
            return !Get<InGameFTUE>().IsTutorialOpen() && deck && deck->IsEnabled;
        };
        ASSERT_TRUE(StepUntil(isDeckBack));
        Step(60);
        EXPECT_EQ(Game().GameCommandsHistory().size(), events);
        EXPECT_EQ(Game().Player(Game().CurrentPlayer()).DestinationCardIds.size(), tickets);
        EXPECT_EQ(Get<GameViewManager>().CurrentViewState(), GameViewStateType::MakeMove);

        User.Press("DestinationCardsButton");
        ASSERT_TRUE(StepUntil([&] {
            return Get<GameViewManager>().CurrentViewState() == GameViewStateType::ChooseDestinationTickets;
        }));
        EXPECT_EQ(OpenPage(), "");
    }

    std::map<std::string, int> m_Seen;
    std::optional<GameViewStateType> m_LocomotivesAfter;
    std::optional<int> m_ClaimsAtRoutes;
};

TEST_F(TutorialGameTest, IsPlayedToTheVictoryScreenByRealInputShowingEachStepOnce) {
    ASSERT_NO_FATAL_FAILURE(AcceptTheTutorialFromPlay());
    ScriptedPlayer player(*this, User, 7);
    bool hasAskedForTickets = false;
    // At the normal speed the game takes nearly twelve minutes of play, most of them the computers' moves.
    constexpr int kMostMinutes = 20;
    const int64_t start = Time::FrameCount();
    while (Time::FrameCount() - start < kMostMinutes * 3600 && SceneNames().back() == "GameScene" &&
           !Game().IsGameOver) {
        if (const std::string page = OpenPage(); !page.empty())
            ASSERT_NO_FATAL_FAILURE(ReadAndClose(page));
        else if (!hasAskedForTickets && IsAtRest()) {
            ASSERT_NO_FATAL_FAILURE(PressTheTicketDeckTwice());
            hasAskedForTickets = true;
        } else if (!player.Act())
            Step(5);
    }
    ASSERT_TRUE(Game().IsGameOver) << Game().GameCommandsHistory().size() << " events, showing "
                                   << ToString(Get<GameViewManager>().CurrentViewState());
    EXPECT_GT(player.Done().TapClaims + player.Done().DragClaims, 0);

    EXPECT_THAT(m_Seen, ElementsAre(Pair("KettrimLocomotives", 1), Pair("KettrimObjectives", 1),
                                    Pair("KettrimRoutes", 1), Pair("KettrimTicketsIncomplete", 1),
                                    Pair("KettrimTurnActions", 1)));
    EXPECT_THAT(m_LocomotivesAfter, testing::AnyOf(GameViewStateType::ShowDrawTrainCardFromDeck,
                                                   GameViewStateType::ShowDrawTrainCardFromPile));
    EXPECT_EQ(m_ClaimsAtRoutes, 1);

    // The scores are counted up seat by seat, for a minute and more; looking for the button on every frame
    // would cost more than the whole game.
    for (int look = 0; look < 600 && !User.FindTarget("MenuButton"); ++look)
        Step(30);
    ASSERT_TRUE(User.FindTarget("MenuButton")) << User.CurrentScreen();
    EXPECT_EQ(Record("Kettrim").m_State, State::Completed);
    User.Press("MenuButton");
    // With the age check out of reach, the first screens come again.
    ASSERT_TRUE(StepUntil(
        [&] { return Contains(std::vector<std::string>{"AgeGate", "MainMenu"}, User.CurrentScreen()); }));
    if (User.CurrentScreen() == "AgeGate")
        ASSERT_NO_FATAL_FAILURE(PassTheFirstRun());
    User.Press("PlayButton");
    ASSERT_TRUE(Reaches("PlayMenu"));
}

} // namespace
} // namespace Corvanta
