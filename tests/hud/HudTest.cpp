/*
 * Drives the in-game HUD over a real game scene: player panels, overlays, hand, toasts, tooltips
 * and the board behind them. Begin launches an edition, plays moves straight into the rules' state
 * and then builds the HUD from that state, so views start in the middle of a game. Tests act
 * through simulated input or the views' own calls, and step frames until animations or tasks are
 * done. The parameterised fixtures repeat layout checks on several boards and screen shapes,
 * comparing screen rectangles whose y grows upwards.
 */
#include "ai/debug/AiDebugInfoView.h"
#include "app/settings/SettingsManager.h"
#include "board/BoardView.h"
#include "board/PositionBoardCamera.h"
#include "board/ScaleText.h"
#include "core/time/Clock.h"
#include "engine/automation/Targets.h"
#include "engine/input/Pointer.h"
#include "engine/system/Screen.h"
#include "engine/widgets/Text.h"
#include "hud/ClaimRoutePreview.h"
#include "hud/HudView.h"
#include "hud/IHudBoard.h"
#include "hud/cards/hand/HandView.h"
#include "hud/cards/piles/DeckReshuffleView.h"
#include "hud/cards/piles/TrainCardPilesView.h"
#include "hud/cards/themes/ThemeManager.h"
#include "hud/overlays/CompanionAppView.h"
#include "hud/overlays/PassAndPlayView.h"
#include "hud/overlays/ShowPlayerOrderView.h"
#include "hud/players/PlayerStatsPopupView.h"
#include "hud/players/TurnTimerView.h"
#include "hud/popups/MessagePopupInGame.h"
#include "hud/popups/ToastManager.h"
#include "hud/popups/TooltipUI.h"
#include "hud/tickets/DestinationCardsDeckView.h"
#include "hud/tickets/DestinationCardsHandView.h"
#include "rules/commands/Commands.h"
#include "rules/queries/RouteStateUtilities.h"
#include "rules/state/LocalPlayerManager.h"
#include "session/IGameExit.h"
#include "support/engine/ScreenPictures.h"
#include "support/game/AppTest.h"
#include "support/rules/RandomMoves.h"
#include "ui/input/prompts/CorvantaInputIndicator.h"

#include <filesystem>
#include <map>
#include <set>
#include <span>

namespace Corvanta {

namespace {

using enum PlayerIdType;
using testing::ElementsAre;
using testing::HasSubstr;

/// A real game scene, some moves into a game, with the HUD built as the view states build it.
class HudTest : public AppTest {
protected:
    // The order matters. The theme is loaded and the moves are played before the board, hand and
    // panels are built, so the views show the finished state instead of animating each move. The
    // hand is reset before it is filled with the local player's cards, and the closing steps let
    // the panels settle.
    void Begin(GameModeType mode, int seatCount, const std::string& map = "Brennor",
               Edition edition = Edition::Desktop()) {
        LaunchToMenus(edition);
        StartLocalGame(mode, seatCount, map);
        HoldTheTable();
        Get<ThemeManager>().LoadThemeAssetsForMap(map);
        // More than eighty commands take the game past its opening, so hands, scores and tickets
        // have something to show.
        PlayUntil([&] { return State().GameCommandsHistory().size() > 80; });
        Get<BoardView>().SetMap(map);
        Get<HandView>().Reset();
        Hud().ShowHud(true);
        Hud().ReplacePlayers(GetHudPanelOrder(State().PlayerTurnOrder, Local()), Local(), false);
        Hud().ReplaceLocalPlayerPanel(Local());
        Get<HandView>().ReplaceCardsInstant(State().Player(Local()).TrainCards);
        Step(40);
    }

    // The condition is tested before each move, so one that already holds plays nothing. There is
    // no limit on moves, so it has to be one the game is bound to reach. Each command is numbered
    // with the present length of the history, which is the place it will take there.
    void PlayUntil(const std::function<bool()>& isDone) {
        while (!isDone())
            State().UpdateGameState({"game", "user", Clock::UtcNow(),
                                     ChooseRandomMove(State(), m_Chance, Clock::UtcNow()),
                                     Count(State().GameCommandsHistory())});
    }

