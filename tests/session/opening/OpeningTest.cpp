/*
 * Plays local games in the running app by pressing buttons and tickets, and checks that what is on
 * screen agrees with the game state. The fixture starts a game, steps the app until a view state
 * or condition comes, and can submit random moves to get further into a game. Tests launch to the
 * menus before they start a game, and wait for a state before they press what belongs to it. Some
 * tests write to the game state or the view state directly, to reach a situation without playing
 * up to it.
 */
#include "board/BoardView.h"
#include "board/ScreenPositioningService.h"
#include "board/claims/SelectedRouteView.h"
#include "core/time/Clock.h"
#include "engine/system/Screen.h"
#include "engine/widgets/Text.h"
#include "hud/HudView.h"
#include "hud/cards/hand/HandView.h"
#include "hud/cards/piles/TrainCardPilesView.h"
#include "hud/cards/piles/TrainDeckUI.h"
#include "hud/overlays/PassAndPlayView.h"
#include "hud/tickets/DestinationCardsDeckView.h"
#include "hud/tickets/DestinationCardsHandView.h"
#include "multiplayer/client/IGameEventAdapter.h"
#include "multiplayer/messages/GameMessageManagers.h"
#include "rules/commands/Commands.h"
#include "rules/state/LocalPlayerManager.h"
#include "session/GameManager.h"
#include "session/GameViewManager.h"
#include "session/GameViewRebuilder.h"
#include "support/engine/ScreenPictures.h"
#include "support/game/AppTest.h"
#include "support/rules/RandomMoves.h"

#include <set>

namespace Corvanta {
namespace {

using enum GameViewStateType;

/// A local game, played by hand from the opening deal into the first turns.
class OpeningTest : public AppTest {
protected:
    GameViewStateType ViewState() { return Get<GameViewManager>().CurrentViewState(); }
    // False means that the time ran out first. The result may not be ignored, as the steps after
    // it would then act on the wrong screen.
    [[nodiscard]] bool Reaches(GameViewStateType state, double maxSeconds = 60) {
        return StepUntil([&] { return ViewState() == state; }, maxSeconds);
    }
    // Looked up anew at each call, because the local player changes when the device is handed over
    // in pass and play.
    const PlayerGameState& LocalPlayer() {
        return Get<GameState>().Player(Get<LocalPlayerManager>().PlayerId);
    }
    void PressTicket(const std::string& ticketId) { User.Press(ticketId + "/DestinationCardToggle"); }
    /// Through the opening, keeping every ticket dealt. Null if the ticket choice never came.
    LobbyPtr StartAgainstTheComputer(Edition edition = Edition::Desktop()) {
        LaunchToMenus(edition);
        LobbyPtr lobby = StartLocalGame(GameModeType::Singleplayer, 2);
        if (!Reaches(ChooseInitialCards))
            return nullptr;
        Step(30);
        ChooseAllTickets();
        return lobby;
    }

