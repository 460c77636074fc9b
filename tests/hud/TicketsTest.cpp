/*
 * Plays the destination tickets of the local player and an opponent on a whole card table: the
 * drawer that offers and lists them, the pile, the deck and the cards themselves. A test seats a
 * table with SetTable, sets the player's ids straight in the state or has Offer fill the drawer,
 * then presses toggles by name or runs the deck's tasks. Slides and flights take time, so the
 * tests step the clock before they check an outcome.
 */
#include "core/ScopeExit.h"
#include "hud/tickets/CountryToCountryDestinationCard.h"
#include "hud/tickets/DestinationCardMapProvider.h"
#include "hud/tickets/DestinationCardProvider.h"
#include "support/game/CardTableTest.h"

namespace Corvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Ids = std::vector<std::string>;

// Finds tickets by kind and puts them in the drawer or makes single cards of them; the table,
// player and neighbours come from CardTableTest.
class Tickets : public CardTableTest {
protected:
    // Takes the first rows of the kind in the order of the raw data, so repeated calls name the
    // same tickets: Plain(1) is the first of Plain(4). With too few rows the list is shorter than
    // count.
    Ids TicketsOfKind(DestinationCardType kind, int count) {
        Ids ids;
        for (const auto& row : Game->State.Tickets().GetAllDestinationCardRawData())
            if (row->CardType == kind && Count(ids) < count)
                ids.push_back(row->UniqueId);
        return ids;
    }
    Ids Plain(int count) { return TicketsOfKind(DestinationCardType::Normal, count); }

    // The drawer is switched to selecting before the cards are added, and two frames pass before a
    // test looks at them.
    void Offer(const Ids& ids) {
        Drawer().SetViewMode(ViewModeType::SelectingTickets);
        Drawer().ShowCards(true, false, true);
        Drawer().AddSelectionCards(Game->State.GetDestinationCardDataByIds(ids), 1);
        Step(2);
    }
    static std::string ToggleOf(const std::string& id) { return id + "/DestinationCardToggle"; }
    DestinationCardView& MakeCard(DestinationCardInstantiationData data) {
        data.Parent = Table;
        return The<DestinationCardProvider>().InstantiateDestinationCard("Classic", data);
    }
};

TEST_F(Tickets, OnlyOfferedTicketsCountAsChosen) {
    SetTable();
    const Ids ids = Plain(4);
    // The fourth ticket is already held and connected. It can be pressed in the drawer, but it is
    // not part of the offer.
    Player().DestinationCardIds = Player().CompletedDestinationCardIds = {ids[3]};
    Offer({ids[0], ids[1], ids[2]});

    User.Press(ToggleOf(ids[3]));
    EXPECT_THAT(Neighbours.Pinned, ElementsAre(ids[3]));
    EXPECT_THAT(Drawer().GetSelectedDestinationIds(), IsEmpty());
    // Ticket 0 is pressed twice, so it is chosen and dropped again. The choice reads 1, 2 although
    // 2 was pressed first: its order is not that of the presses.
    for (const int i : {2, 0, 1, 0})
        User.Press(ToggleOf(ids[i]));
    EXPECT_THAT(Drawer().GetSelectedDestinationIds(), ElementsAre(ids[1], ids[2]));

    // Putting the drawer aside to see the board keeps the choice.
    User.Press("CloseButton");
    StepSeconds(0.5);
    EXPECT_FALSE(User.FindTarget(ToggleOf(ids[1])));
    User.Press("OpenButton");
    StepSeconds(0.5);
    // A press drops a ticket that is chosen, so ids[2] being left alone shows that both were still
    // chosen when the drawer came back.
    User.Press(ToggleOf(ids[1]));
    EXPECT_THAT(Drawer().GetSelectedDestinationIds(), ElementsAre(ids[2]));
}

