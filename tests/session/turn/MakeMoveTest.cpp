#include "board/BoardDimmer.h"
#include "board/BoardView.h"
#include "board/CityNodeView.h"
#include "board/PositionBoardCamera.h"
#include "board/RouteView.h"
#include "board/claims/SelectedRouteView.h"
#include "core/data/Strings.h"
#include "engine/automation/Targets.h"
#include "engine/board/Collider.h"
#include "engine/input/Pointer.h"
#include "engine/widgets/Text.h"
#include "hud/ClaimRoutePreview.h"
#include "hud/HudView.h"
#include "hud/cards/hand/HandView.h"
#include "hud/cards/piles/TrainCardPilesView.h"
#include "hud/cards/piles/TrainDeckUI.h"
#include "hud/menus/PauseMenuView.h"
#include "hud/overlays/AwayNoticeView.h"
#include "hud/overlays/PassAndPlayView.h"
#include "hud/popups/ToastManager.h"
#include "hud/tickets/DestinationCardsDeckView.h"
#include "rules/commands/Commands.h"
#include "rules/queries/CityUtilities.h"
#include "rules/queries/RouteStateUtilities.h"
#include "rules/state/LocalPlayerManager.h"
#include "session/GameCommandManager.h"
#include "session/GameManager.h"
#include "session/GameViewManager.h"
#include "session/timers/OpponentForceMove.h"
#include "session/turn/TurnTest.h"
#include "session/viewstates/turn/ConfirmStationUI.h"
#include "support/game/ScriptedPlayer.h"
#include "tutorials/FTUEStorage.h"
#include "tutorials/InGameFTUE.h"

#include <set>