    /// Keeps the tickets that it is offered, and confirms.
    void ChooseAllTickets() {
        // The loop walks the game's own list and not a copy, so the list has to stay as it is
        // until the last ticket is pressed. Confirming comes after the loop.
        for (const std::string& ticket : LocalPlayer().DrawnDestinationCardIds)
            PressTicket(ticket);
        User.Press("ConfirmButton");
    }
    // An inactive object, or one placed at or beyond the left or lower edge, counts as hidden.
    static bool IsOnScreen(SceneObject object) {
        return object.IsActiveInHierarchy() && object.WorldPosition().y > 0 && object.WorldPosition().x > 0;
    }
    // The leftmost card stands for the whole hand. A hand without cards counts as not shown.
    bool IsHandShown() {
        const TrainCardView* card = Get<HandView>().TryGetLeftMostHeldCard();
        return card && IsOnScreen(card->Object());
    }
    /// Whether a person could press one of the tickets offered to the local player.
    bool IsTicketShown() {
        // The first ticket stands for the whole offer. The check for an empty offer has to come
        // first, since front() needs an element.
        const auto& offered = LocalPlayer().DrawnDestinationCardIds;
        return !offered.empty() && User.FindTarget(offered.front() + "/DestinationCardToggle");
    }
    /// The local player's moves, sent as the move screens would, until enough events have been played.
    /// The playbacks of the moves are not here, so the game goes straight on to the state that follows.
    [[nodiscard]] bool PlayLocalMovesUntil(std::size_t eventCount) {
        // These states are left to run by themselves. In any other state the view is sent straight
        // to the one that the game wants next.
        static const std::set<GameViewStateType> shown{
            ShowPlayerOrder, Intro,         ChooseInitialCards,      ChooseInitialCardsComplete,
            TurnIntro,       TurnContinued, ChooseDestinationTickets};
        // The condition does the work as well as the test: at each evaluation it may skip a
        // playback, refuse a tunnel or submit a move, and only then does it look at the number of
        // events.
        return StepUntil(
            [&] {
                const GameState& state = Get<GameState>();
                // This comes before the checks below, because they read the view state again and
                // must see the one it was moved to.
                if (!shown.contains(ViewState()))
                    Get<GameViewManager>().SetViewState(state.AfterUpdatesViewState);
                // A move is due only in the turn phase, with the local player to move, and once
                // the turn's introduction is over both in the view and in what the game wants
                // next.
                const bool isLocalMoveDue = state.AfterUpdatesViewState != GameViewStateType::TurnIntro &&
                                            state.GamePhase == GamePhaseType::Turn &&
                                            state.CurrentPlayer() == Get<LocalPlayerManager>().PlayerId &&
                                            ViewState() != TurnIntro;
                // A tunnel that the random move claimed asks what to pay: the answer is no.
                if (ViewState() == ClaimTunnelRoute &&
                    state.CurrentPlayer() == Get<LocalPlayerManager>().PlayerId &&
                    Get<SelectedRouteView>().AreButtonsShown() && User.FindTarget("CloseButton"))
                    User.Press("CloseButton");
                // A new move waits until the last one is done and the view is idle. Otherwise a
                // second move could be chosen from a state that the first is about to change.
                if (isLocalMoveDue && (!m_Move || m_Move->IsDone()) && !Get<GameViewManager>().IsBusy())
                    m_Move = Get<GameManager>().SubmitGameCommand(
                        ChooseRandomMove(state, m_Chance, state.UtcNowWithServerOffset()));
                // The whole history counts, not only the moves submitted here. A call for 50
                // events after one for 40 therefore asks for ten more at most.
                return state.GameCommandsHistory().size() >= eventCount && !Get<GameViewManager>().IsBusy();
            },
            240);
    }

    // For failure messages: the values on which PlayLocalMovesUntil bases its decisions, so that a
    // run that got stuck shows which condition held it up.
    std::string Where() {
        const GameState& state = Get<GameState>();
        return fmt::format(
            "at {0}, phase {1}, seat {2} of local {3}, after updates {4}, busy {5}, events {6}",
            ToString(ViewState()), ToString(state.GamePhase), ToString(state.CurrentPlayer()),
            ToString(Get<LocalPlayerManager>().PlayerId), ToString(state.AfterUpdatesViewState),
            Get<GameViewManager>().IsBusy(), state.GameCommandsHistory().size());
    }

    // The same jump as in PlayLocalMovesUntil, but without submitting moves, for tests that choose
    // the local player's commands themselves. It is meant to be called at every step of a wait.
    void SkipPlayback() {
        static const std::set<GameViewStateType> shown{
            ShowPlayerOrder, Intro,         ChooseInitialCards,      ChooseInitialCardsComplete,
            TurnIntro,       TurnContinued, ChooseDestinationTickets};
        if (!shown.contains(ViewState()))
            Get<GameViewManager>().SetViewState(Get<GameState>().AfterUpdatesViewState);
    }

