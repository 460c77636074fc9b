#pragma once

#include "rules/state/CardList.h"

/// Counting and choosing train cards. The tie-breaks decide which cards leave a hand.
namespace Corvanta::TrainCardUtilities {

constexpr bool IsColourCard(TrainColourType card) {
    return card >= TrainColourType::Pink && card <= TrainColourType::Black;
}

int GetTrainCardCountByColour(const CardList& cards, TrainColourType colour, bool rainbowsAreWild);
int GetRainbowCount(const CardList& cards);
int GetSetCount(const CardList& cards, TrainColourType selectedCard);

/// A tie goes to the card met first. The result may be `Rainbow`.
TrainColourType GetLargestTrainCardSet(const CardList& cards, bool isRainbowAllowed);

/// A tie goes to the lowest colour.
TrainColourType GetLargestNonRainbowSet(const CardList& cards);

/// The colour of a payment: `Rainbow` for locomotives alone, `Uninitialised` if two neighbours clash.
TrainColourType GetSetColour(const CardList& cards);

CardList BuildCardList(TrainColourType colour, int colourCount, int locoCount);

/// The same, followed by substitutes: the first cards of the hand that are not yet spoken for.
CardList BuildCardListFromHand(const CardList& hand, TrainColourType setColour, int setCount, int locoCount,
                               int substitutionCount);

/// As `BuildCardList`, into a list that keeps its room.
void FillCardList(CardList& cards, TrainColourType colour, int colourCount, int locoCount);

int GetTunnelTaxCount(TrainColourType taxColour, const CardList& turnedUpCards);

/// Whether the hand can pay the tax on top of the claim. The tax colour is spent before locomotives;
/// on failure `taxCards` holds what was found.
bool GetTunnelTaxCards(TrainColourType taxColour, int taxCount, CardList hand, const CardList& claimCards,
                       CardList& taxCards);

} // namespace Corvanta::TrainCardUtilities
