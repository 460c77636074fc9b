#include "tutorials/InGameFTUE.h"

#include "board/BoardView.h"
#include "core/data/Json.h"
#include "core/time/Clock.h"
#include "engine/input/Pointer.h"
#include "engine/system/Screen.h"
#include "hud/IHudBoard.h"
#include "hud/tickets/DestinationCardsHandView.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "rules/state/GameState.h"
#include "rules/state/LocalPlayerManager.h"
#include "session/GameViewManager.h"
#include "support/game/ScriptedPlayer.h"
#include "tutorials/FrontEndFTUE.h"
#include "tutorials/InGameFTUEPopupView.h"
#include "tutorials/TutorialAppTest.h"

#include <regex>

namespace Corvanta {
namespace {

using State = GameTutorial::State;
using testing::ElementsAre;

class InGameFTUETest : public TutorialAppTest {
protected:
    InGameFTUE& Ftue() { return Get<InGameFTUE>(); }
    /// The game as it stands, not when it was played nor under which id.
    std::string Dump() {
        const std::string dump =
            std::string(Json::Read<Json::Object>(User.Answer(R"({"do":"game"})")).at("dump").as_string());
        const std::string gameId = Get<ICurrentLobbyProvider>().CurrentGameId().value();
        return std::regex_replace(std::regex_replace(dump, std::regex("TurnStartTime: [^\\n]*"), ""),
                                  std::regex(gameId), "GAME");
    }
    bool IsShowing(std::string_view page) {
        return Ftue().IsTutorialOpen() &&
               User.Answer(R"({"do":"look"})").find(std::string(page)) != std::string::npos;
    }
    bool IsButtonShown(std::string_view button) {
        return Get<InGameFTUEPopupView>().UI().GetObject(button).IsActiveInHierarchy();
    }
};

TEST_F(InGameFTUETest, TheTutorialGameLetsAComputerMoveFirstAndShowsItsTicketsPopupOnce) {
    ASSERT_NO_FATAL_FAILURE(AcceptTheTutorialFromPlay());
    EXPECT_EQ(Record("Kettrim").m_State, State::InProgress);
    ASSERT_TRUE(StepUntil([&] { return Get<GameState>().PlayerTurnOrder.size() == 5; }));
    EXPECT_THAT(Get<GameState>().PlayerTurnOrder,
                ElementsAre(PlayerIdType::Player2, PlayerIdType::Player1, PlayerIdType::Player3,
                            PlayerIdType::Player4, PlayerIdType::Player5));

    ASSERT_TRUE(StepUntil([&] { return IsShowing("Your tickets"); }, 60));
    EXPECT_TRUE(Record("Kettrim").Steps.at("m_IsObjectivePopupSeen"));
    // A desktop is clicked, not tapped.
    EXPECT_TRUE(IsShowing("Click the tickets you mean to keep"));
    EXPECT_FALSE(IsShowing("Tap the tickets"));
    // Asked again while it is open, it waits; once seen, it is not shown again.
    Task<bool> again = Ftue().TryShowKettrimObjectivePopup();
    User.Press("Button1");
    ASSERT_TRUE(StepUntil([&] { return again.IsDone(); }));
    EXPECT_TRUE(again.Result());
    EXPECT_FALSE(Ftue().IsTutorialOpen());
}

// The fixed seed and turn order make every first tutorial the same game, whoever plays it: the same deal,
// and the same first moves of the computers.
TEST_F(InGameFTUETest, TwoEmptyFoldersThatAcceptTheTutorialGetTheSameDealAndFirstMoves) {
    constexpr size_t kFirstEvents = 10;
    std::vector<std::string> deals, openings;
    for (int folder = 0; folder < 2; ++folder) {
        App.reset();
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder.Path))
            std::filesystem::remove_all(entry);
        ASSERT_NO_FATAL_FAILURE(AcceptTheTutorialFromPlay());
        ASSERT_TRUE(StepUntil([&] { return IsShowing("Your tickets"); }, 60));
        deals.push_back(Dump());
        User.Press("Button1");
        // The player's own choice is one of the first events; the scripted player makes the same one in both.
        ScriptedPlayer player(*this, User, 7);
        const auto events = [&] { return Get<GameState>().GameCommandsHistory().size(); };
        ASSERT_TRUE(StepUntil(
            [&] {
                if (events() < kFirstEvents && !Ftue().IsTutorialOpen())
                    player.Act();
                return events() >= kFirstEvents;
            },
            60));
        EXPECT_EQ(events(), kFirstEvents);
        openings.push_back(Dump());
    }
    EXPECT_EQ(deals[0], deals[1]);
    EXPECT_EQ(openings[0], openings[1]);
}