    /// What the HUD, the hand, the face-up cards and the board show is what the game holds.
    void ExpectTableShowsTheGame() {
        const GameState& state = Get<GameState>();
        const PlayerIdType local = Get<LocalPlayerManager>().PlayerId;
        // Cards per colour, as the game holds them and as the hand shows them. Two cards of one
        // colour and one of another need a stack that counts 2 and a stack that counts 1. A colour
        // found on one side only makes the maps differ.
        std::map<TrainColourType, int> held, shown;
        for (const TrainColourType card : LocalPlayer().TrainCards)
            ++held[card];
        for (const TrainCardView* stack : Get<HandView>().GetVisibleHandCardViews())
            shown[stack->CardColour()] = stack->CardCount;
        EXPECT_EQ(shown, held);
        // Piles are numbered from 1 but the game's list starts at 0, so pile 5 is compared with
        // entry 4. A pile without a card view must match an uninitialised colour in the game.
        for (int pile = 1; pile <= 5; ++pile) {
            const TrainCardView* card = Get<TrainCardPilesView>().GetTrainCardViewForPile(pile);
            EXPECT_EQ(card ? card->CardColour() : TrainColourType::Uninitialised,
                      state.FaceUpTrainCards.at(pile - 1))
                << pile;
        }
        EXPECT_EQ(TextOf(Get<TrainDeckUI>().Bindings(), "TrainCardsCount"),
                  std::to_string(state.TrainCardDeck.GetNumCardsInDeck()));
        // Adds up the track lengths of all claimed routes, whoever owns them: routes of 3 and 2
        // need 5 train pieces on the board.
        int trains = 0;
        for (const PlayerIdType seat : state.PlayerTurnOrder) {
            // The local player's panel is asked for differently from the others, hence the second
            // argument.
            BindingManager& panel = Get<HudView>().GetBindingManager(seat, seat == local);
            EXPECT_EQ(TextOf(panel, "PointsText"), std::to_string(state.Player(seat).Score))
                << ToString(seat);
            EXPECT_EQ(TextOf(panel, "TrainCountText"),
                      std::to_string(state.Player(seat).RemainingCarriageTokens))
                << ToString(seat);
            for (const Route& route : state.Player(seat).ClaimedRoutes)
                trains += state.RouteRow(route.RouteId).TrackLength;
        }
        // The pieces lie two levels down: the parent's children are groups, and the children of
        // each group are counted.
        EXPECT_EQ(Sum(Get<BoardView>().TrainsParent().Children(),
                      [](const SceneObject& train) { return Count(train.Children()); }),
                  trains);
        // The corner shows the local player's own totals. Its ticket count leaves out completed
        // tickets, so it can be lower than the number of tickets held.
        BindingManager& corner = Get<HudView>().UI();
        EXPECT_EQ(TextOf(corner, "TrainCardsCountText"), std::to_string(Count(LocalPlayer().TrainCards)));
        EXPECT_EQ(TextOf(corner, "IncompleteTicketsCountText"),
                  std::to_string(Count(LocalPlayer().GetIncompleteDestinationCardIds())));
        EXPECT_EQ(TextOf(*Get<DestinationCardsDeckView>().Object().GetComponent<BindingManager>(),
                         "DestinationCardsCountText"),
                  std::to_string(state.DestinationCardDeck.GetNumCardsInDeck()));
    }
    // Reads the value from the text widget itself, so a change in the game that never reached the
    // widget is noticed.
    static std::string TextOf(BindingManager& bindings, std::string_view id) {
        return bindings.GetBinding<BindText>(id)->Widget().Value();
    }

    /// Kept only where a person asks for the pictures.
    static void Screenshot(const std::string& name) { KeepPicture("opening-" + name); }

