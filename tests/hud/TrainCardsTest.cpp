/*
 * Runs the hand of train cards, the five face-up piles, the reshuffle and the choice of card theme
 * on a seated table. Animations are tasks: a test starts one, may step the clock part of the way
 * to look at it in flight, then has Finish run it to its end and return the seconds that took.
 * Piles are numbered from 1, and the cards an opponent draws end in Neighbours.TrainSlot(). Cards
 * glide to their places, so time passes before positions are measured.
 */
#include "core/time/Clock.h"
#include "engine/automation/VirtualInput.h"
#include "hud/cards/piles/DeckReshuffleView.h"
#include "hud/cards/piles/TrainDeckUI.h"
#include "hud/cards/themes/ThemeManager.h"
#include "support/game/CardTableTest.h"

namespace Corvanta {
namespace {

using enum TrainColourType;
using testing::ElementsAre;

class TrainCards : public CardTableTest {
protected:
    TrainCards() { SetTable(); }

    // faceUp[0] goes to pile 1, and piles beyond the end of the list get no card, as pile 5 when
    // four are dealt.
    void Deal(const CardList& faceUp) {
        for (int pile = 1; pile <= Count(faceUp); ++pile)
            Piles().AddCardToPileInstant(pile, faceUp[pile - 1], true);
    }
    float XOf(TrainColourType colour) { return Hand().GetCardView(colour).Object().WorldPosition().x; }
    static bool ShowsBack(const TrainCardView& card) {
        return card.CardModel().PropertyAs<bool>("showsBack");
    }
};

TEST_F(TrainCards, ANewColourTakesItsSortedPlaceAndTheHandStaysCentred) {
    Hand().ReplaceCardsInstant({Red, Rainbow});
    StepSeconds(1);
    // Rainbow stands to the left of Red although Red was given first, so the hand sorts itself.
    // The middle between them is where Blue must land and where Red must stand once it is alone.
    const float centre = (XOf(Rainbow) + XOf(Red)) / 2;

    Hand().AddCardInstant(Blue, true);
    StepSeconds(1);
    EXPECT_NEAR(XOf(Blue), centre, 1);
    EXPECT_LT(XOf(Rainbow), centre - 90);
    EXPECT_GT(XOf(Red), centre + 90);

    Hand().RemoveCard(Rainbow);
    Hand().RemoveCard(Blue);
    StepSeconds(1);
    EXPECT_NEAR(XOf(Red), centre, 1);
    EXPECT_THAT(Hand().GetVisibleHandCardViews(), ElementsAre(&Hand().GetCardView(Red)));
}

TEST_F(TrainCards, ThirtyCardsOfNineColoursFitBelowTheCitiesAndEachCanBePressedOnce) {
    // The colours 1 to 9 come round in turn. Thirty cards are three rounds and three more, so the
    // first three colours, Pink among them, have 4 cards and the others 3.
    for (int i = 0; i < 30; ++i)
        Hand().AddCardInstant(TrainColourType(1 + i % 9), false);
    Hand().SetHandInteractable(true);
    StepSeconds(1);
    for (const auto* stack : Hand().GetVisibleHandCardViews()) {
        const Rect bounds = stack->Object().ScreenRect();
        EXPECT_TRUE(bounds.Min.x > 540 && bounds.Max.x < 1730 && bounds.Max.y < 190)
            << stack->Object().Name();
        // Even the stacks at the ends of the arc show most of themselves above the screen's edge.
        EXPECT_GT(bounds.Min.y, -bounds.Size().y / 5) << stack->Object().Name();
    }
    EXPECT_EQ(TextOf(Hand().GetCardView(Pink), "CardCountText"), "4");

    CardList clicked;
    Hand().OnCardButtonClicked.Add(nullptr, [&](auto colour) { clicked.push_back(colour); });
    // One click on the middle of each stack: the exact list below shows that no stack takes a
    // neighbour's click and that none answers twice.
    for (const auto* stack : Hand().GetVisibleHandCardViews())
        User.Click(stack->Object().ScreenPosition());
    EXPECT_THAT(clicked, ElementsAre(Rainbow, Pink, Blue, Green, Yellow, Orange, Red, White, Black));
}

// A finger would hide the track it plays on, so it plays through the ring above the card; a mouse plays
// where it points.
TEST_F(TrainCards, AStackDraggedByMouseDropsAtThePointerAndByFingerAboveItAndGlidesHome) {
    Hand().ReplaceCardsInstant({Red, Red});
    Hand().SetHandInteractable(true);
    StepSeconds(1);
    const SceneObject stack = Hand().GetCardView(Red).Object();
    const Vector2 home = stack.ScreenPosition();
    std::vector<Vector2> drops;
    Hand().OnCardDragEnd.Add(nullptr, [&](auto, Vector2 point) { drops.push_back(point); });
    Hand().OnCardButtonClicked.Add(nullptr, [](auto) { ADD_FAILURE() << "A drag is no click"; });
    // Each event is delivered before the next is sent, so the finger travels in ten steps and does
    // not jump. A frame passes at the end before it lifts.
    const auto slideAFinger = [&](Vector2 from, Vector2 to) {
        using VirtualInput::Stroke;
        VirtualInput::Finger(Stroke::Down, from, 1);
        VirtualInput::Deliver();
        for (int i = 1; i <= 10; ++i) {
            VirtualInput::Finger(Stroke::Move, Lerp(from, to, i / 10.0f), 1);
            VirtualInput::Deliver();
        }
        Step();
        VirtualInput::Finger(Stroke::Up, to, 1);
        VirtualInput::Deliver();
    };
    const struct {
        const char* hand;
        std::function<void(Vector2, Vector2)> drag;
        float above; // How far above the pointer the card is played, at least and at most.
        float mostAbove;
    } cases[] = {
        {"a mouse", [&](Vector2 from, Vector2 to) { User.Drag(from, to); }, -2, 2},
        {"a finger", slideAFinger, 100, 300},
    };
    for (const auto& hand : cases) {
        SCOPED_TRACE(hand.hand);
        // Emptied for each hand, so that the size of 1 checked below counts this drag alone.
        drops.clear();
        hand.drag(home, {700, 500});
        ASSERT_EQ(drops.size(), 1u);
        EXPECT_NEAR(drops[0].x, 700, 2);
        EXPECT_GE(drops[0].y - 500, hand.above);
        EXPECT_LE(drops[0].y - 500, hand.mostAbove);
        StepSeconds(1);
        EXPECT_LT(distance(stack.ScreenPosition(), home), 1);
    }

    // drops still holds the one of the last case, so a size of 1 means that the locked hand did
    // not answer.
    Hand().SetHandInteractable(false);
    User.Drag(home, {700, 500});
    EXPECT_EQ(drops.size(), 1u);
}

TEST_F(TrainCards, ADrawnCardIsCountedWhenItLands) {
    const Task<> draw = Hand().AddCardFromDeck(Rainbow, 1, 1);
    // The flight takes about 0.8 + 0.15 = 0.95 seconds, and the count stays 0 until the card has
    // landed.
    StepSeconds(0.8);
    EXPECT_EQ(Hand().GetCardView(Rainbow).CardCount, 0);
    EXPECT_NEAR(Finish(draw), 0.15, 0.05);
    EXPECT_EQ(Hand().GetCardView(Rainbow).CardCount, 1);
    EXPECT_THAT(Neighbours.Sounds, ElementsAre("SFX_CardFlip", "SFX_Locomotive_1"));
}

TEST_F(TrainCards, ARebuildEndsEveryFlightAndCountsNoCardTwice) {
    Deal({Red, Blue, Green, Rainbow});
    const Task<> flights[] = {
        Hand().AddCardFromDeck(Red, 0, 1),          Hand().ShowAddCardFromDeck(Red, kOpponent),
        Piles().ShowTakeCardFromPile(1, kOpponent), Piles().DiscardCards({2, 3}),
        Piles().AddCardToPile(5, Red, true, true),
    };
    StepSeconds(0.3);
    // The hand is rebuilt with one red card while another is flying to it; a count of 2 would mean
    // that the flying card was still added. The flights that are cut short must end as succeeded,
    // so that code awaiting them goes on.
    Hand().ReplaceCardsInstant({Red});
    Piles().ClearCards();
    StepSeconds(1);
    EXPECT_TRUE(std::ranges::all_of(flights, &Task<>::IsSucceeded));
    EXPECT_EQ(Hand().GetCardView(Red).CardCount, 1);
    EXPECT_THAT(Neighbours.TrainSlot().Children(), testing::IsEmpty());
}

TEST_F(TrainCards, AnOpponentsDrawNeverShowsItsFace) {
    const Task<> draw = Hand().ShowAddCardFromDeck(Green, kOpponent);
    // The card in flight is the newest child of the hand. It changes its parent to the opponent's
    // slot on the way, and the reference to its view is used before and after.
    const TrainCardView& card = *Hand().Object().Children().back().GetComponent<TrainCardView>();
    // Looks at every frame, as a face shown for a moment would be missed by a check at the end
    // alone.
    for (; draw.IsRunning(); Step())
        ASSERT_TRUE(ShowsBack(card));
    EXPECT_TRUE(ShowsBack(card));
    EXPECT_EQ(card.Object().Parent(), Neighbours.TrainSlot());
    EXPECT_LT(distance(card.Object().WorldPosition(), Neighbours.TrainSlot().WorldPosition()), 1);

    Hand().ShowAddCardFromDeckInstant(Red, kOpponent);
    const SceneObject second = Neighbours.TrainSlot().Children().at(1);
    EXPECT_TRUE(ShowsBack(*second.GetComponent<TrainCardView>()));
    EXPECT_EQ(second.LocalScale(), Vector2(0.4f));
}

TEST_F(TrainCards, AMixedPaymentLiftsItsOtherCardsOutOfTheirStack) {
    Hand().ReplaceCardsInstant({Pink, Pink, Rainbow, Rainbow, Rainbow});
    const TrainCardView &locomotives = Hand().GetCardView(Rainbow), &pink = Hand().GetCardView(Pink);
    // The payment is 2 pink cards and 1 locomotive, and each stack is told of it separately. One
    // locomotive is lifted, leaving 3 - 1 = 2 in its stack; both pinks are lifted, so their stack
    // has no card left to draw.
    Hand().SetClaimHighlights(Pink, Pink, 2, 1);
    Hand().SetClaimHighlights(Rainbow, Pink, 2, 1);
    StepSeconds(0.5);
    EXPECT_EQ(TextOf(locomotives, "PopupCount"), "+1");
    EXPECT_EQ(TextOf(locomotives, "CardCountText"), "2");
    EXPECT_FALSE(IsShown(pink, "CardRenderer"));
    const SceneObject lifted = pink.Object().GetComponent<BindingManager>()->GetObject("PopupCardParent");
    EXPECT_NEAR(distance(lifted.WorldPosition(), pink.GetCardWorldPosition()), 72, 1);

    // With no locomotive in the payment nothing is lifted, and this one call for Pink also brings
    // the locomotives back to 3.
    Hand().SetClaimHighlights(Pink, Pink, 3, 0);
    StepSeconds(0.5);
    EXPECT_EQ(TextOf(locomotives, "CardCountText"), "3");
    EXPECT_TRUE(IsShown(pink, "CardRenderer"));
    EXPECT_FALSE(IsShown(pink, "PopupCardParent"));
}

TEST_F(TrainCards, AnOvertakenSlideStillEnds) {
    std::string ended;
    Hand().SlideOut([&] { ended += "out "; }, false);
    StepSeconds(0.2);
    // The callback of the slide out still runs when the slide in overtakes it, and runs first. The
    // tickets' drawer differs: it drops the callback of a slide that is reversed.
    Hand().SlideIn([&] { ended += "in"; }, false);
    StepSeconds(1);
    EXPECT_EQ(ended, "out in");
    EXPECT_EQ(Hand().Object().LocalPosition(), Vector2());
}

TEST_F(TrainCards, FaceUpCardsGoToTheHandToAPanelOrAwayAndAreReplaced) {
    Deal({Red, Blue, Green, Rainbow, Black});
    Finish(Piles().TakeCardFromPile(1, Red));
    EXPECT_EQ(Hand().GetCardView(Red).CardCount, 1);
    Finish(Piles().ShowTakeCardFromPile(2, kOpponent));
    EXPECT_EQ(Neighbours.TrainSlot().GetComponentInChildren<TrainCardView>()->CardColour(), Blue);
    Finish(Piles().ShowPileCardSlideOut(3));
    // Pile 3 has already slid its card out, yet it is discarded along with 4 and 5, after which no
    // pile holds a card.
    EXPECT_NEAR(Finish(Piles().DiscardCards({3, 4, 5})), 0.75, 0.05);
    EXPECT_THAT(Piles().Object().GetComponentsInChildren<TrainCardView>(), testing::IsEmpty());

    const Task<> deal = Piles().AddCardToPile(2, Yellow, true, true);
    const TrainCardView& dealt = *Piles().GetTrainCardViewForPile(2);
    EXPECT_TRUE(ShowsBack(dealt));
    // Switched on while the new card is still on its way, face down. Once landed it must show its
    // face and have the focus.
    Piles().SetCardsInteractable(true, true);
    Finish(deal);
    EXPECT_FALSE(ShowsBack(dealt));
    EXPECT_EQ(User.Focus(), "Pile2/CardButton");
}

TEST_F(TrainCards, ALocomotiveThatMayNotBeTakenSaysSoAndTheGamepadPassesOverIt) {
    Hand().ReplaceCardsInstant({Blue, Red});
    Hand().SetHandInteractable(true);
    Deal({Red, Rainbow, Green, Rainbow, Rainbow});
    Piles().SetCardsInteractable(true, true);
    // Piles 2, 4 and 5 hold locomotives. They still answer a click, but through the event for
    // refusals. The navigation is refreshed after this, so the walk below steps from pile 1 to 3
    // and from there to the draw button.
    Piles().DisableHighlight(Rainbow);
    Piles().RefreshInputNavigation(true);
    StepSeconds(0.5);

    std::vector<int> taken, refused;
    Piles().OnCardButtonClicked.Add(nullptr, [&](int pile) { taken.push_back(pile); });
    Piles().OnDisabledCardButtonClicked.Add(nullptr, [&](int pile) { refused.push_back(pile); });
    for (const int pile : {2, 1})
        User.Click(Piles().GetTrainCardViewForPile(pile)->Object().ScreenPosition());
    EXPECT_THAT(taken, ElementsAre(1));
    EXPECT_THAT(refused, ElementsAre(2));

    using enum GamepadButton;
    Selection::Set(TicketDeck().GetButton().Object());
    const std::pair<GamepadButton, const char*> walk[] = {
        {DpadDown, "Pile1/CardButton"},   {DpadDown, "Pile3/CardButton"},    {DpadDown, "DrawButton"},
        {DpadLeft, "HandRed/CardButton"}, {DpadLeft, "HandBlue/CardButton"}, {DpadLeft, "tickets"},
    };
    for (const auto& [button, focus] : walk) {
        User.Pad(button);
        EXPECT_EQ(User.Focus(), focus);
    }
}

TEST_F(TrainCards, ForAControllerTheDecksAndTheCardsOnThemCloseUpAndTheDrawButtonShrinks) {
    Deal({Red, Blue, Green, Black, White});
    StepSeconds(2);
    TrainDeckUI& deck = *Table.GetComponentsInChildren<TrainDeckUI>().front();
    const SceneObject drawButton = deck.Bindings().GetObject("DrawButton");
    // Place 0 is the ticket deck, 1 to 5 are the piles and 6 is the panel; the loop below relies
    // on this order.
    const auto places = [&] {
        std::vector<Vector2> places{TicketDeck().GetButton().Object().WorldPosition()};
        for (int pile = 1; pile <= 5; ++pile)
            places.push_back(Piles().GetTrainCardViewForPile(pile)->Object().WorldPosition());
        places.push_back(deck.Bindings().GetObject("Panel").WorldPosition());
        return places;
    };
    const std::vector<Vector2> forTouch = places();
    const float touchScale = drawButton.WorldScale().x;

    // As the HUD sets it for a controller.
    Piles().Object().Parent().SetProperty("forController", true);
    StepSeconds(1);
    const std::vector<Vector2> forController = places();
    const float scale = forTouch[0].y > forTouch[1].y ? 1 : -1; // Whichever way up the world is.
    for (int place = 0; place < 7; ++place) {
        // Each pile moves 3 further than the one before, 15, 18, 21, 24 and 27, so the gaps
        // between them shrink. The ticket deck and the panel move by 15.
        const int closerBy = place >= 1 && place <= 5 ? 3 * (place - 1) : 0;
        EXPECT_NEAR(forController[place].x - forTouch[place].x, 5, 0.01) << place;
        EXPECT_NEAR((forController[place].y - forTouch[place].y) * scale, 15 + closerBy, 0.01) << place;
    }
    EXPECT_FLOAT_EQ(drawButton.WorldScale().x, 0.9f * touchScale);
}

TEST_F(TrainCards, CardsComeToACompleteRest) {
    Hand().ReplaceCardsInstant({Blue, Red, Rainbow});
    Deal({Red, Rainbow, Green, Rainbow, Rainbow});
    StepSeconds(2);
    const auto posesOf = [&] {
        return Transform(Table.GetComponentsInChildren<TrainCardView>(),
                         &TrainCardView::GetCardWorldPosition);
    };
    const auto before = posesOf();
    // The poses are compared without a tolerance, so a card that still drifts by a fraction fails,
    // even where nobody would see it.
    StepSeconds(1);
    EXPECT_EQ(posesOf(), before);
}

TEST_F(TrainCards, AReshuffleShowsAtMostThirtyCards) {
    auto& view = The<DeckReshuffleView>();
    // Up to 2 cards take a short form without sound. From 3 to 30 the time grows by 1.35 seconds
    // for 27 cards, 0.05 each, and 100 cards take no longer than 30.
    const std::pair<int, double> cases[] = {{0, 0.6}, {2, 0.6}, {3, 1.65}, {30, 3}, {100, 3}};
    for (const auto& [cards, seconds] : cases) {
        Neighbours.Sounds.clear();
        EXPECT_NEAR(Finish(view.Reshuffle(cards)), seconds, 0.05) << cards;
        EXPECT_EQ(Neighbours.Sounds.size(), cards > 2 ? 2u : 0u);
        EXPECT_FALSE(std::ranges::any_of(view.Object().Find("cards").Children(), &SceneObject::IsActive));
    }
}

TEST_F(TrainCards, TheTwoHalfDecksLastCardsLandOnTopOfTheRiffle) {
    auto& view = The<DeckReshuffleView>();
    // Taken before the run, since the run reorders the children and the checks need the first two
    // as they were.
    const auto pool = view.Object().Find("cards").Children();
    const Task<> run = view.Reshuffle(5);
    StepSeconds(0.3);
    EXPECT_LT(pool[1].SiblingIndex(), pool[0].SiblingIndex());
    StepSeconds(0.4);
    const auto stacked = view.Object().Find("cards").Children();
    // A later child lies on top. Card 1 was below card 0 while the halves were apart; once riffled
    // the two end the list, with card 1 uppermost.
    EXPECT_EQ(stacked.end()[-2], pool[0]);
    EXPECT_EQ(stacked.end()[-1], pool[1]);
    Finish(run);
}

TEST_F(TrainCards, TheFirstOverrideInForceChoosesTheTheme) {
    const TemporaryFolder folder;
    const auto write = [&](std::string name, const char* start, const char* end) {
        Files::WriteAtomically(
            folder.Path / (name + ".json"),
            fmt::format(
                R"({{"ThemeId": "{0}", "MapsToOverride": ["Brennor"], "StartTimestampString": "{1} 00:00:00",
                 "EndTimestampString": "{2} 00:00:00"}})",
                name, start, end));
    };
    // On 20 December 2026 Autumn is over, while Beacons and Frost are both in force; Beacons,
    // first by name and by start, is chosen. The start of Spoilt is no date, which is logged and
    // does not keep the others from being read.
    write("Autumn", "01/09/2026", "01/10/2026");
    write("Beacons", "01/11/2026", "01/01/2027");
    write("Frost", "01/12/2026", "01/02/2027");
    write("Spoilt", "some day", "01/02/2099");
    Clock::SetUtcNow(DateTime::FromDate(2026, 12, 20));

    ThemeManager themes;
    themes.Construct(Game->State);
    themes.OverridesFolder = folder.Path;
    // The overrides name only Brennor, so Kettrim keeps the classic theme. The folder is set
    // before this call, which reads it: the parse error is logged by the time it returns.
    themes.LoadThemeAssetsForMap("Kettrim");
    EXPECT_EQ(Game->State.Theme->CardBackTexture.Name(), "Classic_CardBack");
    EXPECT_THAT(Logged.Errors, testing::Contains("Failed to parse theme overrides."));
    EXPECT_EQ(themes.CheckForThemeIdOverride("Brennor"), "Beacons");
    Clock::SetUtcNow(DateTime::FromDate(2027, 3, 1));
    EXPECT_EQ(themes.CheckForThemeIdOverride("Brennor"), "");
}

} // namespace
} // namespace Corvanta
