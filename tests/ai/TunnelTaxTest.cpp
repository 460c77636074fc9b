/*
 * Checks the estimates behind claiming a tunnel: how many extra cards a hand can still pay, and
 * how likely that is to be enough.
 */
#include "ai/planning/Estimates.h"

#include <gtest/gtest.h>

namespace Corvanta {
namespace {

using enum TrainColourType;
using namespace Advanced3Utils;

TEST(TunnelTax, TheSpareCardsAreThoseOfThePaymentsColourLeftInHand) {
    // All the rows fit one sum: cards of the payment's colour, plus Rainbow if counted, less the
    // size of the payment, and never below 0. In the third row, two reds and two Rainbows less two
    // paid leave 2.
    const struct {
        CardList hand, payment;
        bool isCountingLocos;
        int spare;
    } cases[] = {
        {{Red, Red, Red, Rainbow}, {Red, Red}, false, 1},
        {{Red, Red, Red, Rainbow}, {Red, Red}, true, 2},
        {{Red, Red, Blue, Rainbow, Rainbow}, {Red, Rainbow}, true, 2},
        // A mixed payment is topped up in the colour it ends with, and all its cards are gone.
        {{Red, Blue, Blue, Blue}, {Red, Blue}, false, 1},
        {{Red, Rainbow, Rainbow, Rainbow}, {Rainbow, Rainbow}, false, 0},
        {{Red, Rainbow, Rainbow, Rainbow}, {Rainbow, Rainbow}, true, 1},
    };
    for (const auto& [hand, payment, isCountingLocos, spare] : cases)
        EXPECT_EQ(MaxPayableTunnelTax(hand, payment, isCountingLocos), spare)
            << testing::PrintToString(hand) << " " << testing::PrintToString(payment);
}

TEST(TunnelTax, TheOddsOfPayingGoByTheCardsKnownToBeInTheDeck) {
    const CardList deck{Red, Red, Blue, Blue, Blue, Green, Green, Black, Black, Rainbow};
    const CardList payment{Red, Red};
    // Three cards from ten can fall in 120 ways. Only the two reds count against the player, so 56
    // ways hold none and 64 hold at least one.
    EXPECT_FLOAT_EQ(OddsOfPayingTunnelTax(deck, {Red, Red}, payment), 1 - 64.f / 120);
    // One spare red covers a single red, so only the 8 draws with both reds fail.
    EXPECT_FLOAT_EQ(OddsOfPayingTunnelTax(deck, {Red, Red, Red}, payment), 1 - 8.f / 120);
    EXPECT_EQ(OddsOfPayingTunnelTax(deck, CardList(5, Red), payment), 1);
    // A deck of two cards, too few for a draw of three, gives 1 even with nothing to spare.
    EXPECT_EQ(OddsOfPayingTunnelTax({Red, Red}, {Red, Red}, payment), 1);
}

} // namespace
} // namespace Corvanta
