/*
 * Starts a ticket draw by moving tickets from the deck to the player's list of drawn ones. The
 * turn stays open, because `ChooseDestinationTicketsCommand` must follow to sort that list and end
 * it.
 */
#include "rules/commands/moves/DrawDestinationTicketsCommand.h"

#include "rules/commands/Checks.h"

namespace Corvanta {

std::string DrawDestinationTicketsCommand::ToString() const {
    return fmt::format("{0}{1}", GameCommand::ToString(), m_DrawingPlayerId);
}

bool DrawDestinationTicketsCommand::Validate(GameState& state) const {
    if (!Checks::RequireCurrentPlayer(
            state, m_DrawingPlayerId,
            "DrawDestinationTicketsCommand - drawing player ({0}) is not current player {1}"))
        return false;
    // Only an empty deck is refused, so a deck with fewer tickets than the map's draw count still
    // passes.
    if (state.DestinationCardDeck.IsEmpty())
        return Checks::Refuse(
            state, fmt::format("{0} is attempting to Draw Destination tickets when no tickets remain",
                               m_DrawingPlayerId));
    return Checks::RequireOpenTurn(state);
}

void DrawDestinationTicketsCommand::Execute(GameState& state, DateTime eventTime) const {
    if (!Validate(state))
        return;

    state.UpdateReserveTimerForCurrentPlayer(eventTime, GameViewStateType::MakeMove);
    state.ActingPlayerId = m_DrawingPlayerId;
    PlayerGameState& player = state.Player(m_DrawingPlayerId);
    player.DiscardedDestinationCardIds.clear();
    // `DrawCards` is handed this list to fill, and leftovers in it would count as tickets on
    // offer.
    player.DrawnDestinationCardIds.clear();
    state.DestinationCardDeck.DrawCards(state.MapRow().DrawnTicketCount, player.DrawnDestinationCardIds);
    // The second view leads the player on to the choice that completes the move.
    state.SetViewStates(GameViewStateType::ShowDrawDestinationTickets,
                        GameViewStateType::ChooseDestinationTickets);
}

} // namespace Corvanta
