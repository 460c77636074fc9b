/*
 * Gives the current player the top card of the face-down deck, provided it is the card the sender
 * named. `Validate` compares the two without drawing, so a refused command leaves the deck as it
 * was.
 */
#include "rules/commands/moves/DrawTrainCardFromDeckCommand.h"

#include "rules/commands/Checks.h"
#include "rules/queries/GameStateUtilities.h"

namespace Corvanta {

std::string DrawTrainCardFromDeckCommand::ToString() const {
    return fmt::format("{0}{1}, {2}, Card Count: {3}", GameCommand::ToString(), m_DrawingPlayerId,
                       m_TrainCard, m_PlayerCardCount);
}

bool DrawTrainCardFromDeckCommand::Validate(GameState& state) const {
    const PlayerIdType seat = m_DrawingPlayerId;
    if (!Checks::RequireCurrentPlayer(
            state, seat, "DrawTrainCardFromDeckCommand - drawing player ({0}) is not current player {1}"))
        return false;
    // Checked before the peek below, which needs a card to look at.
    if (state.TrainCardDeck.IsEmpty())
        return Checks::Refuse(
            state,
            fmt::format("{0} - {1} is attempting to draw from the empty face-down deck", Name(), seat));
    if (state.TrainCardDeck.PeekTopCard() != m_TrainCard)
        return Checks::Refuse(
            state, fmt::format("{0} - {1} has drawn unexpected card {2}", Name(), seat, m_TrainCard));
    return Checks::RequireOpenTurn(state);
}

void DrawTrainCardFromDeckCommand::Execute(GameState& state, DateTime eventTime) const {
    if (!Validate(state))
        return;

    const TrainColourType card = state.TrainCardDeck.DrawCard();
    // Replenishing follows the draw, so it sees the deck without the card just taken.
    GameStateUtilities::ReplenishTrainCards(state);
    state.ShowUpdatesViewState = GameViewStateType::ShowDrawTrainCardFromDeck;
    // The turn is not ended here directly; `TakeDrawnCard` gets the card, its source and the
    // forced flag.
    state.TakeDrawnCard({card, CardDrawType::FromDeck}, eventTime, m_ForcedMove);
}

} // namespace Corvanta
