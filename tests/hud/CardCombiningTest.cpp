/*
 * Plays out paying for a route by combining spare cards into the ones that are missing. BeginClaim
 * puts the same cards into the hand view and into a CardCombineInfo, which joins the claimed
 * stack, the combine view and a fake panel. Tests then fill slots by clicking, confirm, and
 * compare the hand, the stack's counts and the panel's switches. A claim has to be begun before
 * the combine view is opened.
 */
#include "hud/cards/combine/CardCombineHand.h"
#include "hud/cards/combine/CardCombineInfo.h"
#include "hud/cards/combine/CardCombineView.h"
#include "hud/cards/neighbours/IClaimPanel.h"
#include "support/game/CardTableTest.h"

namespace Corvanta {
namespace {

using enum TrainColourType;

// Records just the two switches the tests read and ignores the other calls. Both start false, so a
// true value must have been set by the claim.
struct FakeClaimPanel : IClaimPanel {
    bool CanAddCards = false, CanConfirm = false;

    void ShowAddCardsButton(bool show) override { CanAddCards = show; }
    void ShowAddCardsButtonAnimation(bool) override {}
    void SetAddCardsButtonColour(TrainColourType) override {}
    void ShowConfirmButton(bool) override {}
    void SetConfirmButtonEnabled(bool isEnabled) override { CanConfirm = isEnabled; }
};

class CardCombining : public CardTableTest {
protected:
    CardCombining() { SetTable("Yarrowin"); }

    // The row data and the hand have to be in place before the claim is built from them. Emplacing
    // destroys any earlier claim, so one test can begin a second while the same views live on.
    void BeginClaim(SpecialTrackType kind, int length, int locomotives, TrainColourType colour,
                    CardList hand) {
        Row.TrackType = kind;
        Row.TrackLength = length;
        Row.LocoCount = locomotives;
        Row.TrackColour1 = colour;
        Hand().ReplaceCardsInstant(hand);
        Claim.emplace(colour, Track, Row, hand);
        Claim->Setup(Hand().GetCardView(colour), View(), Panel, Hand());
    }
    // A red route of four with two red cards in hand, so two are missing. The other nine cards are
    // three blue, three green, two black and a locomotive, enough for two combines of four with
    // one left over.
    void BeginRedRoute() {
        BeginClaim(SpecialTrackType::Sub4ForColour, 4, 0, Red,
                   {Red, Red, Blue, Blue, Blue, Green, Green, Green, Black, Black, Rainbow});
    }
    void Open() {
        View().ShowCardCombineView();
        StepSeconds(0.3);
    }
    // Finds the stack in the combine view's own hand, not in the player's hand below it.
    Vector2 PlaceOf(TrainColourType colour) {
        return The<CardCombineHand>().GetCardView(colour).Object().ScreenPosition();
    }
    // Looks the place up again for every card, and a repeated colour means repeated clicks on one
    // stack. Clicks that cannot be taken are simply lost, which the tests use to offer one card
    // too many.
    void Pick(const CardList& cards) {
        for (const auto colour : cards)
            User.Click(PlaceOf(colour));
    }
    void Combine(const CardList& cards) {
        Open();
        Pick(cards);
        User.Press("ConfirmButton");
    }
    // Spreads each visible stack into as many cards as it counts, in the order of the stacks, so
    // expected lists must be written in that order.
    CardList CardsInHand() {
        CardList cards;
        for (const auto* stack : Hand().GetVisibleHandCardViews())
            cards.insert(cards.end(), stack->CardCount, stack->CardColour());
        return cards;
    }
    CardCombineView& View() { return The<CardCombineView>(); }

