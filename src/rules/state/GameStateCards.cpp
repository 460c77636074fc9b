#include "rules/state/GameState.h"

namespace Corvanta {

std::vector<int> GameState::ClaimablePiles() const {
    std::vector<int> piles;
    for (int pile = 0; pile < Count(FaceUpTrainCards); ++pile)
        if (IsClaimablePile(pile))
            piles.push_back(pile);
    return piles;
}

bool GameState::IsClaimablePile(int pile) const {
    if (pile < 0 || pile >= Count(FaceUpTrainCards))
        return false;
    const TrainColourType card = FaceUpTrainCards[pile];
    return card != TrainColourType::Uninitialised && (card != TrainColourType::Rainbow || IsLocoDrawAllowed);
}

void GameState::TakeDrawnCard(CardDraw draw, DateTime eventTime, bool isForcedMove) {
    const bool isLoco = draw.Card == TrainColourType::Rainbow;
    ActingPlayerId = CurrentPlayer();
    Player(ActingPlayerId).TrainCards.push_back(draw.Card);
    DrawnTrainCard = draw.Card;
    NumLocoCardsDrawnThisTurn += isLoco;
    UpdateReserveTimerForCurrentPlayer(eventTime, GameViewStateType::MakeMove);

    const bool isFirstCard = ++NumCardsDrawnThisTurn == 1;
    if (isFirstCard) {
        DrawCardsGameHistory entry(*this);
        entry.AddCardDraw(draw);
        AddGameHistoryEvent(std::move(entry));
    } else {
        RecordSecondCard(draw);
    }

    const bool allowsSeveralLocos = IsRuleEnabled(ExtraGameRuleType::AllowMultipleLocoDraws);
    const bool countsAsTwo = isLoco && draw.Source == CardDrawType::FaceUpPile && !allowsSeveralLocos;
    if (isFirstCard && !countsAsTwo) {
        IsLocoDrawAllowed = allowsSeveralLocos;
        AfterUpdatesViewState = GameViewStateType::MakeMove;
    } else {
        AfterUpdatesViewState = GameViewStateType::TurnIntro;
        EndTurn(isForcedMove);
    }
}

// An entry that copies of the state share is replaced, not changed. One that only this state holds, as in
// a replay or a game that nobody has copied since the first card, takes the second card in place.
void GameState::RecordSecondCard(CardDraw draw) {
    const auto* first = dynamic_cast<const DrawCardsGameHistory*>(GetLastEventForPlayer(CurrentPlayer()));
    if (!first)
        return;
    auto& held = *std::find_if(m_GameHistory.rbegin(), m_GameHistory.rend(),
                               [&](const auto& entry) { return entry.get() == first; });
    if (held.use_count() == 1) {
        // Every entry is made as a changeable object (`AddGameHistoryEvent`), and this state owns it alone.
        const_cast<DrawCardsGameHistory*>(first)->AddCardDraw(draw);
        return;
    }
    auto both = MakeGameHistoryEntry(*first);
    both->AddCardDraw(draw);
    held = std::move(both);
}

void GameState::DiscardFromHand(PlayerIdType seat, std::span<const TrainColourType> cards) {
    for (const TrainColourType card : cards)
        RemoveFirst(Player(seat).TrainCards, card);
    Append(DiscardedTrainCards, cards);
}

int GameState::GetInitialTicketsCount() const {
    const bool hasLongTickets = IsRuleEnabled(ExtraGameRuleType::UseLongRoutes);
    return MapRow().InitialTicketCount + (hasLongTickets ? MapRow().LongRouteTicketCount : 0);
}

void GameState::ReturnDiscardedTickets(PlayerIdType seat) {
    auto& tickets = Player(seat).DiscardedDestinationCardIds;
    // The seed is drawn even for an empty list: every device must advance the generator alike.
    Shuffle(tickets, RNG->Next());
    for (const Name id : tickets)
        DestinationCardDeck.AddCard(id, false);
}

} // namespace Corvanta
