/*
 * Brings the face-up row back to a playable state and leaves in the game state a record of what
 * was moved. An empty deck first takes in the discards, gaps in the row are then filled from it,
 * and a row with too many locomotives is discarded, mixed with both piles and dealt anew. The
 * steps pass cards on only through the state, so their order matters. A last pass refills the deck
 * if dealing has emptied it.
 */
#include "rules/queries/GameStateUtilities.h"
#include "rules/queries/TrainCardUtilities.h"
#include "rules/state/GameState.h"

namespace Corvanta::GameStateUtilities {
namespace {

using TrainCardUtilities::GetRainbowCount;

/// Tells how many cards came back.
int ReshuffleIntoEmptyDeck(GameState& state) {
    // Cards return only to an empty deck, so the deck's size afterwards is the number that came
    // back.
    if (!state.TrainCardDeck.IsEmpty() || state.DiscardedTrainCards.empty())
        return 0;
    state.IsReplenishNeeded = true;
    for (const TrainColourType card : state.DiscardedTrainCards)
        state.TrainCardDeck.AddCard(card, true);
    state.DiscardedTrainCards.clear();
    state.TrainCardDeck.Shuffle(state.RNG->Next());
    return state.TrainCardDeck.GetNumCardsInDeck();
}

void FillGaps(GameState& state) {
    // Piles count from 1, and filled slots are counted too. Once the deck is spent, further gaps
    // stay `Uninitialised`.
    for (int pile = 1; TrainColourType & slot : state.FaceUpTrainCards) {
        if (slot == TrainColourType::Uninitialised && !state.TrainCardDeck.IsEmpty()) {
            slot = state.TrainCardDeck.DrawCard();
            state.IsReplenishNeeded = true;
            state.PileReplacementCards.push_back({pile, slot});
        }
        ++pile;
    }
}

/// Also notes when the locomotives must stay, for lack of other cards to deal.
bool IsLocoReshuffleNeeded(GameState& state) {
    const auto [faceUpOthers, faceUpLocos] = GetFaceUpCardCounts(state);
    if (state.IsRuleEnabled(ExtraGameRuleType::NoFaceUpLocoRedeal) || faceUpLocos <= kMaxFaceUpLocos)
        return false;

    const std::span<const TrainColourType> deck = state.TrainCardDeck.Cards();
    const int piles = Count(state.DiscardedTrainCards) + Count(deck);
    const int others = faceUpOthers + piles - GetRainbowCount(state.DiscardedTrainCards) -
                       static_cast<int>(std::ranges::count(deck, TrainColourType::Rainbow));
    // A legal row needs this many cards that are not locomotives. With fewer,
    // `ShuffleUntilLegalRow` would loop for ever.
    state.IsLocoRedealImpossible = others < kFaceUpCardCount - kMaxFaceUpLocos;
    return !state.IsLocoRedealImpossible && faceUpOthers + faceUpLocos + piles > kFaceUpCardCount;
}

void DiscardFaceUpCards(GameState& state) {
    // The slots keep their old cards here; `DealFaceUpCards` overwrites every one of them.
    for (int pile = 1; const TrainColourType card : state.FaceUpTrainCards) {
        if (card != TrainColourType::Uninitialised) {
            state.LocoPileDiscards.push_back(pile);
            state.LocoPileDiscardsColor.push_back(card);
            state.DiscardedTrainCards.push_back(card);
        }
        ++pile;
    }
}

/// Mixes both piles, each keeping its size, until the cards to be dealt next make a legal row.
void ShuffleUntilLegalRow(GameState& state) {
    const int deckSize = state.TrainCardDeck.GetNumCardsInDeck();
    // The discards, then the deck from the top down; kept from refill to refill.
    thread_local CardList pool;
    pool.assign(state.DiscardedTrainCards.begin(), state.DiscardedTrainCards.end());
    while (!state.TrainCardDeck.IsEmpty())
        pool.push_back(state.TrainCardDeck.DrawCard());
    const auto locosToDeal = [&] {
        return std::count(pool.begin(), pool.begin() + kFaceUpCardCount, TrainColourType::Rainbow);
    };
    // The test looks at the front of the pool because the deal takes the deck first and then the
    // discards from their front. With a deck of 2, the third slot gets `pool[2]`, the first
    // discard. Change one order and the other must follow.
    do {
        Shuffle(pool, state.RNG->Next());
    } while (locosToDeal() > kMaxFaceUpLocos);

    for (int i = 0; i < deckSize; ++i)
        state.TrainCardDeck.AddCard(pool[i], false);
    state.DiscardedTrainCards.assign(pool.begin() + deckSize, pool.end());
}

void DealFaceUpCards(GameState& state) {
    CardList& discards = state.DiscardedTrainCards;
    for (TrainColourType& slot : state.FaceUpTrainCards) {
        if (state.TrainCardDeck.IsEmpty()) {
            // There is a discard to take, since the redeal goes ahead only with more cards than
            // the row has slots.
            slot = discards.front();
            discards.erase(discards.begin());
            state.ReplenishFromDiscardsRedealCards.push_back(slot);
        } else {
            slot = state.TrainCardDeck.DrawCard();
            state.ReplenishRedealCards.push_back(slot);
        }
    }
}

} // namespace

void ReplenishTrainCards(GameState& state) {
    state.ClearRefill();
    state.PreReplenishCardCount = state.TrainCardDeck.GetNumCardsInDeck();
    state.NumDiscardsToReplenish = ReshuffleIntoEmptyDeck(state);
    FillGaps(state);
    if (IsLocoReshuffleNeeded(state)) {
        state.IsReplenishNeeded = true;
        DiscardFaceUpCards(state);
        ShuffleUntilLegalRow(state);
        DealFaceUpCards(state);
    }
    state.NumDiscardsToReplenishFinalPass = ReshuffleIntoEmptyDeck(state);
}

} // namespace Corvanta::GameStateUtilities
