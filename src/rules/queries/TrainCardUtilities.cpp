/*
 * Counts cards by colour, finds the largest or shared colour of a list, and builds the card lists
 * for claims and tunnel taxes. The counts all rest on GetTrainCardCountByColour, whose flag
 * decides whether locomotives also count toward the colour asked for. Uninitialised stands for no
 * answer, as with an empty hand. Claim lists start with the set colour, followed by locomotives
 * and then any substitutes.
 */
#include "rules/queries/TrainCardUtilities.h"

#include "core/Log.h"
#include "core/data/Lists.h"
#include "core/data/Strings.h"

#include <bitset>

namespace Corvanta::TrainCardUtilities {

using enum TrainColourType;

namespace {

TrainColourType MostNumerous(const auto& candidates, const CardList& cards, bool rainbowsAreWild) {
    TrainColourType best = Uninitialised;
    int bestCount = 0;
    for (const TrainColourType candidate : candidates) {
        // Only a strictly larger count replaces the best, so a tie goes to the earlier candidate
        // and a count of zero is never chosen.
        if (const int count = GetTrainCardCountByColour(cards, candidate, rainbowsAreWild);
            count > bestCount) {
            best = candidate;
            bestCount = count;
        }
    }
    return best;
}

} // namespace

int GetTrainCardCountByColour(const CardList& cards, TrainColourType colour, bool rainbowsAreWild) {
    return static_cast<int>(std::ranges::count_if(
        cards, [=](TrainColourType card) { return card == colour || (rainbowsAreWild && card == Rainbow); }));
}

int GetRainbowCount(const CardList& cards) {
    return GetSetCount(cards, Rainbow);
}

int GetSetCount(const CardList& cards, TrainColourType selectedCard) {
    return GetTrainCardCountByColour(cards, selectedCard, false);
}

TrainColourType GetLargestTrainCardSet(const CardList& cards, bool isRainbowAllowed) {
    // The colours in the order in which the hand first holds them, as a search of each once would take
    // them, kept in a mask: this is asked of every track at every move.
    std::bitset<256> seen;
    TrainColourType best = Uninitialised;
    int bestCount = 0;
    for (const TrainColourType candidate : cards) {
        if (seen.test(static_cast<uint8_t>(candidate)))
            continue;
        seen.set(static_cast<uint8_t>(candidate));
        // Ties go to the colour that the hand holds first: red, blue, blue, red gives red.
        if (const int count = GetTrainCardCountByColour(cards, candidate, isRainbowAllowed);
            count > bestCount) {
            best = candidate;
            bestCount = count;
        }
    }
    return best;
}

TrainColourType GetLargestNonRainbowSet(const CardList& cards) {
    return MostNumerous(kCardColours, cards, false);
}

TrainColourType GetSetColour(const CardList& cards) {
    TrainColourType colour = cards.empty() ? Uninitialised : cards.front();
    // Only neighbours are compared, so a locomotive between two colours hides the mix and the last
    // colour is returned; callers must count the cards as well. A list of locomotives alone gives
    // Rainbow.
    for (size_t i = 1; i < cards.size(); ++i) {
        if (cards[i] == Rainbow)
            continue;
        if (cards[i - 1] != Rainbow && cards[i - 1] != cards[i])
            return Uninitialised;
        colour = cards[i];
    }
    return colour;
}

CardList BuildCardList(TrainColourType colour, int colourCount, int locoCount) {
    CardList cards;
    FillCardList(cards, colour, colourCount, locoCount);
    return cards;
}

void FillCardList(CardList& cards, TrainColourType colour, int colourCount, int locoCount) {
    // Negative counts are taken as zero, and earlier contents are replaced.
    cards.assign(std::max(0, colourCount), colour);
    cards.insert(cards.end(), std::max(0, locoCount), Rainbow);
}

CardList BuildCardListFromHand(const CardList& hand, TrainColourType setColour, int setCount, int locoCount,
                               int substitutionCount) {
    CardList cards = BuildCardList(setColour, setCount, locoCount);
    const int size = Count(cards) + substitutionCount;
    int setSeen = 0, locosSeen = 0;
    for (const TrainColourType card : hand) {
        // The hand's first setCount and locoCount cards are already in the list, so only those
        // past them may stand in. From red, red, red, blue, locomotive, with 2 red, 1 locomotive
        // and 2 substitutes, the third red and the blue are added.
        const bool isSpare =
            card == setColour ? ++setSeen > setCount : card != Rainbow || ++locosSeen > locoCount;
        if (isSpare && Count(cards) < size)
            cards.push_back(card);
    }
    return cards;
}

int GetTunnelTaxCount(TrainColourType taxColour, const CardList& turnedUpCards) {
    return GetTrainCardCountByColour(turnedUpCards, taxColour, true);
}

bool GetTunnelTaxCards(TrainColourType taxColour, int taxCount, CardList hand, const CardList& claimCards,
                       CardList& taxCards) {
    // The hand is a copy, so the claim's cards can be taken out first and are not spent twice.
    for (const TrainColourType card : claimCards) {
        if (!RemoveFirst(hand, card)) {
            Log::Error(fmt::format("ERROR - playerHand does not contain claimCard: {0}", card));
            return false;
        }
    }
    taxCards.clear();
    // The tax colour is spent before locomotives: a hand of 3 red and 1 locomotive, after a claim
    // of 2 red, pays a tax of 2 with red and locomotive. When the hand falls short, the list keeps
    // what was found.
    for (const TrainColourType card : {taxColour, Rainbow})
        while (Count(taxCards) < taxCount && RemoveFirst(hand, card))
            taxCards.push_back(card);
    return Count(taxCards) >= taxCount;
}

} // namespace Corvanta::TrainCardUtilities