TEST_F(Tickets, ALongTicketBeyondTheLimitReplacesAnother) {
    SetTable("Brennor");
    auto& map = const_cast<MapRawData&>(Game->State.MapRow());
    // The exchange sets the count to 2 while the capture keeps the old one. It is put back when
    // the test's scope ends, so the change to the map's row does not outlast the test.
    const ScopeExit restore(
        [&, count = std::exchange(map.LongRouteTicketCount, 2)] { map.LongRouteTicketCount = count; });
    const Ids longOnes = TicketsOfKind(DestinationCardType::Long, 2);
    Offer({Plain(1)[0], longOnes[0], longOnes[1]});
    const auto cards = Drawer().GetDiscardedCardViews(longOnes);

    User.Press(ToggleOf(longOnes[0]));
    // The overlay marks a ticket beyond the limit, but its toggle still answers: pressing it drops
    // the other ticket, which loses its pin and wears the overlay in turn.
    EXPECT_TRUE(IsShown(*cards[1], "TicketDisabledOverlay"));
    User.Press(ToggleOf(longOnes[1]));
    EXPECT_THAT(Drawer().GetSelectedDestinationIds(), ElementsAre(longOnes[1]));
    EXPECT_THAT(Neighbours.Pinned, ElementsAre(longOnes[1]));
    EXPECT_TRUE(IsShown(*cards[0], "TicketDisabledOverlay"));
}

TEST_F(Tickets, DrawnTicketsArriveAndThenGoToThePileOrBackToTheDeck) {
    SetTable();
    const Ids ids = Plain(3);
    Offer(ids);
    const auto cards = Drawer().GetDiscardedCardViews(ids);
    // The task is kept and not finished at once, so that the start can be seen: the first card is
    // off the screen when the call returns.
    const Task<> draw = TicketDeck().LocalPlayerDrawFromDeck(cards);
    EXPECT_FALSE(IsOnScreen(cards[0]->GetCardToggle().Object()));
    Finish(draw);
    StepSeconds(0.5);
    EXPECT_TRUE(IsOnScreen(cards[2]->GetCardToggle().Object()));
    EXPECT_EQ(std::ranges::count(Neighbours.Sounds, "SFX_CardDrawn"), 3);

    Player().DestinationCardIds = {ids[0], ids[2]};
    Finish(TicketDeck().LocalPlayerMoveCardsDeck({cards[1]}, 0.1f));
    Finish(Drawer().OnCardsChosen(Player().DestinationCardIds));
    Step(2);
    EXPECT_EQ(Drawer().GetTopDestinationCardView(), nullptr);
    EXPECT_EQ(TextOf(Drawer(), "IncompleteTicketsCount"), "2");
    const auto& pile = Get<BindingManager>(Table, "DestinationCardHand");
    EXPECT_EQ(pile.Object().GetComponentInChildren<DestinationCardView>()->CardData().UniqueId, ids[0]);
    EXPECT_TRUE(IsShown(pile, "DestinationCardHand1") && !IsShown(pile, "DestinationCardHand2"));
}

// Connecting the last ticket held must not take every sign of the tickets away: a stamped pile stands in,
// and the drawer behind the button lists the ticket as connected.
TEST_F(Tickets, AStampedPileStandsInOnceEveryTicketHeldIsConnected) {
    SetTable();
    const std::string quillFenwold = "destinationcardrawdata_1", lowmoorInchley = "destinationcardrawdata_19";
    const auto& pile = Get<BindingManager>(Table, "DestinationCardHand");
    // Puts the player in a given state and tells which signs of the pile show. Any claimed route
    // also marks quillFenwold as completed, so claimed must be the whole way between its cities or
    // nothing.
    const auto shows = [&](std::vector<std::string> held, std::vector<Route> claimed) {
        Player().DestinationCardIds = held;
        Player().ClaimedRoutes = claimed;
        Player().CompletedDestinationCardIds =
            claimed.empty() ? std::vector<std::string>{} : std::vector<std::string>{quillFenwold};
        // The routes were assigned straight to the player, so the hash made from them is worked
        // out anew before the drawer updates.
        Game->State.RecalculateClaimedRoutesHash();
        Drawer().UpdateCards();
        Step(2);
        return std::string(IsShown(pile, "DestinationCardHandTop") ? "top " : "") +
               (IsShown(pile, "DestinationCardHandDone") ? "done" : "");
    };
    const std::vector<Route> quillToFenwold = {{"nare_quill", RouteTrackType::Track1},
                                               {"fenwold_nare", RouteTrackType::Track1}};
    EXPECT_EQ(shows({quillFenwold}, {}), "top ");
    // One of the two tickets is still open, so the ordinary pile stays.
    EXPECT_EQ(shows({quillFenwold, lowmoorInchley}, quillToFenwold), "top ");
    EXPECT_EQ(shows({quillFenwold}, quillToFenwold), "done");
    Drawer().ToggleCardsPanel({}, {});
    StepSeconds(0.5);
    EXPECT_EQ(TextOf(Drawer(), "CompleteTicketsCount"), "1");
    EXPECT_FALSE(IsShown(Drawer(), "IncompleteTicketsGroup"));
    ASSERT_EQ(Drawer().Object().GetComponentsInChildren<DestinationCardView>().size(), 1u);
    EXPECT_TRUE(IsShown(*Drawer().Object().GetComponentsInChildren<DestinationCardView>()[0],
                        "DestinationTicketCompletedTick"));
    Drawer().ToggleCardsPanel({}, {});
    StepSeconds(0.5);
    EXPECT_EQ(shows({}, {}), "");
    Drawer().UpdateCards();
    Drawer().HideUI();
    EXPECT_FALSE(IsShown(pile, "DestinationCardHandDone"));
}