    const Route Track{"a_b", RouteTrackType::Track1};
    RouteRawData Row;
    FakeClaimPanel Panel;
    // Declared last and so destroyed first, before the route, row and panel it was set up with.
    std::optional<CardCombineInfo> Claim;
};

TEST_F(CardCombining, TwoMissingCardsTakeTwoCombinesAndCancellingRestoresTheHand) {
    BeginRedRoute();
    const CardList before = CardsInHand();
    EXPECT_TRUE(Panel.CanAddCards && !Panel.CanConfirm);

    Combine({Red, Blue, Blue, Blue, Rainbow}); // The red cards are spoken for.
    EXPECT_TRUE(Panel.CanAddCards && !Panel.CanConfirm);
    Combine({Green, Green, Green, Black, Black}); // There is no fifth slot.
    EXPECT_TRUE(!Panel.CanAddCards && Panel.CanConfirm);
    // Eight of the eleven cards went into combines, leaving two red and one black. The red stack
    // still reads 4: its two real cards and the two made.
    EXPECT_EQ(CardsInHand(), (CardList{Red, Red, Black}));
    EXPECT_EQ(TextOf(Hand().GetCardView(Red), "CardCountText"), "4");
    EXPECT_EQ(Claim->SelectedCardsForCombine,
              (CardList{Red, Red, Blue, Blue, Blue, Rainbow, Green, Green, Green, Black}));

    Claim->RevertHandChanges(Hand());
    EXPECT_EQ(CardsInHand(), before);
}

TEST_F(CardCombining, AFerryCountsEachCombineAsOneLocomotive) {
    // Three long with two locomotives leaves one card to pay in blue. The hand has one real
    // locomotive, so the counts start at 1+1 with one locomotive missing.
    BeginClaim(SpecialTrackType::FerrySub3ForLoco, 3, 2, Blue,
               {Blue, Blue, Blue, Rainbow, Green, Green, Green, Black});
    const TrainCardView& card = Hand().GetCardView(Blue);
    const auto counts = [&] {
        return TextOf(card, "CardCountText") + "+" + TextOf(card, "ExtraTrainCountText");
    };
    EXPECT_EQ(counts(), "1+1");

    Open();
    EXPECT_EQ(Neighbours.Toast, "Pick any 3 cards to stand for one Locomotive card");
    Pick({Blue, Blue, Black});
    User.Press("ConfirmButton");
    EXPECT_EQ(Neighbours.Toast, "One Locomotive card was added to your claim");
    EXPECT_EQ(counts(), "1+2");
    EXPECT_TRUE(Panel.CanConfirm);

    // One more than is needed keeps the real locomotive in the hand.
    Combine({Green, Green, Green});
    EXPECT_EQ(counts(), "1+2");
    // Seven cards pay: one blue for the colour, then two blue and a black, then three green for
    // the two locomotives. The rainbow card is absent, as the second combine took its place.
    EXPECT_EQ(Claim->SelectedCardsForCombine, (CardList{Blue, Blue, Blue, Black, Green, Green, Green}));
}

TEST_F(CardCombining, ACheaperCombineHasFewerSlots) {
    BeginRedRoute();
    Combine({Blue, Blue, Blue, Rainbow});
    // The first claim used four slots and this one needs three, so the fourth green click must be
    // refused. A slot left over from before would take it and leave none.
    BeginClaim(SpecialTrackType::FerrySub3ForLoco, 2, 1, Blue, {Blue, Green, Green, Green, Green});
    Open();
    Pick({Green, Green, Green, Green});
    EXPECT_EQ(The<CardCombineHand>().GetRemainingCardCount(Green), 1);
    User.Press("ConfirmButton");
    EXPECT_EQ(CardsInHand(), (CardList{Blue, Green}));
}

TEST_F(CardCombining, SlotsAreSwappedByADropAndEmptiedByAClick) {
    BeginRedRoute();
    Open();
    EXPECT_THAT(Neighbours.Toast, testing::HasSubstr("4"));
    auto& hand = The<CardCombineHand>();
    Pick({Blue});
    // The blue card took the first slot. Dropping green on it sends blue back to three and leaves
    // two green, so the swap loses no card.
    const Vector2 slot = User.FindTarget("Slot1/CardButton")->Bounds.Centre();
    User.Drag(PlaceOf(Green), slot); // A mouse drops where it points.
    EXPECT_EQ(hand.GetRemainingCardCount(Blue), 3);
    EXPECT_EQ(hand.GetRemainingCardCount(Green), 2);
    StepSeconds(1);
    User.Click(slot);
    EXPECT_EQ(hand.GetRemainingCardCount(Green), 3);

    // With the slots empty, confirming must do nothing: the hand's panel stays hidden until the
    // view is cancelled, and all eleven cards are still there.
    View().OnConfirmPressed();
    EXPECT_FALSE(IsShown(Hand(), "Panel"));
    User.Press("CancelButton");
    EXPECT_TRUE(IsShown(Hand(), "Panel"));
    EXPECT_EQ(Neighbours.Toast, "");
    EXPECT_EQ(Count(CardsInHand()), 11);
}

TEST_F(CardCombining, AGamepadTakesCardsBackBeforeItCloses) {
    Edition::SetCurrent(Edition::Controller());
    BeginRedRoute();
    Open();
    View().RefreshCombineCardViewNavigation();
    EXPECT_EQ(User.Focus(), "CombineRainbow/CardButton");
    // The only locomotive is used up by this press, so the focus cannot stay on its stack and
    // moves to blue.
    User.Pad(GamepadButton::South);
    EXPECT_EQ(User.Focus(), "CombineBlue/CardButton");
    User.Pad(GamepadButton::DpadUp);
    EXPECT_EQ(User.Focus(), "Slot1/CardButton");

    // The first cancel empties the filled slot and keeps the view open; with nothing left to take
    // back, the second closes it.
    View().OnCancelPressed();
    EXPECT_TRUE(IsShown(View(), "Panel"));
    View().OnCancelPressed();
    EXPECT_FALSE(IsShown(View(), "Panel"));
}

} // namespace
} // namespace Corvanta
