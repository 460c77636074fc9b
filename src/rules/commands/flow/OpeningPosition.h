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

} // namespace OpeningPosition
} // namespace Corvanta
