/*
 * Gives the current player one of the face-up cards and fills the gap from the deck. `Validate`
 * checks the pile number before it reads the pile, then refuses an empty pile or a locomotive that
 * is not allowed at this point.
 */
#include "rules/commands/moves/DrawTrainCardFromPileCommand.h"

#include "rules/commands/Checks.h"
#include "rules/queries/GameStateUtilities.h"

namespace Corvanta {

std::string DrawTrainCardFromPileCommand::ToString() const {
    return fmt::format("{0} {1}, {2}, Card Count: {3}", GameCommand::ToString(), m_DrawingPlayerId,
                       m_PileNumber, m_PlayerCardCount);
}

bool DrawTrainCardFromPileCommand::Validate(GameState& state) const {
    if (!Checks::RequireCurrentPlayer(
            state, m_DrawingPlayerId,
            "DrawTrainCardFromPileCommand - drawing player ({0}) is not current player {1}"))
        return false;
    if (m_PileNumber < 1 || m_PileNumber > kFaceUpCardCount)
        return Checks::Refuse(
            state, fmt::format("{0} - m_PileNumber should be between 1 and 5: {1}", Name(), m_PileNumber));

    // Piles are numbered from 1 but stored from 0, so pile 3 is read at index 2.
    const TrainColourType card = state.FaceUpTrainCards[m_PileNumber - 1];
    if (card == TrainColourType::Uninitialised)
        return Checks::Refuse(state,
                              fmt::format("{0} - {1} is attempting to draw from an empty card pile: {2}",
                                          Name(), m_DrawingPlayerId, m_PileNumber));
    if (card == TrainColourType::Rainbow && !state.IsLocoDrawAllowed)
        return Checks::Refuse(state,
                              fmt::format("{0} - drawing a loco card as second card is not allowed", Name()));
    return Checks::RequireOpenTurn(state);
}

void DrawTrainCardFromPileCommand::Execute(GameState& state, DateTime eventTime) const {
    if (!Validate(state))
        return;

    state.ReplacementCard = state.TrainCardDeck.DrawCard();
    // Takes the old card and lays the new one in a single step. If pile 2 shows blue and the deck
    // gives red, `card` is blue and the pile now shows red.
    const TrainColourType card =
        std::exchange(state.FaceUpTrainCards[m_PileNumber - 1], state.ReplacementCard);
    // Runs once the gap is filled, so it works on the new face-up row and the shortened deck.
    GameStateUtilities::ReplenishTrainCards(state);
    state.DrawnPileNumber = m_PileNumber;
    state.ShowUpdatesViewState = GameViewStateType::ShowDrawTrainCardFromPile;
    state.TakeDrawnCard({card, CardDrawType::FaceUpPile}, eventTime, m_ForcedMove);
}

} // namespace Corvanta
