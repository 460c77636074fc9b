/*
 * Pins the exact output of the seeded generator and of Shuffle, then checks at which end CardDeck
 * draws, peeks and moves its cards.
 */
#include "rules/state/CardDeck.h"
#include "rules/state/RandomNumberGenerator.h"

#include <gmock/gmock.h>

#include <climits>

namespace Corvanta {
namespace {

using testing::ElementsAre;

// A braced list evaluates its calls from left to right, so the draws keep their order.
std::vector<int> FirstDraws(int seed) {
    RandomNumberGenerator random(seed);
    return {random.Next(), random.Next(), random.Next()};
}

TEST(RandomNumberGenerator, TheSequenceOfASeedNeverChanges) {
    EXPECT_THAT(FirstDraws(42), ElementsAre(1434747710, 302596119, 269548474));
    EXPECT_EQ(FirstDraws(-42), FirstDraws(42));
    EXPECT_EQ(FirstDraws(INT_MIN), FirstDraws(INT_MAX));

    std::vector<int> digits{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    Shuffle(digits, 42);
    EXPECT_THAT(digits, ElementsAre(9, 0, 4, 2, 5, 7, 3, 8, 1, 6));
}

TEST(RandomNumberGenerator, ARangeTakesOneSampleAndAWideRangeTwo) {
    RandomNumberGenerator narrow(42), wide(42);
    EXPECT_EQ(narrow.Range(5, 5), 5);
    // The empty range above used up the first sample, so this takes the second: 302596119 / 2^31
    // is about 0.14, and -100 + 14 gives -86.
    EXPECT_EQ(narrow.Range(-100, 0), -86);
    EXPECT_EQ(wide.Range(INT_MIN, INT_MAX), 1434747709);
    EXPECT_EQ(narrow.Next(), 269548474);
    EXPECT_EQ(wide.Next(), 269548474);
    EXPECT_THROW(narrow.Range(1, 0), std::invalid_argument);
}

TEST(CardDeck, TheTopIsTheEndOfTheList) {
    CardDeck<std::string> deck;
    EXPECT_EQ(deck.ToString(), "NULL");
    deck.Reset();
    EXPECT_EQ(deck.DrawCard(), "");
    for (const char* card : {"q", "r", "s"})
        deck.AddCard(card, true);
    deck.AddCard("p", false);
    EXPECT_THAT(deck.PeekTopCards(3), ElementsAre("s", "r", "q"));
    EXPECT_THROW(deck.PeekTopCards(5), std::out_of_range);

    // The list names cards from the top down, passes over those the deck lacks and may be longer
    // than the deck. q is not named and stays below.
    deck.MoveCardsOnTop({"p", "r", "absent", "absent", "absent", "s"});
    EXPECT_EQ(deck.ToString(), "NumCards: 4 p,r,s,q");
    EXPECT_EQ(deck.DrawCard(), "p");
}

} // namespace
} // namespace Corvanta
