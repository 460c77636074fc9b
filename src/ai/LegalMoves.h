#pragma once

#include "rules/state/GameState.h"

/// Moves that are merely allowed, for when nobody has a better one. They are the current player's, unless
/// a seat is named.
namespace Corvanta::LegalMoves {

using Move = std::shared_ptr<GameCommand>;

/// Tries the command on a copy.
bool IsAccepted(const GameState& state, const GameCommand& command);

/// It also takes a souvenir, if there is one to take.
Move MakeClaim(const GameState& state, const Route& route, const CardList& cards);
std::optional<std::string> GetClaimableSouvenirNode(const GameState& state, const Route& route);

/// All the dealt tickets, but for the long ones beyond the map's limit.
std::vector<std::string> GetDestinationTicketsForForcedMove(const GameState& state,
                                                            const PlayerGameState& player);

/// Pays the tax if the hand can.
Move AnswerTunnel(const GameState& state);

// Null if there is none.
Move AnyDraw(const GameState& state);
Move AnyClaim(const GameState& state);

/// A pass only if nothing else is allowed.
Move AnyTurnMove(const GameState& state);

/// For whichever decision is due; null if it is none of these: tickets, a move or a souvenir.
Move AnyDueMove(const GameState& state, PlayerIdType seat);

} // namespace Corvanta::LegalMoves