TEST_F(InGameFTUETest, ARequestWhileAPopupIsOpenIsShownWhenItCloses) {
    ASSERT_NO_FATAL_FAILURE(AcceptTheTutorialFromPlay());
    ASSERT_TRUE(StepUntil([&] { return IsShowing("Your tickets"); }, 60));
    Task<bool> tickets = Ftue().TryShowKettrimTicketsIncompletePopup();
    EXPECT_FALSE(Record("Kettrim").Steps.at("m_IsTicketsPopupSeen"));
    User.Press("Button1");
    ASSERT_TRUE(StepUntil([&] { return IsShowing("More tickets?"); }));
    EXPECT_FALSE(tickets.IsDone());
    EXPECT_TRUE(IsButtonShown("Button1") && IsButtonShown("Button2"));
    Step(30);
    Picture("kettrim-tickets-incomplete");
    User.Press("Button2");
    ASSERT_TRUE(StepUntil([&] { return tickets.IsDone(); }));
    EXPECT_FALSE(tickets.Result());
    // The other ticket popup shares the flag.
    EXPECT_TRUE(Ftue().TryShowKettrimTicketsCompletedPopup().Result());
    EXPECT_FALSE(Ftue().IsTutorialOpen());
}

// A page about a route leaves it in sight: the sheet stands in the other half of the screen, and the dimming
// goes round the route, lit as chosen or, on the page about claims, just claimed. A page about nothing on the
// board is dimmed all over, in the middle.
TEST_F(InGameFTUETest, APopupAboutARouteStandsAwayFromItAndLeavesItBright) {
    ASSERT_NO_FATAL_FAILURE(AcceptTheTutorialFromPlay());
    ASSERT_TRUE(StepUntil([&] { return IsShowing("Your tickets"); }, 60));
    User.Press("Button1");
    BindingManager& popup = Get<InGameFTUEPopupView>().UI();
    const float middle = float(Screen::Width()) / 2;
    const auto frames = [&](const Route& route, const std::string& picture) {
        Step(5);
        const std::vector<Rect> track = Get<IHudBoard>().RouteOnScreen(route);
        ASSERT_FALSE(track.empty());
        ASSERT_TRUE(popup.GetObject("FocusHole").IsActiveInHierarchy());
        const Rect sheet = popup.GetObject("Sheet").ScreenRect();
        const Rect hole = popup.GetObject("FocusHole").ScreenRect();
        for (const Rect& carriage : track) {
            EXPECT_FALSE(sheet.Overlaps(carriage));
            EXPECT_TRUE(hole.Contains(carriage));
        }
        EXPECT_NE(sheet.Centre().x > middle, track.front().Centre().x > middle);
        Picture(picture);
        User.Press("Button1");
    };

    const Route west{"harle_vessmouth", RouteTrackType::Track1},
        east{"jarrowby_zennick", RouteTrackType::Track1};
    Get<BoardView>().ShowRouteSelected(west, true);
    Task<bool> chosen = Ftue().TryShowKettrimLocomotivesPopup();
    ASSERT_NO_FATAL_FAILURE(frames(west, "route-chosen"));
    EXPECT_TRUE(chosen.IsDone());
    Get<BoardView>().ShowRouteSelected(west, false);

    Get<GameState>().ClaimedRoute = east;
    Task<bool> claimed = Ftue().TryShowKettrimRoutesPopup();
    ASSERT_NO_FATAL_FAILURE(frames(east, "route-claimed"));
    EXPECT_TRUE(claimed.IsDone());
    Get<GameState>().ClaimedRoute.reset();

    Task<bool> general = Ftue().TryShowKettrimTurnActionsPopup();
    Step(5);
    EXPECT_FALSE(popup.GetObject("FocusHole").IsActiveInHierarchy());
    EXPECT_NEAR(popup.GetObject("Sheet").ScreenRect().Centre().x, middle, 1);
    User.Press("Button1");
    EXPECT_TRUE(general.IsDone());
}