TEST_F(Tickets, AnOpponentsTicketsAreCountedBackInOrBurnt) {
    SetTable();
    TicketDeck().InitCardDeck(20);
    Finish(TicketDeck().OpponentDrawFromDeck(4, kOpponent));
    Finish(TicketDeck().OpponentMoveCardsToDeck(2, kOpponent));
    // The two returned cards raise the count, 20 + 2 = 22, and the opponent's draw has not lowered
    // it. Of the four drawn, two stay in the slot.
    EXPECT_EQ(TextOf(TicketDeck(), "DestinationCardsCountText"), "22");
    EXPECT_EQ(Neighbours.TicketSlot().Children().size(), 2u);

    Offer(Plain(1));
    // Three cards are asked of a slot that holds two, so one lookup fails and warns, yet the task
    // runs to its end. Plain(1) names the ticket offered just above, which is how its view is
    // found.
    Finish(TicketDeck().DiscardCards({{3, kOpponent}}, Drawer().GetDiscardedCardViews(Plain(1))));
    Step();
    EXPECT_THAT(Logged.Warnings,
                testing::Contains(testing::HasSubstr("returned null")).Times(1)); // The panel was one short.
    EXPECT_THAT(TicketDeck().Object().Find("discards").Children(), IsEmpty());
    // With nothing to discard, the task has already succeeded when it is returned.
    EXPECT_TRUE(TicketDeck().DiscardCards({}, {}).IsSucceeded());
}

TEST_F(Tickets, AReversedSlideIsShorterAndDropsItsCallback) {
    SetTable();
    std::string ended;
    Drawer().ToggleCardsPanel([&] { ended += "opened "; }, {});
    StepSeconds(0.1);
    // The drawer has been opening for 0.1 seconds and has only that way to go back, so 0.15
    // seconds are enough. The callback for the opening is dropped and the one for the closing
    // runs.
    Drawer().ToggleCardsPanel({}, [&] { ended += "closed"; });
    StepSeconds(0.15);
    EXPECT_EQ(ended, "closed");
    EXPECT_FALSE(Drawer().IsDrawerOpen());

    // Asked again to open while it opens, it slides on and shows its buttons only when asked anew.
    Drawer().SetViewMode(ViewModeType::SelectingTickets);
    Drawer().ShowCards(true, false);
    StepSeconds(0.1);
    Drawer().ShowCards(true, false);
    EXPECT_FALSE(IsShown(Drawer(), "CloseButton") || IsShown(Drawer(), "OpenButton"));
    StepSeconds(0.5);
    EXPECT_TRUE(Drawer().IsDrawerOpen());
    Drawer().SetViewMode(ViewModeType::ReadOnly);

    Edition::SetCurrent(Edition::Companion());
    // The drawer is still open from the slide above, and in the companion edition this call leaves
    // it open.
    Drawer().ShowCards(false, false, true);
    EXPECT_TRUE(Drawer().IsDrawerOpen());
}

