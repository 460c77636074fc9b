#include "rules/queries/GameStateUtilities.h"
#include "rules/queries/TrainCardUtilities.h"
#include "rules/state/GameState.h"

namespace Corvanta::GameStateUtilities {
namespace {

using TrainCardUtilities::GetRainbowCount;

/// Tells how many cards came back.
int ReshuffleIntoEmptyDeck(GameState& state) {
    if (!state.TrainCardDeck.IsEmpty() || state.DiscardedTrainCards.empty())
        return 0;
    state.IsReplenishNeeded = true;
    for (const TrainColourType card : std::exchange(state.DiscardedTrainCards, {}))
        state.TrainCardDeck.AddCard(card, true);
    state.TrainCardDeck.Shuffle(state.RNG->Next());
    return state.TrainCardDeck.GetNumCardsInDeck();
}

void FillGaps(GameState& state) {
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

    CardList piles = state.DiscardedTrainCards;
    Append(piles, state.TrainCardDeck.Cards());
    const int others = faceUpOthers + Count(piles) - GetRainbowCount(piles);
    state.IsLocoRedealImpossible = others < kFaceUpCardCount - kMaxFaceUpLocos;
    return !state.IsLocoRedealImpossible && faceUpOthers + faceUpLocos + Count(piles) > kFaceUpCardCount;
}

void DiscardFaceUpCards(GameState& state) {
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
    CardList pool = std::move(state.DiscardedTrainCards);
    Append(pool, state.TrainCardDeck.DrawCards(deckSize));
    do {
        Shuffle(pool, state.RNG->Next());
    } while (GetRainbowCount({pool.begin(), pool.begin() + kFaceUpCardCount}) > kMaxFaceUpLocos);

    for (int i = 0; i < deckSize; ++i)
        state.TrainCardDeck.AddCard(pool[i], false);
    state.DiscardedTrainCards.assign(pool.begin() + deckSize, pool.end());
}

void DealFaceUpCards(GameState& state) {
    CardList& discards = state.DiscardedTrainCards;
    for (TrainColourType& slot : state.FaceUpTrainCards) {
        if (state.TrainCardDeck.IsEmpty()) {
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
    static_cast<RefillRecord&>(state) = {};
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