TEST_F(InGameFTUETest, AHintMapAsksAtTheStartAndADeclineEndsItsHints) {
    Launch();
    ASSERT_NO_FATAL_FAILURE(PassTheFirstRun());
    StartLocalGame(GameModeType::Singleplayer, 2, "Dunmarrow");
    ASSERT_TRUE(StepUntil([&] { return IsShowing("Welcome to Dunmarrow"); }, 60));
    EXPECT_TRUE(Record("Dunmarrow").Steps.at("m_IsStartGameHintSeen"));
    User.Press("Button1");
    ASSERT_TRUE(StepUntil([&] { return Record("Dunmarrow").m_State == State::Skipped; }));
    EXPECT_TRUE(Ftue().TryShowDunmarrowPickTicketsHint().Result());
    EXPECT_FALSE(Ftue().IsTutorialOpen());
}

TEST_F(InGameFTUETest, AnAcceptedHintMapGoesOnWithItsHints) {
    Launch();
    ASSERT_NO_FATAL_FAILURE(PassTheFirstRun());
    StartLocalGame(GameModeType::Singleplayer, 2, "Dunmarrow");
    ASSERT_TRUE(StepUntil([&] { return IsShowing("Welcome to Dunmarrow"); }, 60));
    User.Press("Button2");
    ASSERT_TRUE(StepUntil([&] { return Record("Dunmarrow").m_State == State::InProgress; }));
    ASSERT_TRUE(StepUntil([&] { return IsShowing("Choosing tickets"); }, 60));
    User.Press("Button1");
    ASSERT_TRUE(StepUntil([&] { return !Ftue().IsTutorialOpen(); }));
}

// On Rookhallow the hint that a souvenir was collected follows the viewer's own: a claim that reaches no pile
// brings none, and nor does a computer's souvenir.
TEST_F(InGameFTUETest, TheSouvenirCollectedHintComesOnlyWithTheViewersOwnSouvenir) {
    Launch();
    ASSERT_NO_FATAL_FAILURE(PassTheFirstRun());
    StartLocalGame(GameModeType::Singleplayer, 2, "Rookhallow");
    ASSERT_TRUE(StepUntil([&] { return IsShowing("Welcome to Rookhallow"); }, 60));
    User.Press("Button2");
    const PlayerIdType me = Get<LocalPlayerManager>().PlayerId;
    ScriptedPlayer player(*this, User, 7);
    int souvenirsAtTheHint = -1;
    const int64_t start = Time::FrameCount();
    while (Time::FrameCount() - start < 20 * 3600 && SceneNames().back() == "GameScene" &&
           !Get<GameState>().IsGameOver && souvenirsAtTheHint < 0) {
        if (IsShowing("A souvenir collected")) {
            souvenirsAtTheHint = Get<GameState>().Player(me).GetSouvenirCount();
            EXPECT_TRUE(Get<GameState>().ClaimedSouvenirNode &&
                        !Get<GameState>().ClaimedSouvenirNode->empty())
                << "shown after a claim that reached no souvenir";
        } else if (Ftue().IsTutorialOpen()) {
            User.Press("Button1");
            Step(5);
        } else if (!player.Act()) {
            Step(5);
        }
    }
    EXPECT_GT(souvenirsAtTheHint, 0) << "the hint never came, or came before any souvenir of the viewer's";
}

TEST_F(InGameFTUETest, TheBrennorTutorialTellsWhatIsNewOnceAsItsGameBegins) {
    Launch();
    ASSERT_NO_FATAL_FAILURE(PassTheFirstRun());
    Task<bool> offer = Get<FrontEndFTUE>().TryPromptTutorial("Brennor");
    ASSERT_TRUE(Reaches("FTUEPopup"));
    Step(30);
    Picture("brennor-offer");
    User.Press("ConfirmButton1");
    ASSERT_TRUE(StepUntil([] { return SceneNames().back() == "GameScene"; }));
    EXPECT_TRUE(offer.Result());
    EXPECT_EQ(Record("Brennor").m_State, State::InProgress);

    ASSERT_TRUE(StepUntil([&] { return IsShowing("New on Brennor"); }, 60));
    EXPECT_TRUE(IsButtonShown("Button1"));
    EXPECT_FALSE(IsButtonShown("Button2"));
    Picture("brennor-new-features");
    User.Press("Button1");
    ASSERT_TRUE(StepUntil([&] { return !Ftue().IsTutorialOpen(); }));
    EXPECT_TRUE(Ftue().TryShowBrennorNewFeaturesPopup().Result());
    // The Kettrim steps belong to the Kettrim tutorial alone.
    EXPECT_TRUE(Ftue().TryShowKettrimObjectivePopup().Result());
    EXPECT_FALSE(Ftue().IsTutorialOpen());
}