TEST_F(Tickets, AGamepadReachesEachOfTwentyTickets) {
    Edition::SetCurrent(Edition::Controller());
    SetTable();
    const Ids ids = Player().DestinationCardIds = Plain(20);
    // The connected tickets are the last two of ids, so ids is also the order in which the list is
    // walked, open tickets first.
    Player().CompletedDestinationCardIds = {ids[18], ids[19]};
    Drawer().ToggleCardsPanel({}, {});
    StepSeconds(0.5);

    // Starting above the list, the first step down lands on the first ticket. Each ticket must be
    // on the screen once it has the focus, so a list too long for the screen has to scroll along.
    Selection::Set(User.FindTarget("CloseButton")->Object);
    for (const auto& id : ids) {
        User.Pad(GamepadButton::DpadDown);
        ASSERT_EQ(User.Focus(), ToggleOf(id));
        EXPECT_TRUE(IsOnScreen(Selection::Current()));
        EXPECT_LT(Selection::Current().ScreenRect().Max.x, 280);
    }
    User.Pad(GamepadButton::DpadDown);
    EXPECT_EQ(User.Focus(), "tickets");
}

TEST_F(Tickets, AGamepadGoesFromTheOfferToConfirmAndBack) {
    Edition::SetCurrent(Edition::Controller());
    SetTable();
    const Ids ids = Plain(2);
    Neighbours.IsConfirmShown = true;
    Offer(ids);
    // Refreshed once the offer and the confirm button are both there, so that the walk can link
    // them. It begins on the first ticket: one step down lands on the second.
    Drawer().RefreshInputNavigation();

    using enum GamepadButton;
    const std::pair<GamepadButton, std::string> walk[] = {
        {DpadDown, ToggleOf(ids[1])}, {DpadDown, "confirm"},   {DpadUp, ToggleOf(ids[1])},
        {DpadUp, ToggleOf(ids[0])},   {DpadUp, "CloseButton"},
    };
    for (const auto& [button, focus] : walk) {
        User.Pad(button);
        EXPECT_EQ(User.Focus(), focus);
    }
    // Closing takes away the button that has the focus, so the focus must move to the one that
    // opens the drawer again.
    Drawer().HandleCloseButton();
    StepSeconds(0.5);
    EXPECT_EQ(User.Focus(), "OpenButton");
    EXPECT_TRUE(IsOnScreen(Selection::Current()));
}

TEST_F(Tickets, CityPointsSpanTheMapsBounds) {
    SetTable();
    auto& card = MakeCard({Game->State.TicketRow(Plain(1)[0]), The<DestinationCardMapProvider>()});
    // City points are fractions of the map's bounds: (0, 0) puts the first node on Min and (1, 1)
    // puts the second on Max.
    card.SetCityPointWithinBounds({0, 0}, {1, 1});
    auto& ui = *card.Object().GetComponent<BindingManager>();
    const Rect bounds = ui.GetObject("MapBounds").ScreenRect();
    EXPECT_LT(distance(ui.GetObject("CityNode1").ScreenPosition(), bounds.Min), 0.1);
    EXPECT_LT(distance(ui.GetObject("CityNode2").ScreenPosition(), bounds.Max), 0.1);
}

TEST_F(Tickets, ACountryTicketMovesItsTickToTheBetterCountry) {
    SetTable("Grisvald");
    const auto ids = TicketsOfKind(DestinationCardType::CountryToCountry, 4);
    const auto* id =
        FindIf(ids, [&](auto& each) { return Game->State.TicketRow(each).CityId1 == "Fennmark"; });
    DestinationCardInstantiationData data(Game->State.TicketRow(*id));
    data.PreviousConnectedCountry = "Ilmara";
    data.ConnectedCountry = "Orvenia";
    // The tick waits 500 ms before it moves: at 0.3 seconds it is still on Ilmara, and at 0.3 +
    // 1.5 = 1.8 seconds it is on Orvenia.
    data.AnimationDelayMillis = 500;
    const auto& card = dynamic_cast<CountryToCountryDestinationCard&>(MakeCard(data));

    StepSeconds(0.3);
    EXPECT_TRUE(IsShown(card, "IlmaraTick") && !IsShown(card, "OrveniaTick"));
    StepSeconds(1.5);
    EXPECT_TRUE(!IsShown(card, "IlmaraTick") && IsShown(card, "OrveniaTick"));
    EXPECT_EQ(card.GetArrowForCountry("Drevland"), "LeftArrow");
    EXPECT_EQ(card.GetArrowForCountry("Orvenia"), "CenterArrow");
    EXPECT_EQ(card.GetArrowForCountry("Ilmara"), "RightArrow");
}

} // namespace
} // namespace Corvanta
