#pragma once

namespace Corvanta {

class GameState;

/// The steps that set the table for a new game, in the order they must run. The map is loaded and the
/// players are seated before.
namespace OpeningPosition {

void ChooseRules(GameState& state);
void EquipPlayers(GameState& state);
void BuildTicketDeck(GameState& state);
void BuildTrainDeck(GameState& state);
void DealTrainCards(GameState& state);
void DealTickets(GameState& state);
void PlaceSouvenirs(GameState& state);
/// Room in the lists for all that they can come to hold, or for a long game's events, so that the moves
/// of the game, and the deal, ask for no memory to add to them. Once the decks are built, before the deal.
void MakeRoom(GameState& state);

} // namespace OpeningPosition
} // namespace Corvanta