    // The last submitted move. It outlives a single call of PlayLocalMovesUntil, so the next call
    // also waits for it to be done.
    std::optional<Task<bool>> m_Move;
    // The seed is fixed, so the sequence of random numbers is the same in every run.
    RandomNumberGenerator m_Chance{3};
};

TEST_F(OpeningTest, APersonGoesFromTheDealThroughTheTicketChoiceIntoTheFirstTurn) {
    LaunchToMenus();
    StartLocalGame(GameModeType::Singleplayer, 2);
    Screenshot("start");
    ASSERT_TRUE(Reaches(ShowPlayerOrder));
    Step(60);
    Screenshot("order");
    ASSERT_TRUE(Reaches(Intro));
    Step(90);
    Screenshot("deal");
    ASSERT_TRUE(Reaches(ChooseInitialCards));
    Step(60);
    Screenshot("tickets");
    // A copy, so the list stays the same whatever the game does with its own once the choice is
    // made.
    const std::vector<std::string> dealt = LocalPlayer().DrawnDestinationCardIds;
    ASSERT_GE(dealt.size(), 2u);
    for (const std::string& ticket : dealt)
        PressTicket(ticket);
    Screenshot("tickets-selected");
    User.Press("ConfirmButton");
    // Either player may begin, so the opponent's turn is as good an end of the opening as the
    // local one.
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
    // Noted before the choice is confirmed, because the wait below recognises the hand-over by a
    // change of this id.
    const PlayerIdType first = Get<LocalPlayerManager>().PlayerId;
    EXPECT_TRUE(IsHandShown());
    EXPECT_TRUE(IsTicketShown());
    ChooseAllTickets();

    // The device goes to the second person, who sees nothing of theirs until they are ready.
    ASSERT_TRUE(StepUntil([&] { return handOver.IsShown() && Get<LocalPlayerManager>().PlayerId != first; }));
    Step(90);
    Screenshot("pass-second");
    // Both helpers look up the local player at the time of the call. The id has changed by now, so
    // these checks concern the second person's cards and tickets.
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
    // Leaves a half-made choice behind for the rebuild to discard.
    PressTicket(dealt.at(0));

    Get<GameViewManager>().Rebuild();
    Step(30);
    EXPECT_EQ(ViewState(), ChooseInitialCards);
    // The offer survives the rebuild but the selection does not. All tickets can therefore be
    // pressed again from a clean start, and the player ends up with every one that was dealt.
    EXPECT_EQ(Get<DestinationCardsHandView>().GetSelectedDestinationIds(), std::vector<std::string>{});
    ChooseAllTickets();
    ASSERT_TRUE(StepUntil([&] { return ViewState() == MakeMove || ViewState() == OpponentMakeMove; }, 60));
    EXPECT_EQ(LocalPlayer().DestinationCardIds.size(), dealt.size());
}

TEST_F(OpeningTest, ARebuildTellsOnceThatTheTableIsInAndNothingBeforeTheDeal) {
    LaunchToMenus();
    StartLocalGame(GameModeType::Singleplayer, 2);
    int completions = 0;
    ASSERT_TRUE(Reaches(ShowPlayerOrder));
    // Before the deal the callback must stay silent. Both rebuilds raise the same counter, so the
    // final count of one also shows that this first callback did not arrive late.
    Get<GameViewRebuilder>().Rebuild([&] { ++completions; });
    Step(30);
    EXPECT_EQ(completions, 0);

    ASSERT_TRUE(Reaches(ChooseInitialCards));
    Get<GameViewRebuilder>().Rebuild([&] { ++completions; });
    Step(60);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Get<GameViewRebuilder>().IsLoadingComplete());
}

TEST_F(OpeningTest, LeavingAndResumingShowsTheSameTableAndTheGameGoesOn) {
    const LobbyPtr lobby = StartAgainstTheComputer();
    ASSERT_TRUE(lobby);
    ASSERT_TRUE(PlayLocalMovesUntil(40)) << Where();
    EnterGame(lobby);
    // Entering the lobby again has to bring back at least the 40 events that were played before
    // leaving.
    ASSERT_TRUE(StepUntil([&] { return Get<GameState>().GameCommandsHistory().size() >= 40; }, 60));
    // The computer may still be moving: the table is compared once the local player's turn waits, and
    // still waits a moment later, when any move of the computer's that was on its way has been shown.
    const auto isLocalTurnWaiting = [&] {
        return ViewState() == MakeMove && !Get<GameViewManager>().IsBusy() &&
               Get<GameState>().CurrentPlayer() == Get<LocalPlayerManager>().PlayerId;
    };
    ASSERT_TRUE(StepUntil(isLocalTurnWaiting, 60)) << Where();
    Step(30);
    ASSERT_TRUE(StepUntil(isLocalTurnWaiting, 60)) << Where();
    Screenshot("resumed");
    ExpectTableShowsTheGame();
    // The table may look right while the game is stuck, so some more moves are played after the
    // comparison.
    ASSERT_TRUE(PlayLocalMovesUntil(50));
}

TEST_F(OpeningTest, AChoiceOfTicketsThatCouldNotBeSentIsOfferedAgain) {
    const LobbyPtr lobby = StartAgainstTheComputer();
    ASSERT_TRUE(lobby);
    const PlayerIdType local = Get<LocalPlayerManager>().PlayerId;
    const GameState& state = Get<GameState>();
    ASSERT_TRUE(StepUntil(
        [&] {
            SkipPlayback();
            return ViewState() == MakeMove && state.CurrentPlayer() == local &&
                   !Get<GameViewManager>().IsBusy();
        },
        60));
    // Sent directly instead of through the deck on screen. The test is about the choice that
    // follows, not about how the draw is made.
    Get<GameManager>().SubmitGameCommand(std::make_shared<DrawDestinationTicketsCommand>(local));
    ASSERT_TRUE(StepUntil(
        [&] {
            SkipPlayback();
            return ViewState() == ChooseDestinationTickets && IsTicketShown();
        },
        30));
    Step(30);
    PressTicket(LocalPlayer().DrawnDestinationCardIds.at(0));
    // One selected ticket is enough to bring up the confirm panel, which the press further down
    // needs.
    ASSERT_TRUE(Get<HudView>().GetConfirmPanelShownState());
    ASSERT_EQ(Get<DestinationCardsHandView>().GetSelectedDestinationIds().size(), 1u);

    // The service refuses the choice: it holds an event from elsewhere that has not come here yet.
    Get<Plexor::Client::IOfflineGameEventAdapter>().OnGameEventReceived.RemoveAll(
        &Get<OfflineGameMessageManager>());
    // The listener was removed first, so the event sent next is not played in this game. The count
    // goes out with that event, and later shows that the refused choice added nothing to the local
    // history.
    const int taken = Count(state.GameCommandsHistory());
    Get<OfflineGameMessageManager>().SendGameCommandAsync(
        {lobby->GameId, "elsewhere", Clock::UtcNow(), std::make_shared<PassTurnCommand>(), taken});
    User.Press("ConfirmButton");
    // Checked straight after the press, without a step: the panel, the selection mode, the open
    // drawer and the ticket must all still be there, so that the player can try again.
    EXPECT_TRUE(Get<HudView>().GetConfirmPanelShownState());
    EXPECT_TRUE(Get<DestinationCardsHandView>().IsSelectingTicketsMode());
    EXPECT_TRUE(Get<DestinationCardsHandView>().IsDrawerOpen());
    EXPECT_EQ(Count(state.GameCommandsHistory()), taken);
    EXPECT_TRUE(IsTicketShown());
    EXPECT_TRUE(IsHandShown());
}

TEST_F(OpeningTest, OnAPhoneTheTicketChoiceLeavesEveryCityInSight) {
    LaunchToMenus(Edition::Companion());
    Screen::SetResolution({1300, 600}, false);
    StartLocalGame(GameModeType::Singleplayer, 3, "Rookhallow");
    ASSERT_TRUE(Reaches(ChooseInitialCards));
    Step(60);
    // The bounds of the button are widened by 40 on every side below. A button from 100 to 200
    // would cover 60 to 240.
    const auto confirm = User.FindTarget("ConfirmButton");
    ASSERT_TRUE(confirm);
    // A city's name lies below its node, so a margin round the button stands for it.
    const Rect covered{confirm->Bounds.Min - Vector2(40), confirm->Bounds.Max + Vector2(40)};
    auto& board = Get<BoardView>();
    // City positions are turned from board to screen coordinates first, since the button's bounds
    // are on the screen.
    for (const std::string& city : board.CityIds())
        EXPECT_FALSE(covered.Contains(
            Get<ScreenPositioningService>().GameToScreenPoint(board.GetCityData(city).CityLocator())))
            << city;
}

TEST_F(OpeningTest, WithAGamepadTheOpeningReachesTheFirstTurn) {
    ASSERT_TRUE(StartAgainstTheComputer(Edition::Controller()));
    // The helper returns as soon as it has pressed confirm. Only this wait shows that the choice
    // was accepted with a gamepad too.
    ASSERT_TRUE(StepUntil([&] { return ViewState() == MakeMove || ViewState() == OpponentMakeMove; }, 60))
        << ToString(ViewState());
    Screenshot("gamepad-first-turn");
}

TEST_F(OpeningTest, TheRefillOfTheFaceUpCardsPlaysAndEndsOnTheTable) {
    ASSERT_TRUE(StartAgainstTheComputer());
    ASSERT_TRUE(StepUntil([&] { return ViewState() == MakeMove || ViewState() == OpponentMakeMove; }, 60));
    GameState& state = Get<GameState>();
    // A copy of the cards on the table, taken before any refill is played. Every case deals these
    // same cards again, so the table must look like this after each of them.
    const CardList faceUp = state.FaceUpTrainCards;
    const int deck = state.TrainCardDeck.GetNumCardsInDeck();
    const auto refill = [&](RefillRecord record) {
        // Assigns only the refill part of the game state and leaves the rest alone. Fields that a
        // case does not name go back to their defaults, so nothing of the previous case stays
        // behind.
        static_cast<RefillRecord&>(state) = record;
        state.IsReplenishNeeded = true;
        // Five more than the deck really holds, so the count shown may differ during the playback
        // but has to end at the real number.
        state.PreReplenishCardCount = deck + 5;
        state.AfterUpdatesViewState = MakeMove;
        Get<GameViewManager>().SetViewState(TurnContinued);
    };
    // Piles count from 1 and the copied cards from 0, so pile 3 gets card 2. The last case clears
    // all five piles and deals three cards from one list and two from the other.
    const struct {
        const char* name;
        RefillRecord record;
    } cases[] = {
        {"an empty pile", {.PileReplacementCards = {{3, faceUp[2]}}}},
        {"a reshuffle", {.NumDiscardsToReplenish = 12, .PileReplacementCards = {{1, faceUp[0]}}}},
        {"too many locomotives",
         {.LocoPileDiscards = {1, 2, 3, 4, 5},
          .ReplenishRedealCards = {faceUp[0], faceUp[1], faceUp[2]},
          .ReplenishFromDiscardsRedealCards = {faceUp[3], faceUp[4]}}},
    };
    for (const auto& [name, record] : cases) {
        refill(record);
        // The table already looks right before the playback, so the checks below would pass even
        // if nothing was played. Being busy shows that something is.
        EXPECT_TRUE(Get<GameViewManager>().IsBusy()) << name;
        ASSERT_TRUE(Reaches(MakeMove, 30)) << name;
        for (int pile = 1; pile <= 5; ++pile)
            EXPECT_EQ(Get<TrainCardPilesView>().GetTrainCardViewForPile(pile)->CardColour(), faceUp[pile - 1])
                << name << " " << pile;
        EXPECT_EQ(TextOf(Get<TrainDeckUI>().Bindings(), "TrainCardsCount"), std::to_string(deck)) << name;
    }
}

TEST_F(OpeningTest, APassThatEndsTheLastRoundLeadsToTheEndOfTheGame) {
    LaunchToMenus();
    StartLocalGame(GameModeType::Singleplayer, 2);
    ASSERT_TRUE(Reaches(ChooseInitialCards));
    GameState& state = Get<GameState>();
    state.IsGameOver = true;
    state.AfterUpdatesViewState = GameOver;
    // Asks for the next turn although the game is over. The check follows without a step, so the
    // change to the end of the game has to happen within this call.
    Get<GameViewManager>().SetViewState(TurnIntro);
    EXPECT_EQ(ViewState(), GameOver);
}

} // namespace
} // namespace Corvanta