TEST_F(InGameFTUETest, TheTicketsCompletedPageHasOneButtonAndStopsTheOtherTicketsPage) {
    ASSERT_NO_FATAL_FAILURE(AcceptTheTutorialFromPlay());
    ASSERT_TRUE(StepUntil([&] { return IsShowing("Your tickets"); }, 60));
    User.Press("Button1");
    Task<bool> completed = Ftue().TryShowKettrimTicketsCompletedPopup();
    ASSERT_TRUE(StepUntil([&] { return IsShowing("Tickets complete"); }));
    EXPECT_TRUE(IsButtonShown("Button1"));
    EXPECT_FALSE(IsButtonShown("Button2"));
    Step(30);
    Picture("kettrim-tickets-completed");
    User.Press("Button1");
    ASSERT_TRUE(StepUntil([&] { return completed.IsDone(); }));
    EXPECT_TRUE(completed.Result());
    // The two ticket pages share their step.
    EXPECT_TRUE(Ftue().TryShowKettrimTicketsIncompletePopup().Result());
    EXPECT_FALSE(Ftue().IsTutorialOpen());
}

// A gamepad's selection goes to the popup's button, and back to the table when it closes: to the top ticket
// while the tickets are being chosen.
TEST_F(InGameFTUETest, APopupGivesTheGamepadsSelectionBackWhenItCloses) {
    ASSERT_NO_FATAL_FAILURE(AcceptTheTutorialFromPlay(Edition::Controller()));
    ASSERT_TRUE(StepUntil([&] { return IsShowing("Your tickets"); }, 60));
    // The first press of the pad shows where the selection is; the next one presses it.
    for (int press = 0; press < 2 && Ftue().IsTutorialOpen(); ++press)
        User.Pad(GamepadButton::South);
    ASSERT_TRUE(StepUntil([&] { return !Ftue().IsTutorialOpen(); }));
    auto& tickets = Get<DestinationCardsHandView>();
    ASSERT_TRUE(tickets.IsPanelOpen());
    EXPECT_EQ(Selection::Current(), tickets.GetTopDestinationCardView()->GetCardToggle().Object());
}

// A step counts as seen before its popup opens, so a run ended with the popup open does not show it again;
// the next run offers to resume the game, and the one after that leaves it to the player.
TEST_F(InGameFTUETest, ARunEndedOnAPopupOffersToResumeTheSameGameOnce) {
    ASSERT_NO_FATAL_FAILURE(AcceptTheTutorialFromPlay());
    ASSERT_TRUE(StepUntil([&] { return IsShowing("Your tickets"); }, 60));
    const std::string gameId = Get<ICurrentLobbyProvider>().CurrentGameId().value();
    App.reset();

    Launch();
    ASSERT_NO_FATAL_FAILURE(PassTheFirstRun("FTUEPopup"));
    EXPECT_TRUE(User.Answer(R"({"do":"look"})").find("left unfinished last time") != std::string::npos);
    User.Press("ConfirmButton1");
    ASSERT_TRUE(StepUntil([] { return SceneNames().back() == "GameScene"; }));
    EXPECT_EQ(Get<ICurrentLobbyProvider>().CurrentGameId(), gameId);
    // Where the popup was asked for, it is asked for again.
    ASSERT_TRUE(StepUntil(
        [&] { return Get<GameViewManager>().CurrentViewState() == GameViewStateType::ChooseInitialCards; },
        60));
    Step(120);
    EXPECT_FALSE(Ftue().IsTutorialOpen());
    EXPECT_EQ(Record("Kettrim").m_State, State::InProgress);
    App.reset();

    Launch();
    ASSERT_NO_FATAL_FAILURE(PassTheFirstRun());
    Step(60);
    EXPECT_EQ(User.CurrentScreen(), "MainMenu");
}

} // namespace
} // namespace Corvanta