namespace Corvanta {
namespace {

using enum TrainColourType;

class MakeMove : public TurnTest {
protected:
    void Press(const Component& view, std::string_view id) {
        User.Click(view.Object().GetComponent<BindingManager>()->GetObject(id).ScreenPosition());
    }
    /// Takes the second face-up card, and goes on as the turn's continuation does once it has flown.
    void TakeAFirstCardFromThePiles() {
        const int events = EventCount();
        User.Click(Get<TrainCardPilesView>().GetTrainCardViewForPile(2)->Object().ScreenPosition());
        ASSERT_NE(Executed<DrawTrainCardFromPileCommand>(events), nullptr);
        LayOutTable();
        Get<GameViewManager>().SetViewState(GameViewStateType::TurnContinued);
        Get<GameViewManager>().SetViewState(GameViewStateType::MakeMove);
        Step();
    }
    /// Nothing to draw, no ticket left, no station to build, and no route that the hand can pay for.
    void LeaveNothingButAPass() {
        State().TrainCardDeck = {};
        State().FaceUpTrainCards.assign(State().FaceUpTrainCards.size(), Uninitialised);
        State().DestinationCardDeck = {};
        SetHand({});
        Me().RemainingCarriageTokens = 0;
        Me().ClaimedStations = {"a", "b", "c"};
    }
    /// A plain track of one colour, that red cards can pay for.
    Route RedRoute(int maxLength = 4) {
        return FindRoute([&](const RouteRawData& row) {
            return row.TrackType == SpecialTrackType::Normal && row.TrackColour1 == Red &&
                   row.TrackLength <= maxLength;
        });
    }
    void SelectStack(TrainColourType colour) {
        User.Click(StackOnScreen(colour));
        ASSERT_TRUE(StepUntil([&] { return Get<BoardDimmer>().IsDim(); }));
    }
    /// What the tooltip says when this hand, with that colour chosen, is clicked onto the route; the claim is
    /// cancelled after.
    std::string TooltipOfAClaim(const CardList& hand, TrainColourType selected, const Route& route) {
        SetHand(hand);
        Step(60); // the stacks settle in their places on the arc
        SelectStack(selected);
        User.Click(RouteOnScreen(route));
        Step();
        const std::string said = TooltipText();
        Turn().OnSelectedRouteCancelCB();
        Step();
        return said;
    }
    template <typename Command>
    const Command* Executed(int eventsBefore) {
        if (!Executes(eventsBefore + 1))
            return nullptr;
        return dynamic_cast<const Command*>(&LastCommand());
    }
    /// The claim panel takes answers once its card has arrived.
    [[nodiscard]] bool PanelArrives() {
        auto& panel = Get<SelectedRouteView>();
        return StepUntil([&] { return panel.IsShown() && panel.AreButtonsShown() && panel.CanInput(); });
    }
    bool IsControlsShown() { return !IsShown(Get<TrainDeckUI>(), "ClickBlocker"); }
    /// As a phone was once found: five locomotives face up, one card in the deck, every other card in the
    /// local hand, and no ticket left to draw.
    void OpenStuckPhonesTurn() {
        OpenTurn("Brennor", Edition::Companion());
        CardList hand = Me().TrainCards;
        while (State().TrainCardDeck.GetNumCardsInDeck() > 1)
            hand.push_back(State().TrainCardDeck.DrawCard());
        for (TrainColourType& card : State().FaceUpTrainCards)
            hand.push_back(std::exchange(card, Rainbow));
        std::ranges::copy(std::exchange(State().DiscardedTrainCards, {}), std::back_inserter(hand));
        while (State().DestinationCardDeck.GetNumCardsInDeck() > 0)
            State().DestinationCardDeck.DrawCard();
        Me().TrainCards = hand;
        LayOutTable();
        Get<GameViewManager>().SetViewState(GameViewStateType::TurnContinued);
        Get<GameViewManager>().SetViewState(GameViewStateType::MakeMove);
        ASSERT_TRUE(StepUntil([&] { return IsControlsShown(); }));
    }
};

TEST_F(MakeMove, TheDeckButtonDrawsTheTopCardWhichIsShownBeforeTheSecondDrawIsOffered) {
    OpenTurn();
    const int events = EventCount();
    const TrainColourType top = State().TrainCardDeck.PeekTopCard();
    Press(Get<TrainDeckUI>(), "DrawButton");
    ASSERT_NE(Executed<DrawTrainCardFromDeckCommand>(events), nullptr);
    EXPECT_EQ(Me().TrainCards.back(), top);
    EXPECT_TRUE(StepUntil([&] {
        return Get<GameViewManager>().HasShownViewState(GameViewStateType::ShowDrawTrainCardFromDeck) &&
               Get<GameViewManager>().CurrentViewState() == GameViewStateType::MakeMove &&
               State().NumCardsDrawnThisTurn == 1 && IsControlsShown();
    }));
}

TEST_F(MakeMove, ARebuildBetweenTwoDrawsOffersOnlyTheSecondCard) {
    OpenTurn();
    const int events = EventCount();
    Press(Get<TrainDeckUI>(), "DrawButton");
    ASSERT_NE(Executed<DrawTrainCardFromDeckCommand>(events), nullptr);
    const CardList hand = Me().TrainCards;
    Get<GameViewManager>().Rebuild();
    ASSERT_TRUE(StepUntil([&] {
        return Get<GameViewManager>().CurrentViewState() == GameViewStateType::MakeMove && IsControlsShown();
    }));
    Step(30);
    EXPECT_EQ(Me().TrainCards, hand);
    for (const TrainColourType colour : std::set(hand.begin(), hand.end()))
        EXPECT_EQ(Get<HandView>().GetCardView(colour).CardCount, std::ranges::count(hand, colour))
            << ToString(colour);
    EXPECT_FALSE(Get<DestinationCardsDeckView>().GetButton().Widget().IsInteractable());
    Press(Get<TrainDeckUI>(), "DrawButton");
    ASSERT_NE(Executed<DrawTrainCardFromDeckCommand>(events + 1), nullptr);
    EXPECT_NE(State().CurrentPlayer(), kMe);
}

// A colour picked as the turn's time runs out is put down with the turn; a card pressed while another player
// moves does not rise as if picked; and the next turn begins with the hand down and nothing lit. Then a card
// rises under the pointer again, as one that can be picked.
TEST_F(MakeMove, ACardRaisedOutOfTurnIsDownWhenTheTurnComes) {
    OpenTurn();
    SetHand({Red, Red, Red, Blue});
    // The hand is laid out again as cards come and go, so its card is looked up each time.
    const auto raised = [&] {
        const TrainCardView& red = Get<HandView>().GetCardView(Red);
        return red.Object().GetComponent<BindingManager>()->GetObject("Panel").LocalPosition().y;
    };
    User.Press("HandRed/CardButton");
    Step(30);
    ASSERT_GT(std::abs(raised()), 1.0f) << "the picked card is not raised";
    ASSERT_FALSE(Get<BoardView>().LitRoutes().empty());

    // The time runs out, and the move is made for the player.
    for (int move = 0; move < 2 && State().CurrentPlayer() == kMe; ++move) {
        const int events = EventCount();
        Get<OpponentForceMove>().TakeMove(State());
        ASSERT_TRUE(StepUntil([&] { return EventCount() > events; }));
        Step(30);
    }
    ASSERT_NE(State().CurrentPlayer(), kMe);
    Step(30);
    EXPECT_LT(std::abs(raised()), 1.0f) << "raised in the other's turn";
    // A press on it meanwhile picks nothing.
    User.Click(StackOnScreen(Red));
    Step(30);
    EXPECT_LT(std::abs(raised()), 1.0f) << "raised by a press in the other's turn " << User.CurrentScreen();

    ASSERT_TRUE(PlayUntilMyTurn());
    Step(30);
    EXPECT_LT(std::abs(raised()), 1.0f) << "still raised as the turn begins";
    EXPECT_TRUE(Get<BoardView>().LitRoutes().empty());

    const auto button = User.FindTarget("HandRed/CardButton");
    ASSERT_TRUE(button);
    User.Pointer(VirtualInput::Stroke::Move, button->Bounds.Centre() + Vector2(0, 300));
    Step(5);
    User.Pointer(VirtualInput::Stroke::Move, button->Bounds.Centre());
    Step(30);
    EXPECT_GT(std::abs(raised()), 1.0f) << "a card that can be picked does not rise";
}

TEST_F(MakeMove, TheSecondCardIsOfferedAgainWithoutTicketsOrClaims) {
    OpenTurn();
    const int events = EventCount();
    ASSERT_NO_FATAL_FAILURE(TakeAFirstCardFromThePiles());
    EXPECT_TRUE(IsControlsShown());
    EXPECT_FALSE(Get<DestinationCardsDeckView>().GetButton().Widget().IsInteractable());
    User.Click(StackOnScreen(Me().TrainCards.front()));
    Step(5);
    EXPECT_FALSE(Get<BoardDimmer>().IsDim()) << "after a first draw the hand cannot start a claim";

    Press(Get<TrainDeckUI>(), "DrawButton");
    ASSERT_NE(Executed<DrawTrainCardFromDeckCommand>(events + 1), nullptr);
    EXPECT_NE(State().CurrentPlayer(), kMe);
}

TEST_F(MakeMove, AfterAFirstCardALocomotiveFromThePilesIsRefusedWithAReason) {
    OpenTurn();
    // One locomotive only, so that no refill deals the row again.
    State().FaceUpTrainCards = {Rainbow, Red, Blue, Green, Yellow};
    LayOutTable();
    Turn().Initialise();
    Step();
    const int events = EventCount();
    ASSERT_NO_FATAL_FAILURE(TakeAFirstCardFromThePiles());
    EXPECT_EQ(Get<ToastManager>().UI().GetObject("ToastTextLoc").GetComponent<Text>()->Value(),
              Localisation::Translate("In-Game/Text/Toast/ChooseAnotherTrainCard"));

    User.Click(Get<TrainCardPilesView>().GetTrainCardViewForPile(1)->Object().ScreenPosition());
    Step();
    EXPECT_EQ(TooltipText(), Localisation::Translate("In-Game/Text/Tooltip/LocomotiveNotValid"));
    EXPECT_EQ(EventCount(), events + 1);
}

TEST_F(MakeMove, InTheLastRoundBothPromptsSayItIsTheLastTurn) {
    OpenTurn();
    const auto toast = [&] {
        return Get<ToastManager>().UI().GetObject("ToastTextLoc").GetComponent<Text>()->Value();
    };
    // One locomotive only, so that no refill deals the row again.
    State().FaceUpTrainCards = {Rainbow, Red, Blue, Green, Yellow};
    LayOutTable();
    State().FinalTurnPlayer = State().PlayerTurnOrder.back() == kMe ? State().PlayerTurnOrder.front()
                                                                    : State().PlayerTurnOrder.back();
    Get<ToastManager>().ForceClose();
    Turn().Initialise();
    Step(30);
    EXPECT_EQ(toast(), "Your last turn: draw cards or claim a route");
    ASSERT_NO_FATAL_FAILURE(TakeAFirstCardFromThePiles());
    Step(30);
    EXPECT_EQ(toast(), "Your last turn: take one more train card");
}

// With three trains left, a colour that pays for no track as short lights nothing; the banner then says so,
// rather than send the player looking for a lit track.
TEST_F(MakeMove, AColourThatClaimsNothingSaysSoInPlaceOfAskingForALitRoute) {
    OpenTurn();
    const auto toast = [&] {
        return Get<ToastManager>().UI().GetObject("ToastTextLoc").GetComponent<Text>()->Value();
    };
    Me().RemainingCarriageTokens = 3;
    const struct {
        CardList hand;
        TrainColourType pressed;
        const char* term;
    } cases[] = {
        {{Red, Red, Red, Red, Red, Red, Blue}, Blue, "In-Game/Text/Toast/ClaimRoute_NoneForColour"},
        {{Red, Red, Red, Red, Red, Red, Blue}, Red, "In-Game/Text/Toast/ClaimRoute_Click"},
    };
    for (const auto& test : cases) {
        SetHand(test.hand);
        const bool claimsAny =
            !RouteStateUtilities::GetAllClaimableRoutesForPlayerAndCard(State(), kMe, test.pressed).empty();
        ASSERT_EQ(claimsAny, std::string_view(test.term) == "In-Game/Text/Toast/ClaimRoute_Click");
        User.Press(fmt::format("Hand{0}/CardButton", test.pressed));
        Step(5);
        EXPECT_EQ(toast(), Localisation::Translate(test.term)) << test.term;
        EXPECT_EQ(Get<BoardView>().LitRoutes().empty(), !claimsAny);
        if (const char* folder = std::getenv("CORVANTA_TEST_PICTURES")) // For a person to look at.
            User.Answer(fmt::format(R"({{"do":"screenshot","path":"{0}/banner-{1}.png"}})", folder,
                                    claimsAny ? "lit" : "none-lit"));
        User.Press(fmt::format("Hand{0}/CardButton", test.pressed));
        Step(5);
    }
}

// A phone's prompt speaks of tapping, where the desktop's above speaks of clicking.
TEST_F(MakeMove, APhoneIsAskedToTapALitRoute) {
    OpenTurn("Brennor", Edition::Companion());
    SetHand({Red, Red, Red, Red, Rainbow, Blue});
    SelectStack(Red);
    const std::string prompt = Localisation::Translate("In-Game/Text/Toast/ClaimRoute_Tap");
    EXPECT_TRUE(StepUntil([&] { return Contains(VisibleTexts(), prompt); }, 2));
}

TEST_F(MakeMove, ARouteIsClaimedByTapAndConfirm) {
    OpenTurn();
    const Route route = RedRoute();
    SetHand({Red, Red, Red, Red, Rainbow, Blue});
    SelectStack(Red);
    const std::string prompt = Localisation::Translate("In-Game/Text/Toast/ClaimRoute_Click");
    ASSERT_TRUE(StepUntil([&] { return Contains(VisibleTexts(), prompt); }, 2));
    User.Click(RouteOnScreen(route));
    ASSERT_TRUE(PanelArrives());
    EXPECT_TRUE(Get<ClaimRoutePreview>().IsShown());
    // The route is chosen: the prompt to choose one goes with the box's coming.
    EXPECT_TRUE(StepUntil([&] { return !Contains(VisibleTexts(), prompt); }, 1));

    const int events = EventCount();
    Press(Get<SelectedRouteView>(), "ConfirmButton");
    const auto* claim = Executed<ClaimRouteCommand>(events);
    ASSERT_NE(claim, nullptr);
    EXPECT_TRUE(RouteStateUtilities::IsRouteClaimedByPlayer(State(), route, kMe));
    EXPECT_FALSE(Get<ClaimRoutePreview>().IsShown());
    // The corner counts the hand as it is once the cards have gone, while the trains are still arriving.
    const auto counted = [&] {
        return Get<HudView>()
            .GetBindingManager(kMe, true)
            .GetObject("TrainCardsCountText")
            .GetComponent<Text>()
            ->Value();
    };
    EXPECT_TRUE(StepUntil([&] { return counted() == std::to_string(Count(Me().TrainCards)); }, 1.5));
    EXPECT_TRUE(Get<GameViewManager>().IsBusy());
}

// A mountain route's discards show their own points; they leave with the claim's, whether it is closed or
// made, and do not stand over the turns that follow.
TEST_F(MakeMove, AMountainRoutesDiscardPointsGoWithTheClaim) {
    OpenTurn("Eskervale");
    const Route route = FindRoute([&](const RouteRawData& row) {
        return row.TrackType == SpecialTrackType::MountainRoute && row.TrackColour1 == Red;
    });
    auto& preview = Get<ClaimRoutePreview>();
    for (const char* answer : {"CloseButton", "ConfirmButton"}) {
        SCOPED_TRACE(answer);
        SetHand({Red, Red, Red, Red, Red, Red, Blue});
        SelectStack(Red);
        User.Click(RouteOnScreen(route));
        ASSERT_TRUE(PanelArrives());
        EXPECT_TRUE(preview.IsDiscardShown());

        const int events = EventCount();
        Press(Get<SelectedRouteView>(), answer);
        if (std::string_view(answer) == "ConfirmButton")
            ASSERT_NE(Executed<ClaimRouteCommand>(events), nullptr);
        else
            ASSERT_TRUE(StepUntil([&] { return !Get<SelectedRouteView>().IsShown(); }));
        EXPECT_FALSE(preview.IsShown());
        EXPECT_FALSE(preview.IsDiscardShown());
    }
}

// A mouse plays where it points. A drop that claims nothing gives the card back and says why.
TEST_F(MakeMove, AMouseDropsACardWhereItPointsAndADropThatClaimsNothingSaysWhy) {
    OpenTurn();
    const Route route = RedRoute();
    const Route blue = FindRoute([&](const RouteRawData& row) {
        return row.TrackType == SpecialTrackType::Normal && row.TrackColour1 == Blue &&
               row.TrackColour2 == Uninitialised && row.TrackLength <= 4;
    });
    SetHand({Red, Red, Red, Red, Blue});
    const int events = EventCount();
    const struct {
        const char* where;
        std::function<Vector2()> point; // The board may have followed the last card.
        const char* term;
    } misses[] = {
        {"the sea", [] { return Vector2{40, 300}; }, "In-Game/Text/Tooltip/Drop_On_A_Lit_Track"},
        {"a track of another colour", [&] { return RouteOnScreen(blue); },
         "In-Game/Text/Tooltip/WrongColourForClaimRoute"},
    };
    for (const auto& miss : misses) {
        SCOPED_TRACE(miss.where);
        User.Drag(StackOnScreen(Red), miss.point());
        Step(5);
        EXPECT_EQ(EventCount(), events);
        EXPECT_EQ(TooltipText(), Localisation::Translate(miss.term, {{"Symbol", "Red"}}));
        EXPECT_EQ(Get<ToastManager>().UI().GetObject("ToastTextLoc").GetComponent<Text>()->Value(),
                  Localisation::Translate("In-Game/Text/Toast/PlayerTurn_You"));
        EXPECT_FALSE(Get<BoardDimmer>().IsDim());
        StepSeconds(2);
    }

    User.Drag(StackOnScreen(Red), RouteOnScreen(route));
    ASSERT_NE(Executed<ClaimRouteCommand>(events), nullptr);
    EXPECT_TRUE(RouteStateUtilities::IsRouteClaimedByPlayer(State(), route, kMe));
}

// A card dropped on the sea leaves the board where it was: all the way out the whole board is in view, and
// nothing is pushed under the panels. Zoomed in, the card pushes the board along; the wheel all the way out
// leads back to the opening view.
TEST_F(MakeMove, ADropOnTheSeaKeepsTheOpeningViewAndTheWheelLeadsBackToIt) {
    OpenTurn();
    const auto& camera = Get<PositionBoardCamera>();
    const Vector3 opening = camera.Position();
    const Vector2 sea{40, 300};
    SetHand({Red, Red, Red, Red, Blue});
    User.Drag(StackOnScreen(Red), sea);
    Step(30);
    EXPECT_LT(glm::distance(camera.Position(), opening), 0.01f) << "the board moved at its opening view";
    if (const char* folder = std::getenv("CORVANTA_TEST_PICTURES")) // For a person to look at.
        User.Answer(fmt::format(R"({{"do":"screenshot","path":"{0}/sea-drop.png"}})", folder));

    User.Wheel({1500, 500}, 3);
    Step(30);
    ASSERT_LT(camera.Position().y, opening.y - 1) << "the wheel did not zoom in";
    User.Drag(StackOnScreen(Red), sea);
    Step(30);
    for (int turn = 0; turn < 10; ++turn)
        User.Wheel({960, 540}, -3);
    Step(60);
    EXPECT_LT(glm::distance(camera.Position(), opening), 0.01f)
        << "at " << camera.Position().x << ", " << camera.Position().y << ", " << camera.Position().z;
}

// Zoomed in, a card held over the panels at the screen's edge pushes nothing: the board stays where the
// player left it, and pushes on again once the card is back over the board's edge, until it reaches the
// board's end.
TEST_F(MakeMove, ACardHeldOverAPanelByTheEdgeLeavesTheBoardWhereItWas) {
    OpenTurn("Kettrim");
    const auto& camera = Get<PositionBoardCamera>();
    SetHand({Red, Red, Red, Red, Blue});
    for (int turn = 0; turn < 3; ++turn)
        User.Wheel({960, 540}, 3);
    Step(60);
    ASSERT_LT(camera.NormalizedZoomLevel(), 0.5f) << "the wheel did not zoom in";
    const auto tickets = User.FindTarget("ShowDestinationCardsButton");
    ASSERT_TRUE(tickets);
    const Vector2 overPanel = tickets->Bounds.Centre(), stack = StackOnScreen(Red);
    ASSERT_TRUE(HitTest::IsOverUI(overPanel));
    const Vector3 before = camera.Position();
    User.Pointer(VirtualInput::Stroke::Down, stack);
    for (int i = 1; i <= 8; ++i) {
        User.Pointer(VirtualInput::Stroke::Move, Lerp(stack, overPanel, float(i) / 8));
        Step();
    }
    const Vector3 arrived = camera.Position();
    Step(180);
    EXPECT_LT(glm::distance(camera.Position(), arrived), 0.001f) << "the board slid under a held card";

    // Over the board by the left edge, the card pushes the board along, and the board stops at its end.
    const Vector2 byTheEdge{8, 540};
    ASSERT_FALSE(HitTest::IsOverUI(byTheEdge));
    User.Pointer(VirtualInput::Stroke::Move, byTheEdge);
    Step(30);
    EXPECT_LT(camera.Position().x, arrived.x) << "the board was not pushed";
    Step(600);
    const Vector3 atTheEnd = camera.Position();
    Step(60);
    EXPECT_LT(glm::distance(camera.Position(), atTheEnd), 0.001f) << "the board went past its end";
    User.Pointer(VirtualInput::Stroke::Up, byTheEdge);
    Step(5);
    EXPECT_EQ(Me().TrainCards.size(), 5u) << "nothing is claimed";
    EXPECT_LT(glm::distance(before.y, camera.Position().y), 0.001f);
}

TEST_F(MakeMove, EachRefusalSaysWhy) {
    OpenTurn();
    const Route red = FindRoute([&](const RouteRawData& row) {
        return row.TrackType == SpecialTrackType::Normal && row.TrackColour1 == Red && row.TrackLength == 3;
    });
    const auto& row = State().RouteRow(red.RouteId);
    const std::string city = CityUtilities::GetAllClaimableStations(State(), kMe).front();
    const struct {
        const char* situation;
        CardList hand;
        TrainColourType selected;
        std::function<void(PlayerGameState&)> prepare;
        bool isCity;
        const char* term;
    } cases[] = {
        {"no colour",
         {Red, Red, Red},
         Uninitialised,
         {},
         false,
         "In-Game/Text/Tooltip/Route_Claim_Instructions"},
        {"too few trains",
         {Red, Red, Red},
         Red,
         [](PlayerGameState& me) { me.RemainingCarriageTokens = 1; },
         false,
         "In-Game/Text/Tooltip/NotEnoughTrainsToClaimRoute"},
        {"too few cards", {Red}, Red, {}, false, "In-Game/Text/Tooltip/NotEnoughCardsToClaimRoute"},
        {"wrong colour",
         {Blue, Blue, Blue, Blue},
         Blue,
         {},
         false,
         "In-Game/Text/Tooltip/WrongColourForClaimRoute"},
        {"no colour for a station",
         {Red},
         Uninitialised,
         {},
         true,
         "In-Game/Text/Tooltip/Station_Claim_Instructions"},
        {"station too dear",
         {Red},
         Red,
         [](PlayerGameState& me) { me.ClaimedStations = {"a"}; },
         true,
         "In-Game/Text/Tooltip/Station_CantAfford"},
        {"a station there already",
         {Red, Red, Red},
         Red,
         [&](PlayerGameState& me) { me.ClaimedStations = {city}; },
         true,
         "In-Game/Text/Tooltip/Station_AlreadyClaimed"},
        {"all stations built",
         {Red, Red, Red, Red},
         Red,
         [](PlayerGameState& me) { me.ClaimedStations = {"a", "b", "c"}; },
         true,
         "In-Game/Text/Tooltip/Station_AlreadyPlacedAll"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        const PlayerGameState before = Me();
        SetHand(c.hand);
        if (c.prepare)
            c.prepare(Me());
        if (c.selected != Uninitialised)
            SelectStack(c.selected);
        User.Click(c.isCity ? CityOnScreen(city) : RouteOnScreen(red));
        Step();
        const int usable = int(std::ranges::count(c.hand, Red) + std::ranges::count(c.hand, Rainbow));
        const TermParameters parameters{{"Number", c.isCity ? "2" : std::to_string(row.LocoCount)},
                                        {"Symbol", std::string(ToString(c.selected))},
                                        {"Missing", std::to_string(std::max(1, row.TrackLength - usable))}};
        EXPECT_EQ(TooltipText(), Localisation::Translate(c.term, parameters));
        EXPECT_FALSE(Get<SelectedRouteView>().IsShown());
        Turn().OnSelectedRouteCancelCB();
        Me() = before;
        Step();
    }
}

TEST_F(MakeMove, TooFewCardsForATrackSaysHowManyMore) {
    OpenTurn();
    const Route red = FindRoute([&](const RouteRawData& row) {
        return row.TrackType == SpecialTrackType::Normal && row.TrackColour1 == Red && row.TrackLength == 3;
    });
    const struct {
        CardList hand;
        TrainColourType selected;
        const char* text;
    } cases[] = {{{Red}, Red, "You need 2 more Red cards for this route"},
                 {{Red, Rainbow, Blue}, Red, "You need one more Red card for this route"},
                 // The locomotives chosen pay alongside the track's own colour.
                 {{Red, Rainbow}, Rainbow, "You need one more Locomotive card for this route"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TooltipOfAClaim(c.hand, c.selected, red), c.text);
    }
}

// Yarrowin's ordinary routes take no locomotives, and its ferries take three cards for a locomotive: the
// count of the cards missing follows what the track takes.
TEST_F(MakeMove, TooFewCardsOnYarrowinCountsOnlyWhatTheTrackTakes) {
    OpenTurn("Yarrowin");
    const auto track = [&](SpecialTrackType type, TrainColourType colour, int length) {
        return FindRoute([=](const RouteRawData& row) {
            return row.TrackType == type && row.TrackColour1 == colour && row.TrackLength == length &&
                   !row.HasSecondTrack();
        });
    };
    const Route grey = track(SpecialTrackType::Normal_NoLoco, Grey, 4);
    const Route pink = track(SpecialTrackType::Normal_NoLoco, Pink, 4);
    const Route ferry = track(SpecialTrackType::FerrySub3ForLoco, Red, 4);
    const struct {
        const char* situation;
        Route route;
        CardList hand;
        TrainColourType selected;
        const char* text;
    } cases[] = {
        {"grey, one Pink", grey, {Pink, Blue}, Pink, "You need 3 more Pink cards for this route"},
        {"grey, one Pink and three locomotives",
         grey,
         {Pink, Rainbow, Rainbow, Rainbow},
         Pink,
         "You need 3 more Pink cards for this route"},
        {"pink, one Pink and a locomotive",
         pink,
         {Pink, Rainbow},
         Pink,
         "You need 3 more Pink cards for this route"},
        {"ferry, a Red and a locomotive",
         ferry,
         {Red, Rainbow},
         Red,
         "You need 2 more Red cards for this route"},
        {"ferry, three cards trade for a space",
         ferry,
         {Red, Rainbow, Blue, Blue, Green},
         Red,
         "You need one more Red card for this route"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        EXPECT_EQ(TooltipOfAClaim(c.hand, c.selected, c.route), c.text);
    }
}

// A hand dealt locomotives on Yarrowin hears that they pay for no ordinary route at the first claim that
// they cannot pay for, before any is drawn.
TEST_F(MakeMove, OnYarrowinTheFirstClaimThatLocomotivesCannotPayForExplainsThem) {
    OpenTurn("Yarrowin");
    // The map's hints are on, as for a player new to it.
    auto& tutorials = Get<FTUEStorage>();
    GameTutorial hints = tutorials.GetTutorialForMap("Yarrowin").value();
    hints.m_State = GameTutorial::State::InProgress;
    tutorials.SaveTutorial(hints);
    const Route grey = FindRoute([](const RouteRawData& row) {
        return row.TrackType == SpecialTrackType::Normal_NoLoco && row.TrackColour1 == Grey &&
               row.TrackLength <= 2 && !row.HasSecondTrack();
    });
    EXPECT_FALSE(Get<InGameFTUE>().IsTutorialOpen());
    EXPECT_EQ(TooltipOfAClaim({Rainbow, Rainbow, Rainbow}, Rainbow, grey),
              "Locomotives cannot pay for this route");
    EXPECT_TRUE(StepUntil([&] { return Get<InGameFTUE>().IsTutorialOpen(); }, 2)) << "not explained";
}

TEST_F(MakeMove, AStationIsBuiltAfterBothPanelsAreConfirmed) {
    OpenTurn();
    const std::string city = CityUtilities::GetAllClaimableStations(State(), kMe).front();
    SetHand({Red, Blue, Blue});
    SelectStack(Red);
    User.Click(CityOnScreen(city));
    ASSERT_TRUE(PanelArrives());
    Press(Get<SelectedRouteView>(), "ConfirmButton");
    auto& confirm = Get<ConfirmStationUI>();
    ASSERT_TRUE(StepUntil([&] { return confirm.IsPanelShown(); }));
    EXPECT_FALSE(confirm.IsShown()) << "kept only for the gamepad";

    const int events = EventCount();
    Press(confirm, "ConfirmButton");
    const auto* build = Executed<BuildStationCommand>(events);
    ASSERT_NE(build, nullptr);
    EXPECT_EQ(Me().ClaimedStations, std::vector<std::string>{city});
}

// A city is lit only while the dragged card is over it.
TEST_F(MakeMove, ACityLitUnderADraggedCardGoesOutWhenTheCardMovesOn) {
    OpenTurn();
    const std::string city = CityUtilities::GetAllClaimableStations(State(), kMe).front();
    SetHand({Red, Red, Blue});
    const auto isLit = [&] {
        return Get<BoardView>().GetCityData(city).Object().PropertyAs<bool>("selected");
    };
    const auto moveTo = [&](Vector2 from, Vector2 to) {
        for (int i = 1; i <= 8; ++i)
            User.Pointer(VirtualInput::Stroke::Move, Lerp(from, to, float(i) / 8));
        Step();
    };
    const Vector2 stack = StackOnScreen(Red), sea{40, 300};
    User.Pointer(VirtualInput::Stroke::Down, stack);
    moveTo(stack, CityOnScreen(city));
    moveTo(CityOnScreen(city), CityOnScreen(city)); // The board may have followed the card.
    EXPECT_TRUE(isLit());
    moveTo(CityOnScreen(city), sea);
    EXPECT_FALSE(isLit());
    User.Pointer(VirtualInput::Stroke::Up, sea);
}

TEST_F(MakeMove, ARouteChosenAfterACityIsClaimedNotBuiltOn) {
    OpenTurn();
    const Route route = RedRoute();
    const std::string city = CityUtilities::GetAllClaimableStations(State(), kMe).front();
    SetHand({Red, Red, Red, Red});
    SelectStack(Red);
    User.Click(CityOnScreen(city));
    ASSERT_TRUE(PanelArrives());
    // The city's panel stands by the city, and may cover part of the track: a person taps where it shows.
    std::optional<Vector2> shown;
    for (const BoardPose& car : Get<BoardView>().GetRouteView(route)->Locators())
        if (const auto hits = HitTest::All(OnScreen(car.Position));
            !shown && !hits.empty() && hits.front().GetComponent<Collider>())
            shown = OnScreen(car.Position);
    ASSERT_TRUE(shown) << "the panel hides the whole track";
    User.Click(*shown);
    Step(60);

    const int events = EventCount();
    Press(Get<SelectedRouteView>(), "ConfirmButton");
    ASSERT_NE(Executed<ClaimRouteCommand>(events), nullptr);
    EXPECT_FALSE(Get<ConfirmStationUI>().IsPanelShown());
    EXPECT_TRUE(Me().ClaimedStations.empty());
}

TEST_F(MakeMove, TheDefaultMoveNeverDrawsTicketsFromAnEmptyDeck) {
    OpenTurn();
    LeaveNothingButAPass();
    const int events = EventCount();
    Turn().TakeDefaultAction();
    ASSERT_TRUE(Executes(events + 1));
    EXPECT_EQ(dynamic_cast<const DrawDestinationTicketsCommand*>(&LastCommand()), nullptr);
    EXPECT_EQ(State().ShowUpdatesViewState == GameViewStateType::Error, false) << State().ErrorDescription;
}

TEST_F(MakeMove, ARefusedMoveGivesTheControlsBack) {
    OpenTurn();
    // The session then sends under an id that is not the next, which the service refuses.
    int& processed = Get<GameCommandManager>().LastProcessedEventId;
    const int events = EventCount();
    ++processed;
    Press(Get<TrainDeckUI>(), "DrawButton");
    EXPECT_FALSE(IsControlsShown());
    Step(2);
    --processed;
    EXPECT_EQ(EventCount(), events);
    EXPECT_TRUE(IsControlsShown());
    Press(Get<TrainDeckUI>(), "DrawButton");
    ASSERT_NE(Executed<DrawTrainCardFromDeckCommand>(events), nullptr);
}

TEST_F(MakeMove, ARefusedPassIsSentAgainAfterAPause) {
    OpenTurn();
    int& processed = Get<GameCommandManager>().LastProcessedEventId;
    LeaveNothingButAPass();
    const int before = EventCount();
    ++processed;
    Turn().Initialise();
    Step(2);
    --processed;
    EXPECT_EQ(EventCount(), before);
    ASSERT_NE(Executed<PassTurnCommand>(before), nullptr);
}

TEST_F(MakeMove, InATimedGameTheIdlePlayersOwnDeviceMakesTheDefaultMove) {
    OpenTurn();
    State().LobbyData->LobbyRoomData.GameMode = GameModeType::Multiplayer;
    State().LobbyData->LobbyRoomData.TimerMode = GameSpeed::Blitz;
    Me().ReserveTime = 0;
    Turn().Initialise();
    Me().TurnStartTime = State().UtcNowWithServerOffset() - TimeSpan::FromMinutes(10);
    // It draws from the deck as the player would have, and does not mark the move as forced.
    EXPECT_TRUE(StepUntil([&] {
        return Contains(
            Logged.Lines,
            fmt::format("OUT   : {0}: DrawTrainCardFromDeckCommand: Player1, {1}, Card Count: {2}",
                        EventCount(), State().TrainCardDeck.PeekTopCard(), Count(Me().TrainCards)));
    }));
    EXPECT_EQ(Turn().CurrentForceMoveState(), MakeMoveViewState::ForceMoveState::ForcedMoveSent);
}

TEST_F(MakeMove, AnotherDeviceForcesTheMoveOfASeatWhoseTimeRanOut) {
    OpenTurn();
    State().LobbyData->LobbyRoomData.GameMode = GameModeType::Multiplayer;
    State().LobbyData->LobbyRoomData.TimerMode = GameSpeed::Blitz;
    // This device now plays the other seat, and shows the turn of the first.
    Get<LocalPlayerManager>().PlayerId = PlayerIdType::Player2;
    Turn().Initialise();
    EXPECT_FALSE(IsControlsShown());
    const int events = EventCount();
    State().Player(kMe).ReserveTime = 0;
    State().Player(kMe).TurnStartTime = State().UtcNowWithServerOffset() - TimeSpan::FromMinutes(10);
    StepSeconds(0.5);
    EXPECT_EQ(EventCount(), events) << "it waits a second before it forces the move";
    ASSERT_TRUE(Executes(events + 1));
    EXPECT_TRUE(LastCommand().m_ForcedMove);
    EXPECT_EQ(Turn().CurrentForceMoveState(), MakeMoveViewState::ForceMoveState::ForcedMoveSent);
}

TEST_F(MakeMove, ARebuildShowsTheSameTurnAndTheGameGoesOn) {
    OpenTurn();
    const CardList hand = Me().TrainCards;
    Get<GameViewManager>().Rebuild();
    ASSERT_TRUE(
        StepUntil([&] { return Get<GameViewManager>().CurrentViewState() == GameViewStateType::MakeMove; }));
    LayOutTable();
    Step(5);
    EXPECT_EQ(Me().TrainCards, hand);
    EXPECT_TRUE(IsControlsShown());
    const int events = EventCount();
    Press(Get<TrainDeckUI>(), "DrawButton");
    ASSERT_NE(Executed<DrawTrainCardFromDeckCommand>(events), nullptr);
}

// The redraw resets the hand and the board under a claim half made: the turn starts again, with the board
// no longer dimmed around the claim and the controls back.
TEST_F(MakeMove, ARebuildInTheMiddleOfAClaimStartsTheTurnAgain) {
    OpenTurn();
    SetHand({Red, Red, Red, Red, Rainbow, Blue});
    SelectStack(Red);
    User.Click(RouteOnScreen(RedRoute()));
    ASSERT_TRUE(PanelArrives());

    Get<GameViewManager>().Rebuild();
    EXPECT_TRUE(StepUntil([&] { return IsControlsShown() && !Get<BoardDimmer>().IsDim(); }));
    EXPECT_EQ(Get<GameViewManager>().CurrentViewState(), GameViewStateType::MakeMove);
    EXPECT_FALSE(Get<SelectedRouteView>().IsShown());
    EXPECT_FALSE(Get<ClaimRoutePreview>().IsShown()) << "the claim's points and trains go with it";
}

TEST_F(MakeMove, WithFiveLocomotivesUpAndOneCardLeftAPhoneStillClaimsFromItsHand) {
    OpenStuckPhonesTurn();
    // Drawing the last card would leave no second card that may be taken, so the deck stays shut.
    ASSERT_TRUE(User.FindTarget("DrawButton"));
    EXPECT_FALSE(User.FindTarget("DrawButton")->IsEnabled);
    ASSERT_TRUE(User.FindTarget("HandRed/CardButton")) << "the hand can be pressed";
    const Route route = RedRoute();
    // Where it shows: nine stacks overlap.
    User.Press("HandRed/CardButton");
    ASSERT_TRUE(StepUntil([&] { return Get<BoardDimmer>().IsDim(); }));
    User.Click(RouteOnScreen(route));
    ASSERT_TRUE(PanelArrives()) << TooltipText();
    const int events = EventCount();
    Press(Get<SelectedRouteView>(), "ConfirmButton");
    ASSERT_NE(Executed<ClaimRouteCommand>(events), nullptr);
    EXPECT_TRUE(RouteStateUtilities::IsRouteClaimedByPlayer(State(), route, kMe));
}

TEST_F(MakeMove, WithAGamepadACardTakesTheFirstClaimableRouteAndCancelGivesItBack) {
    OpenTurn("Brennor", Edition::Controller());
    SetHand({Red, Red, Red, Red, Rainbow});
    const auto routes = RouteStateUtilities::GetAllClaimableRoutesForPlayerAndCard(State(), kMe, Red);
    ASSERT_FALSE(routes.empty());
    Get<HandView>().OnCardButtonClicked(Red);
    ASSERT_TRUE(PanelArrives());
    EXPECT_TRUE(Get<BoardDimmer>().IsDim());

    User.Pad(GamepadButton::East);
    Step(5);
    EXPECT_FALSE(Get<SelectedRouteView>().IsShown());
    EXPECT_FALSE(Get<BoardDimmer>().IsDim());
}

// A notice over the board hides what lies under it. A person taps a track where it shows beside the notice,
// and leaves alone a track that it hides whole; so a tap meant for a track never lands on the notice's
// buttons, which would hand seats to the computer or leave the game.
class ATrackUnderANotice : public MakeMove, public testing::WithParamInterface<bool> {};

TEST_P(ATrackUnderANotice, IsTappedOnlyWhereItShows) {
    const bool isHiddenWhole = GetParam();
    OpenTurn("Kettrim"); // Its board has tracks under the notice's buttons, and tracks that show beside it.
    auto& notice = Get<AwayNoticeView>();
    notice.Show({"Bo"}, false);
    Step(5);
    const auto leave = User.FindTarget("AwayLeaveButton");
    ASSERT_TRUE(leave);
    const Rect panel = notice.UI().GetObject("Panel").ScreenRect();
    const auto shows = [&](const Route& route) {
        const SceneObject track = Get<BoardView>().GetRouteView(route)->Object();
        return std::ranges::any_of(FindTargets(),
                                   [&](const Target& target) { return target.Object == track; });
    };
    // A track of one colour whose middle is under the Leave button and that shows nowhere, or whose middle
    // is under the notice and that shows beside it.
    const auto* row = FindIf(State().Routes().GetAllRouteRawData(), [&](const auto& row) {
        const Route route{row->RouteId, RouteTrackType::Track1};
        return row->TrackType == SpecialTrackType::Normal && row->TrackColour1 != Grey &&
               (isHiddenWhole ? leave->Bounds : panel).Contains(RouteOnScreen(route)) &&
               shows(route) != isHiddenWhole;
    });
    ASSERT_TRUE(row) << "no such track lies under the notice";
    const Route route{(*row)->RouteId, RouteTrackType::Track1};
    const TrainColourType colour = (*row)->TrackColour1;
    const int length = (*row)->TrackLength;
    // The hand pays for no other track as long: the computer holds those.
    Me().TrainCards = CardList(size_t(length), colour);
    for (const Route& other :
         RouteStateUtilities::GetAllClaimableRoutesForPlayerAndCard(State(), kMe, colour))
        if (other.RouteId != route.RouteId && State().RouteRow(other.RouteId).TrackLength == length)
            State().ClaimRoute(PlayerIdType::Player2, other, {});
    LayOutTable();

    int noticePresses = 0;
    Tracked listener;
    notice.OnLeavePressed.Add(&listener, [&] { ++noticePresses; });
    notice.OnComputerPlaysPressed.Add(&listener, [&] { ++noticePresses; });
    // The first claim of a scripted person learns where a dropped card lands, so it takes a turn or two.
    ScriptedPlayer person(*this, User, 6);
    const auto isClaimed = [&] { return RouteStateUtilities::IsRouteClaimedByPlayer(State(), route, kMe); };
    int turns = 0;
    for (; turns < 3 && !isClaimed() && noticePresses == 0; ++turns) {
        if (turns > 0)
            ASSERT_TRUE(PlayUntilMyTurn());
        SetHand(CardList(size_t(length), colour));
        for (int round = 0;
             round < 300 && State().CurrentPlayer() == kMe && !isClaimed() && noticePresses == 0; ++round)
            if (!person.Act())
                Step(5);
    }
    EXPECT_EQ(noticePresses, 0) << route.RouteId << " in turn " << turns;
    EXPECT_EQ(isClaimed(), !isHiddenWhole) << route.RouteId << ", claims by tap " << person.Done().TapClaims
                                           << ", by drag " << person.Done().DragClaims;
    if (!isHiddenWhole)
        return;

    // A card dropped on the notice, just over the hidden track, goes back to the hand.
    ASSERT_TRUE(PlayUntilMyTurn());
    SetHand(CardList(size_t(length), colour));
    const int events = EventCount();
    ASSERT_TRUE(leave->Bounds.Contains(RouteOnScreen(route))) << "the board has moved";
    User.Drag(StackOnScreen(colour), RouteOnScreen(route));
    Step(5);
    EXPECT_EQ(EventCount(), events);
    EXPECT_FALSE(isClaimed());
    EXPECT_EQ(noticePresses, 0);
    EXPECT_EQ(Me().TrainCards.size(), size_t(length));
    Step(30);
    if (const char* folder = std::getenv("CORVANTA_TEST_PICTURES")) // For a person to look at.
        User.Answer(fmt::format(R"({{"do":"screenshot","path":"{0}/drop-on-notice.png"}})", folder));
}

INSTANTIATE_TEST_SUITE_P(HiddenInPartOrWhole, ATrackUnderANotice, testing::Bool(),
                         [](const auto& info) { return info.param ? "HiddenWhole" : "ShowingBeside"; });

TEST_F(MakeMove, InPassAndPlayTheControlsWaitForTheHandOver) {
    OpenTurn("Brennor", Edition::Desktop(), GameModeType::PassAndPlay, 2);
    auto& handOver = Get<PassAndPlayView>();
    if (handOver.IsShown()) {
        // The hand-over covers the table: its Ready and the menu are all that can be pressed.
        const std::vector<Target> targets = FindTargets();
        ASSERT_EQ(targets.size(), 2u);
        EXPECT_TRUE(std::ranges::any_of(targets, [&](const Target& target) {
            return target.Object == handOver.GetConfirmButtonObject();
        }));
        User.Press("MenuButton");
        EXPECT_TRUE(StepUntil([&] { return Get<PauseMenuView>().IsPauseMenuOpen(); }));
        User.Key("Escape");
        ASSERT_TRUE(StepUntil([&] { return !Get<PauseMenuView>().IsPauseMenuOpen(); }));
        User.Click(handOver.GetConfirmButtonObject().ScreenPosition());
    }
    EXPECT_TRUE(StepUntil([&] { return !handOver.IsShown() && IsControlsShown(); }));
}

/// The deck's end, as the long games of the phones reach it: nothing in the deck or the discards, no ticket
/// left, a hand that pays for no track, and a row of face-up cards.
struct DeckEndCase {
    const char* Name;
    CardList Row;
    int DrawnThisTurn;
    /// A stack of the hand chosen first, for a claim that was not made.
    bool IsStackChosen = false;
};

class DeckEnd : public MakeMove, public testing::WithParamInterface<DeckEndCase> {};

INSTANTIATE_TEST_SUITE_P(
    Rows, DeckEnd,
    testing::Values(
        DeckEndCase{"FiveLocomotives", {Rainbow, Rainbow, Rainbow, Rainbow, Rainbow}, 0},
        DeckEndCase{"TwoColoursAmongLocomotives", {Rainbow, Red, Rainbow, Blue, Rainbow}, 0},
        DeckEndCase{"OneColourAmongLocomotives", {White, Rainbow, Rainbow, Rainbow, Rainbow}, 0},
        DeckEndCase{"FourColoursAndAGap", {Red, Uninitialised, Blue, Green, Yellow}, 0},
        DeckEndCase{"FiveColoursAfterAFirstCard", {Red, Blue, Green, Yellow, Black}, 1},
        DeckEndCase{
            "OneColourAmongLocomotivesAfterAFirstCard", {Rainbow, Rainbow, Green, Rainbow, Rainbow}, 1},
        DeckEndCase{"OnlyLocomotivesAfterAFirstCard", {Rainbow, Rainbow, Rainbow, Rainbow, Rainbow}, 1},
        DeckEndCase{
            "FiveLocomotivesWithAStackChosen", {Rainbow, Rainbow, Rainbow, Rainbow, Rainbow}, 0, true},
        DeckEndCase{"TwoColoursWithAStackChosen", {Rainbow, Red, Rainbow, Blue, Rainbow}, 0, true}),
    [](const auto& info) { return std::string(info.param.Name); });

/// Whatever the row holds, a person who presses what the table offers finds the move that the rules leave,
/// or the turn goes on without one.
TEST_P(DeckEnd, APersonAlwaysFindsTheMoveThatIsLeft) {
    OpenTurn("Brennor", Edition::Companion());
    State().TrainCardDeck = {};
    State().DiscardedTrainCards = {};
    State().DestinationCardDeck = {};
    State().FaceUpTrainCards = GetParam().Row;
    State().NumCardsDrawnThisTurn = GetParam().DrawnThisTurn;
    State().IsLocoDrawAllowed = GetParam().DrawnThisTurn == 0;
    // One white card pays for nothing on this board but a station, and stations are not played here.
    Me().TrainCards = GetParam().IsStackChosen ? CardList{White} : CardList{};
    LayOutTable();
    Get<GameViewManager>().SetViewState(GameViewStateType::TurnContinued);
    Get<GameViewManager>().SetViewState(GameViewStateType::MakeMove);
    Step(30);
    if (GetParam().IsStackChosen) {
        User.Press("HandWhite/CardButton");
        Step(30);
    }

    const int events = EventCount();
    const PlayerIdType seat = State().CurrentPlayer();
    ScriptedPlayer player(*this, User, 3, ScriptedPlayer::Hands::Touch);
    bool isOn = false;
    for (int round = 0; round < 300 && !isOn; ++round) {
        if (!player.Act())
            Step(5);
        isOn = EventCount() > events || State().CurrentPlayer() != seat;
    }
    std::vector<std::string> offered;
    for (const Target& target : FindTargets())
        if (target.IsEnabled && target.Kind != "city" && !target.Id.starts_with("track_"))
            offered.push_back(target.Id);
    EXPECT_TRUE(isOn) << "the view is " << ToString(Get<GameViewManager>().CurrentViewState())
                      << ", the table offers " << Strings::Join(offered, ", ");
}

} // namespace
} // namespace Corvanta