    GameState& State() { return Get<GameState>(); }
    HudView& Hud() { return Get<HudView>(); }
    PlayerIdType Local() { return Get<LocalPlayerManager>().PlayerId; }
    // The seat right after the local player's. It is worked out at each call, so its answer
    // changes whenever the local player does; keep a copy where a test switches seats.
    PlayerIdType Opponent() { return GetHudPanelOrder(State().PlayerTurnOrder, Local()).front(); }
    static std::string TextOf(BindingManager& bindings, std::string_view id) {
        return bindings.GetBinding<BindText>(id)->Widget().Value();
    }
    // Checks only the left and bottom edges, which is where the pieces asked about slide out. An
    // object can be active and still count as off screen because it waits below the edge.
    static bool IsOnScreen(SceneObject object) {
        return object.IsActiveInHierarchy() && object.WorldPosition().y > 0 && object.WorldPosition().x > 0;
    }
    static bool Shows(const std::string& text) { return Contains(VisibleTexts(), text); }

private:
    // A fixed seed, so that every run of a test plays the same moves.
    RandomNumberGenerator m_Chance{1};
};

// Both orders turn the seats round without reordering them. For Player2 the panels begin at
// Player3 and end with Player2, while the timer's begin with Player2. An id that is not seated
// leaves the list as it was.
TEST(HudPanelOrder, StartsAfterTheLocalPlayer) {
    const Seats seats{Player1, Player2, Player3, Player4};
    EXPECT_THAT(GetHudPanelOrder(seats, Player2), ElementsAre(Player3, Player4, Player1, Player2));
    EXPECT_THAT(GetTurnTimerOrder(seats, Player2), ElementsAre(Player2, Player3, Player4, Player1));
    EXPECT_EQ(GetHudPanelOrder(seats, Spectator), seats);
    EXPECT_EQ(GetHudPanelOrder(seats, Uninitialised), seats);
}

TEST_F(HudTest, EveryOpponentHasAPanelThatOpensTheirNumbers) {
    Begin(GameModeType::PassAndPlay, 5);
    Get<SettingsManager>().SetShowPlayerInfo(true);
    Hud().GetOpponentPlayerPanel(Opponent())->CreateInstantTrainCard(State(), TrainColourType::Red, false);
    Hud().GetOpponentPlayerPanel(Opponent())->CreateInstantTrainCard(State(), TrainColourType::Blue, true);
    Step(30);
    // Four panels for five seats, as the local player has the corner instead.
    EXPECT_EQ(Count(Hud().GetPlayersWithOpponentPanel()), 4);
    EXPECT_EQ(TextOf(Hud().GetBindingManager(Opponent(), false), "TrainCardsCountText"),
              std::to_string(Count(State().Player(Opponent()).TrainCards)));

    for (const PlayerIdType seat : Hud().GetPlayersWithOpponentPanel()) {
        User.Press(ToString(seat) + "/PlayerStatsButton");
        Step();
        EXPECT_EQ(TextOf(Get<PlayerStatsPopupView>().UI(), "TrainsStatsText"),
                  std::to_string(State().Player(seat).RemainingCarriageTokens));
        // The developers' panel has the same seat's hand, and is not for players.
        const auto& debugPanel =
            *Get<PlayerStatsPopupView>().Object().GetComponentInChildren<AiDebugInfoView>(true);
        EXPECT_FALSE(debugPanel.Object().IsActiveInHierarchy());
        EXPECT_EQ(TextOf(*debugPanel.Object().GetComponent<BindingManager>(), "Red"),
                  std::to_string(std::ranges::count(State().Player(seat).TrainCards, TrainColourType::Red)));
        // Escape has to be used up by the popup. With nothing else open the same key brings up the
        // pause menu, so both are checked after each press.
        User.Key("Escape");
        Step(2);
        EXPECT_FALSE(Get<PlayerStatsPopupView>().IsPopupOpen());
        EXPECT_FALSE(Hud().IsPauseMenuOpen());
    }

    // Takes away the two cards laid on the panel at the start; the next place for a card must then
    // be reported as empty.
    Hud().GetOpponentPlayerPanel(Opponent())->AnimateHideCards();
    const Task<> discard = Hud().AnimateTrainDiscardForPlayer(Opponent(), 2);
    ASSERT_TRUE(StepUntil([&] { return discard.IsDone(); }));
    EXPECT_FALSE(Hud().GetOpponentPlayerPanel(Opponent())->GetAvailableTrainCardPosition().IsFilled());

    // One carriage leaves alone, and none is left behind for the next claim to show.
    BindingManager& panel = Hud().GetBindingManager(Opponent(), false);
    // With one carriage the second picture must stay off by its own switch, whatever its parent
    // does. Once the task is done both must be off, or the next discard would start with a
    // carriage already showing.
    const Task<> single = Hud().AnimateTrainDiscardForPlayer(Opponent(), 1);
    Step();
    EXPECT_TRUE(panel.GetObject("DiscardTrain1").IsActiveInHierarchy());
    EXPECT_FALSE(panel.GetObject("DiscardTrain2").IsActive());
    ASSERT_TRUE(StepUntil([&] { return single.IsDone(); }));
    for (const auto* id : {"DiscardTrain1", "DiscardTrain2"})
        EXPECT_FALSE(panel.GetObject(id).IsActive()) << id;
}

TEST_F(HudTest, WithTheSecondOfFourSeatsLocalThePanelsReadThreeFourOne) {
    Begin(GameModeType::PassAndPlay, 4);
    // The local player is changed before the panels are rebuilt. The order passed in ends with
    // Player2, and that last seat is the one left out of the collection.
    Get<LocalPlayerManager>().PlayerId = Player2;
    Hud().ReplacePlayers(GetHudPanelOrder({Player1, Player2, Player3, Player4}, Player2), Player2, false);
    Hud().ReplaceLocalPlayerPanel(Player2);
    Step(30);
    EXPECT_THAT(Hud().UI().GetCollectionBinding("PlayerPanelsCollection").GetAllChildIds(),
                ElementsAre(ToString(Player3), ToString(Player4), ToString(Player1)));
}

TEST_F(HudTest, AfterTheGameEverybodyHasAPanelWithTheirTickets) {
    Begin(GameModeType::PassAndPlay, 3, "Rookhallow");
    PlayUntil([&] { return State().AfterUpdatesViewState == GameViewStateType::GameOver; });
    // At the end the local player gets a panel like the others, so three seats give three panels,
    // where the HUD during play would give two.
    Hud().ShowEndGameHud(true, Local());
    Step(30);
    EXPECT_EQ(Count(Hud().GetPlayersWithOpponentPanel()), 3);
    User.Press("Player2/PlayerStatsButton");
    Step(2);
    EXPECT_EQ(TextOf(Get<PlayerStatsPopupView>().UI(), "PointsStatsText"),
              std::to_string(State().FinalScores.at(Player2).GetPointTotal()));
    // Looks for a city of that player's first ticket among the visible texts, which shows that the
    // popup lists the tickets of the seat pressed.
    EXPECT_TRUE(Shows(State().TicketRow(State().Player(Player2).DestinationCardIds.at(0)).CityId1));
}

TEST_F(HudTest, EscapeOpensThePauseMenuWhichHoldsTheBoardAndLeadsOutOfTheGame) {
    Begin(GameModeType::PassAndPlay, 5);
    // The camera is not the player's until its opening move is over. Without this wait the check
    // after closing the menu could fail for a reason that has nothing to do with the menu.
    ASSERT_TRUE(StepUntil([&] { return Get<PositionBoardCamera>().IsUnderPlayerControl(); }));
    // Opens, closes and opens again, ending with the menu open so that its quit button can be
    // pressed. The camera must change hands each time, in the opposite sense to the menu.
    for (const bool isOpen : {true, false, true}) {
        User.Key("Escape");
        Step(3);
        EXPECT_EQ(Hud().IsPauseMenuOpen(), isOpen);
        EXPECT_EQ(Get<PositionBoardCamera>().IsUnderPlayerControl(), !isOpen);
    }
    User.Press("QuitButton");
    User.Press("ConfirmButton");
    EXPECT_TRUE(ReachesMenus());
}

TEST_F(HudTest, LeavingInTheMiddleOfEveryCardFlightIsClean) {
    using enum TrainColourType;
    Begin(GameModeType::PassAndPlay, 5);
    auto& piles = Get<TrainCardPilesView>();
    // Every pile is given a red card first, so that the takes and discards below start from cards
    // that are really there.
    for (int pile = 1; pile <= 5; ++pile)
        piles.AddCardToPileInstant(pile, Red, false);
    Get<HandView>().AddCardFromDeck(Blue, 0, 0);
    Get<HandView>().ShowAddCardFromDeck(Green, Opponent());
    piles.TakeCardFromPile(1, Red);
    piles.ShowTakeCardFromPile(2, Opponent());
    piles.DiscardCards({3, 4});
    Get<DeckReshuffleView>().Reshuffle(20);
    Get<DestinationCardsDeckView>().OpponentDrawFromDeck(3, Opponent());
    Get<HandView>().ShowCardsBeingDiscarded(Red, {Red, Red});
    Hud().UpdateScore(Local(), 40, 10, 2);
    // A few frames start the flights without letting them finish, so the exit finds them halfway.
    Step(5);
    Get<IGameExit>().ExitToMainMenu();
    EXPECT_TRUE(ReachesMenus());
    // Runs on in the menus for a while. An animation that outlived the table would reach for
    // objects that are gone during these frames.
    Step(180);
}

TEST_F(HudTest, TheBlackoutFadesInAndOutAndALateFadeOutDoesNotTakeItAway) {
    Begin(GameModeType::Singleplayer, 2);
    const SceneObject blackout = Hud().UI().GetObject("HudBlackout");
    Hud().ShowBlackout(true);
    // Five steps fall inside the fade, so the blackout is already active but not yet opaque; forty
    // more carry it to the end.
    Step(5);
    EXPECT_TRUE(blackout.IsActiveInHierarchy());
    EXPECT_LT(blackout.Alpha(), 1);
    Step(40);
    EXPECT_FLOAT_EQ(blackout.Alpha(), 1);

    // Turns the fade round before it ends. The sixty steps that follow are long enough for the
    // first fade-out to have finished, and if it were still running it would switch the blackout
    // off under the new one.
    Hud().ShowBlackout(false);
    Step(5);
    Hud().ShowBlackout(true);
    Step(60);
    EXPECT_TRUE(blackout.IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(blackout.Alpha(), 1);

    Hud().ShowBlackout(false);
    Step(60);
    EXPECT_FALSE(blackout.IsActiveInHierarchy());
}

TEST_F(HudTest, ACountUpDoesNotRunOnUnderTheNextPlayersName) {
    Begin(GameModeType::PassAndPlay, 2);
    // The total is 900 and the gain 100, so the text counts up from 800. After thirty steps it
    // must lie strictly between the two, which shows that the count is still running when the
    // panel changes hands.
    Hud().UpdateScore(Local(), 900, 100, 2);
    Step(30);
    EXPECT_THAT(std::stoi(TextOf(Hud().UI(), "PointsText")),
                testing::AllOf(testing::Gt(800), testing::Lt(900)));
    Hud().ReplaceLocalPlayerPanel(Opponent());
    // Long enough for the old count to have reached 900. The text must be the new player's own
    // score, so the count-up has to stop when the panel is replaced.
    Step(150);
    EXPECT_EQ(TextOf(Hud().UI(), "PointsText"), std::to_string(State().Player(Opponent()).Score));
}

TEST_F(HudTest, NoHandOrTicketShowsBeforeTheNextPlayerIsReady) {
    Begin(GameModeType::PassAndPlay, 3);
    const PlayerIdType next = Opponent();
    // Exactly one card, so that the count after the hand-over is known to be 1 and there is a
    // leftmost card to look for.
    State().Player(next).TrainCards = {TrainColourType::Red};
    // The last player's claim in the making gives away what they were about.
    Get<ClaimRoutePreview>().ShowPreview(Local(), 3);
    auto& view = Get<PassAndPlayView>();
    // The task stays pending until the next player confirms, so it is kept and polled while the
    // overlay is up.
    const Task<> handOver = view.SwitchPlayer(next);
    ASSERT_TRUE(StepUntil([&] { return view.IsShown(); }));
    // Waits far longer than the overlay needs to appear, so that a card or ticket button on its
    // way in would have arrived and be seen.
    Step(120);
    // Looked up at each use, since the hand's cards may be replaced during the hand-over.
    const auto card = [&] { return Get<HandView>().TryGetLeftMostHeldCard()->Object(); };
    EXPECT_FALSE(handOver.IsDone());
    EXPECT_FALSE(Get<ClaimRoutePreview>().IsShown());
    EXPECT_FALSE(IsOnScreen(card()));
    EXPECT_FALSE(IsOnScreen(Hud().GetDestinationCardsButton()->Object()));

    User.Press("ConfirmButton");
    ASSERT_TRUE(StepUntil([&] { return handOver.IsDone(); }));
    Step(30);
    EXPECT_EQ(Local(), next);
    EXPECT_EQ(TextOf(Hud().UI(), "TrainCardsCountText"), "1");
    EXPECT_TRUE(IsOnScreen(card()));
    EXPECT_TRUE(IsOnScreen(Hud().GetDestinationCardsButton()->Object()));
    EXPECT_FALSE(view.IsShown());
    // Switching to the player who already has the table finishes at once, with no second
    // confirmation.
    EXPECT_TRUE(view.SwitchPlayer(next).IsDone());
}

TEST_F(HudTest, APersonGetsTheirHandBackAfterTheComputersTurn) {
    Begin(GameModeType::PassAndPlay, 2);
    // Copied now, because Local() and Opponent() are worked out afresh at every call and the
    // switches below change the answer.
    const PlayerIdType person = Local(), computer = Opponent();
    State().LobbyData->GetPlayerData(computer)->PlayerType = PlayerType::AI;
    auto& view = Get<PassAndPlayView>();
    // The first hand-over asks the person to confirm. The switches in the loop get no press, so
    // each of them must finish by itself now that the other seat is a computer's.
    view.SwitchPlayer(person);
    Step(90);
    User.Press("ConfirmButton");
    for (const PlayerIdType seat : {computer, person}) {
        Step(90);
        const Task<> switched = view.SwitchPlayer(seat);
        ASSERT_TRUE(StepUntil([&] { return switched.IsDone(); }));
        EXPECT_EQ(IsOnScreen(Hud().GetDestinationCardsButton()->Object()), seat == person);
        // On the computer's turn neither seat has the local corner, so both have panels and the
        // ticket button is out of sight. On the person's turn only the computer has one.
        EXPECT_EQ(Count(Hud().GetPlayersWithOpponentPanel()), seat == person ? 1 : 2);
    }
}

TEST_F(HudTest, TheOpenTicketDrawerLeavesTheLocalPlayersCornerInSight) {
    Begin(GameModeType::Singleplayer, 5);
    auto& drawer = Get<DestinationCardsHandView>();
    drawer.SetViewMode(ViewModeType::SelectingTickets);
    drawer.ShowCards(true, false, true);
    Step(40);
    const Rect open = drawer.Object().GetComponent<BindingManager>()->GetObject("CardsPanel").ScreenRect();
    const Rect corner =
        Hud().Object().GetComponent<BindingManager>()->GetObject("LocalPlayerPanel").ScreenRect();
    // Guards the check after it: a drawer still shut beyond the left edge would not cover the
    // corner either. The drawer's bottom must then stand at or above the corner's top.
    EXPECT_GT(open.Max.x, corner.Min.x) << "the drawer is open";
    EXPECT_GE(open.Min.y, corner.Max.y);
}

// An opponent's panel draws the rule over its counters out under the numbers it shows and back again, and a
// seat whose traveller has no portrait shows the one who stands in for any.
TEST_F(HudTest, AnOpponentsPanelDrawsItsRuleOutWithItsNumbersAndAMissingPortraitHasAStandIn) {
    Begin(GameModeType::PassAndPlay, 3);
    // An opponent whose turn it is not, whose panel stays collapsed.
    PlayerIdType seat = Opponent();
    // Keeps the last opponent who is not to move. With three seats there are two opponents and
    // only one can be the current player, so one is always found.
    for (const PlayerIdType opponent : Hud().GetPlayersWithOpponentPanel())
        if (opponent != State().CurrentPlayer())
            seat = opponent;
    ASSERT_NE(seat, State().CurrentPlayer());
    // Read through a function, because the width changes from frame to frame while the panel
    // slides.
    const auto rule = [&] {
        return Hud()
            .GetBindingManager(seat, false)
            .GetObject("PlayerBackgroundImage")
            .PropertyAs<float>("width");
    };
    Get<SettingsManager>().SetShowPlayerInfo(true);
    Step(60);
    EXPECT_FLOAT_EQ(rule(), 226);
    Get<SettingsManager>().SetShowPlayerInfo(false);
    // Ten steps into closing the rule must still be wider than its resting 132; a width that
    // jumped back would already be there.
    Step(10);
    EXPECT_GT(rule(), 132) << "drawn back over the slide, not at once";
    Step(60);
    EXPECT_FLOAT_EQ(rule(), 132);

    // The panels are built again after the change, since the portrait is chosen when a panel is
    // made. The warning about the unknown traveller is expected, and is taken off the log once it
    // has been checked.
    State().LobbyData->GetPlayerData(seat)->CharacterId = "NoSuchTraveller";
    Hud().ReplacePlayers(GetHudPanelOrder(State().PlayerTurnOrder, Local()), Local(), false);
    Step(30);
    EXPECT_THAT(Logged.Errors, testing::Contains("WARNING - Can't find avatar NoSuchTraveller"));
    Logged.Errors.clear();
    KeepPicture("hud-stand-in-portrait");
}

TEST_F(HudTest, TheOrderIsRevealedRowByRowUnlessSkipped) {
    Begin(GameModeType::PassAndPlay, 3);
    auto& view = Get<ShowPlayerOrderView>();
    const auto isRevealed = [&](const char* row) {
        return view.UI()
            .GetCollectionBinding("DeparturesCollection")
            .GetChild(row)
            .GetObject("Revealed")
            .IsActive();
    };
    const Task<> reveal = view.ShowPlayerOrder();
    // Far enough for the first row but not for the second, which shows that the rows turn one
    // after another.
    Step(40);
    EXPECT_TRUE(isRevealed("1"));
    EXPECT_FALSE(isRevealed("2"));
    // The empty seats' rows show blank plates from the first, and the board ends under the last row.
    auto& rows = view.UI().GetCollectionBinding("DeparturesCollection");
    // Three seats play and the board has five rows, so the fourth and fifth are the empty ones.
    for (const char* empty : {"4", "5"}) {
        EXPECT_TRUE(rows.GetChild(empty).Object().IsActiveInHierarchy()) << empty;
        EXPECT_TRUE(rows.GetChild(empty).GetObject("Placeholder").IsActiveInHierarchy()) << empty;
    }
    KeepPicture("player-order-placeholders");
    const Rect last = rows.GetChild("5").Object().ScreenRect();
    const Rect skip = view.UI().GetObject("SkipButton").ScreenRect();
    // The skip button's centre has to lie within two row heights of the last row's centre, which
    // fails if the board leaves a gap below its rows.
    EXPECT_LT(std::abs(skip.Centre().y - last.Centre().y), 2 * last.Size().y);
    User.Press("SkipButton");
    // Skipping must reveal the third row soon after, but the settings button stays blocked until
    // the whole reveal has ended and its task is done.
    Step(26);
    EXPECT_TRUE(isRevealed("3"));
    EXPECT_FALSE(Hud().GetSettingsButton()->IsInteractable());
    ASSERT_TRUE(StepUntil([&] { return reveal.IsDone(); }, 1.1));
    EXPECT_TRUE(Hud().GetSettingsButton()->IsInteractable());
}

TEST_F(HudTest, ToastsTakeTurnsAndAForcedCloseDropsThoseThatWait) {
    Begin(GameModeType::PassAndPlay, 2);
    std::vector<int> done;
    // The number is captured by copy, as the callback runs after the loop has moved on. All three
    // toasts are asked for at once and have to queue.
    for (const int number : {1, 2, 3})
        Get<ToastManager>().ShowToast(
            "In-Game/Text/FinalTurn", {}, [&, number] { done.push_back(number); }, 1);
    Step(90);
    EXPECT_THAT(done, ElementsAre(1));
    // By now the first toast is over and the second is showing. Closing runs the second one's
    // callback but not the third's, so the list stops at 1, 2, and the long wait afterwards shows
    // that the third never comes.
    Get<ToastManager>().ForceClose();
    Step(2);
    EXPECT_THAT(done, ElementsAre(1, 2));
    Step(120);
    EXPECT_THAT(done, ElementsAre(1, 2));
}

TEST_F(HudTest, APhonesTicketCountsGoWithItsPileWhenTheGameIsOver) {
    Begin(GameModeType::PassAndPlay, 2, "Dunmarrow", Edition::Companion());
    const SceneObject toDo = Hud().UI().GetBinding<BindText>("IncompleteTicketsCountText")->Object();
    ASSERT_TRUE(toDo.IsActiveInHierarchy()) << "beside the pile while there are tickets to do";
    // The game was started as pass-and-play, so the mode is changed in the lobby's data before the
    // end-of-game HUD is built from it.
    State().LobbyData->LobbyRoomData.GameMode = GameModeType::CompanionApp;
    Hud().ShowEndGameHud(true, Local());
    Get<CompanionAppView>().ShowOverlay(true, CompanionAppOverlayState::GameOver);
    Step(30);
    EXPECT_FALSE(toDo.IsActiveInHierarchy());
}

TEST_F(HudTest, HintsAndMessagesComeAndGo) {
    Begin(GameModeType::PassAndPlay, 2, "Dunmarrow", Edition::Companion());
    Get<CompanionAppView>().ShowPlayerTurnTooltip("Odile", {1, 0, 0, 1});
    Get<TooltipUI>().Show("In-Game/Text/FinalTurn", {1250, 300}, {}, 5);
    Step(30);
    EXPECT_THAT(VisibleTexts(), testing::Contains(HasSubstr("Odile")));
    EXPECT_TRUE(Shows("This is your last turn"));
    // Moving the camera must take the hint away, since the point on the board it refers to has
    // moved. It also clears that text before the popups below use it again.
    Get<IHudBoard>().OnCameraMoved();
    EXPECT_FALSE(Shows("This is your last turn"));

    bool isConfirmed = false;
    // The first popup is replaced unanswered by a second with other parts. Neither its text nor
    // its cancel button may remain, so each Show has to start from an empty popup.
    Get<MessagePopupInGame>().Show().WithCancelButton().WithSubContainerText("In-Game/Text/FinalTurn");
    Get<MessagePopupInGame>()
        .Show()
        .WithTitle("PopUps/Text/InvalidGame_Title")
        .WithBodyText("PopUps/Text/InvalidGame_Body")
        .WithConfirmButton([&] { isConfirmed = true; });
    Step();
    EXPECT_FALSE(Shows("This is your last turn") || Shows("Back"));
    User.Press("ConfirmButton");
    EXPECT_TRUE(isConfirmed);

    Get<CompanionAppView>().ShowOverlay(true, CompanionAppOverlayState::GameOver);
    Step(30);
    EXPECT_THAT(VisibleTexts(), testing::Contains(HasSubstr("results are on the main screen")));
}

// A hint at a route, as the claim preview or a refused tap gives one, points into the track; it must not hide
// the track, whichever way that runs.
TEST_F(HudTest, AHintAtTheChosenRouteStandsBesideItAndNotOverIt) {
    Begin(GameModeType::Singleplayer, 2, "Yarrowin");
    auto& board = Get<BoardView>();
    // The tracks that run most nearly up the screen and across it.
    std::optional<Route> steepest, flattest;
    // Starting values beyond any real slope, so that the first route long enough becomes both the
    // steepest and the flattest until others beat it.
    float steepestSlope = -1, flattestSlope = 1e9f;
    for (const Route& route : RouteStateUtilities::GetAllRoutes(State())) {
        const std::vector<Rect> track = Get<IHudBoard>().RouteOnScreen(route);
        if (track.size() < 4)
            continue;
        // From the first carriage to the last, without regard to direction. The width counts as at
        // least one pixel, so a track straight up the screen does not divide by zero: a run of 30
        // by 120 gives 4, and one of 0 by 200 gives 200.
        const Vector2 run = glm::abs(track.back().Centre() - track.front().Centre());
        const float slope = run.y / std::max(run.x, 1.0f);
        if (slope > steepestSlope)
            std::tie(steepest, steepestSlope) = std::pair(route, slope);
        if (slope < flattestSlope)
            std::tie(flattest, flattestSlope) = std::pair(route, slope);
    }
    ASSERT_TRUE(steepest && flattest);
    // Chosen, as the claim preview has it, or only tapped, as when the hand cannot pay for it.
    for (const auto& [route, isChosen] :
         {std::pair(*steepest, true), {*flattest, true}, {*steepest, false}, {*flattest, false}}) {
        SCOPED_TRACE(route.RouteId + (isChosen ? " chosen" : " tapped"));
        board.ShowRouteSelected(route, false);
        board.ShowRouteSelected(route, isChosen);
        const std::vector<Rect> track = Get<IHudBoard>().RouteOnScreen(route);
        // Just this route's carriages may be selected, or none when it was only tapped, so a
        // selection from an earlier round must not linger.
        ASSERT_EQ(Get<IHudBoard>().SelectedRoutesOnScreen().size(), isChosen ? track.size() : 0);
        // The middle carriage is where the hint points; with four carriages that is the third. The
        // next check makes sure that the point really lies on a route.
        const Vector2 middle = track[track.size() / 2].Centre();
        ASSERT_FALSE(Get<IHudBoard>().RouteAtOnScreen(middle).empty());
        Get<TooltipUI>().Show("In-Game/Text/Tooltip/Yarrowin_CardCombine_EnoughTrainCards", middle,
                              {{"Number", "1"}, {"Symbol", ""}, {"Missing", "1"}}, 5);
        Step(30);
        const Rect bubble = Get<TooltipUI>().UI().GetObject("TooltipBubble").ScreenRect();
        for (const Rect& carriage : track)
            EXPECT_FALSE(bubble.Overlaps(carriage));
        // Standing clear of the track is not enough: the bubble must also stay near the point it
        // speaks about.
        EXPECT_LT(glm::distance(bubble.Centre(), middle), 400);
        // Along a level track the hint keeps its usual place above the point.
        if (route == *flattest)
            EXPECT_GT(bubble.Min.y, middle.y);
    }
}

TEST_F(HudTest, TheTimersQueueEndsWithTheLocalPlayerAndAGamepadWalksThePanels) {
    Begin(GameModeType::PassAndPlay, 4, "Brennor", Edition::Controller());
    const Seats order = GetTurnTimerOrder(State().PlayerTurnOrder, Local());
    // The first in this order is the local player and the third is another seat. Marking both as
    // still choosing leaves two entries in the timer's queue, not four.
    State().IsInitialTicketsChosen.SetData(order[0], false);
    State().IsInitialTicketsChosen.SetData(order[2], false);
    Get<TurnTimerView>().ShowTurnTimerUI(GameViewStateType::ChooseInitialCards, Local());
    EXPECT_THAT(
        Get<TurnTimerView>().UI().GetCollectionBinding("PlayerAvatarQueueCollection").GetAllChildIds(),
        ElementsAre("0", "1"));

    Get<LocalPlayerManager>().PlayerId = State().CurrentPlayer();
    Hud().RefreshInputNavigation(false);
    Selection::Set(Hud().GetDestinationCardsButton()->Object());
    const auto buttons = Hud().GetPlayerPanelButtonsInOrder();
    ASSERT_EQ(Count(buttons), 4);
    // The buttons are listed from the top, so going up from the tickets meets index 3 first and
    // index 0 last.
    for (int index = 3; index >= 0; --index) {
        User.Pad(GamepadButton::DpadUp);
        Step(2);
        EXPECT_EQ(Selection::Current(), buttons[index]->Object());
    }
}

TEST_F(HudTest, ForAControllerThePromptsNameTheirButtonsAndThePiecesForTouchHide) {
    Begin(GameModeType::PassAndPlay, 5, "Brennor", Edition::Controller());
    const std::map<std::string, QVTInputAction> expected = {
        {"SettingsIcon", QVTInputAction::Core_OpenSettings},
        {"ZoomIcon", QVTInputAction::Core_LeftTrigger},
        {"PlusZoomIcon", QVTInputAction::Core_RightTrigger},
        {"PanViewIcon", QVTInputAction::Core_PanCamera},
        {"TicketsIcon", QVTInputAction::Core_ControllerNorthButton},
    };
    // Searches inactive children too, so a prompt that happens to be hidden is still compared.
    // Comparing whole maps catches a missing or an extra icon as well as a wrong action.
    const SceneObject icons = Hud().UI().GetObject("InGameConsoleIcons");
    std::map<std::string, QVTInputAction> bound;
    for (const auto* indicator : icons.GetComponentsInChildren<CorvantaInputIndicator>(true))
        bound[indicator->Object().Name()] = indicator->GetInputAction();
    EXPECT_EQ(bound, expected);
    EXPECT_TRUE(icons.IsActiveInHierarchy());
    for (const auto* id : {"SettingsButton", "NameBackground", "InformationIcon", "AnimatedRays", "OuterGlow",
                           "CharacterPortraitPositioner"})
        EXPECT_FALSE(Hud().UI().GetObject(id).IsActive()) << id;

    // A prompt that nobody bound would show a button that does something else.
    icons.GetComponentInChildren<CorvantaInputIndicator>(true)->Object().SetName("HelpIcon");
    EXPECT_THROW(Hud().Reset(), std::out_of_range);
}

TEST_F(HudTest, ForAControllerThePanelsStandClearOfATelevisionsEdge) {
    Begin(GameModeType::PassAndPlay, 5);
    for (const auto* id : {"NameBackground", "InformationIcon", "InGameConsoleIcons"})
        EXPECT_EQ(Hud().UI().GetObject(id).IsActive(), std::string_view(id) != "InGameConsoleIcons") << id;
    // The confirm panel is opened so that its button has a place on screen to be measured in both
    // layouts.
    Hud().ShowConfirmPanel(true, nullptr);
    // Returns the opponents' panels from top to bottom, then the four named pieces in a fixed
    // order. The checks below index past the panels and rely on that order.
    const auto measure = [&] {
        Step(2);
        std::vector<Rect> rects;
        for (const PlayerIdType seat : Hud().GetPlayersWithOpponentPanel())
            rects.push_back(
                Hud().GetBindingManager(seat, false).GetObject("OpponentPlayerPanel").ScreenRect());
        std::ranges::sort(rects, std::greater{},
                          [](const Rect& rect) { return rect.Max.y; }); // From the top.
        for (const auto* id : {"PanelBackgroundImage", "LocalPlayerStatsButton", "ShowDestinationCardsButton",
                               "ConfirmButton"})
            rects.push_back(Hud().UI().GetObject(id).ScreenRect());
        return rects;
    };
    const std::vector<Rect> touch = measure();
    // Switches the layout on the same scene, so the two sets of rectangles differ by the layout
    // alone and can be compared pairwise.
    Hud().Object().SetProperty("forController", true); // As the HUD sets it for a controller.
    const std::vector<Rect> controller = measure();

    // The distances below are in units of a screen 1080 high. At a height of 720 a unit is two
    // thirds of a pixel, so 100 units become about 67 pixels.
    const float unit = float(Screen::Height()) / 1080; // Pixels to a canvas unit.
    const auto panels = Count(Hud().GetPlayersWithOpponentPanel());
    ASSERT_EQ(panels, 4);
    for (int panel = 0; panel < panels; ++panel) {
        EXPECT_NEAR(controller[panel].Min.x - touch[panel].Min.x, 100 * unit, 0.5f) << panel;
        // Each panel sits seven units lower than the one above it has moved: the top one stays,
        // and the fourth drops by 21.
        EXPECT_NEAR(touch[panel].Max.y - controller[panel].Max.y, 7 * panel * unit, 0.5f) << panel;
    }
    const Rect background = controller[panels], statsButton = controller[panels + 1],
               tickets = controller[panels + 2], confirm = controller[panels + 3];
    // The corner rises from 20 to 60 units above the bottom edge, and its gap to the tickets
    // widens from 24 to 95.
    EXPECT_NEAR(touch[panels].Min.y, 20 * unit, 0.5f);
    EXPECT_NEAR(background.Min.y, 60 * unit, 0.5f);
    EXPECT_NEAR(statsButton.Min.y, 70 * unit, 0.5f);
    EXPECT_NEAR(tickets.Min.x - background.Max.x, 95 * unit, 0.5f);
    EXPECT_NEAR(touch[panels + 2].Min.x - touch[panels].Max.x, 24 * unit, 0.5f);
    EXPECT_NEAR(confirm.Min.y - touch[panels + 3].Min.y, 45 * unit, 0.5f);
    // The confirmation stands clear of the raised corner and its portrait.
    EXPECT_GT(confirm.Min.y, statsButton.Max.y);
}

/// A controller's table of five seats on every board, at 16:9 and at 4:3.
class ControllerTable : public HudTest,
                        public testing::WithParamInterface<std::tuple<const char*, glm::ivec2>> {
protected:
    // The resolution is set before zooming out, so that the camera fits the board to the final
    // shape. The steps then let camera and panels come to rest before anything is measured.
    void SetUp() override {
        const auto& [map, size] = GetParam();
        Begin(GameModeType::PassAndPlay, 5, map, Edition::Controller());
        Screen::SetResolution(size, false);
        Get<PositionBoardCamera>().ZoomOut();
        Step(120);
    }

    /// What the HUD lays over the board's left side: the panels, the local corner and its tickets.
    std::vector<Rect> Covers() {
        // Measured from the panels as they stand, so call it only once the layout has settled.
        std::vector<Rect> covers;
        for (const PlayerIdType seat : Hud().GetPlayersWithOpponentPanel())
            covers.push_back(
                Hud().GetBindingManager(seat, false).GetObject("OpponentPlayerPanel").ScreenRect());
        for (const auto* id : {"LocalPlayerPanel", "ShowDestinationCardsButton"})
            covers.push_back(Hud().UI().GetObject(id).ScreenRect());
        return covers;
    }
};

// Seven boards at two sizes make fourteen runs.
INSTANTIATE_TEST_SUITE_P(Shipped, ControllerTable,
                         testing::Combine(testing::Values("Brennor", "Dunmarrow", "Eskervale", "Grisvald",
                                                          "Kettrim", "Rookhallow", "Yarrowin"),
                                          testing::Values(glm::ivec2{1920, 1080}, glm::ivec2{1440, 1080})));

TEST_P(ControllerTable, NoPanelHidesACityOrItsNameWhenZoomedOut) {
    // Taken once, as nothing moves between the checks. Any overlap fails, even where a panel only
    // touches part of a city or a name.
    const std::vector<Rect> covers = Covers();
    const auto isCovered = [&](const Rect& rect) {
        return std::ranges::any_of(covers, [&](const Rect& cover) { return cover.Overlaps(rect); });
    };
    for (const std::string& id : Get<BoardView>().CityIds())
        EXPECT_FALSE(isCovered(Get<BoardView>().GetCityData(id).Object().ScreenRect())) << id;
    // A name is laid out around its point, by its text.
    for (const ScaleText* name : Get<BoardView>().Object().GetComponentsInChildren<ScaleText>())
        EXPECT_FALSE(isCovered(name->ScreenRect())) << name->Object().PropertyAs<std::string>("text");
}

/// A hand of five stacks of more than one card: each stack's count shows, and no other stack lies on it, on a
/// phone held upright, where the stacks lie close, on its side and on a desktop; and so do the counts that a
/// claim's payment leaves in the stacks and lifts out of them.
TEST_F(HudTest, EveryStacksCountShowsWhereTheNextStackLeavesItInSight) {
    using enum TrainColourType;
    const struct {
        Edition edition;
        std::optional<glm::ivec2> size;
        const char* pose;
    } cases[] = {{Edition::Companion(), glm::ivec2(720, 1280), "phone-upright"},
                 {Edition::Companion(), glm::ivec2(1280, 720), "phone-on-its-side"},
                 {Edition::Desktop(), std::nullopt, "desktop"}};
    // Sixteen cards in five stacks: four locomotives, two blue, three green, two yellow and five
    // red. No stack has a single card, so every one has a count to show.
    const CardList hand = {Rainbow, Rainbow, Rainbow, Rainbow, Blue, Blue, Green, Green,
                           Green,   Yellow,  Yellow,  Red,     Red,  Red,  Red,   Red};
    // Each count that shows, as "stack/badge: the text", with the stacks that lie on any of it.
    const auto countsShown = [&](const std::string& picture) {
        // Pictures are saved only when this variable names a folder; the checks are the same
        // without it.
        if (const char* folder = std::getenv("CORVANTA_TEST_PICTURES")) // For a person to look at.
            Screen::SavePicture(std::filesystem::path(folder) / fmt::format("hand-counts-{0}.png", picture));
        std::map<std::string, std::set<std::string>> shown;
        const auto stacks = Get<HandView>().GetVisibleHandCardViews();
        for (const TrainCardView* stack : stacks) {
            auto& bindings = *stack->Object().GetComponent<BindingManager>();
            for (const auto& [badgeId, textId] : {std::pair("CardCountParent", "CardCountText"),
                                                  std::pair("PopupCardCountParent", "PopupCount")}) {
                const SceneObject badge = bindings.GetObject(badgeId);
                if (!badge.IsActiveInHierarchy())
                    continue;
                // Indexing the map makes the entry even if nothing lies on the badge. An empty set
                // therefore means a badge in full sight, while a hidden badge has no entry at all.
                auto& over = shown[fmt::format("{0}/{1}: {2}", stack->Object().Name(), badgeId,
                                               TextOf(bindings, textId))];
                // The badge takes no presses, so what a press there would hit is what lies on it or under it:
                // of the other stacks, those to its right lie on it.
                const Rect area = badge.ScreenRect();
                // Tries a grid of five by five points, at 10, 30, 50, 70 and 90 percent of each
                // side. Point 7, for example, lies at 50 percent across and 30 percent up.
                for (int i = 0; i < 25; ++i) {
                    const Vector2 point = area.Min + area.Size() * Vector2(0.1f + 0.2f * float(i % 5),
                                                                           0.1f + 0.2f * float(i / 5));
                    for (const TrainCardView* other : std::span(stacks).subspan(IndexOf(stacks, stack) + 1))
                        if (HitTest::Topmost(point).IsInside(other->Object()))
                            over.insert(other->Object().Name());
                }
            }
        }
        return shown;
    };
    using Over = std::set<std::string>;
    // Each pose launches the game again in its own edition, so nothing chosen for the claim in one
    // pose carries over to the next.
    for (const auto& [edition, size, pose] : cases) {
        SCOPED_TRACE(pose);
        Begin(GameModeType::PassAndPlay, 2, "Dunmarrow", edition);
        if (size)
            Screen::SetResolution(*size, false);
        Get<HandView>().ReplaceCardsInstant(hand);
        Step(120);
        EXPECT_EQ(countsShown(pose), (std::map<std::string, Over>{{"HandBlue/CardCountParent: 2", {}},
                                                                  {"HandGreen/CardCountParent: 3", {}},
                                                                  {"HandRainbow/CardCountParent: 4", {}},
                                                                  {"HandRed/CardCountParent: 5", {}},
                                                                  {"HandYellow/CardCountParent: 2", {}}}));

        // Three red cards and two locomotives chosen to pay for a claim.
        Get<HandView>().ShowCardSelectionIndicator(Red, true);
        // Three of the five red cards lift out, leaving 2 in the stack with +3 above it; two of
        // the four locomotives leave 2 and +2. The other three counts must stay as they were.
        Get<HandView>().SetSelectedCardCount(Red, 3);
        Get<HandView>().ShowClaimHighlight(Rainbow, 2);
        Step(120);
        EXPECT_EQ(countsShown(fmt::format("{0}-claim", pose)),
                  (std::map<std::string, Over>{{"HandBlue/CardCountParent: 2", {}},
                                               {"HandGreen/CardCountParent: 3", {}},
                                               {"HandRainbow/CardCountParent: 2", {}},
                                               {"HandRainbow/PopupCardCountParent: +2", {}},
                                               {"HandRed/CardCountParent: 2", {}},
                                               {"HandRed/PopupCardCountParent: +3", {}},
                                               {"HandYellow/CardCountParent: 2", {}}}));
    }
}

/// The host of a phones' game on every board, zoomed out under the banner that says whose turn it is.
class CompanionHostTable : public HudTest, public testing::WithParamInterface<const char*> {
protected:
    // The game begins as pass-and-play and is then made a phones' game with the local player as a
    // spectator. Both changes have to come before the HUD is reset, which reads them. The long
    // name makes the banner wide, the harder case for what lies beneath it.
    void SetUp() override {
        Begin(GameModeType::PassAndPlay, 3, GetParam());
        State().LobbyData->LobbyRoomData.GameMode = GameModeType::CompanionApp;
        Get<LocalPlayerManager>().PlayerId = PlayerIdType::Spectator;
        Hud().Reset(); // As the game's start does, once the host's lobby is known.
        Get<CompanionAppView>().ShowPlayerTurnTooltip("Wilhelmina Castellanos", {1, 0, 0, 1});
        Get<PositionBoardCamera>().ZoomOut();
        Step(120);
    }
};

INSTANTIATE_TEST_SUITE_P(Shipped, CompanionHostTable,
                         testing::Values("Brennor", "Dunmarrow", "Eskervale", "Grisvald", "Kettrim",
                                         "Rookhallow", "Yarrowin"));

TEST_P(CompanionHostTable, TheTurnBannerHidesNoCityOrItsNameWhenZoomedOut) {
    // Measured after the set-up's steps, when both the banner and the zoom have come to rest, so
    // one rectangle serves for every city and name.
    const Rect banner = Get<CompanionAppView>().UI().GetObject("Tooltip").ScreenRect();
    for (const std::string& id : Get<BoardView>().CityIds())
        EXPECT_FALSE(banner.Overlaps(Get<BoardView>().GetCityData(id).Object().ScreenRect())) << id;
    for (const ScaleText* name : Get<BoardView>().Object().GetComponentsInChildren<ScaleText>())
        EXPECT_FALSE(banner.Overlaps(name->ScreenRect())) << name->Object().PropertyAs<std::string>("text");
}

} // namespace

} // namespace Corvanta
